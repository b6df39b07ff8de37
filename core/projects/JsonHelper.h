#pragma once
// JsonHelper: reads a top-level JSON array with the field-based JSON utility, which only reads
// objects, by wrapping the array in an object with one member "array".

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {

class JsonHelper {
 public:
  template <class T>
  struct Wrapper : engine::JsonRecord {
    std::vector<T> array;
    void Fields(engine::JsonFields& f) override { f("array", array); }
  };

  // Throws engine::JsonError for text that does not make a JSON object once wrapped.
  template <class T>
  static std::vector<T> getJsonArray(std::string_view json) {
    std::string text;
    text.reserve(json.size() + 13);
    text.append("{ \"array\": ").append(json).append("}");
    return engine::JsonUtility::FromJson<Wrapper<T>>(text).array;
  }
};

}  // namespace DuduverudIzeriv
