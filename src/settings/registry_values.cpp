/*
 * Converts between registry string values and QString in the local 8-bit encoding, and parses the
 * hand-editable text forms of flags and integers. The read and write helpers open a key through
 * RegistryOperations, act on it and close it again. Both parsers share the trimming of spaces and
 * tabs and the split into sign and digits.
 */
#include "settings/registry_values.h"

#include <limits>

namespace halvane::settings {

using platform::RegistryKey;
using platform::RegistryType;

std::optional<QString> readStringValue(platform::RegistryOperations& registry,
                                       platform::RegistryRoot root, const QString& keyPath,
                                       const QString& valueName) {
    const RegistryKey key = registry.openKey(root, keyPath, platform::kKeyQueryValue);
    // A zero handle counts as failure and returns before any close.
    if (key == 0) {
        return std::nullopt;
    }
    std::optional<QString> result;
    RegistryType type = RegistryType::None;
    std::uint32_t size = 0;
    QByteArray data;
    // The size is checked on the value's info and again on the data read, so a value that grew
    // between the two queries is still refused.
    if (registry.queryValueInfo(key, valueName, type, size) && type == RegistryType::String &&
        size <= kMaxStoredTextBytes && registry.queryValue(key, valueName, data) &&
        data.size() <= static_cast<qsizetype>(kMaxStoredTextBytes)) {
        // The stored terminating zero is dropped; an empty value gives an empty text.
        result = QString::fromLocal8Bit(data.constData(), data.isEmpty() ? 0 : data.size() - 1);
    }
    registry.closeKey(key);
    return result;
}

bool writeStringValue(platform::RegistryOperations& registry, platform::RegistryRoot root,
                      const QString& keyPath, const QString& valueName, const QString& text) {
    const RegistryKey key = registry.createKey(root, keyPath, platform::kKeyAllAccess);
    if (key == 0) {
        return false;
    }
    QByteArray data = text.toLocal8Bit();
    // The appended zero is the terminator that readStringValue drops again.
    data.append('\0');
    const bool written = registry.setValue(key, valueName, RegistryType::String, data);
    registry.closeKey(key);
    return written;
}

namespace {

QStringView withoutBlanks(const QString& text) {
    QStringView view(text);
    // Only leading and trailing spaces and tabs go; an inner blank stays and later fails the digit
    // check.
    while (!view.isEmpty() && (view.front() == u' ' || view.front() == u'\t')) {
        view = view.sliced(1);
    }
    while (!view.isEmpty() && (view.back() == u' ' || view.back() == u'\t')) {
        view.chop(1);
    }
    return view;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Splits "-123" into its sign and digits; false unless it is a whole number.
bool splitNumber(QStringView text, bool& negative, QStringView& digits) {
    // A lone '-' leaves no digits and is refused; '+' is no sign, so "+1" fails on its first
    // character.
    negative = text.startsWith(u'-');
    digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty()) {
        return false;
    }
    for (QChar c : digits) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<bool> parseStoredBool(const QString& text) {
    const QStringView view = withoutBlanks(text);
    bool negative = false;
    QStringView digits;
    if (splitNumber(view, negative, digits)) {
        for (QChar c : digits) {
            // Any non-zero digit gives true whatever the length or sign: "-1" and "0007" are true,
            // while "-0" and "000" are false.
            if (c != u'0') {
                return true;
            }
        }
        return false;
    }
    // The word forms compare without regard to letter case, so "TRUE" reads as true; any other
    // text gives nothing.
    if (view.compare(u"true", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (view.compare(u"false", Qt::CaseInsensitive) == 0) {
        return false;
    }
    return std::nullopt;
}

QString formatStoredBool(bool value) {
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

std::optional<int> parseStoredInt(const QString& text) {
    bool negative = false;
    QStringView digits;
    if (!splitNumber(withoutBlanks(text), negative, digits)) {
        return std::nullopt;
    }
    // Accumulated as a negative number, whose range is one larger.
    constexpr long long kMin = std::numeric_limits<int>::min();
    long long value = 0;
    for (QChar c : digits) {
        // Building downward lets "-2147483648" reach exactly the int minimum. The check after each
        // digit keeps the long long far from its own limits.
        value = value * 10 - (c.unicode() - u'0');
        if (value < kMin) {
            return std::nullopt;
        }
    }
    if (!negative) {
        // A positive magnitude must fit the int maximum: "2147483648" reaches -2147483648 here and
        // is refused.
        if (value < -static_cast<long long>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        value = -value;
    }
    return static_cast<int>(value);
}

}  // namespace halvane::settings
