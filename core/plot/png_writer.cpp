// PNG output of a raster image: signature, IHDR, one zlib-compressed IDAT of
// unfiltered scanlines, IEND.

#include "core/plot/png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace trv {

namespace {

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
  // PNG stores integers with the most significant byte first: 266 is written as 00 00 01 0A.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((value >> shift) & 0xFF);
}

void PutChunk(std::vector<unsigned char>& out, const char* type,
              const std::vector<unsigned char>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data but not the length, which is why start is taken after the
  // length is written.
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePng(const RasterImage& image, const std::string& path) {
  const int w = image.width(), h = image.height();
  if (w <= 0 || h <= 0) return false;
  std::vector<unsigned char> raw;
  // Each scanline is one filter byte followed by three bytes per pixel. For example, w = 2 and h =
  // 2 give 2·7 = 14 bytes.
  raw.reserve(static_cast<size_t>(h) * (w * 3 + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // filter type None
    const auto row = image.rgb().begin() + static_cast<long>(y) * w * 3;
    raw.insert(raw.end(), row, row + w * 3);
  }
  // compressBound sizes a buffer the compressor cannot overrun. compress2 then sets packedSize to
  // the real length, and level 9 asks for the strongest compression.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    return false;
  packed.resize(packedSize);

  std::vector<unsigned char> header;
  PutBigEndian(header, static_cast<std::uint32_t>(w));
  PutBigEndian(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace

  std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!out) return false;
  if (std::fwrite(file.data(), 1, file.size(), out.get()) != file.size()) return false;
  // The unique_ptr closes the file on the early returns. On success it is released and closed
  // here, so an error reported by fclose turns into false.
  return std::fclose(out.release()) == 0;
}

}  // namespace trv
