/*
 * Turns wardrobe sizes and doors into text and gives a new door its rounded size and empty
 * sections.
 */
#include "prices/estimates/EstimateCupboardModel.h"

#include "engine/core/NumberFormat.h"
#include "engine/math/Mathf.h"

namespace DuduverudIzeriv {

using engine::NumberFormat;

std::string FurnitureSize::ToString() const {
  return NumberFormat::ToText(x) + "x" + NumberFormat::ToText(y) + "x" + NumberFormat::ToText(z);
}

// A count of zero or below gives no sections: without the check a negative one would become a huge
// size_t. The third size, z, stays 0 for a door.
DoorEstimate::DoorEstimate(float width, float height, int sectionsCount)
    : size(engine::Mathf::Round(width, 2), engine::Mathf::Round(height, 2), 0.0f),
      sections(static_cast<std::size_t>(sectionsCount > 0 ? sectionsCount : 0)) {}

std::string DoorEstimate::ToString() const {
  std::string text = "Размер " + NumberFormat::ToText(size.x) + "x" + NumberFormat::ToText(size.y) + "Кол-во секций " +
                     std::to_string(sections.size()) + ": ";
  // The printed number starts at 1 here, while SectionLines numbers the same sections from 0.
  for (std::size_t i = 0; i < sections.size(); ++i)
    text += std::to_string(i + 1) + " " + NumberFormat::ToText(sections[i].height) + " " + sections[i].materialName + " ";
  return text;
}

std::string DoorEstimate::SectionLines() const {
  std::string text;
  for (std::size_t i = 0; i < sections.size(); ++i)
    text += "Секция " + std::to_string(i) + " " + NumberFormat::ToText(sections[i].height) + " " +
            sections[i].materialName + " \n";
  return text;
}

}  // namespace DuduverudIzeriv
