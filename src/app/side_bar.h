#pragma once

#include <array>
#include <vector>

#include <QLabel>

#include "widgets/link_button.h"
#include "widgets/picture_button.h"

namespace halvane {

// The side bar's colours (see SideBar::colours()).
struct SideBarColours {
    QColor background, header, frame, body, panel, arrow;
    QColor link, linkHover, headerLink, headerHover;
    bool operator==(const SideBarColours&) const = default;
};

// The main window's left column: the Help section (header, context-help icon, four links) and
// below it the Quick-start section (header, six countdown presets). Each section opens and
// closes by its header; the Quick-start panel follows the Help section's height.
class SideBar : public QLabel {
    Q_OBJECT
  public:
    explicit SideBar(QWidget* parent = nullptr);

    bool helpExpanded() const;
    void setHelpExpanded(bool expanded);
    bool quickStartExpanded() const;
    void setQuickStartExpanded(bool expanded);
    // Places the Quick-start panel below the Help section as it is now.
    void layOut();
    void toggleHelp();
    void toggleQuickStart();
    // A click on the Quick-start panel's own background: it takes the side bar's colour.
    void recolourQuickStartPanel();

    // What it is drawn in: in a light palette the side bar's own blues, in a dark one surfaces
    // made from the palette with links and arrows readable on them.
    const SideBarColours& colours() const { return colours_; }

    // Help section
    LinkButton* helpHeader = nullptr;     // " Help"
    QLabel* helpHeaderPicture = nullptr;  // toggles the section as the header does
    QLabel* helpBody = nullptr;           // its visibility is the section's state
    QLabel* helpBodyFrame = nullptr;
    QLabel* helpCollapsedArrow = nullptr;
    QLabel* helpExpandedArrow = nullptr;
    PictureButton* contextHelpButton = nullptr;  // help for the current tab
    // "Reference", "About programm...", "Support", "Check Updates"
    std::array<LinkButton*, 4> helpLinks{};

    // Quick-start section
    QWidget* quickStartPanel = nullptr;
    LinkButton* quickStartHeader = nullptr;  // " Quick start, to sleep"
    QLabel* quickStartHeaderPicture = nullptr;
    QLabel* quickStartBody = nullptr;  // its visibility is the section's state
    QLabel* quickStartBottomLine = nullptr;
    QLabel* quickStartIcon = nullptr;
    QLabel* quickStartExpandedArrow = nullptr;
    QLabel* quickStartCollapsedArrow = nullptr;
    std::array<LinkButton*, 6> quickStartLinks{};  // "in 15 minuts" .. "in 4 hours"

    // How much wider than its place at this font the bar is, so that a text longer than the
    // English shows whole (0 in English).
    int widenedBy() const { return widenedBy_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The sizes of the faces at the reference font, in points: the window's, the headers' (bold)
    // and the Help links'.
    static constexpr double kWindowPoints = 9.0;
    static constexpr double kHeaderPoints = 8.0;
    static constexpr double kHelpLinkPoints = 8.25;  // 11 pixels

    // What a child does when the side bar widens for a text longer than the English: keep its
    // place, grow with the bar (a section's background), or move with its right edge (an arrow).
    enum class Widen { Keep, Grow, Follow };
    // A child's place at the reference font, its face's size there (0: not its own), and for a
    // link the reference x its text's room ends at (0: its own place's right edge).
    struct Place {
        QWidget* widget;
        QRect reference;
        double points;
        Widen widen;
        int roomEnd;
    };

    void buildHelpSection();
    void buildQuickStartSection();
    void place(QWidget* widget, QRect reference, double points = 0, Widen widen = Widen::Keep,
               int roomEnd = 0);
    // The places and faces for the window's font, grown from those of the reference font.
    void fitToFont();
    void applyColours();
    QFont sourceFont() const;
    QPalette sourcePalette() const;

    std::vector<Place> places_;
    double scale_ = 1.0;
    int widenedBy_ = 0;
    SideBarColours colours_;
    bool adjusting_ = false;
};

}  // namespace halvane
