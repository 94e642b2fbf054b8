// The names of the ten stored settings in the settings store (see settings.h
// for where they live), each spelled once. The store matches them without
// regard to ASCII case.
#pragma once

#include <array>

namespace SettingKey {
inline constexpr const char* icon_Size = "icon_Size";
inline constexpr const char* icon_Fast = "icon_Fast";
inline constexpr const char* back_color = "back_color";
inline constexpr const char* icon_color = "icon_color";
inline constexpr const char* color_rdm1 = "color_rdm1";
inline constexpr const char* color_rdm2 = "color_rdm2";
inline constexpr const char* icon_kankaku = "icon_kankaku";
inline constexpr const char* Pc_Spec = "Pc_Spec";
inline constexpr const char* BGM = "BGM";
inline constexpr const char* BGM_Rept = "BGM_Rept";
// Start-up asks for Pc_Spec in lower case; the store takes both for one key.
inline constexpr const char* pc_spec = "pc_spec";
}  // namespace SettingKey

// All ten in store order: the order start-up reads them and the dialog writes them.
inline constexpr std::array<const char*, 10> AllSettingKeys = {
    SettingKey::icon_Size,    SettingKey::icon_Fast,  SettingKey::back_color,
    SettingKey::icon_color,   SettingKey::color_rdm1, SettingKey::color_rdm2,
    SettingKey::icon_kankaku, SettingKey::Pc_Spec,    SettingKey::BGM,
    SettingKey::BGM_Rept};
