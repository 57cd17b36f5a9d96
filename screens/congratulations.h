// Stand-in for the congratulations screen. Nothing calls it yet. Replaced when the
// congratulations screen is built.
#pragma once
