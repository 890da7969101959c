// XcbHotkeys against an Xvfb server of the test's own: keys are typed with xdotool (XTEST) and
// the test hands the connection's events to the back end, as the program's event filter does.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include "platform/child_process.h"
#include "platform/linux/x11_keysyms.h"
#include "platform/linux/xcb_hotkeys.h"

namespace halvane::platform {
namespace {

using testing::VirtualDisplay;

constexpr unsigned kAlt = 1;
constexpr unsigned kCtrl = 2;
constexpr unsigned kShift = 4;

struct XcbHotkeysTest : ::testing::Test {
    VirtualDisplay display;
    xcb_connection_t* connection = nullptr;

    void SetUp() override {
        if (display.name().isEmpty()) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        connection = xcb_connect(display.name().constData(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(connection), 0);
    }
    void TearDown() override {
        if (connection != nullptr) {
            xcb_disconnect(connection);
        }
    }

    // Types keys on the display (xdotool key ...) and waits until the server has them.
    void type(const QStringList& keys) {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.name()));
        xdotool.setProcessEnvironment(environment);
        xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
        ASSERT_TRUE(xdotool.waitForFinished(10000)) << "xdotool is not installed";
        ASSERT_EQ(xdotool.exitCode(), 0);
    }

    // The ids the back end reports for the events that arrive within a short while, each
    // event handed to it as the application's event filter would, and the lock keys' state in
    // the presses that were hotkeys.
    std::vector<int> pressedIds(XcbHotkeys& keys, std::vector<std::uint16_t>* locks = nullptr) {
        std::vector<int> ids;
        keys.setHandler([&ids](int id) { ids.push_back(id); });
        QDeadlineTimer deadline(400);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents();  // the handler runs from the event loop
            xcb_generic_event_t* event = xcb_poll_for_event(connection);
            if (event == nullptr) {
                QThread::msleep(10);
                continue;
            }
            const std::size_t before = ids.size();
            const bool taken = keys.nativeEventFilter("xcb_generic_event_t", event, nullptr);
            QCoreApplication::processEvents();
            if (ids.size() > before && locks != nullptr) {
                const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
                locks->push_back(key->state & (XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2));
            }
            EXPECT_TRUE(ids.size() == before || taken) << "a hotkey went on to the windows";
            std::free(event);
        }
        keys.setHandler({});
        return ids;
    }

    // A window of the test's own client that has the keyboard focus.
    void focusOwnWindow() {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_window_t window = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                          &events);
        xcb_map_window(connection, window);
        QDeadlineTimer deadline(5000);
        bool viewable = false;
        while (!viewable && !deadline.hasExpired()) {
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, window), nullptr);
            viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
        }
        ASSERT_TRUE(viewable);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
};

TEST_F(XcbHotkeysTest, AGrabbedCombinationArrivesOnceWhateverTheLockKeysSay) {
    XcbHotkeys keys(connection);
    ASSERT_TRUE(keys.registerHotkey(1, kCtrl | kShift, 'P'));
    // Each lock key toggles: Num Lock on, then Caps Lock too, then Num Lock off again.
    // (Xvfb's keyboard has Num Lock on Mod2.)
    const std::tuple<const char*, QStringList, std::uint16_t> cases[] = {
        {"no lock", {}, 0},
        {"Num Lock", {QStringLiteral("Num_Lock")}, XCB_MOD_MASK_2},
        {"Num Lock and Caps Lock",
         {QStringLiteral("Caps_Lock")},
         XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK},
        {"Caps Lock", {QStringLiteral("Num_Lock")}, XCB_MOD_MASK_LOCK},
    };
    for (const auto& [what, lock, state] : cases) {
        if (!lock.isEmpty()) {
            type(lock);
        }
        type({QStringLiteral("ctrl+shift+p")});
        std::vector<std::uint16_t> locks;
        EXPECT_EQ(pressedIds(keys, &locks), std::vector<int>{1}) << what;
        EXPECT_EQ(locks, std::vector<std::uint16_t>{state}) << what;
    }
    // Other combinations of the same key are not taken.
    type({QStringLiteral("ctrl+p"), QStringLiteral("ctrl+alt+shift+p")});
    EXPECT_EQ(pressedIds(keys), std::vector<int>{});
}

