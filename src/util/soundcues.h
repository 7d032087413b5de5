#pragma once

#include "util/seam.h"

#include <QString>
#include <QStringList>

// Where the cues go. The program installs the audio sink at start-up; until
// then (and in tests that install nothing) every cue is silent.
class SoundSink
{
public:
    virtual ~SoundSink() = default;
    // waveName is the bare cue name ("swit001"); filePath the wave file beside
    // the executable. Must return at once and never throw.
    virtual void Play(const QString& waveName, const QString& filePath) = 0;
};

// Plays "<program folder>/<name>.WAV" asynchronously; never fails.
void PlayWaveFile(const QString& name);

void PlaySwit001();
void PlaySwit006();
void PlayBuzzer();
void PlayBuzzer2();
void PlayBusy();
void PlayDecide();
void PlayWatch();

// Installs the sink that every cue goes to for its lifetime;
// Seam<SoundSink>::Install(nullptr) restores silence.
using ScopedSoundSink = Seam<SoundSink>::Scoped;
