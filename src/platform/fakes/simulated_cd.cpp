/*
 * Plays the part of the MCI "cdaudio" device for command strings. SendString logs a command,
 * splits it into words and lets Run pick the action, while tests insert discs, pause and arrange
 * failures directly. The disc is a row of equally long tracks, the position is in milliseconds
 * from its start, and no tracks means no disc. No timer runs: Advance adds the playing time since
 * its last call, so it has to come before the state or position is read or changed.
 */
#include "platform/fakes/simulated_cd.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

constexpr const char* kDevice = "cdaudio";
constexpr std::uint64_t kFramesPerSecond = 75;

// Gives one part more than there are separators, empty ones included: "1::2" makes "1", "" and
// "2". ParsePosition relies on this to refuse an empty field.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// The words of a command; runs of blanks separate like one.
std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  for (std::string& word : Split(command, ' ')) {
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

// A whole number of decimal digits, with a minus sign when negative.
bool ReadInteger(const std::string& text, long long& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" is refused only because stop
  // must reach the end.
  return !text.empty() && error == std::errc() && stop == end;
}

bool Is(const std::vector<std::string>& args, const std::vector<std::string>& expected) {
  return args == expected;
}

}  // namespace

// With tracks above 0, trackMs must not be 0, since the track number is found by dividing by it.
// Passing 0 tracks empties the drive.
void SimulatedCd::InsertDisc(int tracks, std::uint64_t trackMs) {
  Advance();
  tracks_ = tracks;
  trackMs_ = trackMs;
  state_ = State::Stopped;
  positionMs_ = 0;
}

void SimulatedCd::Pause() {
  // Has to run while the state is still Playing, or the time played up to now would be lost.
  Advance();
  if (state_ == State::Playing) state_ = State::Paused;
}

// The failure applies to exactly this command text, blanks and case included; code 0 lifts it.
void SimulatedCd::FailCommand(const std::string& command, std::int32_t code) {
  if (code == 0) {
    failing_.erase(command);
  } else {
    failing_[command] = code;
  }
}

std::vector<std::string> SimulatedCd::TakeCommands() {
  // The log itself is kept whole; taken_ marks how much of it earlier calls have handed out.
  std::vector<std::string> recent(commands_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                  commands_.end());
  taken_ = commands_.size();
  return recent;
}

std::string SimulatedCd::Mode() {
  Advance();
  if (tracks_ == 0) return "not ready";
  switch (state_) {
    case State::Playing:
      return "playing";
    case State::Paused:
      return "paused";
    case State::Stopped:
      break;
  }
  return "stopped";
}

int SimulatedCd::CurrentTrack() {
  Advance();
  if (tracks_ == 0) return 0;
  // With tracks of 180000 ms, position 400000 gives 2 + 1 = track 3.
  return static_cast<int>(std::min<std::uint64_t>(positionMs_ / trackMs_ + 1, tracks_));
}

std::int32_t SimulatedCd::SendString(const std::string& command, std::string* reply,
                                     std::size_t replyChars) {
  // Logged before anything can fail, so refused commands are seen by TakeCommands as well.
  commands_.push_back(command);
  Advance();
  // An arranged failure returns before Run, so the command has no effect on the drive.
  if (const auto failing = failing_.find(command); failing != failing_.end())
    return failing->second;
  std::string text;
  const std::int32_t code = Run(Words(command), text);
  if (code != 0) return code;
  if (reply) {
    // One character is needed for the closing NUL: "playing" takes a replyChars of 8. The command
    // has already run at this point, and the caller's reply stays untouched.
    if (text.size() + 1 > replyChars) return MciErrParamOverflow;
    *reply = text;
  }
  return 0;
}

