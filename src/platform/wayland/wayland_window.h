// A window of the program on a Wayland compositor: a layer-shell surface
// over a whole output (the display, and black covers of the other outputs),
// one centred over the desktop (the scan window), an xdg toplevel where the
// compositor has no layer shell, or the ordinary window of windowed mode. Its
// picture boxes are rectangles of its one surface.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/linux/input_routing.h"
#include "platform/wayland/output_pixels.h"
#include "platform/wayland/wayland_canvas.h"
#include "platform/wayland/wayland_session.h"

struct wp_fractional_scale_v1;
struct zwlr_layer_surface_v1;
struct xdg_surface;
struct xdg_toplevel;
class SurfacePresenter;

class WaylandWindow final : public Window {
 public:
  WaylandWindow(WaylandSession& session, const WindowSpec& look, WindowEvents* events);
  WaylandWindow(const WaylandWindow&) = delete;
  WaylandWindow& operator=(const WaylandWindow&) = delete;
  ~WaylandWindow() override;

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void SetClientSize(int w, int h) override;
  void Show() override;
  void ShowModal() override;
  void Close() override;
  bool IsOpen() const override { return canvas_.open; }
  bool Closing() const { return closing_; }
  NativeHandle Handle() const override { return 0; }
  // A Wayland surface has no parent of another program.
  void MakeChildOf(NativeHandle) override {}
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;

  wl_surface* Target() const { return surface_; }
  WindowEvents* Events() const { return events_; }
  // Device pixels per logical pixel of the surface, for the pointer's place.
  double Factor() const { return pixels_.factor; }
  // Input whose surface is this window's, in its pixels.
  void HandleInput(const InputEvent& event);

 private:
  enum class Role { Cover, Centred, Toplevel, Own };

  Role ChooseRole() const;
  // A cover, or the full-screen toplevel in its place: the output's size, not the bounds.
  bool CoversOutput() const;
  void MakeLayerSurface(wl_output* output, bool wholeOutput);
  void MakeToplevel(wl_output* fullScreenOn);
  void Configured(std::uint32_t width, std::uint32_t height);
  // Hears the compositor's preferred scale of a surface drawn through a viewport.
  void FollowFractionalScale();
  void PreferredScale(std::uint32_t scale120);
  void SizeFrames();
  void Compose(Pixel* pixels, int stride, const PixelRect& r) const;
  void DestroySurface();
  bool PressControls(int x, int y);

  static const struct zwlr_layer_surface_v1_listener kLayerListener;
  static const struct xdg_surface_listener kXdgSurfaceListener;
  static const struct xdg_toplevel_listener kToplevelListener;
  static const struct wp_fractional_scale_v1_listener kFractionalListener;

  WaylandSession& session_;
  WindowSpec look_;
  WindowEvents* events_;
  WaylandCanvas canvas_;
  Rect bounds_;
  Role role_ = Role::Centred;
  OutputPixels pixels_;
  wl_surface* surface_ = nullptr;
  zwlr_layer_surface_v1* layer_ = nullptr;
  xdg_surface* xdgSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  wp_fractional_scale_v1* fractional_ = nullptr;
  std::uint32_t preferred120_ = 0;  // the last preferred scale told, in 120ths
  std::unique_ptr<SurfacePresenter> frames_;
  int configuredWidth_ = 0, configuredHeight_ = 0;  // logical, from the last configure
  bool configured_ = false, closing_ = false, shown_ = false;
};
