// The virtual keyboard's keymap, xkbcommon's us layout, and the key that types a keysym in it.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct KeyStroke {
  std::uint32_t evdevCode;  // the key as the virtual keyboard sends it: xkb's keycode - 8
  std::uint32_t modifiers;  // the modifiers held for its level (Shift for "A"), or 0
};

class UsKeymap {
 public:
  UsKeymap();
  // False when xkbcommon could not compile the layout (no xkb data installed).
  bool Valid() const { return keymap_ != nullptr; }
  // The keymap in xkb's text form, as the virtual keyboard's keymap request takes it.
  std::string Text() const;
  // The key and modifiers that type the keysym of that name ("a", "Escape", "Right"), its
  // lowest level first; none for a name xkb does not know or no key of the layout types.
  std::optional<KeyStroke> StrokeFor(const std::string& keysymName) const;

 private:
  struct ContextFree {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
  };
  struct KeymapFree {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
  };
  std::unique_ptr<xkb_context, ContextFree> context_;
  std::unique_ptr<xkb_keymap, KeymapFree> keymap_;
};
