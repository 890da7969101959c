#pragma once

#include <array>

#include <QLabel>

#include "widgets/link_button.h"
#include "widgets/picture_button.h"

namespace halvane {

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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildHelpSection();
    void buildQuickStartSection();
};

}  // namespace halvane
