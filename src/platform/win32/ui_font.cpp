#include "platform/win32/ui_font.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "platform/win32/utf.h"

namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceExists(const std::wstring& face, BYTE charset) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW query = {};
  query.lfCharSet = charset;
  std::wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

std::wstring MessageFontFace() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
  return metrics.lfMessageFont.lfFaceName;
}

// The face to ask for; empty leaves the choice to the font mapper.
std::wstring FaceFor(const FontSpec& spec, BYTE charset) {
  const std::wstring face = WideFromUtf8(spec.face);
  if (FaceExists(face, charset) || !spec.shiftJis) return face;
  const std::wstring message = MessageFontFace();
  return FaceExists(message, charset) ? message : std::wstring();
}

}  // namespace

int ScreenDpi() {
  HDC dc = GetDC(nullptr);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

HFONT CreateUiFont(const FontSpec& spec) {
  LOGFONTW font = {};
  font.lfHeight = -static_cast<LONG>(std::lround(spec.points * ScreenDpi() / 72.0));
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = spec.shiftJis ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
  const std::wstring face = FaceFor(spec, font.lfCharSet);
  std::wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}
