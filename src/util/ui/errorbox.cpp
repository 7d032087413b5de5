/*
 * Turns a caught exception into a KorvexError and reports it, either in a critical box or, for
 * paint handlers, in the log. ShowUnexpectedException converts through ErrorFromException and
 * passes the result to ShowUnexpectedError, which prefers an installed seam to the real box.
 * LogPaintFailure uses the same conversion but marks the painted object to avoid repeats.
 */
#include "util/ui/errorbox.h"

#include <QApplication>
#include <QObject>
#include <QVariant>
#include <QMessageBox>

#include <new>

QString ApplicationTitle()
{
    // Qt falls back to the application name while no display name is set.
    return QGuiApplication::applicationDisplayName();
}

QString UnexpectedErrorText(const KorvexError& error)
{
    const QStringList lines{
        QStringLiteral("以下の予期しないエラーが発生しました。"),
        QString(),
        QStringLiteral("エラー番号：") + QString::number(error.Number()),
        QStringLiteral("エラー内容：") + error.Description(),
        QString(),
        QStringLiteral("お手数ですが、エラーが起こった状況と、このエラーの番号・内容をご連絡ください。"),
        QStringLiteral("※連絡先は、［ヘルプ］-［バージョン情報］コマンドで確認できます。"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void ShowUnexpectedError(const KorvexError& error)
{
    const QString text = UnexpectedErrorText(error);
    if (ErrorBoxSeam* seam = Seam<ErrorBoxSeam>::Installed()) {
        seam->ShowCritical(ApplicationTitle(), text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(), text, QMessageBox::Ok);
}

KorvexError ErrorFromException(std::exception_ptr exception)
{
    try {
        // Rethrowing is the way to recover the type; the pointer must not be null. bad_alloc
        // derives from std::exception, so its handler has to come before the general one.
        std::rethrow_exception(exception);
    } catch (const KorvexError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return KorvexError(ErrorNumber::OutOfMemory, QString(), QStringLiteral("メモリが不足しています。"));
    } catch (const std::exception& other) {
        return KorvexError(ErrorNumber::InternalError, QString(),
                           QStringLiteral("内部エラー: ") + QString::fromLocal8Bit(other.what()));
    } catch (...) {
        return KorvexError(ErrorNumber::InternalError, QString(), QStringLiteral("内部エラー"));
    }
}

void LogPaintFailure(QObject* painted, std::exception_ptr error) noexcept
{
    try {
        static const char* const Logged = "korvexPaintFailureLogged";
        if (!painted || painted->property(Logged).toBool())
            return;
        // The mark is a dynamic property on the object itself, set before the record is built, so
        // a failure while logging is not tried again at the next paint.
        painted->setProperty(Logged, true);
        const KorvexError record = ErrorFromException(error);
        qWarning("%s: painting failed (%d %s); it draws nothing until the fault is mended",
                 qPrintable(painted->objectName()), record.Number(), qPrintable(record.Description()));
    } catch (...) {
    }
}

void ShowUnexpectedException(std::exception_ptr exception) noexcept
{
    try {
        ShowUnexpectedError(ErrorFromException(exception));
    } catch (...) {
        // The last resort has nowhere left to report to.
    }
}
