#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

#include "platform/script_line.h"

namespace halvane {

// The command line's "when done" conditions: --when-ends NAME|PID, --when-net-below KBPS,
// --when-disk-below MBPS, --when-away MIN, with --below PCT (the processor) and --for MIN (the
// hold), any of them together.
struct WhenDoneOptions {
    QCommandLineOption ends{QStringLiteral("when-ends"), QString(), QStringLiteral("NAME|PID")};
    QCommandLineOption network{QStringLiteral("when-net-below"), QString(), QStringLiteral("KBPS")};
    QCommandLineOption disks{QStringLiteral("when-disk-below"), QString(), QStringLiteral("MBPS")};
    QCommandLineOption away{QStringLiteral("when-away"), QString(), QStringLiteral("MIN")};
    QCommandLineOption hold{QStringLiteral("for"), QString(), QStringLiteral("MIN")};

    void addTo(QCommandLineParser& parser) const;
    // The first of the conditions given ("--when-ends", ...), or nothing.
    std::optional<QString> firstGiven(const QCommandLineParser& parser) const;
    // The options that take a value, to be given once.
    std::vector<const QCommandLineOption*> valued() const;
    // The request from the options given (with `below`, the processor's, when set); why they
    // are refused otherwise (no number, or out of the tab's ranges).
    std::optional<QString> read(const QCommandLineParser& parser, const QCommandLineOption& below,
                                platform::WhenDoneRequest& request) const;
};

}  // namespace halvane
