// Checks the registry settings store and the Windows file services on a real
// (or Wine's) Windows: where values go, what reads as missing, what counts as
// a file, and how list records encode paths the code page cannot hold. Prints
// one line per failed check and the summary "services: N checks, M failed".
#include <cstdio>
#include <string>

#include "iconlist/icon_list.h"
#include "platform/win32/registry_settings_store.h"
#include "platform/win32/utf.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/windows_api.h"

namespace {

// Shared by all checks through Check; wmain prints both and derives the exit code from failures.
int checks = 0, failures = 0;

// A failure is counted and printed but does not stop the run, so later code must cope with an
// earlier step having failed.
void Check(bool ok, const std::string& what) {
  ++checks;
  if (ok) return;
  ++failures;
  std::printf("failed: %s\n", what.c_str());
}

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without the
    // cast.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The path a record's bytes stand for, decoded into a buffer holding an older path.
std::string Decoded(Win32Files& files, const std::string& record) {
  // The old text is longer than a short record, so a decoder that left its tail in place would
  // give a wrong path.
  std::string path = "C:\\an older, longer path.exe";
  files.DecodeRecordPath(record, path);
  return path;
}

// The store neither writes nor reads the application's own key
// HKCU\Software\Pikrim_Pw; the key is gone again afterwards.
void CheckApplicationKeyUnused(RegistrySettingsStore& store) {
  const wchar_t* const path = L"Software\\Pikrim_Pw\\Setting";
  HKEY key = nullptr;
  // Must run after the store's writes and before the key is created below; only then does its
  // absence show that the writes went elsewhere.
  Check(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Pikrim_Pw", 0, KEY_QUERY_VALUE, &key) ==
            ERROR_FILE_NOT_FOUND,
        "writing makes no key Software\\Pikrim_Pw");
  RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  const wchar_t text[] = L" 48";
  // The size is in bytes and includes the NUL: four wide characters, 8 bytes.
  RegSetValueExW(key, L"icon_Size", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
  RegCloseKey(key);
  // The planted " 48" differs from the default "32", so the result tells which of the two was
  // read.
  Check(store.Read("Pikrim_Pw", "Setting", "icon_Size", "32") == "32",
        "a value under Software\\Pikrim_Pw is not read");
  // RegDeleteKeyW refuses a key that still has subkeys, so Setting goes before its parent.
  RegDeleteKeyW(HKEY_CURRENT_USER, path);
  RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Pikrim_Pw");
}

void CheckRegistryStore() {
  RegistrySettingsStore store;
  // Comes before the first Write, and icon_Size is never written through the store, so the default
  // is the only possible answer.
  Check(store.Read("Pikrim_Pw", "Setting", "icon_Size", "32") == "32",
        "a missing key gives its default");
  store.Write("Pikrim_Pw", "Setting", "Pc_Spec", " 30");
  Check(store.Read("Pikrim_Pw", "Setting", "pc_spec", "40") == " 30",
        "names match without regard to case");
  store.Write("Pikrim_Pw", "Setting", "back_color", " 16711680");
  Check(store.Read("Pikrim_Pw", "Setting", "back_color", "0") == " 16711680", "a text reads back");
  store.Write("Pikrim_Pw", "Setting", "BGM_Rept", "ピクリム");
  Check(store.Read("Pikrim_Pw", "Setting", "BGM_Rept", "0") == "ピクリム",
        "a Japanese text reads back");
  store.Write("Pikrim_Pw", "Setting", "empty", "");
  // The default "d" is what a missing value would give, so an empty result shows that the value
  // was found.
  Check(store.Read("Pikrim_Pw", "Setting", "empty", "d").empty(), "an empty text is not missing");

  HKEY key = nullptr;
  // Opens the key behind the store's back to plant values of types and shapes that its text
  // interface is not used to write here. Each is then read with a default that differs from the
  // planted data.
  RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\VB and VBA Program Settings\\Pikrim_Pw\\Setting",
                  0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  const DWORD number = 7;
  RegSetValueExW(key, L"icon_Fast", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                 sizeof number);
  const wchar_t expandable[] = L"%TEMP%";
  RegSetValueExW(key, L"icon_kankaku", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expandable),
                 sizeof expandable);
  // Two characters, 4 bytes and no NUL: the reader has to take the end from the stored size to
  // return "12".
  const wchar_t unterminated[] = {L'1', L'2'};
  RegSetValueExW(key, L"BGM", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated),
                 sizeof unterminated);
  RegCloseKey(key);
  Check(store.Read("Pikrim_Pw", "Setting", "icon_Fast", "4") == "4",
        "a DWORD value reads as missing");
  Check(store.Read("Pikrim_Pw", "Setting", "icon_kankaku", "3") == "3",
        "an expandable text reads as missing");
  Check(store.Read("Pikrim_Pw", "Setting", "BGM", "1") == "12",
        "a text without its NUL reads whole");
  // BGM now holds "12" under Setting, so getting the default "1" shows that the section is part of
  // the lookup.
  Check(store.Read("Pikrim_Pw", "Other", "BGM", "1") == "1", "another section is apart");

