/*
 * These tests drive the scan window on a host whose clock and frames the test controls, over files
 * held in memory, so waits of many seconds can be checked by time. ShowModal returns only when the
 * window has closed, so whatever must be seen or clicked in between is queued first with AtTime,
 * AtFrame or an onCount action. A finished scan returns normally, while a cancel or a closed
 * window comes out as ProgramEnded. The outcome is then read from the files, the ready flag and
 * the host's records of labels, windows and animations. The last tests check the tiled backdrop
 * and its stone texture by themselves.
 */
#include "iconlist/scan_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/captions.h"
#include "iconlist/backdrop.h"
#include "iconlist/list_record.h"
#include "platform/fakes/memory_files.h"
#include "platform/fakes/test_host.h"
#include "platform/utf8_chars.h"

namespace {

const std::string RootList = "C:\\ピクリム.pth";
// The records gather here while the scan runs. Whichever way a scan ends, this file must be gone
// afterwards.
const std::string RootTemp = "C:\\ピクリム.pth.tmp";
// Typed into lbl_msg one character every 100 ms. The characters take several bytes each, so a part
// of it is cut with Utf8Left and not by bytes.
const std::string Message =
    "アイコンの表示速度を一定に､または高速にするためにあらかじめアイコンファイルまたはアイコンを含"
    "んだファイルをスキャンしています｡しばらくお待ちください｡尚､次回からこの画面は自動的には表示さ"
    "れません｡";

// Icon counts by path; may run an action when asked about a file.
class ScriptedIcons : public IconSource {
 public:
  std::map<std::string, int> counts;
  std::map<std::string, std::function<void()>> onCount;
  // The action runs before the count is looked up, so it may still change the answer for this very
  // file. A path without an entry has no icons, which is why readme.txt never gets into a list.
  int CountIcons(const std::string& path) override {
    if (const auto action = onCount.find(path); action != onCount.end()) action->second();
    const auto found = counts.find(path);
    return found == counts.end() ? 0 : found->second;
  }
  bool DrawIcon(const std::string&, int, Surface&) override { return false; }
  bool DrawIconFile(const std::string&, Surface&) override { return false; }
};

// Counts how often its window is told to close, to show that ending the program reaches the other
// open windows too.
struct ClosingForm : WindowEvents {
  int closes = 0;
  void OnClose() override { ++closes; }
};

class ScanWindowTest : public testing::Test {
 protected:
  // One fixed drive with one file that has icons and one that has none. With the scan's own
  // temporary file also met, a plain scan ends at 1/3: one file found, three seen.
  ScanWindowTest() {
    files.AddDrive("C:\\", DriveType::Fixed);
    files.AddFile("C:\\Windows\\shell.dll", "");
    files.AddFile("C:\\Windows\\readme.txt", "");
    icons.counts["C:\\Windows\\shell.dll"] = 5;
  }

  // Shows the window; true when the program ended during the showing.
  bool Show() {
    try {
      scan.ShowModal();
    } catch (const ProgramEnded&) {
      return true;
    }
    return false;
  }
  // The result of FindLabel is dereferenced unchecked, so the name must be that of a label the
  // window has made. Tests also use this after the window has closed, to read the last text shown.
  TestLabel& LabelNamed(const char* name) { return *host.FindLabel(name); }
  // The click is queued, not made at once, because this is called from within CountIcons, in the
  // middle of examining a file. The button is looked up only when the queued action runs.
  void ClickCancelAtNextPump() {
    host.AtFrame(0, [this] { host.FindButton("cmd_can")->Click(); });
  }

