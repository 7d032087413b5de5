/*
 * Each cue function passes its fixed name to PlayWaveFile, which builds the wave file's path and
 * hands both to the installed sink.
 */
#include "util/soundcues.h"

#include "util/paths.h"

#include <QCoreApplication>

void PlayWaveFile(const QString& name)
{
    // Without a sink the cue ends here, before the application's folder is asked for.
    SoundSink* sink = Seam<SoundSink>::Installed();
    if (!sink)
        return;
    const QString path = AddTrailingBackslash(QCoreApplication::applicationDirPath()) + name + QStringLiteral(".WAV");
    try {
        sink->Play(name, path);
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
