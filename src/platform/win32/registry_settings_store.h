// The settings store in the registry: text (REG_SZ) values under
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>\<section>,
// where the classic BASIC runtimes' settings functions keep an application's
// settings. The registry matches value names without regard to case; a value
// of another type reads as missing.
#pragma once

#include "platform/settings_store.h"

class RegistrySettingsStore final : public SettingsStore {
 public:
  std::string Read(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& defaultText) override;
  void Write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& text) override;
};
