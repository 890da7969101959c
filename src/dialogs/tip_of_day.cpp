#include "dialogs/tip_of_day.h"

#include <QRandomGenerator>

#include "settings/registry_values.h"
#include "settings/settings_table.h"

namespace halvane {

namespace {

int wrapped(int index) {
    return ((index % kTipCount) + kTipCount) % kTipCount;
}

}  // namespace

const std::array<QString, kTipCount>& tipTexts() {
    static const std::array<QString, kTipCount> texts = {
        QStringLiteral("If you precisely do not know, when it is necessary for you") + QChar(13) +
            QStringLiteral("to execute shutdown, but the computer when performs work, strongly "
                           "uses CPU then, use CPU timer. Action will be executed, if loading "
                           "CPU will not exceed the level set by you in current of set time."),
        QStringLiteral("To avoid loss of not saved information it is necessary to use a "
                       "shutdown mode \u00ABHibernate\u00BB. The all data will be saved and "
                       "restored after Windows start."),
        QStringLiteral("You can use Hot keys for fast performance of action."),
    };
    return texts;
}

QString tipDisplayText(int index) {
    return QString(tipTexts()[static_cast<std::size_t>(wrapped(index))])
        .replace(QChar(13), QLatin1Char('\n'));
}

int randomTipIndex() {
    return static_cast<int>(QRandomGenerator::global()->bounded(kTipCount));
}

TipCycle::TipCycle(int firstIndex) : shown_(wrapped(firstIndex)), next_(wrapped(shown_ + 1)) {}

int TipCycle::next() {
    shown_ = next_;
    next_ = wrapped(next_ + 1);
    return shown_;
}

std::optional<bool> readTipOption(platform::RegistryOperations& registry) {
    const settings::Setting& tip = settings::settingOf(settings::Group::TipAtStartup);
    const std::optional<QString> text = settings::readStringValue(
        registry, platform::RegistryRoot::LocalMachine, settings::keyPath(tip.key), tip.name);
    if (!text) {
        return std::nullopt;
    }
    return settings::parseStoredBool(*text);
}

bool writeTipOption(platform::RegistryOperations& registry, bool on) {
    const settings::Setting& tip = settings::settingOf(settings::Group::TipAtStartup);
    return settings::writeStringValue(registry, platform::RegistryRoot::LocalMachine,
                                      settings::keyPath(tip.key), tip.name,
                                      settings::formatStoredBool(on));
}

}  // namespace halvane
