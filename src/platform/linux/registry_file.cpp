#include "platform/linux/registry_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringList>

namespace halvane::platform {

namespace {

constexpr std::uint32_t kKeySetValue = 0x0002;
constexpr qsizetype kMaxKeyNameChars = 255;
constexpr qsizetype kMaxValueNameChars = 16383;
constexpr qsizetype kHexLineWidth = 78;

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kOldHeader = QStringLiteral("REGEDIT4");
const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

// ---------------------------------------------------------------------------------------------
// The in-memory registry.

struct Value {
    QString name;  // spelling as first written
    QString folded;
    std::uint32_t type = 0;
    QByteArray data;
};

struct Key {
    QStringList path;  // spelling as first written, root name first
    std::vector<Value> values;

    Value* find(const QString& foldedName) {
        for (Value& value : values) {
            if (value.folded == foldedName) {
                return &value;
            }
        }
        return nullptr;
    }
};

// Keyed by the case-folded path; a parent sorts before its children and a subtree stays together.
using KeyMap = std::map<QStringList, Key>;

QStringList folded(const QStringList& path) {
    QStringList result;
    result.reserve(path.size());
    for (const QString& part : path) {
        result << part.toCaseFolded();
    }
    return result;
}

// The key, created with every missing key above it (but not the bare root, which always exists).
// Keys that exist keep their spelling; new ones below them take the caller's.
Key& ensureKey(KeyMap& keys, const QStringList& path) {
    Key* leaf = nullptr;
    QStringList spelling = path.mid(0, 1);
    for (qsizetype length = 1; length <= path.size(); ++length) {
        if (length > 1) {
            spelling << path[length - 1];
        }
        if (length == 1 && path.size() > 1) {
            continue;
        }
        auto [it, inserted] = keys.try_emplace(folded(spelling));
        if (inserted) {
            it->second.path = spelling;
        }
        spelling = it->second.path;
        leaf = &it->second;
    }
    return *leaf;
}

bool hasLineBreakOrZero(const QString& text) {
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\0') {
            return true;
        }
    }
    return false;
}

