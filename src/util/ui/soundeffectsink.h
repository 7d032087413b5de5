#pragma once

#include "util/soundcues.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// Plays the cues through one QSoundEffect per wave file, each loaded once on
// first use. Without an audio device, or with a missing file, playing is
// silent: a failed load is remembered and not retried.
class SoundEffectSink : public QObject, public SoundSink
{
public:
    explicit SoundEffectSink(QObject* parent = nullptr);
    ~SoundEffectSink() override;

    void Play(const QString& waveName, const QString& filePath) override;

private:
    QSoundEffect* EffectFor(const QString& filePath);

    QHash<QString, QSoundEffect*> effects_;
};
