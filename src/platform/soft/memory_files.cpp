/*
 * Serves files from a map of nodes, with a path turned into its key before nodes and faults are
 * looked up under it. Faults are kept apart from the nodes, so they outlast deleting and
 * re-creating a file. An open file holds a key and a reference to the tree, so the tree must
 * outlive it, and a length or write fault set later still reaches it.
 */
#include "platform/soft/memory_files.h"

// An open file of the tree; it finds its node by name at every access, so a
// file deleted behind its back reads and writes nothing.
class MemoryFile : public RandomAccessFile {
 public:
  MemoryFile(MemoryFiles& files, std::string key, bool writable)
      : files_(files), key_(std::move(key)), writable_(writable) {}

  std::optional<std::uint64_t> Length() override {
    const MemoryFiles::Node* node = files_.Find(key_);
    if (node == nullptr || files_.FaultsOf(key_).length) return std::nullopt;
    return node->bytes.size();
  }

  std::optional<std::string> ReadAt(std::uint64_t offset, std::size_t size) override {
    const MemoryFiles::Node* node = files_.Find(key_);
    // Subtracts because offset + size could wrap. Of 10 bytes, 4 can be read at offset 6, but 5
    // cannot: a read past the end fails and is not cut short.
    if (node == nullptr || offset > node->bytes.size() || size > node->bytes.size() - offset) {
      return std::nullopt;
    }
    return node->bytes.substr(static_cast<std::size_t>(offset), size);
  }

  bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
    MemoryFiles::Node* node = files_.Find(key_);
    if (!writable_ || node == nullptr || files_.FaultsOf(key_).write) return false;
    const std::size_t start = static_cast<std::size_t>(offset);
    // A gap before the write is filled with zeros: 2 bytes at offset 5 of a 3-byte file make it 7
    // long, with bytes 3 and 4 zero.
    if (node->bytes.size() < start + bytes.size()) node->bytes.resize(start + bytes.size(), '\0');
    node->bytes.replace(start, bytes.size(), bytes);
    return true;
  }

 private:
  MemoryFiles& files_;
  std::string key_;
  bool writable_;
};

MemoryFiles::MemoryFiles(std::string programFolder, std::optional<std::string> localAppData)
    : programFolder_(std::move(programFolder)), localAppData_(std::move(localAppData)) {
  // AddFolder makes the missing parents, where CreateFolder would refuse.
  AddFolder(programFolder_);
  if (localAppData_) AddFolder(*localAppData_);
}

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
  // c:\temp has the parent c: and c: has none, which ends the recursion in AddFolder.
  if (cut == std::string::npos || cut == 0) return std::nullopt;
  return key.substr(0, cut);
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
  const std::optional<std::string> parent = ParentKeyOf(key);
  if (!parent) return false;
  const Node* folder = Find(*parent);
  // Denial counts for the direct parent only, so a folder inside a denied one can still take new
  // files.
  return folder != nullptr && folder->folder && !denied_.contains(*parent);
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
  Node* node = Find(key);
  // Denial concerns new names only: an existing file in a denied folder can still be emptied.
  if (node == nullptr && !MayCreate(key)) return nullptr;
  if ((node != nullptr && node->folder) || FaultsOf(key).open) return nullptr;
  // Replaces any old node, so files already open under this key see the empty contents too.
  nodes_[key] = Node{};
  return std::make_unique<MemoryFile>(*this, key, true);
}

bool MemoryFiles::Delete(const std::string& path) {
  const std::string key = KeyOf(path);
  const Node* node = Find(key);
  // An open fault blocks deletion as well, while a remove fault blocks nothing else.
  if (node == nullptr || node->folder || FaultsOf(key).remove || FaultsOf(key).open) return false;
  nodes_.erase(key);
  return true;
}

bool MemoryFiles::CreateFolder(const std::string& path) {
  const std::string key = KeyOf(path);
  // An existing folder counts as success and an existing file as failure, whatever is denied.
  if (const Node* node = Find(key)) return node->folder;
  if (!MayCreate(key)) return false;
  nodes_[key] = Node{true, {}};
  return true;
}

std::optional<std::string> MemoryFiles::EncodeRecordPath(const std::string& path) {
  const auto found = unencodable_.find(KeyOf(path));
  if (found == unencodable_.end()) return path;
  const std::optional<std::string>& shortName = found->second;
  // A short name that is itself listed as unencodable is no way out.
  if (!shortName || unencodable_.contains(KeyOf(*shortName))) return std::nullopt;
  return shortName;
}

void MemoryFiles::AddFolder(const std::string& path) {
  const std::string key = KeyOf(path);
  if (const std::optional<std::string> parent = ParentKeyOf(key)) AddFolder(*parent);
  // Resetting an existing folder loses nothing, as its children have keys of their own; a file
  // under this key would become a folder.
  nodes_[key] = Node{true, {}};
}

void MemoryFiles::AddFile(const std::string& path, std::string bytes) {
  const std::string key = KeyOf(path);
  if (const std::optional<std::string> parent = ParentKeyOf(key)) AddFolder(*parent);
  nodes_[key] = Node{false, std::move(bytes)};
}

// AddFile and AddFolder do not ask about denial, so a test can still fill the folder.
void MemoryFiles::DenyCreateIn(const std::string& folder) { denied_.insert(KeyOf(folder)); }

void MemoryFiles::SetFaults(const std::string& path, FileFaults faults) {
  // Replaces all earlier faults of the path, which need not exist yet.
  faults_[KeyOf(path)] = faults;
}

void MemoryFiles::SetUnencodable(const std::string& path, std::optional<std::string> shortName) {
  unencodable_[KeyOf(path)] = std::move(shortName);
}

bool MemoryFiles::IsFile(const std::string& path) const {
  const Node* node = Find(KeyOf(path));
  return node != nullptr && !node->folder;
}

bool MemoryFiles::IsFolder(const std::string& path) const {
  const Node* node = Find(KeyOf(path));
  return node != nullptr && node->folder;
}

std::optional<std::string> MemoryFiles::Contents(const std::string& path) const {
  const Node* node = Find(KeyOf(path));
  if (node == nullptr || node->folder) return std::nullopt;
  return node->bytes;
}
