/*
 * Plays the display form on a simulated host and turns its frames into summary lines, PNG files
 * and a trace. Run opens the outputs, loads the settings, lists the icons, shows the form and lets
 * the host run events. From then on control comes back through the frame log's callback, OnFrame,
 * which counts frames, notices a new cycle and decides when to stop. The settings must be loaded
 * before the icons are listed, because the icon size comes from them. Failures inside the callback
 * are kept in failure_ for Run to report.
 */
#include "apps/render/render_session.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "apps/render/folder_icons.h"
#include "apps/render/icon_library.h"
#include "apps/render/png_writer.h"
#include "apps/render/trace_line.h"
#include "display/display_form.h"
#include "iconlist/icon_list_reader.h"
#include "platform/clock_random.h"
#include "platform/dpi.h"
#include "platform/fakes/memory_files.h"
#include "platform/fakes/memory_settings_store.h"
#include "platform/fakes/simulated_cd.h"
#include "platform/fakes/synthetic_icons.h"
#include "platform/fakes/test_host.h"
#include "platform/x11/pixbuf_icon_source.h"
#include "startup/load_settings.h"

namespace {

// The random generator's clock: the host's time shifted by the seed, so each
// seed gives its own draws, the same ones on every run.
class SeededClock : public Clock {
 public:
  SeededClock(Clock& base, std::uint64_t seed) : base_(base), seed_(seed) {}
  // The sum is unsigned, so a seed near the top of its range wraps round instead of overflowing.
  std::uint64_t NowMicros() override { return base_.NowMicros() + seed_; }

 private:
  Clock& base_;
  std::uint64_t seed_;
};

// The process's CPU time and the wall time since it was made.
class CpuWatch {
 public:
  // std::clock counts the whole process, all its threads together, so the share of one core may
  // pass 100 %.
  double CpuSeconds() const { return static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC; }
  double WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
  }

 private:
  std::clock_t cpu_ = std::clock();
  std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
};

// What one cycle showed: its pair and the procedures that drew its frames.
struct CycleSummary {
  int cycle = 0, fill = 0, clear = 0, frames = 0;
  std::vector<std::string> fills, clears;

  // Adds a name only when it differs from the last one in its own list: frames of A, A, B, A give
  // A B A. Whatever does not start with "Fill" counts as a clear.
  void Saw(const std::string& effect) {
    std::vector<std::string>& names = effect.starts_with("Fill") ? fills : clears;
    if (names.empty() || names.back() != effect) names.push_back(effect);
  }
};

// Puts a space before each name, so the result follows a number directly and an empty list adds
// nothing.
std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += " " + n;
  return out;
}

class RenderSession {
 public:
  RenderSession(const RenderOptions& o, std::ostream& out, std::ostream& err)
      : o_(o), out_(out), err_(err) {}

