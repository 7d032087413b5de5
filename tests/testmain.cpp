/*
 * Prepares the environment, GoogleTest and Qt, then runs the linked tests. The environment
 * defaults come before QApplication, which reads them as it starts.
 */
#include "util/ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char** argv)
{
    // Test discovery runs the binaries at build time, often without a display.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An already set directory is kept; otherwise a per-user one is made, open to the owner alone
    // as Qt expects.
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/korvex-runtime-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QFile::setPermissions(QString::fromLocal8Bit(dir), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    RegisterFontSubstitutions();
    return RUN_ALL_TESTS();
}
