#!/usr/bin/env bash
# Writes a headless script (README, "Running the game headless") of random input for a
# long soak of the real game: first a player named Soak starts a classic game by keyboard,
# then from frame 1000 come key taps, pointer moves and clicks, about one event every
# three frames, the same for the same seed. Half the clicks land on places where the
# screens keep their buttons (start menu, dialogs' OK and Cancel, the bottom bar's Menu,
# Back and Next, the change-player strip), so that the run gets past menus into play.
#   scripts/soak-script.sh [FRAMES] [SEED] > soak.txt
# The run must last: no Escape (it leaves the game from the start screen), no Enter or
# Space (they press the chosen start-screen button, which the arrows may have moved to
# Exit), and no click near the Exit button (centred at 400, 520).
set -euo pipefail
frames=${1:-100000}
seed=${2:-1}
awk -v frames="$frames" -v seed="$seed" 'BEGIN {
  srand(seed)
  print "# random soak: " frames " frames, seed " seed
  print "max-frames " frames
  # The mode selector to classic, the start button, and a name for the first player.
  print "when play sfx/inne/title.ogg"
  print "+40 tap 40\n+42 tap 40\n+44 tap 39\n+46 tap 38\n+50 tap 13\n+60 type Soak\n+64 tap 13"
  # Arrows, W A S D, Home End PgUp PgDn, P, Ctrl, 1 2 3, and a few letters for names.
  n = split("37 38 39 40 87 65 83 68 36 35 33 34 80 17 49 50 51 78 79 75", keys, " ")
  m = split("400,220 400,280 400,340 400,400 400,460 350,306 460,306 60,566 345,566 475,566 676,288", spots, " ")
  skipMove = -1
  for (f = 1000; f < frames; f++) {
    r = rand()
    if (r < 0.20) {
      print "@" f " tap " keys[int(rand() * n) + 1]
    } else if (r < 0.30 && f != skipMove) {
      print "@" f " move " int(rand() * 800) " " int(rand() * 600)
    } else if (r < 0.34) {
      do {
        if (rand() < 0.5) {
          split(spots[int(rand() * m) + 1], xy, ",")
          x = xy[1] + int(rand() * 21) - 10; y = xy[2] + int(rand() * 21) - 10
        } else {
          x = int(rand() * 800); y = int(rand() * 600)
        }
      } while (x > 200 && x < 600 && y > 470 && y < 570)
      print "@" f " move " x " " y
      print "@" f " click " (rand() < 0.9 ? 1 : 2)
      skipMove = f + 1   # the button is released where it was pressed
    }
  }
}'
