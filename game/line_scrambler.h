// The reversible scrambling of the player files' lines and the small text helpers that
// split their "key=value" lines. All pure: text in, new text out.
#pragma once
#include <vector>
#include "platform/text.h"

// Scrambled text is written back to front; each character mixes a plain character with
// the one before it. Every printable ASCII line scrambles to codes 14..255, so a
// scrambled line survives write_line and read_line (never NUL, LF or CR).
pf::Text ScrambleLine(const pf::Text& s);
pf::Text UnscrambleLine(const pf::Text& t);

// Standard base64 (with "=" padding) of the low 8 bits of each character.
pf::Text Base64Encode(const pf::Text& s);

// The characters before / after the first character equal to sep. A separator that is
// not exactly one character long never matches.
pf::Text TextBefore(const pf::Text& s, const pf::Text& sep);
pf::Text TextAfter(const pf::Text& s, const pf::Text& sep);

// The fields between "=" signs: always at least two, a trailing empty field dropped
// ("a=b=" gives a, b; "a" gives a and "").
std::vector<pf::Text> SplitFields(const pf::Text& line);

// A name read from a data file, cut to a length far above the ten letters a player can
// type: a damaged or hostile file cannot make every frame that draws it crawl.
constexpr int kStoredNameLimit = 64;
pf::Text StoredName(const pf::Text& name);
