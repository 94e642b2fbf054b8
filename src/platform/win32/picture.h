// A picture box: a child window showing a surface whose pixels are a DIB
// section. Refresh presents the image at once; WM_PAINT repaints from it.
// A box made later lies over the boxes made before it. It may hold pictures
// and controls of its own; it paints under them, so transparent labels show it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/raster/surface.h"
#include "platform/win32/windows_api.h"

class Win32Session;

void RegisterPictureClass(HINSTANCE instance);

// What a form or a picture box makes inside it, as child windows of its
// window: the one Container of the Win32 host, which both answer through.
// Without a window (one that could not be made, or is gone) nothing shows.
class Win32Children {
 public:
  Win32Children(Win32Session& session, HWND parent) : session_(session), parent_(parent) {}

  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) const;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) const;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) const;

 private:
  Win32Session& session_;
  HWND parent_;
};

class Win32Picture final : public Picture {
 public:
  Win32Picture(Win32Session& session, HWND parent, const std::string& name, WindowEvents* events);
  Win32Picture(const Win32Picture&) = delete;
  Win32Picture& operator=(const Win32Picture&) = delete;
  ~Win32Picture() override;

  Surface& Image() override { return image_; }
  void SetBorder(bool border) override;
  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void Refresh() override;
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;
  NativeHandle Handle() const override { return reinterpret_cast<NativeHandle>(hwnd_); }

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void Paint(HWND hwnd);
  void Present(HDC dc);

  Win32Session& session_;
  Surface image_;
  WindowEvents* events_;
  HWND hwnd_ = nullptr;
  Rect bounds_;
};
