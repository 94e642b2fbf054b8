/*
 * Simulates a window system for tests: time is the host's own clock, and timers and scheduled
 * actions run inside calls that pump events. ServeUntil alternates PumpEvents, which runs what is
 * due through RunDue, with AdvanceToNextEvent, which jumps the clock to the next due moment.
 * Windows, pictures, labels and buttons enter themselves in the host's collections when built and
 * leave them when destroyed, so lookups by name meet live objects and the host must outlive them.
 * The program ends by an exception, ProgramEnded, which unwinds through whatever handler is
 * running.
 */
#include "platform/fakes/test_host.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

// A handle on an entry of the host's timers_. The state lives there, under an id, so that RunDue
// can find out by id whether a tick has destroyed its own timer.
class TestTimer : public Timer {
 public:
  TestTimer(TestHost& host, int id) : host_(host), id_(id) {}
  ~TestTimer() override { host_.timers_.erase(id_); }
  void SetInterval(int ms) override {
    State().interval = ms;
    Rearm();
  }
  int Interval() const override { return host_.timers_.at(id_).interval; }
  void SetEnabled(bool on) override {
    State().enabled = on;
    Rearm();
  }
  bool Enabled() const override { return host_.timers_.at(id_).enabled; }

 private:
  TestHost::TimerState& State() { return host_.timers_.at(id_); }
  // Restarts the countdown from now, also when the timer is disabled. An interval of 0 counts as 1
  // ms, so the due time lies ahead of the clock.
  void Rearm() { State().due = host_.clock_.NowMs() + std::max(State().interval, 1); }
  TestHost& host_;
  int id_;
};

TestWindow::TestWindow(TestHost& host, const WindowSpec& look, WindowEvents* events,
                       NativeHandle handle)
    : host_(host), look_(look), events_(events), handle_(handle) {
  host_.windows_.push_back(this);
}

TestWindow::~TestWindow() { std::erase(host_.windows_, this); }

void TestWindow::SetClientSize(int w, int h) {
  const bool framed = look_.kind != WindowKind::Popup;
  bounds_.right = bounds_.left + w + (framed ? kFrameWidth : 0);
  bounds_.bottom = bounds_.top + h + (framed ? kFrameHeight : 0);
}

void TestWindow::ShowModal() {
  shown_ = true;
  wasModal_ = true;
  // Also returns with the window still open when no timer or scheduled action is left that could
  // close it.
  host_.ServeUntil([this] { return !open_; });
}

// The window is gone after its close handler, also when the handler ends the program.
void TestWindow::Close() {
  // A window stays open while its handler runs, so an EndProgram called from OnClose meets it
  // again; closing_ makes that second Close return at once.
  if (!open_ || closing_) return;
  closing_ = true;
  try {
    if (events_) events_->OnClose();
  } catch (...) {
    open_ = false;
    throw;
  }
  open_ = false;
}

std::unique_ptr<Picture> TestWindow::CreatePicture(const std::string& name, WindowEvents* events) {
  return std::make_unique<TestPicture>(host_, name, events);
}

std::unique_ptr<Label> TestWindow::CreateLabel(const std::string& name, const LabelStyle& style) {
  return std::make_unique<TestLabel>(host_, name, style);
}

std::unique_ptr<Button> TestWindow::CreateButton(const std::string& name,
                                                 std::function<void()> onClick) {
  return std::make_unique<TestButton>(host_, name, std::move(onClick));
}

TestPicture::TestPicture(TestHost& host, const std::string& name, WindowEvents* events)
    : host_(host), image_(name), events_(events) {
  image_.SetObserver(&recorder_);
  host_.pictures_.insert(this);
}

TestPicture::~TestPicture() { host_.pictures_.erase(this); }

void TestPicture::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  // The bounds include the border, the image does not: it loses kBorder on each side.
  const int inset = border_ ? 2 * kBorder : 0;
  image_.Resize(w - inset, h - inset);
}

std::unique_ptr<Picture> TestPicture::CreatePicture(const std::string& name, WindowEvents* events) {
  return std::make_unique<TestPicture>(host_, name, events);
}

std::unique_ptr<Label> TestPicture::CreateLabel(const std::string& name, const LabelStyle& style) {
  return std::make_unique<TestLabel>(host_, name, style);
}

std::unique_ptr<Button> TestPicture::CreateButton(const std::string& name,
                                                  std::function<void()> onClick) {
  return std::make_unique<TestButton>(host_, name, std::move(onClick));
}

TestLabel::TestLabel(TestHost& host, const std::string& name, const LabelStyle& style)
    : TestControl(name), host_(host), style_(style) {
  host_.labels_.insert(this);
}

