/*
 * Holds the stateless helpers under the pack builders: text becomes hashes and names, JSON becomes
 * file text, boxes become meshes. WriteIfChanged compares new bytes with the file through ReadFile
 * before it writes, so unchanged bytes leave the file alone. Geometry starts from the unit box,
 * which BoxBetween stretches into place. Nothing is kept between calls, so they need no order
 * among themselves.
 */
#include "tools/demo_factory/lib/PackKit.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace demo_factory {

std::uint32_t Fnv1a(const std::string& text) {
  std::uint32_t h = 2166136261u;
  // The unsigned char keeps bytes above 0x7F from being sign-extended into the hash; the product
  // wraps modulo 2^32. Empty text gives the starting value.
  for (const unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// A run of other characters becomes one '-', and none is left at either end: "Oak  Table (2)"
// gives "oak-table-2". Different names can share a slug, and a name without a letter or digit
// gives "model".
std::string Slug(const std::string& text) {
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out.empty() ? "model" : out;
}

std::string BaseName(const std::string& entry) {
  const auto slash = entry.rfind('/');
  return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

std::string Folder(const std::string& entry) {
  const auto slash = entry.rfind('/');
  return slash == std::string::npos ? std::string() : entry.substr(0, slash);
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t cap) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  // The size is checked before the buffer is allocated, so a file over `cap` costs no memory. An
  // empty file gives an empty string, not nullopt.
  if (ec || size > cap) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool WriteIfChanged(const fs::path& path, const std::string& bytes, std::string& error) {
  // The cap of one byte more than the new text is enough: a longer file comes back as nullopt and
  // counts as different. False means either unchanged or failed, and `error` tells which.
  if (const std::optional<std::string> old = ReadFile(path, bytes.size() + 1); old && *old == bytes) return false;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // The bytes go to a neighbour file that is then renamed over the target, so a write that stops
  // halfway leaves the old file whole. The inner block closes the stream before the rename.
  const fs::path temp = path.string() + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + temp.string();
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) error = "cannot write " + path.string() + ": " + ec.message();
  return !ec;
}

// The ordered JSON keeps its keys in insertion order, so equal input gives equal bytes.
std::string Dump(const Json& json) { return json.dump(1) + "\n"; }

std::string OwnRouterSheet(const Json& rows) {
  // Two entries make one row: six strings give x = 3 and y = 2.
  const std::size_t count = rows.size() / 2;
  const Json zero{{"x", 0}, {"y", 0}};
  return Dump(Json{{"stringArray", rows},
                   {"highModulesArray", Json::array()},
                   {"countertopArray", Json::array()},
                   {"kitchenArray", Json::array()},
                   {"stringArrayLength", {{"x", count}, {"y", 2}}},
                   {"countertopArrayLength", zero},
                   {"kitchenArrayLength", zero},
                   {"highModulesArrayLength", zero}});
}

Json OwnRouterPriceCatalog(const std::string& company, const Json& factoryNames, const std::string& router,
                           const std::string& priceFile) {
  return Json{{"name", company},
              {"factoryName", factoryNames},
              {"exelExport", {{"object", "QuenvaleEstimateExport"}, {"type", "QuenvaleEstimateExport"}}},
              {"exelRouters", Json::array({Json{{"router", router}, {"type", "Quenvale3dPriceRouter"}, {"serverPath", priceFile}}})}};
}

Model BoxModel(const std::array<float, 4>& color) {
  Model model;
  ModelMesh mesh;
  const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const auto& normal : n) {
    // Two axes across the face.
    float u[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    // The axes follow the normal's cyclically, so u × v points along the positive axis; a face
    // with a negative normal therefore needs its triangles reversed.
    const int axis = normal[0] != 0 ? 0 : normal[1] != 0 ? 1 : 2;
    u[(axis + 1) % 3] = 0.5f;
    v[(axis + 2) % 3] = 0.5f;
    // Corners aren't shared between faces, since each face has its own normal: the base runs 0, 4,
    // 8 up to 20.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size() / 3);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
      for (int k = 0; k < 3; ++k) {
        mesh.positions.push_back(normal[k] * 0.5f + u[k] * c[0] + v[k] * c[1]);
        mesh.normals.push_back(normal[k]);
      }
      mesh.uvs.push_back((c[0] + 1) / 2);
      mesh.uvs.push_back((c[1] + 1) / 2);
    }
    // Counter-clockwise seen from outside.
    const bool flip = normal[axis] < 0;
    const std::uint32_t order[6] = {0, 1, 2, 0, 2, 3};
    const std::uint32_t flipped[6] = {0, 2, 1, 0, 3, 2};
    for (const std::uint32_t i : flip ? flipped : order) mesh.indices.push_back(base + i);
  }
  model.meshes.push_back(std::move(mesh));
  ModelMaterial material;
  material.name = "body";
  material.color = color;
  model.materials.push_back(material);
  return model;
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The cast lets UTF-8 bytes above 0x7F pass; as negative chars they would fall below 0x20.
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

bool StaysInside(const std::string& relative) {
  const fs::path path(relative);
  // The test looks at the text alone, not at the disk. A backslash is refused because where it is
  // no separator it would hide a ".." within one part.
  if (relative.empty() || path.is_absolute() || path.has_root_name() || relative.find('\\') != std::string::npos) return false;
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

ModelMesh BoxBetween(const std::array<float, 3>& lo, const std::array<float, 3>& hi, int material) {
  ModelMesh mesh = BoxModel({1, 1, 1, 1}).meshes.at(0);
  // The unit box runs from -0.5 to 0.5, so for 0 to 0.36 the ends become 0.18 ∓ 0.18. `lo` must
  // not exceed `hi`, or the faces turn inside out; the normals hold because the stretch is along
  // the axes.
  for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3)
    for (std::size_t k = 0; k < 3; ++k)
      mesh.positions[i + k] = (lo[k] + hi[k]) / 2 + mesh.positions[i + k] * (hi[k] - lo[k]);
  mesh.material = material;
  return mesh;
}

}  // namespace demo_factory
