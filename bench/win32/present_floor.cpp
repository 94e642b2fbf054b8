// The floor under the running saver's CPU use: only presenting. A window like
// the display's (a topmost full-screen popup holding the picture box Display)
// shows a picture that changes every frame, and every frame ends as the
// saver's do (EndFrame: refresh Display, let events run, sleep the default
// pause), inside the tick of a 100 ms timer, as the saver's icon feed runs.
// bench/saver_cpu.sh runs it beside Pikrim.scr.
//
//   present_floor.exe [--tenth] [SECONDS]
//
// Every frame changes every pixel of Display, or with --tenth a band of a
// tenth of its rows (the next band each frame). It ends after SECONDS
// (default 30) with exit code 0; 1 for bad arguments.
#include <cwchar>
#include <memory>

#include "platform/clock_random.h"
#include "platform/win32/win32_host.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"

namespace {

constexpr int kDefaultPauseMs = 40;  // the stored pause pc_spec when none is stored
constexpr int kTimerMs = 100;        // the display's Timer1, which starts the feed
constexpr int kBands = 10;

struct FloorOptions {
  bool tenth = false;
  int seconds = 30;
};

bool ReadOptions(int argc, wchar_t** argv, FloorOptions& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::wcscmp(argv[i], L"--tenth") == 0) {
      options.tenth = true;
      continue;
    }
    wchar_t* end = nullptr;
    const long seconds = std::wcstol(argv[i], &end, 10);
    if (end == argv[i] || *end != L'\0' || seconds < 1 || seconds > 3600) return false;
    options.seconds = static_cast<int>(seconds);
  }
  return true;
}

// Frame `frame` of the picture: the whole image, or its band, in the colour
// the frame's parity gives, so each frame changes every pixel it writes.
void DrawFrame(Surface& image, int frame, bool tenth) {
  const ColorRef color = frame % 2 ? 0x00C08040 : 0x004080C0;
  if (!tenth) {
    image.FillRect(0, 0, image.Width() - 1, image.Height() - 1, color);
    return;
  }
  const int band = (frame / 2) % kBands;
  const int top = image.Height() * band / kBands, bottom = image.Height() * (band + 1) / kBands;
  image.FillRect(0, top, image.Width() - 1, bottom - 1, color);
}

// Frames until the run time is over, then the end of the program.
void RunFrames(Win32Host& host, DisplayContext& d, const FloorOptions& options) {
  const std::uint64_t end =
      host.ProgramClock().NowMicros() + static_cast<std::uint64_t>(options.seconds) * 1000000;
  for (int frame = 0; host.ProgramClock().NowMicros() < end; ++frame) {
    DrawFrame(d.Display, frame, options.tenth);
    EndFrame(d);
  }
  host.EndProgram(0);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  FloorOptions options;
  if (!ReadOptions(argc, argv, options)) return 1;
  Win32Host host(GetModuleHandleW(nullptr));
  ClockRandom random(host.ProgramClock());
  Settings settings;
  settings.Pc_Spec = kDefaultPauseMs;

  const auto window = host.CreateWindow({"present_floor", WindowKind::Popup, 0, true}, nullptr);
  const int w = host.ScreenWidth(), h = host.ScreenHeight();
  window->SetBounds(0, 0, w, h);
  const auto display = window->CreatePicture("Display", nullptr);
  display->SetBounds(0, 0, w, h);
  const auto orgn = host.CreateSurface("Pic_Orgn"), dummy = host.CreateSurface("Pic_Dummy"),
             copy = host.CreateSurface("Pic_Copy"), null = host.CreateSurface("Pic_Null");
  DisplayContext d(host, random, settings, *display, *orgn, *dummy, *copy, *null);

  std::unique_ptr<Timer> timer;
  timer = host.CreateTimer([&] {
    timer->SetEnabled(false);
    RunFrames(host, d, options);
  });
  timer->SetInterval(kTimerMs);
  timer->SetEnabled(true);
  host.ShowCursor(false);
  window->Show();
  host.RunUntilNoWindows();
  return 0;
}
