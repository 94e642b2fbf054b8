// Checks of the Win32 host on real windows (run under Wine or Windows): the
// command line, captions, the close paths, event routing, timers, pauses,
// modal showing, GDI drawing into surfaces and the ways the program ends.
// Prints every failed check and a last line with the totals; exit code 0 only
// when all passed. The ways of ending run in child processes of this program.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/cache_size.h"
#include "platform/win32/command_line.h"
#include "platform/win32/dib_draw.h"
#include "platform/win32/dib_pixel_store.h"
#include "platform/win32/utf.h"
#include "platform/win32/win32_host.h"

namespace {

// Counted in the parent process only. The child processes of CheckEndings report through their
// exit code and trace file.
int checks = 0, failures = 0;

// Goes on after a failure, so one run shows every failed check. The text is built by the caller on
// each call, also when the check passes.
void Check(bool ok, const std::string& what) {
  ++checks;
  if (ok) return;
  ++failures;
  std::printf("FAIL: %s\n", what.c_str());
}

// Records what a window or picture box was told.
struct Recorder : WindowEvents {
  // Kept as texts in the order of arrival, so that one comparison of Joined covers kind, values,
  // order and number of the events.
  std::vector<std::string> events;
  // Runs after "close" has been recorded, so the entry is there even when the handler throws.
  std::function<void()> onClose;
  bool throwOnMouse = false;

