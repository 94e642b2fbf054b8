/*
 * Fills Settings from the store, one key at a time, through small readers that differ in how they
 * round and which range they accept. Each reader asks for the key with a default text, turns the
 * text into a double, and assigns the field only if the number passes, so a bad entry costs no
 * more than its own key. One field is not read but worked out from two others, which ties it to a
 * place after them.
 */
#include "startup/load_settings.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "common/setting_keys.h"
#include "platform/numeric.h"

namespace {

std::optional<double> ReadNumber(SettingsStore& store, const std::string& key,
                                 const std::string& defaultText) {
  return ReadStoredNumber(store.Read(SettingsAppName, SettingsSectionName, key, defaultText));
}

// A real holding a whole number: rounded down.
void ReadWholeReal(SettingsStore& store, const std::string& key, const std::string& defaultText,
                   double& field) {
  // Adding 0.0 turns a negative zero into plain zero.
  if (const std::optional<double> n = ReadNumber(store, key, defaultText)) field = Int(*n) + 0.0;
}

// A 16-bit whole number: rounded down, kept only when it fits.
void ReadInt16(SettingsStore& store, const std::string& key, const std::string& defaultText,
               std::int16_t& field) {
  const std::optional<double> n = ReadNumber(store, key, defaultText);
  if (!n) return;
  const double whole = Int(*n);
  // Compared as a double before the cast, since casting a value out of range is undefined. 32767.9
  // has become 32767 and is kept; 32768 is dropped.
  if (whole < std::numeric_limits<std::int16_t>::min() ||
      whole > std::numeric_limits<std::int16_t>::max()) {
    return;
  }
  field = static_cast<std::int16_t>(whole);
}

// A colour, a 32-bit whole number: rounded half to even, kept only when it
// fits -2147483648..2147483647, and stored as its 32 bits.
void ReadColor(SettingsStore& store, const std::string& key, const std::string& defaultText,
               ColorRef& field) {
  const std::optional<double> n = ReadNumber(store, key, defaultText);
  if (!n) return;
  const double whole = RoundHalfEvenValue(*n);
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max()) {
    return;
  }
  // Going through the signed type keeps negative numbers: -1 becomes a colour with all 32 bits
  // set.
  field = static_cast<ColorRef>(static_cast<std::int32_t>(whole));
}

}  // namespace

void LoadSettings(SettingsStore& store, Settings& settings) {
  ReadWholeReal(store, SettingKey::icon_Size, "32", settings.icon_Size);
  ReadInt16(store, SettingKey::icon_Fast, "4", settings.icon_Fast);
  ReadColor(store, SettingKey::back_color, "0", settings.back_color);
  ReadColor(store, SettingKey::icon_color, "0", settings.icon_color);
  ReadInt16(store, SettingKey::color_rdm1, "0", settings.color_rdm1);
  ReadInt16(store, SettingKey::color_rdm2, "0", settings.color_rdm2);
  ReadInt16(store, SettingKey::icon_kankaku, "3", settings.icon_kankaku);
  // Needs both reads above to be done. With the defaults it is 32 + 2 x 3 = 38; a read that failed
  // leaves its field's earlier value in the sum.
  settings.CellSize = settings.icon_Size + 2.0 * settings.icon_kankaku;
  ReadInt16(store, SettingKey::pc_spec, "40", settings.Pc_Spec);
  ReadInt16(store, SettingKey::BGM, "1", settings.BGM);
  ReadInt16(store, SettingKey::BGM_Rept, "0", settings.BGM_Rept);
}
