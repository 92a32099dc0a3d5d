// One application setting of "sysconfig.ini" with everything about it in one place: its group and
// key in the file, its default and the values it may take. A value the file holds outside that
// range (or no value, or not a number) reads as the default. Plain value type, one thread.
#pragma once

#include <QString>
#include <QVariant>
#include <climits>

template <typename T>
class BRQSettingValue {
public:
    // Numbers: any value from low to high. Texts: any text but the empty one (low and high unused).
    BRQSettingValue(const char* group, const char* key, T defaultValue, T low = T(), T high = T())
        : group_(group), key_(key), default_(defaultValue), low_(low), high_(high), value_(defaultValue) {}

    const char* Group() const { return group_; }
    const char* Key() const { return key_; }
    // "group/key", as the file addresses it.
    QString Path() const { return QStringLiteral("%1/%2").arg(QLatin1String(group_), QLatin1String(key_)); }

    const T& Default() const { return default_; }
    // For a default known only at run time (the record folder lies in the user's documents).
    void SetDefault(const T& value) { default_ = value; }
    bool Accepts(const T& value) const;

    const T& Value() const { return value_; }
    // The registry's public field of the setting refers to this storage.
    T& Storage() { return value_; }
    // Stores the value as given; true when it changed.
    bool Set(const T& value) {
        if (value_ == value) return false;
        value_ = value;
        return true;
    }
    void Reset() { value_ = default_; }

    // The value an entry of the file gives: the entry when it is a value of the range, else the default.
    T FromStored(const QVariant& stored) const;

private:
    const char* group_;
    const char* key_;
    T default_;
    T low_;
    T high_;
    T value_;
};

template <>
inline bool BRQSettingValue<int>::Accepts(const int& value) const {
    return value >= low_ && value <= high_;
}

template <>
inline bool BRQSettingValue<QString>::Accepts(const QString& value) const {
    return !value.isEmpty();
}

template <>
inline int BRQSettingValue<int>::FromStored(const QVariant& stored) const {
    bool ok = false;
    const int value = stored.toString().trimmed().toInt(&ok, 10);
    return ok && Accepts(value) ? value : default_;
}

template <>
inline QString BRQSettingValue<QString>::FromStored(const QVariant& stored) const {
    const QString value = stored.toString();
    return Accepts(value) ? value : default_;
}