TestLabel::~TestLabel() { host_.labels_.erase(this); }

TestButton::TestButton(TestHost& host, const std::string& name, std::function<void()> onClick)
    : TestControl(name), host_(host), onClick_(std::move(onClick)) {
  host_.buttons_.insert(this);
}

TestButton::~TestButton() { host_.buttons_.erase(this); }

void TestPicture::Refresh() {
  // The operations recorded since the observer was attached go to the frame log with the image.
  // RunDue reads the count of this same log for actions that wait for a frame.
  std::vector<DrawOp> ops = recorder_.Take();
  host_.frames_.Record(image_.Name(), image_, std::move(ops));
}

TestHost::TestHost(int screenW, int screenH) : screenW_(screenW), screenH_(screenH) {}

TestHost::~TestHost() = default;

std::unique_ptr<Window> TestHost::CreateWindow(const WindowSpec& look, WindowEvents* events) {
  return std::make_unique<TestWindow>(*this, look, events, nextHandle_++);
}

std::unique_ptr<Surface> TestHost::CreateSurface(const std::string& name) {
  return std::make_unique<Surface>(name);
}

std::unique_ptr<Timer> TestHost::CreateTimer(std::function<void()> onTick) {
  // Ids are not reused, so an id that RunDue has collected cannot come to mean a newer timer.
  const int id = nextTimer_++;
  timers_[id].onTick = std::move(onTick);
  return std::make_unique<TestTimer>(*this, id);
}

bool TestHost::WindowWithCaptionExists(const std::string& caption) {
  if (FindWindow(caption)) return true;
  return std::any_of(foreign_.begin(), foreign_.end(),
                     [&](const auto& w) { return w.second.first == caption; });
}

std::optional<Rect> TestHost::WindowRect(NativeHandle window) {
  // Foreign and own windows draw their handles from one counter, so a handle is found in one group
  // at most.
  if (auto it = foreign_.find(window); it != foreign_.end()) return it->second.second;
  for (TestWindow* w : windows_) {
    if (w->Handle() == window && w->IsOpen()) return w->Bounds();
  }
  return std::nullopt;
}

// A count, not a flag: two hides need two shows to balance.
void TestHost::ShowCursor(bool show) { cursorCount_ += show ? 1 : -1; }

NativeHandle TestHost::AddForeignWindow(const std::string& caption, Rect rect) {
  const NativeHandle h = nextHandle_++;
  foreign_[h] = {caption, rect};
  return h;
}

void TestHost::AtFrame(int frames, std::function<void()> action) {
  // Both limits are absolute and both must be met; the 0 given for the time is met from the start,
  // as is the frame count of 0 in AtTime.
  scheduled_.push_back({frames, 0, std::move(action)});
}

void TestHost::AtTime(std::uint64_t ms, std::function<void()> action) {
  scheduled_.push_back({0, ms, std::move(action)});
}

bool TestHost::RunDue() {
  bool ran = false;
  for (std::size_t i = 0; i < scheduled_.size();) {
    if (frames_.Count() >= scheduled_[i].frames && clock_.NowMs() >= scheduled_[i].ms) {
      // Taken out before it runs: the action may schedule others, which can move the vector's
      // storage, or throw, and must not run twice. The index stays, since the next entry slides
      // into its place.
      std::function<void()> action = std::move(scheduled_[i].action);
      scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(i));
      action();
      ran = true;
    } else {
      ++i;
    }
  }
  // Ids are collected first because a tick may create or destroy timers while the map is being
  // walked.
  std::vector<int> due;
  for (auto& [id, t] : timers_) {
    if (t.enabled && !t.running && clock_.NowMs() >= t.due) due.push_back(id);
  }
  for (int id : due) {
    auto it = timers_.find(id);
    // An earlier tick of this pass may have destroyed or disabled this timer.
    if (it == timers_.end() || !it->second.enabled) continue;
    // Counted from now, so missed intervals collapse into one tick: with an interval of 100, due
    // at 100 and the clock at 350, it ticks once and is next due at 450.
    it->second.due = clock_.NowMs() + std::max(it->second.interval, 1);
    // Keeps a tick that sleeps or pumps from being collected again by the nested RunDue.
    it->second.running = true;
    // A copy, because the tick may destroy its timer and with it the stored function.
    std::function<void()> tick = it->second.onTick;
    try {
      tick();
    } catch (...) {
      // Without this, a timer whose tick threw would count as running for good and never be due
      // again.
      if (auto again = timers_.find(id); again != timers_.end()) again->second.running = false;
      throw;
    }
    if (auto again = timers_.find(id); again != timers_.end()) again->second.running = false;
    ran = true;
  }
  return ran;
}

