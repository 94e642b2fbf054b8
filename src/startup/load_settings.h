// Start-up's reading of the saved settings.
#pragma once

#include "common/settings.h"
#include "platform/settings_store.h"

// Fills settings from the store, key by key, with start-up's defaults for
// missing keys. A text that does not read as a number, or a number that does
// not fit its field, leaves that field as it was. Writes nothing.
void LoadSettings(SettingsStore& store, Settings& settings);
