/*
 * Builds a pot of boxes, exports it as a GLB and enters it in the pack. The lid and the steam are
 * meshes set on child objects of their own, and the animation records address those children by
 * name, so the names must agree in all of them. The exported bytes are read back once to lift the
 * steam object to the rim and give it its emitter. AddSteamPot then puts the bundle, icon,
 * version, price row and catalog entry into the collections its caller passes in.
 */
#include "tools/demo_factory/lib/PackSteamPot.h"

#include <tiny_gltf.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include "tools/demo_factory/lib/FurnitureCatalogsBuilder.h"
#include "tools/demo_factory/lib/GlbExport.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

namespace {

// The steam's own mesh until its particles are drawn there: one triangle of no area at the
// emitter's place, so nothing shows while the lid is on.
ModelMesh NoSteam(int material) {
  ModelMesh mesh;
  // All three corners lie at the object's own origin; the place over the rim comes from the node's
  // translation set in SteamPotBundle.
  mesh.positions.assign(9, 0.0f);
  mesh.normals = {0, 1, 0, 0, 1, 0, 0, 1, 0};
  mesh.indices = {0, 1, 2};
  mesh.material = material;
  return mesh;
}

// The card's icon: the pot from the side, steam rising over it.
std::string SteamPotIcon() {
  IconCanvas icon(128);
  const std::array<std::uint8_t, 3> steel{150, 156, 168}, dark{70, 74, 84}, steam{205, 214, 226};
  icon.Fill(26, 70, 102, 118, steel);
  icon.Fill(14, 78, 26, 86, dark);
  icon.Fill(102, 78, 114, 86, dark);
  icon.Fill(22, 64, 106, 70, dark);
  // Five puffs climb 10 pixels at a time and swing between x = 44 and x = 66: the first covers
  // rows 50 to 59, the last 10 to 19. All stay within the canvas, which Fill relies on.
  for (int i = 0; i < 5; ++i) icon.Fill(44 + (i % 2) * 22, 50 - i * 10, 58 + (i % 2) * 22, 60 - i * 10, steam);
  return icon.Png();
}

// The program's components of the pot's root: its open state, the lid's tween (its completions
// reported to the open state) and the calls that start and stop the steam.
GlbExtras PotExtras(std::size_t lidMesh, std::size_t steamMesh) {
  GlbExtras extras;
  // The lid's child takes two meshes in a row, the lid and its knob, so these must be added to the
  // model one right after the other.
  extras.children.push_back({kSteamPotLid, {lidMesh, lidMesh + 1}});
  extras.children.push_back({kSteamPotSteam, {steamMesh}});
  // Each component is a type name with its record as JSON text, hence the dump() on every one.
  extras.components.emplace_back("DuduverudIzeriv.FurnitureAnimation", Json{{"animationSystem", "Tween"}}.dump());
  extras.components.emplace_back(
      "DuduverudIzeriv.TweenAnimation",
      Json{{"duration", 0.7},
           {"setCallbackAutomaticly", true},
           {"targets", Json::array({Json{{"target", kSteamPotLid},
                                         {"type", "Move"},
                                         {"changeValue", Json::array({0, 0.14, -0.3})}}})}}
          .dump());
  // The steam stops when a move starts and plays when one completes, so it doesn't rise while the
  // lid is travelling.
  extras.components.emplace_back(
      "DuduverudIzeriv.AnimationEventBindings",
      Json{{"onCompleteAnimation", Json::array({Json{{"target", kSteamPotSteam}, {"call", "PlayParticles"}}})},
           {"onStartAnimation", Json::array({Json{{"target", kSteamPotSteam}, {"call", "StopParticles"}}})}}
          .dump());
  return extras;
}

// The steam's emitter: a thin column of puffs rising slowly from the rim while it plays.
std::string SteamRecord() {
  // With the rate taken per second and the lifetime in seconds, about 28 × 1.8 = 50 puffs live at
  // once, well below the limit of 120.
  return Json{{"loop", true},        {"duration", 2},         {"emissionRate", 28},  {"startLifetime", 1.8},
              {"startSpeed", 0.32},  {"startSize", 0.07},     {"gravityModifier", -0.015},
              {"coneAngle", 16},     {"maxParticles", 120},   {"seed", 7}}
      .dump();
}

}  // namespace

