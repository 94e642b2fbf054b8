/*
 * Collects the distinct rectangles of the CRTCs that show something, then makes the front one the
 * primary and the rest the others. The layout starts as the whole screen. It is returned like that
 * when XRandR is missing or too old or no CRTC is active, so the primary is filled in on every
 * path.
 */
#include "platform/x11/monitors.h"

#include <algorithm>

namespace {

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The rectangles of the active CRTCs, a mirrored one once; the primary
// output's CRTC first when there is one.
std::vector<Rect> ActiveCrtcs(Display* display, XWindow root) {
  std::vector<Rect> rects;
  // Takes the state the server already holds; XRRGetScreenResources would poll the hardware, which
  // can be slow.
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (!resources) return rects;
  RRCrtc primaryCrtc = None;
  if (const RROutput primary = XRRGetOutputPrimary(display, root)) {
    if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, primary)) {
      // None for an output that is off, which then matches no CRTC below.
      primaryCrtc = output->crtc;
      XRRFreeOutputInfo(output);
    }
  }
  for (int i = 0; i < resources->ncrtc; ++i) {
    XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
    if (!crtc) continue;
    if (crtc->mode != None && crtc->width > 0 && crtc->height > 0) {
      // Right and bottom are exclusive: 1920 wide at x = 1920 spans 1920 to 3840.
      const Rect r = {crtc->x, crtc->y, crtc->x + static_cast<int>(crtc->width),
                      crtc->y + static_cast<int>(crtc->height)};
      const bool seen =
          std::any_of(rects.begin(), rects.end(), [&](const Rect& s) { return SameRect(s, r); });
      if (!seen) {
        if (resources->crtcs[i] == primaryCrtc) {
          rects.insert(rects.begin(), r);
        } else {
          rects.push_back(r);
        }
      }
    }
    XRRFreeCrtcInfo(crtc);
  }
  XRRFreeScreenResources(resources);
  return rects;
}

}  // namespace

bool MonitorLayout::operator==(const MonitorLayout& other) const {
  // Order counts. The sizes go first, since this std::equal does not check where the second list
  // ends.
  return SameRect(primary, other.primary) && others.size() == other.others.size() &&
         std::equal(others.begin(), others.end(), other.others.begin(), SameRect);
}

// Without XRandR, or without a usable primary, the first monitor or the
// whole screen stands in for it.
MonitorLayout ReadMonitorLayout(Display* display, int screen) {
  const XWindow root = RootWindow(display, screen);
  MonitorLayout layout;
  layout.primary = {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  // The current-resources and primary-output calls came with version 1.3.
  if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
      !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 3)) {
    return layout;
  }
  std::vector<Rect> crtcs = ActiveCrtcs(display, root);
  if (crtcs.empty()) return layout;
  layout.primary = crtcs.front();
  layout.others.assign(crtcs.begin() + 1, crtcs.end());
  return layout;
}
