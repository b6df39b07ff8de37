/*
 * Builds a tinygltf model in memory step by step and serialises it to binary glTF. Materials,
 * nodes and meshes are appended and known by their index, so an index returned by one call can be
 * passed to a later one. Geometry and picture bytes go through View into one shared buffer, and
 * Accessor describes typed arrays on top of those views. A parent node has to be added before its
 * children, and Bytes or Data comes last, once the content is complete.
 */
#pragma once
// GlbWriter: writes asset bundles as the content server ships them, binary glTF made with
// tinygltf: a model of boxes, a material-only bundle, a cube map of six pictures, a scene bundle.

#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// Sizes are full edge lengths, halved when the corners are made. The colour counts only if no
// material of that name exists yet.
struct GlbBox {
  std::string node;      // node name
  std::string material;  // material name
  float center[3] = {0, 0, 0};
  float size[3] = {1, 1, 1};
  float color[4] = {1, 1, 1, 1};
};

class GlbWriter {
 public:
  // `kind` goes to the asset's extras; empty leaves them out.
  explicit GlbWriter(const std::string& kind = "model") {
    model_.asset.version = "2.0";
    model_.asset.generator = "tests";
    if (!kind.empty()) {
      tinygltf::Value::Object extras;
      extras["kind"] = tinygltf::Value(kind);
      model_.asset.extras = tinygltf::Value(extras);
    }
    // View appends to buffers[0], so the buffer has to exist before the first box or image.
    model_.buffers.emplace_back();
  }

  // A component of the program on node `node`: its full type name and its JSON text.
  void AddComponent(int node, const std::string& type, const std::string& json) {
    // The extras are copied out, changed and set back, so other extras and earlier components of
    // the node survive. A second component of the same type replaces the first. The node index
    // must already exist.
    tinygltf::Value::Object extras = model_.nodes[node].extras.IsObject() ? model_.nodes[node].extras.Get<tinygltf::Value::Object>()
                                                                         : tinygltf::Value::Object{};
    tinygltf::Value::Object components = extras.count("components") ? extras["components"].Get<tinygltf::Value::Object>()
                                                                    : tinygltf::Value::Object{};
    components[type] = tinygltf::Value(json);
    extras["components"] = tinygltf::Value(components);
    model_.nodes[node].extras = tinygltf::Value(extras);
  }

  // A material; its index.
  int AddMaterial(const std::string& name, const float color[4], const std::string& shader = {}) {
    tinygltf::Material m;
    m.name = name;
    m.pbrMetallicRoughness.baseColorFactor = {color[0], color[1], color[2], color[3]};
    if (!shader.empty()) {
      tinygltf::Value::Object extras;
      extras["shader"] = tinygltf::Value(shader);
      m.extras = tinygltf::Value(extras);
    }
    // Names are not checked for duplicates here; a repeated name makes a second material.
    model_.materials.push_back(m);
    return static_cast<int>(model_.materials.size()) - 1;
  }

