// Background music from the audio CD while the display runs: the display's
// load opens the "cdaudio" device, Timer2's ticks keep the disc playing (and
// on the repeat track), the arrow keys step tracks, and the unload stops and
// closes the device. A failed query switches the monitor off for the run.
#pragma once

#include <string>

#include "common/settings.h"
#include "platform/host.h"
#include "platform/mci.h"

inline constexpr int CdMonitorIntervalMs = 200;

class CdMonitor {
 public:
  // timer2 is the display's Timer2; its tick must call Tick().
  CdMonitor(Mci& mci, const Settings& settings, Timer& timer2);

  // At the display's load: with music on, opens the device in the tmsf time
  // format and starts Timer2. The first tick starts the music.
  void Open();
  // Timer2's tick: keeps the disc playing, or on the repeat track.
  void Tick();
  // An arrow key: plays from the start of the track `step` after the current one.
  void StepTrack(int step);
  // At the display's unload: stops and closes the device while monitoring.
  void Close();

 private:
  void SwitchOff();
  void PlayFrom(const std::string& position);

  Mci& mci_;
  const Settings& settings_;
  Timer& timer2_;
  std::string modeBuffer_;  // the last mode reply, kept from tick to tick
};
