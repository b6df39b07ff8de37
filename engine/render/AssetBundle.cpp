/*
 * Reads a binary glTF from memory and turns it into engine objects held by one bundle.
 * LoadFromMemory parses the bytes, decides the bundle's kind and drives a GltfReader, whose
 * functions make materials, meshes and then nodes. Problems the reader finds are thrown by Fail
 * and caught in LoadFromMemory, which destroys what was recorded in made and returns null with a
 * message. Readers for custom components and data records come from two registries, to be filled
 * before a bundle naming them is loaded. LoadScene later copies the stored templates into a new
 * scene.
 */
#include "engine/render/AssetBundle.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Keeps an embedded image's encoded bytes as they are; only cube maps decode them, with limits.
bool KeepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
  // Nothing is decoded or measured here, and true lets tinygltf go on, so a damaged picture comes
  // to light only when DecodeImage looks at it.
  image->image.assign(bytes, bytes + size);
  image->as_is = true;
  return true;
}

// Carries the message from wherever a check fails up to LoadFromMemory, which catches it, cleans
// up and puts the bundle's name in front of the text.
struct ReadError {
  std::string text;
};

[[noreturn]] void Fail(const std::string& text) { throw ReadError{text}; }

// The map lives inside a function so that it exists by the first registration, even one made while
// the globals of other files are still being initialised; the same holds for DataReaders.
std::map<std::string, AssetBundle::ComponentReader>& ComponentReaders() {
  static std::map<std::string, AssetBundle::ComponentReader> readers;
  return readers;
}

std::map<std::string, AssetBundle::DataReader>& DataReaders() {
  static std::map<std::string, AssetBundle::DataReader> readers;
  return readers;
}

// A missing key, a value of another type and an empty text all look the same to the caller. The
// reference points into the extras or to the static string, so it must not be used after the model
// is gone.
const std::string& ExtraString(const tinygltf::Value& extras, const std::string& key) {
  static const std::string none;
  if (!extras.IsObject() || !extras.Has(key) || !extras.Get(key).IsString()) return none;
  return extras.Get(key).Get<std::string>();
}

// A value that is not a number becomes 0 rather than an error.
float AsFloat(const tinygltf::Value& v) {
  return v.IsNumber() ? static_cast<float>(v.GetNumberAsDouble()) : v.IsInt() ? static_cast<float>(v.Get<int>()) : 0.0f;
}

}  // namespace

// Builds the engine's assets from a parsed glTF model.
struct GltfReader {
  // Both are references: the model and the bundle have to outlive the reader, as they do within
  // LoadFromMemory.
  const tinygltf::Model& model;
  AssetBundle& bundle;
  std::vector<Handle<Mesh>> meshes;  // per glTF mesh
  std::vector<Handle<Material>> materials;  // per glTF material
  // New assets and root objects go in right after their creation, before a later check can throw;
  // an object made without being recorded would survive a failed load.
  std::vector<Handle<Object>> made;  // everything made, for clean-up on failure

