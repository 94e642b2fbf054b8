/*
 * Checks the settings dialog's logic without a window: stored texts are loaded into control
 * values, and control values are turned back into stored texts. Loading fills both a DialogValues
 * and the Settings, since the music state and the repeat count live in the latter. The tests use a
 * store in memory, and one that also logs writes where their order matters. Others cover the music
 * button's states, the sample icons' places and the scroll bars' ranges.
 */
#include "settings/settings_dialog_model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/fakes/memory_settings_store.h"

namespace {

// A store that keeps every write in order.
class WriteLog : public MemorySettingsStore {
 public:
  void Write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& text) override {
    EXPECT_EQ(app, "Pikrim_Pw");
    EXPECT_EQ(section, "Setting");
    writes.emplace_back(key, text);
    // Passed on to the real store, so that the test can read back what was saved.
    MemorySettingsStore::Write(app, section, key, text);
  }
  std::vector<std::pair<std::string, std::string>> writes;
};

void Store(SettingsStore& store, const std::string& key, const std::string& text) {
  store.Write("Pikrim_Pw", "Setting", key, text);
}

std::string Stored(SettingsStore& store, const std::string& key) {
  // The default can't be mistaken for a stored number, so an absent key shows in a failure.
  return store.Read("Pikrim_Pw", "Setting", key, "<missing>");
}

// Numbers are stored with a leading blank, but an empty repeat text is stored as "0" without one.
// The expected list also fixes the order of the ten writes.
TEST(SettingsDialogModel, EmptyStoreShowsTheDialogsDefaultsAndSaveStoresThem) {
  WriteLog store;
  Settings settings;
  const DialogValues v = LoadDialogValues(store, settings);

  EXPECT_EQ(v.icon_Size, 32);
  EXPECT_EQ(v.icon_Fast, 5);
  EXPECT_EQ(v.Pc_Spec, 30);
  EXPECT_EQ(v.icon_kankaku, 3);
  EXPECT_EQ(v.back_color, 0u);
  EXPECT_EQ(v.icon_color, 0u);
  EXPECT_EQ(v.color_rdm1, 0);
  EXPECT_EQ(v.color_rdm2, 0);
  EXPECT_EQ(settings.BGM, 1);
  EXPECT_EQ(MusicStateAtLoad(settings.BGM), MusicState::On);
  EXPECT_EQ(v.repeatText, "");

  SaveDialogValues(store, v, settings.BGM);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"icon_Size", " 32"}, {"icon_Fast", " 5"},  {"back_color", " 0"},   {"icon_color", " 0"},
      {"color_rdm1", " 0"}, {"color_rdm2", " 0"}, {"icon_kankaku", " 3"}, {"Pc_Spec", " 30"},
      {"BGM", " 1"},        {"BGM_Rept", "0"},
  };
  EXPECT_EQ(store.writes, expected);
  // Saving writes "Pc_Spec"; the lookup succeeds because key names match without regard to case.
  EXPECT_EQ(Stored(store, "pc_spec"), " 30");  // the key start-up reads
}

TEST(SettingsDialogModel, StoredValuesFillTheControls) {
  MemorySettingsStore store;
  Store(store, "icon_Size", " 27.9");  // floored
  Store(store, "icon_Fast", "10");
  Store(store, "pc_spec", " 0");  // the same value as "Pc_Spec"
  Store(store, "icon_kankaku", " 5");
  Store(store, "back_color", " 16711680");
  Store(store, "icon_color", "2.5");  // rounded half to even
  Store(store, "color_rdm1", " 1");
  // Half to even again: 0.5 becomes 0, as 2.5 becomes 2 above.
  Store(store, "color_rdm2", "0.5");
  Store(store, "BGM", " 0");
  Store(store, "BGM_Rept", " 12");
  Settings settings;
  const DialogValues v = LoadDialogValues(store, settings);

  // The value is floored but not moved to a step of the bar: 27 stays, though the steps from 24
  // lead to 32.
  EXPECT_EQ(v.icon_Size, 27);
  EXPECT_EQ(v.icon_Fast, 10);
  EXPECT_EQ(v.Pc_Spec, 0);
  EXPECT_EQ(v.icon_kankaku, 5);
  EXPECT_EQ(v.back_color, 16711680u);
  EXPECT_EQ(v.icon_color, 2u);
  EXPECT_EQ(v.color_rdm1, 1);
  EXPECT_EQ(v.color_rdm2, 0);
  EXPECT_EQ(settings.BGM, 0);
  EXPECT_EQ(MusicStateAtLoad(settings.BGM), MusicState::Off);
  EXPECT_EQ(settings.BGM_Rept, 12);
  EXPECT_EQ(v.repeatText, "12");
  // Index 2 is back_color in the order of saving.
  EXPECT_EQ(SavedTexts(v, settings.BGM)[2].second, " 16711680");
}

