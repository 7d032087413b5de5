#pragma once

#include <QString>

// Path and file-name helpers. The separator is "/"; every search for a
// character is a search from the end. No routine checks that a path exists.
// (The names keep the program's own; "Backslash" is the separator.)

inline constexpr QChar PathSeparator = u'/';

// The path followed by the separator unless it already ends in one.
QString AddTrailingBackslash(const QString& path);
// Everything up to and including the last separator; empty when there is none.
QString ExtractDirectory(const QString& path);
// Everything after the last separator; the whole argument when there is none.
QString ExtractFileName(const QString& path);
// The file name without its extension (a dot in a folder name is no extension).
QString ExtractBaseName(const QString& path);
// From the last "." to the end, the dot included; empty when there is none.
QString ExtractExtension(const QString& fileName);
// A text offered as one file name in a file dialog: every separator becomes
// the full-width "／", so that a "/" in a title or team name names no folder.
QString OneFileName(const QString& name);
