// The per-user settings store: text values by application, section and key.
// Texts are UTF-8. Key names are matched without regard to case.
#pragma once

#include <string>

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or defaultText when the key is missing (or holds a value
  // that is not text).
  virtual std::string Read(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& defaultText) = 0;
  virtual void Write(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& text) = 0;
};
