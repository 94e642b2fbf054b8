#include "iconlist/scan_window.h"

#include <charconv>

#include "common/captions.h"
#include "common/screen_scale.h"
#include "common/window_place.h"
#include "common/window_zoom.h"
#include "iconlist/backdrop.h"
#include "iconlist/icon_list.h"
#include "platform/dpi.h"
#include "platform/texts.h"
#include "platform/utf8_chars.h"

namespace {

constexpr const char* kMessage =
    N_("Pikrim is scanning for icon files and files that contain icons, so that icons show "
       "quickly and at an even pace. Please wait a moment. This window will not appear again.");

constexpr ColorRef kLightGrey = 0x00C0C0C0;  // RGB(192, 192, 192)
constexpr ColorRef kWhite = 0x00FFFFFF;
const FontSpec kCaptionFont{"ＭＳ Ｐゴシック", 9.75, true};

// The layout at 96 dots per inch: x, y, width, height in the container's pixels.
constexpr Place kPic_B{0, 0, 437, 145};
constexpr Place kPic_C{8, 8, 417, 57};
constexpr Place kLbl_msg{4, 4, 405, 45};
constexpr Place kLbl_FName{8, 76, 417, 17};
constexpr Place kLbl{8, 100, 141, 13};
constexpr Place kLbl_F_Cnt{156, 100, 57, 13};  // sizes to its text
constexpr Place kCmd_can{352, 104, 73, 25};

// The views point into text, which must outlive them; kMessage does, being a literal. An empty
// result from Utf8CharAt marks the end.
std::vector<std::string_view> CharactersOf(std::string_view text) {
  std::vector<std::string_view> chars;
  for (std::string_view c; !(c = Utf8CharAt(text, chars.size())).empty();) chars.push_back(c);
  return chars;
}

}  // namespace

// listReady is kept as a reference and written when the scan ends or is cancelled, so the variable
// must outlive the window.
ScanWindow::ScanWindow(Host& host, Files& files, IconSource& icons, bool& listReady)
    : host_(host),
      files_(files),
      ownRule_(std::make_unique<ExecutableIconRule>(icons)),
      rule_(*ownRule_),
      listReady_(listReady) {}

ScanWindow::ScanWindow(Host& host, Files& files, IconFileRule& rule, bool& listReady)
    : host_(host), files_(files), rule_(rule), listReady_(listReady) {}

ScanWindow::~ScanWindow() = default;

// Load has to come first, as it creates window_.
void ScanWindow::ShowModal() {
  Load();
  window_->ShowModal();
}

int ScanWindow::Scaled(int pixelsAt96) const { return ScaledFrom96(pixelsAt96, host_.Dpi()); }

void ScanWindow::CreateControls() {
  const auto place = [this](auto& control, const Place& at) {
    PlaceScaled(control, at, host_.Dpi());
  };
  const auto label = [&](Container& in, const char* name, const LabelStyle& style,
                         const Place& at) {
    std::unique_ptr<Label> made = in.CreateLabel(name, style);
    made->SetFont(kCaptionFont);
    place(*made, at);
    return made;
  };
  const auto picture = [&](Container& in, const char* name, const Place& at) {
    std::unique_ptr<Picture> made = in.CreatePicture(name, nullptr);
    made->SetBorder(true);
    place(*made, at);
    made->Image().SetBackColor(kLightGrey);
    return made;
  };

  Pic_Mbl_ = host_.CreateSurface("Pic_Mbl");
  MakeStoneTile(*Pic_Mbl_, ScreenScale(host_.Dpi()));
  Pic_B_ = picture(*window_, "Pic_B", kPic_B);
  Pic_C_ = picture(*Pic_B_, "Pic_C", kPic_C);
  lbl_msg_ = label(*Pic_C_, "lbl_msg", {}, kLbl_msg);
  lbl_FName_ = label(*Pic_B_, "lbl_FName",
                     {.transparent = false, .backColor = kWhite, .border = true, .wordWrap = false},
                     kLbl_FName);
  // Sized to its text: the font's pixel height is rounded at each dpi, so the caption can
  // outgrow its scaled 141 pixels (it does at 144 dpi) and would lose its last characters.
  lbl_ = label(*Pic_B_, "lbl", {.wordWrap = false, .autoSize = true}, kLbl);
  lbl_->SetText(host_.Text(N_("(icons / files)")));
  lbl_F_Cnt_ = label(*Pic_B_, "lbl_F_Cnt", {.wordWrap = false, .autoSize = true}, kLbl_F_Cnt);
  lbl_F_Cnt_->SetText("9999/9999");
  cmd_can_ = Pic_B_->CreateButton("cmd_can", [this] { Cancel(); });
  cmd_can_->SetFont(kCaptionFont);
  cmd_can_->SetText(host_.Text(N_("Cancel")));
  place(*cmd_can_, kCmd_can);
}

