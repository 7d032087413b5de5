/*
 * Turns cue names into wave file paths and hands them to one process-wide sink, through which
 * every named cue passes.
 */
#include "util/soundcues.h"

#include "util/paths.h"

#include <QCoreApplication>

namespace {

// Not owned: a sink must be replaced or cleared here before it is destroyed, or the next cue calls
// through a dangling pointer.
SoundSink* g_sink = nullptr;

} // namespace

void InstallSoundSink(SoundSink* sink)
{
    g_sink = sink;
}

SoundSink* InstalledSoundSink()
{
    return g_sink;
}

void PlayWaveFile(const QString& name)
{
    if (!g_sink)
        return;
    // The extension's capitals matter where file names are case-sensitive.
    const QString path = AddTrailingBackslash(QCoreApplication::applicationDirPath()) + name + QStringLiteral(".WAV");
    try {
        g_sink->Play(name, path);
    } catch (...) {
        // A cue is never worth an error.
    }
}

void PlaySwit001() { PlayWaveFile(QStringLiteral("swit001")); }
void PlaySwit006() { PlayWaveFile(QStringLiteral("swit006")); }
void PlayBuzzer() { PlayWaveFile(QStringLiteral("Buzzer")); }
void PlayBuzzer2() { PlayWaveFile(QStringLiteral("Buzzer2")); }
void PlayBusy() { PlayWaveFile(QStringLiteral("Busy")); }
void PlayDecide() { PlayWaveFile(QStringLiteral("decide")); }
void PlayWatch() { PlayWaveFile(QStringLiteral("watch")); }
