#pragma once
// Records of the repair estimate of a plan: one row per wall, floor and ceiling of a room
// (EstimateWallData), one record per room (EstimateRoomData), per storey (EstimateFloorData) and
// the whole plan (EstimateHouse). Built anew each time the repair estimate is shown; each row
// holds its own copy of its surface's result.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "prices/model/RoomRepair.h"

namespace DuduverudIzeriv {

struct EstimateWallData : engine::JsonRecord {
  std::string name;
  float sizeX = 0.0f;
  float sizeY = 0.0f;
  float square = 0.0f;
  RoomRepair data;

  // "3 м x 2,5 м 7,5 м2".
  std::string SizeDescription() const;

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("sizeX", sizeX);
    f("sizeY", sizeY);
    f("square", square);
    f("data", data);
  }
};

struct EstimateRoomData : engine::JsonRecord {
  std::string roomName;
  float roomSquare = 0.0f;
  float wallsSquare = 0.0f;
  float perimeter = 0.0f;
  float height = 0.0f;
  float totalPrice = 0.0f;
  std::vector<EstimateWallData> roomRepair;

  // One line per material of the room's surfaces, in the order of first use: the exact amounts
  // of one material summed, its packs and price counted once from the sum. The rows are not
  // changed, so a second call gives the same lines.
  std::vector<RoomRepair> GetMaterials() const;

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("roomName", roomName);
    f("roomSquare", roomSquare);
    f("wallsSquare", wallsSquare);
    f("perimeter", perimeter);
    f("height", height);
    f("totalPrice", totalPrice);
    f("roomRepair", roomRepair);
  }
};

struct EstimateFloorData : engine::JsonRecord {
  std::int32_t floorNumber = 0;
  float totalSquare = 0.0f;
  std::vector<EstimateRoomData> roomData;

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("floorNumber", floorNumber);
    f("totalSquare", totalSquare);
    f("roomData", roomData);
  }
};

struct EstimateHouse : engine::JsonRecord {
  std::vector<EstimateFloorData> estimateFloorsData;

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("estimateFloorsData", estimateFloorsData);
  }
};

}  // namespace DuduverudIzeriv
