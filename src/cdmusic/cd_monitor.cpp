/*
 * Drives the CD with text commands, with Timer2 serving both as the clock and as the record of
 * whether monitoring is on. Open enables the timer, and each tick queries the device and sends a
 * play command when one is needed. Commands that start playback go through PlayFrom or CdPlay, and
 * Close acts only while the timer is still enabled.
 */
#include "cdmusic/cd_monitor.h"

#include <algorithm>
#include <cctype>

#include "cdmusic/mci_commands.h"
#include "common/number_text.h"
#include "platform/numeric.h"

namespace {

constexpr const char* kDevice = "cdaudio";
constexpr std::size_t kModeChars = 255;

// A status text that reports a failure: "ERR" anywhere, in any case.
bool IsError(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // McStatus reports a failure as "Error:" and the code, which is "ERROR:" by now and so matches.
  return text.find("ERR") != std::string::npos;
}

std::string TrackPositionQuery(long long track) {
  return "status cdaudio position track " + std::to_string(track);
}

}  // namespace

CdMonitor::CdMonitor(Mci& mci, const Settings& settings, Timer& timer2)
    : mci_(mci), settings_(settings), timer2_(timer2) {}

void CdMonitor::Open() {
  if (settings_.BGM != 1) return;
  mci_.SendString("open cdaudio", nullptr, 0);
  mci_.SendString("set cdaudio time format tmsf", nullptr, 0);
  timer2_.SetInterval(CdMonitorIntervalMs);
  timer2_.SetEnabled(true);
}

void CdMonitor::Tick() {
  const std::string current = McStatus(mci_, "status cdaudio current track");
  if (IsError(current)) return SwitchOff();
  if (IsError(McStatus(mci_, "status cdaudio number of tracks"))) return SwitchOff();
  mci_.SendString("status cdaudio mode", &modeBuffer_, kModeChars);
  // Only the first seven characters count, so anything after "stopped" in the reply does not
  // matter.
  const bool stopped = modeBuffer_.compare(0, 7, "stopped") == 0;

  if (settings_.BGM_Rept == 0) {
    if (stopped) CdPlay(mci_, kDevice, "", "");
    return;
  }
  // A reply too large to be a number fails the tick like any other step.
  const std::optional<double> track = ReadLeadingNumber(current);
  if (!track) return SwitchOff();
  // With repeat track 3, a tick that finds track 4 current, or the disc stopped, looks up the
  // start of track 3 and plays from there.
  if (*track == settings_.BGM_Rept && !stopped) return;
  PlayFrom(McStatus(mci_, TrackPositionQuery(settings_.BGM_Rept)));
}

// A current track that cannot be read counts as track 0.
void CdMonitor::StepTrack(int step) {
  const std::string current = McStatus(mci_, "status cdaudio current track");
  // A reply of "3" with a step of 1 asks for the start of track 4.
  const long long track = RoundHalfEven(ReadLeadingNumber(current).value_or(0));
  PlayFrom(McStatus(mci_, TrackPositionQuery(track + step)));
}

void CdMonitor::Close() {
  // The timer is off when music was never opened or a query has failed, and a second Close also
  // ends here.
  if (!timer2_.Enabled()) return;
  timer2_.SetEnabled(false);
  mci_.SendString("stop cdaudio", nullptr, 0);
  mci_.SendString("close cdaudio", nullptr, 0);
}

void CdMonitor::SwitchOff() { timer2_.SetEnabled(false); }

void CdMonitor::PlayFrom(const std::string& position) { CdPlay(mci_, kDevice, position, ""); }
