/*
 * Tests the in-memory settings store, which keeps text under an application, a section and a key.
 * Read returns the stored text or the caller's default, Write replaces it, and Size and WriteCount
 * let a test see entries and writes separately.
 */
#include "platform/fakes/memory_settings_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MemorySettingsStore, MissingKeyGivesTheDefault) {
  MemorySettingsStore store;
  EXPECT_EQ(store.Read("Pikrim_Pw", "Setting", "icon_Size", "32"), "32");
  EXPECT_EQ(store.Read("Pikrim_Pw", "Setting", "icon_Size", ""), "");
}

TEST(MemorySettingsStore, MatchesNamesWithoutRegardToCase) {
  MemorySettingsStore store;
  store.Write("Pikrim_Pw", "Setting", "Pc_Spec", " 30");
  EXPECT_EQ(store.Read("Pikrim_Pw", "Setting", "pc_spec", "40"), " 30");
  EXPECT_EQ(store.Read("PIKRIM_PW", "setting", "PC_SPEC", "40"), " 30");
  // Another spelling of the same names overwrites the entry, so the size stays 1. The leading
  // blank is part of the value and comes back unchanged.
  store.Write("pikrim_pw", "SETTING", "pc_spec", " 50");
  EXPECT_EQ(store.Read("Pikrim_Pw", "Setting", "Pc_Spec", "40"), " 50");
  EXPECT_EQ(store.Size(), 1u);
}

TEST(MemorySettingsStore, KeepsApplicationsSectionsAndKeysApart) {
  MemorySettingsStore store;
  store.Write("Pikrim_Pw", "Setting", "BGM", " 1");
  EXPECT_EQ(store.Read("Pikrim_Pw", "Other", "BGM", "d"), "d");
  EXPECT_EQ(store.Read("Other", "Setting", "BGM", "d"), "d");
  // "Setting" and "BGM" run together spell this section, so names joined without a separator would
  // wrongly match here.
  EXPECT_EQ(store.Read("Pikrim_Pw", "SettingBGM", "", "d"), "d");
}

TEST(MemorySettingsStore, StoresAnyTextAsItStands) {
  MemorySettingsStore store;
  const std::vector<std::string> texts = {"", " ", "ピクリム", " 16711680", std::string(5000, 'x')};
  for (const std::string& text : texts) {
    store.Write("Pikrim_Pw", "Setting", "icon_color", text);
    // A stored empty text must come back as empty, not as the default "0".
    EXPECT_EQ(store.Read("Pikrim_Pw", "Setting", "icon_color", "0"), text);
  }
  // All five writes go to one key; the count is of calls, not of entries.
  EXPECT_EQ(store.WriteCount(), 5);
}

}  // namespace
