/*
 * Shows the settings dialog modally and saves what it holds. Load builds the controls from tables
 * of places, tiles the backdrops, fills in the stored values and plays the opening zoom. While the
 * dialog is open, the four sample icons follow the spacing bar and the chosen icon colour. Chosen
 * colours are kept only as the back colours of their sample boxes until Save reads them, whereas
 * the music state is kept in settings_. Save and Cancel both close the window, which brings
 * OnClose with the closing zoom, and then end the program.
 */
#include "settings/settings_dialog.h"

#include <string>

#include "common/captions.h"
#include "common/screen_scale.h"
#include "common/window_place.h"
#include "common/window_zoom.h"
#include "iconlist/backdrop.h"
#include "platform/dpi.h"
#include "settings/settings_dialog_model.h"

namespace {

constexpr ColorRef kLightGrey = 0x00C0C0C0;  // RGB(192, 192, 192)
constexpr ColorRef kWhite = 0x00FFFFFF;
const FontSpec kCaptionFont{"ＭＳ Ｐゴシック", 9.75, true};
constexpr LabelStyle kCaptionStyle{.wordWrap = false, .autoSize = true};

// The layout at 96 dots per inch: x, y, width, height in the container's pixels.
constexpr Place kPic_B{0, 0, 321, 401};
// Each place counts from the control's own container: the two buttons below and Pic_B1 lie in
// Pic_B, Picture2 lies in Picture1, and the places from kPic_icon0 on lie in Pic_B1.
constexpr Place kCmd_icon{8, 8, 301, 29};
constexpr Place kPic_B1{8, 44, 301, 273};
constexpr Place kCmd_set{8, 324, 149, 29};
constexpr Place kCmd_can{164, 324, 145, 29};
constexpr Place kPicture1{8, 364, 301, 21};
constexpr Place kPicture2{36, 0, 225, 17};
constexpr Place kPic_icon0{200, 136, 81, 81};
constexpr Place kPic_BGM{104, 212, 13, 13};
constexpr Place kLbl_BGM{120, 212, 30, 13};
constexpr Place kLbl7{12, 212, 80, 13};
constexpr Place kBGM_Repeat{104, 232, 41, 200};  // the height holds the open list
constexpr Place kLbl18{148, 236, 80, 13};
constexpr int kCaptionW = 80, kCaptionH = 13;  // a caption's size before it fits its text

// One row of a caption, a scroll bar and the caption of its range.
struct ScrollRow {
  // The label numbers are indexes into lbl_ and also appear in the control names, such as
  // "lbl(2)". They do not follow the order on the screen, so a new row needs a number that is not
  // used elsewhere.
  int leftLabel, rightLabel, y;
  const char* left;
  const char* right;
};
// The order must match the arrays bars, barNames and ranges in CreateRows, which share one index.
// The spacing row has to stay at index 3, where the loop attaches the handlers.
constexpr ScrollRow kRows[4] = {
    {2, 1, 8, "ｱｲｺﾝの大きさ", "小 ⇔ 大"},
    {3, 0, 40, "ｱｲｺﾝの速さ", "速 ⇔ 遅"},
    {4, 5, 72, "PCｽﾍﾟｯｸ", "低 ⇔ 高"},
    {6, 8, 104, "ｱｲｺﾝの間隔", "狭 ⇔ 広"},
};

// One row of a colour: caption, "..." button, random box and its caption.
struct ColorRow {
  int label, y;
  const char* caption;
};
// The index is also the meaning: 0 is the screen's background and 1 the icons' background, in the
// buttons, the random boxes and ChooseColor alike.
constexpr ColorRow kColorRows[2] = {{9, 136, "画面の背景色"}, {10, 172, "ｱｲｺﾝの背景色"}};

// The name of element i of a control array, such as "lbl(2)".
std::string Indexed(const char* name, int i) {
  std::string text(name);
  text += '(';
  text += std::to_string(i);
  text += ')';
  return text;
}

}  // namespace

