/*
 * Makes a callback that reports why no icon can be shown and where the scan looked, then draws the
 * same text centred on the display. The report comes first and needs no font, so it goes out even
 * when no text face is found. The callback keeps its own list of places but only refers to the
 * host, which must outlive it.
 */
#include "apps/x11/no_icons_notice.h"

#include <algorithm>
#include <memory>

#include "platform/linux/text_face.h"
#include "platform/texts.h"

namespace {

// The program's text face, at a size read across a room.
const FontSpec kNoticeFont{"ＭＳ Ｐゴシック", 14, true};

std::string Reason(const Host& host, std::int64_t records) {
  if (records == 0) return host.Text(N_("Pikrim found no icons to show."));
  return FillIn(host.Text(N_("None of the files in Pikrim's icon list can be shown (%s listed).")),
                {std::to_string(records)});
}

// White on a dark background, black on a light one.
ColorRef TextColorOn(ColorRef back) {
  const int r = back & 0xFF, g = (back >> 8) & 0xFF, b = (back >> 16) & 0xFF;
  // The weights add up to 1000, so brightness is compared with 128 in whole numbers: pure red
  // gives 76245 and takes white text, pure green 149685 and takes black.
  return 299 * r + 587 * g + 114 * b < 128 * 1000 ? 0x00FFFFFF : 0;
}

// Each line centred across the surface, the block centred down it.
void DrawCentred(Surface& display, const TextFace& face, const std::vector<std::string>& lines) {
  const int lineHeight = face.LineHeight();
  // A block taller than the surface starts at 0, so its first lines, the reason among them, are
  // not pushed off the top.
  int top = std::max(0, (display.Height() - lineHeight * static_cast<int>(lines.size())) / 2);
  const ColorRef color = TextColorOn(display.BackColor());
  for (const std::string& line : lines) {
    // A line wider than the surface is held to its width, which keeps left from going negative.
    const int width = std::min(face.LineWidth(line), display.Width());
    const int left = (display.Width() - width) / 2;
    face.Draw(display, {left, top, left + width, top + lineHeight}, line, color, false);
    top += lineHeight;
  }
}

}  // namespace

NoIconsNotice MakeNoIconsNotice(Host& host, std::vector<std::string> places) {
  return [&host, places = std::move(places)](Surface& display, std::int64_t records) {
    const std::string reason = Reason(host, records);
    const std::string placesSearched = host.Text(N_("Places searched:"));
    std::string searched;
    for (const std::string& place : places) searched += (searched.empty() ? "" : ", ") + place;
    host.Report(reason + " " + placesSearched + " " + searched);
    std::vector<std::string> lines = {reason, "", placesSearched};
    lines.insert(lines.end(), places.begin(), places.end());
    if (const std::unique_ptr<TextFace> face = TextFace::Find(kNoticeFont, host.Dpi())) {
      DrawCentred(display, *face, lines);
    }
  };
}
