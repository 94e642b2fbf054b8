/*
 * Runs FileSettingsStore against real files in a temporary folder: what it parses, how it matches
 * names, what Commit writes and when it refuses. Write changes only memory and Commit replaces the
 * file, so the tests make a second store on the same path to see what reached the disk. The text
 * after the equals sign is kept as it stands, which is why numbers are stored and read with a
 * leading space, as in " 40". The last tests cover the choice of path and a store that has none.
 */
#include "platform/x11/file_settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "common/settings.h"
#include "startup/load_settings.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for each test, removed afterwards.
class FileSettingsStoreTest : public ::testing::Test {
 protected:
  // Only the outer folder is made. The pikrim folder and the file are missing at first, so a test
  // begins without settings and Commit has to create the way to them.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pikrim-store-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so pattern holds the real folder
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = (folder_ / "pikrim" / "settings").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteFile(const std::string& content) {
    fs::create_directories(fs::path(path_).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a store opens it.
    std::ofstream(path_, std::ios::binary) << content;
  }
  std::string FileText() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Falls back to a word that no test stores, so getting "default" means the key was not found.
  std::string ReadKey(FileSettingsStore& store, const std::string& key) {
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
  EXPECT_EQ(store.ReadFailure(), "") << "a missing file is no failure";
}

TEST_F(FileSettingsStoreTest, CommitWritesTheDocumentedFormatAndReadsBack) {
  {
    // The first store is gone before the file is read back, so the values below can come only from
    // the disk.
    FileSettingsStore store(path_);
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
  // 16711680 is 0x00FF0000 in decimal.
  EXPECT_EQ(s.back_color, 0x00FF0000u);
  EXPECT_EQ(s.icon_Fast, 4) << "keys never written keep their defaults";
}

TEST_F(FileSettingsStoreTest, KeysAndSectionsMatchWithoutRegardToCase) {
  WriteFile("[pikrim_pw\\SETTING]\nPc_Spec= 30\nPC_SPEC= 50\n");
  FileSettingsStore store(path_);
  EXPECT_EQ(ReadKey(store, "pc_spec"), " 50") << "the later line counts";
  // A third spelling of section and key. It has to land on the existing entry, which keeps the
  // spelling met first, and not add a second one.
  store.Write("PIKRIM_PW", "setting", "pc_SPEC", " 70");
  ASSERT_EQ(store.Commit(), "");
  EXPECT_EQ(FileText(),
            "# Pikrim's settings, written by pikrim -save\n[pikrim_pw\\SETTING]\nPc_Spec= 70\n");
}

TEST_F(FileSettingsStoreTest, StoredTextsKeepEveryCharacter) {
  // An entry takes one line, so line breaks must be escaped, and backslashes too: otherwise the
  // backslash followed by n in "breaks" would come back as a line break. The last three hold
  // characters that mean something elsewhere in the file but are plain text after the first equals
  // sign.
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
  EXPECT_EQ(again.Read("Other", "Part", "key", "d"), "value");
  EXPECT_EQ(ReadKey(again, "icon_Size"), " 48");
}

struct GarbledCase {
  std::string name;
  std::string content;
  std::string expectedSize;  // what icon_Size reads as
};

class GarbledFile : public FileSettingsStoreTest,
                    public ::testing::WithParamInterface<GarbledCase> {};

TEST_P(GarbledFile, GivesTheDefaultsOfWhatItCannotRead) {
  WriteFile(GetParam().content);
  FileSettingsStore store(path_);
  EXPECT_EQ(ReadKey(store, "icon_Size"), GetParam().expectedSize);
}

// The binary text is given its length, 8, because it starts with a zero byte that would otherwise
// end it. "=40" has no key and is passed over. In the comments case, the spaces around the header
// and the key go but the one after the equals sign stays, giving " 40", and the commented-out 24
// does not count. The carriage return of a Windows line end is not part of the value.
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

// What is in the file's place, as a test can tell it changed: the bytes of a
// file, else the kind of what stands there.
std::string Standing(const std::string& path) {
  // Looks without following a link or opening anything, so a FIFO cannot block the test here.
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_regular_file(status)) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The permissions are included because a file of mode 000 yields no bytes to this reader; its
    // mode is then what shows a replacement.
    return "file " + std::to_string(static_cast<int>(status.permissions())) + " " + bytes.str();
  }
  return "kind " + std::to_string(static_cast<int>(status.type()));
}

// A file there but not readable as settings gives the defaults, says why, and
// is never written over: a -save would lose every setting in it.
TEST_F(FileSettingsStoreTest, AFileThatCannotBeReadGivesTheDefaultsAndIsNeverWrittenOver) {
  // Valid settings, so that reading "default" below shows the whole file was refused and not
  // merely misread.
  const std::string settings = "[Pikrim_Pw\\Setting]\nicon_Size= 40\n";
  struct Case {
    std::string name;
    std::function<void()> make;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a folder", [&] { fs::create_directories(path_); }, "Is a directory"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0); }, "not a regular file"},
      {"over the cap",
       [&] { WriteFile(settings + std::string((1 << 20) + 1 - settings.size(), '#')); },
       "larger than the 1 MiB"},
      {"mode 000",
       [&] {
         WriteFile(settings);
         fs::permissions(path_, fs::perms::none);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.name == "mode 000" && geteuid() == 0) continue;  // root reads it all the same
    // Clears away what the case before left, so the folder holds one entry once make has run.
    fs::remove_all(fs::path(path_).parent_path());
    fs::create_directories(fs::path(path_).parent_path());
    c.make();
    // Taken before the store exists, so a change made while reading would show as well as one made
    // by Commit.
    const std::string before = Standing(path_);
    FileSettingsStore store(path_);  // a FIFO must not block it
    EXPECT_EQ(ReadKey(store, "icon_Size"), "default");
    EXPECT_TRUE(store.ReadFailure().starts_with("cannot read " + path_ + ": "))
        << store.ReadFailure();
    EXPECT_NE(store.ReadFailure().find(c.reason), std::string::npos) << store.ReadFailure();
    EXPECT_EQ(store.ReadFailure().find('\n'), std::string::npos) << "one line";

    // Gives Commit a change to save, so its refusal is not just a lack of work.
    store.Write("Pikrim_Pw", "Setting", "Pc_Spec", " 20");
    const std::string failure = store.Commit();
    // The commit fails for the reason the reading did, so its message starts with the same path
    // and cause.
    EXPECT_TRUE(failure.starts_with(store.ReadFailure())) << failure;
    EXPECT_EQ(failure.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(Standing(path_), before) << "unchanged";
    const fs::directory_iterator folder(fs::path(path_).parent_path());
    EXPECT_EQ(std::distance(folder, fs::directory_iterator()), 1) << "no temporary file beside it";
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST_F(FileSettingsStoreTest, AFileOfExactlyTheCapIsRead) {
  const std::string settings = "[Pikrim_Pw\\Setting]\nicon_Size= 40\n#";
  // The text ends in a comment sign, so the padding continues that comment up to exactly
  // kLargestFile bytes, one fewer than the refused size.
  WriteFile(settings + std::string(FileSettingsStore::kLargestFile - settings.size(), '#'));
  FileSettingsStore store(path_);
  EXPECT_EQ(store.ReadFailure(), "");
  EXPECT_EQ(ReadKey(store, "icon_Size"), " 40");
}

// A file -save rewrites keeps its sections and keys in their order, each
// spelled as first met, with the later text of a key given twice; only
// comments and lines that are no entry go. Its own output reads back as it is.
TEST_F(FileSettingsStoreTest, SaveRoundTripsTheFile) {
  // The second [other\part] is the first section again, so ALPHA=3 replaces the 2 in alpha's old
  // place. PC_SPEC keeps its first spelling and place but takes the later 35.
  WriteFile(
      "# written by hand\n"
      "[Other\\Part]\n"
      "zeta=1\n"
      "alpha=2\n"
      "[Pikrim_Pw\\Setting]\n"
      "icon_Size= 24\n"
      "no equals sign\n"
      "Unknown_Key=kept\n"
      "PC_SPEC= 30\n"
      "; a comment\n"
      "pc_spec= 35\n"
      "[other\\part]\n"
      "ALPHA=3\n");
  // icon_size overwrites the 24 where it stood, while icon_Fast, new to the file, goes to the end
  // of its section.
  const std::string expected =
      "# Pikrim's settings, written by pikrim -save\n"
      "[Other\\Part]\n"
      "zeta=1\n"
      "alpha=3\n"
      "[Pikrim_Pw\\Setting]\n"
      "icon_Size= 48\n"
      "Unknown_Key=kept\n"
      "PC_SPEC= 35\n"
      "icon_Fast= 2\n";
  {
    FileSettingsStore store(path_);
    store.Write("Pikrim_Pw", "Setting", "icon_size", " 48");
    store.Write("Pikrim_Pw", "Setting", "icon_Fast", " 2");
    ASSERT_EQ(store.Commit(), "");
  }
  EXPECT_EQ(FileText(), expected);
  FileSettingsStore again(path_);
  // Nothing was written to this store, yet Commit succeeds and must give the same bytes again.
  ASSERT_EQ(again.Commit(), "");
  EXPECT_EQ(FileText(), expected);
}

// A commit that cannot put the new file in place removes the one it wrote.
TEST_F(FileSettingsStoreTest, ACommitThatCannotReplaceTheFileLeavesNoTemporaryFile) {
  FileSettingsStore store(path_);  // nothing there yet
  // Made only after the store found nothing, so there is no read failure to refuse on, and Commit
  // gets as far as putting its file in place.
  fs::create_directories(path_);   // then a folder where the file should be
  store.Write("Pikrim_Pw", "Setting", "icon_Size", " 40");
  EXPECT_NE(store.Commit(), "");
  for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path())) {
    EXPECT_EQ(entry.path().filename(), "settings");
  }
}

TEST_F(FileSettingsStoreTest, CommitLeavesNoTemporaryFileAndCreatesFolders) {
  // None of the folders a, b and pikrim exists yet.
  const std::string deep = (folder_ / "a" / "b" / "pikrim" / "settings").string();
  FileSettingsStore store(deep);
  store.Write("Pikrim_Pw", "Setting", "icon_Size", " 32");
  ASSERT_EQ(store.Commit(), "");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(deep).parent_path())) {
    EXPECT_EQ(entry.path().filename(), "settings");
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(FileSettingsStoreTest, FailedCommitKeepsTheOldFileAndSaysWhy) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteFile("[Pikrim_Pw\\Setting]\nicon_Size= 40\n");
  const fs::path pikrimFolder = fs::path(path_).parent_path();
  // Without write permission on the folder, the old settings can still be read, but no new file
  // can be made beside them.
  fs::permissions(pikrimFolder, fs::perms::owner_read | fs::perms::owner_exec);
  FileSettingsStore store(path_);
  store.Write("Pikrim_Pw", "Setting", "icon_Size", " 24");
  const std::string failure = store.Commit();
  // Given back before the checks, as TearDown cannot delete the file from a folder it may not
  // write to.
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
  // An absolute XDG_CONFIG_HOME wins. Unset, empty or relative, it gives way to .config under
  // HOME, which must be absolute itself; failing both, there is no path.
  const Case cases[] = {
      {"/cfg", "/home/u", "/cfg/pikrim/settings"},
      {nullptr, "/home/u", "/home/u/.config/pikrim/settings"},
      {"", "/home/u", "/home/u/.config/pikrim/settings"},
      {"relative/cfg", "/home/u", "/home/u/.config/pikrim/settings"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    // Stands in for the environment, so the cases neither depend on the variables of the test
    // process nor change them.
    const auto env = [&](const char* name) -> const char* {
      return std::string(name) == "XDG_CONFIG_HOME" ? c.config
             : std::string(name) == "HOME"          ? c.home
                                                    : nullptr;
    };
    EXPECT_EQ(SettingsFilePath(env), c.expected)
        << (c.config ? c.config : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(FileSettingsStore, WithoutAPathReadsDefaultsAndRefusesToCommit) {
  // Such a store still answers with the caller's default, so the program can run on defaults, but
  // a save has to report that it failed.
  FileSettingsStore store("");
  EXPECT_EQ(store.Read("Pikrim_Pw", "Setting", "icon_Size", "32"), "32");
  EXPECT_NE(store.Commit(), "");
}

}  // namespace
