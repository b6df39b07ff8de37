#pragma once
// «Карниз» of the kitchen catalog: a moulding along the top of a kitchen's fronts, made of three
// pieces side by side (a left end, a centre and a right end, each a stepped profile of a lower
// band and a deeper top lip; the ends in walnut, the centre in oak) whose model carries the
// program's cornice component naming them, so that the ends keep their widths and the centre
// takes the rest. Listed after the kitchen set in the kitchen's made-to-order subcatalog.

#include <map>
#include <string>

#include "tools/demo_factory/lib/PackKit.h"

namespace demo_factory {

inline constexpr const char* kCorniceName = "Карниз";
inline constexpr int kCorniceId = 9121;
inline constexpr const char* kCorniceModel = "df-cornice";
// The pieces' objects below the model's root (the component appends _L, _C and _R to them).
inline constexpr const char* kCorniceLeftPiece = "CorniceLeft";
inline constexpr const char* kCorniceCenterPiece = "CorniceCenter";
inline constexpr const char* kCorniceRightPiece = "CorniceRight";
// Metres: the ends' widths, the centre's, the common height and depth.
inline constexpr float kCorniceEndWidth = 0.12f, kCorniceCenterWidth = 0.96f;
inline constexpr float kCorniceHeight = 0.1f, kCorniceDepth = 0.08f;

// The model's bundle bytes: the pieces laid out as the component lays them out (the left end on
// the program's +x, every piece's back on the root's plane z = 0, centred on y = 0).
std::string CorniceBundle();

// Puts the model's bundle and the card's icon into `files`, its bundle's version into `versions`
// and its price row into `sheet`; the card of the catalog `catalog`.
Json AddCorniceCard(std::map<std::string, std::string>& files, Json& versions, Json& sheet, const std::string& catalog);

}  // namespace demo_factory