// A key path as a caller spells it ("Software\Corvessa"), with the root's name in front.
std::optional<QStringList> keyPath(RegistryRoot root, const QString& path) {
    if (root != RegistryRoot::LocalMachine) {
        return std::nullopt;
    }
    QStringList result{kLocalMachine};
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) {
        if (part.size() > kMaxKeyNameChars || hasLineBreakOrZero(part)) {
            return std::nullopt;
        }
        result << part;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Reading the text.

struct ParseError {
    qsizetype line = 0;  // 1-based; 0 when the whole file is at fault
    QString reason;
};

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

void skipBlanks(const QString& s, qsizetype& pos) {
    while (pos < s.size() && (s[pos] == u' ' || s[pos] == u'\t')) {
        ++pos;
    }
}

// A quoted text starting at s[pos]: \\ and \" are escapes, any other backslash is kept as is.
bool parseQuoted(const QString& s, qsizetype& pos, QString& out) {
    if (pos >= s.size() || s[pos] != u'"') {
        return false;
    }
    ++pos;
    while (pos < s.size()) {
        const QChar c = s[pos];
        if (c == u'\\' && pos + 1 < s.size() && (s[pos + 1] == u'\\' || s[pos + 1] == u'"')) {
            out += s[pos + 1];
            pos += 2;
        } else if (c == u'"') {
            ++pos;
            return true;
        } else {
            out += c;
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

std::optional<QByteArray> parseHexList(const QString& list) {
    QByteArray data;
    const QString trimmed = list.trimmed();
    if (trimmed.isEmpty()) {
        return data;
    }
    const QStringList items = trimmed.split(u',');
    data.reserve(items.size());
    for (const QString& item : items) {
        const QString byte = item.trimmed();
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

QString physicalLine(const QStringList& lines, qsizetype index) {
    QString line = lines[index];
    if (line.endsWith(u'\r')) {
        line.chop(1);
    }
    return line;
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
    const QStringList lines = text->split(u'\n');
    bool headerSeen = false;
    Key* current = nullptr;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype lineNumber = i + 1;
        const QString line = physicalLine(lines, i).trimmed();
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
            const QStringList path = line.mid(1, line.size() - 2).split(u'\\', Qt::SkipEmptyParts);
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
        const QString data = line.mid(pos);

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
            value.data = content.toUtf8();
            value.data.append('\0');
        } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            const auto number = parseHexNumber(QStringView(data).mid(6).trimmed());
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
                const auto type =
                    close < 0
                        ? std::nullopt
                        : parseHexNumber(QStringView(data).mid(typePos + 1, close - typePos - 1));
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
            QString list = data.mid(typePos + 1).trimmed();
            while (list.endsWith(u'\\')) {
                list.chop(1);
                if (i + 1 >= lines.size()) {
                    error = {lineNumber, QStringLiteral("hex list cut short")};
                    return std::nullopt;
                }
                ++i;
                list += physicalLine(lines, i).trimmed();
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

        value.folded = value.name.toCaseFolded();
        if (Value* existing = current->find(value.folded)) {
            existing->type = value.type;  // a later line for the same value wins
            existing->data = value.data;
        } else {
            current->values.push_back(std::move(value));
        }
    }
    if (!headerSeen) {
        error = {0, QStringLiteral("no registry file header")};
        return std::nullopt;
    }
    return keys;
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

// ---------------------------------------------------------------------------------------------
// Files.

enum class ReadStatus { Ok, Missing, Failed, TooLarge };

ReadStatus readWholeFile(const QByteArray& path, QByteArray& out, int& error) {
    out.clear();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? errno : EINVAL;
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (info.st_size > RegistryFile::kMaxFileBytes) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    out.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == out.size()) {
            if (out.size() > RegistryFile::kMaxFileBytes) {
                ::close(fd);
                return ReadStatus::TooLarge;
            }
            out.resize(out.size() * 2);
        }
        const ssize_t got =
            ::read(fd, out.data() + filled, static_cast<size_t>(out.size() - filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    ::close(fd);
    out.truncate(filled);
    return ReadStatus::Ok;
}

bool writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t put =
            ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += put;
    }
    return true;
}

// Creates the folder and any missing folder above it, each with mode 0700.
bool ensureFolder(const QString& folder) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    struct stat info {};
    if (::stat(native.constData(), &info) == 0) {
        return S_ISDIR(info.st_mode);
    }
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    if (parent != folder && !ensureFolder(parent)) {
        return false;
    }
    return ::mkdir(native.constData(), 0700) == 0 || errno == EEXIST;
}

// An exclusive flock held for the life of the object; released by the kernel if we die.
class FileLock {
  public:
    explicit FileLock(const QByteArray& path) {
        fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) {
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

void report(const QString& line) {
    const QByteArray text = QStringLiteral("halvane: %1\n").arg(line).toLocal8Bit();
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
}

QString describe(const ParseError& error) {
    return error.line > 0 ? QStringLiteral("line %1: %2").arg(error.line).arg(error.reason)
                          : error.reason;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct RegistryFile::Store {
    QString path;
    QByteArray nativePath;
    QByteArray nativeLockPath;
    QByteArray nativeTempPath;
    Durability durability = Durability::Rename;

    // What the file held when it was last read or written.
    KeyMap keys;
    bool cacheValid = false;
    bool fileExists = false;
    QByteArray fileBytes;
    // False while the file exists but could neither be read nor moved aside: nothing may
    // replace it then.
    bool writable = true;
    std::optional<QByteArray> reportedDamage;  // damaged content already reported, to say it once
    bool reportedUnreadable = false;

    struct Handle {
        QStringList path;
        std::uint32_t access = 0;
    };
    std::map<RegistryKey, Handle> handles;
    RegistryKey nextHandle = 1;

    void useEmpty() {
        keys.clear();
        cacheValid = true;
        fileExists = false;
        fileBytes.clear();
        writable = true;
    }

    bool sameAsCache(const QByteArray& bytes) const {
        return cacheValid && fileExists && bytes == fileBytes;
    }

    void useParsed(const QByteArray& bytes, KeyMap parsed) {
        keys = std::move(parsed);
        cacheValid = true;
        fileExists = true;
        fileBytes = bytes;
        writable = true;
        reportedUnreadable = false;
    }

    void markUnreadable(int error) {
        keys.clear();
        cacheValid = false;
        writable = false;
        if (!reportedUnreadable) {
            reportedUnreadable = true;
            report(QStringLiteral("cannot read the settings file %1 (%2); the settings start "
                                  "from the defaults and changes are not saved")
                       .arg(path, QString::fromLocal8Bit(std::strerror(error))));
        }
    }

    QString corruptName() const {
        const QString base =
            path + QStringLiteral(".corrupt-") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString candidate = base;
        for (int n = 2; QFileInfo::exists(candidate); ++n) {
            candidate = base + u'-' + QString::number(n);
        }
        return candidate;
    }

    // With the lock held: the damaged file goes aside and the registry starts empty.
    bool setAside(const QByteArray& bytes, const ParseError& error) {
        const QString aside = corruptName();
        if (::rename(nativePath.constData(), QFile::encodeName(aside).constData()) == 0) {
            report(QStringLiteral("the settings file %1 is damaged (%2); it was kept as %3 and "
                                  "the settings start from the defaults")
                       .arg(path, describe(error), aside));
            useEmpty();
            return true;
        }
        reportDamage(bytes, error, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }

    void reportDamage(const QByteArray& bytes, const ParseError& error, const QString& why) {
        keys.clear();
        cacheValid = false;
        writable = false;
        if (reportedDamage != bytes) {
            reportedDamage = bytes;
            report(QStringLiteral("the settings file %1 is damaged (%2) and cannot be moved "
                                  "aside (%3); the settings start from the defaults and changes "
                                  "are not saved")
                       .arg(path, describe(error), why));
        }
    }

    // Brings the cache up to date with the file. With the lock held, a damaged file is set aside.
    void load(bool locked) {
        QByteArray bytes;
        int error = 0;
        ParseError parseError;
        switch (readWholeFile(nativePath, bytes, error)) {
            case ReadStatus::Missing:
                useEmpty();
                return;
            case ReadStatus::Failed:
                markUnreadable(error);
                return;
            case ReadStatus::TooLarge:
                bytes.clear();
                parseError = {0, QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes)};
                break;
            case ReadStatus::Ok:
                if (sameAsCache(bytes)) {
                    return;
                }
                if (auto parsed = parseRegistryText(bytes, parseError)) {
                    useParsed(bytes, std::move(*parsed));
                    return;
                }
                break;
        }
        if (locked) {
            setAside(bytes, parseError);
            return;
        }
        FileLock lock(nativeLockPath);
        if (!lock.held()) {
            const int lockError = errno;
            reportDamage(bytes, parseError, QString::fromLocal8Bit(std::strerror(lockError)));
            return;
        }
        load(true);  // it may have been repaired or set aside meanwhile
    }

    bool replaceFile(const QByteArray& bytes) {
        ::unlink(nativeTempPath.constData());
        const int fd = ::open(nativeTempPath.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            return false;
        }
        bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes);
        if (ok && durability == Durability::Sync) {
            ok = ::fdatasync(fd) == 0;
        }
        ok = ::close(fd) == 0 && ok;
        if (ok) {
            ok = ::rename(nativeTempPath.constData(), nativePath.constData()) == 0;
        }
        if (!ok) {
            ::unlink(nativeTempPath.constData());
            return false;
        }
        if (durability == Durability::Sync) {
            const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
            const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd >= 0) {
                ::fsync(dirFd);
                ::close(dirFd);
            }
        }
        return true;
    }

    enum class Change { None, Made, Refused };

    // Lock, re-read, change, replace, unlock.
    template <typename Apply>
    bool modify(Apply apply) {
        if (!ensureFolder(QFileInfo(path).absolutePath())) {
            return false;
        }
        FileLock lock(nativeLockPath);
        if (!lock.held()) {
            return false;
        }
        load(true);
        if (!writable || !cacheValid) {
            return false;
        }
        const Change change = apply(keys);
        if (change != Change::Made) {
            return change == Change::None;
        }
        const QByteArray bytes = formatRegistryText(keys);
        if (!replaceFile(bytes)) {
            cacheValid = false;  // the file still holds what it held; read it again next time
            return false;
        }
        cacheValid = true;
        fileExists = true;
        fileBytes = bytes;
        return true;
    }

    const Handle* handle(RegistryKey key, std::uint32_t access) const {
        const auto it = handles.find(key);
        if (it == handles.end() || (it->second.access & access) == 0) {
            return nullptr;
        }
        return &it->second;
    }

    Key* findKey(const QStringList& keyPathParts) {
        const auto it = keys.find(folded(keyPathParts));
        return it == keys.end() ? nullptr : &it->second;
    }

    RegistryKey addHandle(QStringList keyPathParts, std::uint32_t access) {
        const RegistryKey key = nextHandle++;
        handles[key] = Handle{std::move(keyPathParts), access};
        return key;
    }

    const Value* findValue(RegistryKey key, const QString& name) {
        const Handle* open = handle(key, kKeyQueryValue);
        if (open == nullptr) {
            return nullptr;
        }
        load(false);
        Key* found = findKey(open->path);
        return found == nullptr ? nullptr : found->find(name.toCaseFolded());
    }
};

RegistryFile::RegistryFile(QString path, Durability durability)
    : store_(std::make_unique<Store>()) {
    store_->path = std::move(path);
    store_->nativePath = QFile::encodeName(store_->path);
    store_->nativeLockPath = store_->nativePath + ".lock";
    store_->nativeTempPath = store_->nativePath + ".tmp";
    store_->durability = durability;
}

RegistryFile::~RegistryFile() = default;

QString RegistryFile::defaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(base + QStringLiteral("/halvane/registry.reg"));
}

const QString& RegistryFile::path() const {
    return store_->path;
}

RegistryKey RegistryFile::openKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    const auto parts = keyPath(root, path);
    if (!parts) {
        return 0;
    }
    store_->load(false);
    if (parts->size() == 1) {
        return store_->addHandle(*parts, access);  // the root itself always exists
    }
    const Key* found = store_->findKey(*parts);
    return found == nullptr ? 0 : store_->addHandle(found->path, access);
}

RegistryKey RegistryFile::createKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    const auto parts = keyPath(root, path);
    if (!parts) {
        return 0;
    }
    store_->load(false);
    if (parts->size() == 1) {
        return store_->addHandle(*parts, access);
    }
    if (store_->writable) {
        if (const Key* found = store_->findKey(*parts)) {
            return store_->addHandle(found->path, access);
        }
    }
    QStringList spelling;
    const bool created = store_->modify([&](KeyMap& keys) {
        const auto before = keys.size();
        spelling = ensureKey(keys, *parts).path;
        return keys.size() == before ? Store::Change::None : Store::Change::Made;
    });
    return created ? store_->addHandle(spelling, access) : 0;
}

bool RegistryFile::queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                                  std::uint32_t& size) {
    const Value* value = store_->findValue(key, name);
    if (value == nullptr) {
        return false;
    }
    type = static_cast<RegistryType>(value->type);
    size = static_cast<std::uint32_t>(value->data.size());
    return true;
}

bool RegistryFile::queryValue(RegistryKey key, const QString& name, QByteArray& data) {
    const Value* value = store_->findValue(key, name);
    if (value == nullptr) {
        return false;
    }
    data = value->data;
    return true;
}

bool RegistryFile::setValue(RegistryKey key, const QString& name, RegistryType type,
                            const QByteArray& data) {
    const Store::Handle* open = store_->handle(key, kKeySetValue);
    if (open == nullptr || name.size() > kMaxValueNameChars || hasLineBreakOrZero(name) ||
        data.size() > kMaxValueBytes) {
        return false;
    }
    const auto rawType = static_cast<std::uint32_t>(type);
    const QString foldedName = name.toCaseFolded();

    // Most writes store what is already there (Apply writes every setting): skip those.
    store_->load(false);
    if (store_->writable && store_->cacheValid && store_->fileExists) {
        if (Key* found = store_->findKey(open->path)) {
            if (const Value* value = found->find(foldedName)) {
                if (value->type == rawType && value->data == data) {
                    return true;
                }
            }
        }
    }

    const QStringList keyPathParts = open->path;
    return store_->modify([&](KeyMap& keys) {
        Key& target = ensureKey(keys, keyPathParts);
        if (Value* value = target.find(foldedName)) {
            if (value->type == rawType && value->data == data) {
                return Store::Change::None;
            }
            value->type = rawType;
            value->data = data;
        } else {
            target.values.push_back(Value{name, foldedName, rawType, data});
        }
        return Store::Change::Made;
    });
}

void RegistryFile::closeKey(RegistryKey key) {
    store_->handles.erase(key);
}

}  // namespace halvane::platform
