#pragma once

#include "platform/autorun_operations.h"

namespace halvane::platform {

// Autorun through the XDG autostart folder: the entry "halvane.desktop".
//
// On, the entry starts the given program (Exec= the absolute path, quoted and escaped as desktop
// entries require, so that blanks, quotes, backslashes, '$', '`' and '%' survive) and is
// enabled. Off, an existing entry is kept with Hidden=true (which XDG autostart reads as
// "deleted"), keeping its Exec line; where there is no entry, none is written. Lines of the entry
// that are not ours are kept. The file is replaced atomically and only when its content changes.
//
// Only a regular file of at most 64 KiB is read, opened without waiting and checked once open;
// anything else there (a FIFO, a device, a folder, a larger file, one that cannot be read) is
// left alone, neither read nor replaced nor removed, and said once (takeNotice()): autorun
// cannot be switched then. A link is followed, as with the settings file: the file it leads to
// is read and replaced, and the link stays.
class DesktopAutorun final : public AutorunOperations {
  public:
    explicit DesktopAutorun(QString directory);

    // $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when XDG_CONFIG_HOME is unset, empty
    // or not an absolute path.
    static QString defaultDirectory();

    // The full path of the entry file.
    QString entryPath() const;

    bool writeEntry(const QString& programPath) override;
    QString takeNotice() override;

    // The Exec= value that starts the program: the path as one quoted argument, escaped first
    // for the command line and then for the desktop entry's string syntax.
    static QString execValue(const QString& programPath);

  private:
    void leftAlone(const QString& path, const QString& why);

    QString directory_;
    bool told_ = false;
    QString notice_;
};

}  // namespace halvane::platform