// Nothing is created here; the window and its controls come into being in Load, at each ShowModal.
SettingsDialog::SettingsDialog(Host& host, DialogKit& kit, SettingsStore& store, Settings& settings,
                               std::function<void()> showScan)
    : host_(host), kit_(kit), store_(store), settings_(settings), showScan_(std::move(showScan)) {}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::ShowModal() {
  Load();
  window_->ShowModal();
}

int SettingsDialog::Scaled(int pixelsAt96) const { return ScaledFrom96(pixelsAt96, host_.Dpi()); }

double SettingsDialog::Scale() const { return ScreenScale(host_.Dpi()); }

void SettingsDialog::Load() {
  window_ = host_.CreateWindow({SettingsCaption, WindowKind::Sizable, kLightGrey}, this);
  CreateControls();
  // The window is fitted to Pic_B, so that box must have its scaled bounds by now.
  FitAndCentre(host_, *window_, Pic_B_->Bounds());
  // The tiles go into the images before the window shows. On X11 the image at that moment becomes
  // the backdrop that labels and buttons are drawn over.
  TileBackdrop(*Pic_B_, *Pic_Mbl_);
  TileBackdrop(*Pic_B1_, *Pic_Mbl_);
  GivePointers();
  FillControls();

  const std::optional<Point> pointer = host_.CursorPos();
  // The point is kept in the members so that OnClose can zoom with the same values later. When the
  // pointer's place is unknown, (0, 0) is used.
  ZoomX_ = pointer ? static_cast<std::int16_t>(pointer->x) : 0;
  ZoomY_ = pointer ? static_cast<std::int16_t>(pointer->y) : 0;
  ZoomOpen(host_, *window_, ZoomX_, ZoomY_);
}

void SettingsDialog::CreateControls() {
  const auto place = [this](auto& control, const Place& at) {
    PlaceScaled(control, at, host_.Dpi());
  };
  const auto button = [&](Container& in, const char* name, const char* caption, const Place& at,
                          std::function<void()> onClick) {
    std::unique_ptr<Button> made = in.CreateButton(name, std::move(onClick));
    made->SetFont(kCaptionFont);
    made->SetText(caption);
    place(*made, at);
    return made;
  };
  const auto picture = [&](Container& in, const char* name, const Place& at, bool border,
                           WindowEvents* events = nullptr) {
    std::unique_ptr<Picture> made = in.CreatePicture(name, events);
    // The border comes before the place, so that the image gets its final size, less the border,
    // when it is placed.
    made->SetBorder(border);
    place(*made, at);
    return made;
  };

  // The tile is drawn at the screen's scale and only kept here; Load spreads it over Pic_B and
  // Pic_B1 once their sizes are settled.
  Pic_Mbl_ = host_.CreateSurface("Pic_Mbl");
  MakeStoneTile(*Pic_Mbl_, Scale());
  Pic_B_ = picture(*window_, "Pic_B", kPic_B, false);
  cmd_icon_ = button(*Pic_B_, "cmd_icon", "ｱｲｺﾝの再検索", kCmd_icon, [this] { NewScan(); });
  // CreateRows puts its controls into this box through Pic_B1_, so the box has to be made first.
  Pic_B1_ = picture(*Pic_B_, "Pic_B1", kPic_B1, false);
  CreateRows();
  cmd_set_ = button(*Pic_B_, "cmd_set", "設定", kCmd_set, [this] { Save(); });
  cmd_can_ = button(*Pic_B_, "cmd_can", "ｷｬﾝｾﾙ", kCmd_can, [this] { Cancel(); });
  Picture1_ = picture(*Pic_B_, "Picture1", kPicture1, true);
  Picture1_->Image().SetBackColor(kWhite);
  Picture2_ = picture(*Picture1_, "Picture2", kPicture2, false);
  DrawBanner();
}

