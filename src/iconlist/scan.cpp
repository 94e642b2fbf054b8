/*
 * Walks the drives' folders and hands the visible files one by one to a rule, which decides
 * whether a file counts and when its record is written. ScanDrives splits the drive list into
 * roots, calls ScanFolder for the drives it accepts and then lets the rule finish. ScanFolder
 * passes files to ExamineFile, which turns the rule's verdict into the two counters and a go-on or
 * stop answer. A stop ends one folder's call, not the whole scan. Between entries the view may run
 * its events, as the walk does not return before it is over.
 */
#include "iconlist/scan.h"

#include <array>
#include <memory>

#include "iconlist/list_record.h"
#include "platform/path_form.h"
#include "platform/utf8_chars.h"

namespace {

using Kind = std::array<char, 3>;

constexpr std::array<Kind, 6> kIconKinds = {{{'I', 'C', 'O'},
                                             {'E', 'X', 'E'},
                                             {'D', 'L', 'L'},
                                             {'S', 'C', 'R'},
                                             {'A', 'N', 'I'},
                                             {'C', 'P', 'L'}}};

// The last three characters, upper-cased; empty when they are not all ASCII
// (a multi-byte character never matches a kind) or the text is shorter.
std::optional<Kind> LastThree(std::string_view text) {
  if (text.size() < 3) return std::nullopt;
  Kind kind;
  for (std::size_t i = 0; i < 3; ++i) {
    // Without the unsigned cast a byte from 0x80 up could be negative where char is signed, and
    // would slip past the next test.
    const auto c = static_cast<unsigned char>(text[text.size() - 3 + i]);
    if (c >= 0x80) return std::nullopt;
    kind[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return kind;
}

// Steps one UTF-8 character at a time, so the result matches the character positions TakeUntil
// works with, not bytes.
std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += Utf8Offset(text.substr(at), 1)) ++count;
  return count;
}

bool IsDotEntry(const std::string& name) { return name == "." || name == ".."; }

// The folder's path with exactly one separator at its end. In a POSIX path a
// ":" belongs to a name, so only the last "/" ends the head.
std::string FolderPrefix(const std::string& path) {
  if (SeparatorOf(path) == '\\') return PathHead(path) + '\\';
  return path.substr(0, path.find_last_of('/')) + '/';
}

// Hidden and system entries are not part of the enumeration at all.
bool IsHiddenOrSystem(const FolderEntry& entry) {
  return (entry.attributes & (FileAttribute::Hidden | FileAttribute::System)) != 0;
}

}  // namespace

std::string TakeUntil(std::string_view text, std::int16_t& pos, std::string_view delim) {
  if (pos <= 0) pos = 1;
  const std::size_t start = Utf8Offset(text, static_cast<std::size_t>(pos - 1));
  std::size_t end = start;
  while (end < text.size()) {
    const std::size_t next = end + Utf8Offset(text.substr(end), 1);
    // Whole characters are compared, so a delimiter cannot match a byte inside a longer character.
    if (text.substr(end, next - end) == delim) break;
    end = next;
  }
  return std::string(text.substr(start, end - start));
}

std::string PathHead(std::string_view text) {
  const std::size_t cut = text.find_last_of(":\\");
  if (cut == std::string_view::npos) return {};
  std::string head(text.substr(0, cut + 1));
  if (head.back() == '\\') head.pop_back();
  return head;
}

bool IsIconKind(std::string_view path) {
  const std::optional<Kind> last = LastThree(path);
  if (!last) return false;
  for (const Kind& kind : kIconKinds) {
    if (*last == kind) return true;
  }
  return false;
}

std::vector<std::string> DriveRoots(const std::string& driveList) {
  // The length is given because a view made from the bare literal would stop at the NUL and be
  // empty.
  const std::string_view nul("\0", 1);
  const std::size_t length = CharCount(driveList);
  std::vector<std::string> roots;
  std::int16_t pos = 1;
  // For "C:\", NUL, "D:\", NUL the length is 8: pos 1 yields C:\, pos 1 + 3 + 1 = 5 yields D:\,
  // and pos 9 ends the loop. An empty list still yields one empty root, as the body runs before
  // the test.
  do {
    roots.push_back(TakeUntil(driveList, pos, nul));
    pos = static_cast<std::int16_t>(pos + CharCount(roots.back()) + 1);
  } while (static_cast<std::size_t>(pos) <= length);
  return roots;
}

