/*
 * Checks the helpers that send MCI command strings, using an Mci whose result is scripted. McSend
 * returns the code and fills the reply with either the answer or an error text, McStatus folds
 * both into one string, and CdPlay assembles a play command and passes on its code. ScriptedMci
 * keeps the last buffer sizes and all commands, so a test can also tell that nothing was sent.
 */
#include "cdmusic/mci_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// An MCI that answers every command with one scripted code and reply, and
// records what it was sent and the buffer sizes it was given.
class ScriptedMci : public Mci {
 public:
  std::int32_t code = 0;
  std::string reply;
  std::optional<std::string> errorText;

  std::vector<std::string> commands;
  std::size_t replyChars = 0, errorChars = 0;

  std::int32_t SendString(const std::string& command, std::string* out,
                          std::size_t chars) override {
    commands.push_back(command);
    replyChars = chars;
    // On failure the reply is left alone, so any text a test then finds there came from
    // GetErrorString() or from McSend itself.
    if (code == 0 && out) *out = reply;
    return code;
  }
  std::optional<std::string> GetErrorString(std::int32_t, std::size_t chars) override {
    errorChars = chars;
    return errorText;
  }
};

TEST(McSend, EmptyCommandIsNotSentAndGivesMinusOne) {
  ScriptedMci mci;
  std::string reply;
  EXPECT_EQ(McSend(mci, "", reply), -1);
  EXPECT_EQ(reply, "コマンド文字列が指定されていません");
  // McStatus drops the message and keeps the code, so its callers see "Error:" plus the number.
  EXPECT_EQ(McStatus(mci, ""), "Error:-1");
  EXPECT_TRUE(mci.commands.empty());
}

TEST(McSend, SuccessGivesTheReplyFromA512CharacterBuffer) {
  ScriptedMci mci;
  mci.reply = "10";
  // Starts non-empty to show that the old content is replaced; the empty reply further down must
  // likewise wipe out "10".
  std::string reply = "old";
  EXPECT_EQ(McSend(mci, "status cdaudio number of tracks", reply), 0);
  EXPECT_EQ(reply, "10");
  EXPECT_EQ(mci.replyChars, 512u);
  EXPECT_EQ(mci.commands, std::vector<std::string>{"status cdaudio number of tracks"});
  EXPECT_EQ(McStatus(mci, "status cdaudio number of tracks"), "10");

  mci.reply = "";  // a command without a return value
  EXPECT_EQ(McSend(mci, "play cdaudio", reply), 0);
  EXPECT_EQ(reply, "");
}

TEST(McSend, FailureGivesTheCodeWithItsTextAndMcStatusOnlyTheCode) {
  ScriptedMci mci;
  mci.code = 263;
  mci.errorText = "The specified device is not open or is not recognized by MCI.";
  std::string reply;
  EXPECT_EQ(McSend(mci, "status cdaudio mode", reply), 263);
  EXPECT_EQ(reply, *mci.errorText);
  EXPECT_EQ(mci.errorChars, 256u);
  EXPECT_EQ(McStatus(mci, "status cdaudio mode"), "Error:263");

  mci.errorText.reset();  // MCI has no text for the code
  EXPECT_EQ(McSend(mci, "status cdaudio mode", reply), 263);
  EXPECT_EQ(reply, "Error (文字列が取れません)");
}

TEST(CdPlay, BuildsThePlayCommandFromThePositionsPresent) {
  const struct {
    const char* from;
    const char* to;
    const char* command;
  } cases[] = {
      {"", "", "play cdaudio"},
      {"03:00:00:00", "", "play cdaudio from 03:00:00:00"},
      {"", "05", "play cdaudio to 05"},
      {"Error:282", "x y", "play cdaudio from Error:282 to x y"},  // inserted unchecked
  };
  for (const auto& c : cases) {
    ScriptedMci mci;
    // A failing code shows that CdPlay hands back what MCI returned, whatever the command looked
    // like.
    mci.code = 282;
    EXPECT_EQ(CdPlay(mci, "cdaudio", c.from, c.to), 282);
    EXPECT_EQ(mci.commands, std::vector<std::string>{c.command});
  }
}

}  // namespace
