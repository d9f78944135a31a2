#pragma once
// Lighter and darker shades of one colour, as buttons and group boxes derive their gradient,
// hover and pressed colours: every component moves toward white (or black) by the same fraction,
// as if the colour's average brightness rose (or fell) by the amount.
#include "base/Geometry.h"

// White stays white; an amount that would pass white is cut to what is left up to it.
Color Lighter(Color color, int amount);
// Colours whose average is below the amount become black.
Color Darker(Color color, int amount);
