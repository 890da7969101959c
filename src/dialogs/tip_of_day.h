#pragma once

#include <array>
#include <optional>

#include <QString>

#include "platform/registry_operations.h"

namespace halvane {

inline constexpr int kTipCount = 3;

// The three hints, in cycle order, as they are stored (the first holds a carriage return).
const std::array<QString, kTipCount>& tipTexts();
// A hint as the window shows it, translated: the carriage return becomes a line break.
QString tipDisplayText(int index);

// A first tip drawn at random, each of the three equally likely.
int randomTipIndex();

// Which tip the window shows and which one "Next Tip" shows next (nextTipIndex). The cycle
// starts from the first tip shown and runs 0, 1, 2, 0, ... from wherever it stands.
class TipCycle {
  public:
    explicit TipCycle(int firstIndex);

    int shownIndex() const { return shown_; }
    int nextTipIndex() const { return next_; }
    // "Next Tip": shows the tip nextTipIndex names and moves the index on; returns it.
    int next();

  private:
    int shown_;
    int next_;
};

// "Show tips at startup": the value "tip" under kProOptionsKey. Reads as on for a number other
// than 0 or "True" in any letter case, off for 0 or "False"; nothing for anything else, a
// missing value or one of another type.
std::optional<bool> readTipOption(platform::RegistryOperations& registry);
// Stores "-1" for on, "0" for off; false when the value could not be written.
bool writeTipOption(platform::RegistryOperations& registry, bool on);

}  // namespace halvane
