#pragma once

#include "util/soundcues.h"

#include <QStringList>

// Remembers the cue names in order of playing.
class RecordingSoundSink : public SoundSink
{
public:
    void Play(const QString& waveName, const QString& filePath) override
    {
        names.append(waveName);
        paths.append(filePath);
    }
    QStringList names;
    QStringList paths;
};
