// An audio CD drive behind the MCI interface, for tests and the render tool.
// It understands the program's "cdaudio" command strings (open, set time
// format, the status queries, play with or without from, stop, close), keeps
// a disc whose play position moves with the clock, and records every command.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/mci.h"

// The MCI error codes the drive answers with.
inline constexpr std::int32_t MciErrUnrecognizedKeyword = 256 + 3;
inline constexpr std::int32_t MciErrUnrecognizedCommand = 256 + 5;
inline constexpr std::int32_t MciErrInvalidDeviceName = 256 + 7;
inline constexpr std::int32_t MciErrDeviceOpen = 256 + 9;
inline constexpr std::int32_t MciErrParamOverflow = 256 + 12;
inline constexpr std::int32_t MciErrBadInteger = 256 + 14;
inline constexpr std::int32_t MciErrDeviceNotReady = 256 + 20;
inline constexpr std::int32_t MciErrOutOfRange = 256 + 26;

class SimulatedCd : public Mci {
 public:
  // A drive with no disc in it.
  explicit SimulatedCd(Clock& clock) : clock_(clock) {}

  // Puts in a disc of `tracks` tracks of trackMs (more than 0) milliseconds
  // each, at rest at its start.
  void InsertDisc(int tracks, std::uint64_t trackMs);
  // Pauses play, as the drive's own button would.
  void Pause();
  // From now on the command (exactly this text) fails with `code`; 0 lets it work again.
  void FailCommand(const std::string& command, std::int32_t code);

  // Mci
  std::int32_t SendString(const std::string& command, std::string* reply,
                          std::size_t replyChars) override;
  std::optional<std::string> GetErrorString(std::int32_t code, std::size_t textChars) override;

  // What a test reads back, without sending a command.
  const std::vector<std::string>& Commands() const { return commands_; }
  // The commands sent since the last call.
  std::vector<std::string> TakeCommands();
  bool IsOpen() const { return open_; }
  std::string Mode();
  int CurrentTrack();

 private:
  enum class State { Stopped, Playing, Paused };

  std::int32_t Run(const std::vector<std::string>& words, std::string& reply);
  std::int32_t Status(const std::vector<std::string>& words, std::string& reply);
  std::int32_t Play(const std::vector<std::string>& words);
  std::int32_t ParsePosition(const std::string& text, std::uint64_t& ms) const;
  std::string FormatPosition(std::uint64_t ms) const;
  // Brings the play position up to the clock.
  void Advance();
  std::uint64_t NowMs() { return clock_.NowMicros() / 1000; }
  std::uint64_t DiscMs() const { return static_cast<std::uint64_t>(tracks_) * trackMs_; }

  Clock& clock_;
  std::vector<std::string> commands_;
  std::map<std::string, std::int32_t> failing_;
  std::size_t taken_ = 0;
  bool open_ = false;
  bool tmsf_ = false;  // time format tmsf; msf (the device's default) otherwise
  int tracks_ = 0;     // 0: no disc
  std::uint64_t trackMs_ = 0;
  State state_ = State::Stopped;
  std::uint64_t positionMs_ = 0;  // from the start of the disc, as of lastMs_
  std::uint64_t lastMs_ = 0;
};