// Nothing the dialog shows lies outside what its controls can hold, so what
// "設定" stores is always a value the controls offer.
TEST(SettingsDialogModel, BadStoredValuesOpenWithTheNearestValidValue) {
  // A number outside its range goes to the nearer end, while a text that is no number gives the
  // default.
  MemorySettingsStore store;
  Store(store, "icon_Size", "abc");  // not a number: the default
  Store(store, "icon_Fast", " 0");   // below the range
  Store(store, "Pc_Spec", " 250");   // above it
  Store(store, "icon_kankaku", "-3");
  Store(store, "back_color", "-1");
  // Above 0x00FFFFFF, which is 16777215, so it becomes that largest colour.
  Store(store, "icon_color", " 99999999");
  Store(store, "color_rdm1", " 2");
  Store(store, "color_rdm2", "x");
  Store(store, "BGM", "on");
  Settings settings;
  const DialogValues v = LoadDialogValues(store, settings);

  EXPECT_EQ(v.icon_Size, 32);
  EXPECT_EQ(v.icon_Fast, 1);
  EXPECT_EQ(v.Pc_Spec, 100);
  EXPECT_EQ(v.icon_kankaku, 0);
  EXPECT_EQ(v.back_color, 0u);
  EXPECT_EQ(v.icon_color, 0x00FFFFFFu);
  EXPECT_EQ(v.color_rdm1, 1);
  EXPECT_EQ(v.color_rdm2, 0);
  EXPECT_EQ(settings.BGM, 1);

  const auto texts = SavedTexts(v, settings.BGM);
  EXPECT_EQ(texts[0].second, " 32");
  EXPECT_EQ(texts[1].second, " 1");
  // Index 7 is Pc_Spec, so the corrected 100 is what a save would store, not the 250 that was
  // read.
  EXPECT_EQ(texts[7].second, " 100");
}

// The typed number is not held to the list's 1 to 99 and keeps its fraction, as 150 and 2.5 show.
// A blank already typed before 40000 is not doubled.
TEST(SettingsDialogModel, RepeatTextIsStoredAsItsNumberOrZero) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"7", " 7"}, {"", "0"}, {"abc", "0"}, {"2.5", " 2.5"}, {"150", " 150"}, {" 40000", " 40000"},
  };
  for (const auto& [typed, stored] : cases) {
    EXPECT_EQ(StoredRepeatText(typed), stored) << "typed \"" << typed << "\"";
  }
}

// What a stored repeat text shows at the next load, and the repeat it leaves.
TEST(SettingsDialogModel, StoredRepeatReadsBackFloored) {
  struct Case {
    std::string stored;
    int repeat;
    std::string shown;
  };
  // A repeat of 0 shows as the empty item. The texts 40000 and -40000 load as 0, although saving
  // accepts 40000 as typed.
  const std::vector<Case> cases = {
      {" 7", 7, "7"},    {"0", 0, ""},      {" 2.5", 2, "2"}, {" 150", 150, "150"},
      {" 40000", 0, ""}, {"-40000", 0, ""}, {"abc", 0, ""},
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    Store(store, "BGM_Rept", c.stored);
    Settings settings;
    // A value no row expects, so a load that left the old repeat in place would fail.
    settings.BGM_Rept = 9;
    const DialogValues v = LoadDialogValues(store, settings);
    EXPECT_EQ(settings.BGM_Rept, c.repeat) << "stored \"" << c.stored << "\"";
    EXPECT_EQ(v.repeatText, c.shown) << "stored \"" << c.stored << "\"";
  }
}

