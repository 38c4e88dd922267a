// Writing the graphics screen as an SVG picture.
#include "classic/svg_picture.h"

#include <cstdio>

#include "base/text_encoding.h"

namespace l8 {

namespace {

// The 16 colours of the colour screen modes, by colour number.
constexpr const char* kPalette[16] = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};

// Pixel rows are shown this many times as tall as they are wide.
constexpr int kStretchTenths = 24;

std::string Num(int value) { return std::to_string(value); }

// A length in tenths of a pixel, as "12.3" (or "12" when whole).
std::string Tenths(int tenths) {
  char buffer[32];
  if (tenths % 10 == 0) {
    std::snprintf(buffer, sizeof buffer, "%d", tenths / 10);
  } else {
    std::snprintf(buffer, sizeof buffer, "%d.%d", tenths / 10, tenths % 10);
  }
  return buffer;
}

}  // namespace

std::string PictureFileName(const std::string& basename) { return basename + "PLOT.SVG"; }

std::string PictureColour(int mode, int colour) {
  if (colour == 0) return kPalette[0];
  if (mode == 2) return kPalette[15];
  return kPalette[colour & 15];
}

std::string SvgPicture(const MemoryScreen& screen) {
  const int mode = screen.picture_mode();
  const int width = MemoryScreen::kWidth;
  const int height_tenths = MemoryScreen::kHeight * kStretchTenths;  // 480 pixels
  const int row_tenths = MemoryScreen::kCell * kStretchTenths;       // one text row
  const std::string foreground = PictureColour(mode, MemoryScreen::kForeground);
  const std::vector<ScreenOp> ops = screen.PictureOps();

  std::string svg;
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "\" height=\"" +
         Tenths(height_tenths) + "\" viewBox=\"0 0 " + Num(width) + " " + Tenths(height_tenths) +
         "\" data-mode=\"" + Num(mode) + "\">\n";
  svg += "<title>Main-effects plot</title>\n";
  svg += "<rect class=\"screen\" x=\"0\" y=\"0\" width=\"" + Num(width) + "\" height=\"" +
         Tenths(height_tenths) + "\" fill=\"#000000\"/>\n";

  // The drawing group in screen pixel coordinates; lines run through the
  // centres of their pixels.
  svg += "<g class=\"drawing\" transform=\"scale(1 " + Tenths(kStretchTenths) + ")\">\n";
  svg += "<g class=\"lines\" transform=\"translate(0.5 0.5)\" stroke-width=\"1\" "
         "stroke-linecap=\"square\">\n";
  for (const ScreenOp& op : ops) {
    if (op.kind != ScreenOp::Kind::kLine) continue;
    svg += "<line x1=\"" + Num(op.x1) + "\" y1=\"" + Num(op.y1) + "\" x2=\"" + Num(op.x2) +
           "\" y2=\"" + Num(op.y2) + "\" stroke=\"" + PictureColour(mode, op.colour) +
           "\" data-colour=\"" + Num(op.colour) + "\"/>\n";
  }
  svg += "</g>\n";
  svg += "<g class=\"pixels\" fill=\"" + foreground + "\">\n";
  for (const ScreenOp& op : ops) {
    if (op.kind != ScreenOp::Kind::kPixel || !MemoryScreen::OnScreen(op.x1, op.y1)) continue;
    svg += "<rect class=\"px\" x=\"" + Num(op.x1) + "\" y=\"" + Num(op.y1) +
           "\" width=\"1\" height=\"1\"/>\n";
  }
  svg += "</g>\n";
  svg += "</g>\n";

  // Texts in their cells: 8 pixels per column, one stretched cell per row;
  // the baseline sits a quarter of a row above the row's bottom.
  svg += "<g class=\"texts\" font-family=\"monospace\" font-size=\"14\" fill=\"" + foreground +
         "\">\n";
  for (const ScreenOp& op : ops) {
    if (op.kind != ScreenOp::Kind::kText) continue;
    const int x = (op.col - 1) * MemoryScreen::kCell;
    const int baseline = op.row * row_tenths - row_tenths / 4;
    const int length = static_cast<int>(op.text.size()) * MemoryScreen::kCell;
    svg += "<text x=\"" + Num(x) + "\" y=\"" + Tenths(baseline) + "\" textLength=\"" +
           Num(length) + "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\" data-row=\"" +
           Num(op.row) + "\" data-col=\"" + Num(op.col) + "\">" + Latin1ToMarkup(op.text) +
           "</text>\n";
  }
  svg += "</g>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace l8
