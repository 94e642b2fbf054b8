// The program's start: mode dispatch by the command line's switch.
#pragma once

#include "platform/host.h"
#include "startup/program.h"

// The windows that start-up opens. Each window is built on its own; start-up
// reaches them only through this.
class StartupForms {
 public:
  virtual ~StartupForms() = default;
  // Opens the display Pikrim_D, modeless.
  virtual void ShowDisplay(Program& program) = 0;
  // Shows the scan window Pikrim_F modally; returns once it has closed.
  virtual void ShowScanModal(Program& program) = 0;
  // Shows the settings dialog Pikrim_P modally; returns once it has closed.
  virtual void ShowSettingsModal(Program& program) = 0;
  // Creates the preview window Pikrim_X without showing it.
  virtual Window& CreatePreview(Program& program) = 0;
  // Places, sizes and shows the preview inside its host (RunPreview).
  virtual void RunPreview(Program& program) = 0;
};

// Refuses a second start, then follows the command line's switch: preview,
// settings dialog, display (after a scan when no usable list exists), or
// nothing. Returns once a modeless window is open, or with none open when
// there is nothing to show; the settings dialog and a second start end the
// program.
void Main(Program& program, StartupForms& forms);
