/*
 * Holds settings in memory and converts them to and from the text of one file. The constructor
 * loads the file through ReadFile and Parse, Read and Write work on memory alone, and Commit
 * passes the text from Content to ReplaceFile. Sections and entries sit in vectors that keep their
 * order, while maps from folded names to positions find them; the two must grow together, and
 * nothing is removed from either. File steps report failure as a text, with an empty one for
 * success, and a failure from loading stays for the life of the store and blocks Commit.
 */
#include "platform/x11/file_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/linux/locale_texts.h"
#include "platform/store_names.h"

namespace {

// The result is a view into text and lives no longer than its characters.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // For " \ta b " the first nonblank is at 2 and the last at 4, so three characters remain: "a b".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Keeps each text on one line of the file. The backslash is escaped too, or a stored C:\new would
// come back with a line break in it; '\r' is, because Parse drops one at a line's end.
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
std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    if (next == '\\' || next == 'n' || next == 'r') {
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
      // Skips the character just used, so that in \\n the second backslash does not start a line
      // break: the result is a backslash and an n.
      ++i;
    } else {
      // The character after it is left to the next round.
      out += '\\';
    }
  }
  return out;
}

std::string CannotRead(const std::string& path, const std::string& reason) {
  return FillIn(LocaleText("cannot read %s: %s"), {path, reason});
}

// The size is spelled out in the message, so it has to change together with kLargestFile.
std::string TooLarge(const std::string& path) {
  return CannotRead(path, LocaleText("larger than the 1 MiB a settings file may hold"));
}

// Appends the bytes of the open file to content; gives an empty text, or
// why they are not those of a settings file.
std::string ReadOpenFile(int fd, const std::string& path, std::string& content) {
  constexpr std::size_t kLargest = FileSettingsStore::kLargestFile;
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the file read even if the
  // path is replaced meanwhile.
  if (fstat(fd, &info) != 0) return CannotRead(path, std::strerror(errno));
  // Opening a folder for reading succeeds, so it has to be told apart here.
  if (S_ISDIR(info.st_mode)) return CannotRead(path, std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) return CannotRead(path, LocaleText("not a regular file"));
  // A file of exactly 1048576 bytes is still read; one byte more is refused.
  if (static_cast<std::uintmax_t>(info.st_size) > kLargest) return TooLarge(path);
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // A signal came before any byte was read; the read is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return CannotRead(path, std::strerror(errno));
    if (got == 0) return "";
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > kLargest) return TooLarge(path);  // it grew since it was measured
  }
}

// The whole file into content; gives an empty text when it was read or is
// not there, else why it was not read (content is then empty). O_NONBLOCK
// keeps a FIFO in its place from blocking.
std::string ReadFile(const std::string& path, std::string& content) {
  content.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Only ENOENT counts as "not there". Other errors, such as missing permission, are kept as a
  // failure and later stop Commit.
  if (fd < 0) return errno == ENOENT ? "" : CannotRead(path, std::strerror(errno));
  const std::string failure = ReadOpenFile(fd, path, content);
  close(fd);
  // Drops what was read before the failure, so half a file is not parsed as if it were whole.
  if (!failure.empty()) content.clear();
  return failure;
}

