// The compose time of one frame of every fill and clear procedure (everything
// but the sleep), as a ratio to a memcpy of one screen's bytes measured in the
// same run, at two screen sizes and two icon sizes; the time of a cycle's
// set-up; and what the frame path allocates.
//
//   ratio FillZoomDrop_1920x1080_32 1.30
//   allocs ClearWeave_1920x1080_32 0 in 120 frames
//   ms SetUp_FillZoomDrop_3840x2160_24 0.85
//   cpu FillZoomDrop_1920x1080_32 7.4 % at a 40 ms pause
//   mb PeakHeap_3840x2160 140.2 limit 152.6
//
// frames [NAME] runs only the procedures whose name contains NAME.
//
// The frame trace recorder of the test host is detached from Display: the
// program's own Display has none.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "display/cycle_step.h"
#include "display/display_form.h"
#include "effects/clear/balloon.h"
#include "effects/clear/corners.h"
#include "effects/clear/fly_out.h"
#include "effects/clear/fold.h"
#include "effects/clear/interlace.h"
#include "effects/clear/ring_dance.h"
#include "effects/clear/vortex_dance.h"
#include "effects/clear/weave.h"
#include "iconlist/icon_list_reader.h"
#include "iconlist/icon_list_writer.h"
#include "platform/clock_random.h"
#include "platform/fakes/memory_files.h"
#include "platform/fakes/memory_settings_store.h"
#include "platform/fakes/simulated_cd.h"
#include "platform/fakes/synthetic_icons.h"
#include "platform/fakes/test_host.h"
#include "platform/linux/cache_size.h"
#include "platform/numeric.h"
#include "platform/raster/frame_cache.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"
#include "startup/load_settings.h"

