/*
 * Does the program's file work through the wide Windows calls: reading and writing at offsets,
 * listing folders, replacing files, asking about drives and coding the paths of list records.
 * Paths from callers go through WidePath first, so one it refuses ends as a failure before it
 * reaches the system. Open files and listings are objects that close their handle when destroyed.
 * Failures come back as return values, such as null, nullopt or false.
 */
#include "platform/win32/win32_files.h"

#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "platform/detached_probe.h"
#include "platform/win32/utf.h"
#include "platform/win32/windows_api.h"

namespace {

// The UTF-16 form of a path; empty for a text with a NUL, which would name
// some other file once cut there.
std::optional<std::wstring> WidePath(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
  return WideFromUtf8(path);
}

HANDLE OpenHandle(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
  const std::optional<std::wstring> wide = WidePath(path);
  // A refused path gives the same value as a failed CreateFileW, so FileOf handles both alike.
  if (!wide) return INVALID_HANDLE_VALUE;
  return CreateFileW(wide->c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

// Owns an open handle, which FileOf has checked. Copying is ruled out because two owners would
// close the handle twice. Reads, writes and length changes all move the handle's single file
// position, so calls on one object must not overlap.
class Win32File final : public RandomAccessFile {
 public:
  explicit Win32File(HANDLE handle) : handle_(handle) {}
  Win32File(const Win32File&) = delete;
  Win32File& operator=(const Win32File&) = delete;
  ~Win32File() override { CloseHandle(handle_); }

  std::optional<std::uint64_t> Length() override {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle_, &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
  }

  bool ReadAt(std::uint64_t offset, std::size_t size, std::string& into) override {
    if (!Seek(offset)) return false;
    // The text takes its full size before the read, so after a failure it holds unread bytes and
    // must not be used.
    into.resize(size);
    std::size_t done = 0;
    // One call may give fewer bytes than asked, so reading goes on until all are there. Success
    // with 0 bytes means the end of the file: with 100 bytes in the file, 20 bytes at offset 90
    // get 10, then 0, and the read fails.
    while (done < size) {
      DWORD got = 0;
      if (!ReadFile(handle_, into.data() + done, static_cast<DWORD>(size - done), &got, nullptr) ||
          got == 0) {
        return false;
      }
      done += got;
    }
    return true;
  }

  bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
    if (!Seek(offset)) return false;
    std::size_t done = 0;
    // A write that puts 0 bytes counts as a failure, as the loop would otherwise never end. Bytes
    // put before a failure stay in the file.
    while (done < bytes.size()) {
      DWORD put = 0;
      if (!WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &put,
                     nullptr) ||
          put == 0) {
        return false;
      }
      done += put;
    }
    return true;
  }

  bool SetLength(std::uint64_t length) override {
    // SetEndOfFile cuts or extends the file at the current position, hence the seek. The position
    // left behind does no harm, since ReadAt and WriteAt seek for themselves.
    return Seek(length) && SetEndOfFile(handle_) != 0;
  }

  bool Flush() override { return FlushFileBuffers(handle_) != 0; }

 private:
  bool Seek(std::uint64_t offset) {
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(handle_, to, nullptr, FILE_BEGIN) != 0;
  }

  HANDLE handle_;
};

// Listings read only names and attributes (no short names), in large batches.
HANDLE FindFirst(const std::wstring& folder, WIN32_FIND_DATAW& data) {
  return FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                          nullptr, FIND_FIRST_EX_LARGE_FETCH);
}

// Opening a search already yields its first entry, so the constructor keeps that in data_ and
// marks it pending. Next gives it out before it asks the system for another.
class Win32FolderListing final : public FolderListing {
 public:
  explicit Win32FolderListing(const std::optional<std::wstring>& folder) {
    if (!folder) {
      failed_ = true;
      return;
    }
    find_ = FindFirst(*folder, data_);
    if (find_ == INVALID_HANDLE_VALUE) {
      // A root with no entries gives "file not found"; anything else is a failure.
      const DWORD error = GetLastError();
      failed_ = error != ERROR_FILE_NOT_FOUND && error != ERROR_NO_MORE_FILES;
    } else {
      pending_ = true;
    }
  }
  Win32FolderListing(const Win32FolderListing&) = delete;
  Win32FolderListing& operator=(const Win32FolderListing&) = delete;
  ~Win32FolderListing() override {
    if (find_ != INVALID_HANDLE_VALUE) FindClose(find_);
  }

