#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The saved settings of one control instance: named values in the order they
// were written. A control reads its settings from the bag when it is created
// (a missing name gives the caller's default); the host asks it to write them
// back in the same order, and a value equal to its default is left out.
class PropertyBag
{
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<QPair<QString, QVariant>> entries);

    // The stored value, or defaultValue when the name is missing. Names match
    // whatever their case.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    // Appends (or replaces in place) the value; a value equal to
    // defaultValue is not stored, and an older entry of that name is dropped.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});

    bool Contains(const QString& name) const;
    // Names in stored order.
    QStringList Names() const;
    int Count() const { return int(entries_.size()); }
    const QList<QPair<QString, QVariant>>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    bool operator==(const PropertyBag& other) const { return entries_ == other.entries_; }

private:
    int IndexOf(const QString& name) const;

    QList<QPair<QString, QVariant>> entries_;
};

// Colours are stored as 32-bit codes; both the bag's ints and unsigned values read back.
quint32 ReadColorProperty(const PropertyBag& bag, const QString& name, quint32 defaultValue);
