#include "apps/x11/startup_wiring.h"

#include <memory>

#include "display/display_form.h"
#include "iconlist/icon_list_reader.h"
#include "iconlist/scan_window.h"
#include "platform/clock_random.h"
#include "platform/x11/no_mci.h"
#include "platform/x11/steady_clock.h"
#include "startup/main.h"

namespace {

// The windows start-up opens on X11: the display and the scan window. The
// settings are options and a file there, so neither the settings dialog nor
// the Windows preview is ever asked for; they close at once.
class X11StartupForms final : public StartupForms {
 public:
  explicit X11StartupForms(IconSource& icons) : icons_(icons) {}

  void ShowDisplay(Program& program) override {
    display_ = std::make_unique<DisplayForm>(
        program.host, program.random, program.settings, icons_, mci_,
        [&files = program.files] { return OpenIconList(files); }, KeyEnding::AnyKey);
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
  IconSource& icons_;
  NoMci mci_;
  std::unique_ptr<DisplayForm> display_;
  std::unique_ptr<Window> preview_;
};

}  // namespace

int RunPikrim(Host& host, X11Services services) {
  SteadyClock clock;
  ClockRandom random(clock);
  Program program{host, services.store, services.files, random};
  X11StartupForms forms(services.icons);
  Main(program, forms);
  host.RunUntilNoWindows();
  return 0;
}
