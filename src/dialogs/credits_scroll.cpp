#include "dialogs/credits_scroll.h"

namespace halvane {

namespace {

struct CreditsLine {
    const char* text;
    int length;  // with trailing blanks
};

// The people behind the program are named by their roles in this project.
constexpr CreditsLine kLines[CreditsScroll::kRowCount] = {
    {"Halvane Zuri", 23},
    {"Version " HALVANE_VERSION, 22},
    {"(c) Halvane developers", 22},
    {"Use at your own risk.", 22},
    {"Main programmer:", 22},
    {"The Halvane lead", 22},
    {"Programmers:", 22},
    {"Shell and windows", 22},
    {"Power and hotkeys", 22},
    {"Timers and settings", 22},
    {"Main tester:", 22},
    {"The test lead", 22},
    {"Testers:", 23},
    {"Desktop test crew", 22},
    {"Windows test crew", 23},
    {"Accessibility crew", 23},
    {"Special thanks:", 23},
    {"Everyone who reports", 23},
    {"bugs and asks for", 23},
    {"new features.", 23},
};

}  // namespace

const std::array<QString, CreditsScroll::kRowCount>& CreditsScroll::rows() {
    static const std::array<QString, kRowCount> padded = [] {
        std::array<QString, kRowCount> texts;
        for (int i = 0; i < kRowCount; ++i) {
            texts[static_cast<std::size_t>(i)] =
                QString::fromLatin1(kLines[i].text).leftJustified(kLines[i].length);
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
