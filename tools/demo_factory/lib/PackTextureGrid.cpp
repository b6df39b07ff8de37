/*
 * Makes a ground grid for several zoom levels: a transparent picture of one grid cell for each
 * level, and one flat square in a GLB that carries a record of the levels' tilings and picture
 * names. The pictures aren't embedded in the GLB; the record and the pack's files both take their
 * names from TextureGridPictureName, which keeps them matched. The GLB is assembled by hand in one
 * buffer, so the order in which nodes, accessors and bytes are added sets the indices that refer
 * to them. AddTextureGrid puts the results into the pack.
 */
#include "tools/demo_factory/lib/PackTextureGrid.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

#include <tiny_gltf.h>

#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

namespace {

constexpr int kGridPictureSide = 256;
// Per level: the main lines' tiling (cells a metre) and the small lines' (lines a metre).
constexpr float kGridMainSteps[kTextureGridLevels] = {2, 1, 0.5f, 0.25f};
// Each entry pairs with the main step of the same level. The ratio is the number of parts a main
// cell is divided into: 5, 5, 4 and 4.
constexpr float kGridSmallSteps[kTextureGridLevels] = {10, 5, 2, 1};

// One main cell: its border drawn strong, the small lines within it faint.
std::vector<std::uint8_t> GridCellPixels(int level) {
  const int n = kGridPictureSide;
  // Adding a half rounds the ratio to the nearest whole number, so a float quotient just below 5
  // isn't cut to 4.
  const int parts = static_cast<int>(kGridSmallSteps[level] / kGridMainSteps[level] + 0.5f);
  // The pixels start fully transparent, so whatever the lines leave free shows what lies behind
  // the grid.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n) * n * 4, 0);
  const auto paint = [&](int x, int y, std::uint8_t shade, std::uint8_t alpha) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * n + x) * 4];
    // A pixel keeps the stronger line: paint of equal or lower alpha doesn't replace it.
    if (p[3] >= alpha) return;
    p[0] = p[1] = shade;
    // A slight blue tint, 80 becoming 86. A shade above 249 would wrap around.
    p[2] = static_cast<std::uint8_t>(shade + 6);
    p[3] = alpha;
  };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // The main lines run along the cell's edges, half on each side so that copies join.
      const bool mainLine = x < 2 || x >= n - 2 || y < 2 || y >= n - 2;
      bool smallLine = false;
      for (int k = 1; k < parts; ++k) {
        // For five parts of 256 pixels the lines fall at 51, 102, 153 and 204, for four at 64, 128
        // and 192. They are one pixel wide, while the main line is four where two copies meet.
        const int at = k * n / parts;
        smallLine = smallLine || x == at || y == at;
      }
      // The main line is tested first, so the border stays unbroken where small lines run into it.
      if (mainLine) paint(x, y, 80, 190);
      else if (smallLine) paint(x, y, 115, 120);
    }
  return rgba;
}

// Appends the values to the first buffer and returns the index of their new accessor. `type` must
// be VEC3 or VEC2, as anything but VEC3 is counted in pairs, and a VEC3 list must not be empty.
int AddGridFloats(tinygltf::Model& gltf, const std::vector<float>& values, int type, int target) {
  // The padding puts the floats on a multiple of four bytes, as glTF requires; the offset is
  // therefore read after it and before the new bytes go in.
  std::vector<unsigned char>& buffer = gltf.buffers[0].data;
  while (buffer.size() % 4) buffer.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = buffer.size();
  view.byteLength = values.size() * sizeof(float);
  view.target = target;
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
  gltf.bufferViews.push_back(view);
  tinygltf::Accessor accessor;
  accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
  accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  const int width = type == TINYGLTF_TYPE_VEC3 ? 3 : 2;
  accessor.count = values.size() / static_cast<std::size_t>(width);
  accessor.type = type;
  // glTF demands these bounds for positions. Normals are VEC3 too and get them along the way.
  if (type == TINYGLTF_TYPE_VEC3) {
    accessor.minValues = {values[0], values[1], values[2]};
    accessor.maxValues = accessor.minValues;
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The remainder picks the component, so x, y and z each keep their own bounds.
      accessor.minValues[i % 3] = std::min(accessor.minValues[i % 3], static_cast<double>(values[i]));
      accessor.maxValues[i % 3] = std::max(accessor.maxValues[i % 3], static_cast<double>(values[i]));
    }
  }
  gltf.accessors.push_back(accessor);
  return static_cast<int>(gltf.accessors.size()) - 1;
}

// The TextureGrid record: the levels' tilings and pictures.
std::string TextureGridRecord() {
  // The three lists run in parallel: the same index in each belongs to the same level.
  Json main = Json::array(), small = Json::array(), pictures = Json::array();
  for (int level = 0; level < kTextureGridLevels; ++level) {
    main.push_back(kGridMainSteps[level]);
    small.push_back(kGridSmallSteps[level]);
    pictures.push_back(TextureGridPictureName(level));
  }
  return Json{{"mainLinesSteps", main},
              {"smallLinesSteps", small},
              {"texturesPath", kTextureGridTextures},
              {"metricsTextures", pictures}}
      .dump();
}

}  // namespace

std::string TextureGridPictureName(int level) { return "texture_grid_" + std::to_string(level) + ".png"; }

// `level` indexes the step tables, so it must lie from 0 to kTextureGridLevels - 1.
std::string TextureGridPicturePng(int level) { return EncodePng(kGridPictureSide, kGridPictureSide, GridCellPixels(level)); }

