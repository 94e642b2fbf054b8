// The window system as the program sees it: windows with picture boxes,
// timers, the event pump, the pointer, the user's language and the end of the
// program. The Win32 backend builds it on real windows; the test host delivers
// scripted events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "platform/texts.h"

using NativeHandle = std::uintptr_t;  // a window handle as a number (HWND on Windows)

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct Point {
  int x = 0, y = 0;
};

enum class MouseButton { Left, Right, Middle };

// Handlers of one window or picture box. Every handler runs on the one
// user-interface thread, nested in the event pump.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void OnMouseDown(MouseButton, int /*x*/, int /*y*/) {}
  virtual void OnMouseMove(int /*x*/, int /*y*/) {}
  virtual void OnKeyDown(int /*virtualKey*/) {}
  // The close handler: runs once whenever the window closes, by the program
  // or by the system, before the window is gone.
  virtual void OnClose() {}
  // The system changed the screen's resolution or its monitors
  // (WM_DISPLAYCHANGE), or its scaling (WM_DPICHANGED), so a layout made for
  // the old screen may no longer fit. Heard by top-level windows only.
  virtual void OnDisplayChange() {}
};

enum class WindowKind {
  Popup,    // no border, no caption, not in the task bar (display, preview)
  Dialog,   // caption and close box, fixed size (settings dialog)
  Sizable,  // an ordinary resizable frame with caption bar (scan window)
};

struct WindowSpec {
  std::string caption;  // UTF-8
  WindowKind kind = WindowKind::Popup;
  ColorRef backColor = 0;
  bool topmost = false;
};

// The font of a control's text.
struct FontSpec {
  std::string face;  // UTF-8
  double points = 9.0;
  // The Shift-JIS character set. Where the face is missing, the system's own
  // font for Japanese text stands in.
  bool shiftJis = false;
};

// A control shown in a window or inside a picture box; positions are pixels
// of its container's client area.
class Control {
 public:
  virtual ~Control() = default;
  virtual void SetBounds(int x, int y, int w, int h) = 0;
  virtual Rect Bounds() const = 0;
  virtual void SetText(const std::string& text) = 0;  // UTF-8
  virtual const std::string& Text() const = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  // The system's own handle of the control (its HWND on Windows); 0 where it has none.
  virtual NativeHandle Handle() const = 0;
};

struct LabelStyle {
  bool transparent = true;  // the container shows through around the text
  ColorRef backColor = 0x00FFFFFF;
  ColorRef textColor = 0;
  bool border = false;    // a single sunken border
  bool wordWrap = true;   // false: one line, cut at the right edge
  bool autoSize = false;  // its size follows its text (one line)
};

// A label's caption may reach the screen a moment after SetText when texts
// follow each other quickly; Text() is always the latest.
class Label : public Control {};

class Button : public Control {};

class Picture;

// What holds pictures and controls: a window's client area or a picture box.
// A control made later lies over those made before it.
class Container {
 public:
  virtual ~Container() = default;
  // A picture box; its events go to `events` (may be null).
  virtual std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) = 0;
  virtual std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) = 0;
  // onClick runs on a click, nested in the event pump.
  virtual std::unique_ptr<Button> CreateButton(const std::string& name,
                                               std::function<void()> onClick) = 0;
  // The system's own handle of the window or box (its HWND on Windows); 0 where it has none.
  virtual NativeHandle Handle() const = 0;
};

// A visible picture box: a surface shown in a child area of its container.
class Picture : public Container {
 public:
  virtual Surface& Image() = 0;
  // A single sunken border inside the box's bounds; the image is what lies within it.
  virtual void SetBorder(bool border) = 0;
  // Places the box in its container's client area, w x h with its border, and
  // sizes its image to the inside.
  virtual void SetBounds(int x, int y, int w, int h) = 0;
  virtual Rect Bounds() const = 0;
  // Shows the persistent image on the screen at once.
  virtual void Refresh() = 0;
};

class Window : public Container {
 public:
  virtual void SetBounds(int x, int y, int w, int h) = 0;  // screen pixels
  virtual Rect Bounds() const = 0;
  // Sizes the window so that its client area is w x h; keeps its top-left corner.
  virtual void SetClientSize(int w, int h) = 0;
  virtual void Show() = 0;
  // Shows the window and returns once it has closed; its events run meanwhile.
  virtual void ShowModal() = 0;
  // Runs the close handler, then removes the window. Closing twice is a no-op.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Makes the window a child of another program's window (WS_CHILD, SetParent).
  virtual void MakeChildOf(NativeHandle parent) = 0;
};

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(int ms) = 0;
  virtual int Interval() const = 0;
  // Ticks run only while the thread waits for events or pumps them; a tick
  // handler may disable its own timer.
  virtual void SetEnabled(bool on) = 0;
  virtual bool Enabled() const = 0;
};

// Thrown by the test host's EndProgram, so a test can watch the program end.
struct ProgramEnded {};

