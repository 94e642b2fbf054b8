// Xlib and its extensions, for the X11 host only. Xlib names its window id
// type Window (and XRender its picture id Picture), as the host interface
// names its classes; here they are XWindow and XPicture.
#pragma once

#include "platform/host.h"

#define Window XWindow
#define Picture XPicture
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>
#include <X11/keysym.h>
#undef Window
#undef Picture
