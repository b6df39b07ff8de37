#pragma once
// The estimate of a wardrobe built in the sliding-door wardrobe constructor, as the project keeps
// it (the JSON text in the wardrobe's record): size, sliding system, materials, doors with their
// sections, socle, inner furniture, walls, planks and pipes, side boxes and the total price.
// Engine-JSON records; field names and order are the stored form.

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct FurnitureSize : engine::JsonRecord {
  float x = 0.0f, y = 0.0f, z = 0.0f;  // width, height, length
  FurnitureSize() = default;
  FurnitureSize(float width, float height, float length) : x(width), y(height), z(length) {}
  // "1,2x2,4x0,6".
  std::string ToString() const;
  void Fields(engine::JsonFields& f) override {
    f("x", x);
    f("y", y);
    f("z", z);
  }
};

struct SegmentEstimate : engine::JsonRecord {
  float height = 0.0f;
  std::string materialName;
  SegmentEstimate() = default;
  SegmentEstimate(float segmentHeight, std::string material) : height(segmentHeight), materialName(std::move(material)) {}
  void Fields(engine::JsonFields& f) override {
    f("height", height);
    f("materialName", materialName);
  }
};

struct DoorEstimate : engine::JsonRecord {
  FurnitureSize size;
  std::vector<SegmentEstimate> sections;
  std::string materialName;
  float price = 0.0f;
  DoorEstimate() = default;
  // The width and height rounded to 2 decimals, `sectionsCount` empty sections.
  DoorEstimate(float width, float height, int sectionsCount);
  std::string ToString() const;
  // "Секция 0 2,4 Дуб \n…", the sections numbered from 0.
  std::string SectionLines() const;
  void Fields(engine::JsonFields& f) override {
    f("size", size);
    f("sections", sections);
    f("materialName", materialName);
    f("price", price);
  }
};

struct DoorsEstimate : engine::JsonRecord {
  std::string slidingSystem;
  std::vector<DoorEstimate> doors;
  void Fields(engine::JsonFields& f) override {
    f("slidingSystem", slidingSystem);
    f("doors", doors);
  }
};

struct FurnitureElementsEstimate : engine::JsonRecord {
  std::string key, name;
  int amount = 0;
  float priceForOne = 0.0f;
  std::string units;
  void Fields(engine::JsonFields& f) override {
    f("key", key);
    f("name", name);
    f("amount", amount);
    f("priceForOne", priceForOne);
    f("units", units);
  }
};

struct FurniturePartsEstimate : engine::JsonRecord {
  std::string name, size, materialName;
  float price = 0.0f;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("size", size);
    f("materialName", materialName);
    f("price", price);
  }
};

struct SocoleEstimate : engine::JsonRecord {
  std::string name;
  float price = 0.0f;
  SocoleEstimate() = default;
  SocoleEstimate(std::string socleName, float soclePrice) : name(std::move(socleName)), price(soclePrice) {}
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("price", price);
  }
};

struct EstimateCupboardModel : engine::JsonRecord {
  std::string name;
  FurnitureSize size;
  std::string slidingSystem;
  std::string material;
  std::string backWallMaterial;
  DoorsEstimate doorsEstimate;
  SocoleEstimate socole;
  std::vector<FurnitureElementsEstimate> elements;
  std::vector<FurniturePartsEstimate> innerParts;
  std::vector<FurniturePartsEstimate> parts;
  std::vector<FurnitureElementsEstimate> sideElements;
  std::vector<FurniturePartsEstimate> sideParts;
  float totalPrice = 0.0f;

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("size", size);
    f("slidingSystem", slidingSystem);
    f("material", material);
    f("backWallMaterial", backWallMaterial);
    f("doorsEstimate", doorsEstimate);
    f("socole", socole);
    f("elements", elements);
    f("innerParts", innerParts);
    f("parts", parts);
    f("sideElements", sideElements);
    f("sideParts", sideParts);
    f("totalPrice", totalPrice);
  }
};

}  // namespace DuduverudIzeriv
