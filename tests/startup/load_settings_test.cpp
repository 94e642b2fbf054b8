/*
 * Pins down how LoadSettings turns stored texts into the fields of Settings: defaults, key order,
 * rounding, refused texts and number ranges. A test fills a memory store, loads from it and
 * compares the fields. CellSize has no key of its own; it is worked out as icon_Size + 2 x
 * icon_kankaku from whatever those two hold after the load, even if their texts were refused.
 * Loading itself writes nothing, which the write counts confirm.
 */
#include "startup/load_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "platform/fakes/memory_settings_store.h"
#include "platform/numeric.h"

namespace {

// A store that also notes every key read, with its default.
class ReadLog : public MemorySettingsStore {
 public:
  // Notes the call, checks the names and then hands on to the real lookup, so a test using this
  // store still gets the stored values.
  std::string Read(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& defaultText) override {
    reads.emplace_back(key, defaultText);
    EXPECT_EQ(app, "Pikrim_Pw");
    EXPECT_EQ(section, "Setting");
    return MemorySettingsStore::Read(app, section, key, defaultText);
  }
  std::vector<std::pair<std::string, std::string>> reads;
};

void Store(SettingsStore& store, const std::string& key, const std::string& text) {
  store.Write("Pikrim_Pw", "Setting", key, text);
}

TEST(LoadSettings, EmptyStoreGivesStartUpDefaults) {
  ReadLog store;
  Settings s;
  LoadSettings(store, s);

  EXPECT_EQ(s.icon_Size, 32);
  EXPECT_EQ(s.icon_Fast, 4);
  EXPECT_EQ(s.back_color, 0u);
  EXPECT_EQ(s.icon_color, 0u);
  EXPECT_EQ(s.color_rdm1, 0);
  EXPECT_EQ(s.color_rdm2, 0);
  EXPECT_EQ(s.icon_kankaku, 3);
  // 32 + 2 x 3.
  EXPECT_EQ(s.CellSize, 38);
  EXPECT_EQ(s.Pc_Spec, 40);
  EXPECT_EQ(s.BGM, 1);
  EXPECT_EQ(s.BGM_Rept, 0);
  EXPECT_EQ(store.WriteCount(), 0);
}

TEST(LoadSettings, ReadsTheKeysInOrderWithTheirDefaults) {
  ReadLog store;
  Settings s;
  LoadSettings(store, s);
  // A vector of pairs compares order as well as content, so moving a read or changing a default
  // text breaks this test.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"icon_Size", "32"}, {"icon_Fast", "4"},  {"back_color", "0"},   {"icon_color", "0"},
      {"color_rdm1", "0"}, {"color_rdm2", "0"}, {"icon_kankaku", "3"}, {"pc_spec", "40"},
      {"BGM", "1"},        {"BGM_Rept", "0"}};
  EXPECT_EQ(store.reads, expected);
}

TEST(LoadSettings, ReadsBackWhatTheDialogWrites) {
  MemorySettingsStore store;
  // The texts carry the leading blank that the dialog writes, which the number reader has to
  // accept.
  Store(store, "icon_Size", " 40");
  Store(store, "icon_Fast", " 10");
  Store(store, "back_color", " 16711680");  // RGB(0, 0, 255)
  Store(store, "icon_color", " 65280");
  Store(store, "color_rdm1", " 1");
  Store(store, "color_rdm2", " 1");
  Store(store, "icon_kankaku", " 5");
  Store(store, "Pc_Spec", " 100");  // the dialog's spelling of start-up's "pc_spec"
  Store(store, "BGM", " 0");
  Store(store, "BGM_Rept", " 7");
  Settings s;
  LoadSettings(store, s);

  EXPECT_EQ(s.icon_Size, 40);
  EXPECT_EQ(s.icon_Fast, 10);
  EXPECT_EQ(s.back_color, 0x00FF0000u);
  EXPECT_EQ(s.icon_color, 0x0000FF00u);
  EXPECT_EQ(s.color_rdm1, 1);
  EXPECT_EQ(s.color_rdm2, 1);
  EXPECT_EQ(s.icon_kankaku, 5);
  // 40 + 2 x 5.
  EXPECT_EQ(s.CellSize, 50);
  EXPECT_EQ(s.Pc_Spec, 100);
  EXPECT_EQ(s.BGM, 0);
  EXPECT_EQ(s.BGM_Rept, 7);
}

TEST(LoadSettings, RoundsWholeFieldsDownAndColoursHalfToEven) {
  MemorySettingsStore store;
  Store(store, "icon_Size", "32.9");
  Store(store, "icon_Fast", "4.7");
  // Tells rounding down from cutting toward zero: -0.5 must become -1, not 0. CellSize then is 32
  // + 2 x -1 = 30.
  Store(store, "icon_kankaku", "-0.5");
  Store(store, "BGM_Rept", "2.5");
  // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Plain rounding up at a half
  // would give 3 for the first.
  Store(store, "back_color", "2.5");
  Store(store, "icon_color", "3.5");
  Settings s;
  LoadSettings(store, s);

  EXPECT_EQ(s.icon_Size, 32);
  EXPECT_EQ(s.icon_Fast, 4);
  EXPECT_EQ(s.icon_kankaku, -1);
  EXPECT_EQ(s.CellSize, 30);
  EXPECT_EQ(s.BGM_Rept, 2);
  EXPECT_EQ(s.back_color, 2u);
  EXPECT_EQ(s.icon_color, 4u);
}

