/*
 * Finds Qt's translation folder and loads the Japanese "qtbase" texts from a given folder into the
 * application.
 */
#include "util/ui/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString QtTranslationsDirectory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InstallQtTranslations(QCoreApplication& app, const QString& directory)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          directory) ||
        !QCoreApplication::installTranslator(translator)) {
        // The application owns the translator as its parent; deleting it here keeps a useless one
        // from lingering until exit.
        delete translator;
        return false;
    }
    return true;
}
