// The project records on their own: a room's project file is written and read back with the
// records library and the engine's core only (this program links nothing else: no world, no scene
// object), and every record keeps its type name, its fields and its bytes.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/base/container/OnlineUtils.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/GroupObjectData.h"
#include "scene/records/ProjectPayload.h"
#include "scene/records/RoomAreaData.h"
#include "scene/records/RoomObjectKindsData.h"

namespace {

using namespace DuduverudIzeriv::Serialization;
using DuduverudIzeriv::Network::ContainerError;

// A room of several kinds, with the nested records a saved room carries.
KitchenAreaData MakeRoom() {
  KitchenAreaData room;
  room.width = 5;
  room.length = 4;
  room.height = 2.7f;

  RoomObjectData chair;
  chair.objId = "00112233445566778899aabbccddeeff";
  chair.URL = "Furniture/chair";
  chair.localPosition = {1, 0, 2};
  chair.layer = 16;
  chair.furnControllerData = FurnitureControllerData(true);
  chair.furnControllerData.id = "Catalog.Chairs.Chair";
  chair.furnControllerData.paramsData.emplace_back("power", "60");
  chair.furnControllerData.usedMaterialsPressets.push_back({});
  chair.furnControllerData.usedMaterialsPressets.back().name = "Seat";
  chair.furnControllerData.usedMaterialsPressets.back().id = 2;
  chair.furnControllerData.partsData.push_back({});
  chair.furnControllerData.partsData.back().Orientation = DuduverudIzeriv::Serialization::ModuleOrientaion::Left;
  chair.furnControllerData.partsData.back().GetOrientationName();
  // The record becomes text here, so later changes to chair would not reach this entry.
  room.objects.push_back(chair.ToObjectData());

  PartitionRoomObjectData wall;
  wall.objId = "ffeeddccbbaa99887766554433221100";
  wall.currentPrimitive = 2;
  room.objects.push_back(wall.ToObjectData());

  ConstructorRoomObjectData module;
  module.m_dataType = 1;
  module.m_doorsData.doorMaterial.albedoColorR = 0.25f;
  module.m_doorsData.doors.resize(1);
  module.m_doorsData.doors[0].segments.resize(2);
  // Only the second of two segments gets a texture, so the test also sees whether list positions
  // are kept.
  module.m_doorsData.doors[0].segments[1].material.textureUrl = "Textures/oak";
  module.m_fmAreaData.shellPlanks.resize(5);
  room.objects.push_back(module.ToObjectData());

  ComplexObjectData kit;
  // The chair goes in twice in two forms: as a wrapper with type name and text, and below as a
  // plain nested record. InnerObjectsCount() counts only the first form, so the test expects 1.
  kit.innerObjects.push_back(chair.ToObjectData());
  kit.skinObjects.push_back(chair);
  kit.kitcheData.serialized = true;
  kit.kitcheData.tabletopHeight = 0.04f;
  room.objects.push_back(kit.ToObjectData());

  GroupObjectData group;
  // A group refers to its members by id; the objects themselves stay separate entries of the room.
  group.objsArr = {chair.objId, wall.objId};
  room.objects.push_back(group.ToObjectData());

  room.wallMaterials.resize(4);
  room.wallMaterials[1].albedoColorG = 1;
  room.floorMaterial.textureUrl = "Textures/parquet";
  room.floorMaterial.emission.FromColor({0.1f, 0.2f, 0.3f, 1});
  room.lightData.intensity = 1.2f;
  room.projectData.usedFurnitureCatalogs.resize(1);
  room.projectData.usedFurnitureCatalogs[0].name = "Kitchens";
  room.projectData.companyName = "Company";
  room.smartHomeScenariosData.scenarios.resize(1);
  room.planAttributesData.push_back({});
  room.cameraPositionsData.positions.resize(1);
  room.cameraPositionsData.positions[0].name = "Вид 1";
  // The same kit is also one of the room's objects. This copy is what makes HasMainComplexObject()
  // true after reading.
  room.mainComplexObject = kit;
  return room;
}

// Reads raw bytes; the stream buffer iterator does not skip white space as formatted input would.
// A file that cannot be opened gives an empty vector and no error, so the caller checks for that.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is closed when the function returns, so a read right after it finds the whole file.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class RecordsAlone : public ::testing::Test {
 protected:
  // Also runs after tests that wrote no file; remove() then just returns false.
  void TearDown() override { std::filesystem::remove(path); }
  // The process id keeps test programs running at the same time from sharing, and deleting, one
  // file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("records-alone-" + std::to_string(::getpid()) + ".project");
};

