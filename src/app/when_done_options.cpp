/*
 * Turns the command line's "when done" options into a platform::WhenDoneRequest. addTo registers
 * the options on the parser, and firstGiven reports the first condition option set. read fills the
 * request in order: --when-ends, then the numeric conditions with the caller's processor option,
 * then --for. It finishes with checkWhenDone, so the command line meets the same ranges as the
 * tab. The first problem found is returned as a translated sentence; by then the request may
 * already be partly filled.
 */
#include "app/when_done_options.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "app/script_commands.h"
#include "app/when_done_script.h"

namespace halvane {

namespace {

// One to nine ASCII-style digits after trimming, so there is no sign, fraction or overflow. " 42 "
// gives 42, while "-5", "1.5", "" and "1234567890" all give nothing.
std::optional<qint64> number(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text.trimmed()).hasMatch()) {
        return std::nullopt;
    }
    return text.trimmed().toLongLong();
}

}  // namespace

void WhenDoneOptions::addTo(QCommandLineParser& parser) const {
    parser.addOptions({ends, network, disks, away, hold});
}

std::optional<QString> WhenDoneOptions::firstGiven(const QCommandLineParser& parser) const {
    // --for is left out: a hold is not a condition by itself.
    for (const QCommandLineOption* option : {&ends, &network, &disks, &away}) {
        if (parser.isSet(*option)) {
            return QStringLiteral("--") + option->names().constFirst();
        }
    }
    return std::nullopt;
}

std::vector<const QCommandLineOption*> WhenDoneOptions::valued() const {
    return {&ends, &network, &disks, &away, &hold};
}

std::optional<QString> WhenDoneOptions::read(const QCommandLineParser& parser,
                                             const QCommandLineOption& below,
                                             platform::WhenDoneRequest& request) const {
    // All digits means a process id, otherwise a program's name: "4242" sets pid 4242 and "make"
    // sets program "make". Only blank text is refused here.
    if (parser.isSet(ends)) {
        const QString text = parser.value(ends).trimmed();
        if (text.isEmpty()) {
            return QCoreApplication::translate("WhenDoneOptions",
                                               "--when-ends needs a program's name or a process "
                                               "id.");
        }
        if (const auto pid = number(text)) {
            request.pid = *pid;
        } else {
            request.program = text;
        }
    }
    // `below` comes from the caller, so the processor's threshold option can be owned elsewhere.
    // Each option is paired with the request field it fills.
    const std::pair<const QCommandLineOption*, std::optional<qint64>*> numbers[] = {
        {&network, &request.networkKbps},
        {&disks, &request.diskMbps},
        {&away, &request.awayMinutes},
        {&below, &request.cpuPercent},
    };
    // An option that is not given leaves its field as the request had it.
    for (const auto& [option, into] : numbers) {
        if (!parser.isSet(*option)) {
            continue;
        }
        const auto value = number(parser.value(*option));
        if (!value) {
            //: %1 is an option such as --when-away, %2 what was given after it
            return QCoreApplication::translate("WhenDoneOptions", "--%1: %2 is not a whole number.")
                .arg(option->names().constFirst(), quotedInput(parser.value(*option)));
        }
        *into = *value;
    }
    // Without --for, holdMinutes keeps the request's own value, which checkWhenDone still
    // range-checks.
    if (parser.isSet(hold)) {
        const auto value = number(parser.value(hold));
        if (!value) {
            return QCoreApplication::translate("WhenDoneOptions",
                                               "--for: %1 is not a whole number of minutes.")
                .arg(quotedInput(parser.value(hold)));
        }
        request.holdMinutes = *value;
    }
    // The ranges, as the running instance checks them: bad values end here, with status 2.
    auto checked = checkWhenDone(request);
    // For example, --when-away 0 passes number() but is refused here, because away_minutes starts
    // at 1.
    if (const QString* why = std::get_if<QString>(&checked)) {
        return *why;
    }
    return std::nullopt;
}

}  // namespace halvane
