// The command line's side: the running instance's answer turned into output and exit status.
#include <gtest/gtest.h>

#include "app/command_line_client.h"
#include "app/script_commands.h"

namespace halvane {
namespace {

using platform::ScriptClient;
using platform::ScriptRequest;
using Outcome = ScriptClient::Answer::Outcome;
using Method = ScriptRequest::Method;

// Stands in for the line to a running instance: it hands back whatever answer the test stored and
// records the method of each request, so a test can see whether the code under test asked, how
// often, and for what.
class FixedClient final : public ScriptClient {
  public:
    Answer answer;
    // One entry per send, in call order; an empty list proves no request went out.
    QList<Method> sent;
    // Ignores everything but the method and never fails, so the output depends only on the stored
    // answer.
    Answer send(const ScriptRequest& request) override {
        sent << request.method;
        return answer;
    }
};

CommandLine requestLine(Method method) {
    CommandLine line;
    line.mode = CommandLine::Mode::Request;
    line.request.method = method;
    // Action and seconds are filled for every method; 90 is non-zero, so the refusal of a zero
    // countdown never applies to these cases.
    line.request.action = QStringLiteral("poweroff");
    line.request.seconds = 90;
    return line;
}

struct Result {
    // Left empty when the call gives no exit status, which is what a start with no running
    // instance answers.
    std::optional<int> code;
    QString out, err;
};

// Runs sendToRunningInstance with streams that write into the result's strings; a null client
// stands for a system with no way to reach a running instance.
Result send(Method method, ScriptClient* client) {
    Result result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = sendToRunningInstance(requestLine(method), client, out, err);
    // QTextStream buffers its writes, so without these flushes the strings could still be empty
    // when compared.
    out.flush();
    err.flush();
    return result;
}

TEST(SendToRunningInstance, AnswersBecomeOutputAndExitStatus) {
    // A countdown with 751 seconds left: 751 = 12 × 60 + 31, which the Status case expects printed
    // as 00:12:31 after the kind and the action.
    const platform::ScriptStatus counting{QStringLiteral("countdown"), QStringLiteral("poweroff"),
                                          751};
    struct Case {
        Method method;
        Outcome outcome;
        std::optional<int> code;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {Method::Status, Outcome::Done, 0, "countdown poweroff 00:12:31\n", ""},
        {Method::Stop, Outcome::Done, 0, "", ""},
        {Method::StartCountdown, Outcome::Done, 0, "", ""},
        {Method::StartAt, Outcome::Refused, 1, "", "halvane: the reason\n"},
        {Method::Stop, Outcome::Unreachable, 1, "", "halvane: the reason\n"},
        {Method::StartCpuIdle, Outcome::Unreachable, 1, "", "halvane: the reason\n"},
        // Nothing runs: nothing is armed, nothing to stop; a Start starts the program armed.
        {Method::Status, Outcome::NoInstance, 0, "none\n", ""},
        {Method::Stop, Outcome::NoInstance, 0, "", ""},
        // A desktop shortcut's --now does nothing without a running instance, and says so.
        {Method::RunNow, Outcome::Done, 0, "", ""},
        {Method::RunNow, Outcome::Refused, 1, "", "halvane: the reason\n"},
        {Method::RunNow, Outcome::NoInstance, 1, "",
         "halvane: Halvane is not running; poweroff was not run.\n"},
        {Method::StartCountdown, Outcome::NoInstance, std::nullopt, "", ""},
        // Postponing what nothing runs is refused: the timer the person meant is not running.
        {Method::Postpone, Outcome::Done, 0, "", ""},
        {Method::Postpone, Outcome::Refused, 1, "", "halvane: the reason\n"},
        {Method::Postpone, Outcome::NoInstance, 1, "",
         "halvane: Halvane is not running; there is nothing to postpone.\n"},
        {Method::StartAt, Outcome::NoInstance, std::nullopt, "", ""},
        {Method::StartCpuIdle, Outcome::NoInstance, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        // A fresh client per case, so sent holds only this case's request.
        FixedClient client;
        client.answer = {c.outcome, QStringLiteral("the reason"), counting};
        const Result result = send(c.method, &client);
        EXPECT_EQ(result.code, c.code) << int(c.method) << " " << int(c.outcome);
        EXPECT_EQ(result.out, QLatin1String(c.out)) << int(c.method) << " " << int(c.outcome);
        EXPECT_EQ(result.err, QLatin1String(c.err)) << int(c.method) << " " << int(c.outcome);
        // Each case's request reaches the client exactly once, even when the outcome ends in no
        // exit status.
        EXPECT_EQ(client.sent, QList<Method>{c.method});
    }
}

TEST(SendToRunningInstance, WithoutALineOnlyAStartCanGoOn) {
    for (Method method : {Method::StartCountdown, Method::StartAt, Method::StartCpuIdle}) {
        // With no client a start writes nothing and gives no exit status, so startup goes on.
        const Result result = send(method, nullptr);
        EXPECT_EQ(result.code, std::nullopt);
        EXPECT_TRUE(result.err.isEmpty());
    }
    // Anything that needs a running instance fails with status 1 and the same message.
    for (Method method : {Method::Status, Method::Stop, Method::RunNow}) {
        const Result result = send(method, nullptr);
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.err, QStringLiteral("halvane: on this system the command line cannot "
                                             "reach a running Halvane.\n"));
    }
}

// --in 0 would act at once without a warning: refused with the reason, whether a Halvane runs or
// not, without asking it and without starting one.
TEST(SendToRunningInstance, ACountdownOfZeroIsRefusedWithoutAsking) {
    for (Outcome outcome : {Outcome::Done, Outcome::NoInstance}) {
        for (bool withLine : {true, false}) {
            FixedClient client;
            client.answer = {outcome, {}, {}};
            CommandLine line = requestLine(Method::StartCountdown);
            // Seconds of 0 is what the zero-countdown check catches before anything is sent.
            line.request.seconds = 0;
            QString out;
            QString err;
            QTextStream outStream(&out);
            QTextStream errStream(&err);
            const auto code =
                sendToRunningInstance(line, withLine ? &client : nullptr, outStream, errStream);
            // Only err is flushed, since out is never checked.
            errStream.flush();
            EXPECT_EQ(code, 1);
            EXPECT_EQ(err, QStringLiteral("halvane: ") + zeroCountdownMessage() + u'\n');
            // With the client passed, this shows the zero check runs before send.
            EXPECT_TRUE(client.sent.isEmpty());
        }
    }
}

}  // namespace
}  // namespace halvane
