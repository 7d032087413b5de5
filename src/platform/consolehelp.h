#pragma once

#include <QString>

#include <functional>

// Stands in for the help viewer: opens the help file with the desktop's
// handler for its type; a missing file, or a desktop without a handler,
// does nothing and says nothing.
void OpenHelpFile(const QString& path);

// Tests replace the desktop's handler; an empty function restores it.
using HelpLauncher = std::function<void(const QString& existingPath)>;
void InstallHelpLauncher(HelpLauncher launcher);
