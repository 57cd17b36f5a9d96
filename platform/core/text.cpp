// Text conversions. Nothing here depends on the C locale's settings: numbers are
// parsed by hand or with an explicit "C" locale, and the program never calls setlocale.
#include "platform/text.h"

#include <locale.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pf {

namespace {

bool is_space(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

Text ascii_to_text(const char* s) {
  Text out;
  for (; *s; ++s) out.push_back(static_cast<unsigned char>(*s));
  return out;
}

// Position of the "." that starts the extension, or npos when there is none.
size_t ext_dot(const Text& path) {
  size_t dot = path.rfind(u'.');
  if (dot == Text::npos) return Text::npos;
  if (path.find(u'/', dot) != Text::npos) return Text::npos;
  return dot;
}

}  // namespace

Text text_from_latin1(const std::string& bytes) {
  Text out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) out.push_back(c);
  return out;
}

std::string text_to_latin1(const Text& text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) out.push_back(static_cast<char>(c & 0xFF));
  return out;
}

// Bytes that are not well-formed UTF-8 become the lone surrogates U+DC80..U+DCFF, one per
// byte, and text_to_utf8 turns them back into those bytes: a file name that is not valid
// UTF-8 survives the trip through text and still names its file. Characters beyond the
// 16-bit range travel as surrogate pairs.
Text text_from_utf8(const std::string& utf8) {
  Text out;
  out.reserve(utf8.size());
  size_t i = 0;
  const size_t n = utf8.size();
  while (i < n) {
    const unsigned char c = utf8[i];
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    uint32_t cp = 0;
    size_t extra = 0;
    uint32_t lowest = 0;   // the smallest value of that length: anything below is overlong
    if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; lowest = 0x80; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; lowest = 0x800; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; lowest = 0x10000; }
    size_t j = 1;
    for (; extra != 0 && j <= extra && i + j < n; ++j) {
      const unsigned char cc = utf8[i + j];
      if ((cc & 0xC0) != 0x80) break;
      cp = (cp << 6) | (cc & 0x3F);
    }
    const bool wellFormed = extra != 0 && j == extra + 1 && cp >= lowest && cp <= 0x10FFFF &&
                            !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!wellFormed) {
      out.push_back(static_cast<char16_t>(0xDC00 + c));   // this byte alone; go on after it
      ++i;
      continue;
    }
    i += j;
    if (cp <= 0xFFFF) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return out;
}

std::string text_to_utf8(const Text& text) {
  std::string out;
  out.reserve(text.size());
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c >= 0xDC80 && c <= 0xDCFF) {
      out.push_back(static_cast<char>(c - 0xDC00));   // a byte that was not UTF-8
    } else if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

Text int_to_text(int value) { return ascii_to_text(std::to_string(value).c_str()); }

Text float_to_text(float value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(value));
  return ascii_to_text(buf);
}

Text double_to_text(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%#.17lg", value);
  return ascii_to_text(buf);
}

int text_to_int(const Text& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && is_space(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  uint32_t base = 10;
  if (i < n && text[i] == u'%') { base = 2; ++i; }
  else if (i < n && text[i] == u'$') { base = 16; ++i; }
  uint32_t value = 0;   // unsigned, so that overflow wraps at 32 bits without undefined behaviour
  for (; i < n; ++i) {
    char16_t c = text[i];
    uint32_t digit;
    if (is_digit(c)) digit = c - u'0';
    else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else break;
    if (digit >= base) break;
    value = value * base + digit;
  }
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

float text_to_float(const Text& text) {
  // Take the longest prefix of the form [sign] digits [. digits] [e [sign] digits] and
  // let strtod in an explicit "C" locale round it.
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && is_space(text[i])) ++i;
  std::string num;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) num.push_back(static_cast<char>(text[i++]));
  size_t digits = 0;
  while (i < n && is_digit(text[i])) { num.push_back(static_cast<char>(text[i++])); ++digits; }
  if (i < n && text[i] == u'.') {
    num.push_back('.');
    ++i;
    while (i < n && is_digit(text[i])) { num.push_back(static_cast<char>(text[i++])); ++digits; }
  }
  if (digits == 0) return 0.0f;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < n && (text[j] == u'-' || text[j] == u'+')) exp.push_back(static_cast<char>(text[j++]));
    size_t expDigits = 0;
    while (j < n && is_digit(text[j])) { exp.push_back(static_cast<char>(text[j++])); ++expDigits; }
    if (expDigits > 0) num += exp;
  }
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return static_cast<float>(strtod_l(num.c_str(), nullptr, cLocale));
}

Text char_to_text(int code) { return Text(1, static_cast<char16_t>(code & 0xFFFF)); }

Text concat_text(const Text& a, const Text& b) { return a + b; }

int compare_text(const Text& a, const Text& b) {
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Text replace_text(const Text& text, const Text& from, const Text& to) {
  if (from.empty()) return text;   // nothing to find; avoids an endless loop
  Text out;
  size_t start = 0;
  for (;;) {
    size_t hit = text.find(from, start);
    if (hit == Text::npos) break;
    out.append(text, start, hit - start);
    out += to;
    start = hit + from.size();
  }
  out.append(text, start, Text::npos);
  return out;
}

Text extract_ext(const Text& path) {
  size_t dot = ext_dot(path);
  return dot == Text::npos ? Text() : path.substr(dot + 1);
}

Text strip_ext(const Text& path) {
  size_t dot = ext_dot(path);
  return dot == Text::npos ? path : path.substr(0, dot);
}

}  // namespace pf
