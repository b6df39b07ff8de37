/*
 * Models a table with a movable leaf, attaches the components that move it, and registers the
 * result as a catalog card. ExtendingTableBundle lays out the boxes and derives the leaf's move
 * from the same measures, so geometry and animation agree when a size changes.
 * AddExtendingTableCard then files that bundle and the icon, adds the version and price entries,
 * and returns the card.
 */
#include "tools/demo_factory/lib/PackExtendingTable.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

namespace {

// The card's icon: the table from above, its top light, the leaf out at its foot a shade darker.
std::string ExtendingTableIcon() {
  IconCanvas icon(128);
  const std::array<std::uint8_t, 3> edge{70, 46, 26}, top{205, 160, 102}, leaf{160, 112, 64};
  icon.Fill(38, 8, 90, 86, edge);
  icon.Fill(40, 10, 88, 84, top);
  // The leaf's fill starts at 86, level with its dark ground, so only the sides and foot get a
  // rim; the line above it is the top's own edge.
  icon.Fill(38, 86, 90, 120, edge);
  icon.Fill(40, 86, 88, 118, leaf);
  return icon.Png();
}

}  // namespace

std::string ExtendingTableBundle() {
  Model model;
  ModelMaterial wood, legs, leaf;
  wood.name = "Столешница";
  wood.color = {0.80f, 0.63f, 0.40f, 1};
  legs.name = "Ножки";
  legs.color = {0.30f, 0.20f, 0.12f, 1};
  leaf.name = "Вставка";
  leaf.color = {0.62f, 0.42f, 0.24f, 1};
  // The last argument of each BoxBetween call below indexes this list, so its order must be kept.
  model.materials = {wood, legs, leaf};
  const float w = kExtendingTableWidth / 2, d = kExtendingTableDepth / 2, h = kExtendingTableHeight;
  constexpr float kTop = 0.04f, kLeg = 0.05f;
  // Here w = 0.4, d = 0.6 and h = 0.75, so the top fills y from 0.71 to 0.75 and the legs end at
  // 0.71.
  model.meshes.push_back(BoxBetween({-w, h - kTop, -d}, {w, h, d}, 0));
  // The legs are inset by 0.03. The far corner also subtracts the leg's thickness, as x is the
  // leg's lower side: 0.32 to 0.37.
  for (const float x : {-w + 0.03f, w - 0.03f - kLeg})
    for (const float z : {-d + 0.03f, d - 0.03f - kLeg})
      model.meshes.push_back(BoxBetween({x, 0, z}, {x + kLeg, h - kTop, z + kLeg}, 1));
  // The leaf under the top's front half between the legs, as long as it slides out; out, it lies
  // level with the top.
  GlbExtras extras;
  // The index is taken before the leaf's box is pushed: the top is mesh 0, the legs 1 to 4, the
  // leaf 5.
  extras.children.push_back({kExtendingTableLeaf, {model.meshes.size()}});
  // The travel serves as the leaf's length: front 0.55, back 0.10. Its sides at ±0.3 clear the
  // legs' inner faces at ±0.32.
  const float leafFront = d - 0.05f, leafBack = leafFront - kExtendingTableLeafTravel;
  model.meshes.push_back(BoxBetween({-w + 0.1f, h - 2 * kTop - 0.005f, leafBack}, {w - 0.1f, h - kTop - 0.005f, leafFront}, 2));
  // 0.6 + 0.005 - 0.10 = 0.505 moves the back to 0.605. The rise of 0.045 lifts the leaf from
  // 0.665–0.705 to 0.71–0.75, the top's own span.
  const float out = d + 0.005f - leafBack;  // the leaf's back just clear of the top's front edge
  extras.components.emplace_back(
      "DuduverudIzeriv.TweenAnimation",
      Json{{"duration", 0.6},
           {"targets", Json::array({Json{{"target", kExtendingTableLeaf},
                                         {"type", "Move"},
                                         {"changeValue", Json::array({0, kTop + 0.005f, out})}}})}}
          .dump());
  // This names the same child as the tween above, so a renamed leaf has to change in both records
  // and in `extras.children`.
  extras.components.emplace_back("DuduverudIzeriv.ObjectTransformation",
                                 Json{{"targets", Json::array({kExtendingTableLeaf})}}.dump());
  return ToGlb(model, kExtendingTableModel, std::string(kModelFolder) + "/" + kExtendingTableModel, {}, {}, extras);
}

Json AddExtendingTableCard(std::map<std::string, std::string>& files, Json& versions, Json& sheet,
                           const std::string& catalog) {
  const std::string bundle = ExtendingTableBundle();
  files[std::string(kResourcesFolder) + "/Bundles/" + kModelFolder + "/" + kExtendingTableModel + kPlatformSuffix] = bundle;
  // The time comes from the bytes' hash, so rebuilding an unchanged model leaves its version entry
  // unchanged.
  versions.push_back(Json{{"name", std::string(kExtendingTableModel) + kPlatformSuffix},
                          {"variants",
                           Json::array({Json{{"dir", std::string("/") + kModelFolder},
                                             {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                             {"size", static_cast<std::int64_t>(bundle.size())}}})}});
  files[std::string(kResourcesFolder) + "/Textures/Icons/" + kModelFolder + "/" + kExtendingTableName + "_icon.png"] =
      ExtendingTableIcon();
  sheet.push_back(kExtendingTableName);
  sheet.push_back(std::to_string(PriceOf(kExtendingTableId)));
  auto metres = [](float v) { return std::round(v * 1000) / 1000; };
  // The description takes width, depth and height in centimetres (80, 120, 75); in `size` the
  // depth goes under "length".
  return Json{{"name", kExtendingTableName},
              {"id", kExtendingTableId},
              {"vendorCode", "DF-" + std::to_string(kExtendingTableId)},
              {"description", DescriptionOf(kExtendingTableName, catalog, kExtendingTableWidth * 100,
                                            kExtendingTableDepth * 100, kExtendingTableHeight * 100)},
              {"factory", kCompanyName},
              {"size",
               {{"width", metres(kExtendingTableWidth)},
                {"height", metres(kExtendingTableHeight)},
                {"length", metres(kExtendingTableDepth)}}},
              {"price", PriceOf(kExtendingTableId)},
              {"currency", "руб."},
              {"type", 0},
              {"modelPath", kModelFolder},
              {"linkModelName", kExtendingTableModel},
              {"iconFolder", kModelFolder}};
}

}  // namespace demo_factory
