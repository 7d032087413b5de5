#pragma once

// Scope guards the grid kit's files share.

#include "gridkit/flexgridhelper.h"

#include <QString>

namespace kitscopes {

// Calling pauseRedraw twice under one name is a balanced suspension; doing the
// second call on scope exit keeps drawing from staying off after an error.
class RedrawPause
{
public:
    RedrawPause(FlexGridHelper& kit, const QString& owner)
        : kit_(kit), owner_(owner)
    {
        kit_.pauseRedraw(owner_);
    }
    ~RedrawPause() { kit_.pauseRedraw(owner_); }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    FlexGridHelper& kit_;
    QString owner_;
};

// Counts the kit's own cell moves (see ownMoves_).
class OwnMoves
{
public:
    explicit OwnMoves(int& counter) : counter_(counter) { ++counter_; }
    ~OwnMoves() { --counter_; }
    OwnMoves(const OwnMoves&) = delete;
    OwnMoves& operator=(const OwnMoves&) = delete;

private:
    int& counter_;
};

} // namespace kitscopes
