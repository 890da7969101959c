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
    // What the user should hear of about the entry, once, in words a person reads (an entry
    // that is left alone, so that autorun cannot be switched); empty when there is nothing new.
    virtual QString takeNotice() { return {}; }
};

}  // namespace halvane::platform
