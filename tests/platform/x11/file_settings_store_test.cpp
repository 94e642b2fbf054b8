/*
 * Checks the settings store that keeps its values in a text file: reading, rewriting, odd or
 * damaged files, failed commits and the choice of path. A store reads its file when constructed,
 * Write changes only the copy in memory, and Commit puts that copy on disk and returns an empty
 * text or the reason it failed. The tests therefore usually read results back through a second
 * store, which can know only what reached the file. Each fixture test works in a temporary folder
 * of its own.
 */
#include "platform/x11/file_settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "case_name.h"
#include "common/settings.h"
#include "startup/load_settings.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for each test, removed afterwards.
class FileSettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so the pattern must be a writable string.
    std::string pattern = (fs::temp_directory_path() / "pikrim-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // The folder "pikrim" is not created here, so a Commit has to create it itself unless
    // WriteFile did so first.
    path_ = (folder_ / "pikrim" / "settings").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteFile(const std::string& content) {
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary) << content;
  }
  std::string FileText() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string ReadKey(FileSettingsStore& store, const std::string& key) {
    // The fallback "default" is stored by no test, which tells a missing key from one holding an
    // empty text.
    return store.Read(SettingsAppName, SettingsSectionName, key, "default");
  }

  fs::path folder_;
  std::string path_;
};

TEST_F(FileSettingsStoreTest, MissingFileGivesTheStartUpDefaults) {
  FileSettingsStore store(path_);
  Settings s;
  LoadSettings(store, s);
  EXPECT_EQ(s.icon_Size, 32);
  EXPECT_EQ(s.icon_Fast, 4);
  EXPECT_EQ(s.Pc_Spec, 40);
  EXPECT_EQ(s.CellSize, 38);
  EXPECT_FALSE(fs::exists(path_)) << "reading writes nothing";
}

TEST_F(FileSettingsStoreTest, CommitWritesTheDocumentedFormatAndReadsBack) {
  {
    FileSettingsStore store(path_);
    // The space before the number is part of the value and is kept: the line becomes "icon_Size=
    // 40".
    store.Write("Pikrim_Pw", "Setting", "icon_Size", " 40");
    store.Write("Pikrim_Pw", "Setting", "back_color", " 16711680");
    EXPECT_FALSE(fs::exists(path_)) << "Write only changes the store in memory";
    ASSERT_EQ(store.Commit(), "");
  }
  EXPECT_EQ(FileText(),
            "# Pikrim's settings, written by pikrim -save\n"
            "[Pikrim_Pw\\Setting]\n"
            "icon_Size= 40\n"
            "back_color= 16711680\n");
  FileSettingsStore again(path_);
  Settings s;
  LoadSettings(again, s);
  EXPECT_EQ(s.icon_Size, 40);
  // 16711680 in the file is 0x00FF0000.
  EXPECT_EQ(s.back_color, 0x00FF0000u);
  EXPECT_EQ(s.icon_Fast, 4) << "keys never written keep their defaults";
}

TEST_F(FileSettingsStoreTest, KeysAndSectionsMatchWithoutRegardToCase) {
  WriteFile("[pikrim_pw\\SETTING]\nPc_Spec= 30\nPC_SPEC= 50\n");
  FileSettingsStore store(path_);
  EXPECT_EQ(ReadKey(store, "pc_spec"), " 50") << "the later line counts";
  // A third spelling still changes the existing entry instead of adding one.
  store.Write("PIKRIM_PW", "setting", "pc_SPEC", " 70");
  ASSERT_EQ(store.Commit(), "");
  // The two lines have become one, with the spelling of the first and the newly written value. The
  // section header keeps its spelling from the file too.
  EXPECT_EQ(FileText(),
            "# Pikrim's settings, written by pikrim -save\n[pikrim_pw\\SETTING]\nPc_Spec= 70\n");
}

