// The session kind and desktop read from the environment, the toolkit platform chosen from them,
// and combinations written in the notations of Wayland desktops.
#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "platform/linux/desktop_key_names.h"
#include "platform/linux/desktop_session.h"

namespace halvane::platform {
namespace {

// Checks that DesktopSession::fromEnvironment reads the session kind and the desktop from an
// environment built for each case, and that qtPlatform chooses the toolkit platform from them. It
// also checks that the key-name functions turn a modifier mask and a key code into the portal's
// trigger notation and GTK's accelerator notation. Each session case holds the variables to set,
// the expected display, the GNOME and Plasma flags, and the platform string, where an empty string
// means no platform is requested.
struct SessionCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> variables;
    DesktopSession::Display display;
    bool gnome;
    bool plasma;
    const char* platform;  // what the program asks the toolkit for
};

TEST(DesktopSession, KindDesktopAndToolkitPlatform) {
    // The cases show the rules. XDG_SESSION_TYPE wins over a stray WAYLAND_DISPLAY,
    // WAYLAND_DISPLAY alone still means Wayland, and DISPLAY alone means X11. A colon-separated
    // XDG_CURRENT_DESKTOP such as "ubuntu:GNOME" counts as GNOME. On GNOME, xcb is asked for when
    // DISPLAY is set and wayland when it is not, and a QT_QPA_PLATFORM the user already set leaves
    // the choice empty.
    const std::vector<SessionCase> cases = {
        {"GNOME on Wayland with XWayland keeps X11",
         {{"XDG_SESSION_TYPE", "wayland"},
          {"WAYLAND_DISPLAY", "wayland-0"},
          {"DISPLAY", ":0"},
          {"XDG_CURRENT_DESKTOP", "GNOME"}},
         DesktopSession::Display::Wayland,
         true,
         false,
         "xcb"},
        {"Plasma on Wayland without XWayland runs on Wayland",
         {{"XDG_SESSION_TYPE", "wayland"},
          {"WAYLAND_DISPLAY", "wayland-0"},
          {"XDG_CURRENT_DESKTOP", "KDE"}},
         DesktopSession::Display::Wayland,
         false,
         true,
         "wayland"},
        {"the user's platform is left alone",
         {{"XDG_SESSION_TYPE", "wayland"},
          {"WAYLAND_DISPLAY", "wayland-0"},
          {"DISPLAY", ":0"},
          {"QT_QPA_PLATFORM", "wayland"}},
         DesktopSession::Display::Wayland,
         false,
         false,
         ""},
        {"a compositor without a login manager's word",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}},
         DesktopSession::Display::Wayland,
         true,
         false,
         "wayland"},
        {"an X11 session with a nested compositor's variable stays X11",
         {{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "wayland-9"}, {"DISPLAY", ":0"}},
         DesktopSession::Display::X11,
         false,
         false,
         ""},
        {"an X11 session",
         {{"DISPLAY", ":1"}, {"XDG_CURRENT_DESKTOP", "XFCE"}},
         DesktopSession::Display::X11,
         false,
         false,
         ""},
        {"no display at all",
         {{"XDG_SESSION_TYPE", "tty"}},
         DesktopSession::Display::None,
         false,
         false,
         ""},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh environment for each case keeps the process's own variables out of the result.
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.variables) {
            environment.insert(QLatin1String(name), QLatin1String(value));
        }
        const DesktopSession session = DesktopSession::fromEnvironment(environment);
        EXPECT_EQ(session.display, c.display);
        EXPECT_EQ(session.isGnome(), c.gnome);
        EXPECT_EQ(session.isPlasma(), c.plasma);
        EXPECT_EQ(session.qtPlatform(), QByteArray(c.platform));
    }
}

struct KeyCase {
    unsigned modifiers;
    unsigned key;
    const char* portal;
    const char* gtk;
};

TEST(DesktopKeyNames, PortalTriggersAndGtkAccelerators) {
    // Modifier bits as the cases combine them with |. The output order is fixed whatever order the
    // bits were written in: win|alt|control|shift gives CTRL+ALT+SHIFT+LOGO and
    // <Control><Alt><Shift><Super>.
    constexpr unsigned alt = 1, control = 2, shift = 4, win = 8;
    // Letters come out in lower case, 0x74 gives F5, 0x61 gives KP_1 and 0x2E gives Delete. A code
    // with no name gives an empty string in both notations.
    const KeyCase cases[] = {
        {control | alt, 'P', "CTRL+ALT+p", "<Control><Alt>p"},
        {shift | control, 0x74, "CTRL+SHIFT+F5", "<Control><Shift>F5"},
        {alt, 0x61, "ALT+KP_1", "<Alt>KP_1"},
        {win | alt | control | shift, '7', "CTRL+ALT+SHIFT+LOGO+7",
         "<Control><Alt><Shift><Super>7"},
        {control, 0x2E, "CTRL+Delete", "<Control>Delete"},
        {control, 0xFF, "", ""},  // no key of that code
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.portal);
        EXPECT_EQ(portalTrigger(c.modifiers, c.key), QLatin1String(c.portal));
        EXPECT_EQ(gtkAccelerator(c.modifiers, c.key), QLatin1String(c.gtk));
    }
}

}  // namespace
}  // namespace halvane::platform