  // An accessor's count is only a claim: its elements must lie inside its buffer view and the
  // view inside the bundle's bytes before anything is made for them.
  void CheckBounds(const tinygltf::Accessor& a, std::size_t elementSize) const {
    if (a.count == 0) return;
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model.bufferViews.size())) Fail("an accessor has no data");
    const tinygltf::BufferView& view = model.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) Fail("a buffer view has no buffer");
    const std::size_t size = model.buffers[view.buffer].data.size();
    // Written as a subtraction because offset plus length could wrap around for huge claimed
    // values.
    if (view.byteOffset > size || view.byteLength > size - view.byteOffset) Fail("a buffer view reaches beyond its buffer");
    const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
    // The last element needs only its own size, not a full stride. For a view of 48 bytes, 12-byte
    // elements and a stride of 16, (48 - 12) / 16 = 2, so a count of 3 passes: the elements start
    // at 0, 16 and 32 and end at 44.
    if (a.byteOffset > view.byteLength || elementSize > view.byteLength - a.byteOffset ||
        (a.count - 1) > (view.byteLength - a.byteOffset - elementSize) / stride)
      Fail("an accessor of " + std::to_string(a.count) + " elements reads beyond its buffer of " +
           std::to_string(view.byteLength) + " bytes");
  }

  // After CheckBounds of a non-empty accessor: its first element's bytes and the distance from
  // one element to the next.
  const unsigned char* First(const tinygltf::Accessor& a, std::size_t elementSize, std::size_t& stride) const {
    const tinygltf::BufferView& view = model.bufferViews[a.bufferView];
    // A stride of 0 in the view means packed elements, so the element size takes its place, as in
    // CheckBounds.
    stride = view.byteStride ? view.byteStride : elementSize;
    return model.buffers[view.buffer].data.data() + view.byteOffset + a.byteOffset;
  }

  std::vector<float> Floats(int index, int components) const {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) Fail("a primitive names a missing accessor");
    const tinygltf::Accessor& a = model.accessors[index];
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(a.type) != components)
      Fail("an attribute is not of " + std::to_string(components) + " floats");
    const std::size_t elementSize = sizeof(float) * static_cast<std::size_t>(components);
    CheckBounds(a, elementSize);
    // Allocated only after CheckBounds, so that an absurd count fails with a message instead of
    // asking for a huge block.
    std::vector<float> out(a.count * components);
    if (a.count == 0) return out;
    // Every element lies inside the buffer (CheckBounds): packed ones are copied in one go.
    std::size_t stride = 0;
    const unsigned char* p = First(a, elementSize, stride);
    if (stride == elementSize) {
      std::memcpy(out.data(), p, a.count * elementSize);
    } else {
      // Interleaved data: each element is picked out of its stride, with memcpy because the source
      // bytes need not be aligned for floats.
      for (std::size_t i = 0; i < a.count; ++i) std::memcpy(out.data() + i * components, p + i * stride, elementSize);
    }
    return out;
  }

  // A float attribute of `components` floats an element, checked as Floats checks it, appended
  // to `into`: `put(element, floats)` writes each; the number of elements.
  template <int components, class T, class Put>
  std::size_t AppendEach(int index, std::vector<T>& into, Put put) const {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) Fail("a primitive names a missing accessor");
    const tinygltf::Accessor& a = model.accessors[index];
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(a.type) != components)
      Fail("an attribute is not of " + std::to_string(components) + " floats");
    const std::size_t elementSize = sizeof(float) * static_cast<std::size_t>(components);
    CheckBounds(a, elementSize);
    if (a.count == 0) return 0;
    std::size_t stride = 0;
    const unsigned char* p = First(a, elementSize, stride);
    // Existing elements stay in front, so several primitives can share one array; the returned
    // count lets MakeMesh compare attributes with each other.
    const std::size_t at = into.size();
    into.resize(at + a.count);
    T* out = into.data() + at;
    for (std::size_t i = 0; i < a.count; ++i) {
      float f[components];
      std::memcpy(f, p + i * stride, sizeof f);
      put(out[i], f);
    }
    return a.count;
  }
  // Positions and normals mirrored in x (the engine's left-handed space).
  std::size_t AppendMirrored(int index, std::vector<Vector3>& into) const {
    // Mirroring x reverses the handedness of the mesh, which is why MakeMesh also swaps triangle
    // corners and MakeNode adjusts positions and rotations; these must change together.
    return AppendEach<3>(index, into, [](Vector3& v, const float* f) { v = Vector3(-f[0], f[1], f[2]); });
  }
  // Texture coordinates with v turned upside down (the engine's v runs up).
  std::size_t AppendFlipped(int index, std::vector<Vector2>& into) const {
    return AppendEach<2>(index, into, [](Vector2& v, const float* f) { v = Vector2(f[0], 1.0f - f[1]); });
  }

  // Packed 16- or 32-bit indices, eight or four at a time: each value with `offset` added into
  // `out`, `largest` raised to the largest value; the number read (the rest is the caller's; none
  // without the processor's lanes).
  template <class T>
  static std::size_t ReadPackedIndices(const unsigned char* in, std::size_t count, int offset, int* out,
                                       std::uint32_t& largest) {
    (void)in, (void)count, (void)offset, (void)out, (void)largest;
#if defined(__SSE2__)
    std::size_t i = 0;
    if constexpr (sizeof(T) == 2) {
      const __m128i add = _mm_set1_epi32(offset);
      // The largest as signed 16-bit lanes of the values less 0x8000.
      const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
      const __m128i zero = _mm_setzero_si128();
      __m128i most = _mm_set1_epi16(static_cast<short>(0x8000));
      for (; i + 8 <= count; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i * 2));
        // SSE2 takes the maximum of 16-bit lanes only as signed numbers. Flipping the top bit
        // keeps the order: 0 becomes the smallest signed value and 0xFFFF becomes 0x7FFF, the
        // largest. The same flip before the lanes are stored brings the true values back.
        most = _mm_max_epi16(most, _mm_xor_si128(v, bias));
        // Interleaving with zero widens the eight values to 32 bits, four in each half, without
        // extending a sign.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(_mm_unpacklo_epi16(v, zero), add));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_add_epi32(_mm_unpackhi_epi16(v, zero), add));
      }
      alignas(16) std::uint16_t lanes[8];
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes), _mm_xor_si128(most, bias));
      for (const std::uint16_t lane : lanes) largest = std::max<std::uint32_t>(largest, lane);
    } else if constexpr (sizeof(T) == 4) {
      const __m128i add = _mm_set1_epi32(offset);
      // The largest as signed 32-bit lanes of the values less 2^31.
      const __m128i bias = _mm_set1_epi32(static_cast<int>(0x80000000u));
      __m128i most = bias;
      for (; i + 4 <= count; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i * 4));
        const __m128i biased = _mm_xor_si128(v, bias);
        // SSE2 has no 32-bit maximum, so a comparison mask picks the larger of the two values lane
        // by lane.
        const __m128i more = _mm_cmpgt_epi32(biased, most);
        most = _mm_or_si128(_mm_and_si128(more, biased), _mm_andnot_si128(more, most));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(v, add));
      }
      alignas(16) std::uint32_t lanes[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(lanes), _mm_xor_si128(most, bias));
      for (const std::uint32_t lane : lanes) largest = std::max(largest, lane);
    }
    // The result is a multiple of the lane count: 21 indices of 16 bits give 16 and the caller
    // reads the other 5, while fewer than 8 give 0.
    return i;
#else
    return 0;
