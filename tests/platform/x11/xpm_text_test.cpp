/*
 * Feeds XPM source text to ReadXpmText and checks what comes out: the numbers of the header and
 * the strings of header, colours and rows, or nothing at all when the text breaks its own
 * promises. XpmData then turns a text that was read into the null-ended array of C strings.
 */
#include "platform/x11/xpm_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/x11/icon_file_limits.h"

namespace {

// Passes the length along instead of relying on a closing NUL, so a NUL inside a row reaches the
// reader as a byte like the others.
std::optional<XpmText> Read(const std::string& text) {
  return ReadXpmText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// An XPM file of these strings, each on a line of its own.
std::string Xpm(const std::vector<std::string>& strings) {
  std::string text = "/* XPM */\nstatic char *icon[] = {\n";
  for (const std::string& s : strings) text += "\"" + s + "\",\n";
  return text + "};\n";
}

}  // namespace

// The comments hold quotes and a brace that must not be taken for strings or the array's start.
// The header promises 2 colours and 2 rows, so 1 + 2 + 2 = 5 strings are kept and the XPMEXT ones
// after them are dropped. Its last two numbers, the hotspot, are optional.
TEST(XpmText, ReadsTheHeaderColoursAndRowsPassingOverCommentsAndWhatFollows) {
  const std::string text =
      "/* XPM */\n/* a \"quoted\" comment { */ static const char * icon_xpm[] = {\n"
      "/* width height colours chars */ \"3 2 2 1 1 0\",\n"
      "\"b c #0000FF\", /* { \" */ \". c None\",\n"
      "/* pixels */\n\"b.b\",\n\"...\",\n\"XPMEXT ext\",\n\"XPMENDEXT\"};\n";
  const std::optional<XpmText> xpm = Read(text);
  ASSERT_TRUE(xpm);
  EXPECT_EQ(xpm->width, 3);
  EXPECT_EQ(xpm->height, 2);
  EXPECT_EQ(xpm->colors, 2);
  EXPECT_EQ(xpm->charsPerPixel, 1);
  const std::vector<std::string> expected = {"3 2 2 1 1 0", "b c #0000FF", ". c None", "b.b",
                                             "..."};
  EXPECT_EQ(xpm->strings, expected);
  const std::vector<const char*> data = XpmData(*xpm);
  // Five strings and the closing null pointer; checked with ASSERT because data[3] is read next.
  ASSERT_EQ(data.size(), expected.size() + 1);
  EXPECT_STREQ(data[3], "b.b");
  EXPECT_EQ(data.back(), nullptr);
}

// A header reads width, height, colours, characters per pixel. In "a short row", 3 pixels of 2
// characters need 6 letters and 5 are given; in "a NUL in a row" the length is right and only the
// byte is wrong.
TEST(XpmText, ReadsNoTextWhoseHeaderOrStringsBreakWhatItPromises) {
  const std::string edge = std::to_string(kMaxImageEdge);
  const std::string over = std::to_string(kMaxImageEdge + 1);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no signature", "static char *x[] = {\"1 1 1 1\", \"a c red\", \"a\"};"},
      {"no array", "/* XPM */ \"1 1 1 1\" \"a c red\" \"a\""},
      {"five numbers", Xpm({"1 1 1 1 5", "a c red", "a"})},
      {"three numbers", Xpm({"1 1 1", "a c red", "a"})},
      {"width 0", Xpm({"0 1 1 1", "a c red", "a"})},
      {"negative height", Xpm({"1 -1 1 1", "a c red", "a"})},
      {"too wide", Xpm({over + " 1 1 1", "a c red", std::string(kMaxImageEdge + 1, 'a')})},
      {"too many pixels", Xpm({edge + " " + edge + " 1 1", "a c red"})},
      {"no colours", Xpm({"1 1 0 1", "a"})},
      {"too many colours", Xpm({"1 1 " + std::to_string(kMaxXpmColors + 1) + " 1", "a c red"})},
      {"0 chars a pixel", Xpm({"1 1 1 0", "a c red", "a"})},
      {"too many chars", Xpm({"1 1 1 9", "aaaaaaaaa c red", "aaaaaaaaa"})},
      {"a colour missing", Xpm({"1 1 2 1", "a c red"})},
      {"a row missing", Xpm({"1 2 1 1", "a c red", "a"})},
      {"a short row", Xpm({"3 1 1 2", "aa c red", "aaaaa"})},
      {"a string not closed", "/* XPM */ {\"1 1 1 1\", \"a c red\", \"a"},
      {"a NUL in a row", Xpm({"2 1 1 1", "a c red", std::string("a\0", 2)})},
      {"the array ended", "/* XPM */ {\"1 1 1 1\", \"a c red\"} \"a\""},
  };
  for (const auto& c : cases) EXPECT_FALSE(Read(c.text)) << c.what;
  // The smallest valid text passes, so the refusals above do not come from the way Xpm() builds
  // its texts. In the next one, 2 pixels of 2 characters make a row of 4.
  EXPECT_TRUE(Read(Xpm({"1 1 1 1", "a c red", "a"})));
  EXPECT_TRUE(Read(Xpm({"2 1 1 2", "aa c red", "aaaa"})));
}