class Host : public Texts {
 public:
  // The primary monitor's size in pixels.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // The rectangles of every other monitor, in screen pixels.
  virtual std::vector<Rect> OtherMonitors() const { return {}; }
  // Pixels per inch of the screen: layouts given at 96 scale by Dpi() / 96.
  virtual int Dpi() const { return 96; }

  virtual std::unique_ptr<Window> CreateWindow(const WindowSpec& look, WindowEvents* events) = 0;
  // An off-screen surface that the system's drawing calls can also draw into.
  virtual std::unique_ptr<Surface> CreateSurface(const std::string& name) = 0;
  virtual std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) = 0;

  // Whether a top-level window with exactly this caption exists, whatever its class.
  virtual bool WindowWithCaptionExists(const std::string& caption) = 0;
  virtual std::optional<Rect> WindowRect(NativeHandle window) = 0;

  // The system's caption animation between two screen rectangles (none where
  // the system has it switched off).
  virtual void AnimateCaption(NativeHandle window, Rect from, Rect to) = 0;

  virtual void ShowCursor(bool show) = 0;
  virtual std::optional<Point> CursorPos() = 0;

  // Lets every pending mouse, key, timer and paint event run, nested, then returns.
  virtual void PumpEvents() = 0;
  // For a loop that lets events run after every small step (the scan, after
  // every directory entry): as PumpEvents, except that a host whose pump is
  // costly may return at once when it pumped a moment (a few milliseconds) ago.
  virtual void PumpEventsIfDue() { PumpEvents(); }
  // Waits ms milliseconds (none when ms <= 0) while still serving events.
  virtual void Sleep(int ms) = 0;
  // Serves events until no window of the program is open.
  virtual void RunUntilNoWindows() = 0;
  // Runs the close handlers of every open window, then ends the program.
  [[noreturn]] virtual void EndProgram() = 0;

  // Microseconds from an arbitrary start; never goes backwards.
  virtual std::uint64_t NowMicros() = 0;
  // Says one line to the user outside the windows (a terminal's, a saver
  // daemon's log); a system without such a place says nothing.
  virtual void Report(const std::string& /*line*/) {}
  // The texts as written, in English, unless the host speaks another language.
  std::string Text(const char* english) const override { return english; }
};

// ---- The controls of the settings dialog ----

// A horizontal scroll bar with a whole-number value in [min, max].
class ScrollBar : public Control {
 public:
  virtual void SetRange(int min, int max) = 0;
  // small: an arrow click; large: a click beside the thumb.
  virtual void SetSteps(int small, int large) = 0;
  // Sets the value, brought into the range. Runs no handler.
  virtual void SetValue(int value) = 0;
  virtual int Value() const = 0;
};

// A check box without a caption: 0 clear, 1 ticked. A click toggles it.
class CheckBox : public Control {
 public:
  virtual void SetValue(int value) = 0;
  virtual int Value() const = 0;
};

// A combo box whose text the user may type or pick from its list.
class ComboBox : public Control {
 public:
  virtual void AddItem(const std::string& text) = 0;  // UTF-8
  virtual int ItemCount() const = 0;
};

struct ScrollEvents {
  std::function<void()> onChange;  // after a click, or at the end of a drag
  std::function<void()> onScroll;  // while the thumb is dragged
};

// The edges DrawEdge draws.
inline constexpr int EdgeRaised = 5;   // EDGE_RAISED
inline constexpr int EdgeSunken = 10;  // EDGE_SUNKEN

// What the settings dialog and the preview need beyond Container: the further
// controls, the pointing-hand pointer, the colour dialog and the few system
// drawing calls they use.
class DialogKit {
 public:
  virtual ~DialogKit() = default;
  virtual std::unique_ptr<ScrollBar> CreateScrollBar(Container& in, const std::string& name,
                                                     ScrollEvents events) = 0;
  virtual std::unique_ptr<CheckBox> CreateCheckBox(Container& in, const std::string& name) = 0;
  virtual std::unique_ptr<ComboBox> CreateComboBox(Container& in, const std::string& name) = 0;
  // An underlined label that answers a click.
  virtual std::unique_ptr<Label> CreateClickLabel(Container& in, const std::string& name,
                                                  const LabelStyle& style,
                                                  std::function<void()> onClick) = 0;
  // The pointing hand (32 x 32, hot spot 12, 1) over the control or box.
  virtual void SetHandPointer(Control& control) = 0;
  virtual void SetHandPointer(Picture& box) = 0;
  // The system colour dialog owned by `owner`, without its custom-colour part,
  // with `custom` as its 16 custom colours; empty when the user cancels.
  virtual std::optional<ColorRef> ChooseColor(Window& owner, const ColorRef (&custom)[16]) = 0;
  // The system colour number k (GetSysColor).
  virtual ColorRef SystemColor(int index) = 0;
  // A three-dimensional edge of the given kind along the four sides of r.
  virtual void DrawEdge(Surface& target, Rect r, int edge) = 0;
  // Draws the program's own icon, size x size pixels, at (x, y) over what is there.
  virtual void DrawProgramIcon(Surface& target, int x, int y, int size) = 0;
};
