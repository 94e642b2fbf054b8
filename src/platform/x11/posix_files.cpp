#include "platform/x11/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/detached_probe.h"
#include "platform/x11/list_lock_file.h"
#include "platform/x11/temporary_files.h"

namespace {

constexpr std::size_t kRecordLength = 255;  // the bytes of an icon list record

// A text with a NUL would name some other file once cut there.
bool UsablePath(const std::string& path) {
  return !path.empty() && path.find('\0') == std::string::npos;
}

class PosixFile final : public RandomAccessFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;
  ~PosixFile() override { close(fd_); }

  std::optional<std::uint64_t> Length() override {
    struct stat info;
    if (fstat(fd_, &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
  }

  bool ReadAt(std::uint64_t offset, std::size_t size, std::string& into) override {
    into.resize(size);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t got =
          pread(fd_, into.data() + done, size - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      done += static_cast<std::size_t>(got);
    }
    return true;
  }

  bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t put =
          pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += static_cast<std::size_t>(put);
    }
    return true;
  }

  bool SetLength(std::uint64_t length) override {
    return ftruncate(fd_, static_cast<off_t>(length)) == 0;
  }

  bool Flush() override { return fsync(fd_) == 0; }

 private:
  int fd_;
};

// The attribute value the scan's rules expect of an entry: a folder is
// Directory, a link to one also ReparsePoint (so the scan does not follow it
// into a loop, as it does not follow a junction on Windows); a file, or a
// link to one, has none; anything else (a pipe, a socket, a device, a broken
// link) is System, which the scan leaves out. A name starting with "." is Hidden.
// A boundary is a folder the walk does not enter, as a link to one; it is
// not looked at, since a share mounted there might not answer.
std::uint32_t AttributesOf(int folder, const dirent& entry, bool boundary) {
  std::uint32_t attributes = entry.d_name[0] == '.' ? FileAttribute::Hidden : 0;
  if (boundary) return attributes | FileAttribute::Directory | FileAttribute::ReparsePoint;
  unsigned char type = entry.d_type;
  bool link = type == DT_LNK;
  struct stat info;
  if (type == DT_UNKNOWN) {
    if (fstatat(folder, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
      return attributes | FileAttribute::System;
    }
    link = S_ISLNK(info.st_mode);
    type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
  }
  if (link) {
    if (fstatat(folder, entry.d_name, &info, 0) != 0) return attributes | FileAttribute::System;
    type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
  }
  if (type == DT_DIR) {
    return attributes | FileAttribute::Directory | (link ? FileAttribute::ReparsePoint : 0);
  }
  return type == DT_REG ? attributes : attributes | FileAttribute::System;
}

// The whole folder is read when the listing starts and given in byte order;
// a read that breaks off gives the entries read before it, then Failed.
class PosixFolderListing final : public FolderListing {
 public:
  PosixFolderListing(const std::string& folder, const std::unordered_set<std::string>& boundaries) {
    const int fd =
        UsablePath(folder) ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (dir == nullptr) {
      if (fd >= 0) close(fd);
      failed_ = true;
      return;
    }
    for (;;) {
      errno = 0;
      const dirent* entry = readdir(dir);
      if (entry == nullptr) {
        failed_ = errno != 0;
        break;
      }
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      const bool boundary = !boundaries.empty() && boundaries.contains(folder + std::string(name));
      entries_.push_back({std::string(name), AttributesOf(dirfd(dir), *entry, boundary)});
    }
    closedir(dir);
    std::sort(entries_.begin(), entries_.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  }

  Step Next(FolderEntry& entry) override {
    if (next_ == entries_.size()) return failed_ ? Step::Failed : Step::End;
    entry = entries_[next_++];
    return Step::Entry;
  }

 private:
  std::vector<FolderEntry> entries_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

bool IsFolder(const std::string& path) {
  struct stat info;
  return UsablePath(path) && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FolderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return ".";
  return cut == 0 ? "/" : path.substr(0, cut);
}

// Puts a rename on the disk too, as the list's file already is.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

PosixFiles::PosixFiles(ScanPlaces places, std::string listFolder)
    : places_(std::move(places)),
      boundaries_(places_.boundaries.begin(), places_.boundaries.end()),
      listFolder_(std::move(listFolder)) {}

std::string PosixFiles::ProgramFolder() {
  char buffer[PATH_MAX];
  const ssize_t got = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (got <= 0 || static_cast<std::size_t>(got) >= sizeof buffer) return {};
  return FolderOf(std::string(buffer, static_cast<std::size_t>(got)));
}

bool PosixFiles::CanOpenForReading(const std::string& path) {
  return OpenForReading(path) != nullptr;
}

// Only a regular file opens: a pipe or a device could block the caller or
// never end. O_NONBLOCK keeps the open itself from waiting on a pipe.
std::unique_ptr<RandomAccessFile> PosixFiles::OpenForReading(const std::string& path) {
  if (!UsablePath(path)) return nullptr;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

std::unique_ptr<RandomAccessFile> PosixFiles::CreateEmpty(const std::string& path) {
  if (!UsablePath(path)) return nullptr;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    lastFailure_ = std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

std::unique_ptr<RandomAccessFile> PosixFiles::CreateTemporary(const std::string& path) {
  std::unique_ptr<RandomAccessFile> file = CreateEmpty(path);
  if (file) RegisterTemporaryFile(path);
  return file;
}

bool PosixFiles::Delete(const std::string& path) {
  ForgetTemporaryFile(path);
  return UsablePath(path) && unlink(path.c_str()) == 0;
}

bool PosixFiles::CreateFolder(const std::string& path) {
  if (!UsablePath(path)) return false;
  if (IsFolder(path)) return true;
  const std::string parent = FolderOf(path);
  if (parent != path && !CreateFolder(parent)) return false;
  return mkdir(path.c_str(), 0777) == 0 || IsFolder(path);
}

bool PosixFiles::Replace(const std::string& from, const std::string& to) {
  if (!UsablePath(from) || !UsablePath(to)) return false;
  if (rename(from.c_str(), to.c_str()) != 0) {
    lastFailure_ = std::strerror(errno);
    return false;
  }
  ForgetTemporaryFile(from);
  FlushFolder(FolderOf(to));
  return true;
}

std::unique_ptr<ListLock> PosixFiles::TryLockList(const std::string& listPath) {
  CreateFolder(FolderOf(listPath));
  return TryLockListFile(listPath);
}

std::string PosixFiles::ProgressOfListLock(const std::string& listPath) {
  return ProgressOfListLockFile(listPath);
}

std::optional<std::string> PosixFiles::EncodeRecordPath(const std::string& path) {
  if (path.size() > kRecordLength) return std::nullopt;
  return path;
}

std::string PosixFiles::DriveList() {
  std::string list;
  for (const ScanPlace& place : places_.places) list.append(place.root).push_back('\0');
  return list;
}

DriveType PosixFiles::TypeOfDrive(const std::string& root) {
  const auto place = std::find_if(places_.places.begin(), places_.places.end(),
                                  [&root](const ScanPlace& p) { return p.root == root; });
  if (place == places_.places.end()) return DriveType::NoRootDir;
  if (place->type == DriveType::Remote) return DriveType::Remote;
  return IsFolder(root) ? DriveType::Fixed : DriveType::NoRootDir;
}

std::unique_ptr<FolderListing> PosixFiles::ListFolder(const std::string& folder) {
  return std::make_unique<PosixFolderListing>(folder, boundaries_);
}

// The root opened and its first entry read.
std::unique_ptr<DriveProbe> PosixFiles::ProbeRoot(const std::string& root) {
  if (!UsablePath(root)) return std::make_unique<DetachedProbe>(nullptr);
  return std::make_unique<DetachedProbe>([folder = root] {
    if (DIR* dir = opendir(folder.c_str())) {
      readdir(dir);
      closedir(dir);
    }
  });
}
