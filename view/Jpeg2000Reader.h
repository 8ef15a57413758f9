#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A decoded JPEG 2000 image of at least four components (red, green, blue,
// alpha) and an optional fifth (depth), rows top first.
struct Jpeg2000Image {
  std::vector<uint8_t> bgra;   // B, G, R, A for each pixel
  std::vector<uint8_t> depth;  // one byte per pixel; empty without a fifth component
  int width = 0;
  int height = 0;
};

// Decodes a JP2 file held in memory with OpenJPEG; its messages are printed
// as "[ERROR] ", "[WARNING] " (standard error) and "[INFO] " (standard
// output) lines. The components must share one size and the first four be
// unsigned 8-bit. Throws TextureException with the reason otherwise, for an
// image that does not decode, one in the sYCC colour space, and one of more
// than maxJpeg2000Samples samples (checked before decoding).
Jpeg2000Image decodeJpeg2000(const uint8_t* data, size_t size);

// decodeJpeg2000 on the content of the file at path; the exception names path.
Jpeg2000Image readJpeg2000(const std::wstring& path);

// Width × height × components of the largest image decoded: 4096 × 4096 RGBA.
constexpr uint64_t maxJpeg2000Samples = uint64_t(1) << 26;
