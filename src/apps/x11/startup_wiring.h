// The program on X11: start-up over the given settings store, files and icon
// source, with the display on the X11 host.
#pragma once

#include "platform/files.h"
#include "platform/host.h"
#include "platform/icon_source.h"
#include "platform/settings_store.h"

// The services start-up and the display read from.
struct X11Services {
  SettingsStore& store;
  Files& files;
  IconSource& icons;
};

// Runs start-up in run mode, then serves events until no window is left.
// Gives the process's exit code.
int RunPikrim(Host& host, X11Services services);
