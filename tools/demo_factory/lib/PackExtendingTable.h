#pragma once
// «Раздвижной стол» of the living-room catalog: a table whose leaf («Вставка») waits under its top
// and slides out at its front. Its model carries the program's tween animation of the leaf and the
// transformation that sets the leaf anywhere between in and out, so the side panel offers the
// table's transformation slider. Listed last in the living room's «Разное».

#include <map>
#include <string>

#include "tools/demo_factory/lib/PackKit.h"

namespace demo_factory {

inline constexpr const char* kExtendingTableName = "Раздвижной стол";
inline constexpr int kExtendingTableId = 9131;
inline constexpr const char* kExtendingTableModel = "df-extending-table";
// The leaf's object below the model's root.
inline constexpr const char* kExtendingTableLeaf = "Вставка";
// Metres: the closed table's width, height and depth, and how far out the leaf slides at its front.
inline constexpr float kExtendingTableWidth = 0.8f, kExtendingTableHeight = 0.75f, kExtendingTableDepth = 1.2f;
inline constexpr float kExtendingTableLeafTravel = 0.45f;

// The model's bundle bytes: the legs and the top as the body, the leaf on an object of its own.
std::string ExtendingTableBundle();

// Puts the model's bundle and the card's icon into `files`, its bundle's version into `versions`
// and its price row into `sheet`; the card of the catalog `catalog`.
Json AddExtendingTableCard(std::map<std::string, std::string>& files, Json& versions, Json& sheet,
                           const std::string& catalog);

}  // namespace demo_factory
