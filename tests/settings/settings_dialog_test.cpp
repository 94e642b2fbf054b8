/*
 * Runs the settings dialog on a test host and works its controls as a user would, then checks what
 * it shows and what reaches the store. Each test builds a DialogRun and hands Show a function that
 * runs while the dialog is open; that function has to end by closing the dialog or ending the
 * program. Set and Cancel end the program, the close box only returns to the caller, and only Set
 * writes. What the host, kit and store have recorded can still be read after the window is gone.
 */
#include "settings/settings_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/fakes/memory_settings_store.h"
#include "platform/fakes/test_dialog_kit.h"
#include "platform/fakes/test_host.h"

namespace {

// A ColorRef holds blue in its third byte and red in its lowest. As a decimal number this is 255 *
// 65536 = 16711680, the text found in the store further down.
constexpr ColorRef kBlue = 0x00FF0000;

// A dialog on the test host; `during` runs once it is shown.
struct DialogRun {
  // The members above `dialog` are handed to it when it is built, so they must stay declared
  // before it. The dialog gets a lambda that looks up `scan` at the time of the call, which lets a
  // test put in its own scan after the DialogRun exists.
  TestHost host{1024, 768};
  TestDialogKit kit;
  MemorySettingsStore store;
  Settings settings;
  std::function<void()> scan = [] {};
  SettingsDialog dialog{host, kit, store, settings, [this] { scan(); }};

