#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/activity_sources.h"

namespace halvane::platform {

// Received plus sent bytes of every interface but loopback, from /proc/net/dev's text; nothing
// when the text has no interface line.
std::optional<std::uint64_t> networkBytes(const QByteArray& netDev);

// Read plus written bytes (sectors of 512 bytes) of the devices `physical` accepts, from
// /proc/diskstats' text; nothing when no line could be read.
std::optional<std::uint64_t> diskBytes(const QByteArray& diskStats,
                                       const std::function<bool(const QString&)>& physical);

// The network's counters from /proc/net/dev.
class ProcNetworkCounters final : public NetworkCounters {
  public:
    explicit ProcNetworkCounters(QString path = QStringLiteral("/proc/net/dev"));
    std::optional<std::uint64_t> transferredBytes() override;

  private:
    QString path_;
};

// The disks' counters from /proc/diskstats: whole physical disks only, the ones /sys/block
// lists with a device behind them (partitions, loop devices, RAM disks and device-mapper
// volumes would count the same bytes twice, or none that reach a disk).
class ProcDiskCounters final : public DiskCounters {
  public:
    explicit ProcDiskCounters(QString path = QStringLiteral("/proc/diskstats"),
                              QString blockFolder = QStringLiteral("/sys/block"));
    std::optional<std::uint64_t> transferredBytes() override;

  private:
    QString path_;
    QString blockFolder_;
};

}  // namespace halvane::platform