#endif
  }

  // The indices with `base` added (the primitive's first vertex in the mesh).
  // With `reverseWinding`, a list of whole triangles comes with each triangle's second and third
  // corner swapped (a list of another length comes as it is).
  std::vector<int> Indices(int index, std::size_t vertexCount, std::size_t base, bool reverseWinding = false) const {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) Fail("a primitive names a missing accessor");
    const tinygltf::Accessor& a = model.accessors[index];
    const int size = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (a.type != TINYGLTF_TYPE_SCALAR || (size != 1 && size != 2 && size != 4)) Fail("indices are not integers");
    CheckBounds(a, static_cast<std::size_t>(size));
    std::vector<int> out(a.count);
    if (a.count == 0) return out;
    std::size_t stride = 0;
    const unsigned char* first = First(a, static_cast<std::size_t>(size), stride);
    // Swapping works on whole triangles and reaches i + 2; a list of any other length stays in
    // order and is rejected later by MakeMesh.
    reverseWinding = reverseWinding && a.count % 3 == 0;
    // One loop a width, every element inside the buffer (CheckBounds); the largest index checked
    // once; packed indices (the usual) in a loop of fixed steps, 16- and 32-bit ones several at a
    // time where the processor has the lanes.
    const auto take = [&](auto width) {
      using T = decltype(width);
      std::uint32_t largest = 0;
      const int offset = static_cast<int>(base);
      int* o = out.data();
      if (stride == sizeof(T) && sizeof(T) > 1) {
        const std::size_t done = ReadPackedIndices<T>(first, a.count, offset, o, largest);
        // Zero means that nothing was read in lanes, and the general loop below takes the whole
        // list from the start.
        if (done > 0) {
          for (std::size_t i = done; i < a.count; ++i) {
            T value;
            std::memcpy(&value, first + i * sizeof(T), sizeof(T));
            const auto v = static_cast<std::uint32_t>(value);
            largest = std::max(largest, v);
            o[i] = static_cast<int>(v) + offset;
          }
          // The largest raw value is compared, before the base is counted in: with 24 vertices, 23
          // passes and 24 fails whatever the base. One test at the end covers the whole list, and
          // a failure discards out.
          if (largest >= vertexCount) Fail("an index names a missing vertex");
          if (reverseWinding)
            for (std::size_t t = 0; t < a.count; t += 3) std::swap(o[t + 1], o[t + 2]);
          return;
        }
      }
      const auto at = [&](std::size_t i, std::size_t step) {
        T value;
        std::memcpy(&value, first + i * step, sizeof(T));
        const auto v = static_cast<std::uint32_t>(value);
        largest = std::max(largest, v);
        return static_cast<int>(v) + offset;
      };
      const auto read = [&](std::size_t step) {
        if (!reverseWinding) {
          for (std::size_t i = 0; i < a.count; ++i) o[i] = at(i, step);
          return;
        }
        // The second and third corner of each triangle swapped as they are read.
        for (std::size_t i = 0; i < a.count; i += 3) {
          o[i] = at(i, step);
          o[i + 2] = at(i + 1, step);
          o[i + 1] = at(i + 2, step);
        }
      };
      if (stride == sizeof(T))
        read(sizeof(T));
      else
        read(stride);
      if (largest >= vertexCount) Fail("an index names a missing vertex");
    };
    if (size == 1) take(std::uint8_t{});
    else if (size == 2) take(std::uint16_t{});
    else take(std::uint32_t{});
    return out;
  }

  Material* MakeMaterial(const tinygltf::Material& m) {
    const std::string& shaderName = ExtraString(m.extras, "shader");
    // A material that names no shader gets Standard; a name that is given but unknown fails the
    // whole bundle instead of falling back.
    Shader* shader = Shader::Find(shaderName.empty() ? "Standard" : shaderName);
    if (!shader) Fail("material " + m.name + " names the unknown shader " + shaderName);
    Material* material = Material::Create(shader);
    made.emplace_back(material);
    material->SetName(m.name);
    const std::vector<double>& c = m.pbrMetallicRoughness.baseColorFactor;
    if (c.size() == 4)
      material->SetColor("_Color", Color(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                                         static_cast<float>(c[3])));
    material->SetFloat("_Metallic", static_cast<float>(m.pbrMetallicRoughness.metallicFactor));
    // glTF stores roughness and the property holds its complement: a roughness of 0.25 becomes a
    // glossiness of 0.75.
    material->SetFloat("_Glossiness", 1.0f - static_cast<float>(m.pbrMetallicRoughness.roughnessFactor));
    // Applied after the standard factors, so an entry named _Metallic or _Glossiness replaces the
    // value set above.
    if (m.extras.IsObject() && m.extras.Has("floats") && m.extras.Get("floats").IsObject())
      for (const std::string& key : m.extras.Get("floats").Keys()) material->SetFloat(key, AsFloat(m.extras.Get("floats").Get(key)));
    if (m.extras.IsObject() && m.extras.Has("colors") && m.extras.Get("colors").IsObject())
      for (const std::string& key : m.extras.Get("colors").Keys()) {
        const tinygltf::Value& v = m.extras.Get("colors").Get(key);
        // A colour without exactly four entries is passed over without an error.
        if (v.IsArray() && v.ArrayLen() == 4)
          material->SetColor(key, Color(AsFloat(v.Get(0)), AsFloat(v.Get(1)), AsFloat(v.Get(2)), AsFloat(v.Get(3))));
      }
    return material;
  }

  Mesh* MakeMesh(const tinygltf::Mesh& m) {
    Mesh* mesh = Mesh::Create(m.name);
    made.emplace_back(mesh);
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<std::vector<int>> subMeshes;
    // Room for every primitive's vertices at once (a claimed count is checked when read).
    std::size_t claimed = 0;
    for (const tinygltf::Primitive& p : m.primitives)
      if (const auto position = p.attributes.find("POSITION");
          position != p.attributes.end() && position->second >= 0 &&
          position->second < static_cast<int>(model.accessors.size()))
        claimed += model.accessors[position->second].count;
    // The sum comes from unchecked accessor counts, so the reservation stops at 2^24 = 16,777,216
    // elements. Larger meshes are not refused here; their arrays grow as they are filled.
    const std::size_t room = std::min<std::size_t>(claimed, std::size_t{1} << 24);
    positions.reserve(room);
    normals.reserve(room);
    uv.reserve(room);
    for (const tinygltf::Primitive& p : m.primitives) {
      if (p.mode != TINYGLTF_MODE_TRIANGLES) Fail("mesh " + m.name + " has a primitive that is not triangles");
      const auto position = p.attributes.find("POSITION");
      if (position == p.attributes.end()) Fail("mesh " + m.name + " has a primitive without positions");
      // Primitives share one vertex array, yet each counts its indices from 0. If the first has 24
      // vertices, base is 24 for the second and its index 0 becomes 24.
      const std::size_t base = positions.size();
      const std::size_t count = AppendMirrored(position->second, positions);
      if (const auto n = p.attributes.find("NORMAL"); n != p.attributes.end()) {
        if (AppendMirrored(n->second, normals) != count) Fail("mesh " + m.name + " has normals of another count");
      } else {
        // Filled with default vectors so that normals stay as long as positions; otherwise the
        // next primitive's normals would land on the wrong vertices.
        normals.resize(positions.size());
      }
      if (const auto t = p.attributes.find("TEXCOORD_0"); t != p.attributes.end()) {
        if (AppendFlipped(t->second, uv) != count) Fail("mesh " + m.name + " has texture coordinates of another count");
      } else {
        uv.resize(positions.size());
      }
      // Second coordinates (a baked lightmap's); a mesh keeps them only when every part has them.
      if (const auto t = p.attributes.find("TEXCOORD_1"); t != p.attributes.end()) {
        const std::vector<float> tex = Floats(t->second, 2);
        if (tex.size() / 2 != count) Fail("mesh " + m.name + " has second texture coordinates of another count");
        // Equal sizes mean that the earlier vertices all have second coordinates. Say the first
        // primitive of 4 vertices has none and the second of 6 has them: uv2 holds 0 while base is
        // 4, so nothing is added, and the final comparison with 10 vertices drops the set.
        if (uv2.size() == base)
          for (std::size_t i = 0; i < count; ++i) uv2.emplace_back(tex[i * 2], 1.0f - tex[i * 2 + 1]);
      }
      // The mirrored model looks as before, so glTF's counter-clockwise fronts are reversed into
      // the engine's clockwise ones (the read indices as they are read).
      std::vector<int> indices;
      if (p.indices >= 0) {
        indices = Indices(p.indices, count, base, true);
      } else {
        for (std::size_t i = 0; i < count; ++i) indices.push_back(static_cast<int>(i) + static_cast<int>(base));
        if (indices.size() % 3 == 0)
          for (std::size_t t = 0; t < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
      }
      // Catches both paths above: neither reorders the corners of a list whose length is not a
      // multiple of three.
      if (indices.size() % 3) Fail("mesh " + m.name + " has a triangle list of " + std::to_string(indices.size()) + " indices");
      subMeshes.push_back(std::move(indices));
    }
    if (positions.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) Fail("mesh " + m.name + " is too large");
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    if (uv2.size() == mesh->GetVertexCount()) mesh->SetUV2(std::move(uv2));
    // One submesh per primitive, in file order; MakeNode builds the material list in the same
    // order.
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    // The bounds once, from every part (each part's list set alone would compute them again).
    for (std::size_t s = 0; s < subMeshes.size(); ++s)
      mesh->SetTriangles(std::move(subMeshes[s]), static_cast<int>(s), false);
    mesh->RecalculateBounds();
    return mesh;
  }

  Material* MaterialOf(int index) {
    if (index < 0) {
      // Made on first need and then shared by the primitives that name no material.
      if (!fallback.Exists()) {
        fallback = Material::Create(Shader::Find("Standard"));
        made.emplace_back(fallback.Get());
      }
      return fallback.Get();
    }
    if (index >= static_cast<int>(materials.size())) Fail("a primitive names a missing material");
    return materials[index].Get();
  }
  Handle<Material> fallback;

  struct PendingComponent {
    // Kept as a handle because the object may be gone by the time the queue is worked off;
    // AddComponents skips an empty one.
    Handle<SceneObject> object;
    std::string type, json;
  };
  std::vector<PendingComponent> pendingComponents;
  // The components of the nodes, once every object of the model exists.
  void AddComponents() {
    for (const PendingComponent& c : pendingComponents) {
      SceneObject* object = c.object.Get();
      if (!object) continue;
      const auto& readers = ComponentReaders();
      const auto reader = readers.find(c.type);
      // An unregistered type costs only that component and a warning, while a registered reader
      // that reports failure rejects the whole bundle.
      if (reader == readers.end()) {
        Log::Warning("Asset bundle " + bundle.GetName() + ": no reader for the component " + c.type + "; skipped");
        continue;
      }
      std::string why;
      if (!reader->second(*object, c.json, why)) Fail("the component " + c.type + " of " + object->GetName() + ": " + why);
    }
    // Emptied so that the next scene of the same bundle does not add these components a second
    // time.
    pendingComponents.clear();
  }

  // A node's light of the KHR_lights_punctual extension: {"light": <index into the file's lights>}.
  void AddLight(const tinygltf::Node& n, SceneObject& object) {
    const auto ext = n.extensions.find("KHR_lights_punctual");
    if (ext == n.extensions.end()) return;
    const tinygltf::Value& ref = ext->second;
    if (!ref.IsObject() || !ref.Has("light") || !(ref.Get("light").IsInt() || ref.Get("light").IsNumber()))
      Fail("node " + n.name + " has a light without its index");
    const int index = static_cast<int>(AsFloat(ref.Get("light")));
    if (index < 0 || index >= static_cast<int>(model.lights.size())) Fail("node " + n.name + " names a missing light");
    const tinygltf::Light& l = model.lights[static_cast<std::size_t>(index)];
    LightType type = LightType::Point;
    if (l.type == "spot")
      type = LightType::Spot;
    else if (l.type == "directional")
      type = LightType::Directional;
    else if (l.type != "point")
      Fail("node " + n.name + " has a light of the unknown type \"" + l.type + "\"");
    auto* light = object.AddComponent<Light>();
    light->SetType(type);
    if (l.color.size() == 3)
      light->SetColor(Color(static_cast<float>(l.color[0]), static_cast<float>(l.color[1]), static_cast<float>(l.color[2]), 1));
    // A negative, infinite or not-a-number intensity is refused; zero is accepted.
    if (!std::isfinite(l.intensity) || l.intensity < 0) Fail("node " + n.name + " has a light of no readable intensity");
    light->SetIntensity(static_cast<float>(l.intensity));
    // No range is an unbounded light in glTF; the engine's lights keep their default reach then.
    if (l.range > 0 && std::isfinite(l.range)) light->SetRange(static_cast<float>(l.range));
    // glTF gives half the cone in radians, the light takes the full angle in degrees: 0.5236
    // becomes 2 * 0.5236 * 180 / pi = 60.
    if (type == LightType::Spot && l.spot.outerConeAngle > 0)
      light->SetSpotAngle(static_cast<float>(2 * l.spot.outerConeAngle * 180 / 3.14159265358979));
  }

  SceneObject* MakeNode(int index, Transform* parent, Scene* scene, int depth) {
    if (index < 0 || index >= static_cast<int>(model.nodes.size())) Fail("a scene names a missing node");
    // Cyclic children would recurse without end; the depth limit stops them and also bounds the
    // call stack.
    if (depth > 256) Fail("the node hierarchy is deeper than 256 levels or has a cycle");
    const tinygltf::Node& n = model.nodes[index];
    SceneObject* object = SceneObject::Create(n.name.empty() ? "Node" + std::to_string(index) : n.name, scene);
    // Only roots need recording. A child is put under its parent before the first check below that
    // can fail, so it already hangs in a recorded hierarchy.
    if (!parent) made.emplace_back(object);
    Transform& t = object->GetTransform();
    if (parent) t.SetParent(parent, false);
    if (!n.matrix.empty()) Fail("node " + n.name + " is placed by a matrix; bundles place nodes by translation, rotation and scale");
    // x is mirrored here like the vertices: (2, 1, 0) becomes (-2, 1, 0).
    if (n.translation.size() == 3)
      t.SetLocalPosition(Vector3(-static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                                 static_cast<float>(n.translation[2])));
    // The mirrored x axis flips the sense of turns about y and z but not about x, hence the two
    // negated parts: a turn of +90 degrees about y, (0, 0.707, 0, 0.707), becomes one of -90
    // degrees. Scale needs no change.
    if (n.rotation.size() == 4)
      t.SetLocalRotation(Quaternion(static_cast<float>(n.rotation[0]), -static_cast<float>(n.rotation[1]),
                                    -static_cast<float>(n.rotation[2]), static_cast<float>(n.rotation[3])));
    if (n.scale.size() == 3)
      t.SetLocalScale(Vector3(static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]), static_cast<float>(n.scale[2])));
    if (n.mesh >= 0) {
      if (n.mesh >= static_cast<int>(meshes.size())) Fail("node " + n.name + " names a missing mesh");
      object->AddComponent<MeshFilter>()->SetSharedMesh(meshes[n.mesh].Get());
      std::vector<Material*> shared;
      // One entry per primitive, so entry i belongs to submesh i of the mesh; a primitive without
      // a material gets the shared fallback.
      for (const tinygltf::Primitive& p : model.meshes[n.mesh].primitives) shared.push_back(MaterialOf(p.material));
      auto* renderer = object->AddComponent<MeshRenderer>();
      renderer->SetSharedMaterials(shared);
      // A baked scene's renderer names its entry of the scene's lightmap set and its place in it.
      if (n.extras.IsObject() && n.extras.Has("lightmap") && n.extras.Get("lightmap").IsObject()) {
        const tinygltf::Value& lm = n.extras.Get("lightmap");
        // A lightmap index of another type is ignored, while a malformed scaleOffset fails the
        // bundle.
        if (lm.Has("index") && (lm.Get("index").IsInt() || lm.Get("index").IsNumber()))
          renderer->SetLightmapIndex(static_cast<int>(AsFloat(lm.Get("index"))));
        if (lm.Has("scaleOffset")) {
          const tinygltf::Value& so = lm.Get("scaleOffset");
          if (!so.IsArray() || so.ArrayLen() != 4) Fail("node " + n.name + " has a lightmap scale-offset that is not four numbers");
          renderer->SetLightmapScaleOffset(Vector4(AsFloat(so.Get(0)), AsFloat(so.Get(1)), AsFloat(so.Get(2)), AsFloat(so.Get(3))));
        }
      }
    }
    AddLight(n, *object);
    if (n.extras.IsObject() && n.extras.Has("components")) {
      const tinygltf::Value& components = n.extras.Get("components");
      if (!components.IsObject()) Fail("node " + n.name + " has components that are not an object");
      for (const std::string& type : components.Keys()) {
        const tinygltf::Value& json = components.Get(type);
        if (!json.IsString()) Fail("node " + n.name + " has the component " + type + " whose text is not a string");
        // Only queued: a component's reader may look for other objects, and these need not exist
        // until the whole hierarchy is built.
        pendingComponents.push_back({object, type, json.Get<std::string>()});
      }
    }
    for (int child : n.children) MakeNode(child, &t, scene, depth + 1);
    return object;
  }

  // The roots of glTF scene `index` below a fresh object, or the one root itself.
  std::vector<SceneObject*> MakeScene(int index, Scene* scene) {
    std::vector<SceneObject*> roots;
    // An index outside the list yields no roots rather than an error; putting several roots under
    // one object is left to LoadFromMemory.
    if (index < 0 || index >= static_cast<int>(model.scenes.size())) return roots;
    for (int node : model.scenes[index].nodes) roots.push_back(MakeNode(node, nullptr, scene, 0));
    return roots;
  }

  Texture2D* DecodeFace(const tinygltf::Image& image, int face) {
    return DecodeImage(image, "cube map face " + std::to_string(face));
  }

  Texture2D* DecodeImage(const tinygltf::Image& image, const std::string& label) {
    // KeepImageBytes fills image for the pictures it is given; the buffer view serves when it is
    // empty.
    std::vector<std::uint8_t> bytes = image.image;
    if (bytes.empty() && image.bufferView >= 0 && image.bufferView < static_cast<int>(model.bufferViews.size())) {
      const tinygltf::BufferView& view = model.bufferViews[image.bufferView];
      if (view.buffer >= 0 && view.buffer < static_cast<int>(model.buffers.size()) &&
          view.byteOffset + view.byteLength <= model.buffers[view.buffer].data.size())
        bytes.assign(model.buffers[view.buffer].data.begin() + static_cast<std::ptrdiff_t>(view.byteOffset),
                     model.buffers[view.buffer].data.begin() + static_cast<std::ptrdiff_t>(view.byteOffset + view.byteLength));
    }
    int width = 0, height = 0;
    // The size is asked for before LoadImage runs, so an oversized picture is refused before it is
    // decoded.
    if (!Texture2D::PeekImageSize(bytes, width, height)) Fail(label + " is neither PNG nor JPEG");
    // Both limits apply. The second counts four bytes a pixel, so 4096 x 4096 comes to 67,108,864
    // bytes; the cast makes the multiplication run in size_t rather than int.
    if (width > AssetBundle::kMaxImageSide || height > AssetBundle::kMaxImageSide ||
        static_cast<std::size_t>(width) * height * 4 > AssetBundle::kMaxImageBytes)
      Fail(label + " of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is beyond 8192 a side or 64 MB");
    // Starts as a 1 x 1 shell for LoadImage to fill, and is recorded first so that a failed decode
    // still gets cleaned up.
    Texture2D* texture = Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
    made.emplace_back(texture);
    if (!texture->LoadImage(bytes, false, label)) Fail(label + " does not decode");
    return texture;
  }
};

