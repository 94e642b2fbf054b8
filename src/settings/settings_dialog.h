// The settings dialog Pikrim_P: shows every setting from the store in its
// controls, lets the user change them, and stores them all when "設定" is
// pressed; every way of leaving it ends the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "common/settings.h"
#include "platform/host.h"
#include "platform/settings_store.h"

class SettingsDialog : public WindowEvents {
 public:
  // showScan shows the scan window modally over the dialog.
  SettingsDialog(Host& host, DialogKit& kit, SettingsStore& store, Settings& settings,
                 std::function<void()> showScan);
  ~SettingsDialog() override;

  // Loads the dialog and shows it modally; returns once it has closed by its
  // close box. "設定" and "ｷｬﾝｾﾙ" end the program instead.
  void ShowModal();

  // Form_Unload: the zoom back into the point the dialog opened from.
  void OnClose() override;

 private:
  // Pic_BGM's click.
  struct MusicBoxEvents : WindowEvents {
    explicit MusicBoxEvents(SettingsDialog& d) : dialog(d) {}
    void OnMouseDown(MouseButton, int, int) override { dialog.ToggleMusic(); }
    SettingsDialog& dialog;
  };

  void Load();
  void CreateControls();
  void CreateRows();
  void GivePointers();
  void FillControls();
  void LaySpacing();         // VS_kankaku Change and Scroll
  void ChooseColor(int i);   // cmd_color(i)
  void ToggleRandom(int i);  // lbl_rdm(i)
  void ToggleMusic();        // Pic_BGM
  void ShowMusic(bool on);
  void SetIconColor(ColorRef color);
  void DrawSample(int k);
  void Save();     // cmd_set
  void Cancel();   // cmd_can
  void NewScan();  // cmd_icon
  void DrawBanner();
  int Scaled(int pixelsAt96) const;
  double Scale() const;  // the screen's, for the sample icons

  Host& host_;
  DialogKit& kit_;
  SettingsStore& store_;
  Settings& settings_;
  std::function<void()> showScan_;
  MusicBoxEvents musicBoxEvents_{*this};
  std::int16_t ZoomX_ = 0, ZoomY_ = 0;
  bool scanShowing_ = false;

  // Containers before what they contain, so the contents go first.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Surface> Pic_Mbl_;
  std::unique_ptr<Picture> Pic_B_, Pic_B1_, Pic_icon_[5], Pic_BGM_, Picture1_, Picture2_;
  std::unique_ptr<Button> cmd_icon_, cmd_color_[2], cmd_set_, cmd_can_;
  std::unique_ptr<ScrollBar> HS_Size_, HS_Fast_, HS_Spec_, VS_kankaku_;
  std::unique_ptr<CheckBox> Chk1_[2];
  std::unique_ptr<ComboBox> BGM_Repeat_;
  std::unique_ptr<Label> lbl_[19], lbl_rdm_[2], lbl_BGM_;
};
