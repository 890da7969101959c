/*
 * Loads and saves the program's Settings in the registry, row by row as the settings table
 * describes them. Each operation is a fixed list of Steps, each naming a group of table rows and
 * how to treat it. Loading reads each row through a Values object and overlays it on the Settings
 * it is given. Saving turns each row into its stored text and queues it in one batch, committed at
 * the end. The autorun step writes the autorun entry from the flag as it stands at that point in
 * the list. After each operation, the registry's and the autorun entry's notices go to
 * SettingsNotice, and a failed commit goes to SaveFailureNotice.
 */
#include "settings/settings_store.h"

#include <span>

#include "settings/action_choice.h"
#include "settings/registry_values.h"
#include "settings/settings_table.h"
#include "settings/value_batch.h"

namespace halvane::settings {

namespace {

using platform::RegistryRoot;

// Reading and writing share this format, so a stored "01:30:00" loads back as a duration of 5400
// seconds.
constexpr const char* kTimeFormat = "HH:mm:ss";
constexpr const char* kDateFormat = "yyyy-MM-dd";

// How an operation treats a group.
enum class Mode {
    Each,          // every value on its own; an unreadable one is left as it was
    OrDefault,     // an unreadable value takes its default
    // Used for the start drives: if cd1 reads but cd2 does not, both take their defaults
    // (openDrive 0, closeDrive 1) rather than pairing a new value with an old one.
    Pair,          // the values are loaded together or all take their defaults
    // loadSteps and save check for this mode before anything else, so loadGroup never sees it.
    AutorunEntry,  // not a group: the autorun entry, written from the autorun flag
};

struct Step {
    Group group;
    Mode mode = Mode::Each;
};

// Its place in each list matters: in kLoadAtStart it follows Options, so the entry follows the
// autorun flag just loaded.
constexpr Step kAutorun{Group::Options, Mode::AutorunEntry};

// Each operation's values, in the order they are read or written.
constexpr Step kLoadAtStart[] = {
    {Group::CpuTimer},     {Group::WhenDone},
    {Group::Hotkeys},      {Group::CountdownActions},
    {Group::Options},      {Group::HotkeyBoxes},
    {Group::DoorHotkeys},  {Group::DateTimerActions},
    {Group::Page},         kAutorun,
    {Group::BeforeAction},
};
// These rows need the drive count, because ListIndex bounds depend on it, so they wait for
// loadAfterDriveLists.
constexpr Step kLoadAfterDriveLists[] = {
    {Group::StartDrives, Mode::Pair},
    {Group::QuickStartPanel, Mode::OrDefault},
    {Group::HelpPanel, Mode::OrDefault},
    {Group::TimeLeftPosition},
};
// Unlike kLoadAtStart, this list also reads the countdown duration and the d1/d2 drive selections,
// each kept as it was when unreadable.
constexpr Step kReload[] = {
    {Group::Drives},
    {Group::Hotkeys},
    {Group::DoorHotkeys},
    {Group::HotkeyBoxes},
    {Group::CpuTimer},
    {Group::WhenDone},
    {Group::CountdownDuration},
    {Group::CountdownActions},
    {Group::Options},
    {Group::DateTimerActions},
    {Group::Page},
    kAutorun,
    {Group::BeforeAction},
};
// Only this list writes the countdown latches and the date. Both StartDrives and Drives are
// written here from the same two fields, so cd1/cd2 and d1/d2 end up equal.
constexpr Step kApply[] = {
    {Group::StartDrives},
    {Group::QuickStartPanel},
    {Group::HelpPanel},
    {Group::CountdownDuration},
    {Group::CountdownActions},
    {Group::CountdownLatches},
    {Group::DateTimerDate},
    {Group::Drives},
    {Group::Options},
    {Group::HotkeyBoxes},
    {Group::Hotkeys},
    {Group::DoorHotkeys},
    {Group::DateTimerActions},
    {Group::HelpPanel},
    {Group::QuickStartPanel},
    {Group::Page},
    kAutorun,
    {Group::BeforeAction},
};
constexpr Step kTimerStart[] = {
    {Group::Drives},
    {Group::Hotkeys},
    {Group::DoorHotkeys},
    {Group::HotkeyBoxes},
    {Group::CountdownDuration},
    {Group::CountdownActions},
    {Group::CpuTimer},
    {Group::WhenDone},
    {Group::Options},
    {Group::DateTimerActions},
    {Group::Page},
    kAutorun,
    {Group::BeforeAction},
    {Group::QuickStartPanel},
    {Group::HelpPanel},
};
// The real close stores only the page and the time-left position, so unapplied edits in the window
// are not saved.
constexpr Step kWindowState[] = {{Group::Page}, {Group::TimeLeftPosition}};
constexpr Step kTimeLeftPlace[] = {{Group::TimeLeftPosition}};

// The registry values: a value that cannot be read gives nothing; writes are collected into
// one batch, which the operation writes as one change at its end.
class Values {
  public:
    // One Values object per batch: its writes collect until commit, so each object gives one
    // registry change.
    explicit Values(platform::RegistryOperations& registry) : registry_(registry) {}

