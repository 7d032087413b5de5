/*
 * Sets the application name, registers font substitutions and installs Qt's translations, ignoring
 * whether that succeeded.
 */
#include "util/ui/applicationsetup.h"

#include "util/ui/fonts.h"
#include "util/ui/qttranslations.h"

#include <QApplication>

void SetUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Korvex"));
    RegisterFontSubstitutions();
    InstallQtTranslations(app);
}
