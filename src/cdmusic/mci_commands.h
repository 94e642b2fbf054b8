// The three helpers every CD command goes through: McSend sends a command and
// gives its code with the reply or the error's text, McStatus turns a status
// query into one text, CdPlay builds and sends a play command.
#pragma once

#include <cstdint>
#include <string>

#include "platform/mci.h"

inline constexpr std::size_t McReplyChars = 512;
inline constexpr std::size_t McErrorTextChars = 256;

// 0 with the device's reply, the MCI error code with its text, or -1 for an
// empty command (which is not sent).
std::int32_t McSend(Mci& mci, const std::string& command, std::string& reply);

// The device's reply, or "Error:" and the code when the command failed.
std::string McStatus(Mci& mci, const std::string& command);

// Sends "play <device>", with " from <from>" and " to <to>" for the positions
// that are not empty, inserted as they are; the code of McSend.
std::int32_t CdPlay(Mci& mci, const std::string& device, const std::string& from,
                    const std::string& to);
