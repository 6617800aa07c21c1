#include "engine/backend/desktop/text_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/backend/desktop/glyphs.h"

namespace {

using namespace engine::desktop;

// A made-up font: every byte is half the font size wide.
float Mono(std::string_view text, float size) {
  return static_cast<float>(text.size()) * size * 0.5f;
}

std::string Joined(const FittedText& f) {
  std::string out;
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    if (i) out += '/';
    out += f.lines[i];
  }
  return out;
}

TEST(TextFit, EndsForEveryBoxEvenOnesWithoutRoom) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float w, h, size;
  } boxes[] = {
      {-12, 40, 32},  // the pause button's caption box in a narrow window
      {0, 40, 32},   {40, 0, 32},  {40, -5, 32},  {nan, 40, 32},
      {40, 40, 0},   {40, 40, -3}, {40, 40, nan}, {std::numeric_limits<float>::infinity(), 40, 32},
  };
  for (const auto& b : boxes) {
    const FittedText f = FitText("II", b.size, b.w, b.h, Mono);
    EXPECT_EQ(f.size, 0) << b.w << "x" << b.h << " at " << b.size;
    EXPECT_TRUE(f.lines.empty());
  }
  EXPECT_EQ(FitText("", 30, 100, 100, Mono).size, 0);
}

TEST(TextFit, AWordIsNeverBrokenASmallerSizeIsTakenInstead) {
  // "COLOUR" at 30 is 90 wide: a box of 60 gets a smaller size, not "COLOU/R".
  const FittedText f = FitText("COLOUR", 30, 60, 80, Mono);
  EXPECT_EQ(Joined(f), "COLOUR");
  EXPECT_TRUE(f.fits);
  EXPECT_LE(Mono("COLOUR", f.size), 60.5f);
  EXPECT_GT(f.size, 30 * 0.6f);  // the largest of the sizes tried that fits
  const struct {
    const char* text;
    float w, h;
    const char* lines;
  } cases[] = {
      {"FLAG", 50, 40, "FLAG"},
      {"OPTIONS", 70, 40, "OPTIONS"},
      {"GEMS", 40, 40, "GEMS"},
      {"FREE MODE", 80, 80, "FREE/MODE"},           // between words when two lines fit
      {"FREE MODE", 200, 80, "FREE MODE"},          // one line when it fits
      {"A\nB C", 200, 200, "A/B C"},                // the text's own line breaks stay
      {"one two three", 60, 200, "one/two/three"},  // blanks dropped at breaks
      {"  Bo  Ann", 200, 40, "  Bo  Ann"},          // blanks kept inside a line
      {"ab\n\ncd", 200, 200, "ab//cd"},             // an empty line is a line
  };
  for (const auto& c : cases) {
    const FittedText fit = FitText(c.text, 20, c.w, c.h, Mono);
    EXPECT_EQ(Joined(fit), c.lines) << c.text;
    EXPECT_TRUE(fit.fits) << c.text;
    for (auto l : fit.lines) EXPECT_LE(Mono(l, fit.size), c.w + 0.5f) << c.text;
    EXPECT_LE(fit.LineHeight() * static_cast<float>(fit.lines.size()), c.h + 0.5f) << c.text;
  }
}

TEST(TextFit, TheLinesOfAParagraphAreEvenNoWordIsLeftAlone) {
  const struct {
    const char* text;
    float w;
    const char* lines;
  } cases[] = {
      // Filled line by line this leaves "ddd" alone on the second.
      {"aaa bbb ccc ddd", 120, "aaa bbb/ccc ddd"},
      {"pop one run of bubbles next to each other in one line,", 500,
       "pop one run of bubbles next/to each other in one line,"},
      {"aa bb cc dd ee ff gg", 180, "aa bb cc dd/ee ff gg"},
      {"first line\naaa bbb ccc ddd", 120, "first line/aaa bbb/ccc ddd"},  // each paragraph
      {"aaa bbb", 200, "aaa bbb"},  // one line stays one line
  };
  for (const auto& c : cases) {
    const FittedText fit = FitText(c.text, 20, c.w, 400, Mono);
    EXPECT_EQ(Joined(fit), c.lines) << c.text;
    EXPECT_FLOAT_EQ(fit.size, 20) << c.text;
  }
}

