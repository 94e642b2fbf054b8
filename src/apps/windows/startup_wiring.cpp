/*
 * Builds the registry store, files, clock and random source, gathers them in one Program, and
 * gives start-up the windows it asks for. The display and preview are kept as members because they
 * outlive the calls that make them; the scan window and settings dialog last only for their modal
 * call. A scan leaves its held list in the Program, where the display's list opener finds it.
 */
#include "apps/windows/startup_wiring.h"

#include <memory>

#include "display/display_form.h"
#include "iconlist/held_icon_list.h"
#include "iconlist/scan_window.h"
#include "platform/clock_random.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_dialog_kit.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_icon_source.h"
#include "platform/win32/win32_mci.h"
#include "settings/settings_dialog.h"
#include "startup/main.h"
#include "startup/preview.h"

namespace {

// A developer's choice of the effect played in every cycle, for the benchmarks:
// the environment variable's number 1..8, or 0 (the shuffled order) without one.
int ForcedEffect(const wchar_t* variable) {
  wchar_t text[8] = {};
  const DWORD length = GetEnvironmentVariableW(variable, text, 8);
  // The length excludes the terminator and is 0 when the variable is unset, so this test turns
  // away a missing value and a longer one such as "12" alike.
  if (length != 1 || text[0] < L'1' || text[0] > L'8') return 0;
  return text[0] - L'0';
}

// The windows start-up opens: the display, the scan window, the settings
// dialog and the preview.
class Win32StartupForms final : public StartupForms, public ControlPanelForms {
 public:
  explicit Win32StartupForms(const StartRequest& start) : start_(start) {}

  void ShowDisplay(Program& program) override {
    // The lambda refers to the Program and reads HeldIconList when called, not now, so the Program
    // must outlive the display.
    display_ = std::make_unique<DisplayForm>(
        program.host, start_, program.random, program.settings, icons_, mci_,
        [&program] { return OpenIconListOrHeld(program.files, program.HeldIconList); });
    display_->Show();
    // The feed starts at the first timer tick, after these are set.
    display_->Context().forcedFill = ForcedEffect(L"PIKRIM_FILL");
    display_->Context().forcedClear = ForcedEffect(L"PIKRIM_CLEAR");
  }
  void ShowScanModal(Program& program) override {
    ScanWindow scan(program.host, program.files, icons_, program.ListReady);
    scan.ShowModal();
    program.HeldIconList = scan.HeldList();
  }
  ControlPanelForms* ControlPanel() override { return this; }

  void ShowSettingsModal(Program& program) override {
    // The dialog's scan goes through ShowScanModal too, so its held list reaches the Program in
    // the same way.
    SettingsDialog dialog(program.host, kit_, program.store, program.settings,
                          [this, &program] { ShowScanModal(program); });
    dialog.ShowModal();
  }
  Window& CreatePreview(Program& program) override {
    preview_ = std::make_unique<PreviewForm>(program.host, kit_);
    return preview_->Create();
  }
  void RunPreview(Program& program) override {
    // Needs CreatePreview to have run, since that is what fills preview_.
    preview_->Run(program.PreviewWidth, program.PreviewHeight);
  }

 private:
  StartRequest start_;
  Win32DialogKit kit_{GetModuleHandleW(nullptr)};
  std::unique_ptr<PreviewForm> preview_;
  Win32IconSource icons_{GetModuleHandleW(nullptr)};
  Win32Mci mci_;
  // Declared after icons_ and mci_, which it is given, so it is destroyed before them.
  std::unique_ptr<DisplayForm> display_;
};

}  // namespace

void RunPikrim(Host& host, const StartRequest& start) {
  RegistrySettingsStore store;
  Win32Files files;
  Win32Clock clock;
  ClockRandom random(clock);
  Program program{host, store, files, random};
  // Declared after the Program and services, so the windows go first; it must also last through
  // the event loop below.
  Win32StartupForms forms(start);
  Main(program, start, forms);
  host.RunUntilNoWindows();
}
