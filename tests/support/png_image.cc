// DecodePng: chunks, inflate of the IDAT stream, the five row filters.
#include "support/png_image.h"

#include <zlib.h>

#include <cstdlib>

namespace l8 {
namespace {

// Turns the bytes of a PNG file into RGB pixels. DecodePng walks the chunks, reading their lengths
// through BigEndian, joins and inflates the image data, lets Unfilter rebuild the rows, with Paeth
// as one of its predictors, and copies the colours out. The image is written only after all these
// steps have succeeded, so a failed call leaves it unchanged. BigEndian goes through uint8_t
// because a signed char above 127 would spread its sign over the higher bits.
uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<uint8_t>(bytes[at + k]);
  return v;
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the estimate is 18 and the distances are 8, 2 and 6, so b is returned.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the row filters of `raw` in place into `out` (bpp bytes a pixel).
bool Unfilter(const std::vector<uint8_t>& raw, int width, int height, int bpp,
              std::vector<uint8_t>* out) {
  const std::size_t stride = static_cast<std::size_t>(width) * bpp;
  // Each row is preceded by one filter byte: two RGB pixels have a stride of 6 and take 7 bytes.
  if (raw.size() < (stride + 1) * height) return false;
  out->assign(stride * height, 0);
  for (int y = 0; y < height; ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    const uint8_t* in = &raw[y * (stride + 1) + 1];
    uint8_t* row = &(*out)[y * stride];
    const uint8_t* up = y > 0 ? row - stride : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      // The neighbours come from rows already rebuilt, not from the raw input, so the loops must
      // run top down and left to right. The left one is a whole pixel back, the same channel;
      // those outside the image count as 0.
      const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
      const int b = up ? up[i] : 0;
      const int c = up && i >= static_cast<std::size_t>(bpp) ? up[i - bpp] : 0;
      int predictor = 0;
      switch (filter) {
        case 0: predictor = 0; break;
        case 1: predictor = a; break;
        case 2: predictor = b; break;
        case 3: predictor = (a + b) / 2; break;
        case 4: predictor = Paeth(a, b, c); break;
        default: return false;
      }
      // The sum is kept modulo 256: 250 + 10 gives 4.
      row[i] = static_cast<uint8_t>(in[i] + predictor);
    }
  }
  return true;
}

}  // namespace

std::string DecodePng(const std::string& bytes, RgbImage* image) {
  if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return "not a PNG file";
  int width = 0, height = 0, bpp = 0;
  std::string idat;
  // The 12 bytes are the length, the type and the checksum, 4 each; the data start 8 bytes into
  // the chunk.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = BigEndian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    if (at + 12 + length > bytes.size()) return "a chunk runs past the end";
    if (type == "IHDR") {
      width = static_cast<int>(BigEndian(bytes, at + 8));
      height = static_cast<int>(BigEndian(bytes, at + 12));
      const int depth = static_cast<uint8_t>(bytes[at + 16]);
      const int colour = static_cast<uint8_t>(bytes[at + 17]);
      const int interlace = static_cast<uint8_t>(bytes[at + 20]);
      if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0) {
        return "only 8-bit RGB or RGBA without interlace is read";
      }
      bpp = colour == 2 ? 3 : 4;
    } else if (type == "IDAT") {
      // The compressed stream may be split between chunks at any byte, so the pieces are joined
      // before inflating.
      idat += bytes.substr(at + 8, length);
    }
    at += 12 + length;
  }
  // A bpp still 0 means that no IHDR chunk was met.
  if (bpp == 0 || width <= 0 || height <= 0) return "no image header";
  std::vector<uint8_t> raw((static_cast<std::size_t>(width) * bpp + 1) * height);
  uLongf raw_size = raw.size();
  if (uncompress(raw.data(), &raw_size, reinterpret_cast<const Bytef*>(idat.data()),
                 idat.size()) != Z_OK) {
    return "the image data do not inflate";
  }
  std::vector<uint8_t> pixels;
  if (!Unfilter(raw, width, height, bpp, &pixels)) return "a damaged row filter";
  image->width = width;
  image->height = height;
  image->rgb.resize(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t p = 0; p < static_cast<std::size_t>(width) * height; ++p) {
    // Taking three channels from a step of bpp bytes drops the alpha of RGBA.
    for (int k = 0; k < 3; ++k) image->rgb[p * 3 + k] = pixels[p * bpp + k];
  }
  return "";
}

}  // namespace l8
