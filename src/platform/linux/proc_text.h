#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace halvane::platform {

// Small readers of the kernel's text files under /proc and /sys, without allocation on the
// reading path.

// Reads a small file whole into `text`; false when it cannot be read.
bool readSmallFile(const std::string& path, char* text, std::size_t capacity, std::size_t& length);

// A decimal number at `pos`, which moves past it; nothing when there is none or it overflows.
std::optional<std::uint64_t> parseNumber(const char* text, std::size_t end, std::size_t& pos);

// The number of possible CPUs from a CPU list such as "0-3,8-11": the highest one plus one;
// nothing when the list cannot be read or names a CPU at or above `limit`.
std::optional<int> possibleCpus(const std::string& path, int limit);

}  // namespace halvane::platform
