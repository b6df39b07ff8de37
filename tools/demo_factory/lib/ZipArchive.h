#pragma once
// ZipArchive: reads the entries of a zip file held in memory (stored or deflated, no zip64), with
// size caps: the archive, each entry's inflated size. Entry names are the archive's own ("a/b.obj").

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace demo_factory {

class ZipArchive {
 public:
  static constexpr std::size_t kMaxArchiveBytes = 512u << 20;
  static constexpr std::size_t kMaxEntryBytes = 128u << 20;

  struct Entry {
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t localOffset = 0;
  };

  // The archive of a file; none with `error` set when it is missing, too large or no zip.
  static std::optional<ZipArchive> Open(const std::string& path, std::string& error);
  // The archive of bytes; none with `error` set when they hold no readable central directory.
  static std::optional<ZipArchive> FromBytes(std::string bytes, std::string& error);

  bool Contains(const std::string& name) const { return entries_.count(name) > 0; }
  const Entry* Find(const std::string& name) const;
  // The entry's bytes, checked against its CRC; none with `error` set.
  std::optional<std::string> Read(const std::string& name, std::string& error) const;
  const std::map<std::string, Entry>& Entries() const { return entries_; }

 private:
  std::string bytes_;
  std::map<std::string, Entry> entries_;
};

}  // namespace demo_factory