  TestHost host{1024, 768};
  MemoryFiles files;
  ScriptedIcons icons;
  bool listReady = false;
  // Declared last because it is built from the four members above: they are constructed before it
  // and destroyed after it.
  ScanWindow scan{host, files, icons, listReady};
};

TEST_F(ScanWindowTest, AFinishedScanWritesTheListMarksItReadyAndCloses) {
  files.AddFile(RootList, std::string(255 * 3, 'x'));  // an old list goes first
  EXPECT_FALSE(Show());
  EXPECT_TRUE(listReady);
  // shell.dll holds five icons but gets a single record, and nothing remains of the old 765 bytes.
  EXPECT_EQ(files.Contents(RootList), MakeListRecord("C:\\Windows\\shell.dll"));
  EXPECT_FALSE(files.IsFile(RootTemp));
  EXPECT_TRUE(host.OpenWindows().empty());
  // The old list, which stays until the new one replaces it, and the new one's temporary file are
  // seen.
  EXPECT_EQ(LabelNamed("lbl_F_Cnt").Text(), "1/4");
  EXPECT_EQ(LabelNamed("lbl_FName").Text(), "C:\\Windows\\readme.txt");
  EXPECT_GE(host.Clock().NowMs(), 100u);  // the scan starts 100 ms after the load
}

// The list must exist with length zero. A missing file would mean that no scan had been finished.
TEST_F(ScanWindowTest, AScanThatFindsNothingStillLeavesAnEmptyReadyList) {
  icons.counts.clear();
  EXPECT_FALSE(Show());
  EXPECT_TRUE(listReady);
  EXPECT_EQ(files.Contents(RootList), "");
}

TEST_F(ScanWindowTest, TheWindowIsLaidOutAtTheScreensDpiAndCentred) {
  for (const int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    TestHost scaled{1024, 768};
    scaled.SetDpi(dpi);
    ScanWindow window{scaled, files, icons, listReady};
    // Scales a length given for 96 dpi and rounds halves away from zero: at 144 dpi the width 437
    // gives 655.5 and so 656, and the height 145 gives 217.5 and so 218.
    const auto s = [dpi](int v) { return static_cast<int>(std::lround(v * dpi / 96.0)); };
    // Looked at after 50 ms because the window is then laid out and still open; the scan starts
    // only at 100 ms.
    scaled.AtTime(50, [&] {
      const TestWindow* form = scaled.FindWindow("ピクリム(Scan)");
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->Look().kind, WindowKind::Sizable);
      EXPECT_TRUE(form->WasModal());
      // The frame is added after scaling and is not scaled itself. Centring goes by this outer
      // size.
      const int w = s(437) + TestWindow::kFrameWidth, h = s(145) + TestWindow::kFrameHeight;
      const Rect bounds = form->Bounds();
      EXPECT_EQ(bounds.left, (1024 - w) / 2);
      EXPECT_EQ(bounds.top, (768 - h) / 2);
      EXPECT_EQ(bounds.Width(), w);
      EXPECT_EQ(bounds.Height(), h);
      const auto at = [&](const Rect& r, int x, int y, int rw, int rh) {
        EXPECT_EQ(r.left, s(x));
        EXPECT_EQ(r.top, s(y));
        EXPECT_EQ(r.Width(), s(rw));
        EXPECT_EQ(r.Height(), s(rh));
      };
      at(scaled.FindPicture("Pic_B")->Bounds(), 0, 0, 437, 145);
      at(scaled.FindPicture("Pic_C")->Bounds(), 8, 8, 417, 57);
      at(scaled.FindLabel("lbl_msg")->Bounds(), 4, 4, 405, 45);
      at(scaled.FindLabel("lbl_FName")->Bounds(), 8, 76, 417, 17);
      at(scaled.FindLabel("lbl")->Bounds(), 8, 100, 141, 13);
      at(scaled.FindButton("cmd_can")->Bounds(), 352, 104, 73, 25);
      // Only the left edge is compared, since this label sizes itself to its text.
      EXPECT_EQ(scaled.FindLabel("lbl_F_Cnt")->Bounds().left, s(156));
      // The picture's image covers the inside of the box, so the border is taken off on both sides
      // after scaling.
      EXPECT_EQ(scaled.FindPicture("Pic_B")->Image().Width(), s(437) - 2 * TestPicture::kBorder);
    });
    window.ShowModal();
  }
}

