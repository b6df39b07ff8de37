#pragma once
// ObjectData: the wrapper of one mixed child record: the full name of the record's type and the
// record's own JSON text. Type names resolve only through the fixed registry of record types.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv::Serialization {

struct BoxObjectData;

struct ObjectData : engine::JsonRecord {
  // "DuduverudIzeriv.Serialization." and the type name.
  std::string dataType;
  std::string jsonData;

  void Fields(engine::JsonFields& f) override;

  // None (logged) for text that is not a JSON object.
  static std::optional<ObjectData> FromJson(std::string_view json);
  // The wrapped record, or null: an empty or unknown type name is logged and skipped, and so is
  // a record text that does not read.
  std::shared_ptr<BoxObjectData> ToBoxObjectData() const;

  // What a read found wrong, to be logged by the caller.
  struct ReadProblem {
    enum class Level { None, Warning, Error } level = Level::None;
    std::string text;
    std::vector<std::string> notes;  // fields the read refused (engine::JsonReadNotes), logged first
    void Log() const;
  };
  // The same read, telling its problem instead of logging it; it touches nothing but the new
  // record, so records read on any thread.
  std::shared_ptr<BoxObjectData> ReadBoxObjectData(ReadProblem& problem) const;
};

}  // namespace DuduverudIzeriv::Serialization