  void OnMouseDown(MouseButton button, int x, int y) override {
    // A left click at (5, 7) becomes "down 0 5,7".
    Add("down " + std::to_string(static_cast<int>(button)) + " " + std::to_string(x) + "," +
        std::to_string(y));
    // Thrown after the event is recorded, so a test sees both that the handler ran and what
    // followed the fault.
    if (throwOnMouse) throw std::runtime_error("handler fault");
  }
  void OnMouseMove(int x, int y) override {
    Add("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void OnKeyDown(int key) override { Add("key " + std::to_string(key)); }
  void OnClose() override {
    Add("close");
    if (onClose) onClose();
  }
  void Add(std::string e) { events.push_back(std::move(e)); }
  // Gives "move 3,4; close" for two events and an empty text for none.
  std::string Joined() const {
    std::string all;
    for (const auto& e : events) all += (all.empty() ? "" : "; ") + e;
    return all;
  }
};

// The handle is 0 once the window has closed, so tests that look at the window afterwards take the
// HWND before.
HWND HwndOf(const Window& w) { return reinterpret_cast<HWND>(w.Handle()); }

void CheckArguments() {
  // The rows fix these rules: a quoted program name ends at its closing quote even without a blank
  // after it, an unquoted one ends at the first blank, blanks before the arguments are dropped and
  // those after them kept. An unterminated quote takes the whole line, which leaves no arguments.
  const struct {
    const wchar_t* commandLine;
    const wchar_t* arguments;
  } cases[] = {
      {L"\"C:\\Program Files\\Pikrim.scr\" /s", L"/s"},
      {L"C:\\WINDOWS\\PIKRIM~1.SCR /p 1234", L"/p 1234"},
      {L"Pikrim.scr", L""},
      {L"\"Pikrim.scr\"/c:5", L"/c:5"},
      {L"Pikrim.scr \t  /S  ", L"/S  "},
      {L"Pikrim.scr -s", L"-s"},
      {L"\"unterminated /s", L""},
      {L"", L""},
  };
  for (const auto& c : cases) {
    Check(ArgumentsOf(c.commandLine) == c.arguments,
          "ArgumentsOf(" + Utf8FromWide(c.commandLine) + ") gave [" +
              Utf8FromWide(ArgumentsOf(c.commandLine)) + "]");
  }
}

void CheckUtf() {
  const std::string caption = "ピクリム(設定)";
  // Spelled with escapes, so the check also fails when the compiler does not store narrow literals
  // as UTF-8. The caption has six characters of three bytes and two brackets: 20 bytes become 8
  // UTF-16 units.
  const std::wstring wide = L"\u30D4\u30AF\u30EA\u30E0(\u8A2D\u5B9A)";
  Check(WideFromUtf8(caption) == wide, "UTF-8 to UTF-16 of the settings caption");
  Check(Utf8FromWide(wide) == caption, "UTF-16 to UTF-8 of the settings caption");
  Check(WideFromUtf8("").empty() && Utf8FromWide(L"").empty(), "empty texts convert to empty");
}

// The processor's caches as the system tells them, of which the last level
// sizes what the raster composes in place: some hundreds of kB or more.
void CheckCacheSize() {
  const std::size_t bytes = LastLevelCacheBytes();
  // Only a lower bound, 262144 bytes, as the real size depends on the machine. A size of 0 fails
  // too.
  Check(bytes >= 256 * 1024, "the last-level cache told: " + std::to_string(bytes) + " bytes");
}

void CheckCaptions(Win32Host& host) {
  for (const char* caption : {"ピクリム(Main)", "ピクリム(Scan)", "ピクリム(設定)"}) {
    // Declared before the window, because the window gets a plain pointer to it. Locals are
    // destroyed in reverse order, so the recorder outlives the window.
    Recorder events;
    auto window = host.CreateWindow({caption, WindowKind::Dialog, 0xC0C0C0, false}, &events);
    Check(host.WindowWithCaptionExists(caption), std::string("found by caption: ") + caption);
    // Asks Windows directly, so that the host's own search is not the only witness.
    Check(FindWindowW(nullptr, WideFromUtf8(caption).c_str()) == HwndOf(*window),
          std::string("FindWindowW finds the window: ") + caption);
    window->Close();
    // The Window object still exists here; what has to be gone is the window in the system.
    Check(!host.WindowWithCaptionExists(caption), std::string("gone after close: ") + caption);
  }
  Check(!host.WindowWithCaptionExists("ピクリム(Nothing)"), "no window with another caption");
}

void CheckWindowStyles(Win32Host& host) {
  auto popup = host.CreateWindow({"", WindowKind::Popup, 0, true}, nullptr);
  // Read back from the system, so the checks see what Windows made of the request and not what the
  // host asked for.
  const LONG style = GetWindowLongW(HwndOf(*popup), GWL_STYLE);
  const LONG exStyle = GetWindowLongW(HwndOf(*popup), GWL_EXSTYLE);
  Check((style & WS_POPUP) && !(style & WS_CAPTION), "a popup has no caption bar");
  Check((exStyle & WS_EX_TOOLWINDOW) && (exStyle & WS_EX_TOPMOST), "topmost tool window");
  // GW_OWNER asks for the owner; a popup with an owner is still a top-level window and not a
  // child.
  Check(GetWindow(HwndOf(*popup), GW_OWNER) == host.AppWindow(), "owned by the app window");
  popup->SetBounds(10, 20, 300, 200);
  const Rect r = popup->Bounds();
  Check(r.left == 10 && r.top == 20 && r.Width() == 300 && r.Height() == 200, "popup bounds");
  const auto rect = host.WindowRect(popup->Handle());
  Check(rect && rect->left == 10 && rect->Height() == 200, "WindowRect of a program window");
  // The number is meant to belong to no window. The answer has to be an empty optional and not a
  // rectangle of zeros.
  Check(!host.WindowRect(0x7FFF0).has_value(), "WindowRect of no window is empty");

  auto dialog = host.CreateWindow({"d", WindowKind::Dialog, 0, false}, nullptr);
  const LONG dialogStyle = GetWindowLongW(HwndOf(*dialog), GWL_STYLE);
  // WS_CAPTION consists of two bits, so it is compared as a whole: a plain test for non-zero would
  // also pass for a window that has only a border.
  Check((dialogStyle & WS_CAPTION) == WS_CAPTION && (dialogStyle & WS_SYSMENU) &&
            !(dialogStyle & WS_THICKFRAME) && !(dialogStyle & WS_MAXIMIZEBOX),
        "a dialog has caption and close box and a fixed size");
  popup->Close();
  dialog->Close();
}

// Close by the program, by WM_CLOSE and by a parent's destruction: the close
// handler runs once and the window goes. A second window stays open, so the
// program does not end.
void CheckClosePaths(Win32Host& host) {
  Recorder keeper;
  auto stay = host.CreateWindow({"stay", WindowKind::Popup, 0, false}, &keeper);

  Recorder a;
  auto byProgram = host.CreateWindow({"a", WindowKind::Popup, 0, false}, &a);
  const HWND aHwnd = HwndOf(*byProgram);
  byProgram->Close();
  // The second call is the point of the check: it has to find the window closed and leave the
  // handler alone.
  byProgram->Close();
  Check(a.Joined() == "close", "Close twice runs the handler once: " + a.Joined());
  Check(!byProgram->IsOpen() && !IsWindow(aHwnd), "closed window is gone");

  Recorder b;
  auto bySystem = host.CreateWindow({"b", WindowKind::Dialog, 0, false}, &b);
  const HWND bHwnd = HwndOf(*bySystem);
  // Sent to a window of this thread, the message is handled before SendMessageW returns, so no
  // pumping is needed before the checks.
  SendMessageW(bHwnd, WM_CLOSE, 0, 0);
  Check(b.Joined() == "close", "WM_CLOSE runs the handler once: " + b.Joined());
  Check(!bySystem->IsOpen() && !IsWindow(bHwnd), "window closed by WM_CLOSE is gone");
  bySystem->Close();
  Check(b.events.size() == 1, "Close after WM_CLOSE does nothing");

  Recorder c;
  c.throwOnMouse = false;
  // The exception is thrown inside the window procedure. That SendMessageW comes back normally
  // below shows that the host stops it there and still destroys the window.
  c.onClose = [] { throw std::runtime_error("close handler fault"); };
  auto faulty = host.CreateWindow({"c", WindowKind::Dialog, 0, false}, &c);
  const HWND cHwnd = HwndOf(*faulty);
  SendMessageW(cHwnd, WM_CLOSE, 0, 0);
  Check(!faulty->IsOpen() && !IsWindow(cHwnd), "a failing close handler still closes");

  // A window made without the host, to stand for a parent that belongs to someone else.
  const HWND foreign = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 152, 112, nullptr,
                                       nullptr, nullptr, nullptr);
  Recorder d;
  auto child = host.CreateWindow({"", WindowKind::Popup, 0xC0C0C0, false}, &d);
  child->MakeChildOf(reinterpret_cast<NativeHandle>(foreign));
  // GA_PARENT gives the true parent, while GetParent may return the owner for a popup.
  Check(GetAncestor(HwndOf(*child), GA_PARENT) == foreign, "MakeChildOf sets the parent");
  Check(GetWindowLongW(HwndOf(*child), GWL_STYLE) & WS_CHILD, "MakeChildOf adds WS_CHILD");
  child->SetBounds(0, 0, 152, 112);
  child->Show();
  // Destroying a parent destroys its children without sending them WM_CLOSE, so the close handler
  // has to be reached from the destruction itself.
  DestroyWindow(foreign);
  Check(d.Joined() == "close", "destroyed with its parent: handler once: " + d.Joined());
  Check(!child->IsOpen() && child->Handle() == 0, "destroyed window is closed");

  Check(keeper.events.empty() && stay->IsOpen(), "other window untouched");
  stay->Close();
}

void CheckEventRouting(Win32Host& host) {
  Recorder form, box;
  auto window = host.CreateWindow({"route", WindowKind::Popup, 0, false}, &form);
  window->SetBounds(0, 0, 200, 100);
  auto picture = window->CreatePicture("Display", &box);
  picture->SetBounds(20, 10, 100, 50);
  window->Show();
  // Serves what showing the window causes, such as a mouse move when it appears under the pointer.
  // The lists are cleared afterwards, so only the posted messages are compared.
  host.PumpEvents();
  form.events.clear();
  box.events.clear();
  // GW_CHILD gives the child on top of the others. With a single picture box it is that one; the
  // same call below tells which of two lies on top.
  const HWND boxHwnd = GetWindow(HwndOf(*window), GW_CHILD);
  Check(boxHwnd != nullptr, "the picture box is a child window");
  auto later = window->CreatePicture("Later", nullptr);
  Check(GetWindow(HwndOf(*window), GW_CHILD) != boxHwnd, "a later picture box lies on top");
  // The check follows without pumping, so the system window has to go together with the object.
  later.reset();
  Check(GetWindow(HwndOf(*window), GW_CHILD) == boxHwnd, "a deleted picture box is gone");

  // The position is relative to the window that gets the message. The box lies at (20, 10) in the
  // form, yet its handler has to be told 5,7 without that offset.
  PostMessageW(boxHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 7));
  PostMessageW(boxHwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(6, 8));
  PostMessageW(boxHwnd, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(7, 9));
  PostMessageW(boxHwnd, WM_MOUSEMOVE, 0, MAKELPARAM(9, 4));
  PostMessageW(HwndOf(*window), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 90));
  PostMessageW(HwndOf(*window), WM_MOUSEMOVE, 0, MAKELPARAM(151, 91));
  host.PumpEvents();
  // The numbers 0, 1 and 2 stand for the left, right and middle button. The form's list, checked
  // next, must hold none of these events.
  Check(box.Joined() == "down 0 5,7; down 1 6,8; down 2 7,9; move 9,4",
        "picture box mouse events: " + box.Joined());
  Check(form.Joined() == "down 0 150,90; move 151,91", "form mouse events: " + form.Joined());

