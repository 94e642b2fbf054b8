#include "platform/linux/text_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/linux/blend.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The file and face index fontconfig picks for the font.
struct FaceFile {
  std::string path;
  int index = 0;
};

// Debian's faces made to the metrics of Windows' Japanese faces, asked for after the named one:
// text in them takes the room a layout made for those faces gives it (the P faces are
// proportional; fontconfig's nearest face for Japanese is a fixed-pitch one).
struct StandIn {
  std::string_view face, standIn;
};
constexpr StandIn kStandIns[] = {{"ＭＳ Ｐゴシック", "IPAPGothic"},
                                 {"MS PGothic", "IPAPGothic"},
                                 {"ＭＳ ゴシック", "IPAGothic"},
                                 {"MS Gothic", "IPAGothic"}};

std::optional<FaceFile> MatchFace(const FontSpec& font) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.face.c_str()));
  for (const StandIn& s : kStandIns) {
    if (s.face == font.face) {
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(s.standIn.data()));
    }
  }
  if (font.shiftJis) {
    // Ranks faces for Japanese above the generic families a missing face falls back to.
    FcLangSet* japanese = FcLangSetCreate();
    FcLangSetAdd(japanese, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, japanese);
    FcLangSetDestroy(japanese);
  }
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FaceFile> found;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    found = FaceFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(match);
  return found;
}

// The characters of UTF-8 text; a byte that starts no valid sequence stands
// for one replacement character.
std::u32string Characters(std::string_view text) {
  std::u32string chars;
  const auto* at = reinterpret_cast<const FcChar8*>(text.data());
  int left = static_cast<int>(text.size());
  while (left > 0) {
    FcChar32 c = 0;
    int used = FcUtf8ToUcs4(at, &c, left);
    if (used <= 0) {
      c = kReplacement;
      used = 1;
    }
    chars.push_back(c);
    at += used;
    left -= used;
  }
  return chars;
}

// A length in FreeType's 26.6 fixed point, rounded to whole pixels.
int WholePixels(FT_Pos length) { return static_cast<int>((length + 32) >> 6); }

// A character rendered: a label's text is drawn anew on every change (the scan's file name,
// many times a second), and rendering a glyph runs the face's hinting program.
struct RenderedGlyph {
  int advance = 0;  // in whole pixels
  int left = 0, top = 0;
  unsigned width = 0, rows = 0;
  int pitch = 0;
  unsigned char pixelMode = FT_PIXEL_MODE_NONE;
  std::vector<unsigned char> buffer;

  // How much of pixel (col, row) the glyph covers, 0..255: grey levels of an
  // outline, or all or nothing in a face's own small bitmaps.
  unsigned Coverage(unsigned row, unsigned col) const {
    const unsigned char* line = buffer.data() + static_cast<std::ptrdiff_t>(row) * pitch;
    switch (pixelMode) {
      case FT_PIXEL_MODE_GRAY:
        return line[col];
      case FT_PIXEL_MODE_MONO:
        return (line[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0;
      default:
        return 0;
    }
  }
};

// The glyph FreeType has just rendered into the face's slot, copied.
RenderedGlyph CopyOfSlot(const FT_GlyphSlot slot) {
  RenderedGlyph glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.advance = WholePixels(slot->advance.x);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  // FreeType renders rows top first (a positive pitch); other bitmaps are left blank.
  if (bitmap.pitch <= 0) return glyph;
  glyph.width = bitmap.width;
  glyph.rows = bitmap.rows;
  glyph.pitch = bitmap.pitch;
  glyph.pixelMode = bitmap.pixel_mode;
  glyph.buffer.assign(bitmap.buffer,
                      bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.rows) * bitmap.pitch);
  return glyph;
}

}  // namespace

// FreeType 2.12's own cache (FTC) is not used: its manager starts with an uninitialised weight
// and then keeps no more than one glyph.
struct TextFace::Impl {
  static constexpr std::size_t kMostGlyphs = 4096;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  mutable std::unordered_map<char32_t, std::optional<RenderedGlyph>> glyphs;
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  // c rendered, or null for a character the face cannot load.
  const RenderedGlyph* Glyph(char32_t c) const {
    auto found = glyphs.find(c);
    if (found == glyphs.end()) {
      if (glyphs.size() >= kMostGlyphs) glyphs.clear();
      std::optional<RenderedGlyph> rendered;
      if (FT_Load_Char(face, c, FT_LOAD_RENDER) == 0) rendered = CopyOfSlot(face->glyph);
      found = glyphs.emplace(c, std::move(rendered)).first;
    }
    return found->second ? &*found->second : nullptr;
  }
  // The pen's advance over c in whole pixels; 0 for a character the face cannot load.
  int Advance(char32_t c) const {
    const RenderedGlyph* glyph = Glyph(c);
    return glyph ? glyph->advance : 0;
  }
  // The lines text breaks into at `width` pixels (any width when not wrapping).
  std::vector<std::u32string> Lines(const std::u32string& text, int width, bool wrap) const;
  // Draws one line with its top at (x, top), clipped to box.
  void DrawLine(Surface& target, Pixel* pixels, const PixelRect& box, int x, int top,
                const std::u32string& line, Pixel color) const;
};

