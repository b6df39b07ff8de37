#include "scene/records/ObjectData.h"

#include <exception>

#include "engine/core/JsonError.h"
#include "engine/core/JsonReadNotes.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "scene/records/BoxObjectData.h"

namespace DuduverudIzeriv::Serialization {

void ObjectData::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("dataType", dataType);
  f("jsonData", jsonData);
}

std::optional<ObjectData> ObjectData::FromJson(std::string_view json) {
  try {
    return engine::JsonUtility::FromJson<ObjectData>(json);
  } catch (const engine::JsonError& e) {
    engine::Log::Error(std::string("ObjectData: unreadable wrapper: ") + e.what());
    return std::nullopt;
  }
}

std::shared_ptr<BoxObjectData> ObjectData::ToBoxObjectData() const {
  ReadProblem problem;
  std::shared_ptr<BoxObjectData> record = ReadBoxObjectData(problem);
  problem.Log();
  return record;
}

std::shared_ptr<BoxObjectData> ObjectData::ReadBoxObjectData(ReadProblem& problem) const {
  if (dataType.empty()) {
    problem = {ReadProblem::Level::Warning, "ObjectData: a record without a type name is skipped", {}};
    return nullptr;
  }
  RegisterRecordTypes();
  std::shared_ptr<BoxObjectData> record = engine::TypeRegistry::Global().CreateShared<BoxObjectData>(dataType);
  if (!record) {
    problem = {ReadProblem::Level::Warning, "ObjectData: unknown record type \"" + dataType + "\" is skipped", {}};
    return nullptr;
  }
  engine::JsonReadNotes notes;
  try {
    engine::JsonUtility::FromJsonOverwrite(jsonData, *record);
    problem.notes = notes.Take();
  } catch (const engine::JsonError& e) {
    problem.notes = notes.Take();
    problem.level = ReadProblem::Level::Error;
    problem.text = "ObjectData: the record of type \"" + dataType + "\" does not read: " + e.what();
    return nullptr;
  }
  return record;
}

void ObjectData::ReadProblem::Log() const {
  for (const std::string& note : notes) engine::Log::Warning(note);
  switch (level) {
    case Level::None: break;
    case Level::Warning: engine::Log::Warning(text); break;
    case Level::Error: engine::Log::Error(text); break;
  }
}

}  // namespace DuduverudIzeriv::Serialization