TEST_F(FileSettingsStoreTest, StoredTextsKeepEveryCharacter) {
  // Each text could be confused with the file's own syntax or lost by trimming. "breaks" holds
  // real line ends as well as a backslash followed by n, and the two must stay different after
  // reading back.
  const std::map<std::string, std::string> texts = {{"leading", "   32"},
                                                    {"trailing", "32  "},
                                                    {"empty", ""},
                                                    {"utf8", "ピクリム"},
                                                    {"breaks", "a\nb\r\nc\\n\\"},
                                                    {"equals", "=x=y"},
                                                    {"hash", "#1"},
                                                    {"bracket", "[Pikrim_Pw\\Setting]"}};
  {
    FileSettingsStore store(path_);
    for (const auto& [key, text] : texts) store.Write("Pikrim_Pw", "Setting", key, text);
    ASSERT_EQ(store.Commit(), "");
  }
  FileSettingsStore again(path_);
  for (const auto& [key, text] : texts) EXPECT_EQ(ReadKey(again, key), text) << key;
}

TEST_F(FileSettingsStoreTest, KeepsOtherSectionsWhenRewriting) {
  WriteFile("[Other\\Part]\nkey=value\n[Pikrim_Pw\\Setting]\nicon_Size= 24\n");
  FileSettingsStore store(path_);
  store.Write("Pikrim_Pw", "Setting", "icon_Size", " 48");
  ASSERT_EQ(store.Commit(), "");
  FileSettingsStore again(path_);
  // This section was never touched by Write, yet it must survive because Commit writes the whole
  // file anew.
  EXPECT_EQ(again.Read("Other", "Part", "key", "d"), "value");
  EXPECT_EQ(ReadKey(again, "icon_Size"), " 48");
}

struct GarbledCase {
  std::string name;
  std::string content;
  std::string expectedSize;  // what icon_Size reads as
};

// Adds the case parameter to the fixture, so each case gets a fresh folder.
class GarbledFile : public FileSettingsStoreTest,
                    public ::testing::WithParamInterface<GarbledCase> {};

TEST_P(GarbledFile, GivesTheDefaultsOfWhatItCannotRead) {
  WriteFile(GetParam().content);
  FileSettingsStore store(path_);
  EXPECT_EQ(ReadKey(store, "icon_Size"), GetParam().expectedSize);
}

// Binary passes its length, 8, because the text starts with a zero byte and would otherwise be
// empty. In CommentsAndBlanks the spaces around the key go but the one after the equals sign
// stays, giving " 40"; the commented line with 24 comes later and would win if it were read. The
// names become part of the test names, for which GoogleTest allows no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    FileSettingsStore, GarbledFile,
    ::testing::Values(
        GarbledCase{"Empty", "", "default"}, GarbledCase{"NoSection", "icon_Size= 40\n", "default"},
        GarbledCase{"OtherSection", "[Pikrim_Pw\\Other]\nicon_Size= 40\n", "default"},
        GarbledCase{"Binary", std::string("\0\xff\xfe[\x01=\n\x80", 8), "default"},
        GarbledCase{"LinesWithoutEquals", "[Pikrim_Pw\\Setting]\nicon_Size 40\n=40\n", "default"},
        GarbledCase{"UnclosedHeader", "[Pikrim_Pw\\Setting\nicon_Size= 40\n", "default"},
        GarbledCase{"CommentsAndBlanks",
                    "# c\n; c\n\n  [Pikrim_Pw\\Setting]  \n  icon_Size = 40\n#icon_Size= 24\n",
                    " 40"},
        GarbledCase{"WindowsLineEnds", "[Pikrim_Pw\\Setting]\r\nicon_Size= 40\r\n", " 40"},
        GarbledCase{"NoFinalLineEnd", "[Pikrim_Pw\\Setting]\nicon_Size= 40", " 40"}),
    [](const auto& info) { return CaseNameOf(info.param); });

