#pragma once
// EstimateBase: one line of the user's own materials and works estimate, with where it belongs
// (EstimateLocation) and the material it was made from. Saved with the plan by the engine's JSON
// utility (field order is the format).

#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct MaterialTexture;

enum class EstimateCustomGroup : std::int32_t {
  Walls = 0,
  Ceil = 1,
  Floor = 2,
  DoorsAndWindows = 3,
  Electricity = 4,
  SanitaryEngineering = 5,
  Furniture = 6,
};

struct EstimateLocation : engine::JsonRecord {
  int floor = 0;
  std::string room;
  std::string assignToObject;
  void Fields(engine::JsonFields& f) override;
};

struct EstimateBase : engine::JsonRecord {
  std::string name;
  std::string description;
  float price = 0.0f;  // of one unit
  int amount = 0;
  std::string units;
  std::string currency;
  EstimateCustomGroup group = EstimateCustomGroup::Walls;
  EstimateLocation location;
  std::string workType;
  const MaterialTexture* materailTexture = nullptr;  // owned by the catalog registry; not saved

  float Total() const { return price * static_cast<float>(amount); }
  // The area the line covers.
  float Square() const { return square_; }
  void Square(float value) { square_ = value; }
  // The walls' area for a line of the walls group, `square` for any other.
  void SetSaure(float wallsSquare, float square) { square_ = group == EstimateCustomGroup::Walls ? wallsSquare : square; }
  void Update(const std::string& name, const std::string& description, float price, int amount, const std::string& units);
  void Fields(engine::JsonFields& f) override;

 private:
  float square_ = 0.0f;
};

}  // namespace DuduverudIzeriv
