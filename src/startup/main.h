// The program's start: mode dispatch by the start request.
#pragma once

#include "common/start_request.h"
#include "platform/host.h"
#include "startup/program.h"

// The windows that Windows' display settings ask a saver for: its settings
// dialog and its preview.
class ControlPanelForms {
 public:
  virtual ~ControlPanelForms() = default;
  // Shows the settings dialog Pikrim_P modally; returns once it has closed.
  virtual void ShowSettingsModal(Program& program) = 0;
  // Creates the preview window Pikrim_X without showing it.
  virtual Window& CreatePreview(Program& program) = 0;
  // Places, sizes and shows the preview inside its host (RunPreview).
  virtual void RunPreview(Program& program) = 0;
};

// The windows that start-up opens. Each window is built on its own; start-up
// reaches them only through this.
class StartupForms {
 public:
  virtual ~StartupForms() = default;
  // Opens the display Pikrim_D, modeless.
  virtual void ShowDisplay(Program& program) = 0;
  // Shows the scan window Pikrim_F modally; returns once it has closed.
  virtual void ShowScanModal(Program& program) = 0;
  // The settings dialog and the preview, where the platform has them; without
  // them a start that asks for either shows nothing, as an unknown switch.
  virtual ControlPanelForms* ControlPanel() { return nullptr; }
};

// Refuses a second start, then follows the start's mode: preview, settings
// dialog, display (after a scan when no usable list exists), or nothing.
// Returns once a modeless window is open, or with none open when there is
// nothing to show; the settings dialog and a second start end the program.
void Main(Program& program, const StartRequest& start, StartupForms& forms);