  // A box node (24 vertices with normals and texture coordinates) at the root of scene `scene`;
  // its node index.
  int AddBox(const GlbBox& box, int scene = 0, int parentNode = -1) {
    int material = -1;
    // The loop runs to the end, so among materials of the same name the last one added is taken.
    for (std::size_t i = 0; i < model_.materials.size(); ++i)
      if (model_.materials[i].name == box.material) material = static_cast<int>(i);
    if (material < 0) material = AddMaterial(box.material, box.color);
    std::vector<float> pos, nor, uv;
    std::vector<std::uint16_t> idx;
    const float h[3] = {box.size[0] / 2, box.size[1] / 2, box.size[2] / 2};
    for (int axis = 0; axis < 3; ++axis)
      for (int sign = -1; sign <= 1; sign += 2) {
        // The cyclic order makes u × v point along +axis: for axis 1, u is Z and v is X, and Z × X
        // = Y. Corners 0 to 3 therefore run counter-clockwise seen from the positive side, and the
        // negative side needs the reversed index order.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Counts from this box's own arrays, so the bases are 0, 4, 8 up to 20 for any box and fit
        // 16 bits.
        const auto base = static_cast<std::uint16_t>(pos.size() / 3);
        for (int corner = 0; corner < 4; ++corner) {
          float p[3];
          p[axis] = sign * h[axis];
          p[u] = ((corner == 1 || corner == 2) ? 1 : -1) * h[u];
          p[v] = (corner >= 2 ? 1 : -1) * h[v];
          for (int k = 0; k < 3; ++k) {
            // The centre is baked into the vertices and the node gets no transform, so a box under
            // a parent is placed in the parent's space.
            pos.push_back(p[k] + box.center[k]);
            nor.push_back(k == axis ? static_cast<float>(sign) : 0.0f);
          }
          uv.push_back((corner == 1 || corner == 2) ? 1.0f : 0.0f);
          uv.push_back(corner >= 2 ? 1.0f : 0.0f);
        }
        // Counter-clockwise seen from outside (glTF's fronts).
        if (sign > 0) idx.insert(idx.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), base,
                                             static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
        else idx.insert(idx.end(), {base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 1), base,
                                    static_cast<std::uint16_t>(base + 3), static_cast<std::uint16_t>(base + 2)});
      }
    tinygltf::Primitive prim;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    prim.material = material;
    // glTF requires minimum and maximum on the POSITION accessor, hence the last argument here and
    // not on the others.
    prim.attributes["POSITION"] = Accessor(pos.data(), pos.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, pos.size() / 3, true);
    prim.attributes["NORMAL"] = Accessor(nor.data(), nor.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, nor.size() / 3);
    prim.attributes["TEXCOORD_0"] = Accessor(uv.data(), uv.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, uv.size() / 2);
    prim.indices = Accessor(idx.data(), idx.size() * 2, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, idx.size());
    tinygltf::Mesh mesh;
    mesh.name = box.node + "_mesh";
    mesh.primitives.push_back(prim);
    model_.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = box.node;
    node.mesh = static_cast<int>(model_.meshes.size()) - 1;
    model_.nodes.push_back(node);
    const int index = static_cast<int>(model_.nodes.size()) - 1;
    // A child is listed under its parent alone and `scene` is then ignored; listing it as a scene
    // root too would break glTF's node tree.
    if (parentNode >= 0) {
      model_.nodes[parentNode].children.push_back(index);
    } else {
      Scene(scene).nodes.push_back(index);
    }
    return index;
  }

  // An empty node (a group) at the root of scene `scene`.
  int AddGroup(const std::string& name, int scene = 0) {
    tinygltf::Node node;
    node.name = name;
    model_.nodes.push_back(node);
    const int index = static_cast<int>(model_.nodes.size()) - 1;
    Scene(scene).nodes.push_back(index);
    return index;
  }

  // Grows the scene list up to `index`: asking for 2 in an empty model makes scenes 0, 1 and 2.
  // The reference is good until the list grows again.
  tinygltf::Scene& Scene(int index, const std::string& name = {}) {
    while (static_cast<int>(model_.scenes.size()) <= index) model_.scenes.emplace_back();
    if (!name.empty()) model_.scenes[index].name = name;
    model_.defaultScene = 0;
    return model_.scenes[index];
  }

  // An embedded image of encoded bytes (PNG or JPEG).
  void AddImage(const std::vector<std::uint8_t>& encoded, const std::string& mime = "image/png") {
    tinygltf::Image image;
    image.mimeType = mime;
    // Only the image is added, with no texture that refers to it; images are numbered from 0 in
    // call order.
    image.bufferView = View(encoded.data(), encoded.size());
    model_.images.push_back(image);
  }

  tinygltf::Model& Model() { return model_; }

  std::string Bytes() {
    // A model without binary data, such as a material-only bundle, is written without a buffer.
    // View has no buffer to append to after that, so add boxes and images before calling this.
    if (model_.buffers.size() == 1 && model_.buffers[0].data.empty()) model_.buffers.clear();
    tinygltf::TinyGLTF writer;
    std::ostringstream out;
    writer.WriteGltfSceneToStream(&model_, out, false, true);
    return out.str();
  }
  std::vector<std::uint8_t> Data() {
    const std::string s = Bytes();
    return {s.begin(), s.end()};
  }

 private:
  int View(const void* data, std::size_t bytes) {
    // Pads to a multiple of 4, which float accessors need: after a 5-byte image the next view
    // starts at offset 8. The padding is not counted in either view's length.
    std::vector<unsigned char>& buffer = model_.buffers[0].data;
    while (buffer.size() % 4) buffer.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    const auto* p = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), p, p + bytes);
    model_.bufferViews.push_back(view);
    return static_cast<int>(model_.bufferViews.size()) - 1;
  }
  int Accessor(const void* data, std::size_t bytes, int componentType, int type, std::size_t count, bool minMax = false) {
    tinygltf::Accessor a;
    a.bufferView = View(data, bytes);
    a.componentType = componentType;
    a.type = type;
    a.count = count;
    // Reads the data as float triples and starts from the first one, so it needs VEC3 floats and a
    // count of at least 1.
    if (minMax) {
      const auto* f = static_cast<const float*>(data);
      a.minValues = {f[0], f[1], f[2]};
      a.maxValues = {f[0], f[1], f[2]};
      for (std::size_t i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k) {
          a.minValues[k] = std::min<double>(a.minValues[k], f[i * 3 + k]);
          a.maxValues[k] = std::max<double>(a.maxValues[k], f[i * 3 + k]);
        }
    }
    model_.accessors.push_back(a);
    return static_cast<int>(model_.accessors.size()) - 1;
  }

  tinygltf::Model model_;
};

}  // namespace testing_support
