/*
 * Turns changed rectangles into commits on one surface, at most one per frame the compositor
 * shows. SetSize comes first, since Present does nothing until there is a width. Damage then
 * gathers rectangles in damage_, and Present calls Commit at once or, while a frame callback is
 * awaited, leaves it to that callback. damage_ holds what changed since the last commit, and each
 * buffer's stale list what that buffer missed while another was shown.
 */
#include "platform/wayland/surface_presenter.h"

#include <algorithm>

#include "platform/wayland/wayland_globals.h"
#include "viewporter-client-protocol.h"

namespace {

// More rectangles than this wait as their bounding box.
constexpr std::size_t kMostRects = 16;
// A third buffer is made while the compositor reads both of the others.
constexpr std::size_t kMostBuffers = 3;

// The list must not be empty, since the box starts from its first rectangle.
PixelRect Bounding(const std::vector<PixelRect>& rects) {
  PixelRect box = rects.front();
  for (const PixelRect& r : rects) {
    box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
           std::max(box.bottom, r.bottom)};
  }
  return box;
}

bool Covers(const PixelRect& outer, const PixelRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// Whether one of the rectangles holds all of r.
bool CoveredBy(const std::vector<PixelRect>& rects, const PixelRect& r) {
  return std::any_of(rects.begin(), rects.end(),
                     [&r](const PixelRect& outer) { return Covers(outer, r); });
}

// The seventeenth rectangle turns the list into one box, so a list built here stays at 16 or
// fewer. The box may take in unchanged pixels, which costs copying but loses no change.
void Merge(std::vector<PixelRect>& into, const PixelRect& r) {
  into.push_back(r);
  if (into.size() > kMostRects) into = {Bounding(into)};
}

}  // namespace

const wl_callback_listener SurfacePresenter::kFrameListener = {
    .done =
        [](void* data, wl_callback* callback, std::uint32_t) {
          auto* self = static_cast<SurfacePresenter*>(data);
          wl_callback_destroy(callback);
          // With no frame awaited, the next Present commits directly; one asked for in the
          // meantime is served below.
          self->frame_ = nullptr;
          if (self->wanted_) self->Commit();
        },
};

SurfacePresenter::SurfacePresenter(WaylandGlobals& globals, wl_surface* surface, Compose compose)
    : globals_(globals), surface_(surface), compose_(std::move(compose)) {}

// A callback left alive would call its listener with a pointer to a presenter that is gone.
SurfacePresenter::~SurfacePresenter() {
  if (frame_) wl_callback_destroy(frame_);
  if (viewport_) wp_viewport_destroy(viewport_);
}

void SurfacePresenter::SetSize(int width, int height, const OutputPixels& pixels) {
  if (width == width_ && height == height_ && pixels.bufferScale == pixels_.bufferScale &&
      pixels.viewport == pixels_.viewport && pixels.logicalWidth == pixels_.logicalWidth &&
      pixels.logicalHeight == pixels_.logicalHeight) {
    return;
  }
  width_ = width;
  height_ = height;
  pixels_ = pixels;
  // Buffers of the old size no longer fit, and old rectangles may lie outside the new one, so
  // damage_ is replaced and not merged.
  buffers_.clear();
  damage_ = {{0, 0, width_, height_}};
  wl_surface_set_buffer_scale(surface_, pixels_.viewport ? 1 : pixels_.bufferScale);
  if (pixels_.viewport && globals_.viewporter) {
    if (!viewport_) viewport_ = wp_viewporter_get_viewport(globals_.viewporter, surface_);
    wp_viewport_set_destination(viewport_, pixels_.logicalWidth, pixels_.logicalHeight);
  } else if (viewport_) {
    wp_viewport_destroy(viewport_);
    viewport_ = nullptr;
  }
}

void SurfacePresenter::Damage(const PixelRect& r) {
  const PixelRect cut = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width_),
                         std::min(r.bottom, height_)};
  if (!cut.Empty()) Merge(damage_, cut);
}

void SurfacePresenter::Present() {
  if (damage_.empty() || !Sized()) return;
  wanted_ = true;
  if (!frame_) Commit();
}

ShmBuffer* SurfacePresenter::FreeBuffer() {
  for (const auto& buffer : buffers_) {
    if (!buffer->Busy()) return buffer.get();
  }
  if (buffers_.size() == kMostBuffers) return nullptr;
  std::unique_ptr<ShmBuffer> made = ShmBuffer::Make(globals_.shm, width_, height_);
  if (!made) return nullptr;
  buffers_.push_back(std::move(made));
  return buffers_.back().get();
}

// The buffer gets what it lacks and what is new, what is new written once
// (a frame that rewrites the whole surface copies it once, not twice); the
// others learn what they now lack.
void SurfacePresenter::Commit() {
  ShmBuffer* buffer = FreeBuffer();
  if (!buffer) return;  // all are read: the next frame callback tries again
  wanted_ = false;
  // What a damaged rectangle holds entirely is written by the next loop: stale 0,0 to 50,50 is
  // skipped when 0,0 to 800,600 is damaged. One covered only by several together is copied twice,
  // which does no harm.
  for (const PixelRect& r : buffer->stale) {
    if (!CoveredBy(damage_, r)) compose_(buffer->Pixels(), width_, r);
  }
  for (const PixelRect& r : damage_) compose_(buffer->Pixels(), width_, r);
  buffer->stale.clear();
  // This must come before damage_ is cleared, or the other buffers would later show old pixels
  // there.
  for (const auto& other : buffers_) {
    if (other.get() == buffer) continue;
    for (const PixelRect& r : damage_) Merge(other->stale, r);
  }
  wl_surface_attach(surface_, buffer->Proxy(), 0, 0);
  for (const PixelRect& r : damage_) {
    wl_surface_damage_buffer(surface_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  damage_.clear();
  // Like the attach and the damage, the frame request takes effect with the next commit, so it has
  // to precede it.
  frame_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frame_, &kFrameListener, this);
  buffer->MarkBusy();
  wl_surface_commit(surface_);
}
