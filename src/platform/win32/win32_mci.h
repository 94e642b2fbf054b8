// The MCI command strings over winmm (mciSendStringW, mciGetErrorStringW).
#pragma once

#include "platform/mci.h"

class Win32Mci final : public Mci {
 public:
  std::int32_t SendString(const std::string& command, std::string* reply,
                          std::size_t replyChars) override;
  std::optional<std::string> GetErrorString(std::int32_t code, std::size_t textChars) override;
};
