// The converter's window: a top-level window with static text labels. Without a
// display it runs windowless, keeping the label texts (GFXCONVERT_LOG=1 prints them).
#pragma once
#include <memory>
#include "text.h"

namespace pf {

struct Gadget;
using GadgetRef = std::shared_ptr<Gadget>;

GadgetRef create_window(const Text& title, int x, int y, int w, int h, const GadgetRef& group, int style);
GadgetRef create_label(const Text& text, int x, int y, int w, int h, const GadgetRef& window, int style);
void set_gui_text(const GadgetRef& gadget, const Text& text);
Text gui_text(const GadgetRef& gadget);
int poll_event();   // pumps window messages so the window repaints

}  // namespace pf
