/*
 * Reads and writes one text value per call under the current user's registry key, opening the
 * section's key and closing it again each time. A read that fails at any step returns the caller's
 * default; a failed write is dropped without notice. Callers pass UTF-8, which is converted to
 * wide text for the registry and back.
 */
#include "platform/win32/registry_settings_store.h"

#include <optional>
#include <vector>

#include "platform/win32/utf.h"
#include "platform/win32/windows_api.h"

namespace {

std::wstring KeyPath(const std::string& app, const std::string& section) {
  return L"Software\\VB and VBA Program Settings\\" + WideFromUtf8(app) + L"\\" +
         WideFromUtf8(section);
}

// A REG_SZ value's text; empty when the value is missing, of another type
// or cannot be read.
std::optional<std::wstring> ReadText(HKEY key, const std::wstring& name) {
  DWORD type = 0, size = 0;
  for (;;) {
    // Without a buffer the call reports only the type and the size in bytes.
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
      return std::nullopt;
    }
    // The extra element leaves room for an odd last byte: 7 bytes give 3 + 1 characters.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const LONG result = RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer.data()), &got);
    if (result == ERROR_MORE_DATA) continue;  // grew meanwhile: ask again
    if (result != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
    // The stored bytes need not end in a NUL; the text ends at the first one.
    std::wstring text(buffer.data(), got / sizeof(wchar_t));
    // Without a NUL, find returns npos and substr keeps the whole text. Six bytes holding "ab" and
    // a NUL give 3 characters, cut to 2.
    return text.substr(0, text.find(L'\0'));
  }
}

}  // namespace

std::string RegistrySettingsStore::Read(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& defaultText) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath(app, section).c_str(), 0, KEY_QUERY_VALUE,
                    &handle) != ERROR_SUCCESS) {
    return defaultText;
  }
  const std::optional<std::wstring> text = ReadText(handle, WideFromUtf8(key));
  RegCloseKey(handle);
  // A stored empty text is still a value, so it is returned instead of the default.
  return text ? Utf8FromWide(*text) : defaultText;
}

void RegistrySettingsStore::Write(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& text) {
  HKEY handle = nullptr;
  // Opens the key, or creates it along with any missing keys on its path.
  if (RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath(app, section).c_str(), 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &handle, nullptr) != ERROR_SUCCESS) {
    return;
  }
  const std::wstring wide = WideFromUtf8(text);
  // The size is in bytes and includes the closing NUL: "abc" takes 8.
  const DWORD bytes = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
  RegSetValueExW(handle, WideFromUtf8(key).c_str(), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(wide.c_str()), bytes);
  RegCloseKey(handle);
}
