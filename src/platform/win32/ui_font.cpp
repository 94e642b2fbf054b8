#include "platform/win32/ui_font.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/win32/utf.h"

namespace {

struct Family {
  std::wstring face;
  bool variablePitch;
};

int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM families) {
  // Vertical faces ("@...") and bitmap fonts are of no use for a caption.
  if ((type & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != L'@') {
    reinterpret_cast<std::vector<Family>*>(families)->push_back(
        {font->lfFaceName, (font->lfPitchAndFamily & 0x3) == VARIABLE_PITCH});
  }
  return 1;
}

// The TrueType faces that hold the character set, proportional ones first.
std::vector<Family> FamiliesOf(BYTE charset, const std::wstring& face = {}) {
  LOGFONTW query = {};
  query.lfCharSet = charset;
  std::wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  std::vector<Family> families;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &query, AddFamily, reinterpret_cast<LPARAM>(&families), 0);
  ReleaseDC(nullptr, dc);
  std::stable_partition(families.begin(), families.end(),
                        [](const Family& f) { return f.variablePitch; });
  return families;
}

bool FaceExists(const std::wstring& face, BYTE charset) {
  return !face.empty() && face.size() < LF_FACESIZE && !FamiliesOf(charset, face).empty();
}

// Whether the face has glyphs of its own for Latin letters and for kana: some
// Japanese faces hold no Latin letters, and a path is mostly Latin.
bool DrawsLatinAndKana(const std::wstring& face) {
  LOGFONTW query = {};
  query.lfHeight = -13;
  query.lfCharSet = SHIFTJIS_CHARSET;
  std::wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&query);
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  WORD glyphs[2] = {};
  const bool got = GetGlyphIndicesW(dc, L"A\x30A2", 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == 2;
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return got && glyphs[0] != 0xFFFF && glyphs[1] != 0xFFFF;
}

std::wstring MessageFontFace() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
  return metrics.lfMessageFont.lfFaceName;
}

// The system's face for Japanese captions: its message font where that holds
// Shift-JIS, else the first Shift-JIS face that draws Latin letters and kana;
// empty leaves the choice to the font mapper. Looked up once.
const std::wstring& JapaneseUiFace() {
  static const std::wstring face = [] {
    const std::wstring message = MessageFontFace();
    if (FaceExists(message, SHIFTJIS_CHARSET)) return message;
    for (const Family& family : FamiliesOf(SHIFTJIS_CHARSET)) {
      if (DrawsLatinAndKana(family.face)) return family.face;
    }
    return std::wstring();
  }();
  return face;
}

std::wstring FaceFor(const FontSpec& wanted, BYTE charset) {
  const std::wstring face = WideFromUtf8(wanted.face);
  if (!wanted.shiftJis || FaceExists(face, charset)) return face;
  return JapaneseUiFace();
}

}  // namespace

int ScreenDpi() {
  HDC dc = GetDC(nullptr);
  const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

HFONT CreateUiFont(const FontSpec& wanted) {
  LOGFONTW font = {};
  font.lfHeight = -static_cast<LONG>(std::lround(wanted.points * ScreenDpi() / 72.0));
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = wanted.shiftJis ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  const std::wstring face = FaceFor(wanted, font.lfCharSet);
  std::wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}
