#pragma once

#include <QString>
#include <QStringList>

#include "platform/message_box.h"
#include "platform/shell_operations.h"

namespace halvane {

// openTarget: every help page, web page and e-mail address the program opens goes through here.
class TargetOpener {
  public:
    // `helpBase` is the folder relative help paths resolve against (the one holding "data").
    // A null shell opens nothing. A target the shell cannot open is named in an error box of
    // `messages` (none without it).
    TargetOpener(platform::ShellOperations* shell, QString helpBase,
                 platform::MessageBoxOperations* messages = nullptr);

    // A target with an at sign anywhere becomes a "mailto:" address; a relative path is made
    // absolute against the help base; anything else (a web address, an absolute path) goes
    // unchanged to the desktop's default handler.
    void openTarget(const QString& target) const;
    // Straight to the handler, without the at-sign rule: the About window's icon and link.
    void openAddress(const QString& address) const;

    // What openTarget hands to the handler.
    QString resolve(const QString& target) const;
    // The language folders inside "data" that hold translated pages, the closest first ("de";
    // "zh_CN", "zh"): a page of "data" that one of them holds opens from there. None: the pages
    // of "data" itself.
    void setHelpFolders(QStringList folders) { helpFolders_ = std::move(folders); }
    const QString& helpBase() const { return helpBase_; }

  private:
    platform::ShellOperations* shell_;
    QString helpBase_;
    QStringList helpFolders_;
    platform::MessageBoxOperations* messages_;
};

}  // namespace halvane
