#pragma once

#include <QString>

namespace halvane::platform {

// The entry that starts the program when the user's session starts.
class AutorunOperations {
  public:
    virtual ~AutorunOperations() = default;
    // A non-empty path turns autorun on for that program file; an empty path turns it off
    // (the entry is kept, holding nothing that starts). Failures are ignored by the caller.
    virtual bool writeEntry(const QString& programPath) = 0;
};

}  // namespace halvane::platform
