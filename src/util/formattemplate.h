#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// Fills "\pattern\" placeholders of a template from the arguments in order;
// "\\" gives one backslash. The only pattern in use is "@" (text as it is).
QString FormatTemplate(const QString& templ, const QVariantList& arguments);
QString FormatTemplate(const QString& templ, const QVariant& argument);