TEST_F(FileSettingsStoreTest, UnreadableOrStrangeFilesGiveAnEmptyStore) {
  fs::create_directories(path_);  // a folder where the file should be
  FileSettingsStore folder(path_);
  EXPECT_EQ(ReadKey(folder, "icon_Size"), "default");
  folder.Write("Pikrim_Pw", "Setting", "icon_Size", " 40");
  EXPECT_NE(folder.Commit(), "") << "a folder in the file's place cannot be replaced";
  // Only the folder standing in the file's place may be left.
  for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path())) {
    EXPECT_EQ(entry.path().filename(), "settings") << "the temporary file is removed";
  }
  fs::remove(path_);

  // Opening a FIFO for reading normally waits until someone opens it for writing, which nobody
  // does here, so a plain open would hang the test.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  FileSettingsStore fifo(path_);  // must not block
  EXPECT_EQ(ReadKey(fifo, "icon_Size"), "default");
  fs::remove(path_);

  // One byte more than 1 MiB, without a single line end.
  WriteFile(std::string((1 << 20) + 1, 'x'));
  FileSettingsStore huge(path_);
  EXPECT_EQ(ReadKey(huge, "icon_Size"), "default");
}

TEST_F(FileSettingsStoreTest, CommitLeavesNoTemporaryFileAndCreatesFolders) {
  const std::string deep = (folder_ / "a" / "b" / "pikrim" / "settings").string();
  FileSettingsStore store(deep);
  store.Write("Pikrim_Pw", "Setting", "icon_Size", " 32");
  ASSERT_EQ(store.Commit(), "");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(deep).parent_path())) {
    EXPECT_EQ(entry.path().filename(), "settings");
    ++files;
  }
  // Without this count the loop would also pass on an empty folder.
  EXPECT_EQ(files, 1);
}

TEST_F(FileSettingsStoreTest, FailedCommitKeepsTheOldFileAndSaysWhy) {
  // Permission bits do not stop root, so the commit below would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteFile("[Pikrim_Pw\\Setting]\nicon_Size= 40\n");
  const fs::path pikrimFolder = fs::path(path_).parent_path();
  // The folder can still be searched, so the old file is readable, but no file can be created or
  // replaced in it.
  fs::permissions(pikrimFolder, fs::perms::owner_read | fs::perms::owner_exec);
  FileSettingsStore store(path_);
  store.Write("Pikrim_Pw", "Setting", "icon_Size", " 24");
  const std::string failure = store.Commit();
  // Restored before any check, since TearDown could not delete the file from a read-only folder.
  fs::permissions(pikrimFolder, fs::perms::owner_all);
  EXPECT_NE(failure.find(path_), std::string::npos) << failure;
  EXPECT_EQ(failure.find('\n'), std::string::npos) << "one line";
  FileSettingsStore again(path_);
  EXPECT_EQ(ReadKey(again, "icon_Size"), " 40");
}

TEST(SettingsFilePath, FollowsTheXdgConfigHomeRules) {
  struct Case {
    const char* config;
    const char* home;
    std::string expected;
  };
  // An unset, empty or relative XDG_CONFIG_HOME falls back to .config under HOME. If HOME is
  // unusable as well, the result is an empty path, not one relative to the current folder.
  const Case cases[] = {
      {"/cfg", "/home/u", "/cfg/pikrim/settings"},
      {nullptr, "/home/u", "/home/u/.config/pikrim/settings"},
      {"", "/home/u", "/home/u/.config/pikrim/settings"},
      {"relative/cfg", "/home/u", "/home/u/.config/pikrim/settings"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    // Stands in for getenv, with nullptr for an unset variable, so the real environment neither
    // matters nor changes.
    const auto env = [&](const char* name) -> const char* {
      return std::string(name) == "XDG_CONFIG_HOME" ? c.config
             : std::string(name) == "HOME"          ? c.home
                                                    : nullptr;
    };
    EXPECT_EQ(SettingsFilePath(env), c.expected)
        << (c.config ? c.config : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

// An empty path is what SettingsFilePath gives when no folder is usable: reading still works, and
// only Commit reports a failure.
TEST(FileSettingsStore, WithoutAPathReadsDefaultsAndRefusesToCommit) {
  FileSettingsStore store("");
  EXPECT_EQ(store.Read("Pikrim_Pw", "Setting", "icon_Size", "32"), "32");
  EXPECT_NE(store.Commit(), "");
}

}  // namespace
