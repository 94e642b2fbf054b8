#include "platform/wayland/wayland_window.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fractional-scale-v1-client-protocol.h"
#include "platform/linux/window_closing.h"
#include "platform/wayland/surface_presenter.h"
#include "platform/wayland/wayland_globals.h"
#include "platform/wayland/wayland_picture.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

// How long a new surface may wait for the compositor's first configure.
constexpr int kConfigureMs = 3000;

WaylandWindow* Self(void* data) { return static_cast<WaylandWindow*>(data); }

int LogicalOf(int device, double factor) {
  return std::max(1, static_cast<int>(std::ceil(device / factor)));
}

}  // namespace

const zwlr_layer_surface_v1_listener WaylandWindow::kLayerListener = {
    .configure =
        [](void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial, std::uint32_t width,
           std::uint32_t height) {
          zwlr_layer_surface_v1_ack_configure(layer, serial);
          Self(data)->Configured(width, height);
        },
    // The output went: the display's layout no longer fits.
    .closed =
        [](void* data, zwlr_layer_surface_v1*) {
          if (WindowEvents* events = Self(data)->Events()) events->OnDisplayChange();
        },
};

const xdg_surface_listener WaylandWindow::kXdgSurfaceListener = {
    .configure = [](void*, xdg_surface* surface,
                    std::uint32_t serial) { xdg_surface_ack_configure(surface, serial); },
};

const xdg_toplevel_listener WaylandWindow::kToplevelListener = {
    .configure =
        [](void* data, xdg_toplevel*, int width, int height, wl_array*) {
          Self(data)->Configured(static_cast<std::uint32_t>(std::max(width, 0)),
                                 static_cast<std::uint32_t>(std::max(height, 0)));
        },
    .close = [](void* data, xdg_toplevel*) { Self(data)->Close(); },
    .configure_bounds = [](void*, xdg_toplevel*, int, int) {},
    .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {},
};

const wp_fractional_scale_v1_listener WaylandWindow::kFractionalListener = {
    .preferred_scale = [](void* data, wp_fractional_scale_v1*,
                          std::uint32_t scale) { Self(data)->PreferredScale(scale); },
};

WaylandWindow::WaylandWindow(WaylandSession& session, const WindowSpec& look, WindowEvents* events)
    : session_(session), look_(look), events_(events), canvas_(session) {
  session_.WindowOpened(this);
}

// Destroyed without its close handler, as a window whose form goes with it.
WaylandWindow::~WaylandWindow() {
  if (canvas_.open) {
    session_.WindowGone(this);
    DestroySurface();
  }
}

void WaylandWindow::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  if (shown_ && canvas_.open && layer_ && role_ == Role::Centred) {
    zwlr_layer_surface_v1_set_size(layer_, LogicalOf(w, pixels_.factor),
                                   LogicalOf(h, pixels_.factor));
    SizeFrames();
  }
}

void WaylandWindow::SetClientSize(int w, int h) { SetBounds(bounds_.left, bounds_.top, w, h); }

WaylandWindow::Role WaylandWindow::ChooseRole() const {
  const bool display = look_.kind == WindowKind::Popup && look_.topmost;
  if (display && !look_.caption.empty() && session_.OwnWindow()) return Role::Own;
  if (display) return session_.Globals().layerShell ? Role::Cover : Role::Toplevel;
  return session_.Globals().layerShell ? Role::Centred : Role::Toplevel;
}

// The surface is made when the window shows, on the output its bounds lie on,
// and shown once the compositor has told its size.
void WaylandWindow::Show() {
  if (!canvas_.open || shown_) return;
  shown_ = true;
  for (WaylandPicture* picture : canvas_.boxes) picture->ShowControls();
  role_ = ChooseRole();
  const std::optional<PlacedOutput> output = session_.OutputAt(bounds_);
  pixels_ = output ? output->pixels : session_.GridOutput().pixels;
  switch (role_) {
    case Role::Own: {
      const OwnToplevel& own = *session_.OwnWindow();
      surface_ = own.surface;
      pixels_ = own.pixels;
      configured_ = true;
      break;
    }
    case Role::Cover:
      MakeLayerSurface(output ? output->output : nullptr, true);
      break;
    case Role::Centred:
      MakeLayerSurface(nullptr, false);
      break;
    case Role::Toplevel:
      MakeToplevel(look_.kind == WindowKind::Popup && output ? output->output : nullptr);
      break;
  }
  FollowFractionalScale();
  session_.ServeUntil([this] { return configured_ || !canvas_.open; }, kConfigureMs);
  if (!canvas_.open) return;
  frames_ = std::make_unique<SurfacePresenter>(
      session_.Globals(), surface_,
      [this](Pixel* pixels, int stride, const PixelRect& r) { Compose(pixels, stride, r); });
  canvas_.frames = frames_.get();
  SizeFrames();
  wl_display_flush(session_.Connection());
}

