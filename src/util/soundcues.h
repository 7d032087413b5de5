#pragma once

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

// Installs the sink that every cue goes to; nullptr restores silence. The
// caller keeps ownership.
void InstallSoundSink(SoundSink* sink);
SoundSink* InstalledSoundSink();

// Plays "<program folder>/<name>.WAV" asynchronously; never fails.
void PlayWaveFile(const QString& name);

void PlaySwit001();
void PlaySwit006();
void PlayBuzzer();
void PlayBuzzer2();
void PlayBusy();
void PlayDecide();
void PlayWatch();

// Installs a sink for the lifetime of the object and restores the previous one.
class ScopedSoundSink
{
public:
    explicit ScopedSoundSink(SoundSink* sink)
        : previous_(InstalledSoundSink())
    {
        InstallSoundSink(sink);
    }
    ~ScopedSoundSink() { InstallSoundSink(previous_); }
    ScopedSoundSink(const ScopedSoundSink&) = delete;
    ScopedSoundSink& operator=(const ScopedSoundSink&) = delete;

private:
    SoundSink* previous_;
};
