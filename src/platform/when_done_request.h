#pragma once

#include <QVariantMap>

#include "platform/script_line.h"

namespace halvane::platform {

// StartWhenDone's conditions as a map of names to values (D-Bus a{sv}, the Windows channel's
// JSON object): "program" (text), "pid", "network_kbps", "disk_mbps", "away_minutes",
// "cpu_percent", "hold_minutes" (whole numbers). A key it does not know, or a value of the
// wrong type, is written into `problem`.
WhenDoneRequest whenDoneFromMap(const QVariantMap& map);
QVariantMap whenDoneToMap(const WhenDoneRequest& request);

}  // namespace halvane::platform
