// The settings store of the tests and the render tool: a map in memory. Names
// are matched without regard to ASCII case, as the registry matches them.
#pragma once

#include <map>
#include <string>

#include "platform/settings_store.h"

class MemorySettingsStore : public SettingsStore {
 public:
  std::string Read(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& defaultText) override;
  void Write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& text) override;

  // How many writes the store has seen, so a test can tell that nothing was written.
  int WriteCount() const { return writes_; }
  std::size_t Size() const { return values_.size(); }

 private:
  static std::string KeyOf(const std::string& app, const std::string& section,
                           const std::string& key);

  std::map<std::string, std::string> values_;
  int writes_ = 0;
};