// The Linux program under an English locale: the same window, every text in English.
TEST_F(ScanWindowTest, AHostSpeakingEnglishShowsAndTypesTheEnglishTexts) {
  host.SetEnglishTexts();
  files.AddDrive("F:\\", DriveType::Remote);
  files.SetRootAnswersAfter("F:\\", 60);  // the scan waits while the typing goes on
  // At one character per 100 ms, 20 are typed by 2000 ms, and "Pikrim is scanning f" is 20
  // characters long. The extra 50 ms keep the check clear of the moment a character is added.
  host.AtTime(2050, [&] {
    EXPECT_NE(host.FindWindow("Pikrim (Scan)"), nullptr);
    EXPECT_EQ(LabelNamed("lbl").Text(), "(icons / files)");
    EXPECT_EQ(host.FindButton("cmd_can")->Text(), "Cancel");
    EXPECT_EQ(LabelNamed("lbl_msg").Text(), "Pikrim is scanning f");
  });
  EXPECT_FALSE(Show());
}

TEST_F(ScanWindowTest, CaptionsAndFontsBeforeTheFirstFile) {
  // At 50 ms neither the scan nor the typing has begun, so the counter still shows its initial
  // 9999/9999 and the message is empty.
  host.AtTime(50, [&] {
    EXPECT_EQ(LabelNamed("lbl").Text(), "（アイコン数／ファイル数）");
    EXPECT_EQ(LabelNamed("lbl_F_Cnt").Text(), "9999/9999");
    EXPECT_EQ(LabelNamed("lbl_msg").Text(), "");
    EXPECT_EQ(LabelNamed("lbl_FName").Text(), "");
    EXPECT_EQ(host.FindButton("cmd_can")->Text(), "ｷｬﾝｾﾙ");
    for (const char* name : {"lbl", "lbl_F_Cnt", "lbl_msg", "lbl_FName"}) {
      EXPECT_EQ(LabelNamed(name).Font().face, "ＭＳ Ｐゴシック");
      EXPECT_EQ(LabelNamed(name).Font().points, 9.75);
      EXPECT_TRUE(LabelNamed(name).Font().shiftJis);
    }
    EXPECT_EQ(host.FindButton("cmd_can")->Font().face, "ＭＳ Ｐゴシック");
    const LabelStyle fname = LabelNamed("lbl_FName").Style();
    EXPECT_FALSE(fname.transparent);
    EXPECT_EQ(fname.backColor, 0x00FFFFFFu);
    EXPECT_TRUE(fname.border);
    EXPECT_TRUE(LabelNamed("lbl_msg").Style().transparent);
    EXPECT_TRUE(LabelNamed("lbl_F_Cnt").Style().autoSize);
  });
  Show();
}

TEST_F(ScanWindowTest, BothBoxesAreTiledWithTheStoneTexture) {
  host.AtTime(50, [&] {
    Surface tile;
    MakeStoneTile(tile);
    for (const char* name : {"Pic_B", "Pic_C"}) {
      const Surface& image = host.FindPicture(name)->Image();
      // The points are the origin, the last column of the first tile, one inside the second tile,
      // where x 150 must match tile column 50, and the far corner, where the tiles are cut off.
      for (const auto& [x, y] :
           {std::pair{0, 0}, {99, 40}, {150, 12}, {image.Width() - 1, image.Height() - 1}}) {
        EXPECT_EQ(image.At(x, y), tile.At(x % 100, y % 100)) << name << " " << x << "," << y;
      }
    }
  });
  Show();
}

