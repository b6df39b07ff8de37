/*
 * Builds the cornice model from plain boxes and registers it as a catalog card. AddCorniceCard
 * drives the work: it takes the bytes from CorniceBundle, files them with the icon, records the
 * bundle's version and returns the card's JSON. The component's record and the model's children
 * take their names from the same constants, which ties the record to the geometry.
 */
#include "tools/demo_factory/lib/PackCornice.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

namespace {

// The box from `lo` to `hi` (the program's axes, metres) as a mesh of material `material`, in
// glTF's axes (its x is the program's -x).
ModelMesh CorniceBox(const std::array<float, 3>& lo, const std::array<float, 3>& hi, int material) {
  // Negating x swaps the two ends, so `hi` supplies the lower bound: 0.48 to 0.60 becomes -0.60 to
  // -0.48.
  return BoxBetween({-hi[0], lo[1], lo[2]}, {-lo[0], hi[1], hi[2]}, material);
}

// The card's icon: the three pieces' fronts on white, the ends dark, the centre light.
std::string CorniceIcon() {
  IconCanvas icon(128);
  const std::array<std::uint8_t, 3> walnut{92, 58, 34}, oak{214, 178, 122}, edge{60, 40, 24};
  // The dark ground goes first: the lighter fills leave it showing as a two-pixel rim and as the
  // joints at 22 to 24 and 104 to 106.
  icon.Fill(6, 48, 122, 80, edge);
  icon.Fill(8, 50, 22, 78, walnut);
  icon.Fill(24, 50, 104, 78, oak);
  icon.Fill(106, 50, 120, 78, walnut);
  icon.Fill(24, 54, 104, 56, edge);  // the lip's step
  return icon.Png();
}

}  // namespace

std::string CorniceBundle() {
  Model model;
  ModelMaterial ends, centre;
  ends.name = "Торцы карниза";
  ends.color = {0.36f, 0.23f, 0.13f, 1};
  centre.name = "Карниз";
  centre.color = {0.84f, 0.70f, 0.48f, 1};
  model.materials = {ends, centre};
  // c and h are half sizes (0.48 and 0.05), so with e = 0.12 the three pieces span -0.60 to 0.60
  // in x.
  const float c = kCorniceCenterWidth / 2, e = kCorniceEndWidth, h = kCorniceHeight / 2, d = kCorniceDepth;
  // Each piece: a lower band three quarters deep and a top lip of the whole depth.
  const float lip = h - kCorniceHeight * 0.3f, band = d * 0.75f;
  const struct {
    const char* name;
    float x0, x1;
    int material;
  } pieces[] = {{kCorniceLeftPiece, c, c + e, 0}, {kCorniceCenterPiece, -c, c, 1}, {kCorniceRightPiece, -c - e, -c, 0}};
  GlbExtras extras;
  for (const auto& piece : pieces) {
    // The indices are read before the two pushes below. A piece must add exactly these two meshes,
    // or its child would point at the wrong ones.
    GlbChild child{piece.name, {model.meshes.size(), model.meshes.size() + 1}};
    // The two boxes meet at y = lip = 0.05 - 0.03 = 0.02; the lower is 0.06 deep, the upper 0.08.
    model.meshes.push_back(CorniceBox({piece.x0, -h, 0}, {piece.x1, lip, band}, piece.material));
    model.meshes.push_back(CorniceBox({piece.x0, lip, 0}, {piece.x1, h, d}, piece.material));
    extras.children.push_back(child);
  }
  Json record{{"left", kCorniceLeftPiece}, {"center", kCorniceCenterPiece}, {"right", kCorniceRightPiece},
              {"height", kCorniceHeight}, {"thickness", kCorniceDepth}};
  extras.components.emplace_back("DuduverudIzeriv.Facade.CorniceObject", record.dump());
  return ToGlb(model, kCorniceModel, std::string(kModelFolder) + "/" + kCorniceModel, {}, {}, extras);
}

Json AddCorniceCard(std::map<std::string, std::string>& files, Json& versions, Json& sheet, const std::string& catalog) {
  const std::string bundle = CorniceBundle();
  files[std::string(kResourcesFolder) + "/Bundles/" + kModelFolder + "/" + kCorniceModel + kPlatformSuffix] = bundle;
  // The time is derived from the bundle's hash, not from a clock, so equal bytes give an equal
  // entry. It stays between 1600000000 and 1699999999.
  versions.push_back(Json{{"name", std::string(kCorniceModel) + kPlatformSuffix},
                          {"variants",
                           Json::array({Json{{"dir", std::string("/") + kModelFolder},
                                             {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                             {"size", static_cast<std::int64_t>(bundle.size())}}})}});
  files[std::string(kResourcesFolder) + "/Textures/Icons/" + kModelFolder + "/" + kCorniceName + "_icon.png"] = CorniceIcon();
  // A row is two consecutive entries, the name and then the price as text, so the order of these
  // pushes matters.
  sheet.push_back(kCorniceName);
  sheet.push_back(std::to_string(PriceOf(kCorniceId)));
  const float width = 2 * kCorniceEndWidth + kCorniceCenterWidth;
  auto metres = [](float v) { return std::round(v * 1000) / 1000; };
  // The description gets centimetres (120, 8, 10) in the order width, depth, height, while `size`
  // holds metres and names the depth "length".
  return Json{{"name", kCorniceName},
              {"id", kCorniceId},
              {"vendorCode", "DF-" + std::to_string(kCorniceId)},
              {"description", DescriptionOf(kCorniceName, catalog, width * 100, kCorniceDepth * 100, kCorniceHeight * 100)},
              {"factory", kCompanyName},
              {"size", {{"width", metres(width)}, {"height", metres(kCorniceHeight)}, {"length", metres(kCorniceDepth)}}},
              {"price", PriceOf(kCorniceId)},
              {"currency", "руб."},
              {"type", 0},
              {"modelPath", kModelFolder},
              {"linkModelName", kCorniceModel},
              {"iconFolder", kModelFolder}};
}

}  // namespace demo_factory