  Step Next(FolderEntry& entry) override {
    if (!pending_) {
      // No search was opened: this is either an empty root or a failure, as the constructor found.
      if (find_ == INVALID_HANDLE_VALUE) return failed_ ? Step::Failed : Step::End;
      if (!FindNextFileW(find_, &data_)) {
        return GetLastError() == ERROR_NO_MORE_FILES ? Step::End : Step::Failed;
      }
    }
    pending_ = false;
    // Entries pass through unfiltered, so "." and ".." arrive like any other name.
    entry.name = Utf8FromWide(data_.cFileName);
    entry.attributes = data_.dwFileAttributes;
    return Step::Entry;
  }

 private:
  HANDLE find_ = INVALID_HANDLE_VALUE;
  WIN32_FIND_DATAW data_ = {};
  bool pending_ = false;  // data_ holds an entry not given yet
  bool failed_ = false;
};

std::unique_ptr<RandomAccessFile> FileOf(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32File>(handle);
}

// The text in the ANSI code page, when each of its characters has a code
// there of its own.
std::optional<std::string> ExactAnsi(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  // A UTF-8 code page holds every character but takes neither the best-fit
  // flag nor the default-character check.
  const bool utf8 = GetACP() == CP_UTF8;
  // In UTF-8 a lone surrogate now makes the call fail instead of turning into a replacement
  // character. In other code pages best fit is off: on 1252 it would turn "ā" into "a", the name
  // of another file, whereas now usedDefault is set.
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* const check = utf8 ? nullptr : &usedDefault;
  const int inLength = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_ACP, flags, wide.data(), inLength, nullptr, 0, nullptr, check);
  // The measuring call already tells whether a character was lost, so such a text ends here.
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  if (WideCharToMultiByte(CP_ACP, flags, wide.data(), inLength, bytes.data(), length, nullptr,
                          check) != length ||
      usedDefault) {
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::wstring> ShortNameOf(const std::wstring& wide) {
  // Without a buffer the call gives the length with the terminator, and on success the second call
  // gives it without: 5, then 4 for "C:\A". The path must exist, or the call gives 0.
  const DWORD length = GetShortPathNameW(wide.c_str(), nullptr, 0);
  if (length == 0) return std::nullopt;
  std::vector<wchar_t> buffer(length + 1, L'\0');
  const DWORD got = GetShortPathNameW(wide.c_str(), buffer.data(), length + 1);
  // A larger result means that the name grew between the two calls and did not fit.
  if (got == 0 || got > length) return std::nullopt;
  return std::wstring(buffer.data(), got);
}

}  // namespace

std::string Win32Files::ProgramFolder() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD got = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (got == 0) return {};
    // A result equal to the buffer's size means the path was cut, so the buffer doubles, from 260
    // to 520 and on, until the path fits with its terminator.
    if (got < buffer.size()) {
      std::wstring folder(buffer.data(), got);
      const std::size_t cut = folder.find_last_of(L'\\');
      folder.resize(cut == std::wstring::npos ? 0 : cut);
      // "C:\Apps\x.exe" becomes "C:\Apps", but "C:\x.exe" becomes "C:", which would mean the
      // drive's current folder.
      if (folder.size() == 2 && folder[1] == L':') folder += L'\\';  // a drive root keeps its "\"
      return Utf8FromWide(folder);
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::optional<std::string> Win32Files::LocalAppDataFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) {
    return std::nullopt;
  }
  return Utf8FromWide(folder);
}

bool Win32Files::CanOpenForReading(const std::string& path) {
  return OpenForReading(path) != nullptr;
}

std::unique_ptr<RandomAccessFile> Win32Files::OpenForReading(const std::string& path) {
  // Sharing for writing lets the file open even while another handle is writing to it, such as one
  // from CreateEmpty.
  return FileOf(OpenHandle(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING));
}

