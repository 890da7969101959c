// Reading the text of registry export files (registry_text_format.h).
#include <QStringConverter>
#include <QStringList>

#include "platform/linux/registry_text_format.h"
#include "platform/linux/registry_text_lines.h"
#include "platform/registry_operations.h"

namespace halvane::platform::registry {

namespace {

void skipBlanks(QStringView s, qsizetype& pos) {
    while (pos < s.size() && (s[pos] == u' ' || s[pos] == u'\t')) {
        ++pos;
    }
}

// A quoted text starting at s[pos]: \\ and \" are escapes, any other backslash is kept as is.
bool parseQuoted(QStringView s, qsizetype& pos, QString& out) {
    if (pos >= s.size() || s[pos] != u'"') {
        return false;
    }
    ++pos;
    qsizetype runStart = pos;  // plain characters are copied a run at a time
    while (pos < s.size()) {
        const QChar c = s[pos];
        if (c == u'\\' && pos + 1 < s.size() && (s[pos + 1] == u'\\' || s[pos + 1] == u'"')) {
            out += s.sliced(runStart, pos - runStart);
            out += s[pos + 1];
            pos += 2;
            runStart = pos;
        } else if (c == u'"') {
            out += s.sliced(runStart, pos - runStart);
            ++pos;
            return true;
        } else {
            ++pos;
        }
    }
    return false;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

std::optional<std::uint32_t> parseHexNumber(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::optional<QByteArray> parseHexList(QStringView list) {
    QByteArray data;
    const QStringView trimmed = list.trimmed();
    if (trimmed.isEmpty()) {
        return data;
    }
    const QList<QStringView> items = trimmed.split(u',');
    data.reserve(items.size());
    for (const QStringView item : items) {
        const QStringView byte = item.trimmed();
        // Exactly two digits: a list cut short ("...,4" or "...,") must not read as valid bytes.
        if (byte.size() != 2) {
            return std::nullopt;
        }
        const auto value = parseHexNumber(byte);
        if (!value) {
            return std::nullopt;
        }
        data.append(static_cast<char>(*value));
    }
    return data;
}

// Whether a line goes on a hex list: anything but what starts a section, a value or a comment
// (which is read on its own). A damaged continuation line is passed over with its value.
bool continuesHexList(QStringView line) {
    const QStringView trimmed = line.trimmed();
    return !trimmed.startsWith(u'[') && !trimmed.startsWith(u'"') && !trimmed.startsWith(u'@') &&
           !trimmed.startsWith(u';');
}

// The text as UTF-8 with a terminating zero, allocated once (at most a few bytes too large).
QByteArray utf8WithZero(QStringView text) {
    qsizetype length = 1;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Three bytes for every surrogate half: a pair needs four, but a lone half (a damaged
        // file) becomes the three-byte replacement character.
        length += u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
    }
    QByteArray bytes(length, Qt::Uninitialized);
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    char* end = encoder.appendToBuffer(bytes.data(), text);
    *end++ = '\0';
    bytes.truncate(end - bytes.constData());
    return bytes;
}

// The data of a value line after its '=': the value's type and data, or the reason it is
// damaged. A hex list continued over lines takes its continuation lines from `lines`.
std::optional<QString> parseData(QStringView data, TextLines& lines, Value& value) {
    if (data.startsWith(u'"')) {
        QString content;
        qsizetype dataPos = 0;
        if (!parseQuoted(data, dataPos, content)) {
            return QStringLiteral("unterminated text");
        }
        if (!data.mid(dataPos).trimmed().isEmpty()) {
            return QStringLiteral("text after the value");
        }
        value.type = static_cast<std::uint32_t>(RegistryType::String);
        value.data = utf8WithZero(content);
        return std::nullopt;
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const auto number = parseHexNumber(data.mid(6).trimmed());
        if (!number) {
            return QStringLiteral("bad dword");
        }
        value.type = static_cast<std::uint32_t>(RegistryType::Dword);
        for (int shift = 0; shift < 32; shift += 8) {
            value.data.append(static_cast<char>((*number >> shift) & 0xFF));
        }
        return std::nullopt;
    }
    if (!data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        return QStringLiteral("unknown value form");
    }
    qsizetype typePos = 3;
    value.type = static_cast<std::uint32_t>(RegistryType::Binary);
    std::optional<QString> fault;
    if (typePos < data.size() && data[typePos] == u'(') {
        const qsizetype close = data.indexOf(u')', typePos);
        const auto type =
            close < 0 ? std::nullopt : parseHexNumber(data.mid(typePos + 1, close - typePos - 1));
        if (type) {
            value.type = *type;
            typePos = close + 1;
        } else {
            fault = QStringLiteral("bad hex type");
        }
    }
    if (!fault && (typePos >= data.size() || data[typePos] != u':')) {
        fault = QStringLiteral("missing ':' after hex");
    }
    QString list = fault ? QString() : data.mid(typePos + 1).trimmed().toString();
    // The continuation lines belong to the value, even when it is damaged: they are passed over
    // with it. A line that cannot continue a list is not taken: it is read on its own.
    bool continued = data.trimmed().endsWith(u'\\');
    while (continued) {
        list.chop(1);
        QStringView line;
        bool valid = true;
        if (!lines.next(line, valid)) {
            return QStringLiteral("hex list cut short");
        }
        if (!valid || !continuesHexList(line)) {
            lines.giveBack();
            return QStringLiteral("hex list cut short");
        }
        const QStringView piece = line.trimmed();
        if (!fault) {
            list += piece;
        }
        continued = piece.endsWith(u'\\');
    }
    if (fault) {
        return fault;
    }
    const auto bytesRead = parseHexList(list);
    if (!bytesRead) {
        return QStringLiteral("bad hex list");
    }
    value.data = *bytesRead;
    return std::nullopt;
}

// A value line: its name and data, or the reason it is damaged.
std::optional<QString> parseValueLine(QStringView line, TextLines& lines, Value& value) {
    qsizetype pos = 0;
    if (line[0] == u'@') {
        pos = 1;
    } else if (!parseQuoted(line, pos, value.name)) {
        return QStringLiteral("unterminated value name");
    }
    skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != u'=') {
        return QStringLiteral("missing '='");
    }
    ++pos;
    skipBlanks(line, pos);
    return parseData(line.mid(pos), lines, value);
}

}  // namespace

std::optional<KeyTree> parseRegistryText(const QByteArray& bytes, ParseError& error,
                                         SkippedLines* skipped) {
    KeyTree keys;
    TextLines lines(bytes);
    bool headerSeen = false;
    Key* current = nullptr;
    QStringView raw;
    bool valid = true;
    // A line that cannot be read: left out, or with no `skipped` the end of the reading.
    const auto skip = [&](qsizetype number, const QString& reason) {
        if (skipped == nullptr) {
            error = {number, reason};
            return false;
        }
        skipped->add({number, reason});
        return true;
    };
    while (lines.next(raw, valid)) {
        const qsizetype number = lines.number();
        const QStringView line = raw.trimmed();
        if (valid && line.isEmpty()) {
            continue;
        }
        if (!headerSeen) {
            if (!valid) {
                error = {number, QStringLiteral("not valid UTF-8 or UTF-16 text")};
                return std::nullopt;
            }
            if (line != kRegistryHeader && line != kOldRegistryHeader) {
                error = {number, QStringLiteral("no registry file header")};
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        if (!valid) {
            if (!skip(number, QStringLiteral("not valid UTF-8 or UTF-16 text"))) {
                return std::nullopt;
            }
            continue;
        }
        if (line.startsWith(u';')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            // Until the next section that can be read, values have no key to go to.
            current = nullptr;
            if (!line.endsWith(u']')) {
                if (!skip(number, QStringLiteral("unterminated key name"))) {
                    return std::nullopt;
                }
                continue;
            }
            const QStringList path =
                line.mid(1, line.size() - 2).toString().split(u'\\', Qt::SkipEmptyParts);
            if (path.isEmpty()) {
                if (!skip(number, QStringLiteral("empty key name"))) {
                    return std::nullopt;
                }
                continue;
            }
            current = &keys.ensure(path, KeyTree::Listing::Named);
            continue;
        }
        if (!line.startsWith(u'"') && !line.startsWith(u'@')) {
            if (!skip(number, QStringLiteral("not a key or a value"))) {
                return std::nullopt;
            }
            continue;
        }
        Value value;
        const std::optional<QString> fault = parseValueLine(line, lines, value);
        if (fault || current == nullptr) {
            if (!skip(number, fault ? *fault : QStringLiteral("value outside a key"))) {
                return std::nullopt;
            }
            continue;
        }
        current->put(value.name, value.type, value.data);  // a later line for a value wins
    }
    return keys;  // a file of blank lines holds nothing, and loses nothing when replaced
}

}  // namespace halvane::platform::registry
