/*
 * Turns stored setting texts into values the dialog's controls can hold, and those values back
 * into texts. On load each key goes through ReadKey and is then clamped or, for the repeat number,
 * dropped when out of range, so a damaged entry still ends as a usable number. On save the whole
 * list of pairs is built first and then written in order. Both directions must use the same keys.
 * The remaining functions keep no state and work on their arguments alone.
 */
#include "settings/settings_dialog_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/number_text.h"
#include "common/screen_scale.h"
#include "common/setting_keys.h"
#include "platform/host.h"
#include "platform/numeric.h"

namespace {

constexpr ColorRef kLightGrey = 0x00C0C0C0;  // RGB(192, 192, 192)
// A ColorRef holds red in its lowest byte and blue in its third, so the digits read in the reverse
// of RGB order.
constexpr ColorRef kBlue = 0x00FF0000;       // RGB(0, 0, 255)
constexpr double kLargestColor = 0x00FFFFFF;

std::optional<double> ReadKey(SettingsStore& store, const char* key, const char* defaultText) {
  return ReadStoredNumber(store.Read(SettingsAppName, SettingsSectionName, key, defaultText));
}

// A stored number as its control takes it: converted, then brought into
// [min, max]; not a number gives the fallback.
double NearestValid(std::optional<double> stored, double (*convert)(double), double min, double max,
                    double fallback) {
  if (!stored) return fallback;
  // Converting comes before clamping: for SizeRange a stored 23.9 floors to 23 and is then raised
  // to 24.
  return std::clamp(convert(*stored), min, max);
}

int ScrollValue(SettingsStore& store, const char* key, const char* defaultText, int fallback,
                const ScrollRange& range) {
  // The clamp is done in double, so the cast sees only values inside the range; casting a stored
  // 1e12 straight to int would be undefined.
  return static_cast<int>(
      NearestValid(ReadKey(store, key, defaultText), Int, range.min, range.max, fallback));
}

ColorRef ColorValue(SettingsStore& store, const char* key) {
  return static_cast<ColorRef>(
      NearestValid(ReadKey(store, key, "0"), RoundHalfEvenValue, 0, kLargestColor, 0));
}

int CheckValue(SettingsStore& store, const char* key) {
  // Any number ends as 0 or 1: 0.5 rounds to the even 0, and 2 is clamped to 1.
  return static_cast<int>(NearestValid(ReadKey(store, key, "0"), RoundHalfEvenValue, 0, 1, 0));
}

// A floored number that fits a 16-bit field, or nothing.
std::optional<std::int16_t> Int16Value(std::optional<double> stored) {
  if (!stored) return std::nullopt;
  // Floored before the range test, so 32767.9 still fits as 32767, while -32768.5 becomes -32769
  // and gives nothing.
  const double v = Int(*stored);
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(v);
}

}  // namespace

DialogValues LoadDialogValues(SettingsStore& store, Settings& settings) {
  DialogValues v;
  v.icon_Size = ScrollValue(store, SettingKey::icon_Size, "32", 32, SizeRange);
  v.icon_Fast = ScrollValue(store, SettingKey::icon_Fast, "5", 5, FastRange);
  v.back_color = ColorValue(store, SettingKey::back_color);
  v.icon_color = ColorValue(store, SettingKey::icon_color);
  v.color_rdm1 = CheckValue(store, SettingKey::color_rdm1);
  v.color_rdm2 = CheckValue(store, SettingKey::color_rdm2);
  v.icon_kankaku = ScrollValue(store, SettingKey::icon_kankaku, "3", 3, KankakuRange);
  v.Pc_Spec = ScrollValue(store, SettingKey::Pc_Spec, "30", 30, SpecRange);

  // A BGM beyond 16 bits is taken at the nearer end; music stays as stored.
  const std::optional<double> bgm = ReadKey(store, SettingKey::BGM, "1");
  // Clamping keeps a large number non-zero: 70000 becomes 32767, for which MusicStateAtLoad still
  // gives On.
  settings.BGM =
      static_cast<std::int16_t>(NearestValid(bgm, Int, std::numeric_limits<std::int16_t>::min(),
                                             std::numeric_limits<std::int16_t>::max(), 1));
  settings.BGM_Rept = Int16Value(ReadKey(store, SettingKey::BGM_Rept, "0")).value_or(0);
  // Built from the checked number, not the stored text: a stored 40000 has already become 0 here
  // and shows as no repeat.
  v.repeatText = TwoHashText(settings.BGM_Rept);
  return v;
}

