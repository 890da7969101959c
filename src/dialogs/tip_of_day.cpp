/*
 * Holds the three hints, shows them translated with carriage returns turned into line breaks,
 * steps through them in a wrapping cycle, and reads and writes the "show at startup" option under
 * the local-machine registry root. Every index passes through wrapped, so any int, negative ones
 * included, picks a valid tip. Both option functions use the TipAtStartup setting's key and name.
 */
#include "dialogs/tip_of_day.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include "settings/registry_values.h"
#include "settings/settings_table.h"

namespace halvane {

namespace {

// The hints as the program holds them, translated where they are shown.
constexpr const char* kTips[kTipCount] = {
    //: A hint of the tip of the day. The carriage return breaks the line; it may move or go.
    QT_TRANSLATE_NOOP("TipOfDay",
                      "If you precisely do not know, when it is necessary for you\rto execute "
                      "shutdown, but the computer when performs work, strongly uses CPU then, "
                      "use CPU timer. Action will be executed, if loading CPU will not exceed the "
                      "level set by you in current of set time."),
    //: A hint of the tip-of-the-day window.
    QT_TRANSLATE_NOOP("TipOfDay",
                      "To avoid loss of not saved information it is necessary to use a shutdown "
                      "mode «Hibernate». The all data will be saved and restored "
                      "after Windows start."),
    //: A hint of the tip-of-the-day window.
    QT_TRANSLATE_NOOP("TipOfDay", "You can use Hot keys for fast performance of action."),
};

// A true modulo for negative indexes too: -1 gives ((-1 % 3) + 3) % 3 = 2, and 4 gives 1.
int wrapped(int index) {
    return ((index % kTipCount) + kTipCount) % kTipCount;
}

}  // namespace

const std::array<QString, kTipCount>& tipTexts() {
    static const std::array<QString, kTipCount> texts = {
        QString::fromUtf8(kTips[0]), QString::fromUtf8(kTips[1]), QString::fromUtf8(kTips[2])};
    return texts;
}

QString tipDisplayText(int index) {
    // The untranslated text is the lookup key for the translation, so the kTips entries must stay
    // the texts marked for translation.
    return QCoreApplication::translate("TipOfDay", kTips[wrapped(index)])
        .replace(QChar(13), QLatin1Char('\n'));
}

int randomTipIndex() {
    return static_cast<int>(QRandomGenerator::global()->bounded(kTipCount));
}

// shown_ is wrapped before next_ is derived from it: firstIndex 5 gives shown 2 and next 0.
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
    // A missing or unreadable value gives no answer, so the caller keeps its own state.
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
