#pragma once
// JsonUtility: writes field-based records (JsonRecord) as JSON text and reads them back.
// Floats are written as the shortest text that reads back to the same value; NaN and infinities,
// which JSON lacks, are written as the strings "NaN", "Infinity", "-Infinity" and read back.

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/JsonError.h"
#include "engine/core/JsonRecord.h"

namespace engine {

class JsonUtility {
 public:
  // Fields in declaration order, base class first; pretty print indents by 4 spaces.
  // Fields() of the record is called to list the fields; the writer only reads them.
  static std::string ToJson(const JsonRecord& record, bool prettyPrint = false);

  // Reads the fields the record declares: a missing key or a value of the wrong JSON type keeps the
  // field, unknown keys are ignored, null empties a string, list or record. Text that is not a JSON
  // object throws JsonError before the record is touched; empty text changes nothing.
  static void FromJsonOverwrite(std::string_view text, JsonRecord& record);

  template <class T>
  static T FromJson(std::string_view text) {
    static_assert(std::is_base_of_v<JsonRecord, T>, "JsonUtility::FromJson needs a JsonRecord-derived type");
    T record{};
    FromJsonOverwrite(text, record);
    return record;
  }
};

}  // namespace engine
