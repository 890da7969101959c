/*
 * Turns hotkey registrations into passive key grabs on every X11 root window, and turns the key
 * events that come back into hotkey ids. registerHotkey maps the virtual key to a keysym and the
 * keysym to keycodes, then grabs each keycode in four lock variants. If the server refuses any of
 * these grabs, it withdraws all of them. Events reach handleEvent through nativeEventFilter, or
 * directly from a test. handleEvent strips Caps Lock and Num Lock from the event's state, matches
 * the result against the stored grabs, and uses down_ and releasedAt_ to drop auto-repeat. The Num
 * Lock bit is looked up once and kept, so grabbing and matching use the same mask.
 */
#include "platform/linux/xcb_hotkeys.h"

#include <cstdlib>
#include <memory>

#include <QtGui/qguiapplication_platform.h>
#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "platform/linux/x11_keysyms.h"

namespace halvane::platform {

namespace {

// Bits of registerHotkey's `modifiers`; e.g. 3 (Alt and Control) becomes Mod1 | Control, and Win
// becomes Mod4.
constexpr unsigned kModAlt = 1;
constexpr unsigned kModControl = 2;
constexpr unsigned kModShift = 4;
constexpr unsigned kModWin = 8;
// Shift, Lock, Control and Mod1..Mod5; the higher bits of an event's state are mouse buttons
// and the keyboard group.
constexpr std::uint16_t kKeyStateMask = 0xFF;
// The mask assumed when the modifier map shows no key carrying Num Lock.
constexpr std::uint16_t kDefaultNumLockMask = XCB_MOD_MASK_2;

// Bits other than the four known ones are ignored.
std::uint16_t x11Modifiers(unsigned modifiers) {
    std::uint16_t mask = 0;
    if (modifiers & kModAlt)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & kModControl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & kModShift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & kModWin)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// Frees the key symbol table on every return path of keycodesOf.
struct KeySymbolsDeleter {
    void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
};

// Every keycode that carries the keysym in the current keyboard map.
std::vector<xcb_keycode_t> keycodesOf(xcb_connection_t* connection, xcb_keysym_t keysym) {
    std::vector<xcb_keycode_t> keycodes;
    // A new table is built on each call, so it reflects the keyboard map as it is now.
    std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter> symbols(
        xcb_key_symbols_alloc(connection));
    if (!symbols) {
        return keycodes;
    }
    // The returned array ends at XCB_NO_SYMBOL and is the caller's to free; a null result gives an
    // empty list.
    xcb_keycode_t* found = xcb_key_symbols_get_keycode(symbols.get(), keysym);
    for (xcb_keycode_t* k = found; k != nullptr && *k != XCB_NO_SYMBOL; ++k) {
        keycodes.push_back(*k);
    }
    std::free(found);
    return keycodes;
}

// Null when there is no application object or it does not run on X11.
xcb_connection_t* applicationConnection() {
    auto* app = qGuiApp;
    if (app == nullptr) {
        return nullptr;
    }
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

// The filter is installed only when there is a connection; filterInstalled_ tells the destructor
// whether to remove it.
XcbHotkeys::XcbHotkeys() : connection_(applicationConnection()) {
    if (connection_ != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        filterInstalled_ = true;
    }
}

// Installs no filter; events arrive only through handleEvent.
XcbHotkeys::XcbHotkeys(xcb_connection_t* connection) : connection_(connection) {}

XcbHotkeys::~XcbHotkeys() {
    // Skipped when the application object is already gone.
    if (filterInstalled_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    // The grabs end with the connection; giving them back here matters only when the
    // connection outlives this object.
    if (connection_ != nullptr) {
        for (const auto& [id, grabs] : grabs_) {
            ungrab(grabs);
        }
        xcb_flush(connection_);
    }
}

void XcbHotkeys::setHandler(std::function<void(int id)> onHotkey) {
    onHotkey_ = std::move(onHotkey);
}

// Also false once the connection has failed.
bool XcbHotkeys::available() const {
    return connection_ != nullptr && xcb_connection_has_error(connection_) == 0;
}

// saidOff_ limits this to one warning however many registrations fail.
void XcbHotkeys::sayHotkeysAreOff() {
    if (!saidOff_) {
        saidOff_ = true;
        qWarning("halvane: no X11 display: global hotkeys are off");
    }
}

// One root per screen; both grabbing and the root check in nativeEventFilter cover all of them.
std::vector<xcb_window_t> XcbHotkeys::roots() const {
    std::vector<xcb_window_t> windows;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection_)); it.rem;
         xcb_screen_next(&it)) {
        windows.push_back(it.data->root);
    }
    return windows;
}

// Worked out on the first call and kept in numLockMask_ for every later call.
std::uint16_t XcbHotkeys::numLockMask() {
    if (numLockMask_) {
        return *numLockMask_;
    }
    // The reply lists eight modifiers (Shift, Lock, Control, Mod1..Mod5), each with
    // keycodes_per_modifier slots, and 0 marks an empty slot. Modifier index i gives mask 1 << i,
    // so Num Lock under Mod2 (index 4) gives 0x10. If Num Lock appears under several modifiers,
    // the last one found wins; with no reply or no match, the default stays.
    std::uint16_t mask = kDefaultNumLockMask;
    const std::vector<xcb_keycode_t> numLock = keycodesOf(connection_, XK_Num_Lock);
    xcb_get_modifier_mapping_reply_t* reply =
        xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr);
    if (reply != nullptr) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
        const int perModifier = reply->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t code = codes[modifier * perModifier + i];
                for (xcb_keycode_t n : numLock) {
                    if (code != 0 && code == n) {
                        mask = static_cast<std::uint16_t>(1u << modifier);
                    }
                }
            }
        }
        std::free(reply);
    }
    numLockMask_ = mask;
    return mask;
}

