// The settings store of the Linux program: a text file read once when the
// store is made and written only by Commit, through a temporary file in the
// same folder and a rename, so a reader sees the old file or the new one.
//
// The file, UTF-8, one entry a line:
//   [Pikrim_Pw\Setting]      the application and section of the lines below
//   icon_Size= 32            key, '=', then the stored text exactly as given
// A key is the text before the first '=', without blanks around it, matched
// without regard to ASCII case; the stored text is everything after the '='
// up to the line's end ('\n', or "\r\n"), leading blanks included. In a
// stored text "\\" stands for a backslash, "\n" and "\r" for line breaks.
// Empty lines and lines beginning with '#' or ';' are comments; a line that
// is none of these is skipped, and so is an entry before the first section.
// When a key occurs twice, the later line counts. Names hold no '=', ']' or
// line break and no blanks at their ends; the store's own names never do.
// Commit writes the sections and their keys in the order first met, each
// spelled as first met; comments and skipped lines are not kept.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/settings_store.h"

class FileSettingsStore final : public SettingsStore {
 public:
  // The largest file read: a settings file is a few hundred bytes.
  static constexpr std::size_t kLargestFile = 1 << 20;

  // Reads the file at path. A missing, unreadable or garbled file, one that
  // is not a regular file or one larger than kLargestFile gives an empty
  // store; ReadFailure then says why, unless the file was merely missing.
  explicit FileSettingsStore(std::string path);

  std::string Read(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& defaultText) override;
  // Changes the store in memory only; Commit writes it.
  void Write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& text) override;

  // Writes every entry to the file, creating its folder when missing.
  // Returns an empty text on success, else what failed, as one line. A file
  // that was there but could not be read is never written over: its
  // settings would be lost.
  std::string Commit();

  const std::string& Path() const { return path_; }
  // Why the file could not be read, as one line naming it; empty when it
  // was read, or was not there.
  const std::string& ReadFailure() const { return readFailure_; }

 private:
  struct Entry {
    std::string key;
    std::string text;
  };
  struct Section {
    std::string name;  // application, '\', section
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> entryOf;  // by folded key, into entries
  };

  void Parse(std::string_view content);
  const Section* FindSection(const std::string& name) const;
  Section& SectionNamed(std::string_view name);
  static void Put(Section& section, std::string_view key, std::string text);
  std::string Content() const;

  std::string path_;
  std::string readFailure_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionOf_;  // by folded name, into sections_
};

// Reads an environment variable: its value, or nullptr when it is unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The settings file of the current user: $XDG_CONFIG_HOME/pikrim/settings,
// where an unset, empty or relative XDG_CONFIG_HOME means $HOME/.config.
// Empty when neither gives an absolute folder.
std::string SettingsFilePath(const EnvironmentLookup& getenv = std::getenv);
