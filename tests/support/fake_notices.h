#pragma once

#include <QStringList>

#include "platform/desktop_notices.h"

namespace halvane::testing {

// Records each notice ("show <title>|<body>") and each withdrawal ("withdraw"); choose() stands
// for a person's click on the notice shown.
class FakeNotices final : public platform::DesktopNotices {
  public:
    QStringList calls;
    ChoiceHandler handler;

    void show(const QString& title, const QString& body) override {
        calls << QStringLiteral("show ") + title + u'|' + body;
    }
    void withdraw() override { calls << QStringLiteral("withdraw"); }
    void setChoiceHandler(ChoiceHandler h) override { handler = std::move(h); }
    void choose(platform::NoticeChoice choice) {
        if (handler) {
            handler(choice);
        }
    }
};

}  // namespace halvane::testing