TEST_F(RecordsAlone, AProjectFileReadsAndWritesTheSameBytesWithTheRecordsAlone) {
  const KitchenAreaData room = MakeRoom();
  WriteFile(path, WriteRoomProjectFile(room));

  const std::vector<std::uint8_t> bytes = ReadFile(path);
  ASSERT_FALSE(bytes.empty());
  const std::shared_ptr<KitchenAreaData> read = ReadRoomProjectFile<KitchenAreaData>(bytes);
  ASSERT_TRUE(read);
  // Compares the contents before the whole files: if this holds and the next check fails, the
  // difference lies in the container around them.
  EXPECT_EQ(WriteRoomPayload(*read), WriteRoomPayload(room));
  // Equal bytes also mean that the container may hold nothing that changes between two writes,
  // such as a time stamp.
  EXPECT_EQ(WriteRoomProjectFile(*read), bytes);  // read and written again: the same file
  EXPECT_TRUE(read->HasMainComplexObject());
  // Compared without a tolerance: the number must be written with enough digits to give back the
  // very same float.
  EXPECT_EQ(read->mainComplexObject.kitcheData.tabletopHeight, 0.04f);
  EXPECT_EQ(read->floorMaterial.textureUrl, "Textures/parquet");
  EXPECT_EQ(read->wallMaterials.at(1).albedoColorG, 1);
  EXPECT_EQ(read->projectData.usedFurnitureCatalogs.at(0).name, "Kitchens");
  EXPECT_EQ(read->cameraPositionsData.positions.at(0).name, "Вид 1");

  // The objects' records by their full type names, each as it was written.
  const std::vector<std::shared_ptr<BoxObjectData>> records = ReadObjectRecords(read->objects);
  // Needed before the loop, which indexes names and both object lists by the same i, in the order
  // MakeRoom() added them.
  ASSERT_EQ(records.size(), 5u);
  const char* names[] = {"RoomObjectData", "PartitionRoomObjectData", "ConstructorRoomObjectData",
                         "ComplexObjectData", "GroupObjectData"};
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(read->objects[i].dataType, std::string("DuduverudIzeriv.Serialization.") + names[i]);
    ASSERT_TRUE(records[i]);
    // Each record is written once more and compared with the text from before the file was made,
    // so a field lost in reading shows up even if no check below names it.
    EXPECT_EQ(records[i]->ToObjectData().jsonData, room.objects[i].jsonData);
  }
  auto* chair = dynamic_cast<RoomObjectData*>(records[0].get());
  ASSERT_TRUE(chair);
  EXPECT_EQ(chair->furnControllerData.GetParamData("power"), "60");
  EXPECT_EQ(chair->furnControllerData.usedMaterialsPressets.at(0).id, 2);
  // MakeRoom() set the Orientation enum to Left; in the record that is read back, the text field
  // beside it holds this word.
  EXPECT_EQ(chair->furnControllerData.partsData.at(0).orientaion, "левый");
  auto* module = dynamic_cast<ConstructorRoomObjectData*>(records[2].get());
  ASSERT_TRUE(module);
  EXPECT_EQ(module->m_doorsData.doors.at(0).segments.at(1).material.textureUrl, "Textures/oak");
  // The five shell planks must come back in such a way that the back one is found among them.
  EXPECT_EQ(module->m_fmAreaData.BackPlank() != nullptr, true);
  auto* kit = dynamic_cast<ComplexObjectData*>(records[3].get());
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->InnerObjectsCount(), 1);
  auto* group = dynamic_cast<GroupObjectData*>(records[4].get());
  ASSERT_TRUE(group);
  EXPECT_EQ(group->objsArr.size(), 2u);
}

TEST_F(RecordsAlone, ReadAheadAndInTurnGiveTheSameRecords) {
  KitchenAreaData room = MakeRoom();
  // A copy is needed because inserting a vector's own range into itself is not allowed: growing
  // would invalidate the iterators being read.
  const std::vector<ObjectData> five = room.objects;
  // Makes 5 + 40 * 5 = 205 entries, so that reading ahead has a long list to work on.
  for (int i = 0; i < 40; ++i) room.objects.insert(room.objects.end(), five.begin(), five.end());
  const auto ahead = ReadObjectRecords(room.objects, true);
  const auto inTurn = ReadObjectRecords(room.objects, false);
  ASSERT_EQ(ahead.size(), inTurn.size());
  for (std::size_t i = 0; i < ahead.size(); ++i) {
    ASSERT_TRUE(ahead[i] && inTurn[i]);
    // Dereferenced, so typeid gives the concrete class and not the shared base. Equal JSON alone
    // would not prove equal types.
    EXPECT_EQ(typeid(*ahead[i]), typeid(*inTurn[i]));
    EXPECT_EQ(ahead[i]->ToObjectData().jsonData, inTurn[i]->ToObjectData().jsonData);
  }
}

TEST_F(RecordsAlone, BadFilesAndRecordsAreToldAndTheRestIsKept) {
  // Not a container, an empty file, a container of broken text: each refused with its own error.
  EXPECT_THROW(ReadRoomProjectFile(std::vector<std::uint8_t>{'{', '}'}), ContainerError);
  EXPECT_THROW(ReadRoomProjectFile(std::vector<std::uint8_t>{}), ContainerError);
  // The container is whole and only the text inside is cut off. Unpacking succeeds and the failure
  // comes from the JSON reader, hence the other exception type.
  const auto broken = DuduverudIzeriv::Network::OnlineUtils::StrToGzipArray("{\"objects\":[");
  ASSERT_TRUE(broken);
  EXPECT_THROW(ReadRoomProjectFile(*broken), engine::JsonError);

  // An unknown type name and a truncated record are skipped; the others read.
  KitchenAreaData room = MakeRoom();
  // The text of this entry stays good; its type name alone makes it unreadable.
  room.objects[1].dataType = "DuduverudIzeriv.Serialization.NoSuchData";
  // Half of the text cannot close its outer brace. The room around it still reads, since an
  // object's JSON is stored there as a string.
  room.objects[2].jsonData.resize(room.objects[2].jsonData.size() / 2);
  const std::shared_ptr<KitchenAreaData> read = ReadRoomProjectFile<KitchenAreaData>(WriteRoomProjectFile(room));
  const auto records = ReadObjectRecords(read->objects);
  // A skipped entry leaves a null in its place and the list is not shortened, so index i still
  // belongs to room.objects[i]. Callers must check each pointer.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_TRUE(records[0]);
  EXPECT_FALSE(records[1]);
  EXPECT_FALSE(records[2]);
  EXPECT_TRUE(records[3] && records[4]);
}

}  // namespace
