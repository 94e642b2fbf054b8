/*
 * Runs a moving test pattern in a full-screen window until a click or, if watched, a pointer
 * movement ends the program. RunPlaceholderDisplay decides from the command line whether to open
 * it. Open builds the window, picture, tile and timer; the timer's tick enters Animate, which
 * stays in its loop of drawing, refreshing, pumping events and sleeping.
 */
#include "platform/win32/placeholder_display.h"

#include <cctype>
#include <memory>
#include <optional>

#include "platform/surface.h"

namespace {

constexpr ColorRef kBlack = 0x000000;
constexpr int kFrameMs = 40;
constexpr int kTile = 64;

// Ends the program on a click over the window's black strip.
class EndOnClick : public WindowEvents {
 public:
  explicit EndOnClick(Host& host) : host_(host) {}
  void OnMouseDown(MouseButton, int, int) override { host_.EndProgram(); }

 private:
  Host& host_;
};

class PlaceholderDisplay : public WindowEvents {
 public:
  PlaceholderDisplay(Host& host, bool hideCursor, bool watchMovement)
      : host_(host), formEvents_(host), hideCursor_(hideCursor), watchMovement_(watchMovement) {}

  void Open() {
    const int w = host_.ScreenWidth(), h = host_.ScreenHeight();
    window_ = host_.CreateWindow({"ピクリム(Main)", WindowKind::Popup, kBlack, true}, &formEvents_);
    window_->SetBounds(0, 0, w, h);
    display_ = window_->CreatePicture("Display", this);
    display_->SetBounds(0, 0, w, h);
    display_->Image().SetBackColor(kBlack);
    tile_ = host_.CreateSurface("Tile");
    DrawTile(*tile_);
    if (hideCursor_) host_.ShowCursor(false);
    // Animate never returns, so a timer tick starts it; called directly, it would keep Open from
    // reaching Show.
    feed_ = host_.CreateTimer([this] { Animate(); });
    feed_->SetInterval(100);
    feed_->SetEnabled(true);
    window_->Show();
  }

  void OnMouseDown(MouseButton, int, int) override { host_.EndProgram(); }

  // The first movement only records where the pointer is; a later one that
  // changes both coordinates ends the program.
  void OnMouseMove(int x, int y) override {
    if (!watchMovement_) return;
    if (!first_) {
      first_ = Point{x, y};
      return;
    }
    // With the first position at (100, 100), a move to (140, 100) does nothing and one to (140,
    // 101) ends the program.
    if (x != first_->x && y != first_->y) host_.EndProgram();
  }

  void OnClose() override {
    if (hideCursor_) host_.ShowCursor(true);
  }

 private:
  static void DrawTile(Surface& tile) {
    tile.Resize(kTile, kTile);
    tile.SetBackColor(0x800080);
    tile.FillRect(8, 8, kTile - 9, kTile - 9, 0xFF80FF);
    tile.FillRect(24, 0, 39, kTile - 1, 0x00C0FF);
  }

  // Fires once and never returns, as the real icon feed does.
  void Animate() {
    feed_->SetEnabled(false);
    for (int frame = 0;; ++frame) {
      DrawFrame(frame);
      display_->Refresh();
      host_.PumpEvents();
      host_.Sleep(kFrameMs);
    }
  }

  void DrawFrame(int frame) {
    Surface& image = display_->Image();
    const int w = image.Width(), h = image.Height();
    image.Clear();
    for (int band = 0; band < 8; ++band) {
      // The bands start an eighth of the width apart and move 6 pixels a frame, wrapping at the
      // right edge. With w = 800, band 2 in frame 110 is at (660 + 200) % 800 = 60. The width must
      // not be 0.
      const int x = (frame * 6 + band * w / 8) % w;
      // Each byte grows by 0x20 a band, up to 0xE0, so none carries into the next; band 1 gives
      // 0x602020.
      const ColorRef color = 0x202020u * static_cast<unsigned>(band) | 0x400000u;
      image.FillRect(x, 0, x + w / 32, h - 1, color);
    }
    // The tile bounces between the edges: the position runs over twice the free distance, and its
    // second half is mirrored. With w = 800 the span is 1472; frame 100 gives 900, past 736, so
    // the tile is at 1472 - 900 = 572. The image must be larger than the tile both ways.
    const int span = 2 * (w - kTile), x = frame * 9 % span, y = frame * 5 % (2 * (h - kTile));
    BitBlt(image, x < w - kTile ? x : span - x, y < h - kTile ? y : 2 * (h - kTile) - y, kTile,
           kTile, *tile_, 0, 0, Rop::SRCPAINT);
    StretchBlt(image, w / 2 - kTile, h / 2 - kTile, 2 * kTile, 2 * kTile, *tile_, 0, 0, kTile,
               kTile, Rop::SRCCOPY);
  }

  Host& host_;
  EndOnClick formEvents_;
  bool hideCursor_, watchMovement_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Picture> display_;
  std::unique_ptr<Surface> tile_;
  std::unique_ptr<Timer> feed_;
  std::optional<Point> first_;
};

// The switch is the second character in upper case, so "/s" gives 'S'; shorter text gives '\0'.
// The cast to unsigned char matters because toupper is undefined for other negative values.
char SwitchOf(const std::string& commandLine) {
  if (commandLine.size() < 2) return '\0';
  return static_cast<char>(std::toupper(static_cast<unsigned char>(commandLine[1])));
}

}  // namespace

void RunPlaceholderDisplay(Host& host) {
  const std::string commandLine = host.CommandLine();
  const char mode = SwitchOf(commandLine);
  if (mode != 'S' && mode != '\0') return;
  // Static because Open returns while the timer callback and the event handlers still point to the
  // object.
  static PlaceholderDisplay display(host, mode == 'S', !commandLine.empty());
  display.Open();
}