std::int32_t SimulatedCd::Run(const std::vector<std::string>& words, std::string& reply) {
  static const std::vector<std::string> verbs = {"open", "set", "status", "play", "stop", "close"};
  // Errors are reported in a fixed order: the verb, then the device, then whether it is open, then
  // the remaining words. Matching is case-sensitive.
  if (words.empty() || std::find(verbs.begin(), verbs.end(), words[0]) == verbs.end())
    return MciErrUnrecognizedCommand;
  if (words.size() < 2 || words[1] != kDevice) return MciErrInvalidDeviceName;
  const std::string& verb = words[0];
  const std::vector<std::string> args(words.begin() + 2, words.end());

  if (verb == "open") {
    if (!args.empty()) return MciErrUnrecognizedKeyword;
    if (open_) return MciErrDeviceOpen;
    open_ = true;
    // Each open starts in msf, so a tmsf setting does not survive a close.
    tmsf_ = false;
    return 0;
  }
  // A real MCI would open the device for the command; this drive insists on "open".
  if (!open_) return MciErrInvalidDeviceName;
  if (verb == "status") return Status(args, reply);
  if (verb == "play") return Play(args);
  if (verb == "set") {
    if (Is(args, {"time", "format", "tmsf"}) || Is(args, {"time", "format", "msf"})) {
      tmsf_ = args[2] == "tmsf";
      return 0;
    }
    return MciErrUnrecognizedKeyword;
  }
  if (!args.empty()) return MciErrUnrecognizedKeyword;
  if (verb == "close") {
    open_ = false;
    state_ = State::Stopped;
    return 0;
  }
  if (tracks_ == 0) return MciErrDeviceNotReady;  // stop
  // The position is kept, so a plain "play" carries on from here.
  state_ = State::Stopped;
  return 0;
}

std::int32_t SimulatedCd::Status(const std::vector<std::string>& args, std::string& reply) {
  // Mode is answered even without a disc, as "not ready"; the other questions then give an error.
  if (Is(args, {"mode"})) {
    reply = Mode();
    return 0;
  }
  const bool known = Is(args, {"current", "track"}) || Is(args, {"number", "of", "tracks"}) ||
                     (args.size() == 3 && args[0] == "position" && args[1] == "track");
  if (!known) return MciErrUnrecognizedKeyword;
  if (tracks_ == 0) return MciErrDeviceNotReady;
  if (args[0] == "current") {
    reply = std::to_string(CurrentTrack());
  } else if (args[0] == "number") {
    reply = std::to_string(tracks_);
  } else {
    long long track = 0;
    if (!ReadInteger(args[2], track)) return MciErrBadInteger;
    if (track < 1 || track > tracks_) return MciErrOutOfRange;
    // With tracks of 180000 ms, track 3 starts at 360000: "06:00:00" in msf, "03:00:00:00" in
    // tmsf.
    reply = FormatPosition(static_cast<std::uint64_t>(track - 1) * trackMs_);
  }
  return 0;
}

std::int32_t SimulatedCd::Play(const std::vector<std::string>& args) {
  // Without "from", playing starts at the current position, which also resumes after a pause.
  std::uint64_t start = positionMs_;
  if (!args.empty() && !(args.size() == 2 && args[0] == "from")) return MciErrUnrecognizedKeyword;
  if (tracks_ == 0) return MciErrDeviceNotReady;
  if (!args.empty()) {
    // Returns before the state is touched, so a bad position leaves the drive doing what it did.
    if (const std::int32_t code = ParsePosition(args[1], start)) return code;
  }
  state_ = State::Playing;
  positionMs_ = start;
  return 0;
}