  // Gives the exit code: 2 when no usable icons are found, 1 for other failures, 0 otherwise.
  int Run() {
    if (!OpenOutputs()) return 1;
    LoadSettingsOfOptions();
    if (!ListIcons()) return 2;
    host_.SetPumpBudget(std::numeric_limits<std::int64_t>::max());
    host_.SetKeepSleeps(false);  // read by no one here, and a long run's log would only grow
    host_.SetDpi(o_.dpi);
    FrameLog& log = host_.Frames();
    // OnFrame handles each frame as it comes, so the log keeps none; drawing operations are needed
    // only for the trace.
    log.keepFrames = false;
    log.keepOps = trace_.is_open();
    log.onFrame = [this](const Frame& f, const Surface& image) { OnFrame(f, image); };

    host_.Clock().SetRealTime(o_.realTime);
    // Started after the icons are listed, so the printed share leaves out that scan.
    const CpuWatch watch;
    form_.Show();
    DisplayContext& d = form_.Context();
    if (d.CellCount == 0) {
      err_ << "pikrim-render: no cell of " << settings_.CellSize << " pixels fits a "
           << o_.screenWidth << "x" << o_.screenHeight << " screen\n";
      return 1;
    }
    d.forcedFill = o_.fill;
    d.forcedClear = o_.clear;
    // ProgramEnded is the ordinary end of a run, so its handler is empty. It must stay ahead of
    // the one for std::exception, which reports an error.
    try {
      host_.RunUntilNoWindows();
    } catch (const ProgramEnded&) {
    } catch (const std::exception& e) {
      err_ << "pikrim-render: " << e.what() << "\n";
      return 1;
    }
    // PrintSummary sets the count to 0, so a cycle that OnFrame has already printed is not printed
    // again.
    if (cycle_.frames > 0) PrintSummary(o_.frames != 0);
    if (o_.realTime) PrintCpuShare(watch);
    // Flushed before the stream is tested, since a write error may show only when the buffered
    // lines go out.
    trace_.flush();
    // An earlier failure, such as a PNG that could not be written, keeps its message.
    if (failure_.empty() && trace_.is_open() && !trace_) failure_ = "cannot write " + o_.traceFile;
    if (!failure_.empty()) {
      err_ << "pikrim-render: " << failure_ << "\n";
      return 1;
    }
    return 0;
  }

 private:
  bool OpenOutputs() {
    if (!o_.outDir.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(o_.outDir, ec);
      if (ec) {
        err_ << "pikrim-render: cannot create " << o_.outDir << ": " << ec.message() << "\n";
        return false;
      }
    }
    if (!o_.traceFile.empty()) {
      trace_.open(o_.traceFile, std::ios::trunc);
      if (!trace_) {
        err_ << "pikrim-render: cannot create " << o_.traceFile << "\n";
        return false;
      }
    }
    return true;
  }

  // The texts pass through a store in memory, so LoadSettings reads them as it reads stored ones.
  // A key given twice is written twice, in the order of the options.
  void LoadSettingsOfOptions() {
    MemorySettingsStore store;
    for (const auto& [key, text] : o_.settings) {
      store.Write(SettingsAppName, SettingsSectionName, key, text);
    }
    LoadSettings(store, settings_);
  }

  // The synthetic library, or the files under the icons' folder at the
  // display's icon size; false when that folder holds none, or none that
  // decodes: the display would wait for an icon for ever.
  bool ListIcons() {
    if (o_.iconsDir.empty()) {
      AddIconLibrary(files_, syntheticIcons_);
      return true;
    }
    // The scan picks files by the size in real pixels: an icon_Size of 48 at 192 dpi asks for 96.
    const std::int32_t listed =
        ListFolderIcons(o_.iconsDir, ScaledFrom96(settings_.icon_Size, o_.dpi), files_);
    if (listed == 0) {
      err_ << "pikrim-render: no PNG, SVG, XPM or ICO file under " << o_.iconsDir << "\n";
      return false;
    }
    if (!SomeListedIconDecodes(files_)) {
      err_ << "pikrim-render: none of the icon files under " << o_.iconsDir << " decodes ("
           << listed << " listed)\n";
      return false;
    }
    return true;
  }

  void OnFrame(const Frame& frame, const Surface& image) {
    // Frames may still arrive between Stop and the program's end; they must not be counted, traced
    // or written.
    if (stopping_ || frame.picture != "Display") return;
    const DisplayContext& d = form_.Context();
    // With --cycles 1, the first frame numbered 2 prints the summary of cycle 1 and stops the run.
    // That frame itself is neither counted nor written.
    if (d.cycleNumber != cycle_.cycle) {
      if (cycle_.frames > 0) PrintSummary(false);
      // Under --cycles the run ends at the first frame of the cycle after the last.
      if (o_.frames == 0 && d.cycleNumber > o_.cycles) return Stop();
      BeginSummary(d);
    }
    ++frameNumber_;
    ++cycle_.frames;
    cycle_.Saw(d.effect);
    if (trace_.is_open())
      trace_ << TraceLine(frameNumber_, d.cycleNumber, d.effect, frame.ops) << '\n';
    // With --png-every 3, frame 4 gives 3 % 3 = 0 and is written, while frame 5 gives 1 and is
    // not.
    if (!o_.outDir.empty() && (frameNumber_ - 1) % o_.pngEvery == 0) WriteFrame(image);
    // frameNumber_ is at least 1 here, so a limit of 0 never matches and the cycles decide.
    if (frameNumber_ == o_.frames) Stop();
  }

