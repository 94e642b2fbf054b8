// The window procedure of the program's own window classes: the C++ object
// behind a window comes with CreateWindowExW's last argument and is kept in
// GWLP_USERDATA until WM_NCDESTROY; its HandleMessage runs guarded.
#pragma once

#include "platform/win32/guarded.h"
#include "platform/win32/windows_api.h"

template <typename Object>
Object* ObjectOfWindow(HWND hwnd, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* object = reinterpret_cast<Object*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  return object;
}

template <typename Object>
LRESULT CALLBACK WindowProcOf(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Object* object = ObjectOfWindow<Object>(hwnd, message, lParam);
  LRESULT result = 0;
  bool handled = false;
  if (object) {
    RunGuarded([&] {
      result = object->HandleMessage(hwnd, message, wParam, lParam);
      handled = true;
    });
  }
  return handled ? result : DefWindowProcW(hwnd, message, wParam, lParam);
}
