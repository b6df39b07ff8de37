/*
 * Prepares a triangle model for a wanted size and writes it as one binary glTF string. FitToSize
 * changes the model's vertices, normals and bounds in place, so it has to run before ToGlb, which
 * copies them as they stand. ToGlb fills a tinygltf::Model step by step: materials first, then
 * geometry through AddFloats and AddView into buffer 0, then the nodes. The nodes refer to each
 * other by index, and these indexes are worked out before the nodes are stored, so the order of
 * storing must match them: root, body if there is one, lights, parts.
 */
#include "tools/demo_factory/lib/GlbExport.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>

namespace demo_factory {

// The first pass turns the vertices and measures them, the second moves and scales them. The
// bounds are taken after the rotation, so `size` applies to the turned axes. Each mesh needs as
// many normal floats as position floats, since one index walks both.
void FitToSize(Model& model, const std::array<float, 3>& size, const std::array<float, 9>* rotation) {
  constexpr float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  std::array<float, 3> mn{lo, lo, lo}, mx{hi, hi, hi};
  for (ModelMesh& mesh : model.meshes) {
    for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3) {
      float* p = &mesh.positions[i];
      if (rotation) {
        const std::array<float, 9>& r = *rotation;
        // Copied first, because each new coordinate needs all three old ones.
        const float x = p[0], y = p[1], z = p[2];
        p[0] = r[0] * x + r[1] * y + r[2] * z;
        p[1] = r[3] * x + r[4] * y + r[5] * z;
        p[2] = r[6] * x + r[7] * y + r[8] * z;
        float* n = &mesh.normals[i];
        const float nx = n[0], ny = n[1], nz = n[2];
        n[0] = r[0] * nx + r[1] * ny + r[2] * nz;
        n[1] = r[3] * nx + r[4] * ny + r[5] * nz;
        n[2] = r[6] * nx + r[7] * ny + r[8] * nz;
      }
      for (int k = 0; k < 3; ++k) {
        mn[k] = std::min(mn[k], p[k]);
        mx[k] = std::max(mx[k], p[k]);
      }
    }
  }
  std::array<float, 3> scale{};
  // An axis with no extent, such as a flat panel's thickness, keeps scale 1 instead of dividing by
  // zero.
  for (int k = 0; k < 3; ++k) scale[k] = mx[k] > mn[k] ? size[k] / (mx[k] - mn[k]) : 1.0f;
  // The offset is added before scaling, so it is in the model's old units. With x from -1 to 3 and
  // a width of 2, the scale is 0.5 and the offset -1, which puts the ends at -1 and 1.
  const float offset[3] = {-(mn[0] + mx[0]) / 2, -mn[1], -(mn[2] + mx[2]) / 2};
  for (ModelMesh& mesh : model.meshes) {
    for (std::size_t i = 0; i + 2 < mesh.positions.size(); i += 3) {
      for (int k = 0; k < 3; ++k) mesh.positions[i + k] = (mesh.positions[i + k] + offset[k]) * scale[k];
      // Normals of a scaled model: by the inverse scale, normalized again.
      float* n = &mesh.normals[i];
      // A wanted size of 0 gives scale 0; the component is then left as it is, not divided by
      // zero.
      for (int k = 0; k < 3; ++k) n[k] = scale[k] != 0 ? n[k] / scale[k] : n[k];
      const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      // A zero normal cannot be normalized, so it becomes the unit vector pointing up.
      if (len > 0) for (int k = 0; k < 3; ++k) n[k] /= len;
      else n[1] = 1;
    }
  }
  for (int k = 0; k < 3; ++k) {
    model.min[k] = (mn[k] + offset[k]) * scale[k];
    model.max[k] = (mx[k] + offset[k]) * scale[k];
  }
}

