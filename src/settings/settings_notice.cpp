#include "settings/settings_notice.h"

#include <QTimer>

namespace halvane::settings {

void SettingsNotice::tell(const QStringList& notices) {
    if (notices.isEmpty() || messageBox_ == nullptr) {
        return;
    }
    const bool waiting = !pending_.isEmpty();
    pending_ += notices;
    if (waiting) {
        return;  // joins the box that waits for the event loop
    }
    QTimer::singleShot(0, &context_, [this] {
        const QString text = pending_.join(QStringLiteral("\n\n"));
        pending_.clear();
        try {
            messageBox_->show(text, QStringLiteral("Halvane"), platform::MessageKind::Warning);
        } catch (...) {
            // stderr has it
        }
    });
}

}  // namespace halvane::settings
