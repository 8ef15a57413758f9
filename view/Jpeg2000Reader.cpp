/*
 * Decodes a JP2 image held in memory into interleaved BGRA bytes and an optional depth plane.
 * decode connects an OpenJPEG codec to a stream that reads through the MemorySource callbacks. It
 * rejects an oversized image after reading only the header, then decodes. checkComponents then
 * enforces the component layout that decodeJpeg2000 relies on when it interleaves the first four
 * planes and copies the fifth. The codec, stream and image are freed by their unique_ptr deleters
 * on every throw.
 */
#include "view/Jpeg2000Reader.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "view/FileBytes.h"
#include "view/TextureException.h"

namespace {

// OpenJPEG has no stream over memory: these callbacks read from bytes.
struct MemorySource {
  const uint8_t* data;
  size_t size;
  // Next byte to read; the callbacks keep it between 0 and size.
  size_t offset;
};

OPJ_SIZE_T readMemory(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* source = static_cast<MemorySource*>(user);
  // (OPJ_SIZE_T)-1 is the value OpenJPEG's read callbacks return for the end of the stream.
  if (source->offset >= source->size) return OPJ_SIZE_T(-1);
  // A read is shortened at the end: with size 10, offset 8 and count 5, two bytes are copied and
  // offset becomes 10.
  count = std::min<OPJ_SIZE_T>(count, source->size - source->offset);
  std::memcpy(buffer, source->data + source->offset, count);
  source->offset += count;
  return count;
}

OPJ_OFF_T skipMemory(OPJ_OFF_T count, void* user) {
  auto* source = static_cast<MemorySource*>(user);
  // A backward skip before the first byte fails; a forward skip past the end leaves offset at
  // size.
  if (count < 0 && OPJ_OFF_T(source->offset) + count < 0) return -1;
  source->offset = std::min<uint64_t>(source->size, OPJ_OFF_T(source->offset) + count);
  return count;
}

OPJ_BOOL seekMemory(OPJ_OFF_T position, void* user) {
  auto* source = static_cast<MemorySource*>(user);
  // A position equal to size is accepted and puts the stream at its end.
  if (position < 0 || uint64_t(position) > source->size) return OPJ_FALSE;
  source->offset = size_t(position);
  return OPJ_TRUE;
}

void printError(const char* message, void*) { std::fprintf(stderr, "[ERROR] %s", message); }
void printWarning(const char* message, void*) { std::fprintf(stderr, "[WARNING] %s", message); }
void printInfo(const char* message, void*) { std::fprintf(stdout, "[INFO] %s", message); }

struct CodecDeleter {
  void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct StreamDeleter {
  void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct ImageDeleter {
  void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};
using Image = std::unique_ptr<opj_image_t, ImageDeleter>;

const char* const kDecodeFailed = "ERROR -> Jpeg decode failed!\n";

uint64_t sampleCount(const opj_image_t& image) {
  uint64_t samples = 0;
  // Widened to 64 bits before multiplying, so a 65536 × 65536 component does not wrap a 32-bit
  // product.
  for (OPJ_UINT32 c = 0; c < image.numcomps; ++c) samples += uint64_t(image.comps[c].w) * image.comps[c].h;
  return samples;
}

Image decode(const uint8_t* data, size_t size) {
  std::unique_ptr<opj_codec_t, CodecDeleter> codec(opj_create_decompress(OPJ_CODEC_JP2));
  opj_set_error_handler(codec.get(), printError, nullptr);
  opj_set_warning_handler(codec.get(), printWarning, nullptr);
  opj_set_info_handler(codec.get(), printInfo, nullptr);
  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  // Only the error handler's messages end up in the exception; the message given is the same
  // generic one.
  if (!opj_setup_decoder(codec.get(), &parameters)) throw TextureException(kDecodeFailed);

  MemorySource source{data, size, 0};
  // The stream's buffer need not be larger than the file.
  const size_t chunk = std::clamp<size_t>(size, 1, OPJ_J2K_STREAM_CHUNK_SIZE);
  std::unique_ptr<opj_stream_t, StreamDeleter> stream(opj_stream_create(chunk, OPJ_TRUE));
  // source is declared before stream, so stream is destroyed first and never reads a source that
  // has gone; nullptr means no free function for it.
  opj_stream_set_user_data(stream.get(), &source, nullptr);
  opj_stream_set_user_data_length(stream.get(), size);
  opj_stream_set_read_function(stream.get(), readMemory);
  opj_stream_set_skip_function(stream.get(), skipMemory);
  opj_stream_set_seek_function(stream.get(), seekMemory);

  opj_image_t* header = nullptr;
  const bool headerRead = opj_read_header(stream.get(), codec.get(), &header);
  // Wrapped before testing headerRead so a header that was partly allocated is still freed when
  // reading fails.
  Image image(header);
  if (!headerRead) throw TextureException(kDecodeFailed);
  // Checked from the header alone, before sample memory is allocated: 4096 × 4096 × 4 equals the
  // limit and passes, 4097 × 4096 × 4 is refused.
  if (sampleCount(*image) > maxJpeg2000Samples)
    throw TextureException("\nError: Jpeg image too large for a texture.\n");
  if (!opj_decode(codec.get(), stream.get(), image.get()) || !opj_end_decompress(codec.get(), stream.get()))
    throw TextureException(kDecodeFailed);
  return image;
}

void checkComponents(const opj_image_t& image) {
  if (image.color_space == OPJ_CLRSPC_SYCC)
    throw TextureException("\nError: Jpeg images in the sYCC colour space are not supported.\n");
  const opj_image_comp_t* comps = image.comps;
  // The product is zero when there are no components or the first has no width or height.
  if (uint64_t(comps[0].w) * comps[0].h * image.numcomps == 0)
    throw TextureException("\nError: Zero image size.\n");
  for (OPJ_UINT32 c = 1; c < image.numcomps; ++c)
    if (comps[c].w != comps[0].w || comps[c].h != comps[0].h)
      throw TextureException("\nError: Jpeg components must be of equal dimensions.\n");
  // Only the first four components must be unsigned 8-bit; a fifth (depth) may have any precision
  // and its values are later cast to a byte.
  for (OPJ_UINT32 c = 0; c < std::min<OPJ_UINT32>(4, image.numcomps); ++c)
    if (comps[c].sgnd || comps[c].prec != 8)
      throw TextureException("\nError: Jpeg signed or non 8-bits RGBA components are not supported.\n");
  if (image.numcomps < 4) throw TextureException("\nError: Jpeg must have at least RGBA components.\n");
  // Each component that decodeJpeg2000 reads, up to five, must have sample data.
  for (OPJ_UINT32 c = 0; c < std::min<OPJ_UINT32>(5, image.numcomps); ++c)
    if (!comps[c].data) throw TextureException(kDecodeFailed);
}

}  // namespace

Jpeg2000Image decodeJpeg2000(const uint8_t* data, size_t size) {
  const Image image = decode(data, size);
  checkComponents(*image);
  const opj_image_comp_t* comps = image->comps;
  Jpeg2000Image result;
  result.width = int(comps[0].w);
  result.height = int(comps[0].h);
  // All components share the first one's size, so its width and height give the pixel count.
  const size_t pixels = size_t(comps[0].w) * comps[0].h;
  result.bgra.resize(pixels * 4);
  for (size_t i = 0; i < pixels; ++i) {
    // Components 0, 1 and 2 are red, green and blue, written in reverse order to make BGRA.
    result.bgra[4 * i] = uint8_t(comps[2].data[i]);
    result.bgra[4 * i + 1] = uint8_t(comps[1].data[i]);
    result.bgra[4 * i + 2] = uint8_t(comps[0].data[i]);
    result.bgra[4 * i + 3] = uint8_t(comps[3].data[i]);
  }
  // A fifth component becomes the depth plane; any beyond the fifth are ignored.
  if (image->numcomps > 4) {
    result.depth.resize(pixels);
    for (size_t i = 0; i < pixels; ++i) result.depth[i] = uint8_t(comps[4].data[i]);
  }
  return result;
}

Jpeg2000Image readJpeg2000(const std::wstring& path) { return decodeFile(path, decodeJpeg2000); }
