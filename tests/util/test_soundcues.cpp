#include "util/soundcues.h"
#include "util/ui/soundeffectsink.h"
#include "support/recordingsoundsink.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

void PlayEveryCue()
{
    PlaySwit001();
    PlaySwit006();
    PlayBuzzer();
    PlayBuzzer2();
    PlayBusy();
    PlayDecide();
    PlayWatch();
}

TEST(SoundCues, EachCuePlaysItsWaveFileFromTheProgramFolder)
{
    RecordingSoundSink sink;
    ScopedSoundSink scoped(&sink);
    PlayEveryCue();
    EXPECT_EQ(sink.names, (QStringList{"swit001", "swit006", "Buzzer", "Buzzer2", "Busy", "decide", "watch"}));
    EXPECT_EQ(sink.paths[2], QCoreApplication::applicationDirPath() + QStringLiteral("/Buzzer.WAV"));
}

TEST(SoundCues, SilentWithoutASinkAndWhenTheSinkFails)
{
    ASSERT_EQ(Seam<SoundSink>::Installed(), nullptr);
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
        PlayEveryCue();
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

// The samples load on a thread of Qt's; a load left running when the sink
// goes would touch Qt after the application object at exit. The slip shows
// only in the exit of a whole process, and only now and then: run a few.
TEST(SoundCues, EffectSinkLeavesNothingRunningAtExit)
{
    for (int run = 0; run < 5; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SoundCues.TheSevenWaveFilesLieBesideTheProgram")});
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0);
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        EXPECT_FALSE(errors.contains(QStringLiteral("QApplication"))) << errors.toStdString();
    }
}

} // namespace