TEST_F(ScanWindowTest, OpensOutOfAndClosesIntoTheTopLeftCorner) {
  Show();
  ASSERT_EQ(host.Animations().size(), 2u);
  const CaptionAnimation& open = host.Animations()[0];
  const CaptionAnimation& close = host.Animations()[1];
  const Rect corner{0, 0, 0, 0};
  const auto same = [](const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  };
  EXPECT_TRUE(same(open.from, corner));
  EXPECT_TRUE(same(close.to, corner));
  // 445 is the 437 of the inside plus the frame, so the left edge is (1024 - 445) / 2 = 289. The
  // closing animation must start from the very rectangle where the opening one ended.
  EXPECT_EQ(open.to.left, (1024 - 445) / 2);
  EXPECT_EQ(open.to.Width(), 445);
  EXPECT_TRUE(same(close.from, open.to));
  EXPECT_EQ(open.window, close.window);
}

TEST_F(ScanWindowTest, TypesTheMessageWhileANetworkRootIsAwaitedAndLeavesOutOneThatNeverAnswers) {
  files.AddDrive("F:\\", DriveType::Remote);
  files.AddFile("F:\\share.exe", "");
  icons.counts["F:\\share.exe"] = 1;
  files.SetRootAnswersAfter("F:\\", 60);  // some 3 s
  host.AtTime(2050, [&] {                 // a character every 100 ms from the load on
    EXPECT_EQ(LabelNamed("lbl_msg").Text(), Utf8Left(Message, 20));
  });
  EXPECT_FALSE(Show());
  EXPECT_EQ(files.Contents(RootList),
            MakeListRecord("C:\\Windows\\shell.dll") + MakeListRecord("F:\\share.exe"));

  // With nullopt the root never answers. A second host gives the rescan a clock of its own, so its
  // times count from zero.
  files.SetRootAnswersAfter("F:\\", std::nullopt);
  TestHost again;
  ScanWindow rescan{again, files, icons, listReady};
  rescan.ShowModal();
  EXPECT_EQ(files.Contents(RootList), MakeListRecord("C:\\Windows\\shell.dll"));
  EXPECT_EQ(again.FindLabel("lbl_msg")->Text(), Message);  // all 100 characters in 10 s
  // The wait starts with the scan at 100 ms and must last the whole deadline, with 200 ms of slack
  // for the end. The check of the full message above also needs a deadline of about 10 s or more;
  // a shorter one would close the window before the typing is done.
  EXPECT_GE(again.Clock().NowMs(), 100u + NetworkRootDeadlineMs);
  EXPECT_LT(again.Clock().NowMs(), 100u + NetworkRootDeadlineMs + 200);
}

TEST_F(ScanWindowTest, AShortScanClosesTheWindowBeforeTheMessageIsComplete) {
  Show();
  EXPECT_LT(LabelNamed("lbl_msg").Text().size(), Message.size());
}

TEST_F(ScanWindowTest, CancelEndsTheProgramAndLeavesNoList) {
  files.AddFile(RootList, std::string(255, 'x'));
  files.AddFile("C:\\Windows\\more.exe", "");
  // Asks for the cancel while the first counted file is being examined, so that it strikes a scan
  // under way. Five files could be met here, counting the old list and the temporary file, but the
  // counter stops at 3.
  icons.onCount["C:\\Windows\\shell.dll"] = [this] { ClickCancelAtNextPump(); };
  ClosingForm dialog;
  auto settings = host.CreateWindow({SettingsCaption, WindowKind::Dialog}, &dialog);
  // Set beforehand so that the check below shows the cancel clearing the flag, not merely leaving
  // it alone.
  listReady = true;
  EXPECT_TRUE(Show());
  EXPECT_FALSE(listReady);
  EXPECT_FALSE(files.IsFile(RootList));
  EXPECT_FALSE(files.IsFile(RootTemp));
  EXPECT_EQ(LabelNamed("lbl_F_Cnt").Text(), "1/3");  // ended within the scan
  EXPECT_TRUE(host.OpenWindows().empty());
  EXPECT_EQ(dialog.closes, 1);  // the settings dialog underneath goes too
  EXPECT_EQ(host.Animations().size(), 2u);
}