TEST(SettingsDialogModel, RepeatListHoldsTheEmptyItemAndOneTo99) {
  const std::vector<std::string> items = RepeatItems();
  // The empty item comes first, which makes each number's index equal to the number.
  ASSERT_EQ(items.size(), 100u);
  EXPECT_EQ(items[0], "");
  EXPECT_EQ(items[1], "1");
  EXPECT_EQ(items[9], "9");
  EXPECT_EQ(items[10], "10");
  EXPECT_EQ(items[99], "99");
}

// The two tests differ for values other than 0 and 1. A stored 2 shows as on at load, but the
// first click finds it is not 1 and gives On again; only the second click turns the music off.
TEST(SettingsDialogModel, MusicIndicatorTestsNonZeroAtLoadAndOneOnClick) {
  MemorySettingsStore store;
  Store(store, "BGM", " 2");
  Settings settings;
  LoadDialogValues(store, settings);
  EXPECT_EQ(settings.BGM, 2);  // kept as read
  EXPECT_EQ(MusicStateAtLoad(settings.BGM), MusicState::On);

  MusicState first = MusicStateAfterClick(settings.BGM);
  EXPECT_EQ(first, MusicState::On);
  settings.BGM = BgmOf(first);
  EXPECT_EQ(settings.BGM, 1);
  EXPECT_EQ(MusicStateAfterClick(settings.BGM), MusicState::Off);
  EXPECT_EQ(BgmOf(MusicState::Off), 0);
  // Negative values count as on as well.
  EXPECT_EQ(MusicStateAtLoad(-1), MusicState::On);
}

TEST(SettingsDialogModel, MusicLookOfEachState) {
  const MusicLook on = LookOf(MusicState::On);
  EXPECT_EQ(on.back, 0x00FF0000u);  // RGB(0, 0, 255)
  EXPECT_EQ(on.edge, 10);
  EXPECT_STREQ(on.caption, "ON");
  const MusicLook off = LookOf(MusicState::Off);
  EXPECT_EQ(off.back, 0x00C0C0C0u);
  EXPECT_EQ(off.edge, 5);
  EXPECT_STREQ(off.caption, "OFF");
}

TEST(SettingsDialogModel, SpacingZeroTouchesAndFiveLeavesTenPixelGaps) {
  using Places = std::array<std::pair<int, int>, 4>;
  EXPECT_EQ(SampleIconEdge(1), 32);
  // The first sample starts at 4 and is 32 wide, so with no gap the next starts at 36.
  EXPECT_EQ(SampleIconPlaces(0, 1), (Places{{{4, 4}, {36, 4}, {4, 36}, {36, 36}}}));
  // The spacing counts on both sides: 4 + 32 + 2 x 5 = 46.
  EXPECT_EQ(SampleIconPlaces(5, 1), (Places{{{4, 4}, {46, 4}, {4, 46}, {46, 46}}}));
}

// On a scaled screen the samples grow as the display's icons do: 32 x s
// square, their gaps 2 x round(v x s).
TEST(SettingsDialogModel, SamplesAreScaledLikeTheDisplaysIcons) {
  using Places = std::array<std::pair<int, int>, 4>;
  EXPECT_EQ(SampleIconEdge(1.25), 40);
  EXPECT_EQ(SampleIconEdge(1.5), 48);
  EXPECT_EQ(SampleIconEdge(2), 64);
  // The border of 4 doubles to 8, the edge is 64 and the gap 2 x 6 = 12, so the second sample
  // starts at 84.
  EXPECT_EQ(SampleIconPlaces(3, 2), (Places{{{8, 8}, {84, 8}, {8, 84}, {84, 84}}}));
  // 3 x 1.5 = 4.5 rounds to 4 (half to even), as the display's margin does.
  EXPECT_EQ(SampleIconPlaces(3, 1.5), (Places{{{6, 6}, {62, 6}, {6, 62}, {62, 62}}}));
}

TEST(SettingsDialogModel, ScrollRangesOfTheFourBars) {
  // With a step of 8 the size bar moves through 24, 32, 40 and 48.
  EXPECT_EQ(SizeRange.min, 24);
  EXPECT_EQ(SizeRange.max, 48);
  EXPECT_EQ(SizeRange.smallStep, 8);
  EXPECT_EQ(SizeRange.largeStep, 8);
  EXPECT_EQ(SpecRange.smallStep, 1);
  EXPECT_EQ(SpecRange.largeStep, 10);
  EXPECT_EQ(FastRange.max, 10);
  EXPECT_EQ(KankakuRange.max, 5);
}

}  // namespace
