/*
 * Compiles the us layout and searches it backwards, from a keysym to the key and modifiers that
 * type it. Text and StrokeFor use the keymap unchecked, so Valid must hold before either is
 * called.
 */
#include "us_keymap.h"

#include <cstdlib>

UsKeymap::UsKeymap() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
  if (!context_) return;
  const xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
  keymap_.reset(xkb_keymap_new_from_names(context_.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

std::string UsKeymap::Text() const {
  char* text = xkb_keymap_get_as_string(keymap_.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
  if (!text) return {};
  std::string copy = text;
  std::free(text);
  return copy;
}

std::optional<KeyStroke> UsKeymap::StrokeFor(const std::string& keysymName) const {
  xkb_keysym_t wanted = xkb_keysym_from_name(keysymName.c_str(), XKB_KEYSYM_NO_FLAGS);
  if (wanted == XKB_KEY_NoSymbol) {
    // The exact spelling goes first, which keeps "a" and "A" apart; "escape" still finds Escape
    // here.
    wanted = xkb_keysym_from_name(keysymName.c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
  }
  if (wanted == XKB_KEY_NoSymbol) return std::nullopt;
  xkb_keymap* keymap = keymap_.get();
  const xkb_keycode_t first = xkb_keymap_min_keycode(keymap), last = xkb_keymap_max_keycode(keymap);
  // Level by level, so that a key typing it unshifted wins over one that needs Shift.
  for (xkb_level_index_t level = 0; level < 8; ++level) {
    for (xkb_keycode_t key = first; key <= last; ++key) {
      if (level >= xkb_keymap_num_levels_for_key(keymap, key, 0)) continue;
      const xkb_keysym_t* syms = nullptr;
      const int count = xkb_keymap_key_get_syms_by_level(keymap, key, 0, level, &syms);
      // A level typing several keysyms at once is no match for a single one.
      if (count != 1 || syms[0] != wanted) continue;
      xkb_mod_mask_t masks[4] = {};
      const std::size_t found = xkb_keymap_key_get_mods_for_level(keymap, key, 0, level, masks, 4);
      // No modifiers reach this shifted level, so the stroke could not be sent.
      if (level > 0 && found == 0) continue;
      // For "a", xkb's keycode 38 becomes evdev code 30.
      return KeyStroke{key - 8, found > 0 ? masks[0] : 0};
    }
  }
  return std::nullopt;
}