// A window closed by the system or a signal ends the program, and the list it
// was to replace stays: only the cancel button drops it.
TEST_F(ScanWindowTest, ClosingTheWindowEndsTheProgramAndKeepsThePreviousList) {
  // A time of 0 or more closes the window at that moment; -1 closes it from within the count of
  // shell.dll. The -1 pass has to stay last: its action remains in icons and refers to this pass's
  // host, which is gone when the pass ends.
  for (const int closeAtMs : {50, -1}) {  // before the scan starts, and during it
    MemoryFiles at;
    at.AddDrive("C:\\", DriveType::Fixed);
    at.AddFile("C:\\Windows\\shell.dll", "");
    at.AddFile(RootList, std::string(255, 'x'));
    TestHost closing{1024, 768};
    bool ready = true;
    ScanWindow window{closing, at, icons, ready};
    const auto pressCloseBox = [&closing] {
      closing.FindWindow("ピクリム(Scan)")->PressCloseBox();
    };
    if (closeAtMs >= 0) {
      closing.AtTime(closeAtMs, pressCloseBox);
    } else {
      icons.onCount["C:\\Windows\\shell.dll"] = [&] { closing.AtFrame(0, pressCloseBox); };
    }
    EXPECT_THROW(window.ShowModal(), ProgramEnded);
    EXPECT_FALSE(ready);
    EXPECT_EQ(at.Contents(RootList), std::string(255, 'x'));
    EXPECT_FALSE(at.IsFile(RootTemp));
    EXPECT_EQ(closing.Animations().size(), 2u);
  }
}

TEST_F(ScanWindowTest, CancelWhileANetworkRootIsAwaited) {
  files.AddDrive("F:\\", DriveType::Remote);
  files.SetRootAnswersAfter("F:\\", std::nullopt);
  // The root would never answer, so an end before 3100 ms shows that the wait itself gives way to
  // the cancel and does not run on to its deadline.
  host.AtTime(3000, [this] { host.FindButton("cmd_can")->Click(); });
  EXPECT_TRUE(Show());
  EXPECT_LT(host.Clock().NowMs(), 3100u);
  EXPECT_FALSE(files.IsFile(RootTemp));
  EXPECT_FALSE(files.IsFile(RootList));
}

TEST_F(ScanWindowTest, TheListGoesToTheUserFolderWhenTheRootRefuses) {
  // Only creating files is refused. Those the fixture has already put on the drive are still
  // scanned.
  files.DenyCreateIn("C:\\");
  EXPECT_FALSE(Show());
  EXPECT_EQ(files.Contents("C:\\Users\\user\\AppData\\Local\\Pikrim\\ピクリム.pth"),
            MakeListRecord("C:\\Windows\\shell.dll"));
}

// While another process scans, the window shows that scan's progress; once it
// lets go, a list it left is taken, and without one this window scans itself.
TEST_F(ScanWindowTest, AScanUnderWayElsewhereIsAwaitedThenItsListTakenOrTheScanTakenOver) {
  for (const bool otherLeavesAList : {true, false}) {
    MemoryFiles shared;
    shared.AddDrive("C:\\", DriveType::Fixed);
    shared.AddFile("C:\\Windows\\shell.dll", "");
    TestHost waiting{1024, 768};
    bool ready = false;
    ScanWindow window{waiting, shared, icons, ready};
    std::string shownMeanwhile;
    // The action runs when the other process lets go of the lock. The labels are read there
    // because this window's own scan may overwrite them afterwards.
    shared.HoldListLockElsewhere(10, "12/345 C:\\Windows\\big.dll", [&] {
      shownMeanwhile =
          waiting.FindLabel("lbl_F_Cnt")->Text() + " " + waiting.FindLabel("lbl_FName")->Text();
      if (otherLeavesAList) shared.AddFile(RootList, MakeListRecord("C:\\theirs.dll"));
    });
    window.ShowModal();
    EXPECT_TRUE(ready);
    EXPECT_EQ(shownMeanwhile, "12/345 C:\\Windows\\big.dll");
    // Ten tries for the lock have nine pauses between them, hence 9 and not 10.
    EXPECT_GE(waiting.Clock().NowMs(), 9u * ListLockPollMs);
    // The drive holds shell.dll in both passes, so a list with only theirs.dll proves that this
    // window did not scan again.
    EXPECT_EQ(shared.Contents(RootList),
              MakeListRecord(otherLeavesAList ? "C:\\theirs.dll" : "C:\\Windows\\shell.dll"));
    EXPECT_FALSE(shared.ListLockHeld());  // let go once finished
  }
}

