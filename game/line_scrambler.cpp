/*
 * Pure text transforms for the player files: a reversible scrambling that mixes each character
 * with its neighbour, base64 of each character's low byte, splitting at the first one-character
 * separator, and a length cap for stored names.
 */
#include "game/line_scrambler.h"

namespace {

// Fixed for good: files written by one run are read by every later one. With 7 the
// smallest scrambled code of printable text is 32 - 7 = 25 and the largest 126 + 126 - 7.
constexpr int kScrambleConstant = 7;

// Keeps the low 16 bits, so a negative result wraps: 3 - 7 gives 0xFFFC.
char16_t Code16(int value) { return char16_t(value & 0xFFFF); }

size_t FindSeparator(const pf::Text& s, const pf::Text& sep) {
  if (sep.size() != 1) return pf::Text::npos;
  return s.find(sep[0]);
}

}  // namespace

pf::Text ScrambleLine(const pf::Text& s) {
  pf::Text out;
  out.reserve(s.size());
  // Walks from the last character down, so the output is reversed: "AB" (65, 66) gives 66 + 65 - 7
  // = 124, then 65 - 7 = 58.
  for (size_t i = s.size(); i-- > 0;) {
    int code = i > 0 ? int(s[i]) + int(s[i - 1]) : int(s[i]);
    out.push_back(Code16(code - kScrambleConstant));
  }
  return out;
}

pf::Text UnscrambleLine(const pf::Text& t) {
  pf::Text out;
  out.reserve(t.size());
  int previous = 0;
  for (size_t i = t.size(); i-- > 0;) {
    int code = int(t[i]) + kScrambleConstant;
    // The last scrambled character holds the first plain one alone, and each earlier one loses the
    // character just recovered: {124, 58} gives 58 + 7 = 65, then 124 + 7 - 65 = 66.
    if (i != t.size() - 1) code -= previous;
    previous = Code16(code);
    out.push_back(char16_t(previous));
  }
  return out;
}

pf::Text Base64Encode(const pf::Text& s) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  pf::Text out;
  for (size_t i = 0; i < s.size(); i += 3) {
    const size_t n = s.size() - i < 3 ? s.size() - i : 3;
    unsigned bits = 0;
    for (size_t k = 0; k < 3; ++k) bits = (bits << 8) | (k < n ? (s[i + k] & 0xFFu) : 0u);
    for (size_t k = 0; k < 4; ++k) {
      // Positions past the n real bytes become '=': "M" (77) packs as 77 << 16, whose 6-bit values
      // 19 and 16 give "TQ==".
      out.push_back(k <= n ? char16_t(kAlphabet[(bits >> (18 - 6 * k)) & 63]) : u'=');
    }
  }
  return out;
}

pf::Text TextBefore(const pf::Text& s, const pf::Text& sep) {
  size_t at = FindSeparator(s, sep);
  return at == pf::Text::npos ? s : s.substr(0, at);
}

pf::Text TextAfter(const pf::Text& s, const pf::Text& sep) {
  size_t at = FindSeparator(s, sep);
  return at == pf::Text::npos ? pf::Text() : s.substr(at + 1);
}

std::vector<pf::Text> SplitFields(const pf::Text& line) {
  const pf::Text eq = u"=";
  std::vector<pf::Text> fields;
  fields.push_back(TextBefore(line, eq));
  pf::Text rest = TextAfter(line, eq);
  do {
    fields.push_back(TextBefore(rest, eq));
    rest = TextAfter(rest, eq);
  } while (!rest.empty());
  return fields;
}

pf::Text StoredName(const pf::Text& name) {
  return name.size() > size_t(kStoredNameLimit) ? name.substr(0, kStoredNameLimit) : name;
}