// None, Caps Lock, Num Lock and both, ORed onto each grab.
std::vector<std::uint16_t> XcbHotkeys::lockVariants() {
    const std::uint16_t numLock = numLockMask();
    return {0, XCB_MOD_MASK_LOCK, numLock, static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
}

// Needs an exact keycode and mask match with a grab of any stored id.
bool XcbHotkeys::heldByAnotherId(const Grab& grab) const {
    for (const auto& [id, grabs] : grabs_) {
        for (const Grab& g : grabs) {
            if (g.keycode == grab.keycode && g.modifiers == grab.modifiers) {
                return true;
            }
        }
    }
    return false;
}

bool XcbHotkeys::registerHotkey(int id, unsigned modifiers, unsigned key) {
    if (connection_ == nullptr || xcb_connection_has_error(connection_)) {
        sayHotkeysAreOff();
        return false;
    }
    // Dropping the id's old grabs first means heldByAnotherId sees only other ids, and a failed
    // re-registration leaves the id unregistered.
    unregisterHotkey(id);
    // Codes above 0xFF, and codes the table does not map, give 0 and fail.
    const xcb_keysym_t keysym = key <= 0xFF ? keysymOfVirtualKey(key) : 0;
    if (keysym == 0) {
        return false;
    }
    std::vector<Grab> grabs;
    for (xcb_keycode_t keycode : keycodesOf(connection_, keysym)) {
        grabs.push_back(Grab{keycode, x11Modifiers(modifiers)});
    }
    if (grabs.empty()) {
        return false;  // no key of this keyboard carries it
    }
    for (const Grab& grab : grabs) {
        if (heldByAnotherId(grab)) {
            return false;  // one combination, one id
        }
    }

    // Checked requests, so that each refusal comes back as an error on its cookie; one screen and
    // one keycode make 4 requests.
    std::vector<xcb_void_cookie_t> cookies;
    for (xcb_window_t root : roots()) {
        for (const Grab& grab : grabs) {
            for (std::uint16_t variant : lockVariants()) {
                // owner_events 0: everything the grab brings (up to the key's release)
                // comes to the root window, never to one of the program's own windows.
                cookies.push_back(xcb_grab_key_checked(
                    connection_, 0, root, static_cast<std::uint16_t>(grab.modifiers | variant),
                    grab.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            }
        }
    }
    // Every cookie is checked even after a refusal, so each error reply is collected and freed.
    bool refused = false;
    for (xcb_void_cookie_t cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            refused = true;  // BadAccess: another client holds it
            std::free(error);
        }
    }
    if (refused) {
        // Ungrabbing releases only this client's grabs, never the other client's.
        ungrab(grabs);
        // Ungrabs get no reply, so they are flushed here.
        xcb_flush(connection_);
        return false;
    }
    // Only a fully granted set is stored, so grabs_ holds only grabs this client owns.
    grabs_[id] = std::move(grabs);
    return true;
}

// Sends no flush; each caller flushes afterwards.
void XcbHotkeys::ungrab(const std::vector<Grab>& grabs) {
    for (xcb_window_t root : roots()) {
        for (const Grab& grab : grabs) {
            for (std::uint16_t variant : lockVariants()) {
                xcb_ungrab_key(connection_, grab.keycode, root,
                               static_cast<std::uint16_t>(grab.modifiers | variant));
            }
        }
    }
}

// An id that is not registered is ignored.
void XcbHotkeys::unregisterHotkey(int id) {
    const auto it = grabs_.find(id);
    if (it == grabs_.end()) {
        return;
    }
    if (connection_ != nullptr) {
        ungrab(it->second);
        xcb_flush(connection_);
    }
    for (const Grab& grab : it->second) {
        down_.erase(grab.keycode);  // its release will not come here any more
    }
    grabs_.erase(it);
}

std::optional<int> XcbHotkeys::handleEvent(const xcb_generic_event_t* event) {
    // Clears the bit that marks an event delivered by SendEvent, so such events are matched too.
    const std::uint8_t type = event->response_type & 0x7F;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return std::nullopt;
    }
    // Press and release events have the same layout.
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Only the eight key modifier bits count, with Caps Lock and Num Lock removed; e.g. Control
    // with Num Lock on Mod2 (0x14) matches a grab of Control (0x04).
    const auto state = static_cast<std::uint16_t>(key->state & kKeyStateMask &
                                                  ~(XCB_MOD_MASK_LOCK | numLockMask()));
    std::optional<int> id;
    // heldByAnotherId prevents two ids from sharing a keycode and mask, so at most one id matches.
    for (const auto& [candidate, grabs] : grabs_) {
        for (const Grab& grab : grabs) {
            if (grab.keycode == key->detail && grab.modifiers == state) {
                id = candidate;
            }
        }
    }
    // Every release is recorded, matched or not, and none yields an id.
    if (type == XCB_KEY_RELEASE) {
        down_.erase(key->detail);
        releasedAt_[key->detail] = key->time;
        return std::nullopt;
    }
    // Auto-repeat comes as presses without releases, or (without detectable auto-repeat) as a
    // release and a press with the same time stamp.
    const bool repeat = down_.count(key->detail) != 0 || (releasedAt_.count(key->detail) != 0 &&
                                                          releasedAt_[key->detail] == key->time);
    // Marked down even for a repeat or an unmatched key; e.g. a release at time 500 followed by a
    // press at 500 is a repeat, while a press at 650 is new.
    down_[key->detail] = true;
    return repeat ? std::nullopt : id;
}

bool XcbHotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // With nothing grabbed, every event passes untouched.
    if (eventType != "xcb_generic_event_t" || grabs_.empty()) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7F;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Grabbed keys arrive with the root as event window (owner_events 0); any other window means
    // the key was typed into one of the program's windows.
    bool onRoot = false;
    for (xcb_window_t root : roots()) {
        onRoot = onRoot || key->event == root;
    }
    if (!onRoot) {
        // A key typed into one of the program's own windows: it is theirs. Its release still
        // tells that a held key has gone up.
        if (type == XCB_KEY_RELEASE) {
            handleEvent(event);
        }
        return false;
    }
    // The handler is copied into the lambda, so a setHandler call before the timer fires does not
    // change this call.
    if (const auto id = handleEvent(event); id && onHotkey_) {
        // The action may open a modal window: run it from the event loop, not from inside the
        // event filter.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [handler = onHotkey_, id = *id] { handler(id); });
    }
    // Returning true swallows every key event on a root, matched or not, so Qt does not process
    // it.
    return true;
}

}  // namespace halvane::platform