// The lock holder shares its counters and file; a cancel while only waiting
// leaves the list to the process writing it.
TEST_F(ScanWindowTest, TheHolderSharesItsProgressAndAWaiterCancelsWithoutTouchingTheList) {
  EXPECT_FALSE(Show());
  // The shared text has the form a waiting window is given in the test above: the counter, a
  // space, then the file's path.
  EXPECT_EQ(files.SharedProgress(), "1/3 C:\\Windows\\readme.txt");

  MemoryFiles shared;
  shared.AddDrive("C:\\", DriveType::Fixed);
  shared.AddFile(RootList, MakeListRecord("C:\\theirs.dll"));
  // With nullopt the lock is never let go, so only the cancel can end this window.
  shared.HoldListLockElsewhere(std::nullopt, "1/2 C:\\x.dll");
  TestHost waiting{1024, 768};
  bool ready = true;
  ScanWindow window{waiting, shared, icons, ready};
  waiting.AtTime(1000, [&] { waiting.FindButton("cmd_can")->Click(); });
  EXPECT_THROW(window.ShowModal(), ProgramEnded);
  EXPECT_FALSE(ready);
  EXPECT_EQ(shared.Contents(RootList), MakeListRecord("C:\\theirs.dll"));
}

// A list that no file can hold is still this run's, and the reason is said.
TEST_F(ScanWindowTest, AListThatCannotBeStoredIsHeldAndTheReasonSaid) {
  host.SetEnglishTexts();
  files.DenyCreateIn("C:\\");
  // With the per-user folder refused as well as the root, memory is the only place left for the
  // records.
  files.DenyCreateIn("C:\\Users\\user\\AppData\\Local\\Pikrim");
  bool stored = false;
  scan.OnListStored([&stored] { stored = true; });
  EXPECT_FALSE(Show());
  // Ready means that this run has a list to show, even if only in memory. The stored callback is
  // kept for a list that reached a file, so it must not be called here.
  EXPECT_TRUE(listReady);
  EXPECT_FALSE(stored);
  ASSERT_NE(scan.HeldList(), nullptr);
  EXPECT_EQ(*scan.HeldList(), MakeListRecord("C:\\Windows\\shell.dll"));
  ASSERT_EQ(host.Reports().size(), 1u);
  EXPECT_EQ(host.Reports()[0],
            "cannot store the icon list C:\\ピクリム.pth (Permission denied); the icons found are "
            "shown for this run only");
}

// Keeps every file named "*.txt" and writes them only once the walk has ended.
class TextFileRule : public IconFileRule {
 public:
  std::vector<std::string> kept;
  // Answers Found without writing anything, so the window's counter goes up before the list has
  // any record.
  Verdict Examine(const std::string& path, IconListWriter*) override {
    if (!path.ends_with(".txt")) return Verdict::Passed;
    kept.push_back(path);
    return Verdict::Found;
  }
  // The scan must call this before it puts the list in place, or the kept paths would be missing
  // from it.
  void Finish(IconListWriter* list) override {
    for (const std::string& path : kept) list->Write(path);
  }
};

