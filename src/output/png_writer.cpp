/*
 * Builds a complete PNG in memory and, as a separate step, hands bytes to the platform layer to be
 * written. Both public encoders go through encode, which owns the file layout and asks a callback
 * for each row's pixels, so they differ only in pixel format, palette chunks and compression
 * level. Bad arguments and failed compression are thrown as exceptions, while the file step
 * reports its outcome by its return value.
 */
#include "output/png_writer.h"

#include <functional>
#include <stdexcept>

#include <zlib.h>

#include "platform/files.h"

namespace host {
namespace {

constexpr uint8_t COLOUR_TYPE_RGB = 2;
constexpr uint8_t COLOUR_TYPE_PALETTE = 3;
constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores its integers with the high byte first, whatever the machine's own order: 320 becomes
// 00 00 01 40.
void put_u32(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 24));
  out.push_back(static_cast<uint8_t>(value >> 16));
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

// Appends one chunk: length, type, data, CRC. The type must have at least four characters, as
// exactly four are copied.
void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // The length counts the data alone, so an empty chunk such as IEND stores 0.
  put_u32(out, static_cast<uint32_t>(data.size()));
  // Kept as an offset, not a pointer, because the inserts below may move the vector's storage.
  const size_t type_start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data, not the length.
  const uLong crc = crc32(0L, out.data() + type_start, static_cast<uInt>(out.size() - type_start));
  put_u32(out, static_cast<uint32_t>(crc));
}

// Zero and negative sizes are turned away before they are cast to size_t, where a negative one
// would become huge. The upper limit keeps both sides within PNG's 31-bit fields.
void check_size(int width, int height) {
  if (width <= 0 || height <= 0 || width > (1 << 24) || height > (1 << 24))
    throw std::invalid_argument("PNG size out of range");
}

// Rows are stored with filter type 0: screens and level pictures are flat colour areas that
// deflate well as they are, and leaving out the filters keeps the encoder fast.
// fill_row writes one row's pixel bytes (without the filter byte).
std::vector<uint8_t> encode(int width, int height, uint8_t colour_type, size_t bytes_per_pixel,
                            const std::vector<uint8_t>& palette, const std::vector<uint8_t>& alpha,
                            int level, const std::function<void(int row, uint8_t* out)>& fill_row) {
  check_size(width, height);
  // The extra byte is the row's filter type. An RGB row 320 pixels wide takes 1 + 3 * 320 = 961
  // bytes.
  const size_t row_bytes = 1 + bytes_per_pixel * static_cast<size_t>(width);
  std::vector<uint8_t> raw(row_bytes * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    uint8_t* row = raw.data() + row_bytes * static_cast<size_t>(y);
    row[0] = 0;
    // The callback gets the address after the filter byte and must fill exactly row_bytes - 1
    // bytes.
    fill_row(y, row + 1);
  }
  // The worst-case size goes in as the buffer's capacity; compress2 replaces it with the length
  // really used, to which packed is then cut.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), level) !=
      Z_OK)
    throw std::runtime_error("PNG compression failed");
  packed.resize(packed_size);

  // The 13 bytes of IHDR in their fixed order: width and height, then five single-byte settings.
  std::vector<uint8_t> header;
  put_u32(header, static_cast<uint32_t>(width));
  put_u32(header, static_cast<uint32_t>(height));
  header.push_back(8); // bit depth
  header.push_back(colour_type);
  header.push_back(0); // deflate
  header.push_back(0); // adaptive filtering (each row's filter byte)
  header.push_back(0); // not interlaced

  std::vector<uint8_t> png(PNG_SIGNATURE, PNG_SIGNATURE + sizeof PNG_SIGNATURE);
  // Chunk order matters to readers: IHDR comes first, PLTE before tRNS, both before IDAT, and IEND
  // last. RGB pictures pass empty vectors and so get neither PLTE nor tRNS.
  put_chunk(png, "IHDR", header);
  if (!palette.empty()) put_chunk(png, "PLTE", palette);
  if (!alpha.empty()) put_chunk(png, "tRNS", alpha);
  put_chunk(png, "IDAT", packed);
  put_chunk(png, "IEND", {});
  return png;
}

} // namespace

std::vector<uint8_t> encode_png_rgb(int width, int height, const uint32_t* pixels) {
  return encode(
      width, height, COLOUR_TYPE_RGB, 3, {}, {}, Z_DEFAULT_COMPRESSION, [&](int row, uint8_t* out) {
        // Widened before multiplying, so a large picture's offset doesn't overflow int.
        const uint32_t* in = pixels + static_cast<size_t>(row) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
          *out++ = static_cast<uint8_t>(in[x] >> 16);
          *out++ = static_cast<uint8_t>(in[x] >> 8);
          *out++ = static_cast<uint8_t>(in[x]);
        }
      });
}

std::vector<uint8_t> encode_png_indexed(int width, int height, const uint8_t* indices,
                                        const uint32_t* palette, int palette_size,
                                        int transparent_index) {
  // Pixels are single bytes, so no more than 256 entries could be addressed.
  if (palette_size < 1 || palette_size > 256)
    throw std::invalid_argument("PNG palette size out of range");
  if (transparent_index >= palette_size)
    throw std::invalid_argument("PNG transparent index beyond the palette");
  // Alpha for the entries up to the transparent one; the rest are opaque by omission.
  std::vector<uint8_t> alpha;
  // Any negative index means no transparency. Index 2 gives the alpha bytes FF FF 00: two opaque
  // entries, then the clear one.
  if (transparent_index >= 0) {
    alpha.assign(size_t(transparent_index) + 1, 0xFF);
    alpha[size_t(transparent_index)] = 0;
  }
  std::vector<uint8_t> entries;
  // Drops the unused top byte: 0x00AA5500 is stored as AA 55 00, the red, green, blue order PLTE
  // needs.
  for (int i = 0; i < palette_size; ++i) {
    entries.push_back(static_cast<uint8_t>(palette[i] >> 16));
    entries.push_back(static_cast<uint8_t>(palette[i] >> 8));
    entries.push_back(static_cast<uint8_t>(palette[i]));
  }
  const size_t row_bytes = static_cast<size_t>(width);
  return encode(width, height, COLOUR_TYPE_PALETTE, 1, entries, alpha, Z_BEST_SPEED,
                [&](int row, uint8_t* out) {
                  const uint8_t* in = indices + static_cast<size_t>(row) * row_bytes;
                  for (size_t x = 0; x < row_bytes; ++x) {
                    // An index beyond the palette makes the file invalid; show it as entry 0.
                    out[x] = in[x] < palette_size ? in[x] : 0;
                  }
                });
}

bool write_file_replacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                          std::string* reason) {
  return platform::file_replace_whole(path, bytes, reason);
}

} // namespace host
