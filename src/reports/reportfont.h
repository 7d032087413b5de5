#pragma once

#include <QFont>
#include <QString>

// A report's named font: face, size in points and weight; never italic,
// underlined or struck out.
QFont ReportFont(const QString& family, double points, bool bold = false);
