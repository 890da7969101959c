#pragma once

#include <QWidget>

namespace halvane {

// A progress bar for seconds going by: a sunken groove with the part up to the value filled in
// the palette's highlight colour. A new value repaints only the strip between the old and the
// new end of the filled part, and everything is drawn as solid rectangles: no gradient, no
// stripes, no rounded outline, nothing the raster engine hands to its pool of threads (Qt 6
// splits a fill across many rows over several threads, which wakes them every second).
//
// On the accessibility bus it is a progress bar with the value, as QProgressBar is.
class SecondsBar : public QWidget {
    Q_OBJECT
  public:
    explicit SecondsBar(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    // A value outside the range is ignored, as QProgressBar ignores it.
    void setValue(int value);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int value() const { return value_; }

    // The filled part at `value`, in the bar's coordinates (empty at the minimum).
    QRect filledPart(int value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect groove() const;

    int minimum_ = 0;
    int maximum_ = 100;
    int value_ = 0;
};

}  // namespace halvane
