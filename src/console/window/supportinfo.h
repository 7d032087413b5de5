#pragma once

#include <QString>

// Where users reach support; shown in the version box. Either may be empty.
inline const QString SupportWebPage = QStringLiteral("https://korvex.example/");
inline const QString SupportEMail = QStringLiteral("support@korvex.example");
