#pragma once
// RoomRepair: the estimate specification of a repair material (tiles, wallpaper, paint...).

#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

enum class RoomRepairType : std::int32_t {
  None = 0,
  Wallaper = 1,
  WallTiles = 2,
  FloorTiles = 3,
  Laminate = 4,
  Paint = 5,
  Linolium = 6,
  Carpet = 7,
  Parquet = 8,
  DecorationMaterials = 9,
};

struct RoomRepair : engine::JsonRecord {
  std::string name;
  float sizeX = 1.0f;
  float sizeY = 1.0f;
  float price = 0.0f;
  std::int32_t packSize = 0;
  float offset = 0.0f;
  float reserve = 0.1f;
  float consumption = 0.0f;
  float koef = 1.0f;
  float footage = 0.0f;
  std::string currency = "руб.";
  std::string units = "шт.";
  std::string packUnits = "уп.";
  RoomRepairType roomRepairType = RoomRepairType::None;

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("sizeX", sizeX);
    f("sizeY", sizeY);
    f("price", price);
    f("packSize", packSize);
    f("offset", offset);
    f("reserve", reserve);
    f("consumption", consumption);
    f("koef", koef);
    f("footage", footage);
    f("currency", currency);
    f("units", units);
    f("packUnits", packUnits);
    f("roomRepairType", roomRepairType);
  }
};

}  // namespace DuduverudIzeriv