std::string SteamPotBundle() {
  Model model;
  ModelMaterial steel, lid, steam;
  steel.name = "Сталь";
  steel.color = {0.62f, 0.64f, 0.68f, 1};
  lid.name = "Крышка";
  lid.color = {0.30f, 0.31f, 0.35f, 1};
  steam.name = "Пар";
  steam.color = {0.96f, 0.97f, 1.0f, 1};
  // The boxes below refer to these by position: 0 steel, 1 lid, 2 steam.
  model.materials = {steel, lid, steam};
  // w is 0.31 / 2 - 0.005 = 0.15. The lid overhangs it by 0.005, which gives back the full depth
  // of 0.31, and the handles add 0.03 a side, which gives the width of 0.36.
  const float w = kSteamPotDepth / 2 - 0.005f;  // the lid over the walls, the handles out at the sides
  constexpr float kWall = 0.012f, kLid = 0.018f;
  // The rim lies at 0.26 - 0.018 - 0.02 = 0.222; the lid reaches from there to 0.24 and the knob
  // to 0.26, the declared height.
  const float rim = kSteamPotHeight - kLid - 0.02f;  // the knob over the lid
  model.meshes.push_back(BoxBetween({-w, 0, -w}, {w, kWall, w}, 0));
  model.meshes.push_back(BoxBetween({-w, 0, -w}, {-w + kWall, rim, w}, 0));
  model.meshes.push_back(BoxBetween({w - kWall, 0, -w}, {w, rim, w}, 0));
  model.meshes.push_back(BoxBetween({-w, 0, -w}, {w, rim, -w + kWall}, 0));
  model.meshes.push_back(BoxBetween({-w, 0, w - kWall}, {w, rim, w}, 0));
  model.meshes.push_back(BoxBetween({-w - 0.03f, rim - 0.05f, -0.03f}, {-w, rim - 0.03f, 0.03f}, 1));
  model.meshes.push_back(BoxBetween({w, rim - 0.05f, -0.03f}, {w + 0.03f, rim - 0.03f, 0.03f}, 1));
  // Taken before the lid is pushed, so it is the lid's own index: 7, after the bottom, four walls
  // and two handles. A box added between here and the knob would break the pair PotExtras expects.
  const std::size_t lidMesh = model.meshes.size();
  model.meshes.push_back(BoxBetween({-w - 0.005f, rim, -w - 0.005f}, {w + 0.005f, rim + kLid, w + 0.005f}, 1));
  model.meshes.push_back(BoxBetween({-0.025f, rim + kLid, -0.025f}, {0.025f, kSteamPotHeight, 0.025f}, 1));
  const std::size_t steamMesh = model.meshes.size();
  model.meshes.push_back(NoSteam(2));
  const std::string bytes = ToGlb(model, kSteamPotModel, std::string(kModelFolder) + "/" + kSteamPotModel, {}, {},
                                  PotExtras(lidMesh, steamMesh));
  // The steam's object stands over the rim with the emitter and its particles animation: the
  // bundle is read back and its node given both.
  tinygltf::Model gltf;
  tinygltf::TinyGLTF io;
  std::string error, warning;
  // When the bundle can't be read back, the first export is returned as it is: the pot and its
  // lid, but no emitter on the steam object.
  if (!io.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<unsigned int>(bytes.size())))
    return bytes;
  for (tinygltf::Node& node : gltf.nodes) {
    if (node.name != kSteamPotSteam) continue;
    node.translation = {0, rim, 0};
    tinygltf::Value::Object components;
    components["engine.ParticleSystem"] = tinygltf::Value(SteamRecord());
    components["DuduverudIzeriv.ParticlesAnimation"] = tinygltf::Value(std::string("{}"));
    tinygltf::Value::Object extras;
    extras["components"] = tinygltf::Value(components);
    // This replaces the node's extras as a whole, so the components written here are the ones it
    // ends up with.
    node.extras = tinygltf::Value(extras);
  }
  std::ostringstream out;
  io.WriteGltfSceneToStream(&gltf, out, false, true);
  return out.str();
}

