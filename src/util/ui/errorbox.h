#pragma once

#include "util/errors.h"
#include "util/seam.h"

#include <QString>
#include <QStringList>

class QObject;

#include <exception>
#include <utility>

// The title every box of the program carries.
QString ApplicationTitle();

// The seven lines of the unexpected-error box, joined by CR LF.
QString UnexpectedErrorText(const KorvexError& error);

// Shows the critical box titled with the application's title (or hands it to
// the installed seam) and returns when it is closed.
void ShowUnexpectedError(const KorvexError& error);

// The same for anything that is not a KorvexError: it is turned into an error
// record first (out of memory, or an internal error carrying what()).
void ShowUnexpectedException(std::exception_ptr exception) noexcept;

// The error record shown for an arbitrary exception.
KorvexError ErrorFromException(std::exception_ptr exception);

// Seam in front of the message box. Tests install one that records the text
// instead of opening a modal box.
class ErrorBoxSeam
{
public:
    virtual ~ErrorBoxSeam() = default;
    virtual void ShowCritical(const QString& title, const QString& text) = 0;
};

// Seam<ErrorBoxSeam>::Install(nullptr) restores the real message box.
using ScopedErrorBoxSeam = Seam<ErrorBoxSeam>::Scoped;

// Every Qt slot and event handler runs its body through this: an error shows
// the unexpected-error box and the handler leaves; nothing escapes. Returns
// true when the body completed.
template <class Body>
bool GuardHandler(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        ShowUnexpectedException(std::current_exception());
    }
    return false;
}

// The same, with a step that runs before the box opens (a repeating timer
// stops there, so that the box is not raised again while it is open).
template <class Body, class BeforeBox>
bool GuardHandler(Body&& body, BeforeBox&& beforeBox) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        try {
            std::forward<BeforeBox>(beforeBox)();
        } catch (...) {
        }
        ShowUnexpectedException(error);
    }
    return false;
}

// A paint that fails is written to the log, once for each object, and never
// opens a box: a modal box inside a paint would paint again and again.
void LogPaintFailure(QObject* painted, std::exception_ptr error) noexcept;

// For paint handlers: an error is logged once and the fallback (which
// normally covers what was half drawn with the background) runs instead.
template <class Body, class Fallback>
bool GuardPaint(QObject* painted, Body&& body, Fallback&& fallback) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        LogPaintFailure(painted, std::current_exception());
        try {
            std::forward<Fallback>(fallback)();
        } catch (...) {
        }
    }
    return false;
}

// For the few handlers that ignore an error and go on.
template <class Body>
bool IgnoreHandlerErrors(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        return false;
    }
}
