#include "platform/linux/registry_text_format.h"

#include <QStringConverter>
#include <QStringList>

#include "platform/registry_operations.h"

namespace halvane::platform::registry {

namespace {

constexpr qsizetype kHexLineWidth = 78;

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kOldHeader = QStringLiteral("REGEDIT4");

// ---------------------------------------------------------------------------------------------
// Reading the text.

std::optional<QString> decodeText(const QByteArray& bytes) {
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype skip = 0;
    if (bytes.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        skip = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        skip = 2;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        skip = 3;
    }
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(skip));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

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

// The lines of a text as views, each without its line end ("\n" or "\r\n").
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

QList<QStringView> physicalLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        QStringView line = text.sliced(start, end - start);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Writing the text.

QString quoted(const QString& text) {
    QString result;
    result.reserve(text.size() + 2);
    result += u'"';
    for (QChar c : text) {
        if (c == u'\\' || c == u'"') {
            result += u'\\';
        }
        result += c;
    }
    result += u'"';
    return result;
}

// String data that reads back byte for byte from "text": one terminating zero, valid UTF-8,
// no control characters but tabs.
std::optional<QString> asPlainText(const QByteArray& data) {
    if (data.isEmpty() || data.back() != '\0') {
        return std::nullopt;
    }
    const QByteArrayView body = QByteArrayView(data).chopped(1);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError() || text.toUtf8() != body) {
        return std::nullopt;
    }
    for (QChar c : text) {
        if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F) {
            return std::nullopt;
        }
    }
    return text;
}

void appendValue(QString& out, const Value& value) {
    QString line = value.name.isEmpty() ? QStringLiteral("@") : quoted(value.name);
    line += u'=';
    const auto type = static_cast<RegistryType>(value.type);
    if (type == RegistryType::String) {
        if (const auto text = asPlainText(value.data)) {
            out += line + quoted(*text) + u'\n';
            return;
        }
    }
    if (type == RegistryType::Dword && value.data.size() == 4) {
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i) {
            number = (number << 8) | static_cast<std::uint8_t>(value.data[i]);
        }
        out += line + QStringLiteral("dword:%1\n").arg(number, 8, 16, QLatin1Char('0'));
        return;
    }
    line += type == RegistryType::Binary ? QStringLiteral("hex:")
                                         : QStringLiteral("hex(%1):").arg(value.type, 0, 16);
    out += line;
    qsizetype width = line.size();
    static const char kDigits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < value.data.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(value.data[i]);
        const bool last = i + 1 == value.data.size();
        const qsizetype pieceWidth = last ? 2 : 3;
        if (i > 0 && width + pieceWidth > kHexLineWidth) {
            out += QLatin1String("\\\n  ");
            width = 2;
        }
        out += QLatin1Char(kDigits[byte >> 4]);
        out += QLatin1Char(kDigits[byte & 0xF]);
        if (!last) {
            out += u',';
        }
        width += pieceWidth;
    }
    out += u'\n';
}

}  // namespace

QString describe(const ParseError& error) {
    return error.line > 0 ? QStringLiteral("line %1: %2").arg(error.line).arg(error.reason)
                          : error.reason;
}

