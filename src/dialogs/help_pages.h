#pragma once

#include <QLatin1String>
#include <QString>

namespace halvane {

// The help pages, addressed by the relative paths the program has always used; openTarget
// resolves them against the folder the program's "data" folder is in.
inline constexpr QLatin1String kReferencePage{"data\\help.html"};
// "data\1.html" to "data\6.html".
QString numberedHelpPage(int number);

// The page of a tab's own "Help" button and of its picture: "CountDown Timer" 1, "Timer of
// system time" 2, "CPU Timer" 3, "Options" 4 (that tab has a picture only). Empty outside 0..3.
QString tabHelpPage(int tabIndex);
// The page of the side panel's context-help icon for the current tab: 2, 4, 5, 6. Empty
// outside 0..3 (no tab selected).
QString contextHelpPage(int tabIndex);

// The maker's web site, fixed when the program is built.
struct MakerSite {
    QString home;     // "Check updates"
    QString contact;  // "Send email to support", a web page
    static MakerSite builtIn();
};

// What the side panel's "Support" and "Check Updates" open: the address with "?ID=L" appended
// (joined with '&' to an address that carries a query already).
QString withLinkQuery(const QString& address);

}  // namespace halvane
