#include "util/soundcues.h"
#include "util/ui/soundeffectsink.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(SoundCues, EachCuePlaysItsWaveFileFromTheProgramFolder)
{
    RecordingSoundSink sink;
    ScopedSoundSink scoped(&sink);
    PlaySwit001();
    PlaySwit006();
    PlayBuzzer();
    PlayBuzzer2();
    PlayBusy();
    PlayDecide();
    PlayWatch();
    EXPECT_EQ(sink.names, (QStringList{"swit001", "swit006", "Buzzer", "Buzzer2", "Busy", "decide", "watch"}));
    EXPECT_EQ(sink.paths[2], QCoreApplication::applicationDirPath() + QStringLiteral("/Buzzer.WAV"));
}

TEST(SoundCues, SilentWithoutASinkAndWhenTheSinkFails)
{
    ASSERT_EQ(InstalledSoundSink(), nullptr);
    PlayWaveFile(QStringLiteral("swit001"));
    struct Throwing : SoundSink {
        void Play(const QString&, const QString&) override { throw std::runtime_error("no device"); }
    } throwing;
    ScopedSoundSink scoped(&throwing);
    EXPECT_NO_THROW(PlayBuzzer());
}

TEST(SoundCues, EffectSinkIsHarmlessWithMissingFilesAndNoDevice)
{
    SoundEffectSink sink;
    ScopedSoundSink scoped(&sink);
    for (int i = 0; i < 3; ++i) {
        PlayWaveFile(QStringLiteral("no-such-cue"));
        PlaySwit001();
    }
}

TEST(SoundCues, TheSevenWaveFilesLieBesideTheProgram)
{
    RecordingSoundSink sink;
    {
        ScopedSoundSink scoped(&sink);
        PlaySwit001();
        PlaySwit006();
        PlayBuzzer();
        PlayBuzzer2();
        PlayBusy();
        PlayDecide();
        PlayWatch();
    }
    for (const QString& path : sink.paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray header = file.read(12);
        EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE")) << path.toStdString();
        EXPECT_LT(file.size(), 64 * 1024) << path.toStdString();
    }
    // With real files and no audio device playing is still harmless.
    SoundEffectSink effects;
    ScopedSoundSink scoped(&effects);
    PlayBuzzer();
    PlayBuzzer();
}

} // namespace
