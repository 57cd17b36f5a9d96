/*
 * Storage for the shared font handles that other code loads and uses.
 */
#include "common/fonts.h"

pf::FontRef font14;
pf::FontRef font16;
pf::FontRef font24;
pf::FontRef defaultFont;
