/*
 * Loads settings from a text file into a list of sections, serves reads and writes from memory,
 * and writes the whole list back on Commit. The constructor passes FileContent to Parse; Commit
 * passes Content to ReplaceFile, and Escaped and Unescaped keep a text with line breaks on one
 * line in between. Sections and keys are compared through SameStoreName in parsing, reading and
 * writing alike, so a name has one entry however it is spelled.
 */
#include "platform/x11/file_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/store_names.h"

namespace {

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr off_t kLargestFile = 1 << 20;

// Blanks inside the text stay. For two blanks, "a b" and one more blank, first is 2 and the last
// non-blank is 4, so 4 - 2 + 1 = 3 characters are kept.
std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The backslash has to be escaped too: C:\new is written as C:\\new, as otherwise its \n would be
// read back as a line break.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

// The reverse of Escaped; a backslash before any other character stands for itself.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has no partner and is copied as it is; the test also keeps
    // text[i + 1] in range.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    if (next == '\\' || next == 'n' || next == 'r') {
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
      ++i;
    } else {
      out += '\\';
    }
  }
  return out;
}

// The whole file, or an empty text when it cannot be read as a regular file
// of a sensible size. O_NONBLOCK keeps a FIFO in its place from blocking.
std::string FileContent(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "";
  std::string content;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestFile) {
    char buffer[4096];
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // A failed read discards what came before it, so a partial file is not parsed.
      if (got < 0) content.clear();
      if (got <= 0) break;
      content.append(buffer, static_cast<std::size_t>(got));
      // Checked again while reading, because the file can grow after fstat.
      if (content.size() > static_cast<std::size_t>(kLargestFile)) {
        content.clear();
        break;
      }
    }
  }
  close(fd);
  return content;
}

std::string FolderOf(const std::string& path) {
  // "/a/b" gives "/a", "/a" gives "/", and a bare name gives ".".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the folder and its missing parents, private to the user as the
// XDG base directory rules ask.
bool MakeFolders(const std::string& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::string parent = FolderOf(folder);
  // FolderOf returns "/" and "." unchanged, which ends the recursion there.
  if (parent != folder && !MakeFolders(parent)) return false;
  // EEXIST counts as success, since another process may have made the folder after the stat.
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t put = write(fd, content.data() + done, content.size() - done);
    if (put < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure; retrying it could loop forever.
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Reads errno, so it has to be called before anything else that may change it.
std::string Failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Writes content to a new file beside path, flushed to the disk, then puts
// it in path's place and flushes the folder so the rename lasts too.
std::string ReplaceFile(const std::string& path, const std::string& content) {
  const std::string folder = FolderOf(path);
  if (!MakeFolders(folder)) return Failure("cannot create the folder", folder);
  std::string temporary = path + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Failure("cannot create a file beside", path);
  const bool written = WriteAll(fd, content) && fsync(fd) == 0;
  // Saved because close can overwrite errno; when only close fails, its own errno is reported.
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    if (!written) errno = writeError;
    // The message is built before unlink, which could replace the errno it describes.
    const std::string message = Failure("cannot write", temporary);
    unlink(temporary.c_str());
    return message;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string message = Failure("cannot replace", path);
    unlink(temporary.c_str());
    return message;
  }
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    // The result is not checked: the new file is already in place, so Commit still reports
    // success.
    fsync(folderFd);
    close(folderFd);
  }
  return "";
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) Parse(FileContent(path_));
}

void FileSettingsStore::Parse(const std::string& content) {
  Section* current = nullptr;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();

    const std::string trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      const std::string name = trimmed.substr(1, trimmed.size() - 2);
      // A repeated header continues the earlier section. Adding one may move the others in memory,
      // but current is set anew at that moment, so it does not dangle.
      current = FindSection(name);
      if (!current) current = &sections_.emplace_back(Section{name, {}});
      continue;
    }
    const std::size_t equals = line.find('=');
    const std::string key = TrimBlanks(line.substr(0, equals));
    if (!current || equals == std::string::npos || key.empty()) continue;
    // Cut from line, not from trimmed, so blanks around the text survive: "icon_Size= 32" stores "
    // 32".
    Entry entry{key, Unescaped(line.substr(equals + 1))};
    bool replaced = false;
    for (Entry& existing : current->entries) {
      if (SameStoreName(existing.key, key)) {
        // The later text wins, while the entry keeps its first place and spelling.
        existing.text = entry.text;
        replaced = true;
      }
    }
    if (!replaced) current->entries.push_back(std::move(entry));
  }
}

// The pointer holds only until a section is added to sections_, which may reallocate.
FileSettingsStore::Section* FileSettingsStore::FindSection(const std::string& name) {
  for (Section& section : sections_) {
    if (SameStoreName(section.name, name)) return &section;
  }
  return nullptr;
}

std::string FileSettingsStore::Read(const std::string& app, const std::string& section,
                                    const std::string& key, const std::string& defaultText) {
  const Section* found = FindSection(app + '\\' + section);
  if (!found) return defaultText;
  for (const Entry& entry : found->entries) {
    if (SameStoreName(entry.key, key)) return entry.text;
  }
  return defaultText;
}

void FileSettingsStore::Write(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& text) {
  const std::string name = app + '\\' + section;
  Section* found = FindSection(name);
  if (!found) found = &sections_.emplace_back(Section{name, {}});
  for (Entry& entry : found->entries) {
    if (SameStoreName(entry.key, key)) {
      entry.text = text;
      return;
    }
  }
  found->entries.push_back({key, text});
}

// Comments and skipped lines of the file read were not stored, so a commit drops them; sections
// and entries keep their order.
std::string FileSettingsStore::Content() const {
  std::string content = "# Pikrim's settings, written by pikrim -save\n";
  for (const Section& section : sections_) {
    content += "[" + section.name + "]\n";
    for (const Entry& entry : section.entries) {
      content += entry.key + "=" + Escaped(entry.text) + "\n";
    }
  }
  return content;
}

std::string FileSettingsStore::Commit() {
  if (path_.empty()) return "no settings folder: neither XDG_CONFIG_HOME nor HOME is set";
  return ReplaceFile(path_, Content());
}

std::string SettingsFilePath(const EnvironmentLookup& getenv) {
  // With XDG_CONFIG_HOME "conf" and HOME "/home/u", the relative value is passed over and the
  // result is /home/u/.config/pikrim/settings.
  const char* config = getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::string(config) + "/pikrim/settings";
  const char* home = getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/pikrim/settings";
  return "";
}
