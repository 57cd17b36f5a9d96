#include "game/line_scrambler.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace {

using pf::Text;

std::string Show(const Text& t) { return pf::text_to_utf8(t); }

Text Codes(std::initializer_list<int> codes) {
  Text t;
  for (int c : codes) t.push_back(char16_t(c));
  return t;
}

// Every printable character, each next to every other at least once in some line.
Text AllPrintable() {
  Text t;
  for (int c = 32; c <= 126; ++c) t.push_back(char16_t(c));
  for (int c = 126; c >= 32; --c) t.push_back(char16_t(c));
  return t;
}

TEST(LineScrambler, FixedVectorsFollowTheRule) {
  struct Case { const char* name; Text plain; Text scrambled; };
  const Case cases[] = {
      {"empty", u"", u""},
      // One character: just the code less the constant 7.
      {"one character", u"a", Codes({97 - 7})},
      // abc: c+b-7, b+a-7, a-7, written back to front.
      {"abc", u"abc", Codes({197 - 7, 195 - 7, 97 - 7})},
      // a=1: '1'+'=' - 7, '='+'a' - 7, 'a' - 7.
      {"key and digit", u"a=1", Codes({49 + 61 - 7, 61 + 97 - 7, 97 - 7})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrambleLine(c.plain), c.scrambled) << c.name;
    EXPECT_EQ(UnscrambleLine(c.scrambled), c.plain) << c.name;
  }
}

// A scrambled line written with write_line and read back with read_line unscrambles to
// the line itself, and no scrambled byte could end or cut a line.
TEST(LineScrambler, RoundTripThroughAFile) {
  char folder[] = "/tmp/scrambler-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const Text path = pf::text_from_utf8(std::string(folder) + "/lines.dat");

  struct Case { const char* name; Text line; };
  const Case cases[] = {
      {"ten-letter name", u"nazwaGracza=AbcdefghIJ"},
      {"high-score line", u"klasyczny1=Anna:123456"},
      {"gun best", u"mg=null:0"},
      {"standings row", u"klasyfikacja=Sebastian=0=-15"},
      {"real value", u"wspomaganie=0.00000000"},
      {"one character", u"x"},
      {"every printable character", AllPrintable()},
      {"empty", u""},
  };
  pf::StreamRef out = pf::write_file(path);
  ASSERT_TRUE(out);
  for (const Case& c : cases) {
    Text s = ScrambleLine(c.line);
    ASSERT_EQ(s.size(), c.line.size()) << c.name;
    for (char16_t code : s) {
      EXPECT_GE(int(code), 14) << c.name;
      EXPECT_LE(int(code), 255) << c.name;
    }
    pf::write_line(out, s);
  }
  pf::close_file(out);

  pf::StreamRef in = pf::read_file(path);
  ASSERT_TRUE(in);
  for (const Case& c : cases) EXPECT_EQ(Show(UnscrambleLine(pf::read_line(in))), Show(c.line)) << c.name;
  EXPECT_TRUE(pf::stream_eof(in));
  pf::close_file(in);
  unlink((std::string(folder) + "/lines.dat").c_str());
  rmdir(folder);
}

// The rebuilding starts at the end of the scrambled text, so its tail alone gives the
// start of the plain line: the scans read a name without the rest of the line mattering.
TEST(LineScrambler, TailOfScrambledLineGivesHeadOfPlainLine) {
  const Text plain = u"nazwaGracza=Anna";
  const Text scrambled = ScrambleLine(plain);
  for (size_t m = 0; m <= plain.size(); ++m) {
    EXPECT_EQ(Show(UnscrambleLine(scrambled.substr(scrambled.size() - m))), Show(plain.substr(0, m)))
        << "last " << m << " characters";
  }
}

TEST(TextHelpers, SplitAndSeparators) {
  struct Case {
    const char* name;
    Text line;
    Text sep;
    Text before, after;
    std::vector<Text> fields;
  };
  const Case cases[] = {
      {"four fields", u"a=b=c=d", u"=", u"a", u"b=c=d", {u"a", u"b", u"c", u"d"}},
      {"key and value", u"a=b", u"=", u"a", u"b", {u"a", u"b"}},
      {"trailing separator", u"a=b=", u"=", u"a", u"b=", {u"a", u"b"}},
      {"empty middle field", u"a==b", u"=", u"a", u"=b", {u"a", u"", u"b"}},
      {"no separator", u"a", u"=", u"a", u"", {u"a", u""}},
      {"empty value", u"a=", u"=", u"a", u"", {u"a", u""}},
      {"empty line", u"", u"=", u"", u"", {u"", u""}},
      {"name line", u"nazwaGracza=Anna", u"=", u"nazwaGracza", u"Anna", {u"nazwaGracza", u"Anna"}},
      {"standings line", u"klasyfikacja=Anna=0=40", u"=", u"klasyfikacja", u"Anna=0=40",
       {u"klasyfikacja", u"Anna", u"0", u"40"}},
      {"two-character separator never matches", u"a=b", u"==", u"a=b", u"", {u"a", u"b"}},
      {"empty separator never matches", u"a=b", u"", u"a=b", u"", {u"a", u"b"}},
      {"colon in a score line", u"Anna:120", u":", u"Anna", u"120", {u"Anna:120", u""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Show(TextBefore(c.line, c.sep)), Show(c.before)) << c.name;
    EXPECT_EQ(Show(TextAfter(c.line, c.sep)), Show(c.after)) << c.name;
    std::vector<Text> fields = SplitFields(c.line);
    ASSERT_EQ(fields.size(), c.fields.size()) << c.name;
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(Show(fields[i]), Show(c.fields[i])) << c.name << " field " << i;
  }
}

TEST(TextHelpers, Base64Padding) {
  struct Case { Text in; Text out; };
  const Case cases[] = {
      {u"", u""},
      {u"f", u"Zg=="},
      {u"fo", u"Zm8="},
      {u"foo", u"Zm9v"},
      {u"foobar", u"Zm9vYmFy"},
      {Codes({0xFF, 0x1FE, 0x00}), u"//4A"},   // only the low 8 bits of each character count
  };
  for (const Case& c : cases) EXPECT_EQ(Show(Base64Encode(c.in)), Show(c.out)) << Show(c.in);
}

}  // namespace