// The checks come before any change, so an early return leaves all three arguments untouched. Call
// it once a pack: a second call would add a second version, price row and catalog entry.
void AddSteamPot(std::map<std::string, std::string>& files, Json& versions, Json& sheet) {
  const int kitchen = CatalogOf("Kitchen");
  if (kitchen < 0) return;
  const std::string path = std::string(kResourcesFolder) + "/CatalogsJson/" + kCatalogs[kitchen].file;
  const auto file = files.find(path);
  if (file == files.end()) return;
  // Exceptions are off, so broken JSON gives a discarded value, which fails the object test below.
  Json catalog = Json::parse(file->second, nullptr, false);
  if (!catalog.is_object() || !catalog.contains("catalogs") || catalog["catalogs"].empty()) return;
  Json& subcatalogs = catalog["catalogs"][0]["subCatatlogs"];
  if (!subcatalogs.is_array() || subcatalogs.empty()) return;
  // The last subcatalog stands unless one of the wanted name is found. The pointer stays valid
  // because nothing is added to the list of subcatalogs afterwards.
  Json* equipment = &subcatalogs.back();
  for (Json& sub : subcatalogs)
    if (sub.value("name", "") == "Оборудование") equipment = &sub;

  const std::string bundle = SteamPotBundle();
  files[std::string(kResourcesFolder) + "/Bundles/" + kModelFolder + "/" + kSteamPotModel + kPlatformSuffix] = bundle;
  // The time is derived from the bundle's hash, not from the clock: equal bytes give an equal
  // stamp, somewhere from 1600000000 to 1699999999.
  versions.push_back(Json{{"name", std::string(kSteamPotModel) + kPlatformSuffix},
                          {"variants",
                           Json::array({Json{{"dir", std::string("/") + kModelFolder},
                                             {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                             {"size", static_cast<std::int64_t>(bundle.size())}}})}});
  files[std::string(kResourcesFolder) + "/Textures/Icons/" + kModelFolder + "/" + kSteamPotName + "_icon.png"] =
      SteamPotIcon();
  // Name and price go in as two strings in a row, the pairing OwnRouterSheet counts by; the
  // catalog entry takes its number from the same PriceOf.
  sheet.push_back(kSteamPotName);
  sheet.push_back(std::to_string(PriceOf(kSteamPotId)));
  auto metres = [](float v) { return std::round(v * 1000) / 1000; };
  (*equipment)["furnitures"].push_back(
      Json{{"name", kSteamPotName},
           {"id", kSteamPotId},
           {"vendorCode", "DF-" + std::to_string(kSteamPotId)},
           {"description", DescriptionOf(kSteamPotName, kCatalogs[kitchen].name, kSteamPotWidth * 100,
                                         kSteamPotDepth * 100, kSteamPotHeight * 100)},
           {"factory", kCompanyName},
           {"size", {{"width", metres(kSteamPotWidth)}, {"height", metres(kSteamPotHeight)}, {"length", metres(kSteamPotDepth)}}},
           {"price", PriceOf(kSteamPotId)},
           {"currency", "руб."},
           {"type", 0},
           {"modelPath", kModelFolder},
           {"linkModelName", kSteamPotModel},
           {"iconFolder", kModelFolder}});
  // Up to here only the parsed copy has changed. The iterator is still good, since inserting into
  // a std::map doesn't invalidate it.
  file->second = Dump(catalog);
}

}  // namespace demo_factory
