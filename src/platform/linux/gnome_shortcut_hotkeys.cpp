/*
 * Gives the program global hotkeys on GNOME by writing its custom keyboard shortcut entries in
 * GSettings. registerHotkey and unregisterHotkey only change held_ and start a zero-interval
 * timer. When the event loop runs, reconcile compares GNOME's list with held_: it resets the
 * program's entries that are no longer wanted and writes wanted ones whose contents differ.
 * registerHotkey needs describeHotkey to have been called for the same id first, since the caption
 * and action name come from there.
 */
#include "platform/linux/gnome_shortcut_hotkeys.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/linux/desktop_key_names.h"

// GLib's headers name struct members "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace halvane::platform {

namespace {

constexpr char kMediaKeys[] = "org.gnome.settings-daemon.plugins.media-keys";
constexpr char kCustomEntry[] = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
constexpr char kListKey[] = "custom-keybindings";
constexpr char kEntryFolder[] = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";
constexpr char kProgramName[] = "halvane";

bool schemaInstalled(const char* id) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // A recursive lookup also searches the parent sources; with no default source at all the
    // schema counts as missing.
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
    if (!schema) {
        return false;
    }
    g_settings_schema_unref(schema);
    return true;
}

// g_settings_get_strv returns a null-terminated copy that must be freed with g_strfreev; a null
// array yields an empty list.
QStringList readList(GSettings* settings) {
    QStringList list;
    gchar** values = g_settings_get_strv(settings, kListKey);
    for (gchar** value = values; value && *value; ++value) {
        list << QString::fromUtf8(*value);
    }
    g_strfreev(values);
    return list;
}

void writeList(GSettings* settings, const QStringList& list) {
    QList<QByteArray> utf8;
    std::vector<const gchar*> values;
    for (const QString& entry : list) {
        utf8 << entry.toUtf8();
    }
    // The pointers are taken only after every entry is converted, and utf8 outlives the set call,
    // so each pointer stays valid; the trailing nullptr terminates the strv.
    for (const QByteArray& entry : utf8) {
        values.push_back(entry.constData());
    }
    values.push_back(nullptr);
    g_settings_set_strv(settings, kListKey, values.data());
}

QString readString(GSettings* settings, const char* key) {
    gchar* value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    return text;
}

// The path is quoted so that spaces survive GNOME's parsing of the command: /opt/my apps/halvane
// becomes '/opt/my apps/halvane'.
QString shellQuoted(const QString& text) {
    gchar* quoted = g_shell_quote(text.toUtf8().constData());
    const QString result = QString::fromUtf8(quoted);
    g_free(quoted);
    return result;
}

// Whether a command line starts a program called halvane with --now (this program, wherever it
// was installed when the entry was written).
bool runsProgramNow(const QString& command) {
    gchar** argv = nullptr;
    // The command is split as a shell would split it; one that cannot be parsed is not the
    // program's. Example: "'/usr/bin/halvane' --now poweroff" gives argv[0] "/usr/bin/halvane"
    // (file name "halvane") and argv[1] "--now", so it matches.
    if (!g_shell_parse_argv(command.toUtf8().constData(), nullptr, &argv, nullptr)) {
        return false;
    }
    const bool ours =
        argv[0] != nullptr && argv[1] != nullptr &&
        QFileInfo(QString::fromUtf8(argv[0])).fileName() == QLatin1String(kProgramName) &&
        qstrcmp(argv[1], "--now") == 0;
    g_strfreev(argv);
    return ours;
}

}  // namespace

GnomeShortcutHotkeys::GnomeShortcutHotkeys(QString programPath)
    : programPath_(std::move(programPath)) {
    // A single-shot timer with a zero interval folds any number of register and unregister calls
    // into one reconcile per turn of the event loop.
    reconcileTimer_.setSingleShot(true);
    reconcileTimer_.setInterval(0);
    QObject::connect(&reconcileTimer_, &QTimer::timeout, [this] { reconcile(); });
    // What a run that ended without giving its keys back left there goes once the rows are
    // known: they may hold the same keys again.
    reconcileTimer_.start();
}

GnomeShortcutHotkeys::~GnomeShortcutHotkeys() {
    // With held_ empty, reconcile wants nothing, so it resets every entry it recognises as the
    // program's; it is called directly because the timer cannot fire any more.
    held_.clear();
    reconcile();
}

bool GnomeShortcutHotkeys::offered() {
    // Both the list's schema and the per-entry relocatable schema are needed.
    return schemaInstalled(kMediaKeys) && schemaInstalled(kCustomEntry);
}

