#pragma once
// BinaryRecords: one class record in the binary object format of the online messages — the
// stream header, one library record, the class record with its member names and types, its
// values, nested class records and the end record. Reading is strict: only the class the caller
// names, with exactly its members and types, strings of bounded length (valid UTF-8), a bounded
// number of records and nothing after the end; anything else throws BinaryFormatError.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace DuduverudIzeriv::Network {

class BinaryFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class BinaryMemberKind : std::uint8_t { String, Int32, Single, Class };

struct BinaryClassSchema;

struct BinaryMemberSchema {
  std::string_view name;
  BinaryMemberKind kind = BinaryMemberKind::String;
  std::size_t maxBytes = 0;                         // strings: the longest UTF-8 text accepted
  const BinaryClassSchema* classSchema = nullptr;   // class members: the nested class
};

struct BinaryClassSchema {
  std::string_view typeName;  // full type name, as written in the class record
  std::span<const BinaryMemberSchema> members;
};

struct BinaryObject;

// A member value: a string (a null string reads as empty), a 32-bit integer, a finite float or a
// nested object.
using BinaryValue = std::variant<std::string, std::int32_t, float, std::unique_ptr<BinaryObject>>;

struct BinaryObject {
  const BinaryClassSchema* schema = nullptr;
  std::vector<BinaryValue> values;  // one per member, in the schema's order

  const std::string& String(std::size_t i) const { return std::get<std::string>(values.at(i)); }
  std::int32_t Int32(std::size_t i) const { return std::get<std::int32_t>(values.at(i)); }
  float Single(std::size_t i) const { return std::get<float>(values.at(i)); }
  const BinaryObject& Object(std::size_t i) const { return *std::get<std::unique_ptr<BinaryObject>>(values.at(i)); }
};

struct BinaryReadLimits {
  std::size_t maxBytes = 16 * 1024;  // whole content
  std::size_t maxRecords = 32;
};

class BinaryRecords {
 public:
  BinaryRecords() = delete;

  // The library name written for, and required of, the message classes.
  static constexpr std::string_view kLibraryName =
      "DuduverudIzeriv.Network, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  // The bytes of `object`. Nested objects follow the root's values, referred to by id. Throws
  // BinaryFormatError when a value does not match its schema or a string is over its bound.
  static std::vector<std::uint8_t> Write(const BinaryObject& object);
  // The object of class `expected`, read strictly (see above); nested objects may be given in
  // place or by reference to a later record.
  static BinaryObject Read(std::span<const std::uint8_t> bytes, const BinaryClassSchema& expected,
                           const BinaryReadLimits& limits = {});
};

}  // namespace DuduverudIzeriv::Network
