#include "platform/linux/gnome_shortcut_hotkeys.h"

#include <QByteArray>
#include <QStringList>
#include <utility>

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

bool schemaInstalled(const char* id) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
    if (!schema) {
        return false;
    }
    g_settings_schema_unref(schema);
    return true;
}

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
    for (const QByteArray& entry : utf8) {
        values.push_back(entry.constData());
    }
    values.push_back(nullptr);
    g_settings_set_strv(settings, kListKey, values.data());
}

// Adds or removes `path` in the list of custom shortcuts, keeping every other entry in place.
void listEntry(const QString& path, bool present) {
    GSettings* settings = g_settings_new(kMediaKeys);
    QStringList list = readList(settings);
    const bool listed = list.contains(path);
    if (present && !listed) {
        writeList(settings, list << path);
    } else if (!present && listed) {
        list.removeAll(path);
        writeList(settings, list);
    }
    g_object_unref(settings);
}

QString shellQuoted(const QString& text) {
    gchar* quoted = g_shell_quote(text.toUtf8().constData());
    const QString result = QString::fromUtf8(quoted);
    g_free(quoted);
    return result;
}

}  // namespace

GnomeShortcutHotkeys::GnomeShortcutHotkeys(QString programPath)
    : programPath_(std::move(programPath)) {
    // Entries a run left behind when it ended without giving its keys back.
    if (!offered()) {
        return;
    }
    GSettings* settings = g_settings_new(kMediaKeys);
    const QString ours = entryPath(QString()).chopped(1);
    for (const QString& path : readList(settings)) {
        if (path.startsWith(ours)) {
            listEntry(path, false);
        }
    }
    g_object_unref(settings);
    g_settings_sync();
}

GnomeShortcutHotkeys::~GnomeShortcutHotkeys() {
    while (!written_.empty()) {
        unregisterHotkey(written_.begin()->first);
    }
}

bool GnomeShortcutHotkeys::offered() {
    return schemaInstalled(kMediaKeys) && schemaInstalled(kCustomEntry);
}

QString GnomeShortcutHotkeys::entryPath(const QString& actionName) {
    return QLatin1String(kEntryFolder) + QStringLiteral("halvane-") + actionName + u'/';
}

void GnomeShortcutHotkeys::describeHotkey(int id, const QString& caption,
                                          const QString& actionName) {
    descriptions_[id] = Description{caption, actionName};
}

QString GnomeShortcutHotkeys::desktopNote() const {
    return QStringLiteral(
        "GNOME lets no program take global keys: the ticked rows are GNOME keyboard shortcuts "
        "named \"Halvane: ...\" while Halvane runs.");
}

bool GnomeShortcutHotkeys::registerHotkey(int id, unsigned modifiers, unsigned key) {
    const auto description = descriptions_.find(id);
    const QString accelerator = gtkAccelerator(modifiers, key);
    if (description == descriptions_.end() || description->second.actionName.isEmpty() ||
        accelerator.isEmpty() || !offered()) {
        return false;
    }
    const QString path = entryPath(description->second.actionName);
    const QByteArray pathUtf8 = path.toUtf8();
    GSettings* entry = g_settings_new_with_path(kCustomEntry, pathUtf8.constData());
    const QString name = QStringLiteral("Halvane: ") + description->second.caption;
    const QString command =
        shellQuoted(programPath_) + QStringLiteral(" --now ") + description->second.actionName;
    g_settings_set_string(entry, "name", name.toUtf8().constData());
    g_settings_set_string(entry, "command", command.toUtf8().constData());
    g_settings_set_string(entry, "binding", accelerator.toUtf8().constData());
    g_object_unref(entry);
    listEntry(path, true);
    g_settings_sync();
    written_[id] = path;
    return true;
}

void GnomeShortcutHotkeys::unregisterHotkey(int id) {
    const auto written = written_.find(id);
    if (written == written_.end()) {
        return;
    }
    const QByteArray pathUtf8 = written->second.toUtf8();
    listEntry(written->second, false);
    GSettings* entry = g_settings_new_with_path(kCustomEntry, pathUtf8.constData());
    for (const char* key : {"name", "command", "binding"}) {
        g_settings_reset(entry, key);
    }
    g_object_unref(entry);
    g_settings_sync();
    written_.erase(written);
}

}  // namespace halvane::platform
