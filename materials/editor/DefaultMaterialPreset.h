#pragma once
// DefaultMaterialPreset: one entry of the materials manager's table of known materials: which
// shader the material uses on phones and on desktops. Plain record, configured in the scene.

#include <string>

#include "engine/scene/Handle.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace DuduverudIzeriv {

struct DefaultMaterialPreset {
  std::string name;
  engine::Handle<engine::Material> material;
  engine::Handle<engine::Shader> mobileShader;
  engine::Handle<engine::Shader> pcShader;
  bool useDiffuse = false;
  bool useTransparent = false;
  bool useStandardPCShader = false;

  // Needs the material and a mobile shader; with useDiffuse the material takes "Transparent"
  // (useTransparent) or "Diffuse" instead of the mobile shader.
  void ApplyMobileShader();
  // Needs the material: the PC shader when set, else "Standard" when useStandardPCShader.
  void ApplyPCShader();
  // The mobile shader, or "Diffuse" when none.
  engine::Shader* GetMobileShader() const;
  // The PC shader; when none, "Standard" is found and kept as the PC shader.
  engine::Shader* GetPCShader();
  // The shader's name, or the preset's name when that shader is not set.
  std::string GetMobileShaderName() const;
  std::string GetPCShaderName() const;
};

}  // namespace DuduverudIzeriv
