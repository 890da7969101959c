#pragma once

#include <array>
#include <vector>

#include <QString>

namespace halvane {

// One text row of a credits frame: the top-left corner of its first character cell at (x, y).
struct CreditsRow {
    QString text;
    int x = 0;
    int y = 0;
};

// The About window's credits: 20 rows at a 13-pixel pitch with an eraser row of blanks under
// them, moving up one pixel a tick through a 124-pixel client area and starting over from the
// bottom. Geometry only; the window draws the frame a tick returns.
class CreditsScroll {
  public:
    static constexpr int kStartPosition = 380;
    static constexpr int kRowCount = 20;
    static constexpr int kPitch = 13;
    static constexpr int kBlockHeight = kRowCount * kPitch;  // 260
    static constexpr int kTextX = 60;
    static constexpr int kEraserX = 50;
    static constexpr int kEraserLength = 26;

    // The rows, each filled out with blanks to about the same width as its neighbours.
    static const std::array<QString, kRowCount>& rows();

    // The position of the eraser row; the rows stand above it.
    int creditsPosition() const { return position_; }

    // One tick of the About window's scroll timer: one pixel up, then the frame at the new position
    // (the 20 rows, then the eraser); once the eraser has reached the top, the next tick starts
    // from the bottom again.
    std::vector<CreditsRow> tick();
    // Every way of hiding the window comes here: the next showing starts a fresh cycle.
    void rewind() { position_ = kStartPosition; }

    static std::vector<CreditsRow> frameAt(int position);

  private:
    int position_ = kStartPosition;
};

}  // namespace halvane