bool TestHost::AdvanceToNextEvent() {
  std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
  for (const auto& [id, t] : timers_) {
    // A running timer cannot tick, so waiting for it would bring nothing; likewise, time alone
    // cannot release an action whose frame has not come.
    if (t.enabled && !t.running) next = std::min(next, t.due);
  }
  for (const Scheduled& s : scheduled_) {
    if (frames_.Count() >= s.frames) next = std::min(next, s.ms);
  }
  if (next == std::numeric_limits<std::uint64_t>::max()) return false;
  // Only forwards: an action from AtFrame has time 0, which would otherwise set the clock back to
  // the start.
  if (next > clock_.NowMs()) clock_.SetMs(next);
  return true;
}

void TestHost::PumpEvents() {
  // Turns a wait that would never end, such as one with a timer ticking forever, into a test
  // failure.
  if (++pumps_ > pumpBudget_) throw std::runtime_error("test host: event pump budget exhausted");
  RunDue();
}

void TestHost::Sleep(int ms) {
  if (keepSleeps_) sleeps_.push_back(ms);
  // Time moves in one jump before the single pump, so a 10 ms timer ticks once in a sleep of 100.
  // A sleep of 0 still pumps.
  if (ms > 0) clock_.AdvanceMs(static_cast<std::uint64_t>(ms));
  PumpEvents();
}

void TestHost::ServeUntil(const std::function<bool()>& done) {
  while (!done()) {
    PumpEvents();
    // Asked again before the clock moves, so that no time passes once the goal is reached.
    if (done()) return;
    if (!AdvanceToNextEvent()) return;  // nothing can happen any more
  }
}

void TestHost::RunUntilNoWindows() {
  ServeUntil([this] { return OpenWindows().empty(); });
}

void TestHost::EndProgram() {
  ended_ = true;
  // If a close handler ends the program itself, the nested call closes the remaining windows and
  // its exception leaves this loop.
  for (TestWindow* w : OpenWindows()) w->Close();
  throw ProgramEnded{};
}

std::vector<TestWindow*> TestHost::OpenWindows() const {
  std::vector<TestWindow*> open;
  for (TestWindow* w : windows_) {
    if (w->IsOpen()) open.push_back(w);
  }
  return open;
}

TestWindow* TestHost::FindWindow(const std::string& caption) const {
  for (TestWindow* w : windows_) {
    if (w->IsOpen() && w->Look().caption == caption) return w;
  }
  return nullptr;
}

// Pictures of a closed window are found too, until they are destroyed. Among namesakes, the order
// of creation does not decide.
TestPicture* TestHost::FindPicture(const std::string& name) const {
  for (TestPicture* p : pictures_) {
    if (p->Image().Name() == name) return p;
  }
  return nullptr;
}

TestLabel* TestHost::FindLabel(const std::string& name) const {
  for (TestLabel* l : labels_) {
    if (l->Name() == name) return l;
  }
  return nullptr;
}

TestButton* TestHost::FindButton(const std::string& name) const {
  for (TestButton* b : buttons_) {
    if (b->Name() == name) return b;
  }
  return nullptr;
}

void CloseBySystem(TestHost& host, TestWindow& window) {
  window.Close();
  // Closing the last open window does not return to the caller: EndProgram throws.
  if (host.OpenWindows().empty()) host.EndProgram();
}

void DeliverDisplayChange(TestWindow& window) {
  if (window.Events()) window.Events()->OnDisplayChange();
}

namespace {

class LimitedPixelStore final : public PixelStore {
 public:
  explicit LimitedPixelStore(const std::size_t& maxPixels) : maxPixels_(maxPixels) {}
  Pixel* Allocate(int w, int h) override {
    // Multiplied as size_t, since 50000 x 50000 would overflow an int. The limit holds for one
    // allocation, not for the sum of all surfaces, and a size exactly at it passes.
    if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > maxPixels_) {
      throw std::bad_alloc();
    }
    return memory_->Allocate(w, h);
  }

 private:
  const std::size_t& maxPixels_;  // the host's limit of the moment
  std::unique_ptr<PixelStore> memory_ = MakeMemoryPixelStore();
};

}  // namespace

std::unique_ptr<Surface> LimitedMemoryTestHost::CreateSurface(const std::string& name) {
  // The store refers to the host's maxPixels_, so a changed limit also governs later allocations
  // of existing surfaces. Picture images are built without this store and are not limited.
  return std::make_unique<Surface>(name, std::make_unique<LimitedPixelStore>(maxPixels_));
}
