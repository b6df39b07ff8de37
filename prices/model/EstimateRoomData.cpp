/*
 * Formats size text and folds a room's rows into a material list by searching the lines gathered
 * so far.
 */
#include "prices/model/EstimateRoomData.h"

#include "engine/core/NumberFormat.h"

namespace DuduverudIzeriv {

std::string EstimateWallData::SizeDescription() const {
  using engine::NumberFormat;
  return NumberFormat::ToText(sizeX) + " м x " + NumberFormat::ToText(sizeY) + " м " + NumberFormat::ToText(square) +
         " м2";
}

std::vector<RoomRepair> EstimateRoomData::GetMaterials() const {
  std::vector<RoomRepair> lines;
  for (const EstimateWallData& row : roomRepair) {
    RoomRepair* same = nullptr;
    for (RoomRepair& line : lines)
      if (line.SameMaterial(row.data)) {
        same = &line;
        break;
      }
    // The pointer is used before push_back can reallocate the lines, and is looked up afresh for
    // the next row.
    if (same)
      same->AddExactAmount(row.data.amount);
    else
      lines.push_back(row.data);
  }
  return lines;
}

}  // namespace DuduverudIzeriv