  form.events.clear();
  box.events.clear();
  // Posted to the picture box but expected at the form, which sees the keys of its controls.
  PostMessageW(boxHwnd, WM_KEYDOWN, 'A', 0);
  PostMessageW(HwndOf(*window), WM_KEYDOWN, VK_RIGHT, 0);
  // Windows delivers F10 as a system key message, so the host has to pass on WM_SYSKEYDOWN as well
  // as WM_KEYDOWN.
  PostMessageW(HwndOf(*window), WM_SYSKEYDOWN, VK_F10, 0);
  host.PumpEvents();
  Check(form.Joined() == "key 65; key 39; key 121",
        "the form sees keys of its controls and its own, once each: " + form.Joined());
  Check(box.events.empty(), "the picture box has no key handler: " + box.Joined());

  box.throwOnMouse = true;
  PostMessageW(boxHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
  // Queued behind the click whose handler throws, so it is recorded only if the pump goes on.
  PostMessageW(boxHwnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  host.PumpEvents();
  Check(box.Joined() == "down 0 1,1; move 2,2",
        "a throwing handler does not stop the pump: " + box.Joined());
  window->Close();
}

// A 32 x 32 opaque green icon with an alpha channel.
HICON AlphaIcon() {
  BITMAPV5HEADER header = {};
  header.bV5Size = sizeof(header);
  header.bV5Width = 32;
  // A negative height makes the rows run from top to bottom.
  header.bV5Height = -32;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  // Makes the colour masks below count, among them the alpha mask that a plain BITMAPINFOHEADER
  // has no field for.
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  // The device context serves this call only. The section does not depend on it, so it is released
  // before the pixels are written.
  HBITMAP color = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                   &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  // Alpha 255 with full green in each pixel. The alpha byte is what CheckDibDraw later looks for
  // in the surface.
  for (int i = 0; i < 32 * 32; ++i) static_cast<DWORD*>(bits)[i] = 0xFF00FF00;
  HBITMAP mask = CreateBitmap(32, 32, 1, 1, nullptr);
  ICONINFO info = {TRUE, 0, 0, mask, color};
  return CreateIconIndirect(&info);
}

// The one area a surface's last drawing marked written since it was presented.
bool WrittenJust(const Surface& s, const PixelRect& r) {
  const WrittenArea& written = s.Unpresented();
  // Compares exactly, so an area that is larger than the drawing fails as well. A surface marked
  // as written altogether is ruled out first.
  return !written.All() && written.end() - written.begin() == 1 && *written.begin() == r;
}

// GDI draws into a host surface's own pixels through a DibDraw; at its end the
// drawn area holds colours only and counts as written.
void CheckDibDraw(Win32Host& host) {
  auto surface = host.CreateSurface("Pic_Orgn");
  surface->Resize(8, 4);
  // Forgets what Resize marked as written, so that the check below sees the drawing's mark alone.
  surface->MarkPresented();
  {
    // Right and bottom are excluded, as in the RECT for FillRect below. {2, 1, 4, 3} therefore
    // covers 2 x 2 pixels, from (2, 1) to (3, 2); the checks take these two corners and the
    // neighbours (4, 1) and (1, 1).
    const DibDraw draw(*surface, {2, 1, 4, 3});
    Check(draw.Dc() != nullptr, "a host surface has a device context");
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r = {2, 1, 4, 3};
    FillRect(draw.Dc(), &r, red);
    DeleteObject(red);
  }
  Check(surface->At(2, 1) == 0xFF0000 && surface->At(3, 2) == 0xFF0000,
        "GDI drawing is in the surface's pixels");
  Check(surface->At(4, 1) == 0 && surface->At(1, 1) == 0, "GDI drawing stays in its rectangle");
  Check(WrittenJust(*surface, {2, 1, 4, 3}), "a DibDraw marks its area written");
  surface->WritablePixels()[5] = 0x0000FF;  // (5, 0), blue
  // The raster holds blue as 0x0000FF, while a COLORREF has red in its lowest byte and blue is
  // 0xFF0000, hence RGB for the expected value.
  Check(GetPixel(SourceDC(*surface), 5, 0) == RGB(0, 0, 255),
        "the raster's pixels are what GDI sees");

  surface->MarkPresented();
  { const DibDraw beyond(*surface, {6, 2, 40, 40}); }
  // The image is 8 x 4, so of the area up to (40, 40) only columns 6 to 7 and rows 2 to 3 remain.
  Check(WrittenJust(*surface, {6, 2, 8, 4}), "a DibDraw's area is cut to the image");

  {
    const DibDraw draw(*surface);
    DrawIcon(draw.Dc(), 0, 0, AlphaIcon());
    // Looked at while the DibDraw is still open. This proves that there was a fourth byte to
    // clear, without which the check after the block would show nothing.
    Check(surface->At(0, 0) >> 24 != 0, "DrawIcon of an alpha icon writes the fourth byte");
  }
  Check(surface->At(0, 0) == 0x00FF00 && surface->At(7, 3) == 0x00FF00,
        "the end of a DibDraw leaves the colours only");

  // A surface without pixels still has to be usable with GDI calls, so its device context must not
  // go away.
  surface->Resize(0, 0);
  Check(SourceDC(*surface) != nullptr, "an empty surface keeps a device context");
  // Made without a pixel store. A DibDraw on it is allowed and only has no device context to give.
  Surface plain("plain");
  Check(SourceDC(plain) == nullptr && DibDraw(plain).Dc() == nullptr,
        "a memory surface has no device context");
}

// A picture box's Refresh puts its image on the screen at once.
void CheckRefresh(Win32Host& host) {
  auto window = host.CreateWindow({"refresh", WindowKind::Popup, 0, false}, nullptr);
  window->SetBounds(0, 0, 64, 64);
  auto picture = window->CreatePicture("Display", nullptr);
  picture->SetBounds(0, 0, 64, 64);
  window->Show();
  // Gets the painting caused by Show out of the way, so that the colour read below can only come
  // from Refresh.
  host.PumpEvents();
  // Pure green lies in the middle byte, so it has the same value as a raster pixel and as a
  // COLORREF.
  picture->Image().SetBackColor(RGB(0, 200, 0));
  picture->Refresh();
  const HWND boxHwnd = GetWindow(HwndOf(*window), GW_CHILD);
  HDC screen = GetDC(boxHwnd);
  // Read without pumping after Refresh, because the image has to be on the screen when Refresh
  // returns.
  const COLORREF seen = GetPixel(screen, 10, 10);
  ReleaseDC(boxHwnd, screen);
  Check(seen == RGB(0, 200, 0), "Refresh shows the image: pixel " + std::to_string(seen));
  window->Close();
  picture->Refresh();  // its window is gone: nothing to show, no fault
}

void CheckTimers(Win32Host& host) {
  // A handler that never returns (until told) and pumps events: its own timer
  // does not re-enter, other timers tick inside it, and it may stop itself.
  int outerEntries = 0, innerTicks = 0, selfStopTicks = 0;
  bool stop = false;
  std::unique_ptr<Timer> outer, inner, selfStop;
  // The handlers refer to the timer variables and to stop, which are declared above and filled
  // before a timer is enabled.
  outer = host.CreateTimer([&] {
    ++outerEntries;
    while (!stop) host.Sleep(20);
  });
  inner = host.CreateTimer([&] {
    // The eighth tick ends both the loop in the outer handler and ServeUntil. Eight ticks of 10 ms
    // take about 80 ms, time enough for the outer timer to fall due again and be counted if
    // re-entry were possible.
    if (++innerTicks == 8) stop = true;
  });
  selfStop = host.CreateTimer([&] {
    ++selfStopTicks;
    selfStop->SetEnabled(false);
  });
  for (Timer* t : {outer.get(), inner.get(), selfStop.get()}) t->SetInterval(10);
  Check(outer->Interval() == 10 && !outer->Enabled(), "a new timer is disabled");
  outer->SetEnabled(true);
  inner->SetEnabled(true);
  selfStop->SetEnabled(true);
  // Returns only after the outer handler has, since that handler runs inside it.
  host.ServeUntil([&] { return stop; });
  inner->SetEnabled(false);
  outer->SetEnabled(false);
  Check(outerEntries == 1, "a running tick is not entered again: " + std::to_string(outerEntries));
  Check(innerTicks >= 8, "other timers tick inside a running tick");
  Check(selfStopTicks == 1, "a handler stops its own timer: " + std::to_string(selfStopTicks));

  // A timer deleted by its own handler.
  int ticks = 0;
  std::unique_ptr<Timer> once = host.CreateTimer([&] {
    ++ticks;
    // Destroys the timer while its handler is still running, so the host must not touch the
    // timer's state after the call.
    once.reset();
  });
  once->SetInterval(10);
  once->SetEnabled(true);
  host.ServeUntil([&] { return once == nullptr; });
  // Five further intervals, in which a timer that had survived would tick again.
  host.Sleep(50);
  Check(ticks == 1, "a timer deleted in its handler ticks once");
}

// Uses the steady clock, which does not jump when the system time is set.
double ElapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

void CheckSleep(Win32Host& host) {
  Recorder form;
  auto window = host.CreateWindow({"sleep", WindowKind::Popup, 0, false}, &form);
  auto start = std::chrono::steady_clock::now();
  host.Sleep(120);
  // Allows one millisecond for rounding between the host's clock and this one.
  Check(ElapsedMs(start) >= 119, "Sleep(120) waits 120 ms: " + std::to_string(ElapsedMs(start)));

  int ticks = 0;
  auto timer = host.CreateTimer([&] { ++ticks; });
  // So short that a Sleep that served events would soon show a tick.
  timer->SetInterval(1);
  timer->SetEnabled(true);
  host.Sleep(0);
  host.Sleep(-40);
  Check(ticks == 0, "Sleep(0) and Sleep(-40) neither wait nor serve events");

  PostMessageW(HwndOf(*window), WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
  // One pause has to deliver both the posted mouse move and the timer's ticks.
  host.Sleep(60);
  Check(form.Joined() == "move 3,4" && ticks > 0, "Sleep serves input and timers");

  timer->SetEnabled(false);
  window->Close();
}

void CheckModal(Win32Host& host) {
  Recorder below, modal;
  auto under = host.CreateWindow({"below", WindowKind::Dialog, 0, false}, &below);
  under->Show();
  auto over = host.CreateWindow({"modal", WindowKind::Dialog, 0, false}, &modal);
  bool underDisabled = false;
  // ShowModal does not return while the window is open, so the state during it can only be seen
  // from a timer that ticks inside. The same tick closes the window, or the test would hang.
  auto closer = host.CreateTimer([&] {
    underDisabled = !IsWindowEnabled(HwndOf(*under));
    over->Close();
  });
  closer->SetInterval(30);
  closer->SetEnabled(true);
  over->ShowModal();
  closer->SetEnabled(false);
  Check(underDisabled, "the window below is disabled while a modal window is shown");
  Check(IsWindowEnabled(HwndOf(*under)), "and enabled again when it has closed");
  Check(modal.Joined() == "close" && under->IsOpen(), "ShowModal returns once closed");

  // Closes the only window left from inside the loop. Closed by the program, the last window lets
  // RunUntilNoWindows return; closed by the system, it ends the program, as CheckEndings tests.
  auto timer = host.CreateTimer([&] { under->Close(); });
  timer->SetInterval(20);
  timer->SetEnabled(true);
  host.RunUntilNoWindows();
  Check(!under->IsOpen(), "RunUntilNoWindows returns when the last window has closed");
}

// The ways of ending, each in a child process that writes what ran to a file.

std::ofstream* trace = nullptr;

// std::endl flushes each line, because the process may end inside the host without leaving wmain,
// and text still in the stream's buffer would be lost.
void Trace(const std::string& line) { *trace << line << std::endl; }

// Runs in the child. Each way is expected to end the process from inside the host, so "loop
// returned" in the trace and exit code 3 mean that it did not.
int RunEnding(Win32Host& host, const std::wstring& how) {
  Recorder first, second;
  first.onClose = [] { Trace("close first"); };
  second.onClose = [] { Trace("close second"); };
  auto a = host.CreateWindow({"first", WindowKind::Popup, 0, false}, &first);
  auto b = host.CreateWindow({"second", WindowKind::Popup, 0, false}, &second);
  if (how == L"end-program") {
    host.EndProgram();
  } else if (how == L"end-program-with-code") {
    host.EndProgram(7);
  } else if (how == L"close-app-window") {
    // Posted and not sent, so it is handled in the RunUntilNoWindows at the end of this function.
    PostMessageW(host.AppWindow(), WM_CLOSE, 0, 0);
  } else if (how == L"system-close-last") {
    // Like the display's feed: a tick that never returns; the system closes
    // both windows meanwhile.
    b->Close();
    // The second window has been closed by the program, so the first is the last one when its
    // WM_CLOSE arrives. The tick never returns, so the program has to end from within the Sleep.
    auto feed = host.CreateTimer([&] {
      PostMessageW(HwndOf(*a), WM_CLOSE, 0, 0);
      for (;;) host.Sleep(10);
    });
    feed->SetInterval(10);
    feed->SetEnabled(true);
    host.RunUntilNoWindows();
    Trace("feed returned");
  }
  host.RunUntilNoWindows();
  Trace("loop returned");
  return 3;
}

std::string RunChild(const std::wstring& self, const std::wstring& how, DWORD& exitCode) {
  // A relative name with its own text for each way. The child gets no directory of its own and
  // inherits this one, so both processes mean the same file.
  const std::wstring traceFile = L"host_check_" + how + L".txt";
  // Removes a trace left by an earlier run, which could otherwise pass for the output of a child
  // that wrote nothing.
  DeleteFileW(traceFile.c_str());
  // Only the program path is quoted, as it may contain blanks. With the program name this makes
  // the four arguments that wmain looks for.
  std::wstring commandLine = L"\"" + self + L"\" --ending " + how + L" " + traceFile;
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  // CreateProcessW may write into the command line, so it gets the string's own writable buffer.
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    // 999 here and 998 below are exit codes that no case expects, so either way the check fails
    // and its text tells which it was.
    exitCode = 999;
    return "could not start";
  }
  // After 20 seconds the child is ended, as a way of ending that fails may leave it looping
  // forever.
  if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 998);
    // TerminateProcess only starts the ending. Without this wait the exit code could still read as
    // that of a running process.
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::ifstream in(traceFile.c_str());
  std::stringstream text;
  text << in.rdbuf();
  // Closed before the deletion, which Windows would refuse while the file is open here.
  in.close();
  DeleteFileW(traceFile.c_str());
  std::string lines = text.str();
  for (char& ch : lines) {
    // Puts the trace on one line for comparing and printing: two lines become "close second;close
    // first;".
    if (ch == '\n') ch = ';';
  }
  return lines;
}

void CheckEndings(const std::wstring& self) {
  const struct {
    const wchar_t* how;
    const char* trace;
    DWORD exitCode;
  } cases[] = {
      // Newest window first; nothing after EndProgram.
      {L"end-program", "close second;close first;", 0},
      {L"end-program-with-code", "close second;close first;", 7},
      {L"close-app-window", "close second;close first;", 0},
      // The last window closed by the system ends the program.
      {L"system-close-last", "close second;close first;", 0},
  };
  for (const auto& c : cases) {
    DWORD exitCode = 0;
    const std::string got = RunChild(self, c.how, exitCode);
    // Both must match. The right exit code with a close handler left out, or run in the wrong
    // order, still fails.
    Check(exitCode == c.exitCode && got == c.trace, "ending " + Utf8FromWide(c.how) + ": exit " +
                                                        std::to_string(exitCode) + ", ran [" + got +
                                                        "]");
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Win32Host host(GetModuleHandleW(nullptr));
  // Decided before the first check, so a child neither repeats the checks nor starts children
  // itself.
  if (argc == 4 && std::wstring(argv[1]) == L"--ending") {
    // Lives in wmain, so the pointer in trace stays valid for as long as RunEnding runs.
    std::ofstream out(argv[3]);
    trace = &out;
    return RunEnding(host, argv[2]);
  }
  CheckArguments();
  CheckUtf();
  CheckCacheSize();
  CheckCaptions(host);
  CheckWindowStyles(host);
  CheckClosePaths(host);
  CheckEventRouting(host);
  CheckDibDraw(host);
  CheckRefresh(host);
  CheckTimers(host);
  CheckSleep(host);
  CheckModal(host);
  // The name this process was started with, used to start the same program again as a child.
  CheckEndings(argv[0]);
  std::printf("host_check: %d checks, %d failed\n", checks, failures);
  return failures == 0 ? 0 : 1;
}
