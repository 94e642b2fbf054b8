// What belongs to the program for its whole run: the platform services and
// the shared values that start-up leaves behind for every window.
#pragma once

#include <memory>
#include <string>

#include "common/settings.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/settings_store.h"

struct Program {
  Host& host;
  SettingsStore& store;
  Files& files;
  Random& random;

  Settings settings{};     // filled by LoadSettings
  bool ListReady = false;  // a usable icon list exists
  // The records of a scan whose list could not be stored, for this run's display.
  std::shared_ptr<std::string> HeldIconList{};
  int PreviewWidth = 0;  // size of the preview's host window
  int PreviewHeight = 0;
};