// A stored text that cannot be taken leaves its field as it was before the load.
class RejectedTextTest : public testing::TestWithParam<NamedText> {};

// The values are all different and none is a default, so a field that was swapped, reset or
// defaulted would show. CellSize is left out because the load computes it.
Settings Earlier() {
  Settings s;
  s.icon_Size = 11;
  s.icon_Fast = 12;
  s.back_color = 13;
  s.icon_color = 14;
  s.color_rdm1 = 15;
  s.color_rdm2 = 16;
  s.icon_kankaku = 17;
  s.Pc_Spec = 18;
  s.BGM = 19;
  s.BGM_Rept = 20;
  return s;
}

TEST_P(RejectedTextTest, LeavesTheFieldAsItWas) {
  MemorySettingsStore store;
  for (const char* key : {"icon_Size", "icon_Fast", "back_color", "icon_color", "color_rdm1",
                          "color_rdm2", "icon_kankaku", "pc_spec", "BGM", "BGM_Rept"}) {
    Store(store, key, GetParam().text);
  }
  Settings s = Earlier();
  LoadSettings(store, s);

  const Settings before = Earlier();
  EXPECT_EQ(s.icon_Size, before.icon_Size);
  EXPECT_EQ(s.icon_Fast, before.icon_Fast);
  EXPECT_EQ(s.back_color, before.back_color);
  EXPECT_EQ(s.icon_color, before.icon_color);
  EXPECT_EQ(s.color_rdm1, before.color_rdm1);
  EXPECT_EQ(s.color_rdm2, before.color_rdm2);
  EXPECT_EQ(s.icon_kankaku, before.icon_kankaku);
  // Computed from the two kept values, 11 and 17, which gives 45.
  EXPECT_EQ(s.CellSize, 11 + 2 * 17);
  EXPECT_EQ(s.Pc_Spec, before.Pc_Spec);
  EXPECT_EQ(s.BGM, before.BGM);
  EXPECT_EQ(s.BGM_Rept, before.BGM_Rept);
  EXPECT_EQ(store.WriteCount(), 10);  // the test's own writes only
}

// "0x10" and "12 px" are refused as a whole rather than read as 16 or 12, and 1e400 lies beyond
// the range of a double.
INSTANTIATE_TEST_SUITE_P(NotNumbers, RejectedTextTest,
                         testing::Values(NamedText{"Empty", ""}, NamedText{"Space", " "},
                                         NamedText{"Letters", "abc"},
                                         NamedText{"Hexadecimal", "0x10"},
                                         NamedText{"Overflow", "1e400"},
                                         NamedText{"Unit", "12 px"}),
                         CaseName());

// The default text "32" serves only a missing key. A text that is present but refused leaves the
// zero of a fresh Settings.
TEST(LoadSettings, NotANumberAtStartUpLeavesZero) {
  MemorySettingsStore store;
  Store(store, "icon_Size", "abc");
  Settings s;
  LoadSettings(store, s);
  EXPECT_EQ(s.icon_Size, 0);
  EXPECT_EQ(s.CellSize, 6);  // 2 x icon_kankaku
}

struct RangeCase {
  std::string name;
  std::string text;
  // Judged after rounding down: 32767.9 becomes 32767 and fits, while -32768.5 becomes -32769 and
  // does not.
  bool fits16;
  // Judged by the signed 32-bit range, so 2147483648 is refused although an unsigned colour could
  // hold it.
  bool fitsColor;
};

class NumberRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(NumberRangeTest, KeepsOnlyNumbersThatFitTheField) {
  MemorySettingsStore store;
  Store(store, "icon_Fast", GetParam().text);
  Store(store, "back_color", GetParam().text);
  Store(store, "icon_Size", GetParam().text);
  Settings s;
  // 99 is the value of no case, so finding it after the load means the text was refused.
  s.icon_Fast = 99;
  s.back_color = 99;
  LoadSettings(store, s);
  const double n = std::stod(GetParam().text);
  // The cast cuts toward zero, which matches rounding down only because the cases that fit are
  // whole or positive. A fitting case such as -1.5 would need a floor here.
  EXPECT_EQ(s.icon_Fast, GetParam().fits16 ? static_cast<std::int16_t>(n) : 99);
  if (GetParam().fitsColor) {
    // Goes through a signed integer because converting a negative double straight to an unsigned
    // type is undefined. This way -1 wraps to the highest ColorRef.
    const auto rounded = static_cast<std::int32_t>(RoundHalfEvenValue(n));
    EXPECT_EQ(s.back_color, static_cast<ColorRef>(rounded));
  } else {
    EXPECT_EQ(s.back_color, 99u);
  }
  EXPECT_EQ(s.icon_Size, std::floor(n));  // a real takes any number
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NumberRangeTest,
    testing::Values(
        RangeCase{"Int16Max", "32767", true, true},
        RangeCase{"Int16MaxWithFraction", "32767.9", true, true},
        RangeCase{"AboveInt16", "32768", false, true}, RangeCase{"Int16Min", "-32768", true, true},
        RangeCase{"BelowInt16", "-32768.5", false, true}, RangeCase{"Billion", "1e9", false, true},
        RangeCase{"MinusOne", "-1", true, true}, RangeCase{"NegativeZero", "-0", true, true},
        RangeCase{"Int32Max", "2147483647", false, true},
        RangeCase{"AboveInt32", "2147483648", false, false},
        RangeCase{"Int32Min", "-2147483648", false, true},
        RangeCase{"FortyDigits", "1234567890123456789012345678901234567890", false, false}),
    CaseName());

}  // namespace
