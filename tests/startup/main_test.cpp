/*
 * Runs the program's start-up with many command lines on in-memory fakes and checks what it opens,
 * loads, deletes or refuses. A test prepares the file list, the foreign windows and the scan step,
 * then calls Start, which hands the parsed command line to Main together with the form log. Main
 * calls back into that log, so the order of its entries shows the path taken. Within one test the
 * program, files and forms live on from start to start, so the loops clear what an earlier round
 * would carry into the next.
 */
#include "startup/main.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "case_name.h"
#include "common/captions.h"
#include "common/command_switch.h"
#include "platform/fakes/memory_files.h"
#include "platform/fakes/memory_settings_store.h"
#include "platform/fakes/scripted_random.h"
#include "platform/fakes/test_host.h"

namespace {

const std::string RootList = "C:\\ピクリム.pth";

// Stand-ins for the four windows: each notes that it was asked for; the
// display and the preview open a window on the test host.
class FormsLog : public StartupForms, public ControlPanelForms {
 public:
  // The log doubles as its own control panel, so dialog and preview calls land in the same list as
  // the others. With null, /c and /p are handled like an unknown switch.
  ControlPanelForms* ControlPanel() override { return hasControlPanel ? this : nullptr; }
  void ShowDisplay(Program& p) override {
    calls.push_back("display");
    // The caption goes through the host's texts, the same ones a later start looks for; an open
    // display therefore stops the next Main on this host.
    display = p.host.CreateWindow({p.host.Text(DisplayCaption)}, nullptr);
    display->Show();
  }
  void ShowScanModal(Program& p) override {
    calls.push_back("scan");
    if (scan) scan(p);
  }
  void ShowSettingsModal(Program&) override { calls.push_back("settings"); }
  Window& CreatePreview(Program& p) override {
    calls.push_back("create preview");
    // The window stays hidden here. Main receives only a reference and ties it to the host window
    // before RunPreview shows it; ownership remains with this object.
    preview = p.host.CreateWindow({}, nullptr);
    return *preview;
  }
  void RunPreview(Program&) override {
    calls.push_back("run preview");
    preview->Show();
  }

  std::vector<std::string> calls;
  bool hasControlPanel = true;         // false: no settings dialog nor preview, as on X11
  std::function<void(Program&)> scan;  // what the scan does
  std::unique_ptr<Window> display, preview;
};

class MainTest : public testing::Test {
 protected:
  void Start(const std::string& commandLine) { Main(program, StartRequestOf(commandLine), forms); }
  // Only the length counts in these tests: 255 characters make a usable list, 254 are one too few
  // and get the file deleted.
  void GiveList(std::size_t length) { files.AddFile(RootList, std::string(length, 'x')); }

