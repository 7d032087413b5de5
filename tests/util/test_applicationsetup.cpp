#include "util/ui/applicationsetup.h"
#include "util/ui/errorbox.h"
#include "util/ui/qttranslations.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QString FileDialogBack()
{
    return QCoreApplication::translate("QFileDialog", "Back");
}

// Each test starts with Qt's English texts: what one installs, it removes.
class ApplicationSetup : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// Qt appends a display name, once set, to every window's title; left unset
// it follows the application's name, which a window title never ends with
// by accident. So a probe name shows whether it was set.
TEST_F(ApplicationSetup, NamesTheProgramAndLeavesWindowTitlesAsTheyAreGiven)
{
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    const QString before = QCoreApplication::applicationName();
    SetUpApplication(app);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Korvex"));
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Korvex"));

    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"))
        << "a display name is set: Qt appends it to window titles";
    QCoreApplication::setApplicationName(before);
}

// Without the file (no translations package, an unreadable folder) nothing
// is installed and Qt's English texts stay.
TEST_F(ApplicationSetup, QtTranslationsMissingFileInstallsNothing)
{
    auto& app = *QCoreApplication::instance();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(InstallQtTranslations(app, empty.path()));
    EXPECT_FALSE(InstallQtTranslations(app, empty.filePath(QStringLiteral("absent"))));
    EXPECT_EQ(FileDialogBack(), QStringLiteral("Back"));
}

// The program's packages bring Qt's translations; then the file dialog's
// own texts read Japanese.
TEST_F(ApplicationSetup, QtJapaneseTextsAreInstalledWhenTheFileIsThere)
{
    const QString file = QtTranslationsDirectory() + QStringLiteral("/qtbase_ja.qm");
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString() << " is missing: install qt6-translations-l10n";
    EXPECT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
    EXPECT_NE(FileDialogBack(), QStringLiteral("Back"));
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Name"), QStringLiteral("名前"));
}

} // namespace
