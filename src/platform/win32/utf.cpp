/*
 * Converts text between UTF-8 and UTF-16 with the Windows conversion calls. The forms that return
 * a string call those that fill the caller's string.
 */
#include "platform/win32/utf.h"

#include "platform/win32/windows_api.h"

std::wstring WideFromUtf8(std::string_view text) {
  std::wstring wide;
  WideFromUtf8(text, wide);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  std::string utf8;
  Utf8FromWide(text, utf8);
  return utf8;
}

void WideFromUtf8(std::string_view text, std::wstring& into) {
  into.clear();
  // The system calls treat a zero length as an error, so empty text ends here.
  if (text.empty()) return;
  const int inLength = static_cast<int>(text.size());
  // The first call only measures: the two bytes of "é" give a length of 1.
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), inLength, nullptr, 0);
  into.resize(static_cast<std::size_t>(length));
  MultiByteToWideChar(CP_UTF8, 0, text.data(), inLength, into.data(), length);
}

void Utf8FromWide(std::wstring_view text, std::string& into) {
  into.clear();
  if (text.empty()) return;
  const int inLength = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), inLength, nullptr, 0, nullptr, nullptr);
  into.resize(static_cast<std::size_t>(length));
  WideCharToMultiByte(CP_UTF8, 0, text.data(), inLength, into.data(), length, nullptr, nullptr);
}
