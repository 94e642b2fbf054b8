// What the settings dialog reads, shows and stores, apart from its windows:
// the values its controls are loaded with, the texts "設定" writes, the
// repeat list, the spacing preview and the music indicator.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/settings.h"
#include "platform/raster/surface.h"
#include "platform/settings_store.h"

struct ScrollRange {
  int min, max, smallStep, largeStep;
};

inline constexpr ScrollRange SizeRange{24, 48, 8, 8};   // HS_Size
inline constexpr ScrollRange FastRange{1, 10, 1, 1};    // HS_Fast
inline constexpr ScrollRange SpecRange{0, 100, 1, 10};  // HS_Spec
inline constexpr ScrollRange KankakuRange{0, 5, 1, 1};  // VS_kankaku

// What the controls hold between load and save.
struct DialogValues {
  int icon_Size = 0;        // HS_Size
  int icon_Fast = 0;        // HS_Fast
  int Pc_Spec = 0;          // HS_Spec
  int icon_kankaku = 0;     // VS_kankaku
  ColorRef back_color = 0;  // Pic_icon(0)
  ColorRef icon_color = 0;  // Pic_icon(1) to Pic_icon(4)
  int color_rdm1 = 0;       // Chk1(0)
  int color_rdm2 = 0;       // Chk1(1)
  std::string repeatText;   // BGM_Repeat
};

// Reads every key with the dialog's own defaults. A stored text that is not a
// number gives the default; a number outside its control's range gives the
// nearest value in it. Also sets settings.BGM and settings.BGM_Rept; a repeat
// number that does not fit 16 bits leaves no repeat.
DialogValues LoadDialogValues(SettingsStore& store, Settings& settings);

// The keys and texts "設定" writes, in the order it writes them.
std::vector<std::pair<std::string, std::string>> SavedTexts(const DialogValues& values,
                                                            std::int16_t bgm);
void SaveDialogValues(SettingsStore& store, const DialogValues& values, std::int16_t bgm);

// A whole number in the pattern "##": no digit where none is significant, so 0
// is the empty text.
std::string TwoHashText(long long n);

// The 100 items of BGM_Repeat: "", "1" to "99".
std::vector<std::string> RepeatItems();

// The stored form of a repeat text: its number with the leading blank when it
// reads as one, else "0".
std::string StoredRepeatText(const std::string& comboText);

// The sample icons on a screen of scale s, as the display shows icons there:
// each 32 x s pixels square (SampleIconEdge); their top-left corners inside
// Pic_icon(0) for the spacing v make a 2 x 2 block with gaps of 2 x v x s,
// the first at 4 x s from the box's corner.
int SampleIconEdge(double s);
std::array<std::pair<int, int>, 4> SampleIconPlaces(int v, double s);

// The CD music indicator Pic_BGM and its caption lbl_BGM.
enum class MusicState { Off, On };
struct MusicLook {
  ColorRef back;        // background of Pic_BGM
  int edge;             // DrawEdge kind
  const char* caption;  // lbl_BGM
};
// At load any value but 0 shows ON.
MusicState MusicStateAtLoad(std::int16_t bgm);
// A click turns exactly 1 OFF and anything else ON.
MusicState MusicStateAfterClick(std::int16_t bgm);
std::int16_t BgmOf(MusicState state);
MusicLook LookOf(MusicState state);
