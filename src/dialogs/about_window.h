#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDialog>

#include "dialogs/credits_scroll.h"
#include "dialogs/help_pages.h"

class QPushButton;
class QTimer;

namespace halvane {

class PictureButton;
class WrappedLink;

// The "About..." window: the program's icon and "OK" in a strip on the left, the support link in
// a strip on the right, and between them credits that scroll upward while the window is shown.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    // `openAddress` hands a web address to the desktop's handler (no at-sign rule).
    explicit AboutWindow(MakerSite site, std::function<void(const QString&)> openAddress = {},
                         QWidget* parent = nullptr);
    ~AboutWindow() override;

    // From the main menu: visible, then the credits start; already visible, nothing changes.
    void showNonModal();
    // From the side panel and the tray: the credits start, then the window runs modally and this
    // returns when it closes. Already open, it only comes to the front.
    void showModal();

    PictureButton* iconButton() const { return iconButton_; }
    QPushButton* okButton() const { return okButton_; }
    WrappedLink* contactLink() const { return contactLink_; }
    QTimer* scrollTimer() const { return scrollTimer_; }
    const CreditsScroll& credits() const { return credits_; }
    // The frame the last tick drew; nothing before the first tick of a showing.
    const std::optional<std::vector<CreditsRow>>& frame() const { return frame_; }

    // The credits' colours: light text on a dark strip.
    static QColor stripColor();
    static QColor textColor();

    // Handlers.
    void onScrollTick();
    void onOkClicked();
    void onClosed();
    void onIconClicked();
    void onContactLinkClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void stopAndRewind();

    MakerSite site_;
    std::function<void(const QString&)> openAddress_;
    CreditsScroll credits_;
    std::optional<std::vector<CreditsRow>> frame_;
    PictureButton* iconButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    WrappedLink* contactLink_ = nullptr;
    QTimer* scrollTimer_ = nullptr;
    QFont creditsFont_;   // the face of the reference font the credits move in
    double scale_ = 1.0;  // how much larger the application's font draws
};

}  // namespace halvane
