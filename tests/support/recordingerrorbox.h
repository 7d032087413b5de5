#pragma once

#include "util/ui/errorbox.h"

#include <QStringList>

// Remembers every box instead of showing it.
class RecordingErrorBox : public ErrorBoxSeam
{
public:
    void ShowCritical(const QString& title, const QString& text) override
    {
        titles.append(title);
        texts.append(text);
    }
    QStringList titles;
    QStringList texts;
};
