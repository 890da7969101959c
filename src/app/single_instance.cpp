#include "app/single_instance.h"

namespace halvane {

namespace {

// The running instance may end between our claim and our request, and a new one may take the
// lock in between again: a few rounds settle every such race.
constexpr int kClaimRounds = 3;

}  // namespace

using platform::InstanceChannel;

SingleInstance::SingleInstance(InstanceChannel& channel, platform::LaunchFeedback& feedback)
    : channel_(channel), feedback_(feedback) {}

SingleInstance::Start SingleInstance::start(const platform::ActivationRequest& request) {
    for (int round = 0; round < kClaimRounds; ++round) {
        const InstanceChannel::Claim claimed = channel_.claim();
        problem_ = channel_.problem();
        switch (claimed) {
            case InstanceChannel::Claim::Owned:
                ownStartupId_ = request.startupId;
                channel_.setActivationHandler(
                    [this](const platform::ActivationRequest& later) { activated(later); });
                return Start::Run;
            case InstanceChannel::Claim::Unavailable:
                // Without a lock the program runs as it always did; problem() says why.
                ownStartupId_ = request.startupId;
                return Start::Run;
            case InstanceChannel::Claim::Taken: {
                const InstanceChannel::Activation activation = channel_.activateOwner(request);
                problem_ = channel_.problem();
                switch (activation) {
                    case InstanceChannel::Activation::Done:
                        return Start::AlreadyRunning;
                    case InstanceChannel::Activation::NoAnswer:
                        return Start::NotAnswering;
                    case InstanceChannel::Activation::NoOwner:
                        break;  // it ended meanwhile: claim again
                }
                break;
            }
        }
    }
    if (problem_.isEmpty()) {
        problem_ = QStringLiteral("the running instance kept ending and starting again");
    }
    return Start::NotAnswering;
}

void SingleInstance::setBringToFront(std::function<void()> bringToFront) {
    bringToFront_ = std::move(bringToFront);
    if (pending_ && bringToFront_) {
        pending_ = false;
        bringToFront_();
    }
}

void SingleInstance::launchDone() {
    feedback_.finish(ownStartupId_);
    ownStartupId_.clear();
}

void SingleInstance::activated(const platform::ActivationRequest& request) {
    if (bringToFront_) {
        bringToFront_();
    } else {
        pending_ = true;
    }
    // The later start shows no window of its own: its feedback ends with this answer.
    feedback_.finish(request.startupId);
}

}  // namespace halvane