// The window's client area holds Pic_B exactly, whatever the frame's size.
void ScanWindow::Load() {
  window_ = host_.CreateWindow({host_.Text(ScanCaption), WindowKind::Sizable, kLightGrey}, this);
  CreateControls();
  FitAndCentre(host_, *window_, Pic_B_->Bounds());
  TileBackdrop(*Pic_B_, *Pic_Mbl_);
  TileBackdrop(*Pic_C_, *Pic_Mbl_);
  messageText_ = host_.Text(kMessage);
  message_ = CharactersOf(messageText_);
  lbl_msg_->SetText("");
  p_ = 0;
  ZoomOpen(host_, *window_, 0, 0);

  Timer1_ = host_.CreateTimer([this] { Scan(); });
  Timer1_->SetInterval(ScanTimerMs);
  Timer1_->SetEnabled(true);
  Timer2_ = host_.CreateTimer([this] { TypeNext(); });
  Timer2_->SetInterval(TypingTimerMs);
  Timer2_->SetEnabled(true);
}

void ScanWindow::Scan() {
  Timer1_->SetEnabled(false);
  phase_ = Phase::Scanning;
  if (!TakeListLock()) {
    list_ = StagedIconList::Create(files_);
    DriveScan scan(files_, rule_, *this, &list_->Writer());
    scan.ScanDrives();
    StoreList();
  }
  lock_.reset();
  listReady_ = true;
  phase_ = Phase::Finished;
  window_->Close();
}

bool ScanWindow::TakeListLock() {
  const std::string listPath = IconListPath(files_);
  bool waited = false;
  while (!(lock_ = files_.TryLockList(listPath))) {
    waited = true;
    ShowProgressOf(files_.ProgressOfListLock(listPath));
    host_.Sleep(ListLockPollMs);
  }
  return waited && CheckIconList(files_);
}

// Another scan's progress is its counters, a blank and its file.
void ScanWindow::ShowProgressOf(const std::string& shared) {
  const std::size_t blank = shared.find(' ');
  if (blank == std::string::npos) return;
  lbl_F_Cnt_->SetText(shared.substr(0, blank));
  lbl_FName_->SetText(shared.substr(blank + 1));
}

void ScanWindow::StoreList() {
  if (list_->Commit()) {
    if (onStored_) onStored_();
  } else {
    held_ = list_->Held();
    const std::string& why = list_->WhyNotStored();
    const char* line =
        why.empty()
            ? N_("cannot store the icon list %s; the icons found are shown for this run only")
            : N_("cannot store the icon list %s (%s); the icons found are shown for this run only");
    host_.Report(FillIn(host_.Text(line), {list_->ListPath(), why}));
  }
  list_.reset();
}

// p_ is raised first, so it counts the characters shown and the new one is at p_ - 1. The timer
// stops at the last character, which keeps the index inside message_.
void ScanWindow::TypeNext() {
  ++p_;
  lbl_msg_->SetText(lbl_msg_->Text() + std::string(message_[p_ - 1]));
  if (p_ == static_cast<int>(message_.size())) Timer2_->SetEnabled(false);
}

void ScanWindow::Cancel() {
  StopScan(true);
  window_->Close();
  host_.EndProgram();
}

// The half-written list goes with its file closed first. The old list goes
// too when asked, unless another process's scan is writing the list (this
// one only waited).
void ScanWindow::StopScan(bool dropOldList) {
  phase_ = Phase::Cancelled;
  list_.reset();
  if (dropOldList && lock_) DeleteIconList(files_);
  lock_.reset();
  listReady_ = false;
}

// A window closed by the system or a signal ends the program; only the
// temporary file goes, so the list it was to replace stays.
void ScanWindow::OnClose() {
  Timer1_->SetEnabled(false);
  Timer2_->SetEnabled(false);
  ZoomClose(host_, *window_, 0, 0);
  if (phase_ == Phase::Waiting || phase_ == Phase::Scanning) {
    StopScan(false);
    host_.EndProgram();
  }
}

void ScanWindow::ShowFile(const std::string& path) { lbl_FName_->SetText(path); }

void ScanWindow::ShowCounts(std::int32_t found, std::int32_t seen) {
  char text[24];
  char* end = std::to_chars(text, text + 11, found).ptr;
  *end++ = '/';
  end = std::to_chars(end, text + sizeof text, seen).ptr;
  countText_.assign(text, end);
  lbl_F_Cnt_->SetText(countText_);
  if (lock_) lock_->ShareProgress(countText_ + ' ' + lbl_FName_->Text());
}

void ScanWindow::LetEventsRun() { host_.PumpEventsIfDue(); }

// The root is listed on another thread; the window keeps serving its events
// (the typing, the cancel button) while it waits.
bool ScanWindow::NetworkRootAnswers(const std::string& root) {
  const std::unique_ptr<DriveProbe> probe = files_.ProbeRoot(root);
  // The time is the sum of the sleeps, not a clock reading: 10000 / 50 allows 200 of them, and the
  // root is asked once more after the last before it is given up.
  for (int waited = 0; !probe->Answered(); waited += NetworkRootPollMs) {
    if (waited >= NetworkRootDeadlineMs) return false;
    host_.Sleep(NetworkRootPollMs);
  }
  return true;
}
