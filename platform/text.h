// The game's text: 16-bit character codes. Files hold the low byte of each code
// (Latin-1 both ways); paths are converted to UTF-8 for the operating system.
#pragma once
#include <string>

namespace pf {

using Text = std::u16string;

// Latin-1 / UTF-8 bridges for code that talks to the OS or to C libraries.
Text text_from_latin1(const std::string& bytes);
std::string text_to_latin1(const Text& text);   // low 8 bits of each code
Text text_from_utf8(const std::string& utf8);   // code points above U+FFFF dropped
std::string text_to_utf8(const Text& text);

Text int_to_text(int value);                 // plain decimal, "-" for negatives
Text float_to_text(float value);             // "%#.9g" of the single-precision value
Text double_to_text(double value);           // "%#.17lg"
// Skips white space, an optional sign, then "%" binary, "$" hex or decimal digits;
// stops at the first character that does not fit; wraps at 32 bits.
int text_to_int(const Text& text);
float text_to_float(const Text& text);       // decimal real prefix, C locale; 0 when none
Text char_to_text(int code);
Text concat_text(const Text& a, const Text& b);
int compare_text(const Text& a, const Text& b);                  // case-sensitive, 0 when equal
Text replace_text(const Text& text, const Text& from, const Text& to);  // every occurrence, left to right
Text extract_ext(const Text& path);          // after the last "." that no "/" follows, case kept, else ""
Text strip_ext(const Text& path);            // the path without that "." and extension

}  // namespace pf