IconFileRule::Verdict ExecutableIconRule::Examine(const std::string& path, IconListWriter* list) {
  // The kind is tested first, on the path as given, so files of other kinds are never asked for
  // their icon count.
  if (!IsIconKind(path)) return Verdict::Passed;
  const std::string trimmed(TrimBlanks(path));
  if (!HasIcons(trimmed)) return Verdict::Passed;
  const IconListWriter::Outcome outcome =
      list ? list->Write(trimmed) : IconListWriter::Outcome::Failed;
  if (outcome == IconListWriter::Outcome::Failed) return Verdict::Failed;
  return outcome == IconListWriter::Outcome::Written ? Verdict::Found : Verdict::Passed;
}

bool ExecutableIconRule::HasIcons(const std::string& path) {
  if (LastThree(path) == Kind{'I', 'C', 'O'}) return true;
  return icons_.CountIcons(path) >= 1;
}

// ownRule_ must be declared before rule_: members are initialised in that order, and rule_ binds
// to the object ownRule_ holds.
DriveScan::DriveScan(Files& files, IconSource& icons, ScanView& view, IconListWriter* list)
    : files_(files),
      ownRule_(std::make_unique<ExecutableIconRule>(icons)),
      rule_(*ownRule_),
      view_(view),
      list_(list) {}

// The caller owns this rule and must keep it alive as long as the scan; ownRule_ stays null.
DriveScan::DriveScan(Files& files, IconFileRule& rule, ScanView& view, IconListWriter* list)
    : files_(files), rule_(rule), view_(view), list_(list) {}

void DriveScan::ScanDrives() {
  for (const std::string& root : DriveRoots(files_.DriveList())) {
    const DriveType type = files_.TypeOfDrive(root);
    // A fixed drive is taken without asking the view; the wait for a root's answer is spent on
    // network drives alone.
    if (type == DriveType::Fixed || (type == DriveType::Remote && view_.NetworkRootAnswers(root))) {
      ScanFolder(root);
    }
  }
  rule_.Finish(list_);
}

// The subfolders wait until the folder's own listing has ended, so only one
// listing is open at a time.
void DriveScan::ScanFolder(const std::string& path) {
  const std::unique_ptr<FolderListing> listing = files_.ListFolder(path);
  const std::string prefix = FolderPrefix(path);
  std::vector<std::string> subfolders;
  std::string entryPath;
  FolderEntry entry;
  for (;;) {
    const FolderListing::Step step = listing->Next(entry);
    if (step == FolderListing::Step::End) break;
    // Subfolders already collected are dropped too, since they are scanned after the loop.
    if (step == FolderListing::Step::Failed) return;
    if (IsHiddenOrSystem(entry)) continue;
    if (!IsDotEntry(entry.name)) {
      entryPath.assign(prefix).append(entry.name);
      if (entry.attributes == FileAttribute::Directory) {
        subfolders.push_back(entryPath);
      } else if (!ExamineFile(entryPath)) {
        return;
      }
    }
    view_.LetEventsRun();
  }
  for (const std::string& subfolder : subfolders) {
    // The separator is added again because ScanFolder needs it at the end of its path. An error
    // inside a subfolder is not reported back, so its siblings are still scanned.
    ScanFolder(subfolder + prefix.back());
    view_.LetEventsRun();
  }
}

// The file is counted as seen before the rule runs, so one whose record fails is in SeenCount
// although the view is not shown the new count.
bool DriveScan::ExamineFile(const std::string& path) {
  ++SeenCount;
  view_.ShowFile(path);
  const IconFileRule::Verdict verdict = rule_.Examine(path, list_);
  if (verdict == IconFileRule::Verdict::Failed) return false;
  if (verdict == IconFileRule::Verdict::Found) ++FoundCount;
  view_.ShowCounts(FoundCount, SeenCount);
  return true;
}
