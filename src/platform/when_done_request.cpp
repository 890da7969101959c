/*
 * Converts StartWhenDone's conditions between a name-to-value map and a WhenDoneRequest. Reading
 * takes text for the program and whole numbers for the rest, of any integer type or a double
 * without a fraction. It stops at the first key it cannot take, keeping the fields read so far and
 * putting a translated message in `problem`. Writing emits only the conditions that are set, plus
 * hold_minutes in every case, so its map reads back to the same request.
 */
#include "platform/when_done_request.h"

#include <QCoreApplication>

namespace halvane::platform {

namespace {

const char* const kProgram = "program";
const char* const kPid = "pid";
const char* const kNetwork = "network_kbps";
const char* const kDisk = "disk_mbps";
const char* const kAway = "away_minutes";
const char* const kCpu = "cpu_percent";
const char* const kHold = "hold_minutes";

// Integer meta types pass as they are. A double, which is how a JSON number arrives, passes only
// without a fraction: 3.0 does, 3.5 does not. Text such as "3" and booleans do not pass.
bool isWholeNumber(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UChar:
            return true;
        case QMetaType::Double: {
            const double number = value.toDouble();  // a JSON number
            return number == static_cast<double>(static_cast<qint64>(number));
        }
        default:
            return false;
    }
}

}  // namespace

WhenDoneRequest whenDoneFromMap(const QVariantMap& map) {
    WhenDoneRequest request;
    // A QVariantMap iterates in key order, so among several bad keys the alphabetically first is
    // reported. Given cpu_percent as text and an unknown key zz, the message is about cpu_percent.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString& key = it.key();
        const QVariant& value = it.value();
        if (key == QLatin1String(kProgram)) {
            if (value.metaType().id() != QMetaType::QString) {
                request.problem = QCoreApplication::translate(
                    "WhenDoneRequest", "\"program\" must be a text, the program's name.");
                return request;
            }
            request.program = value.toString();
            continue;
        }
        // slot stays null only for hold_minutes, which is a plain qint64 rather than an optional.
        std::optional<qint64>* slot = nullptr;
        if (key == QLatin1String(kPid)) {
            slot = &request.pid;
        } else if (key == QLatin1String(kNetwork)) {
            slot = &request.networkKbps;
        } else if (key == QLatin1String(kDisk)) {
            slot = &request.diskMbps;
        } else if (key == QLatin1String(kAway)) {
            slot = &request.awayMinutes;
        } else if (key == QLatin1String(kCpu)) {
            slot = &request.cpuPercent;
        } else if (key != QLatin1String(kHold)) {
            //: %1 is a key a script sent; the keys are not translated
            request.problem =
                QCoreApplication::translate(
                    "WhenDoneRequest",
                    "Unknown condition \"%1\": the conditions are program, pid, network_kbps, "
                    "disk_mbps, away_minutes, cpu_percent and hold_minutes.")
                    .arg(key);
            return request;
        }
        if (!isWholeNumber(value)) {
            //: %1 is a key a script sent
            request.problem =
                QCoreApplication::translate("WhenDoneRequest", "\"%1\" must be a whole number.")
                    .arg(key);
            return request;
        }
        if (slot != nullptr) {
            *slot = value.toLongLong();
        } else {
            request.holdMinutes = value.toLongLong();
        }
    }
    // An empty map gives a request with no conditions and holdMinutes 1.
    return request;
}

QVariantMap whenDoneToMap(const WhenDoneRequest& request) {
    QVariantMap map;
    if (!request.program.isEmpty()) {
        map.insert(QLatin1String(kProgram), request.program);
    }
    const std::pair<const char*, std::optional<qint64>> numbers[] = {
        {kPid, request.pid},          {kNetwork, request.networkKbps}, {kDisk, request.diskMbps},
        {kAway, request.awayMinutes}, {kCpu, request.cpuPercent},
    };
    for (const auto& [key, value] : numbers) {
        if (value) {
            // Numbers are written as qlonglong, which isWholeNumber accepts. After a JSON round
            // trip they come back as doubles, which it accepts too.
            map.insert(QLatin1String(key), QVariant::fromValue(static_cast<qlonglong>(*value)));
        }
    }
    map.insert(QLatin1String(kHold),
               QVariant::fromValue(static_cast<qlonglong>(request.holdMinutes)));
    return map;
}

}  // namespace halvane::platform
