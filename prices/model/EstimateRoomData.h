#pragma once
// Records of the repair estimate of a plan: one row per wall, floor and ceiling of a room
// (EstimateWallData), one record per room (EstimateRoomData) and per storey (EstimateFloorData).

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

}  // namespace DuduverudIzeriv