QString GnomeShortcutHotkeys::entryPath(const QString& actionName) {
    // Example: "poweroff" gives ".../custom-keybindings/halvane-poweroff/"; GSettings paths must
    // end in a slash.
    return QLatin1String(kEntryFolder) + QStringLiteral("halvane-") + actionName + u'/';
}

void GnomeShortcutHotkeys::describeHotkey(int id, const QString& caption,
                                          const QString& actionName) {
    descriptions_[id] = Description{caption, actionName};
}

QString GnomeShortcutHotkeys::desktopNote() const {
    return tr(
        "GNOME lets no program take global keys: the ticked rows are GNOME keyboard "
        "shortcuts named \"Halvane: ...\" while Halvane runs.");
}

bool GnomeShortcutHotkeys::registerHotkey(int id, unsigned modifiers, unsigned key) {
    const auto description = descriptions_.find(id);
    const QString accelerator = gtkAccelerator(modifiers, key);
    // Refused when the id was never described, it has no action name, gtkAccelerator yields
    // nothing for the keys, or GNOME's schemas are missing.
    if (description == descriptions_.end() || description->second.actionName.isEmpty() ||
        accelerator.isEmpty() || !offered()) {
        return false;
    }
    const QString command =
        shellQuoted(programPath_) + QStringLiteral(" --now ") + description->second.actionName;
    // True only means that the entry is scheduled. Two ids with one action name share a path, and
    // reconcile keeps the higher id's contents.
    held_[id] = {
        entryPath(description->second.actionName),
        Entry{QStringLiteral("Halvane: ") + description->second.caption, command, accelerator}};
    reconcileTimer_.start();
    return true;
}

void GnomeShortcutHotkeys::unregisterHotkey(int id) {
    // An id that is not held changes nothing and schedules nothing.
    if (held_.erase(id) > 0) {
        reconcileTimer_.start();
    }
}

void GnomeShortcutHotkeys::reconcile() {
    // Stopped so that a direct call is not followed by a redundant timed one.
    reconcileTimer_.stop();
    if (!offered()) {
        return;
    }
    GSettings* settings = g_settings_new(kMediaKeys);
    const QStringList listed = readList(settings);
    QStringList list;
    bool changed = false;
    std::map<QString, const Entry*> wanted;
    for (const auto& [id, entry] : held_) {
        wanted[entry.first] = &entry.second;
    }
    for (const QString& path : listed) {
        const QByteArray pathUtf8 = path.toUtf8();
        GSettings* entry = g_settings_new_with_path(kCustomEntry, pathUtf8.constData());
        const Entry current{readString(entry, "name"), readString(entry, "command"),
                            readString(entry, "binding")};
        // entryPath(QString()) ends in "halvane-/", so chopping the slash leaves a prefix that
        // every action's path starts with.
        const bool ours = path.startsWith(entryPath(QString()).chopped(1)) ||
                          (current.name.startsWith(QStringLiteral("Halvane: ")) &&
                           runsProgramNow(current.command));
        const auto keep = wanted.find(path);
        // User entries and still-wanted ones stay in the list in their order; the program's
        // unwanted ones leave it, and their keys are reset to their defaults.
        if (!ours || keep != wanted.end()) {
            list << path;
        }
        if (ours && keep == wanted.end()) {
            for (const char* key : {"name", "command", "binding"}) {
                g_settings_reset(entry, key);
            }
            changed = true;
        }
        g_object_unref(entry);
    }
    for (const auto& [path, want] : wanted) {
        const QByteArray pathUtf8 = path.toUtf8();
        GSettings* entry = g_settings_new_with_path(kCustomEntry, pathUtf8.constData());
        const Entry current{readString(entry, "name"), readString(entry, "command"),
                            readString(entry, "binding")};
        // Only differing contents are written, so giving keys back and taking the same keys again
        // writes nothing.
        if (!(current == *want)) {
            g_settings_set_string(entry, "name", want->name.toUtf8().constData());
            g_settings_set_string(entry, "command", want->command.toUtf8().constData());
            g_settings_set_string(entry, "binding", want->binding.toUtf8().constData());
            changed = true;
        }
        g_object_unref(entry);
        if (!list.contains(path)) {
            list << path;
        }
    }
    // Comparing whole lists catches removals, additions and changed order alike.
    if (list != listed) {
        writeList(settings, list);
        changed = true;
    }
    g_object_unref(settings);
    if (changed) {
        // Flushes pending writes so that they reach the settings backend even when the program
        // ends right after, as in the destructor.
        g_settings_sync();
    }
}

}  // namespace halvane::platform