// Every heap allocation of the process is counted, and the live heap's peak kept.
namespace heap {
std::atomic<long long> allocations{0};
std::atomic<long long> live{0}, peak{0};

void* Take(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  ++allocations;
  const long long now = live += static_cast<long long>(malloc_usable_size(p));
  long long seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return p;
}

void Give(void* p) {
  if (!p) return;
  live -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace heap

void* operator new(std::size_t n) { return heap::Take(n); }
void* operator new[](std::size_t n) { return heap::Take(n); }
void operator delete(void* p) noexcept { heap::Give(p); }
void operator delete[](void* p) noexcept { heap::Give(p); }
void operator delete(void* p, std::size_t) noexcept { heap::Give(p); }
void operator delete[](void* p, std::size_t) noexcept { heap::Give(p); }

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Each procedure and how it is started: a fill through the real feed, a
// clear or dance procedure called on a full grid.
struct EffectCase {
  const char* name;                // the procedure whose frames are timed, as the trace names it
  int fill;                        // fill index, or 0
  void (*clear)(DisplayContext&);  // clear or dance procedure, or null
};

constexpr EffectCase kEffects[] = {
    {"FillSpiralSides", 1, nullptr},
    {"FillFlock", 2, nullptr},
    {"FillArcSwing", 3, nullptr},
    {"FillColumnTumble", 4, nullptr},
    {"FillColumnSpin", 5, nullptr},
    {"FillRingSpiral", 6, nullptr},
    {"FillColumnCartwheel", 7, nullptr},
    {"FillZoomDrop", 8, nullptr},
    {"RingDance(1)", 0, [](DisplayContext& d) { RingDance(d, 1); }},
    {"RingDance(2)", 0, [](DisplayContext& d) { RingDance(d, 2); }},
    {"RingDance(3)", 0, [](DisplayContext& d) { RingDance(d, 3); }},
    {"RingDance(4)", 0, [](DisplayContext& d) { RingDance(d, 4); }},
    {"VortexDance", 0, VortexDance},
    {"ClearToCorners", 0, ClearToCorners},
    {"ClearFlyOut(2)", 0, [](DisplayContext& d) { ClearFlyOut(d, 2); }},
    {"ClearFlyOut(3)", 0, [](DisplayContext& d) { ClearFlyOut(d, 3); }},
    {"ClearWeave", 0, ClearWeave},
    {"ClearFold(1)", 0, [](DisplayContext& d) { ClearFold(d, 1); }},
    {"ClearFold(2)", 0, [](DisplayContext& d) { ClearFold(d, 2); }},
    {"ClearInterlace", 0, ClearInterlace},
    {"ClearBalloon", 0, ClearBalloon},
};

struct ScreenSize {
  int w, h;
};

constexpr ScreenSize kScreens[] = {{1920, 1080}, {3840, 2160}};
constexpr int kIconSizes[] = {32, 24};

constexpr int kMaxFrames = 120;    // frames timed per case ...
constexpr double kBudgetMs = 400;  // ... or this much time spent on them
constexpr int kMinFrames = 5;
constexpr int kFrameCap = 5000;  // frames of any procedure before a case gives up
constexpr int kMaxRounds = 50;   // clear runs before a case gives up
constexpr const char* kLibrary = "C:\\Icons\\bench.dll";
constexpr int kLibraryIcons = 12;
// The saver's default pause after a frame: with it, the compose time of a
// frame gives the share of one core the running saver's own drawing takes.
constexpr int kDefaultPauseMs = 40;

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The case's name in the table: the procedure without its brackets, the
// screen and the icon size.
std::string RowName(const char* effect, ScreenSize screen, int iconSize) {
  std::string name;
  for (const char* c = effect; *c; ++c) {
    if (*c != '(' && *c != ')') name += *c;
  }
  return name + "_" + std::to_string(screen.w) + "x" + std::to_string(screen.h) + "_" +
         std::to_string(iconSize);
}

// A display on the test host with the given icons and no pause after a frame.
struct Rig {
  Rig(int w, int h, int iconSize) : host(w, h) {
    MemorySettingsStore store;
    store.Write(SettingsAppName, SettingsSectionName, "icon_Size", std::to_string(iconSize));
    store.Write(SettingsAppName, SettingsSectionName, "pc_spec", "0");
    LoadSettings(store, settings);
    host.Frames().keepFrames = false;
    host.SetKeepSleeps(false);
    icons.SetKeepDrawn(false);
    icons.AddFile(kLibrary, kLibraryIcons);
    CreateIconList(files)->Write(kLibrary);
  }

  // Opens the display, without the trace recorder on Display.
  DisplayContext& Show() {
    form.Show();
    DisplayContext& d = form.Context();
    d.Display.SetObserver(nullptr);
    return d;
  }

  TestHost host;
  ClockRandom random{host.Clock()};
  Settings settings;
  MemoryFiles files{"C:\\Pikrim"};
  SyntheticIcons icons;
  SimulatedCd cd{host.Clock()};
  DisplayForm form{
      host, SaverSystemRun, random, settings, icons, cd, [this] { return OpenIconList(files); }};
};

struct FrameFigures {
  double medianMs = 0;
  int frames = 0;
  long long allocations = 0;  // between consecutive frames of the procedure
};

// Times the gaps between consecutive refreshes of Display drawn by one
// procedure, counts the allocations in them, and ends the program once it has
// enough of them.
class FrameTimer {
 public:
  FrameTimer(Rig& rig, const char* effect) : rig_(rig), effect_(effect) {
    rig_.host.Frames().onFrame = [this](const Frame& f, const Surface&) { OnFrame(f); };
  }

  bool Enough() const {
    return samples_.size() >= kMaxFrames ||
           (samples_.size() >= kMinFrames && spentMs_ >= kBudgetMs) || frames_ >= kFrameCap;
  }
  // Empty when no frame of the procedure was seen.
  std::optional<FrameFigures> Figures() const {
    if (samples_.empty()) return std::nullopt;
    return FrameFigures{Median(samples_), static_cast<int>(samples_.size()), allocations_};
  }
  // The next frame starts a new run of frames: nothing between is timed.
  void Pause() { last_.reset(); }

 private:
  void OnFrame(const Frame& f) {
    const SteadyTime now = std::chrono::steady_clock::now();
    const long long allocated = heap::allocations.load();
    ++frames_;
    const bool ours = f.picture == "Display" && rig_.form.Context().effect == effect_;
    if (ours && last_) {
      samples_.push_back(Ms(now - *last_));
      spentMs_ += samples_.back();
      allocations_ += allocated - lastAllocations_;
    }
    if (!stopping_ && Enough()) {
      stopping_ = true;
      rig_.host.AtFrame(0, [this] { rig_.host.EndProgram(); });
    }
    last_ = ours ? std::optional(std::chrono::steady_clock::now()) : std::nullopt;
    lastAllocations_ = heap::allocations.load();
  }

  Rig& rig_;
  std::string effect_;
  std::vector<double> samples_;
  double spentMs_ = 0;
  int frames_ = 0;
  long long allocations_ = 0, lastAllocations_ = 0;
  std::optional<SteadyTime> last_;
  bool stopping_ = false;
};

// What a clear sequence starts from: every cell holds an icon, on Display,
// Pic_Dummy and Pic_Copy alike.
void DrawFullGrid(DisplayContext& d, SyntheticIcons& icons) {
  const int size = RoundHalfEven(d.settings.icon_Size);
  for (int k = 1; k <= d.CellCount; ++k) {
    d.Pic_Orgn.Clear();
    icons.DrawIcon(kLibrary, k % kLibraryIcons, d.Pic_Orgn);
    StretchBlt(d.Display, RoundHalfEven(d.CellX[k]), RoundHalfEven(d.CellY[k]), size, size,
               d.Pic_Orgn, 0, 0, 32, 32, Rop::SRCCOPY);
  }
  CommitDisplay(d);
  d.Pic_Copy.CopyFrom(d.Pic_Dummy);
}

std::optional<FrameFigures> TimeFrames(const EffectCase& effect, ScreenSize screen, int iconSize) {
  Rig rig(screen.w, screen.h, iconSize);
  FrameTimer timer(rig, effect.name);
  DisplayContext& d = rig.Show();
  try {
    if (effect.fill) {
      d.forcedFill = effect.fill;
      rig.host.RunUntilNoWindows();
    } else {
      rig.host.StopTimers();
      for (int round = 0; round < kMaxRounds && !timer.Enough(); ++round) {
        DrawFullGrid(d, rig.icons);
        d.effect = effect.name;
        effect.clear(d);
        timer.Pause();
      }
    }
  } catch (const ProgramEnded&) {
  }
  return timer.Figures();
}

// The first CycleStep of a cycle: the shuffles, the fill's set-up of its
// buffers and the collecting of the first icon (median of several cycles).
// Each starts where the previous cycle left the screen: the buffers holding
// the full grid and Display repainted in the background.
double SetUpMs(int fill, ScreenSize screen, int iconSize) {
  Rig rig(screen.w, screen.h, iconSize);
  DisplayContext& d = rig.Show();
  rig.host.StopTimers();
  d.forcedFill = fill;
  std::vector<double> samples;
  for (int i = 0; i < 9; ++i) {
    DrawFullGrid(d, rig.icons);
    FillDisplay(d);
    rig.icons.DrawIcon(kLibrary, i % kLibraryIcons, d.Pic_Orgn);
    d.CycleStart = true;
    d.EffectSlot = 8;  // every sample shuffles the effects too
    const SteadyTime start = std::chrono::steady_clock::now();
    CycleStep(d);
    samples.push_back(Ms(std::chrono::steady_clock::now() - start));
  }
  return Median(samples);
}

double MemcpyMs(ScreenSize screen) {
  const std::size_t count = static_cast<std::size_t>(screen.w) * screen.h;
  std::vector<Pixel> from(count, 0x00336699), to(count, 0);
  std::vector<double> samples;
  for (int i = 0; i < 31; ++i) {
    const SteadyTime start = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), count * sizeof(Pixel));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    samples.push_back(Ms(std::chrono::steady_clock::now() - start));
  }
  return Median(samples);
}

