/*
 * Keeps a tree of files and folders in memory as a flat map from normalized path to node, and
 * answers file, listing, drive and lock calls from it. Paths are turned into keys on entry; a
 * folder's node lists its children by key, and Insert and Erase update the map and the parent's
 * list together. Open files and held locks refer back into this object, so it must outlive them.
 * Faults, denied folders, poll counts and lock tries set beforehand decide which calls fail or
 * answer late.
 */
#include "platform/fakes/memory_files.h"

#include <algorithm>
#include <limits>
#include <utility>

// An open file of the tree; it finds its node by name at every access, so a
// file deleted behind its back reads and writes nothing.
class MemoryFile : public RandomAccessFile {
 public:
  MemoryFile(MemoryFiles& files, std::string key, bool writable)
      : files_(files), key_(std::move(key)), writable_(writable) {
    ++files_.openFiles_[key_];
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() override {
    // The entry must go at zero, because Replace asks only whether the key is present: a count of
    // 0 left behind would keep the file stuck.
    if (--files_.openFiles_[key_] == 0) files_.openFiles_.erase(key_);
  }

  std::optional<std::uint64_t> Length() override {
    const MemoryFiles::Node* node = files_.Find(key_);
    if (node == nullptr || files_.FaultsOf(key_).length) return std::nullopt;
    return node->bytes.size();
  }

  bool ReadAt(std::uint64_t offset, std::size_t size, std::string& into) override {
    const MemoryFiles::Node* node = files_.Find(key_);
    // Size is compared with what is left after offset, as offset + size could wrap. With 10 bytes,
    // offset 8 and size 3 fail (3 > 2), while offset 10 and size 0 succeed; a failed read leaves
    // `into` as it was.
    if (node == nullptr || offset > node->bytes.size() || size > node->bytes.size() - offset) {
      return false;
    }
    into.assign(node->bytes, static_cast<std::size_t>(offset), size);
    return true;
  }

  bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
    MemoryFiles::Node* node = Writable();
    if (node == nullptr) return false;
    const std::size_t start = static_cast<std::size_t>(offset);
    // A write that meets the full mark stores what fits and still returns false: with fullAt 10,
    // four bytes at offset 8 store two.
    const std::size_t fits = std::min(bytes.size(), RoomFrom(start));
    if (fits > 0) {
      // A write starting past the end fills the gap with zero bytes first, since replace needs
      // start to lie within the string.
      if (node->bytes.size() < start + fits) node->bytes.resize(start + fits, '\0');
      node->bytes.replace(start, fits, bytes.substr(0, fits));
    }
    return fits == bytes.size();
  }

  bool SetLength(std::uint64_t length) override {
    MemoryFiles::Node* node = Writable();
    if (node == nullptr) return false;
    node->bytes.resize(static_cast<std::size_t>(length), '\0');
    return true;
  }

  // Nothing is buffered, so this only tells whether the file could still be written.
  bool Flush() override { return Writable() != nullptr; }

 private:
  // How many bytes fit from `start` before the disk is full.
  std::size_t RoomFrom(std::size_t start) const {
    // Negative means the disk never fills.
    const std::int64_t fullAt = files_.FaultsOf(key_).fullAt;
    if (fullAt < 0) return std::numeric_limits<std::size_t>::max();
    const auto end = static_cast<std::size_t>(fullAt);
    return end > start ? end - start : 0;
  }

  MemoryFiles::Node* Writable() {
    // Node and faults are looked up at each call, so a deletion or a fault set after opening takes
    // effect on the next access.
    MemoryFiles::Node* node = files_.Find(key_);
    if (!writable_ || node == nullptr || files_.FaultsOf(key_).write) return nullptr;
    return node;
  }

  MemoryFiles& files_;
  std::string key_;
  bool writable_;
};

namespace {

// A snapshot of a folder's entries taken when the listing starts, so changes
// to the tree during a listing do not disturb it.
class MemoryListing : public FolderListing {
 public:
  MemoryListing(std::vector<FolderEntry> entries, std::size_t failAt)
      : entries_(std::move(entries)), failAt_(failAt) {}

  Step Next(FolderEntry& entry) override {
    // Tested before the end, so failAt 0 on an empty list gives Failed, not End; ListFolder uses
    // that for a missing folder. A failAt beyond the last entry is never reached.
    if (next_ == failAt_) return Step::Failed;
    if (next_ == entries_.size()) return Step::End;
    entry = entries_[next_++];
    return Step::Entry;
  }

