#pragma once
// OnlineUtils: the compressed string container of project files, backups and cloud payloads —
// one gzip member (header written here, so the bytes match on every platform) holding a
// binary-serialised stream whose root object is one string.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/container/BinaryRecords.h"

namespace DuduverudIzeriv::Network {

// A container that cannot be read: not gzip, damaged, not a string stream, over the size limit.
class ContainerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OnlineUtils {
 public:
  OnlineUtils() = delete;

  // Largest text the reader inflates by default; a longer one is refused before inflating it.
  static constexpr std::size_t kDefaultMaxTextBytes = std::size_t{256} << 20;

  // None for an empty text; otherwise the container (one pass over the text, no copy of it).
  static std::optional<std::vector<std::uint8_t>> StrToGzipArray(std::string_view str);
  // The container of any text, an empty one included (a string of length 0).
  static std::vector<std::uint8_t> StrToGzipMember(std::string_view str);

  // None for no bytes; otherwise the container's text. Throws ContainerError for anything that is
  // not exactly one such container, or whose text is longer than `maxTextBytes`.
  static std::optional<std::string> StrFromGzipArray(std::span<const std::uint8_t> byteArr,
                                                     std::size_t maxTextBytes = kDefaultMaxTextBytes);
  static std::optional<std::string> StrFromGzipArray(std::string_view byteArr,
                                                     std::size_t maxTextBytes = kDefaultMaxTextBytes) {
    return StrFromGzipArray(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(byteArr.data()), byteArr.size()),
        maxTextBytes);
  }

  // The binary form of one message record, and its strict reading (see BinaryRecords).
  static std::vector<std::uint8_t> Serialize(const BinaryObject& object) { return BinaryRecords::Write(object); }
  static BinaryObject Deserialize(std::span<const std::uint8_t> bytes, const BinaryClassSchema& expected,
                                  const BinaryReadLimits& limits = {}) {
    return BinaryRecords::Read(bytes, expected, limits);
  }
};

}  // namespace DuduverudIzeriv::Network