TEST_F(XcbHotkeysTest, AKeypadKeyIsTheKeypadKeyWithNumLockOnOrOff) {
    XcbHotkeys keys(connection);
    ASSERT_TRUE(keys.registerHotkey(1, kCtrl | kAlt, 0x61));  // Num 1
    // Num Lock off, the key reads End on the keypad; on, it reads 1: the same key either way.
    type({QStringLiteral("ctrl+alt+KP_End")});
    EXPECT_EQ(pressedIds(keys), std::vector<int>{1}) << "Num Lock off";
    type({QStringLiteral("Num_Lock")});
    type({QStringLiteral("ctrl+alt+KP_End")});
    EXPECT_EQ(pressedIds(keys), std::vector<int>{1}) << "Num Lock on";
    type({QStringLiteral("Num_Lock")});
    // The End and 1 keys of the main block are other keys.
    type({QStringLiteral("ctrl+alt+End"), QStringLiteral("ctrl+alt+1")});
    EXPECT_EQ(pressedIds(keys), std::vector<int>{});
}

TEST_F(XcbHotkeysTest, EveryPressArrivesAlsoWhileAWindowOfTheProgramHasTheFocus) {
    XcbHotkeys keys(connection);
    ASSERT_TRUE(keys.registerHotkey(1, kCtrl | kShift, 'P'));
    focusOwnWindow();
    for (int i = 0; i < 3; ++i) {
        type({QStringLiteral("ctrl+shift+p")});
        EXPECT_EQ(pressedIds(keys), std::vector<int>{1}) << "press " << i + 1;
    }
}

TEST_F(XcbHotkeysTest, AReleasedCombinationNoLongerArrives) {
    XcbHotkeys keys(connection);
    ASSERT_TRUE(keys.registerHotkey(3, kAlt | kShift, 0x24));  // Home
    type({QStringLiteral("alt+shift+Home")});
    EXPECT_EQ(pressedIds(keys), std::vector<int>{3});
    keys.unregisterHotkey(3);
    type({QStringLiteral("alt+shift+Home")});
    EXPECT_EQ(pressedIds(keys), std::vector<int>{});
}

TEST_F(XcbHotkeysTest, RegisteringAnIdAgainGivesBackItsOldCombination) {
    XcbHotkeys keys(connection);
    ASSERT_TRUE(keys.registerHotkey(1, kCtrl | kShift, 'P'));
    ASSERT_TRUE(keys.registerHotkey(1, kCtrl | kShift, 'Q'));
    type({QStringLiteral("ctrl+shift+p"), QStringLiteral("ctrl+shift+q")});
    EXPECT_EQ(pressedIds(keys), std::vector<int>{1});
    // The old combination is free for another client.
    xcb_connection_t* other = xcb_connect(display.name().constData(), nullptr);
    {
        XcbHotkeys otherKeys(other);  // gives its grabs back before its connection ends
        EXPECT_TRUE(otherKeys.registerHotkey(9, kCtrl | kShift, 'P'));
    }
    xcb_disconnect(other);
}

TEST_F(XcbHotkeysTest, ACombinationAnotherClientHoldsIsRefusedAndLeftToIt) {
    xcb_connection_t* other = xcb_connect(display.name().constData(), nullptr);
    {
        XcbHotkeys otherKeys(other);
        ASSERT_TRUE(otherKeys.registerHotkey(5, kCtrl | kAlt, 'K'));
        XcbHotkeys keys(connection);
        EXPECT_FALSE(keys.registerHotkey(2, kCtrl | kAlt, 'K'));
        // Our failed attempt did not take it from the other client.
        type({QStringLiteral("ctrl+alt+k")});
        EXPECT_EQ(pressedIds(keys), std::vector<int>{});
        xcb_generic_event_t* event = nullptr;
        QDeadlineTimer deadline(2000);
        std::optional<int> otherId;
        while (!otherId && !deadline.hasExpired()) {
            event = xcb_poll_for_event(other);
            if (event == nullptr) {
                QThread::msleep(10);
                continue;
            }
            otherId = otherKeys.handleEvent(event);
            std::free(event);
        }
        EXPECT_EQ(otherId, 5);
        // Free again once the other client lets go.
        otherKeys.unregisterHotkey(5);
        EXPECT_TRUE(keys.registerHotkey(2, kCtrl | kAlt, 'K'));
    }
    xcb_disconnect(other);
}

