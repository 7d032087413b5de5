#pragma once

#include <QString>

class QCoreApplication;

// Where Qt keeps its own translations.
QString QtTranslationsDirectory();

// Installs Qt's own Japanese texts ("qtbase") from directory, so that the
// standard dialogs' headers, side bar and buttons read Japanese whatever the
// machine's locale. A missing or unreadable file installs nothing and
// returns false: the program then runs with Qt's English texts.
bool InstallQtTranslations(QCoreApplication& app, const QString& directory = QtTranslationsDirectory());
