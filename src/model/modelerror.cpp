/*
 * Raises the model's overflow and missing-object errors. CheckedAdd tests the sum before handing
 * it back, so 2147483647 + 1 raises an error and does not wrap.
 */
#include "model/modelerror.h"

void RaiseOverflow(const char* source)
{
    throw KorvexError(ErrorNumber::Overflow, QString::fromLatin1(source),
                      QStringLiteral("オーバーフローしました。"));
}

void RaiseNoObject(const char* source)
{
    throw KorvexError(ErrorNumber::ObjectNotSet, QString::fromLatin1(source),
                      QStringLiteral("オブジェクト変数が設定されていません。"));
}

int CheckedAdd(int a, int b, const char* source)
{
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        RaiseOverflow(source);
    return sum;
}
