// The captions of the program's three captioned windows. A window with any of
// them, whatever its class, blocks a second start.
#pragma once

#include "platform/texts.h"

// The display's and the scan window's, in English: a window shows what
// Host::Text makes of them (the system's own Japanese on Windows).
// TRANSLATORS: the title of the window that shows the icons.
inline constexpr const char* DisplayCaption = N_("Pikrim (Main)");
inline constexpr const char* ScanCaption = N_("Pikrim (Scan)");
// The settings dialog's, which only the Windows program has.
inline constexpr const char* SettingsCaption = "ピクリム(設定)";
