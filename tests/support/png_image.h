// A small PNG reader for the browser test's screenshots: 8-bit RGB or RGBA,
// not interlaced (what a headless browser writes), decoded with zlib.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace l8 {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes, row by row
  // The grey level of pixel (x, y): the mean of its three channels.
  int Grey(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (rgb[i] + rgb[i + 1] + rgb[i + 2]) / 3;
  }
};

// Decodes the PNG file `bytes` into *image. Returns an empty text on
// success, else what is wrong (not a PNG, a form this reader does not take,
// damaged data).
std::string DecodePng(const std::string& bytes, RgbImage* image);

}  // namespace l8
