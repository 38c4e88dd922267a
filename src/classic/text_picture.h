// TextPicture: the graphics screen as 80 x 25 lines of text for the console.
// Each text cell becomes one character: the text written there, or else a
// Unicode braille character (UTF-8) for its 8 x 8 pixels, or a blank.
#pragma once

#include <string>
#include <vector>

#include "classic/graphics_screen.h"

namespace l8 {

// The braille character (UTF-8, U+2800 + dots) of text cell (row, col),
// 1-based: the cell's 8 x 8 pixels reduced to the 2 x 4 braille dots, a dot
// set when any pixel of its 4-wide, 2-tall block is set. Empty when no pixel
// of the cell is set.
std::string BrailleCell(const MemoryScreen& screen, int row, int col);

// The 25 rows of the screen, each of 80 cells: a cell holding a non-blank
// text character shows it; otherwise its braille character when a pixel of
// it is set (blanks written as text do not hide pixels); otherwise a blank.
// Trailing blanks of a row are dropped. Each row counts 80 columns at most
// when UTF-8 characters are counted as one.
std::vector<std::string> TextPicture(const MemoryScreen& screen);

}  // namespace l8
