#include "platform/x11/x11_color_names.h"

#include <X11/Xlib.h>

#include <memory>

namespace {

// One connection for every lookup of a command line: an X server with no
// other client resets when its last one leaves and refuses new ones meanwhile.
class ColorDatabase {
 public:
  ColorDatabase() = default;
  ColorDatabase(const ColorDatabase&) = delete;
  ColorDatabase& operator=(const ColorDatabase&) = delete;
  ~ColorDatabase() {
    if (display_) XCloseDisplay(display_);
  }

  ColorNameResult LookUp(const std::string& name) {
    if (!tried_) {
      display_ = XOpenDisplay(nullptr);
      tried_ = true;
    }
    if (!display_) return {ColorNameStatus::NoDatabase};
    XColor exact{};
    if (!XParseColor(display_, DefaultColormap(display_, DefaultScreen(display_)), name.c_str(),
                     &exact)) {
      return {ColorNameStatus::Unknown};
    }
    // X channels are 16 bits; a colour's are 8.
    const ColorRef red = exact.red >> 8, green = exact.green >> 8, blue = exact.blue >> 8;
    return {ColorNameStatus::Found, red | green << 8 | blue << 16};
  }

 private:
  Display* display_ = nullptr;
  bool tried_ = false;
};

}  // namespace

ColorNameLookup X11ColorNameLookup() {
  auto database = std::make_shared<ColorDatabase>();
  return [database](const std::string& name) { return database->LookUp(name); };
}
