// The scripting requests and answers as the Windows instance channel carries them.
#include "platform/script_wire.h"

#include <gtest/gtest.h>

namespace halvane::platform {
namespace {

using Method = ScriptRequest::Method;
using Outcome = ScriptClient::Answer::Outcome;

// Compares the six fields the requests below set, one by one.
bool sameRequest(const ScriptRequest& a, const ScriptRequest& b) {
    return a.method == b.method && a.seconds == b.seconds && a.unixSeconds == b.unixSeconds &&
           a.minutes == b.minutes && a.percent == b.percent && a.action == b.action;
}

TEST(ScriptWire, EveryRequestComesBackAsSent) {
    // Fields in declaration order are method, seconds, unixSeconds, minutes, percent and action.
    // The cases cover a negative moment, 4294967295 seconds, and an action with non-ASCII letters,
    // a quote, a backslash and a newline, all of which must survive encoding. Action names are not
    // checked on the wire.
    const ScriptRequest requests[] = {
        {Method::StartCountdown, 5400, 0, 0, 0, QStringLiteral("hibernate")},
        {Method::StartAt, 0, 1798135200, 0, 0, QStringLiteral("power-off")},
        {Method::StartAt, 0, -1, 0, 0, QStringLiteral("reboot")},
        {Method::StartCpuIdle, 0, 0, 10, 5, QStringLiteral("alarm-clock")},
        {Method::Stop, 0, 0, 0, 0, QString()},
        {Method::RunNow, 0, 0, 0, 0, QStringLiteral("monitor-off")},
        {Method::Status, 0, 0, 0, 0, QString()},
        {Method::StartCountdown, 4294967295, 0, 0, 0, QStringLiteral("Gr\u00fc\u00dfe \"\\\n")},
    };
    for (const ScriptRequest& request : requests) {
        const auto decoded = decodeScriptRequest(encodeScriptRequest(request));
        // The failure output shows the encoded bytes, so an encoding that cannot be decoded can be
        // read directly.
        ASSERT_TRUE(decoded.has_value()) << encodeScriptRequest(request).toStdString();
        EXPECT_TRUE(sameRequest(*decoded, request)) << encodeScriptRequest(request).toStdString();
    }
}

TEST(ScriptWire, AnswersComeBackAsDoneWithTheStatusOrAsRefusedWithTheMessage) {
    // 4294967295 is the largest seconds-left value an answer may carry; 4294967296 is refused
    // further down.
    const ScriptStatus status{QStringLiteral("countdown"), QStringLiteral("hibernate"),
                              4294967295u};
    // An empty ScriptResult encodes as Done and carries the status.
    const auto done = decodeScriptAnswer(encodeScriptAnswer(ScriptResult{}, status));
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->outcome, Outcome::Done);
    EXPECT_EQ(done->status, status);

    // A result with an error name comes back as Refused, with its message intact, including the
    // curly quotes.
    const ScriptResult refusal{QStringLiteral("org.halvane.Halvane1.Error.PastDate"),
                               QStringLiteral("The date \u201c2020-01-01\u201d has passed.")};
    const auto refused = decodeScriptAnswer(encodeScriptAnswer(refusal, status));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->outcome, Outcome::Refused);
    EXPECT_EQ(refused->message, refusal.message);
}

TEST(ScriptWire, BytesThatAreNoWholeRequestOrAnswerAreRefused) {
    // Refused requests: no bytes, text that is not JSON, a JSON array, an unknown method, a
    // missing action field, and seconds given as a fraction, as a string, or out of integer range.
    const QByteArray requests[] = {
        "",
        "not json",
        "[]",
        R"({"method":"Reboot","seconds":0,"unixSeconds":0,"minutes":0,"percent":0,"action":""})",
        R"({"method":"Stop","seconds":0,"unixSeconds":0,"minutes":0,"percent":0})",
        R"({"method":"StartCountdown","seconds":1.5,"unixSeconds":0,"minutes":0,"percent":0,"action":"x"})",
        R"({"method":"StartCountdown","seconds":"5","unixSeconds":0,"minutes":0,"percent":0,"action":"x"})",
        R"({"method":"StartCountdown","seconds":1e300,"unixSeconds":0,"minutes":0,"percent":0,"action":"x"})",
    };
    for (const QByteArray& bytes : requests) {
        EXPECT_FALSE(decodeScriptRequest(bytes).has_value()) << bytes.toStdString();
    }
    // Refused answers: cut-off JSON, an empty error name, an error without a message, and a status
    // whose secondsLeft is missing, negative or above 4294967295.
    const QByteArray answers[] = {
        "",
        "{",
        R"({"error":"","message":"m"})",
        R"({"error":"e"})",
        R"({"trigger":"none","action":""})",
        R"({"trigger":"none","action":"","secondsLeft":-1})",
        R"({"trigger":"none","action":"","secondsLeft":4294967296})",
    };
    for (const QByteArray& bytes : answers) {
        EXPECT_FALSE(decodeScriptAnswer(bytes).has_value()) << bytes.toStdString();
    }
}

}  // namespace
}  // namespace halvane::platform
