/*
 * Picks the action button index that a load selects from the stored flags.
 */
#include "settings/action_choice.h"

#include <algorithm>

namespace halvane::settings {

std::optional<std::size_t> chosenAction(const std::vector<std::optional<bool>>& storedFlags) {
    const auto stored = [](const std::optional<bool>& flag) { return flag.has_value(); };
    if (std::none_of(storedFlags.begin(), storedFlags.end(), stored)) {
        return std::nullopt;
    }
    std::optional<std::size_t> set;
    for (std::size_t i = 0; i < storedFlags.size(); ++i) {
        if (storedFlags[i].value_or(false)) {
            if (set) {
                // A second set flag ends the search: {false, true, true} gives 0, while {nullopt,
                // true} gives 1.
                return 0;  // several
            }
            set = i;
        }
    }
    // Flags stored but none set, such as {false, false}, give 0.
    return set.value_or(0);
}

}  // namespace halvane::settings
