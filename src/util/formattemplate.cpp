/*
 * Rebuilds a template in one left-to-right pass, pairing backslashes as it meets them. The
 * single-value overload ends in the list one, where one index walks the template and another the
 * arguments.
 */
#include "util/formattemplate.h"

namespace {

QString FormatOne(const QVariant& value, const QString& pattern)
{
    Q_UNUSED(pattern); // every pattern formats as "@": the value's text
    return value.toString();
}

} // namespace

QString FormatTemplate(const QString& templ, const QVariantList& arguments)
{
    if (templ.isEmpty())
        return {};
    QString out;
    out.reserve(templ.size() + 16);
    qsizetype pos = 0;
    qsizetype next = 0;
    for (;;) {
        const qsizetype first = templ.indexOf(QLatin1Char('\\'), pos);
        if (first < 0) {
            out += QStringView(templ).mid(pos);
            break;
        }
        const qsizetype second = templ.indexOf(QLatin1Char('\\'), first + 1);
        if (second < 0) {
            // A backslash without a partner is no placeholder: it and the rest are copied
            // unchanged.
            out += QStringView(templ).mid(pos);
            break;
        }
        out += QStringView(templ).mid(pos, first - pos);
        if (second == first + 1) {
            out += QLatin1Char('\\');
        } else {
            const QString pattern = templ.mid(first + 1, second - first - 1);
            // Once the arguments run out, the pattern stays without its backslashes: "a\@\b" with
            // an empty list gives "a@b".
            if (next < arguments.size())
                out += FormatOne(arguments.at(next++), pattern);
            else
                out += pattern;
        }
        pos = second + 1;
    }
    return out;
}

QString FormatTemplate(const QString& templ, const QVariant& argument)
{
    // A list held in the variant is spread over the placeholders, not formatted as one value.
    if (argument.metaType().id() == QMetaType::QVariantList)
        return FormatTemplate(templ, argument.toList());
    return FormatTemplate(templ, QVariantList{argument});
}
