/*
 * Builds the program's error record and throws it with fixed numbers and default texts.
 */
#include "util/errors.h"

// what_ is declared last, so number_ and description_ are ready when it is built; the description
// parameter has been moved from by then.
KorvexError::KorvexError(int number, QString source, QString description,
                         QString helpFile, int helpContext)
    : number_(number)
    , source_(std::move(source))
    , description_(std::move(description))
    , helpFile_(std::move(helpFile))
    , helpContext_(helpContext)
    , what_(QStringLiteral("%1: %2").arg(number_).arg(description_).toStdString())
{
}

void ReRaiseError(const KorvexError& error)
{
    // Throws a new object, so it also works outside a catch block.
    throw KorvexError(error.Number(), error.Source(), error.Description(),
                      error.HelpFile(), error.HelpContext());
}

void RaiseOutOfRange(const QString& source)
{
    throw KorvexError(ErrorNumber::OutOfRange, source,
                      QStringLiteral("インデックスが有効範囲にありません。"));
}

void RaiseInvalidArgument(const QString& source, const QString& description)
{
    throw KorvexError(ErrorNumber::InvalidArgument, source,
                      description.isEmpty() ? QStringLiteral("プロシージャの呼び出し、または引数が不正です。")
                                            : description);
}
