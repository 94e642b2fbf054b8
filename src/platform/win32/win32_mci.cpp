#include "platform/win32/win32_mci.h"

#include <vector>

#include "platform/win32/utf.h"
#include "platform/win32/windows_api.h"

// mmsystem.h after windows.h, as winmm expects.
#include <mmsystem.h>

namespace {

// The text in a buffer up to its first NUL, as UTF-8. The buffers hold one
// character more than MCI is told, so a NUL always follows.
std::string TextOf(const std::vector<wchar_t>& buffer) {
  return Utf8FromWide(std::wstring_view(buffer.data()));
}

}  // namespace

std::int32_t Win32Mci::SendString(const std::string& command, std::string* reply,
                                  std::size_t replyChars) {
  std::vector<wchar_t> buffer(reply ? replyChars + 1 : 1, L'\0');
  const MCIERROR code =
      mciSendStringW(WideFromUtf8(command).c_str(), reply ? buffer.data() : nullptr,
                     reply ? static_cast<UINT>(replyChars) : 0, nullptr);
  if (code == 0 && reply) *reply = TextOf(buffer);
  return static_cast<std::int32_t>(code);
}

std::optional<std::string> Win32Mci::GetErrorString(std::int32_t code, std::size_t textChars) {
  std::vector<wchar_t> buffer(textChars + 1, L'\0');
  if (!mciGetErrorStringW(static_cast<MCIERROR>(code), buffer.data(), static_cast<UINT>(textChars)))
    return std::nullopt;
  return TextOf(buffer);
}
