/*
 * Starts the built korvex program as a child process without a usable display and checks how it
 * ends. StartProgram runs it from the test's own directory and hands back exit code, exit status
 * and error text. The parameterised test gives it the system environment cleaned by
 * WithoutDisplay, with DISPLAY either left out or naming a display that is expected not to answer.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    // These defaults are what a program that did not start or had to be killed reports, so the
    // checks for NormalExit and for exit code 2 both fail for it.
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString stderrText;
};

ProgramRun StartProgram(const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/korvex"), {});
    ProgramRun run;
    if (!process.waitForStarted(10000))
        return run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.stderrText = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform plugin chosen here, such as offscreen, would let the program start with no
    // display at all.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

} // namespace

class NoDisplay : public ::testing::TestWithParam<const char*> {};

// Unset or dead: one line and a plain non-zero exit, never Qt's abort.
TEST_P(NoDisplay, SaysSoInOneLineAndExits)
{
    QProcessEnvironment env = WithoutDisplay();
    // The empty parameter leaves DISPLAY unset rather than setting it to an empty string.
    if (*GetParam())
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(GetParam()));
    const ProgramRun run = StartProgram(env);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.stderrText.count(QLatin1Char('\n')), 1) << run.stderrText.toStdString();
    EXPECT_TRUE(run.stderrText.startsWith(QStringLiteral("korvex: no display"))) << run.stderrText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, NoDisplay, ::testing::Values("", ":9731", "unix:9731.0"),
                         [](const auto& info) { return std::string("Case") + std::to_string(info.index); });
