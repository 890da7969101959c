#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringView>

namespace halvane::platform::registry {

// The lines of a file's bytes as text, one after the other, each without its line end ("\n" or
// "\r\n"). Valid text is decoded at once; in a file with invalid bytes each line is decoded on
// its own, so that the bad bytes spoil only the lines that hold them.
class TextLines {
  public:
    // `bytes` must outlive the reader.
    explicit TextLines(const QByteArray& bytes);

    // The next line; false after the last. `valid` is false for a line of bytes that are no
    // valid text (its text is empty then). The line stays readable until the next call.
    bool next(QStringView& line, bool& valid);

    // The line last given comes again from the next call to next().
    void giveBack() { again_ = true; }

    // The number of the line last given, from 1.
    qsizetype number() const { return number_; }

  private:
    void nextDecoded();

    const QByteArray& bytes_;
    QStringConverter::Encoding encoding_ = QStringConverter::Utf8;
    qsizetype start_ = 0;
    bool perLine_ = false;
    QString text_;           // the whole text, when it is all valid
    qsizetype pos_ = 0;      // in text_
    qsizetype bytePos_ = 0;  // in bytes_, decoding line by line
    QString lineText_;       // the line last decoded on its own
    QStringView last_;
    bool lastValid_ = true;
    bool again_ = false;
    bool done_ = false;
    qsizetype number_ = 0;
};

}  // namespace halvane::platform::registry
