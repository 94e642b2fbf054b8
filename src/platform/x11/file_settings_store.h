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
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

class FileSettingsStore final : public SettingsStore {
 public:
  // Reads the file at path. A missing, unreadable or garbled file, or one
  // that is not a regular file, gives an empty store.
  explicit FileSettingsStore(std::string path);

  std::string Read(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& defaultText) override;
  // Changes the store in memory only; Commit writes it.
  void Write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& text) override;

  // Writes every entry to the file, creating its folder when missing.
  // Returns an empty text on success, else what failed, as one line.
  std::string Commit();

  const std::string& Path() const { return path_; }

 private:
  struct Entry {
    std::string key;
    std::string text;
  };
  struct Section {
    std::string name;  // application, '\', section
    std::vector<Entry> entries;
  };

  void Parse(const std::string& content);
  Section* FindSection(const std::string& name);
  std::string Content() const;

  std::string path_;
  std::vector<Section> sections_;
};

// Reads an environment variable: its value, or nullptr when it is unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The settings file of the current user: $XDG_CONFIG_HOME/pikrim/settings,
// where an unset, empty or relative XDG_CONFIG_HOME means $HOME/.config.
// Empty when neither gives an absolute folder.
std::string SettingsFilePath(const EnvironmentLookup& getenv = std::getenv);
