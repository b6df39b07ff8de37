/*
 * Hashes a file piece by piece, so memory use stays at one 64 KiB buffer whatever the file's size.
 */
#include "content/FilesMd5.h"

#include <nettle/md5.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

std::string FilesMd5::CalculateMD5() const {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("Could not open file " + file);
  md5_ctx ctx;
  md5_init(&ctx);
  std::vector<char> chunk(1 << 16);
  std::uint64_t length = 0;
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and sets the stream's fail state, yet its bytes still
    // count: 70000 bytes arrive as 65536 and then 4464.
    const std::streamsize got = in.gcount();
    if (got <= 0) break;
    md5_update(&ctx, static_cast<std::size_t>(got), reinterpret_cast<const std::uint8_t*>(chunk.data()));
    length += static_cast<std::uint64_t>(got);
  }
  // Tells a real read error from the normal end of the file, which also ends the loop.
  if (in.bad()) throw std::runtime_error("Could not read file " + file);
  std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
  md5_digest(&ctx, digest.size(), digest.data());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t b : digest) {
    // High half first: the byte 0xAF becomes "af".
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  engine::Log::Info(hex + " " + std::to_string(length));
  return hex;
}

}  // namespace DuduverudIzeriv
