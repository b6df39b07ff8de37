#pragma once
// The exact reader of field-based records: nlohmann-json's parser builds a flat document that
// keeps the text of every number. JsonUtility reads with simdjson and turns to this reader for
// what simdjson leaves open: the error report of broken text (message and byte position),
// integers beyond 64 bits, and floats whose text lies on a tie between two floats.

#include <string_view>

#include "engine/core/JsonRecord.h"

namespace engine::detail {

// Reads `text` into `record` with the rules of JsonRecordReader.h; throws JsonError for text that
// is not JSON or not an object, before the record is touched.
void ReadRecordExact(std::string_view text, JsonRecord& record);

// True when the text parses; `record` is read only then.
bool TryReadRecordExact(std::string_view text, JsonRecord& record);

}  // namespace engine::detail
