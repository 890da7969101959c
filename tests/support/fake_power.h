#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/message_box.h"
#include "platform/power_operations.h"

namespace halvane::testing {

// Records every power call as one line of text, and answers as it is told.
class FakePower final : public platform::PowerOperations {
  public:
    std::optional<std::uint32_t> platformId = 2;  // the NT family
    bool tokenOpens = true;
    bool privilegeFound = true;
    bool adjustResult = true;
    std::uint32_t errorAfterAdjust = 0;
    QStringList calls;
    // Where the system answers for each request (as on Linux): the answers, "yes" when none is
    // set. Without it, as on Windows, there is no such question.
    bool answersVerdicts = false;
    std::map<platform::PowerRequest, platform::PowerVerdict> verdicts;
    // What the executor gave for failures reported later.
    FailureHandler failureHandler;

    std::optional<std::uint32_t> versionPlatformId() override;
    platform::TokenHandle openProcessToken(std::uint32_t access) override;
    std::optional<platform::Luid> lookupPrivilegeValue(const QString& name) override;
    bool adjustTokenPrivileges(platform::TokenHandle token, const platform::Luid& luid,
                               std::uint32_t attributes,
                               platform::PreviousState previousState) override;
    std::uint32_t lastError() override;
    void closeToken(platform::TokenHandle token) override;
    void exitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
    void setSystemPowerState(bool suspend, bool force) override;
    void sendMonitorPower(int lParam) override;
    std::optional<platform::PowerVerdict> verdict(platform::PowerRequest request) override;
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

    // Only the calls that change the machine's state (exit, power state, monitor).
    QStringList effects() const;
};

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
    // first; with none left, the default (decline).
    QStringList asked;
    QList<bool> answers;
    bool ask(const QString& text, const QString& caption, const QString& accept,
             const QString& decline) override {
        asked << QStringList{caption, text, accept, decline}.join(QLatin1Char('|'));
        return !answers.isEmpty() && answers.takeFirst();
    }
};

}  // namespace halvane::testing
