#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/message_box.h"
#include "platform/power_operations.h"

namespace halvane::testing {

// A power back end that records every question and request as one line of text
// ("Verdict(PowerOff)", "PowerOff forced", "Suspend"), and answers as it is told.
class FakePower final : public platform::PowerOperations {
  public:
    QStringList calls;
    // The system's answers; "yes" where none is set.
    std::map<platform::PowerRequest, platform::PowerVerdict> verdicts;
    // What the executor gave for failures reported later.
    FailureHandler failureHandler;

    platform::PowerVerdict verdict(platform::PowerRequest request) override;
    void perform(platform::PowerRequest request, bool force) override;
    void setFailureHandler(FailureHandler handler) override { failureHandler = std::move(handler); }
    // With `holdAnswers`, the system's answers wait until answerAll(), as logind's come later.
    bool holdAnswers = false;
    std::vector<std::function<void()>> waitingForAnswers;
    void whenSettled(std::function<void()> settled) override {
        if (holdAnswers) {
            waitingForAnswers.push_back(std::move(settled));
        } else {
            settled();
        }
    }
    void answerAll() {
        for (const auto& settled : std::exchange(waitingForAnswers, {})) {
            settled();
        }
    }

    // Only the requests carried out, not the questions.
    QStringList effects() const;
};

// The name of a request in the lines above.
QString requestName(platform::PowerRequest request);

// Records every message box as "caption|text".
class FakeMessageBox final : public platform::MessageBoxOperations {
  public:
    QStringList shown;
    QList<platform::MessageKind> kinds;
    using MessageBoxOperations::show;
    void show(const QString& text, const QString& caption, platform::MessageKind kind) override {
        shown << caption + QLatin1Char('|') + text;
        kinds << kind;
    }
    // Questions are recorded as "caption|text|accept|decline" and answered from `answers`, front
    // first; with none left, the default (decline). `whileAsking` runs while the question is on
    // the screen.
    QStringList asked;
    QList<bool> answers;
    std::function<void()> whileAsking;
    bool ask(const QString& text, const QString& caption, const QString& accept,
             const QString& decline) override {
        asked << QStringList{caption, text, accept, decline}.join(QLatin1Char('|'));
        if (whileAsking) {
            whileAsking();
        }
        return !answers.isEmpty() && answers.takeFirst();
    }
};

}  // namespace halvane::testing