std::unique_ptr<RandomAccessFile> Win32Files::CreateEmpty(const std::string& path) {
  // CREATE_ALWAYS empties a file that is already there. While this handle is open, others may read
  // the file but not write to it.
  return FileOf(OpenHandle(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS));
}

bool Win32Files::Delete(const std::string& path) {
  const std::optional<std::wstring> wide = WidePath(path);
  return wide && DeleteFileW(wide->c_str()) != 0;
}

bool Win32Files::CreateFolder(const std::string& path) {
  const std::optional<std::wstring> wide = WidePath(path);
  if (!wide) return false;
  if (CreateDirectoryW(wide->c_str(), nullptr)) return true;
  // Creation also fails when the folder exists, which counts as success here. A plain file of that
  // name does not, and neither does a missing parent folder.
  const DWORD attributes = GetFileAttributesW(wide->c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Win32Files::Replace(const std::string& from, const std::string& to) {
  const std::optional<std::wstring> wideFrom = WidePath(from), wideTo = WidePath(to);
  // Write-through makes the call return only once the move is on the disk. Copying is not allowed
  // for, so a move of a file to another volume fails.
  return wideFrom && wideTo &&
         MoveFileExW(wideFrom->c_str(), wideTo->c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::string Win32Files::DriveList() {
  constexpr DWORD kLength = 250;
  wchar_t buffer[kLength] = {};
  const DWORD length = GetLogicalDriveStringsW(kLength, buffer);
  // Each root is followed by a NUL, and these stay in the result as separators. Were the buffer
  // too small, the call would return the size it needs, so the minimum keeps the view inside the
  // buffer.
  return Utf8FromWide(std::wstring_view(buffer, std::min(length, kLength)));
}

// An empty root would name the current folder's drive. (The shell declares a
// function DriveType too, hence "enum".)
enum DriveType Win32Files::TypeOfDrive(const std::string& root) {
  const std::optional<std::wstring> wide = WidePath(root);
  if (!wide) return DriveType::NoRootDir;
  // The cast relies on the enum having the same numbers as the results of GetDriveTypeW.
  return static_cast<enum DriveType>(GetDriveTypeW(wide->c_str()));
}

std::unique_ptr<FolderListing> Win32Files::ListFolder(const std::string& folder) {
  // A refused path is passed on as nullopt, so the caller still gets a listing, whose Next reports
  // Failed.
  return std::make_unique<Win32FolderListing>(WidePath(folder));
}

// The root's listing begun.
std::unique_ptr<DriveProbe> Win32Files::ProbeRoot(const std::string& root) {
  const std::optional<std::wstring> folder = WidePath(root);
  if (!folder) return std::make_unique<DetachedProbe>(nullptr);
  // The job holds its own copy of the path, so it needs neither the caller's string nor this
  // object when it runs. What the search finds is dropped.
  return std::make_unique<DetachedProbe>([folder = *folder] {
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirst(folder, data);
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
  });
}

std::optional<std::string> Win32Files::EncodeRecordPath(const std::string& path) {
  const std::optional<std::wstring> wide = WidePath(path);
  if (!wide) return std::nullopt;
  if (std::optional<std::string> bytes = ExactAnsi(*wide)) return bytes;
  const std::optional<std::wstring> shortName = ShortNameOf(*wide);
  return shortName ? ExactAnsi(*shortName) : std::nullopt;
}

void Win32Files::DecodeRecordPath(std::string_view bytes, std::string& into) {
  into.clear();
  if (bytes.empty()) return;
  const int inLength = static_cast<int>(bytes.size());
  // Bytes and characters can differ in number: on code page 932 the bytes 83 41 are the single
  // character "ア". On failure the result stays empty.
  const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), inLength, nullptr, 0);
  if (length <= 0) return;
  // The buffer is a member and keeps its storage between records, so calls on one object must not
  // overlap.
  decodedWide_.resize(static_cast<std::size_t>(length));
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), inLength, decodedWide_.data(), length);
  Utf8FromWide(decodedWide_, into);
}