std::optional<KeyMap> parseRegistryText(const QByteArray& bytes, ParseError& error) {
    KeyMap keys;
    const std::optional<QString> text = decodeText(bytes);
    if (!text) {
        error = {0, QStringLiteral("not valid UTF-8 or UTF-16 text")};
        return std::nullopt;
    }
    if (text->trimmed().isEmpty()) {
        return keys;  // an empty file holds nothing, and loses nothing when replaced
    }
    const QList<QStringView> lines = physicalLines(*text);
    bool headerSeen = false;
    Key* current = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype lineNumber = i + 1;
        const QStringView line = lines[i].trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (!headerSeen) {
            if (line != kHeader && line != kOldHeader) {
                error = {lineNumber, QStringLiteral("no registry file header")};
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        if (line.startsWith(u';')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                error = {lineNumber, QStringLiteral("unterminated key name")};
                return std::nullopt;
            }
            const QStringList path =
                line.mid(1, line.size() - 2).toString().split(u'\\', Qt::SkipEmptyParts);
            if (path.isEmpty()) {
                error = {lineNumber, QStringLiteral("empty key name")};
                return std::nullopt;
            }
            current = &ensureKey(keys, path);
            continue;
        }
        if (!line.startsWith(u'"') && !line.startsWith(u'@')) {
            error = {lineNumber, QStringLiteral("not a key or a value")};
            return std::nullopt;
        }
        if (current == nullptr) {
            error = {lineNumber, QStringLiteral("value outside a key")};
            return std::nullopt;
        }

        Value value;
        qsizetype pos = 0;
        if (line[0] == u'@') {
            pos = 1;
        } else if (!parseQuoted(line, pos, value.name)) {
            error = {lineNumber, QStringLiteral("unterminated value name")};
            return std::nullopt;
        }
        skipBlanks(line, pos);
        if (pos >= line.size() || line[pos] != u'=') {
            error = {lineNumber, QStringLiteral("missing '='")};
            return std::nullopt;
        }
        ++pos;
        skipBlanks(line, pos);
        const QStringView data = line.mid(pos);

        if (data.startsWith(u'"')) {
            QString content;
            qsizetype dataPos = 0;
            if (!parseQuoted(data, dataPos, content)) {
                error = {lineNumber, QStringLiteral("unterminated text")};
                return std::nullopt;
            }
            if (!data.mid(dataPos).trimmed().isEmpty()) {
                error = {lineNumber, QStringLiteral("text after the value")};
                return std::nullopt;
            }
            value.type = static_cast<std::uint32_t>(RegistryType::String);
            value.data = utf8WithZero(content);
        } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            const auto number = parseHexNumber(data.mid(6).trimmed());
            if (!number) {
                error = {lineNumber, QStringLiteral("bad dword")};
                return std::nullopt;
            }
            value.type = static_cast<std::uint32_t>(RegistryType::Dword);
            for (int shift = 0; shift < 32; shift += 8) {
                value.data.append(static_cast<char>((*number >> shift) & 0xFF));
            }
        } else if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            qsizetype typePos = 3;
            value.type = static_cast<std::uint32_t>(RegistryType::Binary);
            if (typePos < data.size() && data[typePos] == u'(') {
                const qsizetype close = data.indexOf(u')', typePos);
                const auto type = close < 0
                                      ? std::nullopt
                                      : parseHexNumber(data.mid(typePos + 1, close - typePos - 1));
                if (!type) {
                    error = {lineNumber, QStringLiteral("bad hex type")};
                    return std::nullopt;
                }
                value.type = *type;
                typePos = close + 1;
            }
            if (typePos >= data.size() || data[typePos] != u':') {
                error = {lineNumber, QStringLiteral("missing ':' after hex")};
                return std::nullopt;
            }
            QString list = data.mid(typePos + 1).trimmed().toString();
            while (list.endsWith(u'\\')) {
                list.chop(1);
                if (i + 1 >= lines.size()) {
                    error = {lineNumber, QStringLiteral("hex list cut short")};
                    return std::nullopt;
                }
                ++i;
                list += lines[i].trimmed();
            }
            const auto bytesRead = parseHexList(list);
            if (!bytesRead) {
                error = {lineNumber, QStringLiteral("bad hex list")};
                return std::nullopt;
            }
            value.data = *bytesRead;
        } else {
            error = {lineNumber, QStringLiteral("unknown value form")};
            return std::nullopt;
        }

        current->put(value.name, value.type, value.data);  // a later line for a value wins
    }
    if (!headerSeen) {
        error = {0, QStringLiteral("no registry file header")};
        return std::nullopt;
    }
    return keys;
}

QByteArray formatRegistryText(const KeyMap& keys) {
    QString out = kHeader + QStringLiteral("\n\n");
    for (const auto& [foldedPath, key] : keys) {
        out += u'[' + key.path.join(u'\\') + QStringLiteral("]\n");
        for (const Value& value : key.values) {
            appendValue(out, value);
        }
        out += u'\n';
    }
    return out.toUtf8();
}

}  // namespace halvane::platform::registry
