// SvgPicture: the graphics screen saved as an SVG picture that keeps the
// screen's model, so that it can be read back and checked: one <line> per
// line drawn (x1, y1, x2, y2 the screen pixel coordinates), one 1 x 1 <rect
// class="px"> per pixel set on the screen, one <text> per text written, with
// data-row and data-col (1-based) giving its text cell. The 640 x 200 pixels
// are shown 2.4 times as tall (the 4:3 screen) by a transform on the drawing
// group; the texts stand in a monospace font at their cells. Texts are the
// bytes of the input files read as Latin-1: the picture is UTF-8 and
// well-formed XML whatever they hold (control characters show as U+FFFD).
#pragma once

#include <string>

#include "classic/graphics_screen.h"

namespace l8 {

// The picture file of a run: BASENAME + "PLOT.SVG".
std::string PictureFileName(const std::string& basename);

// The SVG text of what was drawn on `screen` since its last Clear. Mode 2
// (the two-colour screen) shows everything in one foreground colour on
// black; any other picture mode colours lines by their colour number from a
// 16-colour palette (pixels and texts in the foreground colour 15). Pixels
// beyond the screen edge are not written; lines are written as drawn and
// clipped by the picture's edge.
std::string SvgPicture(const MemoryScreen& screen);

// The colour of colour number `colour` in picture mode `mode`, as "#RRGGBB".
std::string PictureColour(int mode, int colour);

}  // namespace l8
