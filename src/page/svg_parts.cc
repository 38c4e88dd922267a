// The shared SVG pieces: fixed one-decimal coordinates, escaped texts.
#include "page/svg_parts.h"

#include "base/fixed_decimals.h"
#include "base/text_encoding.h"

namespace l8 {

// Builds SVG markup as strings, with each coordinate passing through SvgNumber. SvgText escapes
// its content but not its attributes, which callers must supply as valid markup.
std::string SvgNumber(double value) { return FixedDecimals(value, 1); }

std::string SignedText(const std::string& text) {
  return !text.empty() && text[0] == '-' ? "\xE2\x88\x92" + text.substr(1) : text;
}

std::string SvgLine(double x1, double y1, double x2, double y2, const std::string& extra) {
  return "<line " + extra + " x1=\"" + SvgNumber(x1) + "\" y1=\"" + SvgNumber(y1) + "\" x2=\"" +
         SvgNumber(x2) + "\" y2=\"" + SvgNumber(y2) + "\"/>\n";
}

std::string SvgText(double x, double y, const std::string& attributes, const std::string& text) {
  std::string out = "<text ";
  if (!attributes.empty()) out += attributes + " ";
  return out + "x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\">" + XmlEscape(text) +
         "</text>\n";
}

double SvgTextWidth(const std::string& text, double size) {
  double characters = 0;  // the bytes that do not continue a UTF-8 character
  // Continuation bytes have the form 10xxxxxx, so "±5" is three bytes but counts as two
  // characters.
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters * 0.6 * size;
}

std::string SvgPressed(const std::string& text, double size, double room) {
  // Twenty characters at size 11.5 are judged 138 wide: a room of 138 leaves them alone, one of
  // 120 gives textLength "120.0".
  if (SvgTextWidth(text, size) <= room) return "";
  return " textLength=\"" + SvgNumber(room) + "\" lengthAdjust=\"spacingAndGlyphs\"";
}

std::string SvgFittedText(double x, double y, const std::string& size, double room,
                          const std::string& text) {
  // The size is both written out and parsed; std::stod throws if it does not start with a number.
  return SvgText(
      x, y,
      "text-anchor=\"middle\" font-size=\"" + size + "\"" + SvgPressed(text, std::stod(size), room),
      text);
}

}  // namespace l8
