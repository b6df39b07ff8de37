/*
 * Paints six small studio pictures in code and packs them as PNG images into one binary glTF.
 * AddReflectionCubemap asks ReflectionCubemapGlb for the bytes, which calls CubeFacePng once per
 * face, then files the result and its version entry. The face order is carried only by the order
 * of the images, so the loop's order and the face numbers in CubeFacePng must stay in step.
 */
#include "tools/demo_factory/lib/PackCubemap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include <tiny_gltf.h>

#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackPictures.h"

namespace demo_factory {

namespace {

constexpr int kCubeFaceSide = 64;

struct Rgb {
  float r, g, b;
};

// Clamping t lets callers pass a plain linear ramp that runs below 0 or above 1 and still get one
// of the end colours.
Rgb Mix(const Rgb& a, const Rgb& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The studio seen along one face's direction: a warm ceiling with a wide soft light, pale walls
// darkening towards a grey floor, and on the +x wall a bright window band. Faces in the order
// +x, -x, +y, -y, +z, -z; a face's rows run from its top.
std::string CubeFacePng(int face) {
  const Rgb ceiling{0.97f, 0.95f, 0.91f}, light{1.0f, 1.0f, 0.98f}, wall{0.86f, 0.84f, 0.80f};
  const Rgb floor{0.45f, 0.42f, 0.38f}, window{0.93f, 0.96f, 1.0f};
  const int n = kCubeFaceSide;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n) * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Samples lie at pixel centres, so the first is 0.5 / 64 = 0.0078 and the picture is
      // symmetric about 0.5.
      const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;  // v: 0 at the face's top
      Rgb c{};
      if (face == 2) {  // +y: the ceiling and its light
        const float d = std::hypot(u - 0.5f, v - 0.5f);
        // Full light up to 0.18 from the centre, plain ceiling from 0.38 on; at d = 0.28 the mix
        // is half and half.
        c = Mix(light, ceiling, (d - 0.18f) / 0.2f);
      } else if (face == 3) {  // -y: the floor
        c = floor;
      } else {
        // The wall stays plain down to v = 0.55, then reaches the floor's colour at the bottom
        // edge. The next two lines overwrite this, so their order decides what shows.
        c = Mix(wall, floor, (v - 0.55f) / 0.45f);
        // At v = 0.2 this ramp ends in the wall's colour, where the line above takes over without
        // a step.
        if (v < 0.2f) c = Mix(ceiling, wall, v / 0.2f);
        if (face == 0 && u > 0.2f && u < 0.8f && v > 0.22f && v < 0.6f) c = window;
      }
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * n + x) * 4];
      // The colours above and their mixes stay within 0 to 1, so the rounded product fits a byte.
      p[0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
      p[1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
      p[2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
      p[3] = 255;
    }
  return EncodePng(n, n, rgba);
}

}  // namespace

std::string ReflectionCubemapGlb() {
  tinygltf::Model gltf;
  gltf.asset.version = "2.0";
  gltf.asset.generator = "demo-factory";
  tinygltf::Value::Object extras;
  extras["kind"] = tinygltf::Value(std::string("cubemap"));
  extras["name"] = tinygltf::Value(std::string(kReflectionCubemapName));
  gltf.asset.extras = tinygltf::Value(extras);
  gltf.buffers.emplace_back();
  // This reference stays valid because no other buffer is added to the model afterwards.
  std::vector<unsigned char>& buffer = gltf.buffers[0].data;
  for (int face = 0; face < 6; ++face) {
    while (buffer.size() % 4) buffer.push_back(0);
    const std::string png = CubeFacePng(face);
    tinygltf::BufferView view;
    view.buffer = 0;
    // The offset is read after the padding and before the insert, so it marks the PNG's first
    // byte. Padding to a multiple of four is not counted in byteLength.
    view.byteOffset = buffer.size();
    view.byteLength = png.size();
    buffer.insert(buffer.end(), png.begin(), png.end());
    gltf.bufferViews.push_back(view);
    tinygltf::Image image;
    image.mimeType = "image/png";
    image.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
    gltf.images.push_back(image);
  }
  tinygltf::TinyGLTF writer;
  std::ostringstream out;
  // The last two arguments choose compact JSON and the binary container.
  writer.WriteGltfSceneToStream(&gltf, out, false, true);
  return out.str();
}

void AddReflectionCubemap(std::map<std::string, std::string>& files, const std::string& resourcesFolder, Json& versions) {
  const std::string bundle = ReflectionCubemapGlb();
  const std::string address = kReflectionCubemapBundle;
  // The last slash splits the address: "ReflectionCubemap" plus the suffix becomes the entry's
  // name, "/Environment" its dir.
  const auto slash = address.rfind('/');
  files[resourcesFolder + "/Bundles/" + address + kPlatformSuffix] = bundle;
  versions.push_back(Json{{"name", address.substr(slash + 1) + kPlatformSuffix},
                          {"variants", Json::array({Json{{"dir", "/" + address.substr(0, slash)},
                                                         {"time", 1600000000 + static_cast<std::int64_t>(Fnv1a(bundle) % 100000000u)},
                                                         {"size", static_cast<std::int64_t>(bundle.size())}}})}});
}

}  // namespace demo_factory