  CheckApplicationKeyUnused(store);
}

void CheckFiles() {
  Win32Files files;
  Check(files.ProgramFolder() == "C:\\Pikrim", "the program's folder is " + files.ProgramFolder());
  Check(IconListPath(files) == "C:\\ピクリム.pth", "the list is at " + IconListPath(files));
  const std::optional<std::string> appData = files.LocalAppDataFolder();
  Check(appData && !appData->empty(), "there is a local application data folder");

  Check(!FileExists(files, "C:\\Pikrim"), "a folder is not a file");
  Check(!FileExists(files, "C:\\Pikrim\\"), "a folder with its final separator is not a file");
  Check(!FileExists(files, "C:\\Pikrim\\missing.pth"), "a missing file does not exist");
  Check(FileExists(files, "C:\\Pikrim\\startup_services_check.exe"), "this program exists");

  const std::string path = "C:\\Pikrim\\records ピクリム.pth";
  {
    auto file = files.CreateEmpty(path);
    // The later record is written first, so the write at 0 must leave it intact. Offsets count
    // from 0: 255 plus the 6 bytes of "second" makes the length of 261 checked next.
    Check(file && file->WriteAt(255, "second") && file->WriteAt(0, "first"), "records are written");
    Check(file && file->Length() == 261u, "the file grows to its last record");
  }
  {
    auto file = files.OpenForReading(path);
    // Longer than the 6 bytes read, so the comparison also shows that ReadAt shrinks the buffer.
    std::string bytes = "a longer buffer";
    Check(file && file->ReadAt(255, 6, bytes) && bytes == "second", "a record reads back");
    // 255 + 7 = 262, one byte past the end; a partial read must count as a failure.
    Check(file && !file->ReadAt(255, 7, bytes), "a read beyond the end fails");
    Check(file && !file->WriteAt(0, "x"), "a file opened for reading is not written");
  }
  // Share mode 0 refuses every other open while this handle lives, so FileExists means "can be
  // opened", not just "is listed".
  const HANDLE locked = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  Check(!FileExists(files, path), "a file locked by another opener does not open");
  // Has to come before Delete, which the exclusive handle would block.
  CloseHandle(locked);
  Check(files.Delete(path) && !FileExists(files, path), "a file is deleted");
  Check(!files.Delete(path), "a missing file is not deleted");
  // The explicit length of 38 keeps the NUL and the "x" after the 36 characters of the name. Cut
  // at the NUL, the path would name this program, which exists and would open.
  Check(!files.OpenForReading(std::string("C:\\Pikrim\\startup_services_check.exe\0x", 38)),
        "a path with a NUL opens nothing");

  Check(files.CreateFolder("C:\\Pikrim\\sub") && files.CreateFolder("C:\\Pikrim\\sub"),
        "a folder is created, and creating it again succeeds");
  Check(!files.CreateFolder("C:\\Pikrim\\startup_services_check.exe"), "a file is not a folder");
}

void CheckRecordEncoding() {
  Win32Files files;
  Check(files.EncodeRecordPath("C:\\Pikrim\\plain.exe") == "C:\\Pikrim\\plain.exe",
        "a plain path is its own record");
  // Neither the Western nor the Japanese code page holds Thai; "ā" only has a best-fit "a".
  for (const std::string name : {"C:\\Pikrim\\ก.ico", "C:\\Pikrim\\Cāfe.ico"}) {
    // The file has to exist before it is encoded, because the file system gives a short name only
    // to an existing file.
    files.CreateEmpty(name);
    const std::optional<std::string> record = files.EncodeRecordPath(name);
    // Differing from the name and being ASCII rules out both an unchanged path and raw UTF-8
    // bytes. A best-fit "Cafe.ico" would pass here but fail the next check, as no such file was
    // made.
    Check(record && *record != name && IsAscii(*record), "a short name stands for " + name);
    Check(record && files.CanOpenForReading(Decoded(files, *record)),
          "the short name of " + name + " opens the file");
  }
  Check(!files.EncodeRecordPath("C:\\Pikrim\\missingก.ico"),
        "a file without a short name is skipped");
  const std::optional<std::string> japanese = files.EncodeRecordPath("C:\\Pikrim\\ピクリム.exe");
  // Only code page 932 holds the name as Shift-JIS, so on other systems these two checks are
  // skipped and the total is lower by two.
  if (GetACP() == 932) {
    // 10 bytes for the folder, 4 kana of 2 bytes each and 4 for ".exe" make 22; in UTF-8 the kana
    // take 3 bytes each, giving 26.
    Check(japanese && japanese->size() == 22, "a Japanese path is its Shift-JIS record");
    Check(japanese && Decoded(files, *japanese) == "C:\\Pikrim\\ピクリム.exe",
          "a Shift-JIS record reads back");
  }
  // Tells a reader of the output whether the Shift-JIS checks above took part.
  std::printf("code page %u\n", GetACP());
}

}  // namespace

int wmain() {
  CheckRegistryStore();
  CheckFiles();
  CheckRecordEncoding();
  std::printf("services: %d checks, %d failed\n", checks, failures);
  return failures == 0 ? 0 : 1;
}
