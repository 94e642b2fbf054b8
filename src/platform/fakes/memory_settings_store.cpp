/*
 * Keeps settings in a map under one key joined from the folded application, section and key names.
 */
#include "platform/fakes/memory_settings_store.h"

namespace {

// Folds only A to Z; other bytes stay distinct.
std::string FoldCase(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

}  // namespace

std::string MemorySettingsStore::KeyOf(const std::string& app, const std::string& section,
                                       const std::string& key) {
  // A NUL cannot occur in a registry name, so it keeps the three parts apart.
  return FoldCase(app) + '\0' + FoldCase(section) + '\0' + FoldCase(key);
}

std::string MemorySettingsStore::Read(const std::string& app, const std::string& section,
                                      const std::string& key, const std::string& defaultText) {
  const auto found = values_.find(KeyOf(app, section, key));
  // The default is returned but not stored. An entry written as empty text comes back empty, not
  // as the default.
  return found == values_.end() ? defaultText : found->second;
}

void MemorySettingsStore::Write(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& text) {
  // Writing the same text again counts too.
  ++writes_;
  values_[KeyOf(app, section, key)] = text;
}
