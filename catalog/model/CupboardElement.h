#pragma once
// CupboardElement: an inner element of a wardrobe (box, plank, pipe, hanger, attached part).

#include <cstdint>
#include <string>

#include "catalog/model/FurnitureElement.h"

namespace DuduverudIzeriv {

enum class ElementType : std::int32_t { Attached = 0, Box = 1, Plank = 2, Pipe = 3, Hanger = 4 };

struct CupboardElement : FurnitureElement {
  enum class ObjectAligment : std::int32_t { Horizontal = 0, Vertical = 1 };

  ElementType elementType = ElementType::Attached;
  ObjectAligment aligment = ObjectAligment::Horizontal;

  CupboardElement() = default;
  explicit CupboardElement(int elementId) : FurnitureElement(elementId) {}

  void Fields(engine::JsonFields& f) override;

  // catalog/subcatalog/name; no factory path, model path or link name.
  std::string GetUrl() const override;
  std::string GetIconPath() override;
};

}  // namespace DuduverudIzeriv
