/*
 * Wraps the device's text commands so that a caller gets the reply or the error in one string.
 * McStatus folds a failure code into its text, so its callers have to test the text itself.
 */
#include "cdmusic/mci_commands.h"

std::int32_t McSend(Mci& mci, const std::string& command, std::string& reply) {
  if (command.empty()) {
    reply = "コマンド文字列が指定されていません";
    return -1;
  }
  std::string buffer;
  const std::int32_t code = mci.SendString(command, &buffer, McReplyChars);
  if (code == 0) {
    reply = buffer;
    return 0;
  }
  // A code without a text of its own still gives a fixed message.
  reply = mci.GetErrorString(code, McErrorTextChars).value_or("Error (文字列が取れません)");
  return code;
}

std::string McStatus(Mci& mci, const std::string& command) {
  std::string reply;
  const std::int32_t code = McSend(mci, command, reply);
  if (code != 0) return "Error:" + std::to_string(code);
  return reply;
}

std::int32_t CdPlay(Mci& mci, const std::string& device, const std::string& from,
                    const std::string& to) {
  std::string command = "play " + device;
  if (!from.empty()) command += " from " + from;
  if (!to.empty()) command += " to " + to;
  std::string reply;
  return McSend(mci, command, reply);
}
