#pragma once

#include <cstdint>

#include "platform/performance_data.h"

namespace halvane::platform {

// A performance data block made by the program itself where the system offers no processor
// object: one object, the processor object, with one counter, the idle time in 100-ns units,
// and `instances` instances named "0", "1", ... with the total ("_Total") last.

// The bytes such a block takes.
std::uint32_t processorBlockSize(std::uint32_t instances);
// Writes the block with every idle time 0. `stamp` is the header's time stamp, `now` the same
// moment in 100-ns units.
void writeProcessorBlock(std::uint8_t* block, std::uint32_t instances, const SystemTime& stamp,
                         std::int64_t now);
// Writes one instance's idle time into a block written as above.
void setProcessorIdleTime(std::uint8_t* block, std::uint32_t instance, std::int64_t idle);

}  // namespace halvane::platform
