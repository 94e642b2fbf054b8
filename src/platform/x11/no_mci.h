// MCI where the system has none: every command fails as on a Windows without
// a CD driver, so the music never starts.
#pragma once

#include "platform/mci.h"

class NoMci final : public Mci {
 public:
  // MCIERR_DEVICE_NOT_INSTALLED
  static constexpr std::int32_t kNotInstalled = 256 + 50;

  std::int32_t SendString(const std::string&, std::string*, std::size_t) override {
    return kNotInstalled;
  }
  std::optional<std::string> GetErrorString(std::int32_t, std::size_t) override {
    return std::nullopt;
  }
};