void WaylandWindow::MakeLayerSurface(wl_output* output, bool wholeOutput) {
  WaylandGlobals& globals = session_.Globals();
  surface_ = wl_compositor_create_surface(globals.compositor);
  layer_ = zwlr_layer_shell_v1_get_layer_surface(globals.layerShell, surface_, output,
                                                 ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "pikrim");
  zwlr_layer_surface_v1_add_listener(layer_, &kLayerListener, this);
  if (wholeOutput) {
    zwlr_layer_surface_v1_set_anchor(
        layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_size(layer_, 0, 0);
    // Over panels too, which keep no room from it.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
  } else {
    zwlr_layer_surface_v1_set_size(layer_, LogicalOf(bounds_.Width(), pixels_.factor),
                                   LogicalOf(bounds_.Height(), pixels_.factor));
  }
  // The display hears every key, as the form that previews keys does on Windows.
  const bool display = wholeOutput && !look_.caption.empty();
  const bool onDemand = zwlr_layer_surface_v1_get_version(layer_) >=
                        ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_ON_DEMAND_SINCE_VERSION;
  zwlr_layer_surface_v1_set_keyboard_interactivity(
      layer_, display                    ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE
              : onDemand && !wholeOutput ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_ON_DEMAND
                                         : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
  wl_surface_commit(surface_);
}

void WaylandWindow::MakeToplevel(wl_output* fullScreenOn) {
  WaylandGlobals& globals = session_.Globals();
  surface_ = wl_compositor_create_surface(globals.compositor);
  xdgSurface_ = xdg_wm_base_get_xdg_surface(globals.wmBase, surface_);
  xdg_surface_add_listener(xdgSurface_, &kXdgSurfaceListener, this);
  toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
  xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
  xdg_toplevel_set_title(toplevel_, look_.caption.c_str());
  xdg_toplevel_set_app_id(toplevel_, "pikrim");
  if (look_.kind == WindowKind::Popup) xdg_toplevel_set_fullscreen(toplevel_, fullScreenOn);
  wl_surface_commit(surface_);
}

// The first configure shows the window. A later one of another size leaves a
// display laid out for the old one: its form hears of it as a display change.
void WaylandWindow::Configured(std::uint32_t width, std::uint32_t height) {
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  if (!configured_) {
    configured_ = true;
    configuredWidth_ = w;
    configuredHeight_ = h;
    return;
  }
  if (w == configuredWidth_ && h == configuredHeight_) return;
  configuredWidth_ = w;
  configuredHeight_ = h;
  if (CoversOutput() && events_) events_->OnDisplayChange();
}

void WaylandWindow::FollowFractionalScale() {
  wp_fractional_scale_manager_v1* manager = session_.Globals().fractionalScale;
  if (!manager || !pixels_.viewport || role_ == Role::Own) return;
  fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(manager, surface_);
  wp_fractional_scale_v1_add_listener(fractional_, &kFractionalListener, this);
}

// A scale that moves away from the one the display was laid out at is a
// display change; one that arrives at it (a first guess corrected) is not.
void WaylandWindow::PreferredScale(std::uint32_t scale120) {
  const auto atLayout = [this](std::uint32_t scale) {
    return std::abs(scale / 120.0 - pixels_.factor) < 1.0 / 120;
  };
  const bool movedAway = preferred120_ != 0 && atLayout(preferred120_) && !atLayout(scale120);
  preferred120_ = scale120;
  if (movedAway && CoversOutput() && events_) events_->OnDisplayChange();
}

bool WaylandWindow::CoversOutput() const {
  return role_ == Role::Cover || (role_ == Role::Toplevel && look_.kind == WindowKind::Popup);
}

// A surface covering an output is the output's device size; another is its
// bounds, rounded up to whole logical pixels under an integer buffer scale.
void WaylandWindow::SizeFrames() {
  if (!frames_) return;
  int width = bounds_.Width(), height = bounds_.Height();
  if (CoversOutput()) {
    width = pixels_.deviceWidth;
    height = pixels_.deviceHeight;
  }
  OutputPixels shown = pixels_;
  if (role_ != Role::Own && !CoversOutput()) {
    shown.logicalWidth = LogicalOf(width, pixels_.factor);
    shown.logicalHeight = LogicalOf(height, pixels_.factor);
    if (!shown.viewport) {
      width = shown.logicalWidth * shown.bufferScale;
      height = shown.logicalHeight * shown.bufferScale;
    }
  }
  frames_->SetSize(std::max(width, 1), std::max(height, 1), shown);
  frames_->Present();
}

// The window's background where no picture's image lies, then the images:
// a pixel under an image is written once.
void WaylandWindow::Compose(Pixel* pixels, int stride, const PixelRect& r) const {
  std::vector<PixelRect> bare = {r};
  for (const WaylandPicture* picture : canvas_.boxes) {
    const Rect at = picture->ImageInWindow();
    bare = Outside(bare, {at.left, at.top, at.right, at.bottom});
  }
  const Pixel back = PixelFromColorRef(look_.backColor);
  for (const PixelRect& b : bare) {
    for (int y = b.top; y < b.bottom; ++y) {
      std::fill_n(pixels + static_cast<std::size_t>(y) * stride + b.left, b.right - b.left, back);
    }
  }
  for (const WaylandPicture* picture : canvas_.boxes) picture->CopyWithin(r, pixels, stride);
}

void WaylandWindow::ShowModal() {
  Show();
  session_.ServeUntil([this] { return !canvas_.open; });
}

// The window is gone after its close handler, also when the handler ends the program.
void WaylandWindow::Close() {
  if (!canvas_.open || closing_) return;
  closing_ = true;
  const auto gone = [this] {
    canvas_.open = false;
    session_.WindowGone(this);
    DestroySurface();
    wl_display_flush(session_.Connection());
  };
  CloseAfterHandler(events_, gone);
}

void WaylandWindow::DestroySurface() {
  canvas_.frames = nullptr;
  frames_.reset();
  if (fractional_) wp_fractional_scale_v1_destroy(fractional_);
  fractional_ = nullptr;
  if (layer_) zwlr_layer_surface_v1_destroy(layer_);
  if (toplevel_) xdg_toplevel_destroy(toplevel_);
  if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
  // The windowed mode's surface is the host's.
  if (surface_ && role_ != Role::Own) wl_surface_destroy(surface_);
  layer_ = nullptr;
  toplevel_ = nullptr;
  xdgSurface_ = nullptr;
  surface_ = nullptr;
}

std::unique_ptr<Picture> WaylandWindow::CreatePicture(const std::string& name,
                                                      WindowEvents* events) {
  return WaylandChildren(canvas_, nullptr).CreatePicture(name, events);
}

std::unique_ptr<Label> WaylandWindow::CreateLabel(const std::string& name,
                                                  const LabelStyle& style) {
  return WaylandChildren(canvas_, nullptr).CreateLabel(name, style);
}

std::unique_ptr<Button> WaylandWindow::CreateButton(const std::string& name,
                                                    std::function<void()> onClick) {
  return WaylandChildren(canvas_, nullptr).CreateButton(name, std::move(onClick));
}

// The box made last lies on top. A click may close the window, so nothing follows it.
bool WaylandWindow::PressControls(int x, int y) {
  const std::vector<WaylandPicture*> pictures = canvas_.boxes;
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
    if ((*it)->PressControls(x, y)) return true;
  }
  return false;
}

// The windowed mode's window hears only q and Escape, which end the program,
// as the X11 program's ordinary window does.
void WaylandWindow::HandleInput(const InputEvent& event) {
  if (!canvas_.open) return;
  if (role_ == Role::Own) {
    if (event.kind == InputEvent::Kind::Key &&
        (event.keysym == XKB_KEY_q || event.keysym == XKB_KEY_Q ||
         event.keysym == XKB_KEY_Escape)) {
      session_.EndProgram();
    }
    return;
  }
  if (event.kind == InputEvent::Kind::Press && event.button == 1 &&
      PressControls(event.x, event.y)) {
    return;
  }
  std::vector<InputArea> areas;
  areas.reserve(canvas_.boxes.size());
  for (WaylandPicture* picture : canvas_.boxes)
    areas.push_back({picture->ImageInWindow(), picture->Events()});
  DeliverInput(event, events_, areas);
}