void AssetBundle::RegisterDataReader(const std::string& fullTypeName, DataReader reader) {
  // Registering a name again replaces its earlier reader, as it does for components.
  DataReaders()[fullTypeName] = std::move(reader);
}

void AssetBundle::RegisterComponentReader(const std::string& fullTypeName, ComponentReader reader) {
  ComponentReaders()[fullTypeName] = std::move(reader);
}

AssetBundle* AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error) {
  auto fail = [&](const std::string& why) -> AssetBundle* {
    const std::string text = "Asset bundle " + name + " cannot be read: " + why;
    if (error) *error = text;
    return nullptr;
  };
  // Binary glTF: "glTF", version 2.
  if (bytes.size() < 20 || std::memcmp(bytes.data(), "glTF", 4) != 0) return fail("it is not binary glTF");
  // The loader takes its length as an unsigned int, and a larger size would be cut short by the
  // cast.
  if (bytes.size() > std::numeric_limits<unsigned int>::max()) return fail("it is larger than 4 GB");
  tinygltf::TinyGLTF loader;
  // Has to precede the load, otherwise embedded pictures would not go through KeepImageBytes.
  loader.SetImageLoader(&KeepImageBytes, nullptr);
  tinygltf::Model model;
  std::string err, warn;
  if (!loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), static_cast<unsigned int>(bytes.size())))
    return fail(err.empty() ? "the glTF does not parse" : err);

  // An explicit kind wins. Without one, a file with nodes is a model and a file with materials but
  // no nodes is a material bundle; a file with neither fails below.
  std::string kindName = ExtraString(model.asset.extras, "kind");
  if (kindName.empty()) kindName = !model.nodes.empty() ? "model" : !model.materials.empty() ? "material" : "";
  AssetBundleKind kind;
  if (kindName == "model") kind = AssetBundleKind::Model;
  else if (kindName == "material") kind = AssetBundleKind::Material;
  else if (kindName == "cubemap") kind = AssetBundleKind::Cubemap;
  else if (kindName == "scene") kind = AssetBundleKind::Scene;
  else if (kindName == "data") kind = AssetBundleKind::Data;
  else return fail(kindName.empty() ? "it holds neither nodes nor materials" : "its kind \"" + kindName + "\" is unknown");

  // Held by the unique_ptr until Adopt, so a failure on the way destroys the half-filled bundle.
  auto owned = std::make_unique<AssetBundle>(name);
  AssetBundle& bundle = *owned;
  bundle.kind_ = kind;
  GltfReader reader{model, bundle, {}, {}, {}, {}, {}};
  // May be null: only models and scenes insist on a world, and that is checked before their meshes
  // are made.
  World* world = World::CurrentOrNull();
  try {
    if (kind == AssetBundleKind::Data) {
      const std::string type = ExtraString(model.asset.extras, "type");
      const auto found = DataReaders().find(type);
      if (found == DataReaders().end()) Fail("its data type \"" + type + "\" is unknown");
      // Images are decoded first because the record's reader receives them, at the same positions
      // as in the file.
      std::vector<Texture2D*> images;
      for (std::size_t i = 0; i < model.images.size(); ++i)
        images.push_back(reader.DecodeImage(model.images[i], "image " + std::to_string(i)));
      std::string readError;
      Object* record = found->second(ExtraString(model.asset.extras, "json"), images, readError);
      if (!record) Fail(readError.empty() ? "its " + type + " record does not read" : readError);
      // The record goes in before its images, so it comes first in LoadAllAssets.
      bundle.assets_.emplace_back(record);
      for (Texture2D* image : images) bundle.assets_.emplace_back(image);
    } else if (kind == AssetBundleKind::Cubemap) {
      if (model.images.size() != 6) Fail("a cube map needs 6 images, it has " + std::to_string(model.images.size()));
      std::vector<Texture2D*> faces;
      for (std::size_t i = 0; i < 6; ++i) faces.push_back(reader.DecodeFace(model.images[i], static_cast<int>(i)));
      std::string cubeError;
      Cubemap* cube = Cubemap::FromFaces(faces, &cubeError);
      if (!cube) Fail(cubeError);
      const std::string& cubeName = ExtraString(model.asset.extras, "name");
      cube->SetName(cubeName.empty() ? name : cubeName);
      // The six faces served only to build the cube. They are destroyed here, and made is emptied
      // with them since nothing else was recorded for this kind.
      for (Texture2D* face : faces) Object::DestroyImmediate(face);
      reader.made.clear();
      bundle.assets_.emplace_back(cube);
    } else {
      // Materials, then meshes, then nodes: MakeNode looks up both lists by glTF index, so they
      // have to be complete before it runs.
      for (const tinygltf::Material& m : model.materials) reader.materials.emplace_back(reader.MakeMaterial(m));
      if (kind == AssetBundleKind::Material) {
        for (const Handle<Material>& m : reader.materials) bundle.assets_.emplace_back(m.Get());
      } else {
        if (!world) Fail("models are read into a running world");
        for (const tinygltf::Mesh& m : model.meshes) reader.meshes.emplace_back(reader.MakeMesh(m));
        Scene& persistent = world->GetPersistentScene();
        if (kind == AssetBundleKind::Model) {
          // The file's default scene, or scene 0 when it names none.
          const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
          if (scene >= static_cast<int>(model.scenes.size())) Fail("it has no scene of nodes");
          std::vector<SceneObject*> roots = reader.MakeScene(scene, &persistent);
          SceneObject* root = nullptr;
          if (roots.size() == 1) {
            root = roots.front();
          } else {
            // No root or several are gathered under one new object named after the bundle, because
            // a model is stored as a single root.
            root = SceneObject::Create(name, &persistent);
            reader.made.emplace_back(root);
            for (SceneObject* r : roots) r->GetTransform().SetParent(&root->GetTransform(), false);
          }
          // The model is a template before its components come: they start in its copies only.
          root->MarkAsTemplate();
          reader.AddComponents();
          bundle.assets_.emplace_back(root);
        } else {
          if (model.scenes.empty()) Fail("a scene bundle has no scene");
          // The scenes' lightmap set: {"lightmaps": [{"color": i, "dir": j, "shadowMask": k}]} of
          // the file's images (-1 or missing: none).
          if (model.asset.extras.IsObject() && model.asset.extras.Has("lightmaps")) {
            const tinygltf::Value& list = model.asset.extras.Get("lightmaps");
            if (!list.IsArray()) Fail("its lightmaps are not a list");
            // One slot per image, so an image named by several entries is decoded once and listed
            // once in assets_.
            std::vector<Texture2D*> decoded(model.images.size(), nullptr);
            auto image = [&](const tinygltf::Value& entry, const char* key) -> Texture2D* {
              if (!entry.IsObject() || !entry.Has(key)) return nullptr;
              const int i = static_cast<int>(AsFloat(entry.Get(key)));
              if (i < 0) return nullptr;
              if (i >= static_cast<int>(model.images.size())) Fail(std::string("a lightmap's ") + key + " names a missing image");
              if (!decoded[i]) {
                decoded[i] = reader.DecodeImage(model.images[i], "lightmap image " + std::to_string(i));
                bundle.assets_.emplace_back(decoded[i]);
              }
              return decoded[i];
            };
            for (std::size_t e = 0; e < list.ArrayLen(); ++e) {
              const tinygltf::Value& entry = list.Get(static_cast<int>(e));
              bundle.lightmaps_.push_back({image(entry, "color"), image(entry, "dir"), image(entry, "shadowMask")});
            }
          }
          for (std::size_t s = 0; s < model.scenes.size(); ++s) {
            bundle.sceneNames_.push_back(model.scenes[s].name.empty() ? name + "_" + std::to_string(s) : model.scenes[s].name);
            // Scene roots are kept apart from assets_, at the same index as their name in
            // sceneNames_; LoadAllAssets therefore does not return them.
            std::vector<Handle<SceneObject>>& roots = bundle.sceneRoots_.emplace_back();
            std::vector<SceneObject*> made = reader.MakeScene(static_cast<int>(s), &persistent);
            reader.AddComponents();
            for (SceneObject* r : made) {
              r->MarkAsTemplate();
              roots.emplace_back(r);
            }
          }
        }
        for (const Handle<Mesh>& m : reader.meshes) bundle.assets_.emplace_back(m.Get());
      }
      if (kind != AssetBundleKind::Material)
        for (const Handle<Material>& m : reader.materials) bundle.assets_.emplace_back(m.Get());
    }
  } catch (const ReadError& e) {
    // Destroying one object may take others with it, so each handle is asked again just before
    // use.
    for (Handle<Object>& o : reader.made)
      if (Object* object = o.Get()) Object::DestroyImmediate(object);
    return fail(e.text);
  } catch (const std::bad_alloc&) {
    for (Handle<Object>& o : reader.made)
      if (Object* object = o.Get()) Object::DestroyImmediate(object);
    return fail("it needs more memory than there is");
  }
  // Read before the move, which leaves owned empty; from then on the asset store owns the bundle
  // and the caller only borrows it.
  AssetBundle* raw = owned.get();
  Assets::Adopt(std::move(owned));
  return raw;
}