// One shuffle of 15,000 cells, reseeding from a running clock before every pick.
double ShuffleCellsMs() {
  constexpr int kCells = 15000;
  TestClock clock;
  ClockRandom random(clock);
  ShuffleScratch scratch;
  std::vector<int> order(kCells + 1);
  std::vector<double> samples;
  for (int i = 0; i < 15; ++i) {
    const SteadyTime start = std::chrono::steady_clock::now();
    ShuffleOrder(random, kCells, order.data(), scratch);
    samples.push_back(Ms(std::chrono::steady_clock::now() - start));
    benchmark::DoNotOptimize(order.data());
  }
  return Median(samples);
}

double Mb(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

// An argument keeps only the procedures whose name contains it. Frames are
// composed as the Linux program composes them on this machine: in place where
// its cache keeps them.
int main(int argc, char** argv) {
  raster::KnowLastLevelCache(LastLevelCacheBytes());
  const std::string only = argc > 1 ? argv[1] : "";
  const auto wanted = [&](const EffectCase& e) {
    return std::string(e.name).find(only) != std::string::npos;
  };
  for (const ScreenSize screen : kScreens) {
    const double baseline = MemcpyMs(screen);
    std::printf("ms Memcpy_%dx%d %.3f\n", screen.w, screen.h, baseline);
    heap::peak = heap::live.load();
    for (const int iconSize : kIconSizes) {
      for (const EffectCase& effect : kEffects) {
        if (!wanted(effect)) continue;
        const std::string row = RowName(effect.name, screen, iconSize);
        if (const std::optional<FrameFigures> f = TimeFrames(effect, screen, iconSize)) {
          std::printf("ratio %s %.2f\n", row.c_str(), f->medianMs / baseline);
          if (screen.w == kScreens[0].w) {
            std::printf("cpu %s %.1f %% at a %d ms pause\n", row.c_str(),
                        100 * f->medianMs / (f->medianMs + kDefaultPauseMs), kDefaultPauseMs);
          }
          if (f->allocations) {
            std::printf("allocs %s %lld in %d frames\n", row.c_str(), f->allocations, f->frames);
          }
        } else {
          std::fprintf(stderr, "no frame of %s was drawn\n", row.c_str());
        }
        std::fflush(stdout);
      }
    }
    const long long screenBytes = static_cast<long long>(screen.w) * screen.h * 4;
    std::printf("mb PeakHeap_%dx%d %.1f limit %.1f\n", screen.w, screen.h, Mb(heap::peak.load()),
                Mb(4 * screenBytes) + 20);
  }
  const ScreenSize large = kScreens[1];
  for (const EffectCase& effect : kEffects) {
    if (!effect.fill || !wanted(effect)) continue;
    std::printf("ms SetUp_%s %.3f\n", RowName(effect.name, large, 24).c_str(),
                SetUpMs(effect.fill, large, 24));
  }
  if (only.empty()) std::printf("ms ShuffleCells_15000 %.3f\n", ShuffleCellsMs());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("mb PeakRss %.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