std::vector<std::pair<std::string, std::string>> SavedTexts(const DialogValues& v,
                                                            std::int16_t bgm) {
  return {
      {SettingKey::icon_Size, NumberToText(v.icon_Size)},
      {SettingKey::icon_Fast, NumberToText(v.icon_Fast)},
      {SettingKey::back_color, NumberToText(v.back_color)},
      {SettingKey::icon_color, NumberToText(v.icon_color)},
      {SettingKey::color_rdm1, NumberToText(v.color_rdm1)},
      {SettingKey::color_rdm2, NumberToText(v.color_rdm2)},
      {SettingKey::icon_kankaku, NumberToText(v.icon_kankaku)},
      {SettingKey::Pc_Spec, NumberToText(v.Pc_Spec)},
      {SettingKey::BGM, NumberToText(bgm)},
      {SettingKey::BGM_Rept, StoredRepeatText(v.repeatText)},
  };
}

void SaveDialogValues(SettingsStore& store, const DialogValues& values, std::int16_t bgm) {
  for (const auto& [key, text] : SavedTexts(values, bgm)) {
    store.Write(SettingsAppName, SettingsSectionName, key, text);
  }
}

std::string TwoHashText(long long n) {
  if (n == 0) return "";
  return std::to_string(n);
}

std::vector<std::string> RepeatItems() {
  std::vector<std::string> items;
  // Starting at 0 makes each item's index equal to its number.
  for (int n = 0; n <= 99; ++n) items.push_back(TwoHashText(n));
  return items;
}

// No range is checked here; a typed number too large for 16 bits is stored and only dropped by
// Int16Value at the next load.
std::string StoredRepeatText(const std::string& comboText) {
  const std::optional<double> number = ReadStoredNumber(comboText);
  return number ? NumberToText(*number) : "0";
}

int SampleIconEdge(double s) { return IconBufferSize(s); }

std::array<std::pair<int, int>, 4> SampleIconPlaces(int v, double s) {
  const int x1 = ScaledPixels(4, s), y1 = x1;  // Pic_icon(1), which never moves
  // Distance between neighbouring corners: one icon plus the spacing on both sides of the gap. At
  // s = 1 and v = 3 it is 32 + 2 x 3 = 38, so the corners lie at 4 and 42 on each axis.
  const int next = SampleIconEdge(s) + 2 * ScaledPixels(v, s);
  return {{{x1, y1}, {x1 + next, y1}, {x1, y1 + next}, {x1 + next, y1 + next}}};
}

MusicState MusicStateAtLoad(std::int16_t bgm) {
  return bgm != 0 ? MusicState::On : MusicState::Off;
}

// Differs from MusicStateAtLoad on purpose of the value 1 alone: a loaded 2 shows ON and a click
// leaves it ON; once BgmOf's 1 has replaced it, the next click gives OFF.
MusicState MusicStateAfterClick(std::int16_t bgm) {
  return bgm == 1 ? MusicState::Off : MusicState::On;
}

std::int16_t BgmOf(MusicState state) { return state == MusicState::On ? 1 : 0; }

MusicLook LookOf(MusicState state) {
  if (state == MusicState::On) return {kBlue, EdgeSunken, "ON"};
  return {kLightGrey, EdgeRaised, "OFF"};
}