// The rows of Pic_B1: the four scroll bars, the two colours, the music and the repeat.
void SettingsDialog::CreateRows() {
  Container& in = *Pic_B1_;
  const auto caption = [&](int index, const char* text, int x, int y) {
    lbl_[index] = in.CreateLabel(Indexed("lbl", index), kCaptionStyle);
    lbl_[index]->SetFont(kCaptionFont);
    lbl_[index]->SetBounds(Scaled(x), Scaled(y), Scaled(kCaptionW), Scaled(kCaptionH));
    lbl_[index]->SetText(text);
  };
  // These are pointers to the members themselves, so that the loop below can fill the members by
  // index.
  std::unique_ptr<ScrollBar>* bars[4] = {&HS_Size_, &HS_Fast_, &HS_Spec_, &VS_kankaku_};
  const char* barNames[4] = {"HS_Size", "HS_Fast", "HS_Spec", "VS_kankaku"};
  const ScrollRange ranges[4] = {SizeRange, FastRange, SpecRange, KankakuRange};
  for (int i = 0; i < 4; ++i) {
    const ScrollRow& row = kRows[i];
    // The offset of 4 lines up the lower edges at 96 dots per inch: in the first row the bar runs
    // from 8 to 25 (17 high) and the caption from 12 to 25 (13 high).
    caption(row.leftLabel, row.left, 12, row.y + 4);
    ScrollEvents events;
    // Only the spacing bar has an effect while the dialog is open. Both of its callbacks lay the
    // samples out again; the other bars are simply read by Save.
    if (i == 3) events = {[this] { LaySpacing(); }, [this] { LaySpacing(); }};
    std::unique_ptr<ScrollBar>& bar = *bars[i];
    bar = kit_.CreateScrollBar(in, barNames[i], std::move(events));
    bar->SetBounds(Scaled(104), Scaled(row.y), Scaled(109), Scaled(17));
    bar->SetRange(ranges[i].min, ranges[i].max);
    bar->SetSteps(ranges[i].smallStep, ranges[i].largeStep);
    caption(row.rightLabel, row.right, 220, row.y + 4);
  }

  for (int i = 0; i < 2; ++i) {
    const ColorRow& row = kColorRows[i];
    caption(row.label, row.caption, 12, row.y + 4);
    // i is captured by value because the handler runs long after the loop has ended.
    cmd_color_[i] = in.CreateButton(Indexed("cmd_color", i), [this, i] { ChooseColor(i); });
    cmd_color_[i]->SetFont(kCaptionFont);
    cmd_color_[i]->SetText("...");
    cmd_color_[i]->SetBounds(Scaled(104), Scaled(row.y), Scaled(29), Scaled(25));
    Chk1_[i] = kit_.CreateCheckBox(in, Indexed("Chk1", i));
    Chk1_[i]->SetBounds(Scaled(140), Scaled(row.y), Scaled(13), Scaled(13));
    lbl_rdm_[i] = kit_.CreateClickLabel(in, Indexed("lbl_rdm", i), kCaptionStyle,
                                        [this, i] { ToggleRandom(i); });
    lbl_rdm_[i]->SetFont(kCaptionFont);
    lbl_rdm_[i]->SetBounds(Scaled(156), Scaled(row.y), Scaled(kCaptionW), Scaled(kCaptionH));
    lbl_rdm_[i]->SetText("ﾗﾝﾀﾞﾑ");
  }

  // The sample icons are scaled as the display scales its icons.
  Pic_icon_[0] = in.CreatePicture("Pic_icon(0)", nullptr);
  Pic_icon_[0]->SetBorder(true);
  PlaceScaled(*Pic_icon_[0], kPic_icon0, host_.Dpi());
  // All four samples start at the first place for spacing 0. LaySpacing moves them apart once the
  // spacing bar has its value.
  const auto [x1, y1] = SampleIconPlaces(0, Scale())[0];
  for (int k = 1; k <= 4; ++k) {
    Pic_icon_[k] = Pic_icon_[0]->CreatePicture(Indexed("Pic_icon", k), nullptr);
    Pic_icon_[k]->SetBounds(x1, y1, SampleIconEdge(Scale()), SampleIconEdge(Scale()));
  }

  caption(7, "音楽ＣＤ", kLbl7.x, kLbl7.y);
  // This box is a picture, not a button, so its input arrives through the WindowEvents object
  // passed here.
  Pic_BGM_ = in.CreatePicture("Pic_BGM", &musicBoxEvents_);
  PlaceScaled(*Pic_BGM_, kPic_BGM, host_.Dpi());
  lbl_BGM_ = in.CreateLabel("lbl_BGM", kCaptionStyle);
  lbl_BGM_->SetFont(kCaptionFont);
  PlaceScaled(*lbl_BGM_, kLbl_BGM, host_.Dpi());
  BGM_Repeat_ = kit_.CreateComboBox(in, "BGM_Repeat");
  BGM_Repeat_->SetFont(kCaptionFont);
  PlaceScaled(*BGM_Repeat_, kBGM_Repeat, host_.Dpi());
  caption(18, "曲目をﾘﾋﾟｰﾄ", kLbl18.x, kLbl18.y);
}