TEST(TextFit, ShrinksForTheHeightToo) {
  // The two words need a line each in a width of 60, and two lines at 20 need
  // 46 of height: the size shrinks until both lines fit into 30.
  const FittedText f = FitText("AAAAA BBBBB", 20, 60, 30, Mono);
  EXPECT_TRUE(f.fits);
  EXPECT_LE(f.LineHeight() * static_cast<float>(f.lines.size()), 30.5f);
  EXPECT_LT(f.size, 20);
}

TEST(TextFit, WhatFitsAtNoSizeOverflowsAtTheSmallestWithWordsWhole) {
  const FittedText f = FitText("UNBREAKABLE WORD", 40, 10, 10, Mono, 0.5f);
  EXPECT_FALSE(f.fits);
  EXPECT_FLOAT_EQ(f.size, 20);
  EXPECT_EQ(Joined(f), "UNBREAKABLE/WORD");
}

TEST(FieldText, TheCaretOfAnEmptyFieldIsAtItsStartBeforeThePlaceholder) {
  const FieldPlacement empty = PlaceFieldText(100, 80, true, 6);
  EXPECT_FLOAT_EQ(empty.caretX, 100);
  EXPECT_FLOAT_EQ(empty.textX, 106);  // the placeholder follows the caret
  const FieldPlacement typed = PlaceFieldText(100, 80, false, 6);
  EXPECT_FLOAT_EQ(typed.textX, 100);
  EXPECT_FLOAT_EQ(typed.caretX, 186);
}

TEST(Glyphs, CharactersBeyondTheFixedRangesJoinOnceAndOnlyThoseInUse) {
  GlyphsInUse g({{0x20, 0x7E}, {0x370, 0x3FF}}, 0xFFFF);
  EXPECT_FALSE(g.Note("Zoe"));
  EXPECT_FALSE(g.Note("Ζωή"));  // Greek is fixed
  EXPECT_TRUE(g.Note("李小龍"));
  EXPECT_FALSE(g.Note("小李"));  // already in
  EXPECT_TRUE(g.Note("é"));
  EXPECT_FALSE(g.Note("😀"));             // beyond what the atlas can hold: the replacement mark
  EXPECT_FALSE(g.Note("\xff\xfe\x80"));  // malformed bytes are passed over
  EXPECT_EQ(g.extra().size(), 4u);
  EXPECT_TRUE(g.Holds(U'龍'));
  EXPECT_FALSE(g.Holds(U'中'));

  const auto extra = g.ExtraRanges();
  ASSERT_EQ(extra.size(), 4u);  // é, 小, 李, 龍 each on its own
  EXPECT_EQ(extra.front(), (CodepointRange{0xE9, 0xE9}));
  const auto all = g.AllRanges();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0], (CodepointRange{0x20, 0x7E}));
  EXPECT_EQ(all[1], (CodepointRange{0xE9, 0xE9}));
  EXPECT_EQ(all[2], (CodepointRange{0x370, 0x3FF}));
}

TEST(Glyphs, Utf8DecodesWholeSequencesOnly) {
  EXPECT_EQ(DecodeUtf8("aé李😀"), (std::vector<char32_t>{U'a', U'é', U'李', U'😀'}));
  // A lead byte without its continuation, a lone continuation, an overlong
  // form and an encoded surrogate are passed over.
  EXPECT_EQ(DecodeUtf8("a\xc3"), std::vector<char32_t>{U'a'});
  EXPECT_EQ(DecodeUtf8("\x80z"), std::vector<char32_t>{U'z'});
  EXPECT_EQ(DecodeUtf8("\xc0\xafz"), std::vector<char32_t>{U'z'});
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80z"), std::vector<char32_t>{U'z'});
}

}  // namespace
