// The command line's line to the running instance on Windows through the real window calls:
// the running instance's end (a message-only window taking WM_COPYDATA) and the command line's
// end, here in one process, as the messages between two processes would go.
#include <gtest/gtest.h>

#include "platform/windows/win_instance_channel.h"
#include "platform/windows/win_script_client.h"
#include "platform/windows/win_script_endpoint.h"

namespace halvane {
namespace {

using Method = platform::ScriptRequest::Method;
using Outcome = platform::ScriptClient::Answer::Outcome;

// Takes every request, refuses a countdown of 0 seconds, and reports what it was given.
class RecordingHandler final : public platform::ScriptHandler {
  public:
    QList<platform::ScriptRequest> handled;
    platform::ScriptResult handle(const platform::ScriptRequest& request) override {
        handled << request;
        if (request.method == Method::StartCountdown && request.seconds == 0) {
            return {QStringLiteral("org.halvane.Halvane1.Error.OutOfRange"),
                    QStringLiteral("A countdown needs 1 second at least.")};
        }
        return {};
    }
    platform::ScriptStatus status() const override {
        return {QStringLiteral("countdown"), QStringLiteral("hibernate"), 5399};
    }
};

TEST(WindowsScriptLine, NoInstanceWithoutTheLockAndItsWindow) {
    ASSERT_FALSE(platform::WinInstanceChannel::ownerRunning());
    platform::WinScriptClient client(200);
    EXPECT_EQ(client.send({}).outcome, Outcome::NoInstance);
}

TEST(WindowsScriptLine, RequestsReachTheHandlerAndAnswersComeBack) {
    RecordingHandler handler;
    platform::WinScriptEndpoint endpoint;
    ASSERT_TRUE(endpoint.publish(handler));
    platform::WinScriptClient client(2000);

    const auto status = client.send({Method::Status, 0, 0, 0, 0, QString()});
    EXPECT_EQ(status.outcome, Outcome::Done) << status.message.toStdString();
    EXPECT_EQ(status.status, handler.status());
    EXPECT_TRUE(handler.handled.isEmpty()) << "the status is read, not handled";

    const auto started =
        client.send({Method::StartCountdown, 5400, 0, 0, 0, QStringLiteral("hibernate")});
    EXPECT_EQ(started.outcome, Outcome::Done) << started.message.toStdString();
    ASSERT_EQ(handler.handled.size(), 1);
    EXPECT_EQ(handler.handled[0].seconds, 5400);
    EXPECT_EQ(handler.handled[0].action, QStringLiteral("hibernate"));

    const auto refused =
        client.send({Method::StartCountdown, 0, 0, 0, 0, QStringLiteral("hibernate")});
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message, QStringLiteral("A countdown needs 1 second at least."));
}

}  // namespace
}  // namespace halvane