TEST_F(XcbHotkeysTest, OneCombinationBelongsToOneId) {
    XcbHotkeys keys(connection);
    ASSERT_TRUE(keys.registerHotkey(1, kCtrl | kShift, 'S'));
    EXPECT_FALSE(keys.registerHotkey(4, kCtrl | kShift, 'S'));
    type({QStringLiteral("ctrl+shift+s")});
    EXPECT_EQ(pressedIds(keys), std::vector<int>{1});
}

TEST_F(XcbHotkeysTest, KeysWithoutAKeysymAreNotRegistered) {
    XcbHotkeys keys(connection);
    EXPECT_FALSE(keys.registerHotkey(1, kCtrl, 0));       // no key
    EXPECT_FALSE(keys.registerHotkey(2, kCtrl, 0xE7));    // no such virtual key
    EXPECT_FALSE(keys.registerHotkey(3, kCtrl, 0x1F41));  // beyond the key byte
    keys.unregisterHotkey(1);                             // holds nothing: nothing happens
}

TEST_F(XcbHotkeysTest, AHeldKeyCountsOnce) {
    XcbHotkeys keys(connection);
    ASSERT_TRUE(keys.registerHotkey(1, kCtrl | kShift, 'P'));
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, XK_p);
    ASSERT_NE(codes, nullptr);
    const xcb_keycode_t p = codes[0];
    std::free(codes);
    xcb_key_symbols_free(symbols);

    auto event = [&](std::uint8_t type, xcb_timestamp_t time) {
        xcb_key_press_event_t e{};
        e.response_type = type;
        e.detail = p;
        e.time = time;
        e.state = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
        return keys.handleEvent(reinterpret_cast<xcb_generic_event_t*>(&e));
    };
    EXPECT_EQ(event(XCB_KEY_PRESS, 100), 1);
    EXPECT_EQ(event(XCB_KEY_PRESS, 130), std::nullopt);  // detectable auto-repeat
    EXPECT_EQ(event(XCB_KEY_RELEASE, 160), std::nullopt);
    EXPECT_EQ(event(XCB_KEY_PRESS, 160), std::nullopt);  // classic auto-repeat pair
    EXPECT_EQ(event(XCB_KEY_RELEASE, 190), std::nullopt);
    EXPECT_EQ(event(XCB_KEY_PRESS, 500), 1);  // pressed again
}

TEST(XcbHotkeysWithoutDisplay, HotkeysAreOffAndSaidSoOnce) {
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    {
        XcbHotkeys keys(nullptr);
        EXPECT_FALSE(keys.registerHotkey(1, kCtrl | kShift, 'P'));
        EXPECT_FALSE(keys.registerHotkey(2, kCtrl | kShift, 'R'));
        keys.unregisterHotkey(1);
    }
    {
        // The application's own connection: the tests run on the offscreen platform.
        XcbHotkeys keys;
        EXPECT_FALSE(keys.registerHotkey(1, kCtrl | kShift, 'P'));
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, QStringList(2, QStringLiteral("halvane: no X11 display: global hotkeys "
                                                      "are off")));
}

TEST(X11Keysyms, OneTableForEveryKindOfKey) {
    const std::pair<unsigned, std::uint32_t> cases[] = {
        {'A', XK_a},
        {'Z', XK_z},
        {'0', XK_0},
        {'9', XK_9},
        {0x70, XK_F1},
        {0x87, XK_F24},
        {0x60, XK_KP_0},
        {0x69, XK_KP_9},
        {0x6A, XK_KP_Multiply},
        {0x6F, XK_KP_Divide},
        {0x21, XK_Prior},
        {0x22, XK_Next},
        {0x25, XK_Left},
        {0x2E, XK_Delete},
        {0x0D, XK_Return},
        {0x1B, XK_Escape},
        {0xBA, XK_semicolon},
        {0xBB, XK_equal},
        {0xC0, XK_grave},
        {0xDE, XK_apostrophe},
        {0x00, 0},
        {0xE7, 0},
        {0xFF, 0},
        {0x1F41, 0},
    };
    for (const auto& [vk, keysym] : cases) {
        EXPECT_EQ(keysymOfVirtualKey(vk), keysym) << std::hex << vk;
    }
}

}  // namespace
}  // namespace halvane::platform
