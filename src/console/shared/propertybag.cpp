/*
 * Holds named values in one list in the order they were first written, with a linear search that
 * ignores case behind lookups, reads and writes. A write replaces or removes the entry it finds,
 * so a name occurs at most once. Colours are read through the same path and then narrowed to 32
 * bits.
 */
#include "console/shared/propertybag.h"

#include <QStringList>

PropertyBag::PropertyBag(std::initializer_list<QPair<QString, QVariant>> entries)
{
    for (const auto& entry : entries)
        WriteProperty(entry.first, entry.second);
}

int PropertyBag::IndexOf(const QString& name) const
{
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const int i = IndexOf(name);
    return i < 0 ? defaultValue : entries_[i].second;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    const int i = IndexOf(name);
    // An omitted defaultValue is an invalid QVariant and counts as no default, so the value is
    // then stored whatever it is.
    const bool isDefault = defaultValue.isValid() && value == defaultValue;
    if (isDefault) {
        if (i >= 0)
            entries_.removeAt(i);
        return;
    }
    if (i >= 0)
        entries_[i].second = value;
    else
        entries_.append({name, value});
}

bool PropertyBag::Contains(const QString& name) const
{
    return IndexOf(name) >= 0;
}

QStringList PropertyBag::Names() const
{
    QStringList names;
    for (const auto& entry : entries_)
        names.append(entry.first);
    return names;
}

quint32 ReadColorProperty(const PropertyBag& bag, const QString& name, quint32 defaultValue)
{
    const QVariant value = bag.ReadProperty(name);
    if (!value.isValid())
        return defaultValue;
    // Negative codes survive the narrowing: -1 reads back as 0xFFFFFFFF. Text that is not a number
    // gives the default.
    bool ok = false;
    const qlonglong code = value.toLongLong(&ok);
    return ok ? quint32(code) : defaultValue;
}
