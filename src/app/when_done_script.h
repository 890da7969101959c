#pragma once

#include <variant>

#include <QString>

#include "engine/arming.h"
#include "platform/script_line.h"

namespace halvane {

// StartWhenDone's and the command line's conditions checked as the "when done" tab's controls
// check them: the conditions, or why they are refused (one sentence naming the key and its
// range).
std::variant<WhenDoneConditions, QString> checkWhenDone(const platform::WhenDoneRequest& request);

}  // namespace halvane
