#pragma once

#include <QStringList>

#include <deque>

#include "platform/instance_channel.h"
#include "platform/launch_feedback.h"

namespace halvane::testing {

// Answers claims and activations from scripted lists (Owned and Done once they run out) and
// records every call as a line of text.
class FakeInstanceChannel final : public platform::InstanceChannel {
  public:
    std::deque<Claim> claims;
    std::deque<Activation> activations;
    QStringList calls;
    std::function<void(const platform::ActivationRequest&)> handler;
    QString problemText;  // what problem() says after every claim and activation

    Claim claim() override {
        calls << QStringLiteral("claim");
        return next(claims, Claim::Owned);
    }
    Activation activateOwner(const platform::ActivationRequest& request) override {
        calls << QStringLiteral("activate %1").arg(QString::fromUtf8(request.startupId));
        return next(activations, Activation::Done);
    }
    void setActivationHandler(std::function<void(const platform::ActivationRequest&)> h) override {
        calls << QStringLiteral("listen");
        handler = std::move(h);
    }
    QString problem() const override { return problemText; }

  private:
    template <typename T>
    static T next(std::deque<T>& answers, T otherwise) {
        if (answers.empty()) {
            return otherwise;
        }
        const T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Records the launch-feedback ids it is asked to end ("" for an empty one).
class FakeLaunchFeedback final : public platform::LaunchFeedback {
  public:
    QStringList finished;
    void finish(const QByteArray& startupId) override { finished << QString::fromUtf8(startupId); }
};

}  // namespace halvane::testing
