#pragma once
// The payload of a room project file: the room record (RoomAreaData, or KitchenAreaData for a
// kitchen) as JSON text, kept in the project-file container (core/base/container/OnlineUtils).
// Reading and writing need nothing but the records: no scene object and no world.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scene/records/ObjectData.h"
#include "scene/records/RoomAreaData.h"

namespace DuduverudIzeriv::Serialization {

// The room record of a payload text. Throws engine::JsonError for text that does not read.
template <class T = RoomAreaData>
std::shared_ptr<T> ReadRoomPayload(std::string_view text);
// The payload text of a room record.
std::string WriteRoomPayload(const RoomAreaData& data);

// The payload text of a project file's bytes. Throws Network::ContainerError for bytes that are not
// one container, and for no bytes.
std::string ReadProjectFileText(std::span<const std::uint8_t> bytes);
// The room record of a project file's bytes: the container's text read as a room record.
template <class T = RoomAreaData>
std::shared_ptr<T> ReadRoomProjectFile(std::span<const std::uint8_t> bytes) {
  return ReadRoomPayload<T>(ReadProjectFileText(bytes));
}
// The project file of a room record: its payload text in a container.
std::vector<std::uint8_t> WriteRoomProjectFile(const RoomAreaData& data);

// The records of an area's objects in list order, read as the scene reads them (RecordsReadAhead):
// an entry is null where the wrapper names no known record type or its text does not read, and
// what was wrong is logged. `readAhead` false reads on the calling thread alone.
std::vector<std::shared_ptr<BoxObjectData>> ReadObjectRecords(std::span<const ObjectData> objects,
                                                              bool readAhead = true);

extern template std::shared_ptr<RoomAreaData> ReadRoomPayload<RoomAreaData>(std::string_view);
extern template std::shared_ptr<KitchenAreaData> ReadRoomPayload<KitchenAreaData>(std::string_view);

}  // namespace DuduverudIzeriv::Serialization
