// Watches an X display for top-level windows being mapped and prints one line per map, stamped
// on the monotonic clock the moment the event arrives, for the start-up benchmark:
//
//   x_map_watch
//   ready
//   <monotonic ns> map <window id> <width> <height> <WM_CLASS instance> <WM_NAME>
//
// Every window created as a child of the root is watched from its creation on, so a window
// that a window manager or a tray later reparents is still seen when it is mapped. "ready"
// comes once the watch is in place. Runs until the display closes or it is killed.
#include <time.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A text property (WM_NAME, WM_CLASS); WM_CLASS gives its first part, the instance name.
std::string textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto cookie =
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return "-";
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
    std::string text(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    text = text.substr(0, text.find('\0'));
    return text.empty() ? "-" : text;
}

void watch(xcb_connection_t* connection, xcb_window_t window, std::uint32_t events) {
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
}

}  // namespace

int main() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("x_map_watch: cannot open the display\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    watch(connection, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    // A round trip: the watch is in place once the answer comes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::puts("ready");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const std::int64_t stamp = monotonicNanoseconds();
        switch (event->response_type & 0x7F) {
            case XCB_CREATE_NOTIFY: {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == root) {
                    watch(connection, created->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
                    xcb_flush(connection);
                }
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (mapped->event != mapped->window) {
                    break;  // the root's copy of a map that the window's own copy reports
                }
                const auto geometry = xcb_get_geometry_reply(
                    connection, xcb_get_geometry(connection, mapped->window), nullptr);
                const std::string instance =
                    textProperty(connection, mapped->window, XCB_ATOM_WM_CLASS);
                const std::string name = textProperty(connection, mapped->window, XCB_ATOM_WM_NAME);
                std::printf("%lld map %u %d %d %s %s\n", static_cast<long long>(stamp),
                            mapped->window, geometry != nullptr ? geometry->width : 0,
                            geometry != nullptr ? geometry->height : 0, instance.c_str(),
                            name.c_str());
                std::fflush(stdout);
                std::free(geometry);
                break;
            }
            default:
                break;
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
