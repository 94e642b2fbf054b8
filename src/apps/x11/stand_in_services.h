// Temporary: the in-memory stand-ins for the Linux settings store, files and
// icon source, until those are built. Default settings, and an icon list of
// synthetic icon libraries.
#pragma once

#include "apps/x11/startup_wiring.h"
#include "platform/fakes/memory_files.h"
#include "platform/fakes/memory_settings_store.h"
#include "platform/fakes/synthetic_icons.h"

class StandInServices {
 public:
  StandInServices();
  X11Services Services() { return {store_, files_, icons_}; }

 private:
  MemorySettingsStore store_;
  MemoryFiles files_;
  SyntheticIcons icons_;
};
