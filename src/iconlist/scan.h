// The drive and folder scan that writes the icon list: every fixed and
// network drive, folder by folder, one record for every file the platform's
// icon rule keeps (on Windows: every file of an icon kind that holds at least
// one icon).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "iconlist/icon_list_writer.h"
#include "platform/files.h"
#include "platform/icon_source.h"

// What the scan needs from the window it runs in.
class ScanView {
 public:
  virtual ~ScanView() = default;
  // The file being examined (lbl_FName).
  virtual void ShowFile(const std::string& path) = 0;
  // FoundCount and SeenCount (lbl_F_Cnt).
  virtual void ShowCounts(std::int32_t found, std::int32_t seen) = 0;
  // Lets pending window events run.
  virtual void LetEventsRun() = 0;
  // Whether a network drive's root answers in time; events keep running meanwhile.
  virtual bool NetworkRootAnswers(const std::string& root) = 0;
};

// Which files the list holds and when they are written.
class IconFileRule {
 public:
  enum class Verdict {
    Found,   // the file is one more icon found
    Passed,  // nothing to count
    Failed,  // its record could not be written
  };
  virtual ~IconFileRule() = default;
  // Tests one file the scan examines; list may be null (every write then fails).
  virtual Verdict Examine(const std::string& path, IconListWriter* list) = 0;
  // After the last drive: writes what the rule held back until then.
  virtual void Finish(IconListWriter* list) = 0;
};

// Files of the six kinds that hold at least one icon, each written as it is met.
class ExecutableIconRule final : public IconFileRule {
 public:
  explicit ExecutableIconRule(IconSource& icons) : icons_(icons) {}
  Verdict Examine(const std::string& path, IconListWriter* list) override;
  void Finish(IconListWriter*) override {}
  // ICO files count without being opened; other files by their icon count.
  bool HasIcons(const std::string& path);

 private:
  IconSource& icons_;
};

// The part of text from character pos (1-based) up to, not including, the
// first character equal to delim; pos is set to 1 when it is 0 or less.
// Empty when pos lies beyond the end. Only a one-character delim can match.
std::string TakeUntil(std::string_view text, std::int16_t& pos, std::string_view delim);

// Text up to and including its last ":" or "\", then without a final "\":
// C:\WINDOWS\ gives C:\WINDOWS, C:\ gives C:, text without either gives "".
std::string PathHead(std::string_view text);

// Whether the last three characters, upper-cased, are ICO, EXE, DLL, SCR, ANI or CPL.
bool IsIconKind(std::string_view path);

// The roots of the system's drive list (each ended by a NUL), in its order.
std::vector<std::string> DriveRoots(const std::string& driveList);

class DriveScan {
 public:
  // list may be null (no list could be created): every record write then fails.
  // Files of the six kinds with icons, written as they are met.
  DriveScan(Files& files, IconSource& icons, ScanView& view, IconListWriter* list);
  // The files the rule keeps.
  DriveScan(Files& files, IconFileRule& rule, ScanView& view, IconListWriter* list);

  // Every fixed drive and every network drive whose root answers, in the
  // drive list's order; then what the rule held back is written.
  void ScanDrives();
  // The folder's own entries, then its subfolders; path ends in its
  // separator. An error ends the call: the rest of the folder and its
  // subfolders are left out.
  void ScanFolder(const std::string& path);

  std::int32_t FoundCount = 0;  // icons found (with the six kinds: files written to the list)
  std::int32_t SeenCount = 0;   // files examined

 private:
  // Counts, shows and tests one file; false when its record could not be written.
  bool ExamineFile(const std::string& path);

  Files& files_;
  std::unique_ptr<IconFileRule> ownRule_;  // the six kinds' rule, when the scan made it
  IconFileRule& rule_;
  ScanView& view_;
  IconListWriter* list_;
};
