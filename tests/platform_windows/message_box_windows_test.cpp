// MessageBoxA as the executor uses it, answered from another thread the way a person would: the
// box must show the caption and the text, have one OK button and no owner, and show() must not
// return before the box is dismissed.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <QString>
#include <QStringList>

#include "platform/windows/win_message_box.h"

namespace halvane {
namespace {

struct SeenBox {
    bool found = false;
    QString caption;
    QStringList texts;    // the static controls
    QStringList buttons;  // the button controls
    bool hasOwner = true;
};

QString windowText(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return QString::fromWCharArray(text);
}

BOOL CALLBACK collectControl(HWND child, LPARAM context) {
    auto* seen = reinterpret_cast<SeenBox*>(context);
    char className[64] = {};
    GetClassNameA(child, className, sizeof(className));
    if (lstrcmpiA(className, "Static") == 0 && !windowText(child).isEmpty()) {
        seen->texts << windowText(child);
    } else if (lstrcmpiA(className, "Button") == 0) {
        seen->buttons << windowText(child);
    }
    return TRUE;
}

// Waits for the dialog-class window with this caption, reads it and presses OK.
SeenBox answerBox(const QString& caption, const std::atomic<bool>& showReturned) {
    SeenBox seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    HWND box = nullptr;
    while (box == nullptr && std::chrono::steady_clock::now() < deadline) {
        box = FindWindowW(L"#32770", reinterpret_cast<const wchar_t*>(caption.utf16()));
        if (box == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (box == nullptr) {
        return seen;
    }
    seen.found = !showReturned;
    seen.caption = windowText(box);
    seen.hasOwner = GetWindow(box, GW_OWNER) != nullptr;
    EnumChildWindows(box, collectControl, reinterpret_cast<LPARAM>(&seen));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return seen;
}

TEST(WindowsMessageBox, ShowsCaptionAndTextWithOneOkButtonAndWaitsForIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"AdjustTokenPrivileges() Failed", "Exit Error"},
        {"Halvane", "The chosen date and time have already passed."},
        {"Gr\xc3\xbc\xc3\x9f"
         "e",
         "\xc3\x84nderung"},  // within the ANSI code page
    };
    for (const auto& [captionUtf8, textUtf8] : cases) {
        const QString caption = QString::fromUtf8(captionUtf8);
        const QString text = QString::fromUtf8(textUtf8);
        std::atomic<bool> showReturned{false};
        SeenBox seen;
        std::thread answerer([&] { seen = answerBox(caption, showReturned); });
        platform::WinMessageBox().show(text, caption);
        showReturned = true;
        answerer.join();

        ASSERT_TRUE(seen.found) << "no box titled " << caption.toStdString()
                                << " while show() was running";
        EXPECT_EQ(seen.caption, caption);
        EXPECT_TRUE(seen.texts.contains(text)) << seen.texts.join(u'|').toStdString();
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_FALSE(seen.hasOwner);
    }
}

}  // namespace
}  // namespace halvane
