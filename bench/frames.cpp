// The compose time of one frame of each effect (everything but the sleep),
// as a ratio to a memcpy of one screen's bytes measured in the same run, and
// the time of one ShuffleCells over 15,000 cells.
//
//   ratio FillZoomDrop_1920x1080 1.30
//   ms ShuffleCells_15000 0.85
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "display/display_form.h"
#include "display/effect_steps.h"
#include "display/shuffle.h"
#include "effects/clear/weave.h"
#include "iconlist/icon_list_reader.h"
#include "iconlist/icon_list_writer.h"
#include "platform/clock_random.h"
#include "platform/numeric.h"
#include "platform/soft/memory_files.h"
#include "platform/soft/memory_settings_store.h"
#include "platform/soft/simulated_cd.h"
#include "platform/soft/synthetic_icons.h"
#include "platform/soft/test_host.h"
#include "startup/load_settings.h"

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// Each effect and how it is started: a fill through the real feed, a clear
// procedure called on a full grid. More effects drop in as rows.
struct EffectCase {
  const char* name;                // the procedure whose frames are timed
  int fill;                        // fill index, or 0
  void (*clear)(DisplayContext&);  // clear or dance procedure, or null
};

constexpr EffectCase kEffects[] = {
    {"FillZoomDrop", 8, nullptr},
    {"ClearWeave", 0, ClearWeave},
};

struct ScreenSize {
  int w, h;
};

constexpr ScreenSize kScreens[] = {{1920, 1080}, {3840, 2160}};

constexpr int kMaxFrames = 120;    // frames timed per case ...
constexpr double kBudgetMs = 600;  // ... or this much time spent on them
constexpr int kMinFrames = 5;
constexpr int kFrameCap = 5000;  // frames of any procedure before a case gives up
constexpr int kMaxRounds = 50;   // clear runs before a case gives up
constexpr const char* kLibrary = "C:\\Icons\\bench.dll";
constexpr int kLibraryIcons = 12;

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// A display on the test host with 32-pixel icons and no pause after a frame.
struct Rig {
  Rig(int w, int h) : host(w, h, "/s") {
    MemorySettingsStore store;
    store.Write(SettingsAppName, SettingsSectionName, "icon_Size", "32");
    store.Write(SettingsAppName, SettingsSectionName, "pc_spec", "0");
    LoadSettings(store, settings);
    host.Frames().keepFrames = false;
    icons.AddFile(kLibrary, kLibraryIcons);
    CreateIconList(files)->Write(kLibrary);
  }

  TestHost host;
  ClockRandom random{host.Clock()};
  Settings settings;
  MemoryFiles files{"C:\\Pikrim"};
  SyntheticIcons icons;
  SimulatedCd cd{host.Clock()};
  DisplayForm form{host, random, settings, icons, cd, [this] { return OpenIconList(files); }};
};

// Times the gaps between consecutive refreshes of Display drawn by one
// procedure, and ends the program once it has enough of them.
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
  std::optional<double> MedianMs() const {
    if (samples_.empty()) return std::nullopt;
    return Median(samples_);
  }
  // The next frame starts a new run of frames: nothing between is timed.
  void Pause() { last_.reset(); }

 private:
  void OnFrame(const Frame& f) {
    const SteadyTime now = std::chrono::steady_clock::now();
    ++frames_;
    const bool ours = f.picture == "Display" && rig_.form.Context().effect == effect_;
    if (ours && last_) {
      samples_.push_back(Ms(now - *last_));
      spentMs_ += samples_.back();
    }
    last_ = ours ? std::optional(now) : std::nullopt;
    if (!stopping_ && Enough()) {
      stopping_ = true;
      rig_.host.AtFrame(0, [this] { rig_.host.EndProgram(); });
    }
  }

  Rig& rig_;
  std::string effect_;
  std::vector<double> samples_;
  double spentMs_ = 0;
  int frames_ = 0;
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

std::optional<double> FrameMs(const EffectCase& effect, ScreenSize screen) {
  Rig rig(screen.w, screen.h);
  FrameTimer timer(rig, effect.name);
  rig.form.Show();
  DisplayContext& d = rig.form.Context();
  try {
    if (effect.fill) {
      d.forcedFill = effect.fill;
      rig.host.RunUntilNoWindows();
    } else {
      rig.host.StopTimers();
      d.effect = effect.name;
      for (int round = 0; round < kMaxRounds && !timer.Enough(); ++round) {
        DrawFullGrid(d, rig.icons);
        effect.clear(d);
        timer.Pause();
      }
    }
  } catch (const ProgramEnded&) {
  }
  return timer.MedianMs();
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

// The program reseeds from the real clock before every pick, so the shuffle
// is timed with one.
class SteadyClock : public Clock {
 public:
  std::uint64_t NowMicros() override {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
  }
};

double ShuffleCellsMs(int cells) {
  TestHost host;
  SteadyClock clock;
  ClockRandom random(clock);
  Settings settings;
  const auto window = host.CreateWindow({"ピクリム(Main)"}, nullptr);
  const auto display = window->CreatePicture("Display", nullptr);
  Surface orgn("Pic_Orgn"), dummy("Pic_Dummy"), copy("Pic_Copy"), null("Pic_Null");
  DisplayContext d(host, random, settings, *display, orgn, dummy, copy, null);
  d.CellOrder.assign(static_cast<std::size_t>(cells) + 1, 0);
  std::vector<double> samples;
  for (int i = 0; i < 21; ++i) {
    const SteadyTime start = std::chrono::steady_clock::now();
    ShuffleCells(d, cells);
    benchmark::DoNotOptimize(d.CellOrder.data());
    samples.push_back(Ms(std::chrono::steady_clock::now() - start));
  }
  return Median(samples);
}

}  // namespace

int main() {
  for (const ScreenSize screen : kScreens) {
    const double baseline = MemcpyMs(screen);
    std::printf("ms Memcpy_%dx%d %.3f\n", screen.w, screen.h, baseline);
    for (const EffectCase& effect : kEffects) {
      if (const std::optional<double> frame = FrameMs(effect, screen)) {
        std::printf("ratio %s_%dx%d %.2f\n", effect.name, screen.w, screen.h, *frame / baseline);
      } else {
        std::fprintf(stderr, "no frame of %s was drawn at %dx%d\n", effect.name, screen.w,
                     screen.h);
      }
      std::fflush(stdout);
    }
  }
  std::printf("ms ShuffleCells_15000 %.3f\n", ShuffleCellsMs(15000));
  return 0;
}
