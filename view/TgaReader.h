#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "view/TextureImage.h"

// Uncompressed TGA images: 8-bit grey (luminance), 24-bit B, G, R (RGB) and
// 32-bit B, G, R, A (RGBA). The pixel data follows the 18-byte header and the
// image ID field. The image descriptor is not interpreted: rows come in file
// order, or in reverse order with flipRows (the file's first row last).
//
// Colour-mapped and run-length encoded files, other depths, images without
// pixels and files shorter than their pixel data throw TextureException with
// the reason; nothing is read beyond data + size, and nothing is allocated
// before the file is known to hold the pixels.
TextureImage decodeTga(const uint8_t* data, size_t size, bool flipRows);

// decodeTga on the content of the file at path; the exception names path.
TextureImage readTga(const std::wstring& path, bool flipRows);
