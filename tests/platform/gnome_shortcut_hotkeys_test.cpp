// GNOME custom keyboard shortcuts written through GSettings (keyfile back end, GNOME's
// media-keys schema compiled into a temporary data folder): the program's entries come and go
// with its rows once the event loop runs, what an earlier run or an older version left is
// replaced or removed at the start, and the user's own shortcuts stay as they are. GSettings
// reads its environment once per process, so the whole story is one test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/linux/gnome_shortcut_hotkeys.h"

namespace halvane::platform {
namespace {

const QString kSchemaFolder = QStringLiteral("/usr/share/glib-2.0/schemas");
const QString kMediaKeys = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString kEntry =
    QStringLiteral("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding");
const QString kUserPath =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");
constexpr unsigned kAlt = 1, kControl = 2, kShift = 4;

// gsettings, the command GNOME's own tools use, in this test's environment.
QString gsettings(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
QString list() {
    return gsettings({QStringLiteral("get"), kMediaKeys, QStringLiteral("custom-keybindings")});
}
QString entryKey(const QString& path, const char* key) {
    return gsettings({QStringLiteral("get"), kEntry + u':' + path, QLatin1String(key)});
}

TEST(GnomeShortcutHotkeys, RowsBecomeEntriesAndTheUsersOwnStay) {
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/halvane-gnome-keys-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString schemas = folder.filePath(QStringLiteral("data/glib-2.0/schemas"));
    ASSERT_TRUE(QDir().mkpath(schemas));
    for (const char* file : {"org.gnome.settings-daemon.plugins.media-keys.gschema.xml",
                             "org.gnome.settings-daemon.enums.xml"}) {
        if (!QFile::copy(kSchemaFolder + u'/' + QLatin1String(file),
                         schemas + u'/' + QLatin1String(file))) {
            GTEST_SKIP() << "GNOME's media-keys schema is not installed "
                            "(gnome-settings-daemon-common)";
        }
    }
    ASSERT_EQ(QProcess::execute(QStringLiteral("glib-compile-schemas"), {schemas}), 0);
    qputenv("XDG_DATA_DIRS", folder.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qunsetenv("GSETTINGS_SCHEMA_DIR");

    const auto set = [](const QString& path, const char* key, const QString& value) {
        gsettings({QStringLiteral("set"), kEntry + u':' + path, QLatin1String(key), value});
    };
    // The user's own shortcut (one of them runs the program too, under a name of the user's);
    // what a crashed run of the program left behind, with another key; and what an older
    // version wrote at a path of GNOME's numbering, from where it was installed then.
    const QString leftover = GnomeShortcutHotkeys::entryPath(QStringLiteral("poweroff"));
    const QString older = kUserPath.chopped(2) + QStringLiteral("7/");
    const QString usersOwn = kUserPath.chopped(2) + QStringLiteral("8/");
    gsettings(
        {QStringLiteral("set"), kMediaKeys, QStringLiteral("custom-keybindings"),
         QStringLiteral("['%1', '%2', '%3', '%4']").arg(kUserPath, leftover, older, usersOwn)});
    set(kUserPath, "name", QStringLiteral("Terminal"));
    set(kUserPath, "binding", QStringLiteral("<Control><Alt>t"));
    set(leftover, "name", QStringLiteral("Halvane: Power off"));
    set(leftover, "command", QStringLiteral("'/opt/my apps/halvane' --now poweroff"));
    set(leftover, "binding", QStringLiteral("<Control><Alt>x"));
    set(older, "name", QStringLiteral("Halvane: Suspend"));
    set(older, "command", QStringLiteral("/usr/local/bin/halvane --now suspend"));
    set(older, "binding", QStringLiteral("<Control><Shift>s"));
    set(usersOwn, "name", QStringLiteral("Sleep now"));
    set(usersOwn, "command", QStringLiteral("halvane --now suspend"));
    ASSERT_TRUE(GnomeShortcutHotkeys::offered());

    const QString powerOff = leftover;
    {
        GnomeShortcutHotkeys keys(QStringLiteral("/opt/my apps/halvane"));
        keys.describeHotkey(1, QStringLiteral("Power off"), QStringLiteral("poweroff"));
        EXPECT_FALSE(keys.registerHotkey(2, kControl | kAlt, 'R')) << "an id without a name";
        EXPECT_FALSE(keys.registerHotkey(1, kControl, 0xFF)) << "a key without a name";

        // The rows as the program starts: Power off ticked.
        ASSERT_TRUE(keys.registerHotkey(1, kControl | kAlt, 'P'));
        QCoreApplication::processEvents();
        EXPECT_EQ(list(), QStringLiteral("['%1', '%2', '%3']").arg(kUserPath, powerOff, usersOwn))
            << "the older version's entry is gone, the leftover kept in its place";
        EXPECT_EQ(entryKey(older, "name"), QStringLiteral("''"));
        EXPECT_EQ(entryKey(powerOff, "name"), QStringLiteral("'Halvane: Power off'"));
        EXPECT_EQ(entryKey(powerOff, "command"),
                  QStringLiteral("\"'/opt/my apps/halvane' --now poweroff\""));
        EXPECT_EQ(entryKey(powerOff, "binding"), QStringLiteral("'<Control><Alt>p'"));

        // A changed combination changes the entry, not the list.
        ASSERT_TRUE(keys.registerHotkey(1, kControl | kShift, 0x74));
        QCoreApplication::processEvents();
        EXPECT_EQ(list(), QStringLiteral("['%1', '%2', '%3']").arg(kUserPath, powerOff, usersOwn));
        EXPECT_EQ(entryKey(powerOff, "binding"), QStringLiteral("'<Control><Shift>F5'"));

        keys.unregisterHotkey(1);
        keys.reconcile();
        EXPECT_EQ(list(), QStringLiteral("['%1', '%2']").arg(kUserPath, usersOwn));
        EXPECT_EQ(entryKey(powerOff, "name"), QStringLiteral("''"));
        EXPECT_EQ(entryKey(powerOff, "binding"), QStringLiteral("''"));

        ASSERT_TRUE(keys.registerHotkey(1, kControl | kAlt, 'P'));
    }
    // The end of the program gives its keys back.
    EXPECT_EQ(list(), QStringLiteral("['%1', '%2']").arg(kUserPath, usersOwn));
    EXPECT_EQ(entryKey(usersOwn, "name"), QStringLiteral("'Sleep now'"));
    EXPECT_EQ(entryKey(kUserPath, "name"), QStringLiteral("'Terminal'"));
    EXPECT_EQ(entryKey(kUserPath, "binding"), QStringLiteral("'<Control><Alt>t'"));
}

}  // namespace
}  // namespace halvane::platform
