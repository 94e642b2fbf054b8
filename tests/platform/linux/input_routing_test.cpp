// Pointer and key input of an X11 window as the forms' handlers hear it.
#include "platform/linux/input_routing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes each event as one line into a log the recorders of a test share, so the log shows who
// heard an event and in which order. It holds the log by reference, and the log must outlive it.
class Recorder : public WindowEvents {
 public:
  explicit Recorder(std::string name, std::vector<std::string>& log) : name_(name), log_(log) {}
  void OnMouseDown(MouseButton b, int x, int y) override {
    log_.push_back(name_ + " down " + std::to_string(static_cast<int>(b)) + " " + At(x, y));
  }
  void OnMouseMove(int x, int y) override { log_.push_back(name_ + " move " + At(x, y)); }
  void OnKeyDown(int key) override { log_.push_back(name_ + " key " + std::to_string(key)); }

 private:
  static std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  std::string name_;
  std::vector<std::string>& log_;
};

// X keysyms, as <X11/keysym.h> numbers them.
constexpr unsigned long kXkA = 0x61, kXkShiftA = 0x41, kXkLeft = 0xff51, kXkDown = 0xff54,
                        kXkEscape = 0xff1b, kXkF1 = 0xffbe, kXkShiftL = 0xffe1, kXkKp5 = 0xffb5,
                        kXkMultiKey = 0xff20;

}  // namespace

// Both cases of a letter give the one key code, and a keysym without a Windows key gives 0.
TEST(X11InputRouting, KeysymsGetTheirWindowsKeyCodes) {
  const struct {
    unsigned long keysym;
    int key;
  } cases[] = {{kXkA, 'A'},   {kXkShiftA, 'A'}, {kXkLeft, 37},  {kXkDown, 40},   {kXkEscape, 27},
               {kXkF1, 0x70}, {kXkShiftL, 16},  {kXkKp5, 0x65}, {kXkMultiKey, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(VirtualKeyOfKeysym(c.keysym), c.key) << std::hex << c.keysym;
  }
}

TEST(X11InputRouting, OnlyTheThreeButtonsArePresses) {
  EXPECT_EQ(MouseButtonOfX(1), MouseButton::Left);
  EXPECT_EQ(MouseButtonOfX(2), MouseButton::Middle);
  EXPECT_EQ(MouseButtonOfX(3), MouseButton::Right);
  // X reports wheel steps as presses of buttons 4 to 7; taken as presses they would reach the
  // forms as clicks.
  for (unsigned wheelOrExtra : {0u, 4u, 5u, 6u, 7u, 8u, 9u}) {
    EXPECT_FALSE(MouseButtonOfX(wheelOrExtra)) << wheelOrExtra;
  }
}

// A form with a box at (18, 4) of 988 x 760 and a small box made later over its corner.
TEST(X11InputRouting, PointerGoesToTheTopBoxInItsPixelsElseToTheForm) {
  std::vector<std::string> log;
  Recorder form("form", log), display("display", log), corner("corner", log);
  // Right and bottom lie just outside an area: 18 + 988 = 1006 and 4 + 760 = 764. Later areas lie
  // on top, so the corner wins where both hold the pointer.
  const std::vector<InputArea> areas = {{{18, 4, 1006, 764}, &display}, {{18, 4, 28, 14}, &corner}};
  const auto deliver = [&](InputEvent::Kind kind, int x, int y, unsigned button = 0) {
    DeliverInput({kind, x, y, button, 0}, &form, areas);
  };
  deliver(InputEvent::Kind::Move, 500, 400);
  deliver(InputEvent::Kind::Move, 20, 5);
  deliver(InputEvent::Kind::Move, 17, 400);    // the strip left of the box
  deliver(InputEvent::Kind::Move, 1006, 764);  // just beyond the box's last pixel
  deliver(InputEvent::Kind::Press, 1005, 763, 3);
  deliver(InputEvent::Kind::Press, 500, 400, 4);  // the wheel: nothing
  DeliverInput({InputEvent::Kind::Key, 500, 400, 0, kXkLeft}, &form, areas);
  // Boxes hear positions from their own corner: 500 - 18 = 482 and 400 - 4 = 396. The form hears
  // them unchanged. The key goes to the form although the pointer is over the display, and the
  // right button is logged by its enum value, 1.
  EXPECT_EQ(log, (std::vector<std::string>{"display move 482,396", "corner move 2,1",
                                           "form move 17,400", "form move 1006,764",
                                           "display down 1 987,759", "form key 37"}));
}

TEST(X11InputRouting, ABoxWithoutHandlersSwallowsItsPointerEvents) {
  std::vector<std::string> log;
  Recorder form("form", log);
  // The area has no handler but still covers (5, 5), so the press must not fall through to the
  // form beneath.
  DeliverInput({InputEvent::Kind::Press, 5, 5, 1, 0}, &form, {{{0, 0, 10, 10}, nullptr}});
  EXPECT_TRUE(log.empty());
}