  TestHost host{1024, 768};
  MemorySettingsStore store;
  MemoryFiles files;
  ScriptedRandom random;
  // Built from the four objects above, which must stay declared before it because members are
  // initialised in declaration order.
  Program program{host, store, files, random};
  FormsLog forms;
};

using Calls = std::vector<std::string>;

TEST_F(MainTest, RunWithAUsableListOpensTheDisplay) {
  for (const std::string commandLine : {"/s", "/S", "-s", "", "x"}) {
    SCOPED_TRACE('"' + commandLine + '"');
    forms.calls.clear();
    forms.display.reset();  // else it blocks the next start
    // Blank settings make sure that the CellSize of 38 below was loaded by this round's start.
    program.settings = {};
    GiveList(255);
    Start(commandLine);
    EXPECT_EQ(forms.calls, Calls{"display"});
    EXPECT_TRUE(program.ListReady);
    EXPECT_EQ(program.settings.CellSize, 38);
  }
  EXPECT_EQ(store.WriteCount(), 0);
}

TEST_F(MainTest, RunWithoutAListScansFirst) {
  forms.scan = [this](Program& p) {
    GiveList(255);
    p.ListReady = true;
  };
  Start("/s");
  EXPECT_EQ(forms.calls, (Calls{"scan", "display"}));
}

TEST_F(MainTest, RunWithAShortListDeletesItAndScans) {
  GiveList(254);
  bool listGoneBeforeScan = false;
  forms.scan = [&](Program& p) {
    listGoneBeforeScan = !files.IsFile(RootList);
    // The scan sets the flag but writes no file, and the display still opens: after a scan,
    // ListReady decides, not the presence of the list.
    p.ListReady = true;
  };
  Start("/s");
  EXPECT_TRUE(listGoneBeforeScan);
  EXPECT_EQ(forms.calls, (Calls{"scan", "display"}));
}

// With no scan function set, the call is logged but ListReady stays false, so the start stops
// after the scan.
TEST_F(MainTest, AScanThatLeavesNoListOpensNoDisplay) {
  Start("");
  EXPECT_EQ(forms.calls, Calls{"scan"});
  EXPECT_FALSE(program.ListReady);
}

TEST_F(MainTest, OtherSwitchLoadsSettingsChecksTheListAndOpensNothing) {
  // A list one character short is deleted even though this switch leads to no scan and no display.
  // The second start, with 255 characters, keeps its list and sets ListReady.
  GiveList(254);
  Start("/a");
  EXPECT_TRUE(forms.calls.empty());
  EXPECT_FALSE(files.IsFile(RootList));
  EXPECT_EQ(program.settings.Pc_Spec, 40);

  GiveList(255);
  Start("/a");
  EXPECT_TRUE(forms.calls.empty());
  EXPECT_TRUE(files.IsFile(RootList));
  EXPECT_TRUE(program.ListReady);
  EXPECT_TRUE(host.OpenWindows().empty());
}

TEST_F(MainTest, SettingsSwitchShowsTheDialogThenEnds) {
  for (const std::string commandLine : {"/c", "/C", "/c:1234"}) {
    SCOPED_TRACE(commandLine);
    forms.calls.clear();
    GiveList(10);
    // The end of the program arrives as an exception, thrown after the dialog has returned.
    EXPECT_THROW(Start(commandLine), ProgramEnded);
    EXPECT_EQ(forms.calls, Calls{"settings"});
    EXPECT_TRUE(files.IsFile(RootList));      // the list is not checked
    EXPECT_EQ(program.settings.CellSize, 0);  // nor the settings loaded
  }
}

TEST_F(MainTest, PreviewBecomesAChildOfTheHostWindow) {
  // The rectangle is left, top, right, bottom: 162 - 10 gives the preview width 152, and 132 - 20
  // the height 112.
  const NativeHandle hostWindow = host.AddForeignWindow("", {10, 20, 162, 132});
  for (const std::string& commandLine :
       {"/p " + std::to_string(hostWindow), "/p:" + std::to_string(hostWindow)}) {
    SCOPED_TRACE(commandLine);
    forms.calls.clear();
    GiveList(10);
    Start(commandLine);
    EXPECT_EQ(forms.calls, (Calls{"create preview", "run preview"}));
    EXPECT_EQ(static_cast<TestWindow*>(forms.preview.get())->Parent(), hostWindow);
    EXPECT_EQ(program.PreviewWidth, 152);
    EXPECT_EQ(program.PreviewHeight, 112);
    EXPECT_TRUE(files.IsFile(RootList));
    EXPECT_EQ(program.settings.CellSize, 0);
  }
}

TEST_F(MainTest, WithoutAControlPanelSettingsAndPreviewAreAnOtherSwitch) {
  forms.hasControlPanel = false;
  const NativeHandle hostWindow = host.AddForeignWindow("", {10, 20, 162, 132});
  for (const std::string& commandLine : {std::string("/c"), "/p " + std::to_string(hostWindow)}) {
    SCOPED_TRACE(commandLine);
    program.settings = {};
    // The list must be given again in each round, since the start deletes it.
    GiveList(254);
    EXPECT_NO_THROW(Start(commandLine));
    EXPECT_TRUE(forms.calls.empty());
    EXPECT_FALSE(files.IsFile(RootList));  // checked, as for any other switch
    EXPECT_EQ(program.settings.Pc_Spec, 40);
    EXPECT_EQ(program.PreviewWidth, 0);
  }
}

TEST_F(MainTest, PreviewWithoutAHostWindowOpensNothing) {
  // No number, zero, a handle no window has, text and a negative number: each ends quietly, with
  // neither a window nor an exception.
  for (const std::string commandLine : {"/p", "/p 0", "/p 999999", "/p abc", "/p -4096"}) {
    SCOPED_TRACE(commandLine);
    Start(commandLine);
    EXPECT_TRUE(forms.calls.empty());
    EXPECT_EQ(program.PreviewWidth, 0);
    EXPECT_TRUE(host.OpenWindows().empty());
  }
}

class SecondStartTest : public MainTest,
                        public testing::WithParamInterface<std::tuple<NamedText, NamedText>> {};

// The ten-character list would be deleted by a start that got as far as checking it. That it
// survives, with CellSize still 0, shows that the search for another window comes first, whatever
// the switch.
TEST_P(SecondStartTest, EndsAtOnceWhileAWindowOfAnotherStartIsOpen) {
  const auto [caption, commandLine] = GetParam();
  host.AddForeignWindow(caption.text);
  GiveList(10);
  EXPECT_THROW(Start(commandLine.text), ProgramEnded);
  EXPECT_TRUE(forms.calls.empty());
  EXPECT_TRUE(files.IsFile(RootList));
  EXPECT_EQ(program.settings.CellSize, 0);
  EXPECT_TRUE(host.OpenWindows().empty());
  EXPECT_EQ(host.Reports().size(), 1u);
}

// The captions of the Windows program, which the test host speaks.
INSTANTIATE_TEST_SUITE_P(
    Captions, SecondStartTest,
    testing::Combine(testing::Values(NamedText{"Display", "ピクリム(Main)"},
                                     NamedText{"Scan", "ピクリム(Scan)"},
                                     NamedText{"Settings", "ピクリム(設定)"}),
                     testing::Values(NamedText{"Run", "/s"}, NamedText{"NoSwitch", ""},
                                     NamedText{"Settings", "/c"}, NamedText{"Preview", "/p 4096"},
                                     NamedText{"Other", "/a"})),
    CaseName());

// The Linux program under an English locale looks for its windows by their English captions.
TEST_F(MainTest, AHostSpeakingEnglishIsBlockedByTheEnglishCaptions) {
  GiveList(10);
  for (const char* caption : {"Pikrim (Main)", "Pikrim (Scan)"}) {
    SCOPED_TRACE(caption);
    // A fresh host for each caption, so that the window of the first round cannot be what blocks
    // the second.
    TestHost english{1024, 768};
    english.SetEnglishTexts();
    english.AddForeignWindow(caption);
    Program other{english, store, files, random};
    EXPECT_THROW(Main(other, StartRequestOf("/s"), forms), ProgramEnded);
    EXPECT_EQ(english.Reports(),
              std::vector<std::string>{
                  "another Pikrim is already running here; this one does not start"});
  }
  EXPECT_TRUE(forms.calls.empty());
}

// A caption blocks only on an exact match: the missing suffix, the lower-case "main" and the
// English caption on a Japanese-speaking host all let the display open.
TEST_F(MainTest, OtherCaptionsDoNotBlock) {
  host.AddForeignWindow("ピクリム");
  host.AddForeignWindow("ピクリム(main)");
  host.AddForeignWindow("Pikrim (Main)");
  host.AddForeignWindow("");
  GiveList(255);
  Start("/s");
  EXPECT_EQ(forms.calls, Calls{"display"});
}

TEST_F(MainTest, AnyCommandLineIsSafe) {
  GiveList(255);
  // Extreme length, a handle with 5000 digits, bytes that are not UTF-8, an embedded NUL and a
  // non-ASCII switch. The NUL case passes its length of 3, as the string would otherwise end after
  // the slash.
  for (const std::string& commandLine :
       {std::string(100000, '/'), std::string("/p") + std::string(5000, '9'),
        std::string("\xff\xfe"), std::string("/\0s", 3), std::string("/ピ")}) {
    forms.calls.clear();
    EXPECT_NO_THROW(Start(commandLine));
    EXPECT_TRUE(forms.calls.empty());
  }
}

}  // namespace
