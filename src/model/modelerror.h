#pragma once

#include "util/errors.h"

#include <QString>

[[noreturn]] void RaiseOverflow(const char* source);
[[noreturn]] void RaiseNoObject(const char* source);

// a + b, or the overflow error when it leaves the 32-bit range.
int CheckedAdd(int a, int b, const char* source);

// An owner reference that Term may have dropped.
template <class T>
T& Required(T* object, const char* source)
{
    if (!object)
        RaiseNoObject(source);
    return *object;
}
