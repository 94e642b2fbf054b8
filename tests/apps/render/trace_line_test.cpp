/*
 * Compares the JSON that TraceLine and JsonString build with exact texts, so field order, spacing
 * and number format are all fixed. A change to the trace format has to be made here too.
 */
#include "apps/render/trace_line.h"

#include <gtest/gtest.h>

TEST(TraceLine, ListsBlitsAndFillsInOrder) {
  DrawOp restore{BlitKind::Copy, "Pic_Dummy", 0, 0, 988, 760, 0, 0, 988, 760, Rop::SRCCOPY, 0};
  DrawOp zoom{BlitKind::Stretch, "Pic_Null", 0, 41, 32, 32, -3, 17, 190, 190, Rop::SRCPAINT, 0};
  // Left at its defaults apart from rectangle and colour, a DrawOp is written as a FillRect,
  // without a source or rop.
  DrawOp fill;
  fill.dx = 0;
  fill.dy = 0;
  fill.dw = 987;
  fill.dh = 759;
  // Appears in the trace as the decimal number 16711680.
  fill.color = 0xFF0000;
  EXPECT_EQ(TraceLine(12, 2, "FillZoomDrop", {restore, zoom, fill}),
            "{\"frame\":12,\"cycle\":2,\"effect\":\"FillZoomDrop\",\"ops\":["
            "{\"op\":\"BitBlt\",\"src\":\"Pic_Dummy\",\"sx\":0,\"sy\":0,\"sw\":988,\"sh\":760,"
            "\"dx\":0,\"dy\":0,\"dw\":988,\"dh\":760,\"rop\":\"SRCCOPY\"},"
            "{\"op\":\"StretchBlt\",\"src\":\"Pic_Null\",\"sx\":0,\"sy\":41,\"sw\":32,\"sh\":32,"
            "\"dx\":-3,\"dy\":17,\"dw\":190,\"dh\":190,\"rop\":\"SRCPAINT\"},"
            "{\"op\":\"FillRect\",\"color\":16711680,\"x1\":0,\"y1\":0,\"x2\":987,\"y2\":759}]}");
}

TEST(TraceLine, AFrameWithoutOperationsHasAnEmptyList) {
  EXPECT_EQ(TraceLine(1, 1, "RingDance(3)", {}),
            "{\"frame\":1,\"cycle\":1,\"effect\":\"RingDance(3)\",\"ops\":[]}");
}

TEST(TraceLine, StringsAreEscaped) {
  EXPECT_EQ(JsonString("a\"b\\c\n\x01ピ"), "\"a\\\"b\\\\c\\u000a\\u0001ピ\"");
}