  // Shows the dialog modally; true when the program ended from inside.
  bool Show(std::function<void()> during) {
    // Queued before ShowModal, which does not come back until the dialog is closed, so `during`
    // runs from inside it.
    host.AtTime(0, std::move(during));
    try {
      dialog.ShowModal();
    } catch (const ProgramEnded&) {
      return true;
    }
    return false;
  }
  std::string Stored(const std::string& key) {
    // The fallback text tells a key that was not written from one that was stored empty.
    return store.Read("Pikrim_Pw", "Setting", key, "<missing>");
  }
  TestWindow& Window() { return *host.OpenWindows().at(0); }
};

// With nothing stored, the controls show the defaults, and Set writes them out although none was
// edited.
TEST(SettingsDialog, EmptyStoreShowsDefaultsAndSetStoresThemAndEnds) {
  DialogRun run;
  // Set before the dialog opens, because the opening zoom starts at the pointer.
  run.host.SetCursorPos(Point{600, 400});
  const bool ended = run.Show([&] {
    TestWindow& w = run.Window();
    EXPECT_EQ(w.Look().caption, "ピクリム(設定)");
    EXPECT_TRUE(w.WasModal());
    EXPECT_EQ(w.Bounds().Width(), 321 + TestWindow::kFrameWidth);
    // Centred: what the 1024 pixels of the screen leave over is split evenly between left and
    // right.
    EXPECT_EQ(w.Bounds().left, (1024 - w.Bounds().Width()) / 2);
    EXPECT_EQ(run.kit.ScrollBarNamed("HS_Size")->Value(), 32);
    EXPECT_EQ(run.kit.ScrollBarNamed("HS_Fast")->Value(), 5);
    EXPECT_EQ(run.kit.ScrollBarNamed("HS_Spec")->Value(), 30);
    EXPECT_EQ(run.kit.ScrollBarNamed("VS_kankaku")->Value(), 3);
    EXPECT_EQ(run.host.FindPicture("Pic_icon(0)")->Image().BackColor(), 0u);
    EXPECT_EQ(run.host.FindPicture("Pic_icon(3)")->Image().BackColor(), 0u);
    EXPECT_EQ(run.kit.CheckBoxNamed("Chk1(0)")->Value(), 0);
    EXPECT_EQ(run.kit.CheckBoxNamed("Chk1(1)")->Value(), 0);
    EXPECT_EQ(run.host.FindLabel("lbl_BGM")->Text(), "ON");
    EXPECT_EQ(run.host.FindPicture("Pic_BGM")->Image().BackColor(), kBlue);
    EXPECT_EQ(run.kit.Edges().back().edge, 10);
    EXPECT_EQ(run.kit.ComboBoxNamed("BGM_Repeat")->Text(), "");
    EXPECT_EQ(run.kit.ComboBoxNamed("BGM_Repeat")->ItemCount(), 100);
    // Only the opening zoom so far; the closing one follows the click on Set.
    EXPECT_EQ(run.host.Animations().size(), 1u);
    run.host.FindButton("cmd_set")->Click();
  });
  EXPECT_TRUE(ended);
  // Numbers are stored with a leading blank. The repeat count, whose box was left empty, is stored
  // as a bare "0", while a typed 7 becomes " 7" in a later test.
  EXPECT_EQ(run.Stored("icon_Size"), " 32");
  EXPECT_EQ(run.Stored("Pc_Spec"), " 30");
  EXPECT_EQ(run.Stored("BGM"), " 1");
  EXPECT_EQ(run.Stored("BGM_Rept"), "0");
  EXPECT_EQ(run.store.WriteCount(), 10);

  // Open out of the pointer's point, closed back into it.
  const auto& zoom = run.host.Animations();
  ASSERT_EQ(zoom.size(), 2u);
  EXPECT_EQ(zoom[0].from.left, 600);
  EXPECT_EQ(zoom[0].from.top, 400);
  EXPECT_EQ(zoom[0].from.Width(), 0);
  EXPECT_EQ(zoom[1].to.left, 600);
  EXPECT_EQ(zoom[1].to.bottom, 400);
}

// The sets are compared whole, so a control that gains or loses the hand fails the test until the
// list is changed with it. The clickable labels and the music picture belong to it, the BGM_Repeat
// box does not.
TEST(SettingsDialog, EveryOperableControlHasTheHand) {
  DialogRun run;
  run.Show([&] { run.Window().PressCloseBox(); });
  const std::set<std::string> expected = {
      "cmd_icon", "HS_Size", "HS_Fast", "HS_Spec", "VS_kankaku", "cmd_color(0)", "cmd_color(1)",
      "Chk1(0)",  "Chk1(1)", "cmd_set", "cmd_can", "lbl_rdm(0)", "lbl_rdm(1)",   "Pic_BGM"};
  EXPECT_EQ(run.kit.HandPointers(), expected);
}

TEST(SettingsDialog, ScrollBarsHaveTheirRangesAndSteps) {
  DialogRun run;
  run.Show([&] {
    const TestScrollBar* size = run.kit.ScrollBarNamed("HS_Size");
    EXPECT_EQ(size->Min(), 24);
    EXPECT_EQ(size->Max(), 48);
    EXPECT_EQ(size->SmallStep(), 8);
    const TestScrollBar* pauseBar = run.kit.ScrollBarNamed("HS_Spec");
    EXPECT_EQ(pauseBar->LargeStep(), 10);
    run.Window().PressCloseBox();
  });
}

// Both ways out drop an edit already made and play the closing zoom. They differ in what Show
// returns: Cancel ends the program, the close box lets ShowModal return.
TEST(SettingsDialog, CancelAndCloseBoxStoreNothing) {
  DialogRun cancel;
  EXPECT_TRUE(cancel.Show([&] {
    cancel.kit.ScrollBarNamed("HS_Size")->Drag(27);
    cancel.host.FindButton("cmd_can")->Click();
  }));
  EXPECT_EQ(cancel.store.WriteCount(), 0);
  EXPECT_EQ(cancel.host.Animations().size(), 2u);

  DialogRun closeBox;
  EXPECT_FALSE(closeBox.Show([&] {
    closeBox.kit.CheckBoxNamed("Chk1(0)")->Click();
    closeBox.Window().PressCloseBox();
  }));
  EXPECT_EQ(closeBox.store.WriteCount(), 0);
  EXPECT_EQ(closeBox.host.Animations().size(), 2u);
}

// A drag is not rounded to the bar's step of 8, so 27 is kept as it is. An arrow click moves
// HS_Spec by one, from the default 30 to 31. A click on lbl_rdm(1) switches the second random
// colour on, as its check box would.
TEST(SettingsDialog, EditedValuesAreStored) {
  DialogRun run;
  run.Show([&] {
    run.kit.ScrollBarNamed("HS_Size")->Drag(27);
    run.kit.ScrollBarNamed("HS_Spec")->ClickArrow(1);
    run.kit.ClickLabelNamed("lbl_rdm(1)")->Click();
    run.kit.CheckBoxNamed("Chk1(0)")->Click();
    run.kit.ComboBoxNamed("BGM_Repeat")->SetText("7");
    run.host.FindButton("cmd_set")->Click();
  });
  EXPECT_EQ(run.Stored("icon_Size"), " 27");
  EXPECT_EQ(run.Stored("Pc_Spec"), " 31");
  EXPECT_EQ(run.Stored("color_rdm1"), " 1");
  EXPECT_EQ(run.Stored("color_rdm2"), " 1");
  EXPECT_EQ(run.Stored("BGM_Rept"), " 7");
}

TEST(SettingsDialog, ColourChoiceAppliesToItsBoxes) {
  DialogRun run;
  run.Show([&] {
    run.kit.SetNextColor(kBlue);
    run.host.FindButton("cmd_color(1)")->Click();
    for (const char* box : {"Pic_icon(1)", "Pic_icon(2)", "Pic_icon(3)", "Pic_icon(4)"}) {
      const Surface& image = run.host.FindPicture(box)->Image();
      EXPECT_EQ(image.BackColor(), kBlue) << box;
      // The corner lies outside the icon and shows the background, here converted from ColorRef to
      // the surface's pixel form.
      EXPECT_EQ(image.At(0, 0), PixelFromColorRef(kBlue)) << box;
      EXPECT_EQ(image.At(16, 16), TestDialogKit::kIconPixel) << box;  // the sample icon
    }
    EXPECT_EQ(run.host.FindPicture("Pic_icon(0)")->Image().BackColor(), 0u);

    run.kit.SetNextColor(0x0000FF00);
    run.host.FindButton("cmd_color(0)")->Click();
    EXPECT_EQ(run.host.FindPicture("Pic_icon(0)")->Image().BackColor(), 0x0000FF00u);
    EXPECT_EQ(run.host.FindPicture("Pic_icon(1)")->Image().BackColor(), kBlue);

    // A cancelled choice leaves the box green, yet counts as a dialog shown, which makes three.
    run.kit.SetNextColor(std::nullopt);  // cancelled
    run.host.FindButton("cmd_color(0)")->Click();
    EXPECT_EQ(run.host.FindPicture("Pic_icon(0)")->Image().BackColor(), 0x0000FF00u);
    EXPECT_EQ(run.kit.ColorDialogs(), 3);
    EXPECT_EQ(run.kit.ColorDialogOwner(), run.Window().Handle());
    ASSERT_EQ(run.kit.LastCustomColors().size(), 16u);
    EXPECT_EQ(run.kit.LastCustomColors()[15], run.kit.SystemColor(15));
    run.host.FindButton("cmd_set")->Click();
  });
  // 0x0000FF00 is 255 * 256 = 65280: colours are stored as decimal numbers.
  EXPECT_EQ(run.Stored("back_color"), " 65280");
  EXPECT_EQ(run.Stored("icon_color"), " 16711680");
}

TEST(SettingsDialog, StoredMusicTwoShowsOnAndTheFirstClickStoresOne) {
  DialogRun run;
  // Written before Show, since the dialog takes its settings from the store when it is shown.
  run.store.Write("Pikrim_Pw", "Setting", "BGM", " 2");
  run.Show([&] {
    EXPECT_EQ(run.host.FindLabel("lbl_BGM")->Text(), "ON");
    EXPECT_EQ(run.settings.BGM, 2);
    // The first click leads from 2 to 1 and not to off, so the label stays "ON"; the second leads
    // from 1 to 0.
    run.host.FindPicture("Pic_BGM")->Events()->OnMouseDown(MouseButton::Left, 3, 3);
    EXPECT_EQ(run.settings.BGM, 1);
    EXPECT_EQ(run.host.FindLabel("lbl_BGM")->Text(), "ON");
    run.host.FindPicture("Pic_BGM")->Events()->OnMouseDown(MouseButton::Left, 3, 3);
    EXPECT_EQ(run.settings.BGM, 0);
    EXPECT_EQ(run.host.FindLabel("lbl_BGM")->Text(), "OFF");
    EXPECT_EQ(run.host.FindPicture("Pic_BGM")->Image().BackColor(), 0x00C0C0C0u);
    EXPECT_EQ(run.kit.Edges().back().edge, 5);
    EXPECT_EQ(run.kit.Edges().back().rect.right, 13);
    run.host.FindButton("cmd_set")->Click();
  });
  EXPECT_EQ(run.Stored("BGM"), " 0");
}

// At 200 % the samples are 64 pixels square, drawn whole, and the spacing
// between them is twice as wide, as on the display.
TEST(SettingsDialog, OnAScaledScreenTheSamplesAreScaledLikeTheDisplaysIcons) {
  // 192 dots per inch are twice the usual 96, so the left margin of 4 becomes 8. The icon's margin
  // of 8 on either side leaves 64 - 16 = 48 pixels, from 8 to 55, which is why 57 is already
  // background.
  DialogRun run;
  run.host.SetDpi(192);
  run.Show([&] {
    const Rect one = run.host.FindPicture("Pic_icon(1)")->Bounds();
    EXPECT_EQ(one.left, 8);
    EXPECT_EQ(one.Width(), 64);
    EXPECT_EQ(one.Height(), 64);
    EXPECT_EQ(run.host.FindPicture("Pic_icon(4)")->Bounds().left, 8 + 64 + 12);  // spacing 3
    const Surface& image = run.host.FindPicture("Pic_icon(4)")->Image();
    EXPECT_EQ(image.At(8, 8), TestDialogKit::kIconPixel);    // inside the icon's margin of 8
    EXPECT_EQ(image.At(55, 55), TestDialogKit::kIconPixel);  // its far corner
    EXPECT_NE(image.At(57, 57), TestDialogKit::kIconPixel);
    run.Window().PressCloseBox();
  });
}

// The second column and row start at 4 + 32 + twice the spacing: 42 for the default 3, 46 for 5,
// and 44 after the arrow takes it back to 4. Pic_icon(2) is in the top row, so its top stays at 4.
TEST(SettingsDialog, SpacingBarMovesTheSampleIcons) {
  DialogRun run;
  run.Show([&] {
    EXPECT_EQ(run.host.FindPicture("Pic_icon(4)")->Bounds().left, 4 + 32 + 6);
    run.kit.ScrollBarNamed("VS_kankaku")->Drag(5);
    const Rect four = run.host.FindPicture("Pic_icon(4)")->Bounds();
    EXPECT_EQ(four.left, 46);
    EXPECT_EQ(four.top, 46);
    EXPECT_EQ(run.host.FindPicture("Pic_icon(2)")->Bounds().top, 4);
    EXPECT_EQ(run.host.FindPicture("Pic_icon(4)")->Image().At(16, 16), TestDialogKit::kIconPixel);
    run.kit.ScrollBarNamed("VS_kankaku")->ClickArrow(-1);
    EXPECT_EQ(run.host.FindPicture("Pic_icon(3)")->Bounds().top, 44);
    run.Window().PressCloseBox();
  });
}

// The scan window ends the program when cancelled; the dialog then goes at
// once, with no closing zoom and nothing stored.
TEST(SettingsDialog, CancelledScanEndsWithoutSavingOrZoom) {
  DialogRun run;
  // EndProgram leaves by the ProgramEnded exception, which passes through the dialog's click
  // handling and is caught in Show.
  run.scan = [&] { run.host.EndProgram(); };
  EXPECT_TRUE(run.Show([&] { run.host.FindButton("cmd_icon")->Click(); }));
  EXPECT_EQ(run.store.WriteCount(), 0);
  EXPECT_EQ(run.host.Animations().size(), 1u);
}

TEST(SettingsDialog, FinishedScanLeavesTheDialogAsItWas) {
  DialogRun run;
  int scans = 0;
  run.scan = [&] { ++scans; };
  run.Show([&] {
    run.kit.ScrollBarNamed("HS_Fast")->Drag(9);
    run.host.FindButton("cmd_icon")->Click();
    // The scan must not reload the settings: the 9 dragged before it is still there and is what
    // Set stores.
    EXPECT_EQ(run.kit.ScrollBarNamed("HS_Fast")->Value(), 9);
    run.host.FindButton("cmd_set")->Click();
  });
  EXPECT_EQ(scans, 1);
  EXPECT_EQ(run.Stored("icon_Fast"), " 9");
}

}  // namespace
