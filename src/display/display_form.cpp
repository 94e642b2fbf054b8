#include "display/display_form.h"

#include <new>
#include <stdexcept>

#include "common/captions.h"
#include "common/screen_scale.h"
#include "display/apply_colors.h"
#include "display/grid.h"

namespace {

constexpr int kLeftArrow = 37;
constexpr int kRightArrow = 39;

}  // namespace

DisplayForm::DisplayForm(Host& host, const StartRequest& start, Random& random, Settings& settings,
                         IconSource& icons, Mci& mci, ListOpener openList, KeyEnding keys)
    : host_(host),
      start_(start),
      random_(random),
      settings_(settings),
      icons_(icons),
      mci_(mci),
      openList_(std::move(openList)),
      keys_(keys) {}

DisplayForm::~DisplayForm() = default;

bool DisplayForm::RunMode() const { return start_.mode == StartMode::Run && start_.switchGiven; }

void DisplayForm::Show() {
  window_ = host_.CreateWindow({host_.Text(DisplayCaption), WindowKind::Popup, 0, true}, this);
  window_->SetBounds(0, 0, host_.ScreenWidth(), host_.ScreenHeight());
  display_ = window_->CreatePicture("Display", &boxEvents_);
  orgn_ = host_.CreateSurface("Pic_Orgn");
  dummy_ = host_.CreateSurface("Pic_Dummy");
  copy_ = host_.CreateSurface("Pic_Copy");
  null_ = host_.CreateSurface("Pic_Null");
  context_ = std::make_unique<DisplayContext>(host_, random_, settings_, *display_, *orgn_, *dummy_,
                                              *copy_, *null_);
  timer1_ = host_.CreateTimer([this] { Feed(); });
  timer2_ = host_.CreateTimer([this] { cd_->Tick(); });
  cd_ = std::make_unique<CdMonitor>(mci_, settings_, *timer2_);
  Load();
  window_->Show();
  CoverOtherMonitors();
}

void DisplayForm::CoverOtherMonitors() {
  for (const Rect& monitor : host_.OtherMonitors()) {
    coverEvents_.push_back(std::make_unique<WatchedAreaEvents>(*this));
    covers_.push_back(
        host_.CreateWindow({"", WindowKind::Popup, 0, true}, coverEvents_.back().get()));
    covers_.back()->SetBounds(monitor.left, monitor.top, monitor.Width(), monitor.Height());
    covers_.back()->Show();
  }
}

void DisplayForm::Load() {
  DisplayContext& d = *context_;
  if (RunMode()) {
    host_.ShowCursor(false);
    cursorHidden_ = true;
  }
  // The scaling of the moment, for the whole life of the display; the scaled
  // layout stays in memory, like the random colours.
  d.scale = ScreenScale(host_.Dpi());
  ScaleIconLayout(settings_, d.scale);
  // A screen too large for the buffers ends the display at once, rather than
  // leaving effects to draw into surfaces of the wrong size.
  try {
    LayOutGrid(d, host_.ScreenWidth(), host_.ScreenHeight());
  } catch (const std::bad_alloc&) {
    EndDisplay();
  } catch (const std::length_error&) {
    EndDisplay();
  }
  ApplyColors(d);
  d.Display.SetStretchMode(StretchMode::COLORONCOLOR);
  d.CycleStart = true;
  d.EffectSlot = 8;
  cd_->Open();
  timer1_->SetInterval(100);
  timer1_->SetEnabled(true);
}

void DisplayForm::Feed() {
  timer1_->SetEnabled(false);
  list_ = openList_();
  // The clear's snapshot and the fill's holding area take turns in memory: a
  // buffer refused between cycles ends the display, as at its start.
  try {
    RunFeed(*context_, icons_, list_.get(), [this](bool drewIcons) { AfterPass(drewIcons); });
  } catch (const std::bad_alloc&) {
    EndDisplay();
  }
}

void DisplayForm::AfterPass(bool drewIcons) {
  if (drewIcons || !noIcons_) {
    noticeShown_ = false;
    return;
  }
  if (noticeShown_) return;
  noticeShown_ = true;
  noIcons_(context_->Display, list_ ? list_->RecordCount() : 0);
  display_->Refresh();
}

void DisplayForm::EndDisplay() {
  window_->Close();
  host_.EndProgram();
}

void DisplayForm::OnMouseDown(MouseButton, int, int) { EndDisplay(); }

// Movement over the strip is not watched, unless Display has no pixels (no
// cell fits the screen): then the form is all there is to move over.
void DisplayForm::OnMouseMove(int x, int y) {
  const Rect box = display_->Bounds();
  if (box.right > box.left && box.bottom > box.top) return;
  boxEvents_.OnMouseMove(x - box.left, y - box.top);
}

void DisplayForm::OnKeyDown(int virtualKey) {
  if (keys_ == KeyEnding::AnyKey) {
    host_.PumpEvents();
    return EndDisplay();
  }
  if (settings_.BGM != 1) return;
  if (virtualKey == kRightArrow) return cd_->StepTrack(+1);
  if (virtualKey == kLeftArrow) return cd_->StepTrack(-1);
  host_.PumpEvents();
  EndDisplay();
}

void DisplayForm::OnClose() {
  list_.reset();
  for (auto& cover : covers_) cover->Close();
  if (cursorHidden_) {
    host_.ShowCursor(true);
    cursorHidden_ = false;
  }
  cd_->Close();
}

void DisplayForm::OnDisplayChange() { EndDisplay(); }

void DisplayForm::WatchedAreaEvents::OnMouseDown(MouseButton, int, int) { form_.EndDisplay(); }

void DisplayForm::WatchedAreaEvents::OnMouseMove(int x, int y) {
  if (form_.start_.commandLineEmpty) return;
  if (!first_) {
    first_ = Point{x, y};
    return;
  }
  if (x != first_->x && y != first_->y) form_.EndDisplay();
}
