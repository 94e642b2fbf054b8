#include "apps/x11/startup_wiring.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/x11/no_icons_notice.h"
#include "display/display_form.h"
#include "iconlist/held_icon_list.h"
#include "iconlist/icon_list.h"
#include "iconlist/list_scale.h"
#include "iconlist/rule_by_place.h"
#include "iconlist/scan_window.h"
#include "iconlist/theme_icons.h"
#include "platform/clock_random.h"
#include "platform/dpi.h"
#include "platform/linux/steady_clock.h"
#include "platform/texts.h"
#include "platform/x11/file_settings_store.h"
#include "platform/x11/no_mci.h"
#include "platform/x11/pixbuf_icon_source.h"
#include "platform/x11/posix_files.h"
#include "platform/x11/scan_places.h"
#include "platform/x11/xdg_places.h"
#include "stage/frame_record.h"
#include "startup/load_settings.h"
#include "startup/main.h"

namespace {

// The windows start-up opens on X11: the display and the scan window. The
// settings are options and a file there, and there is no Windows preview, so
// it has no control panel forms and starts in run mode only.
class X11StartupForms final : public StartupForms {
 public:
  X11StartupForms(IconSource& icons, std::vector<std::string> iconFolders,
                  const SaverOptions& options)
      : icons_(icons), iconFolders_(std::move(iconFolders)), options_(options) {}

  // The icons start to arrive only after the show, so a forced fill or clear
  // set then governs the first cycle already.
  void ShowDisplay(Program& program) override {
    display_ = std::make_unique<DisplayForm>(
        program.host, SaverSystemRun, program.random, program.settings, icons_, mci_,
        [&program] { return OpenIconListOrHeld(program.files, program.HeldIconList); },
        KeyEnding::AnyKey);
    display_->SetNoIconsNotice(
        MakeNoIconsNotice(program.host, DriveRoots(program.files.DriveList())));
    display_->Show();
    display_->Context().forcedFill = options_.fill;
    display_->Context().forcedClear = options_.clear;
    RecordFramesIfAsked(program.host);
  }
  // In the icon folders one file per icon and theme, of the size that shows
  // best at the display's icon size; in the Windows places every file of the
  // six kinds that holds an icon.
  void ShowScanModal(Program& program) override {
    ThemeIconRule themes(program.files, iconFolders_,
                         ScaledFrom96(program.settings.icon_Size, program.host.Dpi()));
    ExecutableIconRule windows(icons_);
    std::vector<RuleByPlace::Place> themePlaces;
    for (const std::string& folder : iconFolders_) themePlaces.push_back({folder, themes});
    RuleByPlace rule(std::move(themePlaces), windows);
    ScanWindow scan(program.host, program.files, rule, program.ListReady);
    scan.OnListStored([&program] { KeepListDpi(program.files, program.host.Dpi()); });
    scan.ShowModal();
    program.HeldIconList = scan.HeldList();
  }

 private:
  // PIKRIM_FRAME_RECORD names a file for the frame record (bench/'s replays).
  void RecordFramesIfAsked(Host& host) {
    const char* path = std::getenv("PIKRIM_FRAME_RECORD");
    if (!path || !*path) return;
    recordFile_.open(path, std::ios::trunc);
    if (!recordFile_) return host.Report(std::string("cannot write the frame record ") + path);
    record_ = std::make_unique<FrameRecord>(recordFile_);
    display_->Context().frameRecord = record_.get();
  }

  IconSource& icons_;
  std::vector<std::string> iconFolders_;
  const SaverOptions& options_;
  NoMci mci_;
  // Before the display, which draws into the record while it lives.
  std::ofstream recordFile_;
  std::unique_ptr<FrameRecord> record_;
  std::unique_ptr<DisplayForm> display_;
};

}  // namespace

void RunPikrim(Host& host, const SaverOptions& options) {
  std::optional<FileSettingsStore> file;
  NoStoredSettings none;
  if (StoredSettingsApply(options)) {
    file.emplace(SettingsFilePath());
    if (!file->ReadFailure().empty()) {
      host.Report(FillIn(host.Text(N_("%s; using the default settings")), {file->ReadFailure()}));
    }
  }
  OptionsOverStore store(file ? static_cast<SettingsStore&>(*file) : none, options);
  const XdgEnvironment places = ProcessXdgEnvironment();
  const std::vector<std::string> iconFolders = IconFolders(places);
  PosixFiles files(ProcessScanPlaces(iconFolders, places.home), IconListFolderOf(places));
  PixbufIconSource icons;
  SteadyClock clock;
  ClockRandom random(clock);
  Program program{host, store, files, random};
  X11StartupForms forms(icons, iconFolders, options);
  // A list chosen for another scale is scanned anew, as one asked for is; a
  // list with no note of its scale is kept.
  const std::optional<int> listDpi = ListMadeAtDpi(files);
  if (options.scan || (listDpi && *listDpi != host.Dpi())) {
    LoadSettings(store, program.settings);
    forms.ShowScanModal(program);
  }
  Main(program, SaverSystemRun, forms);
  host.RunUntilNoWindows();
}
