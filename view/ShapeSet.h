#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The side of a node shape in texels: every layer of the shape arrays is
// kShapeSize × kShapeSize.
constexpr int kShapeSize = 256;

// One node shape: B, G, R, A texels and a depth (grey) texel per pixel, rows
// top first (the top of the node's sprite first).
struct ShapeLayer {
  std::vector<uint8_t> bgra;   // kShapeSize² × 4 bytes
  std::vector<uint8_t> depth;  // kShapeSize² bytes; 255 where the file has no depth
};

// The shapes of the views' nodes: layer 0 the default shape, then one layer
// per shape file in the order given. A file that cannot be used keeps its
// layer (so later layers keep their numbers) with the default shape in it,
// and is named in problems.
struct ShapeSet {
  std::vector<ShapeLayer> layers;
  std::vector<std::string> problems;
};

// A white round disc, its depth falling from the centre to the rim: the
// default shape when "/Textures/Default.jp2" cannot be read.
ShapeLayer roundDisc();

// Reads a shape file: a JPEG 2000 file (by its signature; an optional fifth
// component is the depth) or a TGA file (no depth). Prints
// "Loading texture %s: %d x %d" on standard output. Throws TextureException
// naming the file when it cannot be read or is not kShapeSize × kShapeSize.
ShapeLayer readShapeLayer(const std::wstring& path);

// Layer 0 from root + "/Textures/Default.jp2" (the round disc when it fails),
// then the files. progress(done, total) is called after each file read.
ShapeSet readShapeSet(const std::wstring& root, const std::vector<std::wstring>& files,
                      const std::function<void(size_t done, size_t total)>& progress = {});
