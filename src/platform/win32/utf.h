// UTF-8 (the program's text) to and from UTF-16 (the Windows API's text).
#pragma once

#include <string>
#include <string_view>

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// The same conversions into the caller's storage, reused from call to call.
void WideFromUtf8(std::string_view text, std::wstring& into);
void Utf8FromWide(std::wstring_view text, std::string& into);
