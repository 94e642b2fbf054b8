// Fuzzes the reading of stored settings: ReadStoredNumber against a plain
// grammar walk and strtod, and LoadSettings over a store of fuzzed texts.
// The input is up to ten lines, the stored texts of the ten keys in the
// order start-up reads them; a missing line is a missing key.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_text.h"
#include "decimal_oracle.h"
#include "fuzz_check.h"
#include "platform/fakes/memory_settings_store.h"
#include "platform/numeric.h"
#include "startup/load_settings.h"

namespace {

// "pc_spec" is written in lower case, so the keys' case-blind matching is
// exercised too (start-up reads "Pc_Spec").
constexpr const char* kKeys[] = {"icon_Size",  "icon_Fast",  "back_color",   "icon_color",
                                 "color_rdm1", "color_rdm2", "icon_kankaku", "pc_spec",
                                 "BGM",        "BGM_Rept"};

// Distinct values in every field before the load, so a field a text leaves
// alone can be told from one it set.
Settings Earlier() {
  Settings s;
  s.icon_Size = 101;
  s.icon_Fast = 102;
  s.back_color = 103;
  s.icon_color = 104;
  s.color_rdm1 = 105;
  s.color_rdm2 = 106;
  s.icon_kankaku = 107;
  s.Pc_Spec = 108;
  s.BGM = 109;
  s.BGM_Rept = 110;
  return s;
}

std::vector<std::string_view> LinesOf(std::string_view input) {
  std::vector<std::string_view> lines;
  while (!input.empty() && lines.size() < std::size(kKeys)) {
    const std::size_t end = input.find('\n');
    lines.push_back(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return lines;
}

void CheckStoredNumber(std::string_view text) {
  const std::optional<double> n = ReadStoredNumber(text);
  FUZZ_CHECK(n == decimal_oracle::StoredNumber(text));
  if (!n) return;
  FUZZ_CHECK(std::isfinite(*n));
  FUZZ_CHECK(!std::signbit(*n) || *n < 0);  // no negative zero
  // A text that is a number on its own starts a command line's number the same way.
  if (text.find_first_of(" \t") == std::string_view::npos) FUZZ_CHECK(ReadLeadingNumber(text) == n);
  // A whole number the dialog would write reads back unchanged.
  if (std::abs(*n) < 1e15 && std::floor(*n) == *n)
    FUZZ_CHECK(ReadStoredNumber(NumberToText(*n)) == n);
}

// The expected field, from the text's value: what fits the field, converted.
std::optional<std::int16_t> ExpectedInt16(const std::optional<double>& n) {
  if (!n) return std::nullopt;
  const double whole = std::floor(*n);
  if (whole < -32768 || whole > 32767) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

std::optional<ColorRef> ExpectedColor(const std::optional<double>& n) {
  if (!n) return std::nullopt;
  const double whole = std::nearbyint(*n);  // the default rounding: halves to even
  if (whole < -2147483648.0 || whole > 2147483647.0) return std::nullopt;
  return static_cast<ColorRef>(static_cast<std::int32_t>(whole));
}

void CheckLoadSettings(const std::vector<std::string_view>& lines) {
  MemorySettingsStore store;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    store.Write(SettingsAppName, SettingsSectionName, kKeys[k], std::string(lines[k]));
  }
  // The text start-up reads for key k: the stored one, or its default.
  const char* defaults[] = {"32", "4", "0", "0", "0", "0", "3", "40", "1", "0"};
  auto value = [&](std::size_t k) {
    return decimal_oracle::StoredNumber(k < lines.size() ? lines[k] : defaults[k]);
  };

  const Settings before = Earlier();
  Settings s = before;
  LoadSettings(store, s);
  FUZZ_CHECK(store.WriteCount() == static_cast<int>(lines.size()));  // the load writes nothing

  const std::optional<double> size = value(0);
  const double icon_Size = size ? std::floor(*size) : before.icon_Size;
  FUZZ_CHECK(s.icon_Size == icon_Size);
  FUZZ_CHECK(!std::signbit(s.icon_Size) || s.icon_Size < 0);

  const std::pair<std::int16_t Settings::*, std::size_t> wholeFields[] = {
      {&Settings::icon_Fast, 1},    {&Settings::color_rdm1, 4}, {&Settings::color_rdm2, 5},
      {&Settings::icon_kankaku, 6}, {&Settings::Pc_Spec, 7},    {&Settings::BGM, 8},
      {&Settings::BGM_Rept, 9}};
  for (const auto& [field, k] : wholeFields) {
    FUZZ_CHECK(s.*field == ExpectedInt16(value(k)).value_or(before.*field));
  }
  FUZZ_CHECK(s.back_color == ExpectedColor(value(2)).value_or(before.back_color));
  FUZZ_CHECK(s.icon_color == ExpectedColor(value(3)).value_or(before.icon_color));
  FUZZ_CHECK(s.CellSize == s.icon_Size + 2.0 * s.icon_kankaku);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = LinesOf(input);
  for (const std::string_view line : lines) CheckStoredNumber(line);
  CheckLoadSettings(lines);
  return 0;
}
