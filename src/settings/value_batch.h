#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/registry_operations.h"

namespace halvane::settings {

// The values one settings operation stores, collected and then written as one change: a crash
// or a kill in the middle leaves the file with every old value or every new one.
class ValueBatch {
  public:
    // A REG_SZ value under HKEY_LOCAL_MACHINE, with its terminating zero. A later text for the
    // same value replaces the earlier one (it keeps its place in the order).
    void setText(const QString& keyPath, const QString& name, const QString& text);

    bool isEmpty() const { return writes_.empty(); }
    const std::vector<platform::RegistryWrite>& writes() const { return writes_; }

    // Writes every value collected as one change: nothing when it went through. The batch is
    // emptied either way. A registry that throws counts as a failed write.
    std::optional<platform::RegistryWriteFailure> write(platform::RegistryOperations& registry);

  private:
    std::vector<platform::RegistryWrite> writes_;
};

}  // namespace halvane::settings
