/*
 * Runs the system's modal colour dialog on a copy of the given custom colours and returns the
 * colour chosen.
 */
#include "platform/win32/color_dialog.h"

#include <commdlg.h>

std::optional<ColorRef> ShowColorDialog(HWND owner, HINSTANCE instance,
                                        const ColorRef (&custom)[16]) {
  // The dialog may write into this table, so the caller's constant array is copied and changes to
  // the copy are dropped.
  COLORREF table[16];
  for (int k = 0; k < 16; ++k) table[k] = custom[k];
  CHOOSECOLORW request = {};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  // CHOOSECOLORW declares this field as HWND, hence the cast.
  request.hInstance = reinterpret_cast<HWND>(instance);
  request.lpCustColors = table;
  request.Flags = CC_PREVENTFULLOPEN;
  if (!ChooseColorW(&request)) return std::nullopt;
  return static_cast<ColorRef>(request.rgbResult);
}
