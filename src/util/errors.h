#pragma once

#include "util/errornumbers.h"

#include <QString>

#include <exception>
#include <string>

// The run-time error record that every handler catches: number, source,
// description, help file and help context travel together.
class KorvexError : public std::exception
{
public:
    KorvexError(int number, QString source, QString description,
                QString helpFile = {}, int helpContext = 0);

    int Number() const { return number_; }
    const QString& Source() const { return source_; }
    const QString& Description() const { return description_; }
    const QString& HelpFile() const { return helpFile_; }
    int HelpContext() const { return helpContext_; }

    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString source_;
    QString description_;
    QString helpFile_;
    int helpContext_;
    std::string what_;
};


// Raises the error again with all five parts unchanged.
[[noreturn]] void ReRaiseError(const KorvexError& error);

// Convenience throwers used across the layers.
[[noreturn]] void RaiseOutOfRange(const QString& source);
[[noreturn]] void RaiseInvalidArgument(const QString& source, const QString& description = {});
