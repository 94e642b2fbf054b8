// A host for tests and the render tool: windows are records, time is a
// TestClock that moves only by sleeps and idle waits, events are actions a
// test schedules, every picture refresh goes to the frame log, and the texts
// are the Windows program's (or English, as a test chooses).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/fakes/frame_log.h"
#include "platform/fakes/test_clock.h"
#include "platform/host.h"
#include "platform/japanese_texts.h"

class TestHost;

class TestWindow : public Window {
 public:
  // The frame a test window adds around its client area (not for popups).
  static constexpr int kFrameWidth = 8, kFrameHeight = 27;

  TestWindow(TestHost& host, const WindowSpec& look, WindowEvents* events, NativeHandle handle);
  ~TestWindow() override;
  void SetBounds(int x, int y, int w, int h) override { bounds_ = {x, y, x + w, y + h}; }
  Rect Bounds() const override { return bounds_; }
  void SetClientSize(int w, int h) override;
  void Show() override { shown_ = true; }
  void ShowModal() override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  NativeHandle Handle() const override { return handle_; }
  void MakeChildOf(NativeHandle parent) override { parent_ = parent; }
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;

  // The user closes the window by its frame (WM_CLOSE).
  void PressCloseBox() { Close(); }

  const WindowSpec& Look() const { return look_; }
  WindowEvents* Events() const { return events_; }
  bool Shown() const { return shown_; }
  bool WasModal() const { return wasModal_; }
  NativeHandle Parent() const { return parent_; }

 private:
  TestHost& host_;
  WindowSpec look_;
  WindowEvents* events_;
  NativeHandle handle_;
  Rect bounds_;
  NativeHandle parent_ = 0;
  bool open_ = true, closing_ = false, shown_ = false, wasModal_ = false;
};

class TestPicture : public Picture {
 public:
  static constexpr int kBorder = 2;  // each side

  TestPicture(TestHost& host, const std::string& name, WindowEvents* events);
  ~TestPicture() override;
  Surface& Image() override { return image_; }
  void SetBorder(bool border) override { border_ = border; }
  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void Refresh() override;
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;
  NativeHandle Handle() const override { return 0; }

  WindowEvents* Events() const { return events_; }
  bool HasBorder() const { return border_; }

 private:
  TestHost& host_;
  Surface image_;
  WindowEvents* events_;
  OpRecorder recorder_;
  Rect bounds_;
  bool border_ = false;
};

// A control as a record of what it was told.
template <typename Base>
class TestControl : public Base {
 public:
  explicit TestControl(std::string name) : name_(std::move(name)) {}
  void SetBounds(int x, int y, int w, int h) override { bounds_ = {x, y, x + w, y + h}; }
  Rect Bounds() const override { return bounds_; }
  void SetText(const std::string& text) override {
    text_ = text;
    ++textChanges_;
  }
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec& font) override { font_ = font; }
  NativeHandle Handle() const override { return 0; }

  const std::string& Name() const { return name_; }
  const FontSpec& Font() const { return font_; }
  int TextChanges() const { return textChanges_; }

 private:
  std::string name_;
  Rect bounds_;
  std::string text_;
  FontSpec font_;
  int textChanges_ = 0;
};

class TestLabel : public TestControl<Label> {
 public:
  TestLabel(TestHost& host, const std::string& name, const LabelStyle& style);
  ~TestLabel() override;
  const LabelStyle& Style() const { return style_; }

 private:
  TestHost& host_;
  LabelStyle style_;
};

class TestButton : public TestControl<Button> {
 public:
  TestButton(TestHost& host, const std::string& name, std::function<void()> onClick);
  ~TestButton() override;
  // The user clicks the button.
  void Click() {
    if (onClick_) onClick_();
  }

 private:
  TestHost& host_;
  std::function<void()> onClick_;
};

struct CaptionAnimation {
  NativeHandle window;
  Rect from, to;
};

class TestHost : public Host {
 public:
  explicit TestHost(int screenW = 1024, int screenH = 768);
  ~TestHost() override;

