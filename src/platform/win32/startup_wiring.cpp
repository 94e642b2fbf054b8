#include "platform/win32/startup_wiring.h"

#include <memory>

#include "display/display_form.h"
#include "iconlist/icon_list_reader.h"
#include "iconlist/scan_window.h"
#include "platform/clock_random.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_icon_source.h"
#include "platform/win32/win32_mci.h"
#include "startup/main.h"

namespace {

// The windows start-up opens, as far as they exist yet: the display and the
// scan window; the settings dialog shows nothing, and the preview closes at
// once, so the program does not live on unseen.
class Win32StartupForms final : public StartupForms {
 public:
  void ShowDisplay(Program& program) override {
    display_ =
        std::make_unique<DisplayForm>(program.host, program.random, program.Settings, icons_, mci_,
                                      [&files = program.files] { return OpenIconList(files); });
    display_->Show();
  }
  void ShowScanModal(Program& program) override {
    ScanWindow scan(program.host, program.files, icons_, program.ListReady);
    scan.ShowModal();
  }
  void ShowSettingsModal(Program&) override {}
  Window& CreatePreview(Program& program) override {
    preview_ = program.host.CreateWindow({}, nullptr);
    return *preview_;
  }
  void RunPreview(Program&) override { preview_->Close(); }

 private:
  std::unique_ptr<Window> preview_;
  Win32IconSource icons_{GetModuleHandleW(nullptr)};
  Win32Mci mci_;
  std::unique_ptr<DisplayForm> display_;
};

}  // namespace

int RunPikrim(Host& host) {
  RegistrySettingsStore store;
  Win32Files files;
  Win32Clock clock;
  ClockRandom random(clock);
  Program program{host, store, files, random};
  Win32StartupForms forms;
  Main(program, forms);
  host.RunUntilNoWindows();
  return 0;
}
