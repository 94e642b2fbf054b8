// The captions of the program's three captioned windows. A window with any of
// them, whatever its class, blocks a second start.
#pragma once

inline constexpr const char* DisplayCaption = "ピクリム(Main)";
inline constexpr const char* ScanCaption = "ピクリム(Scan)";
inline constexpr const char* SettingsCaption = "ピクリム(設定)";