TEST(ScanWindowRule, TheScanListsWhatTheGivenRuleKeeps) {
  TestHost host{1024, 768};
  MemoryFiles files;
  files.AddDrive("C:\\", DriveType::Fixed);
  files.AddFile("C:\\Windows\\shell.dll", "");
  files.AddFile("C:\\Windows\\readme.txt", "");
  TextFileRule rule;
  bool listReady = false;
  // Given a rule instead of an icon source, the window leaves the choice of files to it: shell.dll
  // is passed over and readme.txt is listed.
  ScanWindow window(host, files, rule, listReady);
  window.ShowModal();
  EXPECT_TRUE(listReady);
  EXPECT_EQ(files.Contents(RootList), MakeListRecord("C:\\Windows\\readme.txt"));
  EXPECT_EQ(host.FindLabel("lbl_F_Cnt")->Text(), "1/3");  // the list's temporary file is seen too
}

TEST(TileBackdrop, DrawsPastTheEdgeOnceInEachDirection) {
  TestHost host;
  auto window = host.CreateWindow({}, nullptr);
  auto box = window->CreatePicture("Pic_B", nullptr);
  box->SetBorder(true);
  box->SetBounds(0, 0, 437, 145);
  Surface tile("Pic_Mbl");
  MakeStoneTile(tile);
  // Must be set before the drawing, since the single blits are read back from the last frame
  // below.
  host.Frames().keepOps = true;
  TileBackdrop(*box, tile);
  box->Refresh();
  std::vector<std::pair<int, int>> at;
  for (const DrawOp& op : host.Frames().Frames().back().ops) {
    EXPECT_EQ(op.blit, BlitKind::Copy);
    EXPECT_EQ(op.src, "Pic_Mbl");
    EXPECT_EQ(op.dw, 100);
    at.emplace_back(op.dx, op.dy);
  }
  // The column at 400 already reaches past the width of 437 and the row at 100 past the height of
  // 145, yet one more of each is drawn. That makes six columns of three tiles, 18 blits, each
  // column from top to bottom before the next.
  std::vector<std::pair<int, int>> expected;
  for (int x = 0; x <= 500; x += 100) {
    for (int y = 0; y <= 200; y += 100) expected.emplace_back(x, y);
  }
  EXPECT_EQ(at, expected);

  Surface empty;
  TileBackdrop(*box, empty);  // an empty tile would never get past the edge: nothing is drawn
  box->Refresh();
  EXPECT_TRUE(host.Frames().Frames().back().ops.empty());
}

TEST(StoneTile, IsALightGreyTextureThatRepeatsWithoutASeam) {
  Surface tile;
  MakeStoneTile(tile);
  ASSERT_EQ(tile.Width(), 100);
  ASSERT_EQ(tile.Height(), 100);
  const auto green = [&](int x, int y) { return static_cast<int>(tile.At(x, y) >> 8 & 0xFF); };
  long sum = 0, jumps = 0, seam = 0;
  int lowest = 255, highest = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      sum += green(x, y);
      lowest = std::min(lowest, green(x, y));
      highest = std::max(highest, green(x, y));
      if (x > 0) jumps += std::abs(green(x, y) - green(x - 1, y));
    }
    // When tiled, column 99 lies against column 0 of the next tile, so this is the jump across the
    // seam.
    seam += std::abs(green(0, y) - green(99, y));
  }
  EXPECT_GT(sum / 10000, 170);  // light grey
  EXPECT_LT(sum / 10000, 225);
  EXPECT_GT(highest - lowest, 30);                    // a texture, not a flat colour
  // Each of the 100 rows has 99 inner steps, which gives the 9900. With an average inner step of
  // 5, the seam may average just under 11.
  EXPECT_LT(seam / 100.0, 2.0 * jumps / 9900.0 + 1);  // the edge is no rougher than the inside
}

}  // namespace
