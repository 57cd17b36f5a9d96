// Stand-in for the career day's runner: one day of career play between the map and the
// day's end. Nothing calls it yet. Replaced when the career day is built.
#pragma once