std::vector<std::u32string> TextFace::Impl::Lines(const std::u32string& text, int width,
                                                  bool wrap) const {
  std::vector<std::u32string> lines(1);
  int lineWidth = 0;
  for (const char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
      lineWidth = 0;
      continue;
    }
    const int advance = Advance(c);
    std::u32string& line = lines.back();
    if (wrap && !line.empty() && lineWidth + advance > width && c != U' ') {
      // Break after the line's last blank, carrying the word begun to the next line.
      const std::size_t blank = line.rfind(U' ');
      std::u32string carried = blank == std::u32string::npos ? U"" : line.substr(blank + 1);
      if (blank != std::u32string::npos) line.erase(blank);
      lines.push_back(std::move(carried));
      lineWidth = 0;
      for (const char32_t k : lines.back()) lineWidth += Advance(k);
    }
    lines.back().push_back(c);
    lineWidth += advance;
  }
  return lines;
}

void TextFace::Impl::DrawLine(Surface& target, Pixel* pixels, const PixelRect& box, int x, int top,
                              const std::u32string& line, Pixel color) const {
  const int baseline = top + WholePixels(face->size->metrics.ascender);
  for (const char32_t c : line) {
    const RenderedGlyph* glyph = Glyph(c);
    if (!glyph) continue;
    const int left = x + glyph->left, glyphTop = baseline - glyph->top;
    for (unsigned row = 0; row < glyph->rows; ++row) {
      const int y = glyphTop + static_cast<int>(row);
      if (y < box.top || y >= box.bottom) continue;
      for (unsigned col = 0; col < glyph->width; ++col) {
        const int px = left + static_cast<int>(col);
        const unsigned coverage = glyph->Coverage(row, col);
        if (px < box.left || px >= box.right || coverage == 0) continue;
        Pixel& p = pixels[static_cast<std::size_t>(y) * target.Width() + px];
        p = BlendPixel(color, p, coverage);
      }
    }
    x += glyph->advance;
  }
}

TextFace::TextFace(std::unique_ptr<Impl> impl, int pixelSize)
    : impl_(std::move(impl)), pixelSize_(pixelSize) {}

TextFace::~TextFace() = default;

std::unique_ptr<TextFace> TextFace::Find(const FontSpec& font, int dpi) {
  const std::optional<FaceFile> file = MatchFace(font);
  if (!file) return nullptr;
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) return nullptr;
  if (FT_New_Face(impl->library, file->path.c_str(), file->index, &impl->face) != 0) {
    return nullptr;
  }
  const int pixelSize = std::max(1, static_cast<int>(std::lround(font.points * dpi / 72.0)));
  if (FT_Set_Pixel_Sizes(impl->face, 0, pixelSize) != 0) return nullptr;
  return std::unique_ptr<TextFace>(new TextFace(std::move(impl), pixelSize));
}

int TextFace::LineHeight() const { return WholePixels(impl_->face->size->metrics.height); }

int TextFace::LineWidth(std::string_view text) const {
  int width = 0;
  for (const char32_t c : Characters(text)) width += impl_->Advance(c);
  return width;
}

void TextFace::Draw(Surface& target, const PixelRect& box, std::string_view text, ColorRef color,
                    bool wrap) const {
  const PixelRect clip{std::max(box.left, 0), std::max(box.top, 0),
                       std::min(box.right, target.Width()), std::min(box.bottom, target.Height())};
  if (clip.Empty()) return;
  Pixel* pixels = target.PixelsToWriteIn(clip);
  int top = box.top;
  for (const std::u32string& line : impl_->Lines(Characters(text), box.right - box.left, wrap)) {
    if (top >= clip.bottom) break;
    impl_->DrawLine(target, pixels, clip, box.left, top, line, PixelFromColorRef(color));
    top += LineHeight();
  }
}
