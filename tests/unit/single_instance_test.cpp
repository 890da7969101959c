// How a start decides between running and handing over to the running instance.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include "support/fake_instance_channel.h"

namespace halvane {
namespace {

using Claim = platform::InstanceChannel::Claim;
using Activation = platform::InstanceChannel::Activation;
using Start = SingleInstance::Start;
using testing::FakeInstanceChannel;
using testing::FakeLaunchFeedback;

// One start to run: claims and activations are the answers the fake channel gives, in order, to
// successive claim and activate calls, and calls is the list of calls it should record.
struct StartCase {
    const char* name;
    std::deque<Claim> claims;
    std::deque<Activation> activations;
    Start expected;
    QStringList calls;
};

// Traced: Taken leads to an activate with the request's id; NoOwner means the owner vanished, so
// the lock is claimed again; Owned leads to listen. After three NoOwner rounds the start gives
// NotAnswering, and the queued fourth answer, Owned, is never asked for.
TEST(SingleInstance, StartDecidesFromTheLockAndTheRunningInstancesAnswer) {
    const StartCase cases[] = {
        {"first start takes the lock and listens",
         {Claim::Owned},
         {},
         Start::Run,
         {"claim", "listen"}},
        {"no lock to be had: runs as before", {Claim::Unavailable}, {}, Start::Run, {"claim"}},
        {"second start hands over and ends",
         {Claim::Taken},
         {Activation::Done},
         Start::AlreadyRunning,
         {"claim", "activate id-7"}},
        {"running instance hangs",
         {Claim::Taken},
         {Activation::NoAnswer},
         Start::NotAnswering,
         {"claim", "activate id-7"}},
        {"running instance ended meanwhile: takes the lock",
         {Claim::Taken, Claim::Owned},
         {Activation::NoOwner},
         Start::Run,
         {"claim", "activate id-7", "claim", "listen"}},
        {"a newer instance took over meanwhile: hands over to it",
         {Claim::Taken, Claim::Taken},
         {Activation::NoOwner, Activation::Done},
         Start::AlreadyRunning,
         {"claim", "activate id-7", "claim", "activate id-7"}},
        {"the lock keeps changing hands: gives up after three rounds",
         {Claim::Taken, Claim::Taken, Claim::Taken, Claim::Owned},
         {Activation::NoOwner, Activation::NoOwner, Activation::NoOwner},
         Start::NotAnswering,
         {"claim", "activate id-7", "claim", "activate id-7", "claim", "activate id-7"}},
    };
    for (const StartCase& c : cases) {
        FakeInstanceChannel channel;
        channel.claims = c.claims;
        channel.activations = c.activations;
        FakeLaunchFeedback feedback;
        SingleInstance instance(channel, feedback);
        // Each case builds a fresh channel, feedback and instance, so no answers or recorded calls
        // carry over between cases.
        EXPECT_EQ(instance.start(platform::ActivationRequest{"id-7"}), c.expected) << c.name;
        EXPECT_EQ(channel.calls, c.calls) << c.name;
        // A start that hands over leaves its feedback to the running instance.
        EXPECT_TRUE(feedback.finished.isEmpty()) << c.name;
    }
}

// With no answers queued, the fake lets the start run and listen, which installs the handler the
// test calls below.
TEST(SingleInstance, LaterStartsBringTheWindowToFrontAndEndTheirFeedback) {
    FakeInstanceChannel channel;
    FakeLaunchFeedback feedback;
    SingleInstance instance(channel, feedback);
    ASSERT_EQ(instance.start(platform::ActivationRequest{"own"}), Start::Run);
    ASSERT_TRUE(channel.handler);

    // A request that comes while the windows are still being made waits for them.
    int shown = 0;
    channel.handler(platform::ActivationRequest{"early"});
    EXPECT_EQ(shown, 0);
    // Setting the callback replays the request that came early, so it has run once here; from then
    // on each request calls it at once, bringing the count to 3.
    instance.setBringToFront([&shown] { ++shown; });
    EXPECT_EQ(shown, 1);

    channel.handler(platform::ActivationRequest{"later"});
    channel.handler(platform::ActivationRequest{});
    EXPECT_EQ(shown, 3);
    // Every request ends its own feedback in arrival order, with an empty id for the request made
    // without one.
    EXPECT_EQ(feedback.finished, (QStringList{"early", "later", ""}));

    // The program's own start ends its feedback once, after the windows are up.
    instance.launchDone();
    // The two launchDone calls together add only "own" and one empty entry after the three
    // requests.
    instance.launchDone();
    EXPECT_EQ(feedback.finished, (QStringList{"early", "later", "", "own", ""}));
}

// What kept the lock or the running instance out of reach is passed on for the start to say.
TEST(SingleInstance, ALockOutOfReachOrASilentOwnerIsExplained) {
    // Only the outcome and the problem text are checked here; the calls lists are left empty and
    // are not compared.
    const StartCase cases[] = {
        {"no lock", {Claim::Unavailable}, {}, Start::Run, {}},
        {"owner silent", {Claim::Taken}, {Activation::NoAnswer}, Start::NotAnswering, {}},
    };
    for (const StartCase& c : cases) {
        FakeInstanceChannel channel;
        channel.claims = c.claims;
        channel.activations = c.activations;
        channel.problemText = QStringLiteral("the folder /run/x is open to others");
        FakeLaunchFeedback feedback;
        SingleInstance instance(channel, feedback);
        EXPECT_EQ(instance.start(platform::ActivationRequest{}), c.expected) << c.name;
        // Both the unavailable lock and the silent owner pass the channel's problem text through
        // unchanged.
        EXPECT_EQ(instance.problem(), channel.problemText) << c.name;
    }
    // A start that runs with the lock has nothing to explain.
    FakeInstanceChannel channel;
    FakeLaunchFeedback feedback;
    SingleInstance instance(channel, feedback);
    EXPECT_EQ(instance.start(platform::ActivationRequest{}), Start::Run);
    EXPECT_TRUE(instance.problem().isEmpty());
}

// With Claim::Unavailable the start never listens, yet launchDone still ends the own feedback,
// leaving exactly "own".
TEST(SingleInstance, WithoutALockTheOwnFeedbackStillEnds) {
    FakeInstanceChannel channel;
    channel.claims = {Claim::Unavailable};
    FakeLaunchFeedback feedback;
    SingleInstance instance(channel, feedback);
    ASSERT_EQ(instance.start(platform::ActivationRequest{"own"}), Start::Run);
    instance.launchDone();
    EXPECT_EQ(feedback.finished, QStringList{"own"});
}

}  // namespace
}  // namespace halvane