void SettingsDialog::GivePointers() {
  for (Control* c : std::initializer_list<Control*>{
           cmd_icon_.get(), HS_Size_.get(), HS_Fast_.get(), HS_Spec_.get(), VS_kankaku_.get(),
           cmd_color_[0].get(), cmd_color_[1].get(), Chk1_[0].get(), Chk1_[1].get(), cmd_set_.get(),
           cmd_can_.get(), lbl_rdm_[0].get(), lbl_rdm_[1].get()}) {
    kit_.SetHandPointer(*c);
  }
  kit_.SetHandPointer(*Pic_BGM_);
}

void SettingsDialog::FillControls() {
  const DialogValues v = LoadDialogValues(store_, settings_);
  HS_Size_->SetValue(v.icon_Size);
  HS_Fast_->SetValue(v.icon_Fast);
  Pic_icon_[0]->Image().SetBackColor(v.back_color);
  Pic_icon_[0]->Refresh();
  // This draws the samples where CreateRows left them; LaySpacing below draws them again at their
  // real places.
  SetIconColor(v.icon_color);
  Chk1_[0]->SetValue(v.color_rdm1);
  Chk1_[1]->SetValue(v.color_rdm2);
  // LaySpacing reads this bar's value, so it is set before that call.
  VS_kankaku_->SetValue(v.icon_kankaku);
  HS_Spec_->SetValue(v.Pc_Spec);
  LaySpacing();
  // The look is set directly, without ToggleMusic, so that loading leaves settings_.BGM as it was.
  ShowMusic(MusicStateAtLoad(settings_.BGM) == MusicState::On);
  // The items go in first, so that the stored text is set on a list that already holds its
  // choices.
  for (const std::string& item : RepeatItems()) BGM_Repeat_->AddItem(item);
  BGM_Repeat_->SetText(v.repeatText);
}

void SettingsDialog::LaySpacing() {
  const auto places = SampleIconPlaces(VS_kankaku_->Value(), Scale());
  const int edge = SampleIconEdge(Scale());
  for (int k = 1; k <= 4; ++k) {
    // The places count from 0 and the sample boxes from 1.
    const auto [x, y] = places[k - 1];
    Pic_icon_[k]->SetBounds(x, y, edge, edge);
    DrawSample(k);
  }
}

// The custom colours are the first 16 system colours, afresh on every click.
void SettingsDialog::ChooseColor(int i) {
  ColorRef custom[16];
  for (int k = 0; k < 16; ++k) custom[k] = kit_.SystemColor(k);
  const std::optional<ColorRef> chosen = kit_.ChooseColor(*window_, custom);
  // A cancelled choice leaves both the sample and the colour to be saved unchanged.
  if (!chosen) return;
  if (i == 1) {
    SetIconColor(*chosen);
  } else {
    Pic_icon_[0]->Image().SetBackColor(*chosen);
    Pic_icon_[0]->Refresh();
  }
}

// The sample icon on the new colour, in all four boxes.
void SettingsDialog::SetIconColor(ColorRef color) {
  for (int k = 1; k <= 4; ++k) {
    Pic_icon_[k]->Image().SetBackColor(color);
    DrawSample(k);
  }
}