std::vector<Object*> AssetBundle::LoadAllAssets() const {
  std::vector<Object*> out;
  // Assets destroyed since loading are left out, so the list may be shorter than what was read.
  for (const Handle<Object>& a : assets_)
    if (Object* o = a.Get()) out.push_back(o);
  return out;
}

Scene* AssetBundle::LoadScene(int index) const {
  if (index < 0 || index >= static_cast<int>(sceneRoots_.size())) return nullptr;
  World& world = World::Current();
  Scene& scene = world.CreateScene(sceneNames_[index]);
  // Copies of templates go to the active scene: the new one, for the time of the copies.
  Scene& active = world.GetActiveScene();
  // The previous scene is fetched before the switch so that it can be put back after the loop.
  world.SetActiveScene(scene);
  // The templates stay as they are, so each call builds a new scene with its own copies, named
  // like their templates.
  for (const Handle<SceneObject>& root : sceneRoots_[index])
    if (const SceneObject* r = root.Get()) SceneObject::Instantiate(*r)->SetName(r->GetName());
  world.SetActiveScene(active);
  // The scene's lightmaps become the lightmap set its renderers' indices name.
  if (!lightmaps_.empty()) {
    // A bundle without lightmaps leaves the present mode and set alone.
    LightmapSettings::SetLightmapsMode(LightmapsMode::NonDirectional);
    LightmapSettings::SetLightmaps(lightmaps_);
  }
  return &scene;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // With false the objects live on and the bundle only forgets them. With true the assets and
  // scene templates are destroyed, but copies made by LoadScene are in neither list.
  if (unloadAllLoadedObjects) {
    for (Handle<Object>& a : assets_)
      if (Object* o = a.Get()) Object::DestroyImmediate(o);
    for (auto& roots : sceneRoots_)
      for (Handle<SceneObject>& r : roots)
        if (SceneObject* o = r.Get()) Object::DestroyImmediate(o);
  }
  assets_.clear();
  sceneRoots_.clear();
  sceneNames_.clear();
  lightmaps_.clear();
}

}  // namespace engine
