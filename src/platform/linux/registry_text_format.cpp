/*
 * Writes a KeyTree as registry export text and turns parse errors and skipped-line counts into
 * translated messages. formatRegistryText writes the header, then one bracketed section per key as
 * forEachSection visits them. For each value, appendValue picks the most readable form that parses
 * back to the same bytes: quoted text, dword:, or a hex list wrapped at 78 columns with backslash
 * continuations.
 */
#include "platform/linux/registry_text_format.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <QStringList>

#include "platform/registry_operations.h"

namespace halvane::platform::registry {

namespace {

constexpr qsizetype kHexLineWidth = 78;

// Only the backslash and the double quote are escaped; tabs and every other character go in as
// they are.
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
    // For example, the bytes 'a','b',0 give "ab". Data without a final zero, or with a zero inside
    // (which decodes to a control character), is written as a hex list instead.
    if (data.isEmpty() || data.back() != '\0') {
        return std::nullopt;
    }
    const QByteArrayView body = QByteArrayView(data).chopped(1);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(body);
    // Encoding again and comparing makes sure only data whose text encodes back to the very same
    // bytes is written as text.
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
    // An empty name is the key's default value, written as @.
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
        // The four bytes are little-endian: 78,56,34,12 in hex give dword:12345678, padded to
        // eight lowercase hex digits.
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
        // width counts the columns already on the line. A piece that would pass 78 columns starts
        // a new line with a backslash and a two-space indent, hence width 2. Every byte takes 3
        // columns with its comma, the last one 2.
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
    return error.line > 0 ? QCoreApplication::translate("Registry", "line %1: %2",
                                                        "a line of the settings file, what is "
                                                        "wrong with it")
                                .arg(error.line)
                                .arg(error.reason)
                          : error.reason;
}

QString describe(const SkippedLines& skipped) {
    // With a single skipped line, only that line's description is given.
    if (skipped.count <= 1) {
        return describe(skipped.first);
    }
    // One more line, or more than one: each form translated with the plural forms it needs.
    if (skipped.count == 2) {
        return QCoreApplication::translate("Registry", "%1, and 1 more line",
                                           "the first unreadable line of the settings file")
            .arg(describe(skipped.first));
    }
    // (A plain variable: lupdate does not see a text whose count is an expression.)
    const int more = static_cast<int>(skipped.count - 1);
    //: Always two or more lines; %1 describes the first unreadable line.
    return QCoreApplication::translate("Registry", "%1, and %n more lines",
                                       "the first unreadable line of the settings file", more)
        .arg(describe(skipped.first));
}

void SkippedLines::add(const ParseError& error) {
    // Only the first error is kept; later ones only raise the count.
    if (count++ == 0) {
        first = error;
    }
}

QByteArray formatRegistryText(const KeyTree& keys) {
    // A blank line follows the header and every section, as in export files.
    QString out = kRegistryHeader + QStringLiteral("\n\n");
    keys.forEachSection([&out](const Key& key, const QString& path) {
        out += u'[' + path + QStringLiteral("]\n");
        for (const Value& value : key.values) {
            appendValue(out, value);
        }
        out += u'\n';
    });
    return out.toUtf8();
}

}  // namespace halvane::platform::registry
