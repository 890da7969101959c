#pragma once

#include <optional>
#include <vector>

namespace halvane::settings {

// Which of a trigger tab's action buttons a load selects, from the flags stored for them in
// order (nothing where a flag is missing or unreadable). A tab always shows one action: exactly
// one flag set selects that button; none set or several set (a file edited by hand, or written
// by an older version one value at a time) selects the first. Nothing when no flag is stored at
// all: the tab keeps what it shows.
std::optional<std::size_t> chosenAction(const std::vector<std::optional<bool>>& storedFlags);

}  // namespace halvane::settings
