#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "view/TextureImage.h"

// A single-texture image file (background, helper plane, navigation map):
// a JP2 file (by its signature, whatever its name) goes to the JPEG 2000
// reader and gives BGRA pixels, anything else to the TGA reader. Rows come
// bottom first, as glTexImage2D takes them: JPEG 2000 rows and those of TGA
// files whose descriptor puts the origin at the top are reversed. Throws
// TextureException as the readers do.
TextureImage decodeTextureFile(const uint8_t* data, size_t size);
TextureImage readTextureFile(const std::wstring& path);

// Whether data begins with the JP2 signature box.
bool hasJp2Signature(const uint8_t* data, size_t size);