namespace {

// How far a lamp's light reaches, metres: about a room.
constexpr double kLightRange = 4.0;

// Appends raw bytes to the one buffer, 4-byte aligned; the new view's index.
int AddView(tinygltf::Model& gltf, const void* data, std::size_t bytes, int target) {
  // Buffer 0 must exist by now; ToGlb adds it whenever the model has meshes.
  std::vector<unsigned char>& buffer = gltf.buffers[0].data;
  while (buffer.size() % 4) buffer.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  // Taken after the padding and before the insert, so it is where these bytes start: a buffer of
  // 10 bytes is padded to 12 and the view starts at 12.
  view.byteOffset = buffer.size();
  view.byteLength = bytes;
  view.target = target;
  const auto* p = static_cast<const unsigned char*>(data);
  buffer.insert(buffer.end(), p, p + bytes);
  gltf.bufferViews.push_back(view);
  return static_cast<int>(gltf.bufferViews.size()) - 1;
}

// Stores the values as one accessor of 3- or 2-component vectors and returns its index. `bounds`
// is set for positions, whose accessors must carry a minimum and maximum in glTF.
int AddFloats(tinygltf::Model& gltf, const std::vector<float>& values, int components, bool bounds) {
  tinygltf::Accessor a;
  a.bufferView = AddView(gltf, values.data(), values.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
  a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  a.count = values.size() / components;
  a.type = components == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC2;
  if (bounds) {
    a.minValues.assign(components, std::numeric_limits<double>::max());
    a.maxValues.assign(components, std::numeric_limits<double>::lowest());
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The values lie vector after vector, so the remainder picks the component: value 7 of a
      // 3-component list is a y.
      a.minValues[i % components] = std::min<double>(a.minValues[i % components], values[i]);
      a.maxValues[i % components] = std::max<double>(a.maxValues[i % components], values[i]);
    }
  }
  gltf.accessors.push_back(a);
  return static_cast<int>(gltf.accessors.size()) - 1;
}

// Cuts at the last dot only: "a.b.png" gives "a.b", and a name without a dot stays whole.
std::string Stem(const std::string& file) {
  const auto dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

std::string ToGlb(const Model& model, const std::string& rootName, const std::string& texturesPath,
                  const std::map<int, std::string>& pictures, const std::vector<ModelLight>& lights,
                  const GlbExtras& extras) {
  tinygltf::Model gltf;
  gltf.asset.version = "2.0";
  gltf.asset.generator = "demo-factory";
  tinygltf::Value::Object kind;
  kind["kind"] = tinygltf::Value(std::string("model"));
  gltf.asset.extras = tinygltf::Value(kind);
  if (!model.meshes.empty()) gltf.buffers.emplace_back();
  // Material names are unique within the model: the pictures are bound to them by name.
  std::vector<std::string> names;
  std::set<std::string> taken;  // the names so far, looked up without walking them all
  for (std::size_t i = 0; i < model.materials.size(); ++i) {
    const ModelMaterial& m = model.materials[i];
    tinygltf::Material out;
    out.name = m.name.empty() ? "material" : m.name;
    if (taken.count(out.name)) out.name += "_" + std::to_string(i);
    taken.insert(out.name);
    // Kept in material order, so that a key of `pictures` finds its material's final name below;
    // those keys must be valid material indexes.
    names.push_back(out.name);
    const bool pictured = pictures.count(static_cast<int>(i)) > 0;
    // The base colour multiplies the picture, so a pictured material is white to leave it
    // untinted; the alpha still comes from the material.
    out.pbrMetallicRoughness.baseColorFactor = pictured ? std::vector<double>{1, 1, 1, m.color[3]}
                                                        : std::vector<double>{m.color[0], m.color[1], m.color[2], m.color[3]};
    out.pbrMetallicRoughness.metallicFactor = 0;
    out.pbrMetallicRoughness.roughnessFactor = 0.8;
    // The default mode is opaque and would ignore the alpha.
    if (m.color[3] < 1) out.alphaMode = "BLEND";
    gltf.materials.push_back(out);
  }
  // The meshes that stand on objects of their own are left out of the body.
  std::set<std::size_t> apart;
  for (const GlbChild& child : extras.children) apart.insert(child.meshes.begin(), child.meshes.end());
  // Appends one mesh's data to the shared buffer and returns a primitive holding the accessor
  // indexes.
  const auto primitive = [&gltf](const ModelMesh& m) {
    tinygltf::Primitive p;
    p.mode = TINYGLTF_MODE_TRIANGLES;
    p.material = m.material;
    p.attributes["POSITION"] = AddFloats(gltf, m.positions, 3, true);
    p.attributes["NORMAL"] = AddFloats(gltf, m.normals, 3, false);
    if (!m.uvs.empty()) p.attributes["TEXCOORD_0"] = AddFloats(gltf, m.uvs, 2, false);
    tinygltf::Accessor idx;
    idx.bufferView = AddView(gltf, m.indices.data(), m.indices.size() * sizeof(std::uint32_t),
                             TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    idx.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    idx.count = m.indices.size();
    idx.type = TINYGLTF_TYPE_SCALAR;
    gltf.accessors.push_back(idx);
    p.indices = static_cast<int>(gltf.accessors.size()) - 1;
    return p;
  };
  // A model without meshes is its root object alone (a holder of parts added later).
  tinygltf::Mesh mesh;
  mesh.name = rootName;
  for (std::size_t i = 0; i < model.meshes.size(); ++i)
    if (!apart.count(i)) mesh.primitives.push_back(primitive(model.meshes[i]));
  // False also when the parts take all the meshes; the body's node is then left out and later node
  // indexes move down by one.
  const bool body = !mesh.primitives.empty();
  if (body) gltf.meshes.push_back(mesh);
  tinygltf::Node root;
  root.name = rootName;
  if (body) root.children = {1};
  tinygltf::Node bodyNode;
  bodyNode.name = rootName + "_mesh";
  // The body's mesh is stored before those of the parts, so it is mesh 0.
  bodyNode.mesh = 0;
  tinygltf::Value::Object components;
  for (const auto& [type, json] : extras.components) components[type] = tinygltf::Value(json);
  if (!pictures.empty()) {
    nlohmann::ordered_json deps;
    deps["texturesPath"] = texturesPath;
    deps["texturesNames"] = nlohmann::ordered_json::array();
    deps["materialDependencies"] = nlohmann::ordered_json::array();
    std::map<std::string, int> ids;
    for (const auto& [material, file] : pictures) {
      // A picture shared by materials is listed once, and its id is its place in texturesNames:
      // a.png, b.png, a.png give ids 0, 1, 0.
      auto [it, added] = ids.try_emplace(file, static_cast<int>(ids.size()));
      if (added) deps["texturesNames"].push_back({{"name", Stem(file)}, {"nameWithExtension", file}});
      deps["materialDependencies"].push_back(
          {{"textureId", it->second}, {"targetMaterial", names[material]}, {"materialProperty", "_MainTex"}});
    }
    // Set after the extra components, so it replaces one given under the same name.
    components["DuduverudIzeriv.TexturesDependencies"] = tinygltf::Value(deps.dump());
  }
  if (!components.empty()) {
    tinygltf::Value::Object rootExtras;
    rootExtras["components"] = tinygltf::Value(components);
    root.extras = tinygltf::Value(rootExtras);
  }
  // Each light source on an object of its own below the root, after the body.
  for (std::size_t i = 0; i < lights.size(); ++i) {
    tinygltf::Light light;
    light.name = rootName + "_light" + std::to_string(i + 1);
    light.type = "point";
    light.color = {lights[i].color[0], lights[i].color[1], lights[i].color[2]};
    light.intensity = 1;
    light.range = kLightRange;
    gltf.lights.push_back(light);
    root.children.push_back(static_cast<int>(body ? 2 + i : 1 + i));
  }
  // The parts on objects of their own, after the lights.
  std::vector<tinygltf::Node> childNodes;
  for (const GlbChild& child : extras.children) {
    tinygltf::Mesh part;
    part.name = child.name;
    // Mesh indexes beyond the model's are passed over.
    for (std::size_t i : child.meshes)
      if (i < model.meshes.size()) part.primitives.push_back(primitive(model.meshes[i]));
    tinygltf::Node node;
    node.name = child.name;
    // A part left without primitives still gets its node, as an empty object.
    if (!part.primitives.empty()) {
      node.mesh = static_cast<int>(gltf.meshes.size());
      gltf.meshes.push_back(part);
    }
    // With a body and two lights the first part is node 4: root 0, body 1, lights 2 and 3.
    root.children.push_back(static_cast<int>((body ? 2 : 1) + lights.size() + childNodes.size()));
    childNodes.push_back(node);
  }
  gltf.nodes.push_back(root);
  if (body) gltf.nodes.push_back(bodyNode);
  for (std::size_t i = 0; i < lights.size(); ++i) {
    tinygltf::Node node;
    node.name = gltf.lights[i].name;
    node.translation = {lights[i].position[0], lights[i].position[1], lights[i].position[2]};
    tinygltf::Value::Object ref;
    // The lights were stored in this same order, so `i` is also the light's index.
    ref["light"] = tinygltf::Value(static_cast<int>(i));
    node.extensions["KHR_lights_punctual"] = tinygltf::Value(ref);
    gltf.nodes.push_back(node);
  }
  for (tinygltf::Node& node : childNodes) gltf.nodes.push_back(std::move(node));
  tinygltf::Scene scene;
  scene.nodes = {0};
  gltf.scenes.push_back(scene);
  gltf.defaultScene = 0;
  tinygltf::TinyGLTF writer;
  std::ostringstream out;
  // The flags turn pretty printing off and binary output on; the returned string holds raw bytes,
  // zeros included.
  writer.WriteGltfSceneToStream(&gltf, out, false, true);
  return out.str();
}

}  // namespace demo_factory
