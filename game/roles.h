// Every game-role object and shared helper of the game, for code that uses many of them.
#pragma once
#include "game/cloud_layer.h"
#include "game/cursor.h"
#include "game/game_main.h"
#include "game/main_loop.h"
#include "game/menu_button.h"
#include "game/standins.h"
#include "game/text_drawing.h"
#include "game/tiled_background.h"
#include "screens/loading_screen.h"
#include "screens/logo_intro.h"
#include "screens/options_file.h"