  void PrintCpuShare(const CpuWatch& watch) {
    char line[96];
    std::snprintf(line, sizeof line, "cpu %.1f %% of one core over %.1f s, %d frames",
                  100 * watch.CpuSeconds() / watch.WallSeconds(), watch.WallSeconds(),
                  frameNumber_);
    out_ << line << std::endl;
  }

  void BeginSummary(const DisplayContext& d) {
    cycle_ = CycleSummary{};
    cycle_.cycle = d.cycleNumber;
    // A forced number of 0 means none was forced; the pair then comes from the current slot's row,
    // the fill in column 1 and the clear in column 2.
    cycle_.fill = d.forcedFill ? d.forcedFill : d.EffectOrder[d.EffectSlot][1];
    cycle_.clear = d.forcedClear ? d.forcedClear : d.EffectOrder[d.EffectSlot][2];
  }

  void PrintSummary(bool stopped) {
    out_ << "cycle " << cycle_.cycle << ": fill " << cycle_.fill << Joined(cycle_.fills)
         << ", clear " << cycle_.clear << Joined(cycle_.clears) << ", " << cycle_.frames
         << " frames" << (stopped ? " (stopped)" : "") << std::endl;
    cycle_.frames = 0;
  }

  void WriteFrame(const Surface& image) {
    char name[32];
    // Padding to six digits keeps the names in frame order when sorted, up to frame 999999.
    std::snprintf(name, sizeof name, "frame-%06d.png", frameNumber_);
    const std::string path = (std::filesystem::path(o_.outDir) / name).string();
    if (!WritePng(path, image)) {
      // The callback returns nothing, so the message waits in failure_ until Run prints it and
      // gives 1.
      failure_ = "cannot write " + path;
      Stop();
    }
  }

  // The program ends at the next event pump, outside the refresh.
  void Stop() {
    stopping_ = true;
    host_.AtFrame(0, [this] { host_.EndProgram(); });
  }

  const RenderOptions& o_;
  std::ostream& out_;
  std::ostream& err_;
  std::ofstream trace_;
  // The order of these members matters: they are built from the top down, and clock_, random_ and
  // form_ are given members declared above them. Destruction runs the other way, so form_ goes
  // before what it was given.
  TestHost host_{o_.screenWidth, o_.screenHeight};
  SeededClock clock_{host_.Clock(), o_.seed};
  ClockRandom random_{clock_};
  MemoryFiles files_{"C:\\Pikrim"};
  SyntheticIcons syntheticIcons_;
  PixbufIconSource fileIcons_;
  // The cast gives both branches one type; the two sources are different classes.
  IconSource& icons_ = o_.iconsDir.empty() ? static_cast<IconSource&>(syntheticIcons_) : fileIcons_;
  SimulatedCd cd_{host_.Clock()};  // no disc: the music switches itself off
  Settings settings_;
  // The icon list is passed as a function because it does not exist yet when the form is built:
  // ListIcons writes it into files_ later, in Run.
  DisplayForm form_{host_,
                    SaverSystemRun,
                    random_,
                    settings_,
                    icons_,
                    cd_,
                    [this] { return OpenIconList(files_); }};
  CycleSummary cycle_;
  int frameNumber_ = 0;
  bool stopping_ = false;
  std::string failure_;
};

}  // namespace

int RunRender(const RenderOptions& options, std::ostream& out, std::ostream& err) {
  return RenderSession(options, out, err).Run();
}
