#include "dialogs/credits_scroll.h"

#include <QCoreApplication>

namespace halvane {

namespace {

struct CreditsLine {
    const char* text;
    int length;  // with trailing blanks
};

// The people behind the program are named by their roles in this project. The rows are
// translated in the context "Credits", each a line of about 22 characters; the product's name
// and the version row are not.
constexpr CreditsLine kLines[CreditsScroll::kRowCount] = {
    {"Halvane Zuri", 23},
    {nullptr, 22},  // the version
    {QT_TRANSLATE_NOOP("Credits", "(c) Halvane developers"), 22},
    {QT_TRANSLATE_NOOP("Credits", "Use at your own risk."), 22},
    {QT_TRANSLATE_NOOP("Credits", "Main programmer:"), 22},
    {QT_TRANSLATE_NOOP("Credits", "The Halvane lead"), 22},
    {QT_TRANSLATE_NOOP("Credits", "Programmers:"), 22},
    {QT_TRANSLATE_NOOP("Credits", "Shell and windows"), 22},
    {QT_TRANSLATE_NOOP("Credits", "Power and hotkeys"), 22},
    {QT_TRANSLATE_NOOP("Credits", "Timers and settings"), 22},
    {QT_TRANSLATE_NOOP("Credits", "Main tester:"), 22},
    {QT_TRANSLATE_NOOP("Credits", "The test lead"), 22},
    {QT_TRANSLATE_NOOP("Credits", "Testers:"), 23},
    {QT_TRANSLATE_NOOP("Credits", "Desktop test crew"), 22},
    {QT_TRANSLATE_NOOP("Credits", "Windows test crew"), 23},
    {QT_TRANSLATE_NOOP("Credits", "Accessibility crew"), 23},
    {QT_TRANSLATE_NOOP("Credits", "Special thanks:"), 23},
    //: The thanks run over three rows: "Everyone who reports / bugs and asks for / new features."
    {QT_TRANSLATE_NOOP("Credits", "Everyone who reports"), 23},
    {QT_TRANSLATE_NOOP("Credits", "bugs and asks for"), 23},
    {QT_TRANSLATE_NOOP("Credits", "new features."), 23},
};

QString rowText(int row) {
    const char* text = kLines[row].text;
    if (text == nullptr) {
        return QCoreApplication::translate("Credits", "Version %1")
            .arg(QLatin1String(HALVANE_VERSION));
    }
    return row == 0 ? QString::fromLatin1(text) : QCoreApplication::translate("Credits", text);
}

}  // namespace

const std::array<QString, CreditsScroll::kRowCount>& CreditsScroll::rows() {
    static const std::array<QString, kRowCount> padded = [] {
        std::array<QString, kRowCount> texts;
        for (int i = 0; i < kRowCount; ++i) {
            texts[static_cast<std::size_t>(i)] = rowText(i).leftJustified(kLines[i].length);
        }
        return texts;
    }();
    return padded;
}

std::vector<CreditsRow> CreditsScroll::frameAt(int position) {
    std::vector<CreditsRow> frame;
    frame.reserve(kRowCount + 1);
    for (int r = 0; r < kRowCount; ++r) {
        frame.push_back(
            {rows()[static_cast<std::size_t>(r)], kTextX, position - kBlockHeight + kPitch * r});
    }
    frame.push_back({QString(kEraserLength, QLatin1Char(' ')), kEraserX, position});
    return frame;
}

std::vector<CreditsRow> CreditsScroll::tick() {
    --position_;
    std::vector<CreditsRow> frame = frameAt(position_);
    if (position_ <= 0) {
        position_ = kStartPosition;
    }
    return frame;
}

}  // namespace halvane
