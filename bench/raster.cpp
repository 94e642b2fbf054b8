// The raster's speed on what a frame does: full-screen copies and ORs, many
// small icon ORs, and a dance frame of a full grid of icons. Each figure is
// printed as the ratio of its median time to the median time of a memcpy of
// the same number of bytes in the same run:
//   ratio bitblt_srccopy_1920x1080 1.02
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "median_reporter.h"
#include "platform/compositors/frame_shapes.h"
#include "platform/raster/surface.h"

namespace {

constexpr int kIcon = 32, kIcons = 1000, kSlots = 20;
// A zoom drop's group of icons and how many times its first frame enlarges them.
constexpr int kGroup = 33, kZoom = 6;

struct Screen {
  int w, h;
  std::string Suffix() const { return std::to_string(w) + "x" + std::to_string(h); }
};

void Fill(Surface& s, Pixel seed) {
  Pixel v = seed;
  for (std::size_t i = 0; i < static_cast<std::size_t>(s.Width()) * s.Height(); ++i) {
    v = v * 1664525u + 1013904223u;
    s.WritablePixels()[i] = v & 0x00FFFFFFu;
  }
}

void Memcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void FullScreen(benchmark::State& state, Screen screen, Rop rop) {
  Surface src("Pic_Dummy"), dst("Display");
  src.Resize(screen.w, screen.h);
  dst.Resize(screen.w, screen.h);
  Fill(src, 1);
  Fill(dst, 2);
  for (auto _ : state) {
    BitBlt(dst, 0, 0, screen.w, screen.h, src, 0, 0, rop);
    benchmark::DoNotOptimize(dst.Pixels());
    benchmark::ClobberMemory();
  }
}

// Icons ORed from a holding strip to spread-out points of the screen, as the
// fill effects draw them.
void Icons(benchmark::State& state, Screen screen) {
  Surface strip("Pic_Null"), dst("Display");
  strip.Resize(kIcon, kIcon * kSlots);
  dst.Resize(screen.w, screen.h);
  Fill(strip, 3);
  struct Point {
    int x, y;
  };
  std::vector<Point> points(kIcons);
  unsigned v = 7;
  for (Point& p : points) {
    v = v * 1664525u + 1013904223u;
    p.x = static_cast<int>((v >> 8) % static_cast<unsigned>(screen.w - kIcon));
    v = v * 1664525u + 1013904223u;
    p.y = static_cast<int>((v >> 8) % static_cast<unsigned>(screen.h - kIcon));
  }
  for (auto _ : state) {
    for (int i = 0; i < kIcons; ++i) {
      BitBlt(dst, points[i].x, points[i].y, kIcon, kIcon, strip, 0, kIcon * (i % kSlots),
             Rop::SRCPAINT);
    }
    benchmark::DoNotOptimize(dst.Pixels());
    benchmark::ClobberMemory();
  }
}

// Icons ORed from the holding strip enlarged six times, to spread-out points
// of the screen, as the first frame of a zoom drop draws a group of them.
void ZoomedIcons(benchmark::State& state, Screen screen) {
  constexpr int kZoomed = kZoom * kIcon;
  Surface strip("Pic_Null"), dst("Display");
  strip.Resize(kIcon, kIcon * kSlots);
  dst.Resize(screen.w, screen.h);
  Fill(strip, 5);
  for (auto _ : state) {
    for (int i = 0; i < kGroup; ++i) {
      const int x = (i * 7919) % (screen.w - kZoomed), y = (i * 3571) % (screen.h - kZoomed);
      StretchBlt(dst, x, y, kZoomed, kZoomed, strip, 0, kIcon * (i % kSlots), kIcon, kIcon,
                 Rop::SRCPAINT);
    }
    benchmark::DoNotOptimize(dst.Pixels());
    benchmark::ClobberMemory();
  }
}

// A dance frame: the background, then a full grid's icon squares (icon
// pixels in cells of icon + 6) from the snapshot, every one moved by the same
// offset; in one batch, or as a FillRect and one BitBlt per square.
void GridFrame(benchmark::State& state, Screen screen, int icon, bool batched) {
  Surface snapshot("Pic_Copy"), dst("Display");
  snapshot.Resize(screen.w, screen.h);
  dst.Resize(screen.w, screen.h);
  Fill(snapshot, 4);
  const int cell = icon + 6;
  std::vector<SquareCopy> squares;
  for (int x = 0; x + cell <= screen.w; x += cell) {
    for (int y = 0; y + cell <= screen.h; y += cell) {
      squares.push_back({x + 3, y + 3, x + 3 + 41, y + 3 - 17});
    }
  }
  IconSquares frame;
  frame.x2 = screen.w;
  frame.y2 = screen.h;
  frame.color = 0x123456;
  frame.w = frame.h = icon;
  frame.rop = Rop::SRCPAINT;
  frame.squares = squares;
  for (auto _ : state) {
    if (batched) {
      DrawIconSquares(dst, snapshot, frame);
    } else {
      dst.FillRect(frame.x1, frame.y1, frame.x2, frame.y2, frame.color);
      for (const SquareCopy& q : squares) {
        BitBlt(dst, q.dx, q.dy, icon, icon, snapshot, q.sx, q.sy, frame.rop);
      }
    }
    benchmark::DoNotOptimize(dst.Pixels());
    benchmark::ClobberMemory();
  }
}

void Register(const std::string& name, auto&& body) {
  RegisterForMedian(name, body, benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  const Screen screens[] = {{1920, 1080}, {3840, 2160}};
  // Figure name and the memcpy it is measured against.
  std::vector<std::pair<std::string, std::string>> figures;
  for (const Screen& s : screens) {
    const std::size_t screenBytes = static_cast<std::size_t>(s.w) * s.h * sizeof(Pixel);
    const std::size_t iconBytes = static_cast<std::size_t>(kIcons) * kIcon * kIcon * sizeof(Pixel);
    const std::string screenCopy = "memcpy_screen_" + s.Suffix();
    const std::string iconCopy = "memcpy_icons_" + s.Suffix();
    const std::size_t zoomedBytes =
        std::size_t{kGroup} * kZoom * kZoom * kIcon * kIcon * sizeof(Pixel);
    const std::string zoomedCopy = "memcpy_zoomed_" + s.Suffix();
    Register(screenCopy, [=](benchmark::State& st) { Memcpy(st, screenBytes); });
    Register(iconCopy, [=](benchmark::State& st) { Memcpy(st, iconBytes); });
    Register(zoomedCopy, [=](benchmark::State& st) { Memcpy(st, zoomedBytes); });
    Register("bitblt_srccopy_" + s.Suffix(),
             [=](benchmark::State& st) { FullScreen(st, s, Rop::SRCCOPY); });
    Register("bitblt_srcpaint_" + s.Suffix(),
             [=](benchmark::State& st) { FullScreen(st, s, Rop::SRCPAINT); });
    Register("icons_srcpaint_1000_" + s.Suffix(), [=](benchmark::State& st) { Icons(st, s); });
    Register("zoomed_icons_srcpaint_" + std::to_string(kGroup) + "_" + s.Suffix(),
             [=](benchmark::State& st) { ZoomedIcons(st, s); });
    for (const int icon : {32, 24}) {
      for (const bool batched : {false, true}) {
        const std::string name = std::string(batched ? "icon_squares_" : "square_by_square_") +
                                 std::to_string(icon) + "_" + s.Suffix();
        Register(name, [=](benchmark::State& st) { GridFrame(st, s, icon, batched); });
        figures.push_back({name, screenCopy});
      }
    }
    figures.push_back({"bitblt_srccopy_" + s.Suffix(), screenCopy});
    figures.push_back({"bitblt_srcpaint_" + s.Suffix(), screenCopy});
    figures.push_back({"icons_srcpaint_1000_" + s.Suffix(), iconCopy});
    figures.push_back(
        {"zoomed_icons_srcpaint_" + std::to_string(kGroup) + "_" + s.Suffix(), zoomedCopy});
  }

  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [name, baseline] : figures) {
    const auto time = reporter.medians.find(name), base = reporter.medians.find(baseline);
    if (time == reporter.medians.end() || base == reporter.medians.end()) continue;
    std::printf("ratio %s %.2f\n", name.c_str(), time->second / base->second);
  }
  benchmark::Shutdown();
  return 0;
}
