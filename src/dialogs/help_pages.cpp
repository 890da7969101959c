/*
 * Builds the relative help-page paths for tabs and the side panel, the built-in site addresses and
 * the link query. Both tab lookups reject indexes outside 0..3 before handing a page number to
 * numberedHelpPage.
 */
#include "dialogs/help_pages.h"

#include "build_config.h"

namespace halvane {

QString numberedHelpPage(int number) {
    return QStringLiteral("data\\%1.html").arg(number);
}

QString tabHelpPage(int tabIndex) {
    if (tabIndex < 0 || tabIndex > 3) {
        return {};
    }
    return numberedHelpPage(tabIndex + 1);
}

QString contextHelpPage(int tabIndex) {
    // Context page for each tab index: index 1 yields "data\4.html".
    static constexpr int kPages[4] = {2, 4, 5, 6};
    if (tabIndex < 0 || tabIndex > 3) {
        return {};
    }
    return numberedHelpPage(kPages[tabIndex]);
}

MakerSite MakerSite::builtIn() {
    return {QStringLiteral(HALVANE_HOME_URL), QStringLiteral(HALVANE_CONTACT_URL)};
}

QString withLinkQuery(const QString& address) {
    const QChar joint = address.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return address + joint + QStringLiteral("ID=L");
}

}  // namespace halvane
