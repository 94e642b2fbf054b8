#include "startup/main.h"

#include <optional>
#include <string>

#include "common/captions.h"
#include "iconlist/icon_list.h"
#include "platform/texts.h"
#include "startup/load_settings.h"

namespace {

// Whether a window of another start is open. All three captions are looked up,
// as this host shows them.
bool AnotherStartIsOpen(Host& host) {
  bool found = false;
  for (const std::string& caption :
       {host.Text(DisplayCaption), host.Text(ScanCaption), std::string(SettingsCaption)}) {
    if (host.WindowWithCaptionExists(caption)) found = true;
  }
  return found;
}

// Makes the preview a child of the host window and shows it there. A handle
// that is not a window has nothing to show in, so no window is opened and the
// program ends instead of living on unseen.
void StartPreview(Program& program, ControlPanelForms& forms, NativeHandle hostWindow) {
  const std::optional<Rect> hostRect =
      hostWindow == 0 ? std::nullopt : program.host.WindowRect(hostWindow);
  if (!hostRect) return;
  program.PreviewWidth = hostRect->Width();
  program.PreviewHeight = hostRect->Height();
  Window& preview = forms.CreatePreview(program);
  preview.MakeChildOf(hostWindow);
  forms.RunPreview(program);
}

}  // namespace

void Main(Program& program, const StartRequest& start, StartupForms& forms) {
  if (AnotherStartIsOpen(program.host)) {
    program.host.Report(
        program.host.Text(N_("another Pikrim is already running here; this one does not start")));
    program.host.EndProgram();
  }

  ControlPanelForms* const controlPanel = forms.ControlPanel();
  if (controlPanel && start.mode == StartMode::Preview) {
    StartPreview(program, *controlPanel, start.previewHost);
    return;
  }
  if (controlPanel && start.mode == StartMode::Settings) {
    controlPanel->ShowSettingsModal(program);
    program.host.EndProgram();
  }

  LoadSettings(program.store, program.settings);
  program.ListReady = program.HeldIconList != nullptr || CheckIconList(program.files);
  if (start.mode != StartMode::Run) return;

  if (!program.ListReady) {
    forms.ShowScanModal(program);
    if (!program.ListReady) return;
  }
  forms.ShowDisplay(program);
}