    std::optional<QString> text(const Setting& row) {
        // Any exception from the back end becomes "nothing", so a failing read loads as a missing
        // value.
        try {
            return readStringValue(registry_, RegistryRoot::LocalMachine, keyPath(row.key),
                                   row.name);
        } catch (...) {
            return std::nullopt;
        }
    }
    std::optional<bool> flag(const Setting& row) {
        const auto stored = text(row);
        return stored ? parseStoredBool(*stored) : std::nullopt;
    }
    std::optional<int> integerIn(const Setting& row, int low, int high) {
        const auto stored = text(row);
        const auto value = stored ? parseStoredInt(*stored) : std::nullopt;
        // Both bounds are inclusive: with the page's range 0..4, a stored "4" loads but "5" gives
        // nothing.
        if (value && *value >= low && *value <= high) {
            return value;
        }
        return std::nullopt;
    }

    void write(const Setting& row, const QString& value) {
        // Only queued: nothing reaches the registry until commit.
        batch_.setText(keyPath(row.key), row.name, value);
    }
    // Everything written so far, as one change: nothing when it went through.
    std::optional<platform::RegistryWriteFailure> commit() { return batch_.write(registry_); }

  private:
    platform::RegistryOperations& registry_;
    ValueBatch batch_;
};

// Loads one value into `settings`; false when it could not be read (nothing changed then).
// `listCount` bounds list indexes.
bool loadValue(Values& values, const Setting& row, Settings& settings, int listCount) {
    switch (row.kind) {
        case Kind::Flag:
            if (const auto v = values.flag(row)) {
                std::get<FlagField>(row.field)(settings) = *v;
                return true;
            }
            return false;
        case Kind::Choice:
            // Choice rows are never read one at a time, because a lone flag could leave a tab with
            // no action or with two.
            return false;  // read with the rest of its set (loadChoices)
        case Kind::Integer:
        case Kind::ListIndex: {
            // A ListIndex's upper bound is the number of drives less one, and its minimum is -1:
            // with 3 drives, -1..2 loads, 3 does not. With 0 drives only -1 passes.
            const int high = row.kind == Kind::ListIndex ? listCount - 1 : row.maximum;
            if (const auto v = values.integerIn(row, row.minimum, high)) {
                std::get<IntField>(row.field)(settings) = *v;
                return true;
            }
            return false;
        }
        case Kind::Time: {
            const auto stored = values.text(row);
            const QTime time =
                stored ? QTime::fromString(*stored, QLatin1String(kTimeFormat)) : QTime();
            // Compares whole seconds since midnight with the row's maximum, e.g. "02:00:00" is
            // 7200.
            if (time.isValid() && time.msecsSinceStartOfDay() / 1000 <= row.maximum) {
                std::get<TimeField>(row.field)(settings) = time;
                return true;
            }
            return false;
        }
        case Kind::Date: {
            const auto stored = values.text(row);
            const QDate date =
                stored ? QDate::fromString(*stored, QLatin1String(kDateFormat)) : QDate();
            if (date.isValid()) {
                std::get<DateField>(row.field)(settings) = date;
                return true;
            }
            return false;
        }
        case Kind::Marker:
            // Reports whether the marker holds exactly its default text; Settings are not touched.
            return values.text(row) == row.defaultText;
        case Kind::Text: {
            const auto* field = std::get_if<TextField>(&row.field);
            // Rows without a TextField (sound, armed) are not read here at all.
            const auto stored = field != nullptr ? values.text(row) : std::nullopt;
            if (stored) {
                (*field)(settings) = *stored;
                return true;
            }
            return false;  // absent, or kept outside Settings and read by its own window
        }
    }
    // Reached only by a kind outside the enum's values.
    return false;
}

// Gives the text loadValue parses back: Flag and Choice through formatStoredBool, numbers in
// decimal, times and dates in the shared formats. A Marker writes its default text, and a Text row
// without a field writes an empty string.
QString storedForm(const Setting& row, const Settings& settings) {
    switch (row.kind) {
        case Kind::Flag:
            return formatStoredBool(std::get<FlagField>(row.field)(settings));
        case Kind::Choice: {
            return formatStoredBool(std::get<ChoiceField>(row.field).chosen(settings));
        }
        case Kind::Integer:
        case Kind::ListIndex:
            return QString::number(std::get<IntField>(row.field)(settings));
        case Kind::Time:
            return std::get<TimeField>(row.field)(settings).toString(QLatin1String(kTimeFormat));
        case Kind::Date:
            return std::get<DateField>(row.field)(settings).toString(QLatin1String(kDateFormat));
        case Kind::Marker:
            return row.defaultText;
        case Kind::Text: {
            const auto* field = std::get_if<TextField>(&row.field);
            return field != nullptr ? (*field)(settings) : QString();
        }
    }
    return {};
}

// A set of action flags is read together: the tab it belongs to always shows one action.
void loadChoices(Values& values, const std::vector<const Setting*>& rows, Settings& settings) {
    // Every flag of the set is read before anything changes, so chosenAction sees the whole stored
    // set.
    std::vector<std::optional<bool>> stored;
    stored.reserve(rows.size());
    for (const Setting* row : rows) {
        stored.push_back(values.flag(*row));
    }
    if (const auto chosen = chosenAction(stored)) {
        // chosen indexes `rows`, while choice.index is the action's place in the flags array. The
        // two can differ, because actions without a stored name have no row.
        const ChoiceField& choice = std::get<ChoiceField>(rows[*chosen]->field);
        ActionFlags& flags = choice.all(settings);
        // Clearing first leaves exactly one flag set. When chosenAction gives nothing, the flags
        // stay as they were.
        flags.fill(false);
        flags[static_cast<std::size_t>(choice.index)] = true;
    }
}

void loadGroup(Values& values, const Step& step, Settings& settings, int listCount) {
    const std::vector<const Setting*> rows = settingsOf(step.group);
    // A choice set is recognised by its first row's kind, whatever the step's mode.
    if (!rows.empty() && rows.front()->kind == Kind::Choice) {
        loadChoices(values, rows, settings);
        return;
    }
    if (step.mode == Mode::Pair) {
        // Loads into a copy, so a partial read never leaves half the pair changed.
        Settings loaded = settings;
        bool all = true;
        for (const Setting* row : rows) {
            // loadValue comes before `&& all`, so every row is still read after one has failed.
            all = loadValue(values, *row, loaded, listCount) && all;
        }
        for (const Setting* row : rows) {
            if (!all) {
                setToDefault(*row, settings);
            }
        }
        if (all) {
            settings = loaded;
        }
        return;
    }
    for (const Setting* row : rows) {
        // In Each mode a failed row keeps its current value; in OrDefault mode it takes its
        // default.
        if (!loadValue(values, *row, settings, listCount) && step.mode == Mode::OrDefault) {
            setToDefault(*row, settings);
        }
    }
}

}  // namespace

// Both notices share one message box; without one, a save failure goes to stderr alone and
// settings notices are not shown.
SettingsStore::SettingsStore(platform::RegistryOperations& registry,
                             platform::AutorunOperations& autorun, QString programPath,
                             platform::MessageBoxOperations* messageBox)
    : registry_(registry),
      autorun_(autorun),
      programPath_(std::move(programPath)),
      saveFailure_(messageBox),
      notice_(messageBox) {}

void SettingsStore::tellNotices() {
    QStringList notices;
    try {
        // Taking the notices empties their source, so each is shown once. If the autorun call
        // throws, the registry notices already taken are still shown.
        notices = registry_.takeNotices();
        if (const QString entry = autorun_.takeNotice(); !entry.isEmpty()) {
            notices << entry;
        }
    } catch (...) {
        // nothing to tell from a back end that fails
    }
    notice_.tell(notices);
}

void SettingsStore::setAutorun(bool on) {
    try {
        // Off writes an empty path: the entry stays but starts nothing.
        autorun_.writeEntry(on ? programPath_ : QString());
    } catch (...) {
        // a failed autorun entry is ignored like a failed registry write
    }
}

namespace {

// Runs an operation's loading steps over `settings`; the autorun entry follows the flag as
// loaded.
template <typename Autorun>
void loadSteps(platform::RegistryOperations& registry, std::span<const Step> steps,
               Settings& settings, int listCount, Autorun writeAutorun) {
    Values values(registry);
    for (const Step& step : steps) {
        if (step.mode == Mode::AutorunEntry) {
            // The flag is passed as loaded by the steps before this one, not as the caller gave
            // it.
            writeAutorun(settings.autorun);
        } else {
            loadGroup(values, step, settings, listCount);
        }
    }
}

}  // namespace

void SettingsStore::loadAtStart(Settings& settings) {
    // The count is 0 because the drive lists are still empty; this list holds no ListIndex rows.
    loadSteps(registry_, kLoadAtStart, settings, 0, [this](bool on) { setAutorun(on); });
    tellNotices();
}

bool SettingsStore::loadAfterDriveLists(Settings& settings, int driveCount) {
    loadSteps(registry_, kLoadAfterDriveLists, settings, driveCount,
              [this](bool on) { setAutorun(on); });
    // The first run always shows the window. If the marker cannot be written, the next start
    // counts as a first run again.
    Values values(registry_);
    bool firstRun = false;
    for (const Setting* marker : settingsOf(Group::FirstRun)) {
        // A marker that is missing or holds other text counts as a first run and is written again.
        if (!loadValue(values, *marker, settings, 0)) {
            values.write(*marker, marker->defaultText);
            firstRun = true;
        }
    }
    saveFailure_.saved(values.commit());
    tellNotices();
    return firstRun;
}

void SettingsStore::reload(Settings& settings, int driveCount) {
    loadSteps(registry_, kReload, settings, driveCount, [this](bool on) { setAutorun(on); });
    tellNotices();
}

void SettingsStore::save(const Settings& settings, SaveMoment moment) {
    std::span<const Step> steps;
    switch (moment) {
        case SaveMoment::Apply:
            steps = kApply;
            break;
        case SaveMoment::TimerStart:
            steps = kTimerStart;
            break;
        case SaveMoment::WindowState:
            steps = kWindowState;
            break;
        case SaveMoment::TimeLeftPlace:
            steps = kTimeLeftPlace;
            break;
    }
    Values values(registry_);
    for (const Step& step : steps) {
        if (step.mode == Mode::AutorunEntry) {
            // Written at once rather than queued, so the autorun entry changes even when the batch
            // commit below fails.
            setAutorun(settings.autorun);
            continue;
        }
        for (const Setting* row : settingsOf(step.group)) {
            // Every row of the group is written, including Text rows without a field, which store
            // an empty string.
            values.write(*row, storedForm(*row, settings));
        }
    }
    // Reported only once per run, however many saves fail.
    saveFailure_.saved(values.commit());
    tellNotices();
}

}  // namespace halvane::settings
