// Small pieces of SVG markup shared by the plots: numbers with one decimal,
// lines, texts with escaped content, and the width judgement that keeps a
// long text inside the room it is given.
#pragma once

#include <string>

namespace l8 {

// A coordinate with one decimal ("137.4").
std::string SvgNumber(double value);

// A value text with a typographic minus (U+2212) in place of a leading "-".
std::string SignedText(const std::string& text);

// <line EXTRA x1=".." y1=".." x2=".." y2=".."/> and a line end.
std::string SvgLine(double x1, double y1, double x2, double y2, const std::string& extra);

// <text ATTRIBUTES x=".." y="..">escaped text</text> and a line end.
std::string SvgText(double x, double y, const std::string& attributes, const std::string& text);

// The width of a UTF-8 text at font size `size`, judged at 0.6 of the size
// per character.
double SvgTextWidth(const std::string& text, double size);

// " textLength=.. lengthAdjust=.." when `text` is wider than `room`, so
// that a long text stays whole without running into its neighbour; else "".
std::string SvgPressed(const std::string& text, double size, double room);

// A centred text of font size `size` (as written, "11.5") pressed into `room`.
std::string SvgFittedText(double x, double y, const std::string& size, double room,
                          const std::string& text);

}  // namespace l8