 private:
  std::vector<FolderEntry> entries_;
  std::size_t failAt_;
  std::size_t next_ = 0;
};

class MemoryProbe : public DriveProbe {
 public:
  explicit MemoryProbe(std::optional<int> pollsToAnswer) : pollsToAnswer_(pollsToAnswer) {}
  // Without a number the probe never answers. With 3 it answers from the third poll on; 0 and 1
  // both answer at the first.
  bool Answered() override { return pollsToAnswer_ && ++polls_ >= *pollsToAnswer_; }

 private:
  std::optional<int> pollsToAnswer_;
  int polls_ = 0;
};

}  // namespace

MemoryFiles::MemoryFiles(std::string programFolder, std::optional<std::string> localAppData)
    : programFolder_(std::move(programFolder)), localAppData_(std::move(localAppData)) {
  AddFolder(programFolder_);
  if (localAppData_) AddFolder(*localAppData_);
}

// Makes "C:\Data\" into "c:\data" and "C:\" into "c:". Only A to Z are lowered, byte for byte, so
// a key differs in length from its path just by the trailing backslashes; AddFolder and AddFile
// cut paths by key length and depend on this.
std::string MemoryFiles::KeyOf(const std::string& path) {
  std::string key = path;
  while (key.size() > 1 && key.back() == '\\') key.pop_back();
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

std::optional<std::string> MemoryFiles::ParentKeyOf(const std::string& key) {
  const std::size_t cut = key.rfind('\\');
  // A key with no backslash, such as "c:", is a root and has no parent.
  if (cut == std::string::npos || cut == 0) return std::nullopt;
  return key.substr(0, cut);
}

std::string MemoryFiles::NameOf(const std::string& path) {
  std::string name = path;
  while (name.size() > 1 && name.back() == '\\') name.pop_back();
  const std::size_t cut = name.rfind('\\');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

const MemoryFiles::Node* MemoryFiles::Find(const std::string& key) const {
  const auto found = nodes_.find(key);
  return found == nodes_.end() ? nullptr : &found->second;
}

MemoryFiles::Node* MemoryFiles::Find(const std::string& key) {
  const auto found = nodes_.find(key);
  return found == nodes_.end() ? nullptr : &found->second;
}

FileFaults MemoryFiles::FaultsOf(const std::string& key) const {
  const auto found = faults_.find(key);
  return found == faults_.end() ? FileFaults{} : found->second;
}

bool MemoryFiles::MayCreate(const std::string& key) const {
  // Roots cannot be created this way, only through AddFolder. Denial bears on new entries: a file
  // already in a denied folder can still be emptied by CreateEmpty.
  const std::optional<std::string> parent = ParentKeyOf(key);
  if (!parent) return false;
  const Node* folder = Find(*parent);
  return folder != nullptr && folder->folder && !denied_.contains(*parent);
}

void MemoryFiles::Insert(const std::string& key, Node node) {
  Node* old = Find(key);
  if (old != nullptr) {
    // The key is already in its parent's list, so only the node's content is swapped; a folder
    // keeps its children.
    node.children = std::move(old->children);
    *old = std::move(node);
    return;
  }
  nodes_.emplace(key, std::move(node));
  if (const std::optional<std::string> parent = ParentKeyOf(key)) {
    if (Node* folder = Find(*parent)) folder->children.push_back(key);
  }
}

// Meant for files: a folder's children would stay in the map without a parent. Delete and Replace
// both turn folders away first.
void MemoryFiles::Erase(const std::string& key) {
  nodes_.erase(key);
  if (const std::optional<std::string> parent = ParentKeyOf(key)) {
    if (Node* folder = Find(*parent)) std::erase(folder->children, key);
  }
}

bool MemoryFiles::CanOpenForReading(const std::string& path) {
  const std::string key = KeyOf(path);
  const Node* node = Find(key);
  return node != nullptr && !node->folder && !FaultsOf(key).open;
}

std::unique_ptr<RandomAccessFile> MemoryFiles::OpenForReading(const std::string& path) {
  if (!CanOpenForReading(path)) return nullptr;
  return std::make_unique<MemoryFile>(*this, KeyOf(path), false);
}

std::unique_ptr<RandomAccessFile> MemoryFiles::CreateEmpty(const std::string& path) {
  const std::string key = KeyOf(path);
  const Node* node = Find(key);
  if ((node == nullptr && !MayCreate(key)) || (node != nullptr && node->folder) ||
      FaultsOf(key).open) {
    lastFailure_ = "Permission denied";
    return nullptr;
  }
  // Over an existing file this drops the bytes, resets the attributes and takes the spelling of
  // the name given now.
  Insert(key, Node{false, NameOf(path), {}, FileAttribute::Archive, {}});
  return std::make_unique<MemoryFile>(*this, key, true);
}

bool MemoryFiles::Delete(const std::string& path) {
  const std::string key = KeyOf(path);
  const Node* node = Find(key);
  // An open file may be deleted; its MemoryFile then finds no node and its calls fail.
  if (node == nullptr || node->folder || FaultsOf(key).remove || FaultsOf(key).open) return false;
  Erase(key);
  return true;
}

bool MemoryFiles::CreateFolder(const std::string& path) {
  const std::string key = KeyOf(path);
  // A folder already there counts as success, a file of that name as failure.
  if (const Node* node = Find(key)) return node->folder;
  if (!MayCreate(key)) return false;
  Insert(key, Node{true, NameOf(path), {}, FileAttribute::Directory, {}});
  return true;
}

bool MemoryFiles::Replace(const std::string& from, const std::string& to) {
  const std::string fromKey = KeyOf(from), toKey = KeyOf(to);
  const Node* source = Find(fromKey);
  const Node* target = Find(toKey);
  // As on Windows, a file that is open cannot be moved, nor another moved over it.
  const auto stuck = [this](const std::string& key) {
    const FileFaults faults = FaultsOf(key);
    return faults.open || faults.remove || openFiles_.contains(key);
  };
  // All checks come before the first change, so a false return leaves the tree as it was.
  if (source == nullptr || source->folder || stuck(fromKey)) return false;
  if (target != nullptr && (target->folder || stuck(toKey))) return false;
  if (target == nullptr && !MayCreate(toKey)) return false;
  if (fromKey == toKey) return true;
  // Copied because source points into the node that Erase destroys.
  Node moved = *source;
  moved.name = NameOf(to);
  Erase(fromKey);
  Insert(toKey, std::move(moved));
  return true;
}

std::optional<std::string> MemoryFiles::EncodeRecordPath(const std::string& path) {
  const auto found = unencodable_.find(KeyOf(path));
  if (found == unencodable_.end()) return path;
  const std::optional<std::string>& shortName = found->second;
  // The short name serves only if it is not itself marked unencodable.
  if (!shortName || unencodable_.contains(KeyOf(*shortName))) return std::nullopt;
  return shortName;
}

std::string MemoryFiles::DriveList() {
  std::string list;
  for (const auto& [root, type] : drives_) list += root + '\0';
  // Each root is followed by a zero byte and the whole is cut at 250 characters: roots of three
  // characters take four each, so 62 fit and a 63rd would be cut short.
  return list.substr(0, 250);
}

DriveType MemoryFiles::TypeOfDrive(const std::string& root) {
  for (const auto& [drive, type] : drives_) {
    if (KeyOf(drive) == KeyOf(root)) return type;
  }
  return DriveType::NoRootDir;
}

std::unique_ptr<FolderListing> MemoryFiles::ListFolder(const std::string& folder) {
  const std::string key = KeyOf(folder);
  // Counted before the folder is looked up, so failed listings count too.
  ++listings_[key];
  const Node* node = Find(key);
  if (node == nullptr || !node->folder) {
    return std::make_unique<MemoryListing>(std::vector<FolderEntry>{}, 0);
  }
  std::vector<FolderEntry> entries;
  std::size_t dots = 0;
  if (const std::optional<std::string> parent = ParentKeyOf(key)) {
    entries.push_back({".", node->attributes});
    // Relies on the parent being in the map; AddFolder adds parents first, and MayCreate demands
    // one.
    entries.push_back({"..", Find(*parent)->attributes});
    dots = 2;
  }
  for (const std::string& child : node->children) {
    const Node& entry = *Find(child);
    entries.push_back({entry.name, entry.attributes});
  }
  const int failsAfter = FaultsOf(key).listFailsAfter;
  // The fault counts real entries, not the dots: listFailsAfter 1 below a root gives failAt 3,
  // after ".", ".." and one child. Negative gives an index past the end, so no failure.
  const std::size_t failAt = failsAfter < 0 ? entries.size() + 1 : dots + failsAfter;
  return std::make_unique<MemoryListing>(std::move(entries), failAt);
}

std::unique_ptr<DriveProbe> MemoryFiles::ProbeRoot(const std::string& root) {
  // A root with no setting answers at the first poll; one set to an empty value never does.
  const auto found = rootAnswers_.find(KeyOf(root));
  return std::make_unique<MemoryProbe>(found == rootAnswers_.end() ? std::optional(0)
                                                                   : found->second);
}

// A path's parent is as long as its key's parent.
void MemoryFiles::AddFolder(const std::string& path) {
  const std::string key = KeyOf(path);
  if (const std::optional<std::string> parent = ParentKeyOf(key)) {
    // Cuts the path rather than the key, so new parents keep the letter case given.
    AddFolder(path.substr(0, parent->size()));
  }
  if (Find(key) == nullptr) Insert(key, Node{true, NameOf(path), {}, FileAttribute::Directory, {}});
}

void MemoryFiles::AddFile(const std::string& path, std::string bytes) {
  const std::string key = KeyOf(path);
  if (const std::optional<std::string> parent = ParentKeyOf(key)) {
    AddFolder(path.substr(0, parent->size()));
  }
  // Bypasses denied folders and faults, and replaces the bytes of a file already there.
  Insert(key, Node{false, NameOf(path), std::move(bytes), FileAttribute::Archive, {}});
}

void MemoryFiles::AddDrive(const std::string& root, DriveType type) {
  AddFolder(root);
  drives_.emplace_back(root, type);
}

void MemoryFiles::SetAttributes(const std::string& path, std::uint32_t attributes) {
  if (Node* node = Find(KeyOf(path))) node->attributes = attributes;
}

void MemoryFiles::DenyCreateIn(const std::string& folder) { denied_.insert(KeyOf(folder)); }

namespace {

// The lock this program holds; it tells the files when it goes.
class MemoryListLock final : public ListLock {
 public:
  MemoryListLock(bool& held, std::string& shared) : held_(held), shared_(shared) { held_ = true; }
  ~MemoryListLock() override { held_ = false; }
  // The text is held by the files object, so it outlasts the lock.
  void ShareProgress(std::string_view text) override { shared_.assign(text); }

 private:
  bool& held_;
  std::string& shared_;
};

}  // namespace

std::unique_ptr<ListLock> MemoryFiles::TryLockList(const std::string&) {
  // Comes first, so a try made while this program holds the lock does not use up one of the tries
  // elsewhere.
  if (lockHeld_) return nullptr;
  // With 2 tries set, the first call counts down to 1 and fails; the second reaches 0, runs the
  // callback and gets the lock. An empty value never counts down, so the lock stays taken.
  if (lockTriesElsewhere_ && *lockTriesElsewhere_ > 0 && --*lockTriesElsewhere_ == 0) {
    // Emptied before it is called, so it runs once and may itself set up a new hold, which the
    // check below then sees.
    if (whenReleasedElsewhere_) std::exchange(whenReleasedElsewhere_, {})();
  }
  if (lockTriesElsewhere_ != 0) return nullptr;
  return std::make_unique<MemoryListLock>(lockHeld_, sharedProgress_);
}

std::string MemoryFiles::ProgressOfListLock(const std::string&) {
  return lockTriesElsewhere_ != 0 ? progressElsewhere_ : std::string();
}

void MemoryFiles::HoldListLockElsewhere(std::optional<int> tries, std::string progress,
                                        std::function<void()> meanwhile) {
  lockTriesElsewhere_ = tries;
  progressElsewhere_ = std::move(progress);
  whenReleasedElsewhere_ = std::move(meanwhile);
}

void MemoryFiles::SetFaults(const std::string& path, FileFaults faults) {
  // Replaces all earlier faults of the path, which need not exist yet.
  faults_[KeyOf(path)] = faults;
}

void MemoryFiles::SetUnencodable(const std::string& path, std::optional<std::string> shortName) {
  unencodable_[KeyOf(path)] = std::move(shortName);
}

void MemoryFiles::SetRootAnswersAfter(const std::string& root, std::optional<int> polls) {
  rootAnswers_[KeyOf(root)] = polls;
}

bool MemoryFiles::IsFile(const std::string& path) const {
  const Node* node = Find(KeyOf(path));
  return node != nullptr && !node->folder;
}

bool MemoryFiles::IsFolder(const std::string& path) const {
  const Node* node = Find(KeyOf(path));
  return node != nullptr && node->folder;
}

// Ignores faults, so it shows what is stored even where reading through the file calls would fail.
std::optional<std::string> MemoryFiles::Contents(const std::string& path) const {
  const Node* node = Find(KeyOf(path));
  if (node == nullptr || node->folder) return std::nullopt;
  return node->bytes;
}

int MemoryFiles::ListingsOf(const std::string& folder) const {
  const auto found = listings_.find(KeyOf(folder));
  return found == listings_.end() ? 0 : found->second;
}
