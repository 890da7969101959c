#pragma once

#include <cstdint>

namespace halvane::platform {

// The X11 keysym of a Windows virtual-key code, the one table the hotkeys use: letters, digits,
// F1-F24, the keypad, navigation, editing and lock keys, and the punctuation keys of the US
// layout. 0 for a code without a keysym.
std::uint32_t keysymOfVirtualKey(unsigned vk);

}  // namespace halvane::platform
