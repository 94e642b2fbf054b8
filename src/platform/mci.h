// The MCI command-string interface (winmm's mciSendString and
// mciGetErrorString): a command text in, a result code and the device's reply
// out. Codes are 0 for success and an MCI error code otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class Mci {
 public:
  virtual ~Mci() = default;
  // Sends one command and returns its code; synchronous, no notification
  // window. With a reply buffer (reply not null) of replyChars characters, NUL
  // included, a successful command stores its reply there; a failed one leaves
  // *reply as it was.
  virtual std::int32_t SendString(const std::string& command, std::string* reply,
                                  std::size_t replyChars) = 0;
  // The text of an error code, as much as fits textChars characters with the
  // NUL; empty when MCI has no text for the code.
  virtual std::optional<std::string> GetErrorString(std::int32_t code, std::size_t textChars) = 0;
};
