/*
 * Table-driven checks of the text helpers. They cover number-to-text formatting with fixed
 * significant digits and lenient text-to-number parsing with $ hex and % binary prefixes and
 * 32-bit wraparound. They also cover extension and replace helpers, ordinal comparison, and the
 * date string. UTF-8 and Latin-1 bridges are checked too: undecodable bytes become lone surrogates
 * 0xDC00 plus the byte, so any byte string survives a round trip. Each row streams its input into
 * the failure message so a broken case is identifiable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <regex>

#include "platform/text.h"
#include "platform/timebase.h"

namespace {

using pf::Text;

// Text is 16-bit, so results are turned into UTF-8 to compare with narrow literals and to print in
// failure messages.
std::string narrow(const Text& t) { return pf::text_to_utf8(t); }

TEST(TextConversion, IntToText) {
  struct Case { int value; const char* expected; };
  const Case cases[] = {
      {0, "0"}, {7, "7"}, {-5, "-5"}, {2147483647, "2147483647"}, {INT32_MIN, "-2147483648"},
  };
  for (const Case& c : cases) EXPECT_EQ(narrow(pf::int_to_text(c.value)), c.expected) << c.value;
}

// The expected strings match printf's %#.9g: nine significant digits, the point always kept,
// exponent form below 1e-4 or from 1e9; 123456789.0f is stored as 123456792, which uses all nine
// digits and leaves a bare point.
TEST(TextConversion, FloatToTextUsesNineSignificantDigitsOfTheSingle) {
  struct Case { float value; const char* expected; };
  const Case cases[] = {
      {0.5f, "0.500000000"},     {0.0f, "0.00000000"},      {1.1f, "1.10000002"},
      {100.0f, "100.000000"},    {-2.5f, "-2.50000000"},    {0.85f, "0.850000024"},
      {1e10f, "1.00000000e+10"}, {123456789.0f, "123456792."}, {1e-5f, "9.99999975e-06"},
  };
  for (const Case& c : cases) EXPECT_EQ(narrow(pf::float_to_text(c.value)), c.expected) << c.expected;
}

// Same layout with seventeen digits, which shows a double's full stored value, as 0.1 prints
// 0.10000000000000001.
TEST(TextConversion, DoubleToTextUsesSeventeenSignificantDigits) {
  struct Case { double value; const char* expected; };
  const Case cases[] = {
      {50.0, "50.000000000000000"},  {0.1, "0.10000000000000001"}, {0.0, "0.0000000000000000"},
      {-1.5, "-1.5000000000000000"}, {1e300, "1.0000000000000001e+300"},
  };
  for (const Case& c : cases) EXPECT_EQ(narrow(pf::double_to_text(c.value)), c.expected) << c.expected;
}

// Leading whitespace and a sign are skipped, parsing stops at the first character that is not a
// digit of the base ("%102" reads %10 = 2), and no digits give 0; values wrap modulo 2^32, so
// 99999999999 - 23 * 4294967296 = 1215752191.
TEST(TextConversion, TextToInt) {
  struct Case { const char16_t* text; int expected; };
  const Case cases[] = {
      {u"$1F", 31},         {u"$ff", 255},       {u"%101", 5},          {u"%102", 2},
      {u"  -12abc", -12},   {u"50.000", 50},     {u"+7", 7},            {u"\t\r\n 42", 42},
      {u"-$10", -16},       {u"-%11", -3},       {u"", 0},              {u"abc", 0},
      {u"$", 0},            {u"- 5", 0},         {u"$G", 0},            {u"12 34", 12},
      {u"2147483647", 2147483647},
      {u"2147483648", INT32_MIN},                // wraps at 32 bits
      {u"4294967296", 0},   {u"99999999999", 1215752191},
      {u"$FFFFFFFF", -1},   {u"-2147483648", INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::text_to_int(c.text), c.expected) << narrow(c.text);
}

// Parsing takes the longest numeric prefix: an exponent with no digits is dropped ("1e" gives 1),
// a comma ends the number, and a lone point or sign gives 0.
TEST(TextConversion, TextToFloat) {
  struct Case { const char16_t* text; float expected; };
  const Case cases[] = {
      {u"1.5", 1.5f},   {u"  -0.25xyz", -0.25f}, {u".5", 0.5f},  {u"5.", 5.0f},
      {u"1e3", 1000.f}, {u"1e", 1.0f},           {u"2E-1", 0.2f}, {u"abc", 0.0f},
      {u"0.85", 0.85f}, {u"1.1", 1.1f},          {u"+2", 2.0f},   {u"", 0.0f},
      {u"1,5", 1.0f},   {u".", 0.0f},            {u"-", 0.0f},    {u"100.00000000000000", 100.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::text_to_float(c.text), c.expected) << narrow(c.text);
}

// Nine significant digits are enough to single out every float, so text written by float_to_text
// reads back bit for bit.
TEST(TextConversion, FloatTextRoundTripIsExact) {
  const float values[] = {0.1f, 0.85f, 1.1f, 3.14159274f, 1e-7f, 12345.678f, -0.333333343f};
  for (float v : values) EXPECT_EQ(pf::text_to_float(pf::float_to_text(v)), v) << v;
}

// A dot followed by a later slash belongs to a folder name; a trailing dot gives an empty
// extension but is still stripped.
TEST(TextHelpers, ExtensionsAfterTheLastDotThatNoSlashFollows) {
  struct Case { const char16_t* path; const char16_t* ext; const char16_t* stripped; };
  const Case cases[] = {
      {u".jp2", u"jp2", u""},           {u"a.b/c", u"", u"a.b/c"},
      {u"x.JP2", u"JP2", u"x"},          {u"gfx/a.jp2", u"jp2", u"gfx/a"},
      {u"noext", u"", u"noext"},         {u"a.tar.gz", u"gz", u"a.tar"},
      {u"dir.d/", u"", u"dir.d/"},       {u"file.", u"", u"file"},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::extract_ext(c.path), Text(c.ext)) << narrow(c.path);
    EXPECT_EQ(pf::strip_ext(c.path), Text(c.stripped)) << narrow(c.path);
  }
}

// Matches are found left to right without overlap and inserted text is not rescanned, so "aaa"
// gives "ba" and "-" to "--" terminates; an empty pattern leaves the text alone.
TEST(TextHelpers, ReplaceEveryOccurrenceLeftToRight) {
  struct Case { const char16_t* text; const char16_t* from; const char16_t* to; const char16_t* expected; };
  const Case cases[] = {
      {u"aaa", u"aa", u"b", u"ba"},          {u"a-b-c", u"-", u"--", u"a--b--c"},
      {u"abc", u"", u"x", u"abc"},           {u"abc", u"x", u"y", u"abc"},
      {u"a=b=c", u"=", u"", u"abc"},         {u"", u"a", u"b", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pf::replace_text(c.text, c.from, c.to), Text(c.expected)) << narrow(c.text) << " " << narrow(c.from);
}

// Comparison is by code unit, so "B" (0x42) sorts before "a" (0x61) and a prefix sorts first.
TEST(TextHelpers, CompareIsCaseSensitiveAndConcatJoins) {
  EXPECT_EQ(pf::compare_text(u"abc", u"abc"), 0);
  EXPECT_LT(pf::compare_text(u"abc", u"abd"), 0);
  EXPECT_GT(pf::compare_text(u"abd", u"abc"), 0);
  EXPECT_LT(pf::compare_text(u"B", u"a"), 0);
  EXPECT_NE(pf::compare_text(u"a", u"A"), 0);
  EXPECT_LT(pf::compare_text(u"ab", u"abc"), 0);
  EXPECT_EQ(pf::concat_text(u"egg", u"s"), u"eggs");
  EXPECT_EQ(pf::char_to_text(0x105), Text(1, u'\u0105'));
  // Only the low 16 bits of the code are kept: 65536 + 65 becomes 65, 'A'.
  EXPECT_EQ(pf::char_to_text(65536 + 65), u"A");   // 16-bit codes
}

// A valid 4-byte sequence becomes a surrogate pair, while each byte of a stray, truncated,
// overlong or surrogate-encoding sequence becomes 0xDC00 plus that byte; in Latin-1 output a unit
// above 0xFF keeps only its low byte (0x0141 gives 0x41).
TEST(TextBridges, Utf8AndLatin1) {
  EXPECT_EQ(pf::text_from_utf8("za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"), u"za\u017C\u00F3\u0142\u0107");
  EXPECT_EQ(pf::text_to_utf8(u"za\u017C\u00F3\u0142\u0107\u20AC"), "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\xE2\x82\xAC");
  EXPECT_EQ(pf::text_from_utf8("a\xF0\x9F\x98\x80" "b"), u"a\U0001F600b");   // a surrogate pair
  EXPECT_EQ(pf::text_from_utf8("a\xFF" "b"), u"a\xDCFF" u"b");   // a stray byte stands for itself
  EXPECT_EQ(pf::text_from_utf8("a\xC5"), u"a\xDCC5");             // cut short
  EXPECT_EQ(pf::text_from_utf8("\xC0\xAF"), u"\xDCC0\xDCAF");      // overlong '/' is no slash
  EXPECT_EQ(pf::text_from_utf8("\xED\xA0\x80"), u"\xDCED\xDCA0\xDC80");   // an encoded surrogate
  EXPECT_EQ(pf::text_to_latin1(u"A\u0141\u00E9"), "A\x41\xE9");
  EXPECT_EQ(pf::text_from_latin1("\xE9\xFF"), u"\u00E9\u00FF");
}

// File names are bytes: whatever a folder holds must name the same file after the trip
// through text and back.
TEST(TextBridges, BytesThatAreNotUtf8SurviveTheRoundTrip) {
  const std::string names[] = {
      "plain.jp2", "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87.jp2", "latin1 caf\xE9.jp2", "\xFF\xFE\x80.jp2",
      "cut \xE2\x82.jp2", "smile \xF0\x9F\x98\x80.jp2", "overlong \xC0\xAF.jp2", "surrogate \xED\xB0\x80.jp2",
      "beyond \xF4\x90\x80\x80.jp2",
  };
  // Each name must come back as the same bytes, including sequences beyond the Unicode range.
  for (const std::string& name : names) EXPECT_EQ(pf::text_to_utf8(pf::text_from_utf8(name)), name) << name;
}

// Only the format and the year are checked, because the day and month are not predictable from the
// test.
TEST(CurrentDate, DayEnglishMonthAndYear) {
  const std::string date = narrow(pf::current_date());
  std::smatch m;
  ASSERT_TRUE(std::regex_match(date, m, std::regex(
      "(\\d\\d) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) (\\d{4})"))) << date;
  time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(std::stoi(m[3]), local.tm_year + 1900);
}

}  // namespace
