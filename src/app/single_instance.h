#pragma once

#include <functional>

#include "platform/instance_channel.h"
#include "platform/launch_feedback.h"

namespace halvane {

// One running instance per user. A start either becomes the running instance, or hands its
// request to the running one, which brings its main window to the front, and then ends.
class SingleInstance {
  public:
    enum class Start {
        Run,             // this process runs the program (it holds the lock, or none can be had)
        AlreadyRunning,  // the running instance came to the front: end with status 0
        NotAnswering,    // the running instance holds the lock but does not answer
    };

    SingleInstance(platform::InstanceChannel& channel, platform::LaunchFeedback& feedback);

    // Decides how this start goes; `request` describes it (its launch-feedback id).
    Start start(const platform::ActivationRequest& request);

    // Why the lock could not be taken (for Run) or the running instance not be reached (for
    // NotAnswering), in words a person reads; empty when there is nothing to say.
    const QString& problem() const { return problem_; }

    // What a later start does in the running instance. Requests that come before it is set are
    // kept and handled when it is.
    void setBringToFront(std::function<void()> bringToFront);

    // Ends this start's own launch feedback once the windows are up (a start into the tray
    // shows none). Harmless when a shown window has ended it already.
    void launchDone();

  private:
    void activated(const platform::ActivationRequest& request);

    platform::InstanceChannel& channel_;
    platform::LaunchFeedback& feedback_;
    std::function<void()> bringToFront_;
    QByteArray ownStartupId_;
    bool pending_ = false;
    QString problem_;
};

}  // namespace halvane
