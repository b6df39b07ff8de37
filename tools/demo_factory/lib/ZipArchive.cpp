/*
 * Reads a zip held whole in memory and hands out its entries by name. Open loads a file and passes
 * its bytes to FromBytes, which finds the end record, walks the central directory and fills the
 * map of entries without touching their data. Read goes from that map to an entry's local header,
 * copies or inflates the data and compares its CRC. A failure comes back as an empty optional with
 * the reason in `error`.
 */
#include "tools/demo_factory/lib/ZipArchive.h"

#include <libdeflate.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace demo_factory {

namespace {

// Little-endian, as zip stores its numbers: bytes 0x34 0x12 give 0x1234. Without the unsigned char
// casts a byte of 0x80 or more could be sign-extended over the other one. Nothing is checked here,
// so the caller must know that at + 1 lies inside `b`.
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t U32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

}  // namespace

std::optional<ZipArchive> ZipArchive::Open(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path + " is no file";
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxArchiveBytes) {
    error = path + " is larger than " + std::to_string(kMaxArchiveBytes >> 20) + " MB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // A file that became shorter since its size was taken fails here, as read wants exactly `size`
  // bytes.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    error = path + " cannot be read";
    return std::nullopt;
  }
  return FromBytes(std::move(bytes), error);
}

std::optional<ZipArchive> ZipArchive::FromBytes(std::string bytes, std::string& error) {
  ZipArchive zip;
  zip.bytes_ = std::move(bytes);
  const std::string& b = zip.bytes_;
  if (b.size() < 22) {
    error = "too short for a zip archive";
    return std::nullopt;
  }
  // The end of central directory record: within the last 64 KiB + 22 bytes.
  std::size_t eocd = std::string::npos;
  const std::size_t lowest = b.size() > 22 + 65535 ? b.size() - 22 - 65535 : 0;
  // Searches backwards, so the record nearest the end wins. The decrement happens inside the test:
  // with 100 bytes `at` starts at 79 and 78 is the first offset tried, the last where 22 bytes
  // still fit.
  for (std::size_t at = b.size() - 22 + 1; at-- > lowest;)
    if (U32(b, at) == 0x06054b50) {
      eocd = at;
      break;
    }
  if (eocd == std::string::npos) {
    error = "no zip directory";
    return std::nullopt;
  }
  const std::uint16_t count = U16(b, eocd + 10);
  const std::uint32_t dirSize = U32(b, eocd + 12), dirOffset = U32(b, eocd + 16);
  // Summed in 64 bits, since two 32-bit fields could wrap around and pass.
  if (static_cast<std::uint64_t>(dirOffset) + dirSize > eocd) {
    error = "the zip directory lies outside the archive";
    return std::nullopt;
  }
  std::size_t at = dirOffset;
  for (std::uint16_t i = 0; i < count; ++i) {
    if (at + 46 > eocd || U32(b, at) != 0x02014b50) {
      error = "a damaged zip directory";
      return std::nullopt;
    }
    Entry e;
    e.method = U16(b, at + 10);
    e.crc = U32(b, at + 16);
    e.compressedSize = U32(b, at + 20);
    e.size = U32(b, at + 24);
    const std::uint16_t nameLen = U16(b, at + 28), extraLen = U16(b, at + 30), commentLen = U16(b, at + 32);
    e.localOffset = U32(b, at + 42);
    if (at + 46 + nameLen > eocd) {
      error = "a damaged zip directory";
      return std::nullopt;
    }
    std::string name = b.substr(at + 46, nameLen);
    // The next record starts after this one's three variable parts; this step stands before the
    // folder test so that `continue` cannot skip it.
    at += 46 + static_cast<std::size_t>(nameLen) + extraLen + commentLen;
    if (name.empty() || name.back() == '/') continue;  // folders
    // Of two records with the same name, the later one stays.
    zip.entries_[std::move(name)] = e;
  }
  return zip;
}

const ZipArchive::Entry* ZipArchive::Find(const std::string& name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::string> ZipArchive::Read(const std::string& name, std::string& error) const {
  const Entry* e = Find(name);
  if (!e) {
    error = name + " is not in the archive";
    return std::nullopt;
  }
  // Tested on the declared size before the output is allocated, so the cap also bounds the resize
  // below.
  if (e->size > kMaxEntryBytes) {
    error = name + " is larger than " + std::to_string(kMaxEntryBytes >> 20) + " MB";
    return std::nullopt;
  }
  const std::string& b = bytes_;
  const std::size_t local = e->localOffset;
  if (local + 30 > b.size() || U32(b, local) != 0x04034b50) {
    error = name + ": a damaged local header";
    return std::nullopt;
  }
  // The name and extra lengths are read again from the local header because they may differ from
  // the directory's. With a header at 0, a 5-byte name and no extra field, the data starts at 35.
  const std::size_t data = local + 30 + U16(b, local + 26) + U16(b, local + 28);
  if (data + e->compressedSize > b.size()) {
    error = name + ": the data lies outside the archive";
    return std::nullopt;
  }
  std::string out;
  if (e->method == 0) {
    if (e->compressedSize != e->size) {
      error = name + ": a stored entry of two sizes";
      return std::nullopt;
    }
    out = b.substr(data, e->size);
  } else if (e->method == 8) {
    out.resize(e->size);
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> d(libdeflate_alloc_decompressor(),
                                                                                   &libdeflate_free_decompressor);
    std::size_t written = 0;
    // Given a place for the written count, libdeflate accepts output shorter than the buffer,
    // hence the separate comparison with the declared size.
    if (!d || libdeflate_deflate_decompress(d.get(), b.data() + data, e->compressedSize, out.data(), out.size(),
                                            &written) != LIBDEFLATE_SUCCESS ||
        written != e->size) {
      error = name + ": the deflated data is damaged";
      return std::nullopt;
    }
  } else {
    error = name + ": compression method " + std::to_string(e->method) + " is not read";
    return std::nullopt;
  }
  if (libdeflate_crc32(0, out.data(), out.size()) != e->crc) {
    error = name + ": the checksum does not match";
    return std::nullopt;
  }
  return out;
}

}  // namespace demo_factory
