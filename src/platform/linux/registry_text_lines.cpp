/*
 * Splits a file's bytes into lines of text. The constructor reads a byte order mark to pick UTF-16
 * LE, UTF-16 BE or UTF-8, then decodes everything after it at once. If that decode finds any
 * error, the whole text is dropped and each line is decoded from the bytes on its own. next()
 * hands out views into either the whole text or the last line decoded, and giveBack() makes it
 * repeat that view once.
 */
#include "platform/linux/registry_text_lines.h"

namespace halvane::platform::registry {

TextLines::TextLines(const QByteArray& bytes) : bytes_(bytes) {
    // Without a byte order mark the bytes are read as UTF-8; a UTF-8 mark is only skipped.
    if (bytes.startsWith("\xFF\xFE")) {
        encoding_ = QStringConverter::Utf16LE;
        start_ = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding_ = QStringConverter::Utf16BE;
        start_ = 2;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        start_ = 3;
    }
    bytePos_ = start_;
    // A stateless decode of the whole rest makes hasError() cover every byte, so one bad byte
    // anywhere switches all reading to per-line decoding.
    QStringDecoder decoder(encoding_, QStringConverter::Flag::Stateless);
    text_ = decoder.decode(QByteArrayView(bytes_).sliced(start_));
    perLine_ = decoder.hasError();
    if (perLine_) {
        text_.clear();
    }
}

bool TextLines::next(QStringView& line, bool& valid) {
    // A line given back comes again without advancing number_, so its number stays right.
    if (again_) {
        again_ = false;
        line = last_;
        valid = lastValid_;
        return true;
    }
    if (done_) {
        return false;
    }
    ++number_;
    if (perLine_) {
        nextDecoded();
    } else {
        // Text ending in a newline yields one last empty line: "a\nb\n" gives "a", "b" and "".
        qsizetype end = text_.indexOf(u'\n', pos_);
        if (end < 0) {
            end = text_.size();
            done_ = true;
        }
        last_ = QStringView(text_).sliced(pos_, end - pos_);
        lastValid_ = true;
        pos_ = end + 1;
    }
    if (last_.endsWith(u'\r')) {
        last_.chop(1);
    }
    line = last_;
    valid = lastValid_;
    return true;
}

void TextLines::nextDecoded() {
    const bool wide = encoding_ != QStringConverter::Utf8;
    const qsizetype unit = wide ? 2 : 1;
    qsizetype end = bytePos_;
    // A trailing odd byte in UTF-16 also ends the scan, and it goes into the last line's bytes.
    for (;; end += unit) {
        if (end + unit > bytes_.size()) {
            end = bytes_.size();
            done_ = true;
            break;
        }
        const bool newline = !wide ? bytes_[end] == '\n'
                                   : (encoding_ == QStringConverter::Utf16LE
                                          ? bytes_[end] == '\n' && bytes_[end + 1] == '\0'
                                          : bytes_[end] == '\0' && bytes_[end + 1] == '\n');
        if (newline) {
            break;
        }
    }
    QStringDecoder decoder(encoding_, QStringConverter::Flag::Stateless);
    lineText_ = decoder.decode(QByteArrayView(bytes_).sliced(bytePos_, end - bytePos_));
    lastValid_ = !decoder.hasError();
    if (!lastValid_) {
        lineText_.clear();
    }
    last_ = lineText_;
    // Steps past the whole newline unit; after the last line done_ keeps this position from being
    // used again.
    bytePos_ = end + unit;
}

}  // namespace halvane::platform::registry
