/*
 * Puts the desktop portal ahead of a fallback way of handing out global keys and routes each
 * request to whichever way is current. Every registration is kept in held_ together with what the
 * current way answered. When the portal refuses, portalRefused can then register each held id with
 * next_ and tell the listeners. Handler, descriptions and assignment listener go to both ways at
 * once, so the switch needs no further setup.
 */
#include "platform/linux/fallback_hotkeys.h"

#include <utility>

namespace halvane::platform {

FallbackHotkeys::FallbackHotkeys(std::unique_ptr<PortalHotkeys> portal,
                                 std::unique_ptr<HotkeyOperations> next)
    : portal_(std::move(portal)), next_(std::move(next)) {
    if (portal_) {
        // The refusal listener is set before probe, so any refusal probe reports reaches
        // portalRefused.
        portal_->setRefusalListener([this] { portalRefused(); });
        portal_->probe();
    }
}

const HotkeyOperations& FallbackHotkeys::current() const {
    return portalInUse() ? static_cast<const HotkeyOperations&>(*portal_) : *next_;
}

HotkeyOperations& FallbackHotkeys::current() {
    return portalInUse() ? static_cast<HotkeyOperations&>(*portal_) : *next_;
}

void FallbackHotkeys::setHandler(std::function<void(int id)> onHotkey) {
    if (portal_) {
        portal_->setHandler(onHotkey);
    }
    next_->setHandler(std::move(onHotkey));
}

void FallbackHotkeys::describeHotkey(int id, const QString& caption, const QString& actionName) {
    if (portal_) {
        portal_->describeHotkey(id, caption, actionName);
    }
    next_->describeHotkey(id, caption, actionName);
}

void FallbackHotkeys::setAssignmentListener(std::function<void(int id)> listener) {
    onAssigned_ = listener;
    if (portal_) {
        portal_->setAssignmentListener(listener);
    }
    next_->setAssignmentListener(std::move(listener));
}

void FallbackHotkeys::setWayListener(std::function<void()> listener) {
    onWayChanged_ = std::move(listener);
}

bool FallbackHotkeys::registerHotkey(int id, unsigned modifiers, unsigned key) {
    const bool taken = current().registerHotkey(id, modifiers, key);
    // A refused registration is recorded too, with taken false, so a later switch retries it.
    held_[id] = Held{modifiers, key, taken};
    return taken;
}

void FallbackHotkeys::unregisterHotkey(int id) {
    // Forgotten here first, so a switch after this never registers the id again.
    held_.erase(id);
    current().unregisterHotkey(id);
}

QString FallbackHotkeys::assignedKeys(int id) const {
    const auto held = held_.find(id);
    // An id the current way refused reads "not assigned" while that way is available. In every
    // other case the way answers for itself.
    if (held != held_.end() && !held->second.taken && current().available()) {
        // Taken by the portal, then refused by the way that came after it.
        return tr("not assigned", "global keys the desktop gave a shortcut: none");
    }
    return current().assignedKeys(id);
}

void FallbackHotkeys::portalRefused() {
    // Each held id, taken or not, is registered with next_, and taken is replaced by next_'s
    // answer.
    for (auto& [id, held] : held_) {
        held.taken = next_->registerHotkey(id, held.modifiers, held.key);
    }
    if (onWayChanged_) {
        onWayChanged_();
    }
    // Runs after the way listener, so the note has changed before each held id is announced again.
    if (onAssigned_) {
        for (const auto& [id, held] : held_) {
            onAssigned_(id);
        }
    }
}

}  // namespace halvane::platform
