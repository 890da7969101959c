/*
 * Sends a parsed request to the running Halvane through the script client, prints what comes back,
 * and turns it into an exit status. An empty result tells the caller to start the program itself
 * with the trigger armed. That happens only for start requests, when no client exists or no
 * instance answers.
 */
#include "app/command_line_client.h"

#include <QCoreApplication>

#include "app/script_commands.h"

namespace halvane {

using Outcome = platform::ScriptClient::Answer::Outcome;
using Method = platform::ScriptRequest::Method;

std::optional<int> sendToRunningInstance(const CommandLine& line, platform::ScriptClient* client,
                                         QTextStream& out, QTextStream& err) {
    // Refused here, as the running instance would: no program starts only to refuse it.
    if (line.request.method == Method::StartCountdown && line.request.seconds == 0) {
        // Refused before any contact, so a zero countdown never starts a program just to be
        // refused.
        err << "halvane: " << zeroCountdownMessage() << '\n';
        return kExitRefused;
    }
    if (client == nullptr) {
        // Start requests fall back to launching; every other request is refused, since there is no
        // way to reach an instance.
        if (line.startsTrigger()) {
            return std::nullopt;  // a running instance is found by the one-instance lock
        }
        err << "halvane: "
            << QCoreApplication::translate(
                   "CommandLine", "on this system the command line cannot reach a running Halvane.")
            << '\n';
        return kExitRefused;
    }
    const platform::ScriptClient::Answer answer = client->send(line.request);
    switch (answer.outcome) {
        case Outcome::Done:
            if (line.request.method == Method::Status) {
                out << statusLine(answer.status) << '\n';
            }
            return kExitDone;
        // Status prints an empty status and Stop succeeds, since nothing runs. Postpone and RunNow
        // are refused with exit status 1.
        case Outcome::NoInstance:
            if (line.startsTrigger()) {
                return std::nullopt;
            }
            if (line.request.method == Method::Status) {
                out << statusLine(platform::ScriptStatus{}) << '\n';  // nothing runs, nothing armed
            }
            if (line.request.method == Method::Postpone) {
                err << "halvane: "
                    << QCoreApplication::translate(
                           "CommandLine", "Halvane is not running; there is nothing to postpone.")
                    << '\n';
                return kExitRefused;
            }
            if (line.request.method == Method::RunNow) {
                // A shortcut pressed while the program is not running must not act on its own.
                err << "halvane: "
                    << QCoreApplication::translate("CommandLine",
                                                   "Halvane is not running; %1 was not run.",
                                                   "the action's name, as --now gave it")
                           .arg(line.request.action)
                    << '\n';
                return kExitRefused;
            }
            return kExitDone;
        // Both fall through to print the message from the running instance or the client, with
        // exit status 1.
        case Outcome::Refused:
        case Outcome::Unreachable:
            break;
    }
    err << "halvane: " << answer.message << '\n';
    return kExitRefused;
}

}  // namespace halvane
