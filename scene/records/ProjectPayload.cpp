/*
 * Turns project-file bytes into room records and back. Reading unpacks the container to JSON text
 * and parses that into a fresh record; writing runs the same two steps in reverse. The records of
 * an area's objects are read separately, from their wrappers.
 */
#include "scene/records/ProjectPayload.h"

#include <optional>

#include "core/base/container/OnlineUtils.h"
#include "engine/core/JsonUtility.h"
#include "scene/records/RecordsReadAhead.h"

namespace DuduverudIzeriv::Serialization {

template <class T>
std::shared_ptr<T> ReadRoomPayload(std::string_view text) {
  RegisterRecordTypes();
  auto data = std::make_shared<T>();
  engine::JsonUtility::FromJsonOverwrite(text, *data);
  return data;
}

// The template body lives in this file, so another record type needs its own line here and a
// matching extern declaration in the header.
template std::shared_ptr<RoomAreaData> ReadRoomPayload<RoomAreaData>(std::string_view);
template std::shared_ptr<KitchenAreaData> ReadRoomPayload<KitchenAreaData>(std::string_view);

std::string WriteRoomPayload(const RoomAreaData& data) { return engine::JsonUtility::ToJson(data); }

std::string ReadProjectFileText(std::span<const std::uint8_t> bytes) {
  std::optional<std::string> text = Network::OnlineUtils::StrFromGzipArray(bytes);
  if (!text) throw Network::ContainerError("the project file is empty");
  return std::move(*text);
}

std::vector<std::uint8_t> WriteRoomProjectFile(const RoomAreaData& data) {
  // A record always writes a JSON object, so the text is never empty.
  return Network::OnlineUtils::StrToGzipArray(WriteRoomPayload(data)).value_or(std::vector<std::uint8_t>());
}

std::vector<std::shared_ptr<BoxObjectData>> ReadObjectRecords(std::span<const ObjectData> objects, bool readAhead) {
  std::vector<std::shared_ptr<BoxObjectData>> records;
  records.reserve(objects.size());
  if (!readAhead) {
    for (const ObjectData& od : objects) records.push_back(od.ToBoxObjectData());
    return records;
  }
  RecordsReadAhead ahead(objects);
  // Each index is taken exactly once, in order. If Take rethrows a read failure, the destructor of
  // `ahead` still joins the workers.
  for (std::size_t i = 0; i < objects.size(); ++i) records.push_back(ahead.Take(i));
  return records;
}

}  // namespace DuduverudIzeriv::Serialization