// A box's image is cleared whenever it is placed, so the icon is drawn again.
void SettingsDialog::DrawSample(int k) {
  Surface& image = Pic_icon_[k]->Image();
  image.Clear();
  kit_.DrawProgramIcon(image, 0, 0, SampleIconEdge(Scale()));
  Pic_icon_[k]->Refresh();
}

// Clicking the caption works like clicking the box: 0 becomes 1, and a value other than 0 becomes
// 0.
void SettingsDialog::ToggleRandom(int i) { Chk1_[i]->SetValue(Chk1_[i]->Value() == 0 ? 1 : 0); }

void SettingsDialog::ToggleMusic() {
  const MusicState state = MusicStateAfterClick(settings_.BGM);
  ShowMusic(state == MusicState::On);
  // The new state is written to settings_ at once, because no control holds it; Save takes it from
  // there, and the next click starts from it.
  settings_.BGM = BgmOf(state);
}

// Changes only what is seen: the box's colour and edge, and its caption. Keeping settings_ out of
// it lets both loading and clicking use it.
void SettingsDialog::ShowMusic(bool on) {
  const MusicLook look = LookOf(on ? MusicState::On : MusicState::Off);
  Surface& image = Pic_BGM_->Image();
  image.SetBackColor(look.back);
  // The edge is drawn after the back colour is set and follows the image's current size, so it
  // fits at every screen scale.
  kit_.DrawEdge(image, {0, 0, image.Width(), image.Height()}, look.edge);  // DrawEdgeBox
  Pic_BGM_->Refresh();
  lbl_BGM_->SetText(look.caption);
}

void SettingsDialog::Save() {
  DialogValues v;
  v.icon_Size = HS_Size_->Value();
  v.icon_Fast = HS_Fast_->Value();
  // The sample boxes are the only record of the chosen colours. Box 1 can stand for all four icon
  // samples, since SetIconColor gives them the same colour.
  v.back_color = Pic_icon_[0]->Image().BackColor();
  v.icon_color = Pic_icon_[1]->Image().BackColor();
  v.color_rdm1 = Chk1_[0]->Value();
  v.color_rdm2 = Chk1_[1]->Value();
  v.icon_kankaku = VS_kankaku_->Value();
  v.Pc_Spec = HS_Spec_->Value();
  v.repeatText = BGM_Repeat_->Text();
  // The values are read and stored while the controls still exist; only then does the window close
  // and the program end.
  SaveDialogValues(store_, v, settings_.BGM);
  window_->Close();
  host_.EndProgram();
}

void SettingsDialog::Cancel() {
  window_->Close();
  host_.EndProgram();
}

// A cancelled scan ends the program from inside; the dialog then goes
// without its closing animation.
void SettingsDialog::NewScan() {
  scanShowing_ = true;
  showScan_();
  // This is reached only when showScan_ returns normally. If an exception leaves it, the flag
  // stays set, and that is how OnClose knows to skip the zoom.
  scanShowing_ = false;
}

void SettingsDialog::OnClose() {
  // ZoomClose needs the window to be there still, which holds because the close handler runs
  // before the window is destroyed.
  if (!scanShowing_) ZoomClose(host_, *window_, ZoomX_, ZoomY_);
}

// A row of small coloured squares on white, like icons in a strip.
void SettingsDialog::DrawBanner() {
  constexpr ColorRef kColors[] = {0x004080FF, 0x0040C0FF, 0x0040C040, 0x00C0A040,
                                  0x00C04080, 0x008040C0, 0x00A0A0A0};
  Surface& image = Picture2_->Image();
  image.SetBackColor(kWhite);
  // Cells are squares as high as the image. At 96 dots per inch the image is 225 x 17, so 13 cells
  // fit, ending at 221, and the last 4 pixels stay white. With a margin of 2 the first square goes
  // from (2, 2) to (14, 14).
  const int cell = image.Height(), margin = Scaled(2);
  for (int x = 0, k = 0; x + cell <= image.Width(); x += cell, ++k) {
    // The seven colours repeat, so the eighth cell (k = 7) has the first colour again.
    image.FillRect(x + margin, margin, x + cell - 1 - margin, cell - 1 - margin, kColors[k % 7]);
  }
  Picture2_->Refresh();
}