// tmsf is track[:minutes[:seconds[:frames]]] within the track, msf is
// minutes[:seconds[:frames]] from the start of the disc.
std::int32_t SimulatedCd::ParsePosition(const std::string& text, std::uint64_t& ms) const {
  const std::vector<std::string> fields = Split(text, ':');
  if (fields.size() > (tmsf_ ? 4u : 3u)) return MciErrBadInteger;
  std::vector<long long> values;
  for (const std::string& field : fields) {
    long long value = 0;
    if (!ReadInteger(field, value) || value < 0) return MciErrBadInteger;
    values.push_back(value);
  }
  // Fields left out count as 0, so "5" in tmsf is the very start of track 5.
  values.resize(tmsf_ ? 4 : 3, 0);
  std::uint64_t trackStart = 0;
  if (tmsf_) {
    if (values[0] < 1 || values[0] > tracks_) return MciErrOutOfRange;
    trackStart = static_cast<std::uint64_t>(values[0] - 1) * trackMs_;
    // With the track number gone, minutes, seconds and frames sit at indexes 0 to 2 in both
    // formats, and the rest is shared.
    values.erase(values.begin());
  }
  if (values[1] >= 60 || values[2] >= static_cast<long long>(kFramesPerSecond))
    return MciErrOutOfRange;
  // With tracks of 180000 ms, tmsf "2:01:30:15" is 180000 + 90000 + 15 * 1000 / 75 = 270200.
  ms = trackStart + static_cast<std::uint64_t>(values[0] * 60000 + values[1] * 1000) +
       static_cast<std::uint64_t>(values[2]) * 1000 / kFramesPerSecond;
  // The end of the disc is itself out of range. ms is already set by then, but Play drops it on an
  // error.
  return ms < DiscMs() ? 0 : MciErrOutOfRange;
}

std::string SimulatedCd::FormatPosition(std::uint64_t ms) const {
  char text[32];
  if (tmsf_) {
    // Undoes ParsePosition: with tracks of 180000 ms, 270200 is one full track and 90200 ms,
    // written as "02:01:30:15".
    const std::uint64_t track = ms / trackMs_;
    const std::uint64_t within = ms - track * trackMs_;
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu:%02llu",
                  static_cast<unsigned long long>(track + 1),
                  static_cast<unsigned long long>(within / 60000),
                  static_cast<unsigned long long>(within / 1000 % 60),
                  static_cast<unsigned long long>(within % 1000 * kFramesPerSecond / 1000));
  } else {
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu",
                  static_cast<unsigned long long>(ms / 60000),
                  static_cast<unsigned long long>(ms / 1000 % 60),
                  static_cast<unsigned long long>(ms % 1000 * kFramesPerSecond / 1000));
  }
  return text;
}

// A disc that plays to its end stops and rests at its start again.
void SimulatedCd::Advance() {
  const std::uint64_t now = NowMs();
  if (state_ == State::Playing) {
    // Only playing time counts. lastMs_ moves on in every state, so time spent stopped or paused
    // is not added later.
    positionMs_ += now - lastMs_;
    if (positionMs_ >= DiscMs()) {
      state_ = State::Stopped;
      positionMs_ = 0;
    }
  }
  lastMs_ = now;
}

std::optional<std::string> SimulatedCd::GetErrorString(std::int32_t code, std::size_t textChars) {
  static const std::map<std::int32_t, std::string> texts = {
      {MciErrUnrecognizedKeyword, "The driver cannot recognize the specified command parameter."},
      {MciErrUnrecognizedCommand, "The driver cannot recognize the specified command."},
      {MciErrInvalidDeviceName, "The specified device is not open or is not recognized by MCI."},
      {MciErrDeviceOpen, "The device name is already being used as an alias by this application."},
      {MciErrParamOverflow, "The output string was too large to fit in the return buffer."},
      {MciErrBadInteger, "The specified integer is invalid for this command."},
      {MciErrDeviceNotReady, "The device is not ready."},
      {MciErrOutOfRange, "The specified parameter is out of range for the specified command."},
  };
  const auto found = texts.find(code);
  // Codes outside the table have no text, which includes other codes set through FailCommand.
  if (found == texts.end() || textChars == 0) return std::nullopt;
  // Leaves room for a closing NUL: textChars 11 cuts "The device is not ready." to "The device".
  return found->second.substr(0, textChars - 1);
}