  // Host
  int ScreenWidth() const override { return screenW_; }
  int ScreenHeight() const override { return screenH_; }
  std::vector<Rect> OtherMonitors() const override { return otherMonitors_; }
  int Dpi() const override { return dpi_; }
  std::unique_ptr<Window> CreateWindow(const WindowSpec& look, WindowEvents* events) override;
  std::unique_ptr<Surface> CreateSurface(const std::string& name) override;
  std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) override;
  bool WindowWithCaptionExists(const std::string& caption) override;
  std::optional<Rect> WindowRect(NativeHandle window) override;
  void AnimateCaption(NativeHandle window, Rect from, Rect to) override {
    animations_.push_back({window, from, to});
  }
  void ShowCursor(bool show) override;
  std::optional<Point> CursorPos() override { return cursor_; }
  void PumpEvents() override;
  void Sleep(int ms) override;
  void RunUntilNoWindows() override;
  [[noreturn]] void EndProgram() override;
  std::uint64_t NowMicros() override { return clock_.NowMicros(); }
  void Report(const std::string& line) override { reports_.push_back(line); }
  // The Windows program's Japanese, or the English as written after SetEnglishTexts.
  std::string Text(const char* english) const override {
    return englishTexts_ ? english : JapaneseText(english);
  }

  // What a test arranges
  void SetCursorPos(std::optional<Point> p) { cursor_ = p; }
  void SetOtherMonitors(std::vector<Rect> rects) { otherMonitors_ = std::move(rects); }
  void SetDpi(int dpi) { dpi_ = dpi; }
  // Texts as the Linux program shows them under an English locale.
  void SetEnglishTexts() { englishTexts_ = true; }
  // A window of another program: found by caption, with a rectangle.
  NativeHandle AddForeignWindow(const std::string& caption, Rect rect = {});
  // Runs the action at the first event pump once `frames` refreshes have been logged.
  void AtFrame(int frames, std::function<void()> action);
  // Runs the action at the first event pump once the clock has reached `ms`.
  void AtTime(std::uint64_t ms, std::function<void()> action);
  // Disables every timer, so a test can drive a loaded form by hand.
  void StopTimers() {
    for (auto& entry : timers_) entry.second.enabled = false;
  }
  // Any pump beyond this many throws std::runtime_error, so a runaway loop fails its test.
  void SetPumpBudget(std::int64_t pumps) { pumpBudget_ = pumps; }
  // False: sleeps still pass time but are not logged (long runs, whose log would grow).
  void SetKeepSleeps(bool keep) { keepSleeps_ = keep; }

  // What a test reads back
  TestClock& Clock() { return clock_; }
  FrameLog& Frames() { return frames_; }
  std::int64_t Pumps() const { return pumps_; }
  const std::vector<int>& Sleeps() const { return sleeps_; }
  const std::vector<std::string>& Reports() const { return reports_; }
  int CursorShowCount() const { return cursorCount_; }  // as Windows counts: 0 shown, -1 hidden
  bool Ended() const { return ended_; }
  std::vector<TestWindow*> OpenWindows() const;
  TestWindow* FindWindow(const std::string& caption) const;
  TestPicture* FindPicture(const std::string& name) const;
  TestLabel* FindLabel(const std::string& name) const;
  TestButton* FindButton(const std::string& name) const;
  const std::vector<CaptionAnimation>& Animations() const { return animations_; }

 private:
  friend class TestWindow;
  friend class TestPicture;
  friend class TestLabel;
  friend class TestButton;
  friend class TestTimer;
  struct Scheduled {
    int frames;
    std::uint64_t ms;
    std::function<void()> action;
  };
  struct TimerState {
    int interval = 0;
    bool enabled = false, running = false;
    std::uint64_t due = 0;
    std::function<void()> onTick;
  };

  // One round of due actions and timers; true when something ran.
  bool RunDue();
  // Moves the clock to the next timer or scheduled time; false when nothing waits.
  bool AdvanceToNextEvent();
  void ServeUntil(const std::function<bool()>& done);

  int screenW_, screenH_;
  std::optional<Point> cursor_;
  std::vector<Rect> otherMonitors_;
  TestClock clock_;
  FrameLog frames_;
  std::vector<Scheduled> scheduled_;
  std::map<int, TimerState> timers_;
  int nextTimer_ = 1;
  std::vector<TestWindow*> windows_;
  std::set<TestPicture*> pictures_;
  std::set<TestLabel*> labels_;
  std::set<TestButton*> buttons_;
  std::vector<CaptionAnimation> animations_;
  int dpi_ = 96;
  bool englishTexts_ = false;
  std::map<NativeHandle, std::pair<std::string, Rect>> foreign_;
  NativeHandle nextHandle_ = 0x1000;
  std::int64_t pumps_ = 0, pumpBudget_ = 50'000'000;
  std::vector<int> sleeps_;
  std::vector<std::string> reports_;
  bool keepSleeps_ = true;
  int cursorCount_ = 0;
  bool ended_ = false;
};

// ---- The screen changing, and memory running short ----

// The system closes the window (WM_CLOSE): its close handler runs, and with
// no window of the program left the program ends, as it does on Windows.
void CloseBySystem(TestHost& host, TestWindow& window);

// The system tells the window that the screen changed (WM_DISPLAYCHANGE).
void DeliverDisplayChange(TestWindow& window);

// A test host whose off-screen surfaces hold at most maxPixels pixels each:
// a larger image is refused with std::bad_alloc, as a DIB section the system
// cannot give.
class LimitedMemoryTestHost : public TestHost {
 public:
  LimitedMemoryTestHost(std::size_t maxPixels, int screenW, int screenH)
      : TestHost(screenW, screenH), maxPixels_(maxPixels) {}
  std::unique_ptr<Surface> CreateSurface(const std::string& name) override;
  // From now on, for every surface made so far too.
  void SetMaxPixels(std::size_t maxPixels) { maxPixels_ = maxPixels; }

 private:
  std::size_t maxPixels_;
};