std::string TextureGridGlb() {
  tinygltf::Model gltf;
  gltf.asset.version = "2.0";
  gltf.asset.generator = "demo-factory";
  tinygltf::Value::Object kind;
  kind["kind"] = tinygltf::Value(std::string("model"));
  gltf.asset.extras = tinygltf::Value(kind);
  // The buffer must exist before the first AddGridFloats call, which writes into it.
  gltf.buffers.emplace_back();
  // A see-through material of the program's unlit shader, white so that the pictures keep their
  // own grey.
  tinygltf::Material material;
  material.name = "TextureGrid";
  material.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, 1};
  // Blending makes the alpha of the pictures count; in glTF's default opaque mode it would be
  // ignored.
  material.alphaMode = "BLEND";
  tinygltf::Value::Object materialExtras;
  materialExtras["shader"] = tinygltf::Value(std::string("Unlit/Transparent"));
  material.extras = tinygltf::Value(materialExtras);
  gltf.materials.push_back(material);
  // A square of one unit in the plane's own x and y, facing its -z (up once the plane is laid
  // down); the grid scales it to the plan.
  tinygltf::Primitive quad;
  quad.mode = TINYGLTF_MODE_TRIANGLES;
  quad.material = 0;
  // The corners go round from lower left to lower right, upper right and upper left; the normals
  // and texture coordinates below follow the same order.
  quad.attributes["POSITION"] =
      AddGridFloats(gltf, {-0.5f, -0.5f, 0, 0.5f, -0.5f, 0, 0.5f, 0.5f, 0, -0.5f, 0.5f, 0}, TINYGLTF_TYPE_VEC3,
                    TINYGLTF_TARGET_ARRAY_BUFFER);
  quad.attributes["NORMAL"] =
      AddGridFloats(gltf, {0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1}, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
  // glTF counts v down from the picture's top, so the two lower corners get 1 and the upper ones
  // 0.
  quad.attributes["TEXCOORD_0"] =
      AddGridFloats(gltf, {0, 1, 1, 1, 1, 0, 0, 0}, TINYGLTF_TYPE_VEC2, TINYGLTF_TARGET_ARRAY_BUFFER);
  // The order 0, 2, 1 runs counter-clockwise seen from -z, which agrees with the normals; 0, 1, 2
  // would face the other way.
  const std::vector<std::uint32_t> indices{0, 2, 1, 0, 3, 2};
  {
    std::vector<unsigned char>& buffer = gltf.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    // No padding is needed here: the floats before it take 48 + 48 + 32 = 128 bytes, already a
    // multiple of four.
    view.byteOffset = buffer.size();
    view.byteLength = indices.size() * sizeof(std::uint32_t);
    view.target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    const auto* bytes = reinterpret_cast<const unsigned char*>(indices.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
    gltf.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    accessor.count = indices.size();
    accessor.type = TINYGLTF_TYPE_SCALAR;
    gltf.accessors.push_back(accessor);
    quad.indices = static_cast<int>(gltf.accessors.size()) - 1;
  }
  tinygltf::Mesh mesh;
  mesh.name = "TextureGrid";
  mesh.primitives.push_back(quad);
  gltf.meshes.push_back(mesh);
  // The main object, laid on the floor (a quarter turn about x), holds the component and, as its
  // child, the plane, a little below the rooms' floors: the grid shows on the ground around the
  // rooms and the floors cover it.
  tinygltf::Node root;
  root.name = "TextureGrid";
  // The quaternion is x, y, z, w with the sine and cosine of 45 degrees. The turn takes the
  // plane's -z to +y, so the square faces up.
  root.rotation = {0.7071067811865476, 0, 0, 0.7071067811865476};
  // This is the plane's position in gltf.nodes, where the root must come first; the scene lists
  // the root alone and reaches the plane through it.
  root.children = {1};
  tinygltf::Value::Object components;
  components["DuduverudIzeriv.TextureGrid"] = tinygltf::Value(TextureGridRecord());
  tinygltf::Value::Object rootExtras;
  rootExtras["components"] = tinygltf::Value(components);
  root.extras = tinygltf::Value(rootExtras);
  tinygltf::Node plane;
  plane.name = "TextureGrid_mesh";
  plane.mesh = 0;
  // The root's turn takes +z to -y, so 0.003 here means 3 mm down.
  plane.translation = {0, 0, 0.003};
  gltf.nodes = {root, plane};
  tinygltf::Scene scene;
  scene.nodes = {0};
  gltf.scenes.push_back(scene);
  gltf.defaultScene = 0;
  tinygltf::TinyGLTF writer;
  std::ostringstream out;
  writer.WriteGltfSceneToStream(&gltf, out, false, true);
  return out.str();
}

void AddTextureGrid(std::map<std::string, std::string>& files, const std::string& resourcesFolder, Json& versions) {
  const std::string bundle = TextureGridGlb();
  const std::string address = kTextureGridBundle;
  // The last slash divides the address: "a/b" gives the directory "/a" and the name "b" plus the
  // platform suffix.
  const auto slash = address.rfind('/');
  files[resourcesFolder + "/Bundles/" + address + kPlatformSuffix] = bundle;
  for (int level = 0; level < kTextureGridLevels; ++level)
    files[resourcesFolder + "/Textures/" + kTextureGridTextures + "/" + TextureGridPictureName(level)] =
        TextureGridPicturePng(level);
  // The time comes from the bundle's hash, so rebuilding the same grid gives the same version
  // entry.
  versions.push_back(Json{{"name", address.substr(slash + 1) + kPlatformSuffix},
                          {"variants", Json::array({Json{{"dir", "/" + address.substr(0, slash)},
                                                         {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                                         {"size", static_cast<std::int64_t>(bundle.size())}}})}});
}

}  // namespace demo_factory
