#pragma once
// JsonUtility: writes field-based records (JsonRecord) as JSON text and reads them back.
// Floats are written as the shortest text that reads back to the same value; NaN and infinities,
// which JSON lacks, are written as the strings "NaN", "Infinity", "-Infinity"; a read keeps the
// field instead and tells it to JsonReadNotes (a record read from a file never holds them).

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/JsonError.h"
#include "engine/core/JsonRecord.h"

namespace engine {

// Text for the reader. A std::string is read where it stands when it has room after its text
// (the reader keeps such room in string fields that hold a record's JSON); other text is copied
// into the parser's buffer first.
class JsonText {
 public:
  JsonText(std::string_view text) : text_(text) {}
  JsonText(const char* text) : text_(text) {}
  JsonText(const std::string& text) : text_(text), spare_(text.capacity() - text.size()) {}

  std::string_view View() const { return text_; }
  // Bytes that may be read past the end of the text.
  std::size_t Spare() const { return spare_; }

 private:
  std::string_view text_;
  std::size_t spare_ = 0;
};

class JsonUtility {
 public:
  // Fields in declaration order, base class first; pretty print indents by 4 spaces.
  // Fields() of the record is called to list the fields; the writer only reads them.
  static std::string ToJson(const JsonRecord& record, bool prettyPrint = false);

  // Reads the fields the record declares: a missing key or a value of the wrong JSON type keeps the
  // field, unknown keys are ignored, null empties a string, list or record, and of two equal keys
  // the last counts. Text that is not a JSON object, or nests deeper than kJsonMaxDepth, throws
  // JsonError before the record is touched; empty text changes nothing.
  static void FromJsonOverwrite(JsonText text, JsonRecord& record);

  template <class T>
  static T FromJson(JsonText text) {
    static_assert(std::is_base_of_v<JsonRecord, T>, "JsonUtility::FromJson needs a JsonRecord-derived type");
    T record{};
    FromJsonOverwrite(text, record);
    return record;
  }
};

}  // namespace engine
