// Polled input. Every query first handles pending window messages. Keys are Windows
// virtual-key codes; mouse button 1 is the left one, 2 the right, 3 the middle.
#pragma once

namespace pf {

enum VirtualKey {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32,
  VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
  VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
  VK_INSERT = 45, VK_DELETE = 46,
  // Letters: the code of the upper-case character.
  VK_A = 'A', VK_B = 'B', VK_C = 'C', VK_D = 'D', VK_E = 'E', VK_F = 'F', VK_G = 'G',
  VK_H = 'H', VK_I = 'I', VK_J = 'J', VK_K = 'K', VK_L = 'L', VK_M = 'M', VK_N = 'N',
  VK_O = 'O', VK_P = 'P', VK_Q = 'Q', VK_R = 'R', VK_S = 'S', VK_T = 'T', VK_U = 'U',
  VK_V = 'V', VK_W = 'W', VK_X = 'X', VK_Y = 'Y', VK_Z = 'Z',
  VK_LSHIFT = 160, VK_RSHIFT = 161, VK_LCONTROL = 162, VK_RCONTROL = 163,
  VK_LMENU = 164, VK_RMENU = 165,
};

void hide_mouse();
void show_mouse();
void move_mouse(int x, int y);   // mouse_x/mouse_y report the new place at once
int mouse_x();
int mouse_y();
int key_hit(int key);            // presses since the last call for that key; 0 outside 1..255
int key_down(int key);           // 1 while held
int mouse_hit(int button);
int mouse_down(int button);
int get_char();                  // next typed character (8, 13, 27 too), 0 when none
void flush_keys();               // hits, typed characters and held states cleared
void flush_mouse();              // a held button reads 0 until pressed again
void pump_messages();            // handles pending window messages without asking anything

}  // namespace pf
