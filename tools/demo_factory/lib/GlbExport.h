#pragma once
// GlbExport: a read model as the content server's model bundle, binary glTF: one root object named
// after the model holding one mesh (a primitive per source mesh), "Standard" materials from the
// MTL colours, and, when the model has pictures, the program's TexturesDependencies component
// naming them in the textures folder `texturesPath` (each picture on its material's _MainTex), and
// a lamp's light sources as point lights (KHR_lights_punctual) on child objects of the root.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo_factory/lib/ModelReader.h"

namespace demo_factory {

// Rotates the model by the 3 × 3 row-major matrix (when given), then scales it per axis to
// `size` (metres: x width, y height, z depth), centred on x and z with its bottom at y = 0.
void FitToSize(Model& model, const std::array<float, 3>& size, const std::array<float, 9>* rotation);

// A lamp's light source: where it shines from in the fitted model (metres, the model's own axes)
// and its colour (0..1).
struct ModelLight {
  std::array<float, 3> position{};
  std::array<float, 3> color{1, 1, 1};
};

// A part of the model on an object of its own below the root (a kitchen module's cornice bar):
// the object's name and the model's meshes it holds, which the root's body leaves out.
struct GlbChild {
  std::string name;
  std::vector<std::size_t> meshes;
};
// More of a bundle: parts on objects of their own, and components of the root object (the
// program's type name and the component's JSON text).
struct GlbExtras {
  std::vector<GlbChild> children;
  std::vector<std::pair<std::string, std::string>> components;
};

// The bundle bytes. `pictures` maps a material index to the picture's file name in the folder.
// A model without meshes gives the root object alone.
std::string ToGlb(const Model& model, const std::string& rootName, const std::string& texturesPath,
                  const std::map<int, std::string>& pictures, const std::vector<ModelLight>& lights = {},
                  const GlbExtras& extras = {});

}  // namespace demo_factory
