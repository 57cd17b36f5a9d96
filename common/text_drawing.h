// Shadowed text: one line with a dark and a grey shadow, and paragraphs broken at spaces.
#pragma once
#include "platform/font.h"
#include "platform/text.h"

enum TextAlign { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2 };

// A null font keeps the current one. Black at +1,+1, grey at -1,-1, then the colour;
// leaves the colour white and the font current. Alpha, blend and transform are the caller's.
void DrawShadowText(const pf::Text& text, int x, int y, const pf::FontRef& font, int align, int r, int g, int b);

// White text with a black shadow broken into lines no wider than `width` (the first line
// indented by `indent`), one font height plus 2 pixels apart; returns the y of the last
// line. A word wider than the line is broken before the character that overflows, and
// every line takes at least one character.
int DrawWrappedText(const pf::Text& text, const pf::FontRef& font, int x, int y, int width, int indent);