// "/a/b" gives "/a", "/a" gives "/", and a bare "b" gives ".".
std::string FolderOf(const std::string& path) {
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
  // Parents are made first, from the outermost missing one inwards. "/" and "." are their own
  // parents, which ends the recursion.
  if (parent != folder && !MakeFolders(parent)) return false;
  // EEXIST covers a folder that another process made since the stat above.
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t put = write(fd, content.data() + done, content.size() - done);
    if (put < 0 && errno == EINTR) continue;
    // write may take only part of the bytes, which the loop carries on from; a zero counts as
    // failure, since repeating it might never end.
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// `what` names the step and its file as "%s"; the reason follows.
std::string Failure(const char* what, const std::string& path) {
  // Reads errno before the calls below can change it; for the same reason callers build the
  // message before they unlink.
  const std::string why = std::strerror(errno);
  return FillIn(LocaleText(what), {path, why});
}

// Writes content to a new file beside path, flushed to the disk, then puts
// it in path's place and flushes the folder so the rename lasts too.
std::string ReplaceFile(const std::string& path, const std::string& content) {
  const std::string folder = FolderOf(path);
  if (!MakeFolders(folder)) return Failure(N_("cannot create the folder %s: %s"), folder);
  // mkostemp needs the six X's at the end and overwrites them in place, so temporary then holds
  // the real name. The file lies beside path because rename cannot cross file systems.
  std::string temporary = path + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Failure(N_("cannot create a file beside %s: %s"), path);
  // Flushed before the rename; otherwise a crash could leave the new name on a file whose bytes
  // never reached the disk.
  const bool written = WriteAll(fd, content) && fsync(fd) == 0;
  const int writeError = errno;
  // close stands first so that it runs in either case. It may change errno, so the write's own
  // error is put back when that was what failed.
  if (close(fd) != 0 || !written) {
    if (!written) errno = writeError;
    const std::string message = Failure(N_("cannot write %s: %s"), temporary);
    unlink(temporary.c_str());
    return message;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string message = Failure(N_("cannot replace %s: %s"), path);
    unlink(temporary.c_str());
    return message;
  }
  // From here the new file is in place, so a folder that cannot be opened or flushed is not
  // reported as a failure.
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return "";
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path) : path_(std::move(path)) {
  // Without a path the store works in memory, and Commit gives the reason it cannot save.
  if (path_.empty()) return;
  std::string content;
  readFailure_ = ReadFile(path_, content);
  Parse(content);
}

void FileSettingsStore::Parse(std::string_view content) {
  // Points into sections_, which may move when a section is added; it stays valid because it is
  // set anew at each header, the only place here that adds one.
  Section* current = nullptr;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    // The last line may lack its line break; start then passes the end and the loop stops.
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);

    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      // A header that occurs again returns to the section it first made, so the entries of both
      // blocks are joined.
      current = &SectionNamed(trimmed.substr(1, trimmed.size() - 2));
      continue;
    }
    // Searches the untrimmed line, so blanks in the text survive: "icon_Size= 32" gives the key
    // "icon_Size" and the text " 32".
    const std::size_t equals = line.find('=');
    if (!current || equals == std::string_view::npos) continue;
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    if (!key.empty()) Put(*current, key, Unescaped(line.substr(equals + 1)));
  }
}

// Gives null for an unknown section. The pointer holds only until SectionNamed adds another.
const FileSettingsStore::Section* FileSettingsStore::FindSection(const std::string& name) const {
  const auto found = sectionOf_.find(FoldedStoreName(name));
  return found == sectionOf_.end() ? nullptr : &sections_[found->second];
}

FileSettingsStore::Section& FileSettingsStore::SectionNamed(std::string_view name) {
  // The size before the push is the index the new section will get; an existing name keeps its
  // index and first spelling.
  const auto [found, isNew] = sectionOf_.try_emplace(FoldedStoreName(name), sections_.size());
  if (isNew) sections_.push_back(Section{std::string(name), {}, {}});
  return sections_[found->second];
}

// The text of the key, which keeps the spelling and place it was first given.
void FileSettingsStore::Put(Section& section, std::string_view key, std::string text) {
  const auto [found, isNew] =
      section.entryOf.try_emplace(FoldedStoreName(key), section.entries.size());
  if (isNew) {
    section.entries.push_back({std::string(key), std::move(text)});
  } else {
    section.entries[found->second].text = std::move(text);
  }
}

std::string FileSettingsStore::Read(const std::string& app, const std::string& section,
                                    const std::string& key, const std::string& defaultText) {
  // Joined just as Write joins them, so both arrive at the same section.
  const Section* found = FindSection(app + '\\' + section);
  if (!found) return defaultText;
  const auto entry = found->entryOf.find(FoldedStoreName(key));
  // An entry with an empty text counts as found and does not give the default.
  return entry == found->entryOf.end() ? defaultText : found->entries[entry->second].text;
}

void FileSettingsStore::Write(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& text) {
  Put(SectionNamed(app + '\\' + section), key, text);
}

std::string FileSettingsStore::Content() const {
  std::string content = "# Pikrim's settings, written by pikrim -save\n";
  for (const Section& section : sections_) {
    content += "[" + section.name + "]\n";
    for (const Entry& entry : section.entries) {
      // Only the text is escaped. Key and section name go out as they are, so a '=' or line break
      // in a key would be read back differently.
      content += entry.key + "=" + Escaped(entry.text) + "\n";
    }
  }
  return content;
}

std::string FileSettingsStore::Commit() {
  if (path_.empty()) {
    return LocaleText("no settings folder: neither XDG_CONFIG_HOME nor HOME is set");
  }
  // Nothing clears readFailure_, so a store that failed to load refuses every Commit.
  if (!readFailure_.empty()) return FillIn(LocaleText("%s; nothing saved"), {readFailure_});
  return ReplaceFile(path_, Content());
}

std::string SettingsFilePath(const EnvironmentLookup& getenv) {
  const char* config = getenv("XDG_CONFIG_HOME");
  // The first character settles it: an empty value has the terminating null there and a relative
  // one something else. With "conf" and a HOME of /h the path becomes /h/.config/pikrim/settings.
  if (config && config[0] == '/') return std::string(config) + "/pikrim/settings";
  const char* home = getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/pikrim/settings";
  return "";
}
