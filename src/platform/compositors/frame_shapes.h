// Frame shapes: whole frames of many blits that particular effects draw, each
// given the pixels and the trace of its calls made one by one, but drawn in
// one pass over the destination.
#pragma once

#include <span>
#include <string_view>

#include "platform/compositors/held_squares.h"
#include "platform/raster/surface.h"

// One family of a lines-apart frame: lines 0 .. count - 1 of the source (rows
// or columns), each `thickness` pixels across and `length` pixels from the
// image's edge, copied at unchanged size with even lines moved along their
// length by evenShift and odd ones by oddShift.
struct LineFamily {
  int count = 0, length = 0;
  int evenShift = 0, oddShift = 0;
  int thickness = 1;
};

// A frame of pixel lines drawn apart from src: dst's rectangle (x1, y1)-(x2,
// y2) filled with `color` as FillRect fills it, then, for each pair p = 0, 1,
// ...: rows 2p and 2p + 1, columns 2p and 2p + 1, each a strip StretchBlt at
// unchanged size with SRCCOPY. With lines of one pixel a column is thus drawn
// over a row where x / 2 >= y / 2.
struct LinesApart {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ColorRef color = 0;
  LineFamily rows, columns;
};

// Gives the pixels, and reports to dst's observer the fill and the strips,
// of the calls a LinesApart describes made one by one; draws lines of one
// pixel in one pass over dst, row by row, with contiguous reads and writes.
void DrawLinesApart(Surface& dst, const Surface& src, const LinesApart& frame);

// A frame of icon squares: dst's rectangle (x1, y1)-(x2, y2) filled with
// `color` as FillRect fills it, then every square in order, later over
// earlier, a w x h BitBlt from src with `rop`, made and reported as a blit of
// kind `blit` (Stretch: the same copy made as a stretch at unchanged size).
// When `held` holds these squares, taken from src as it is now, they are read
// from there. The report names the source `sourceName`, or src's own name
// when that is empty.
struct IconSquares {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ColorRef color = 0;
  int w = 0, h = 0;
  Rop rop = Rop::SRCCOPY;
  BlitKind blit = BlitKind::Copy;
  std::span<const SquareCopy> squares;
  const HeldSquares* held = nullptr;
  std::string_view sourceName;
};

// Gives the pixels, and reports to dst's observer the fill and the copies, of
// the calls an IconSquares describes made one by one; draws them band by band
// of dst's rows, so each part of dst is written while it stays in cache.
void DrawIconSquares(Surface& dst, const Surface& src, const IconSquares& frame);

// DrawIconSquares' scratch: a frame's pieces and bands and the band being
// composed, kept so that a run of like frames allocates once, and what the
// last frame left, trusted only while its dst keeps that frame's write stamp.
// One per thread, so that threads drawing frames at once share none of it.
struct IconSquaresScratch;
IconSquaresScratch& ThisThreadsIconSquaresScratch();
