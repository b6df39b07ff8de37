// Utils: texture sizes, image files, texture copies, normal maps, shader switches and the default
// material.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "core/utils/Utils.h"
#include "core/utils/detail/TextCase.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace DuduverudIzeriv {

using engine::Color;
using engine::Material;
using engine::Shader;
using engine::Texture2D;

namespace {

constexpr const char* kStandard = "Standard";

float Grey(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

std::string MaterialName(std::string_view name) {
  std::string out(name);
  const std::string suffix = engine::kInstanceSuffix;
  for (std::size_t at = out.find(suffix); at != std::string::npos; at = out.find(suffix)) out.erase(at, suffix.size());
  return detail::ToLowerText(out);
}

// Shared materials of every renderer under the object, inactive ones included, slot by slot.
std::vector<Material*> SharedMaterials(engine::SceneObject* object) {
  std::vector<Material*> out;
  if (object == nullptr) return out;
  for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(true))
    for (Material* m : r->GetSharedMaterials()) out.push_back(m);
  return out;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  if (!engine::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                         &error))
    throw std::runtime_error("Can't write " + path.string() + ": " + error);
}

bool WriteEncoded(const Texture2D& texture, const std::filesystem::path& path, const std::string& extension) {
  const std::string ext = detail::ToLowerText(extension);
  if (ext == ".jpg") {
    WriteBytes(path, texture.EncodeToJPG());
  } else if (ext == ".png") {
    WriteBytes(path, texture.EncodeToPNG());
  } else if (ext == ".tga") {
    WriteBytes(path, texture.EncodeToTGA());
  } else {
    engine::Log::Error("Unsupported format " + extension);
    return false;
  }
  return true;
}

}  // namespace

int UtilsTextures::GetPowerOfTwoSize(int size) {
  for (int side = 32; side <= 1024; side *= 2)
    if (size <= side) return side;
  return 2048;
}

bool UtilsTextures::EqualizeTextureSizes(Texture2D* texture, bool toHigher, bool powerOfTwo, int maxSize) {
  if (texture == nullptr) return false;
  const int w = texture->GetWidth(), h = texture->GetHeight();
  if (w == h && !powerOfTwo) return false;
  int side = toHigher ? std::max(w, h) : std::min(w, h);
  if (powerOfTwo) side = GetPowerOfTwoSize(side);
  if (maxSize != -1 && side > maxSize) side = maxSize;
  return ResizeTextureBilinear(texture, side, side);
}

bool UtilsTextures::ResizeTextureBilinear(Texture2D* texture, int width, int height) {
  if (texture == nullptr) return false;
  if (texture->GetWidth() == width && texture->GetHeight() == height) return false;
  // The sample step divides by width - 1 and height - 1.
  if (width < 2 || height < 2) return false;
  std::vector<Color> colors;
  colors.reserve(static_cast<std::size_t>(width) * height);
  const float du = 1.0f / static_cast<float>(width - 1);
  const float dv = 1.0f / static_cast<float>(height - 1);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) colors.push_back(texture->GetPixelBilinear(x * du, y * dv));
  texture->Resize(width, height);
  texture->SetPixels(colors);
  texture->Apply(true);
  return true;
}

Texture2D* UtilsTextures::LoadTexture(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Texture2D* texture = Texture2D::Create(2, 2);
  if (!texture->LoadImage(bytes)) engine::Log::Error(path);
  texture->Apply(true);
  return texture;
}

void UtilsTextures::SaveTexture(const Texture2D* texture, const std::string& path, const std::string& extension, bool forcePng) {
  if (texture == nullptr) return;
  if (forcePng) {
    WriteBytes(path, texture->EncodeToPNG());
    return;
  }
  WriteEncoded(*texture, path, extension);
}

void UtilsTextures::SaveTextureToPath(const Texture2D* texture, const std::string& fullPath, const std::string& extension,
                              bool forcePng) {
  if (texture == nullptr) return;
  if (!forcePng) {
    WriteEncoded(*texture, fullPath, extension);
    return;
  }
  const std::string name = std::filesystem::path(fullPath).stem().string();
  const std::string from = name + extension;
  const std::string to = name + ".png";
  std::string path = fullPath;
  if (!from.empty())
    for (std::size_t at = path.find(from); at != std::string::npos; at = path.find(from, at + to.size()))
      path.replace(at, from.size(), to);
  WriteBytes(path, texture->EncodeToPNG());
}

Texture2D* UtilsTextures::DuplicateTexture(const Texture2D* source) {
  if (source == nullptr) return nullptr;
  // Pixels always stay on the CPU, so the copy reads them directly, readable or not.
  Texture2D* copy = Texture2D::Create(source->GetWidth(), source->GetHeight(), engine::TextureFormat::RGBA32, true);
  copy->SetPixels(source->GetPixels());
  copy->Apply(true);
  return copy;
}

Texture2D* UtilsTextures::CombineIconAndBackgroud(const Texture2D* icon, const Texture2D* background, const Color& color) {
  if (icon == nullptr || !icon->IsReadable()) return nullptr;
  Texture2D* temporary = nullptr;
  if (background == nullptr || !background->IsReadable()) {
    temporary = Texture2D::Create(10, 10, engine::TextureFormat::ARGB32, false);
    const std::vector<Color> fill(100, color);
    temporary->SetPixels(fill);
    temporary->Apply(false);
    background = temporary;
  }
  const int w = icon->GetWidth(), h = icon->GetHeight();
  Texture2D* result = Texture2D::Create(w, h, engine::TextureFormat::ARGB32, false);
  std::vector<Color> colors;
  colors.reserve(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color c = icon->GetPixel(x, y);
      const Color b = background->GetPixelBilinear(static_cast<float>(x) / w, static_cast<float>(y) / h);
      colors.push_back(Color::Lerp(b, c, engine::Mathf::Clamp01(c.a)));
    }
  result->SetPixels(colors);
  if (temporary != nullptr) engine::Object::DestroyImmediate(temporary);
  result->Apply(false);
  return result;
}

Texture2D* UtilsTextures::NormalMap(const Texture2D* source, float strength) {
  if (source == nullptr) return nullptr;
  const float s = engine::Mathf::Clamp01(strength);
  const int w = source->GetWidth(), h = source->GetHeight();
  Texture2D* result = Texture2D::Create(w, h, engine::TextureFormat::ARGB32, true);
  std::vector<Color> colors;
  colors.reserve(static_cast<std::size_t>(w) * h);
  // Grey values read once; only neighbours outside the image go through the wrap mode.
  const auto& stored = source->GetPixels32();
  std::vector<float> grey(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) grey[i] = Grey(stored[i].ToColor());
  auto at = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) return grey[static_cast<std::size_t>(y) * w + x];
    return Grey(source->GetPixel(x, y));
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float left = at(x - 1, y);
      const float right = at(x + 1, y);
      const float below = at(x, y - 1);
      const float above = at(x, y + 1);
      const float r = (s * left - s * right + 1.0f) * 0.5f;
      const float g = (s * below - s * above + 1.0f) * 0.5f;
      colors.emplace_back(r, g, 1.0f, g);
    }
  result->SetPixels(colors);
  result->Apply(true);
  return result;
}

void UtilsTextures::GenerateNormalMapAndSave(const Texture2D* source, float strength) {
  if (source == nullptr) return;
  Texture2D* map = NormalMap(source, strength);
  // The texture's name becomes one safe file name inside "Assets".
  const std::filesystem::path folder = "Assets";
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> bytes = map->EncodeToJPG();
  engine::Object::DestroyImmediate(map);
  WriteBytes(engine::Paths::SafeChildPath(folder, source->GetName() + ".jpg"), bytes);
  engine::Log::Info("GenerateNormalMapAndSave");
}

Material* UtilsTextures::CreateDefaultMaterialInstance() { return Material::Create(Shader::Find(kStandard)); }

bool UtilsTextures::CompareMaterialsName(const std::string& a, const std::string& b) { return MaterialName(a) == MaterialName(b); }

void UtilsTextures::SetTransparentRenderMode(Material* material) {
  material->SetOverrideTag("RenderType", "Transparent");
  material->SetFloat("_Mode", 3.0f);
  material->SetInt("_SrcBlend", 1);
  material->SetInt("_DstBlend", 10);
  material->SetInt("_ZWrite", 0);
  material->DisableKeyword("_ALPHATEST_ON");
  material->DisableKeyword("_ALPHABLEND_ON");
  material->EnableKeyword("_ALPHAPREMULTIPLY_ON");
  material->SetRenderQueue(3000);
}

void UtilsTextures::SwitchToStandardShader(engine::SceneObject* object, float smoothness) {
  for (Material* material : SharedMaterials(object)) {
    if (material == nullptr || material->GetShader() == nullptr) continue;
    Shader* shader = Shader::Find(kStandard);
    if (shader == nullptr) {
      engine::Log::Warning(std::string("unable to refresh shader: ") + kStandard + " in material " + material->GetName());
      continue;
    }
    material->SetShader(shader);
    if (material->HasProperty("_Color") && material->GetColor("_Color").a < 1.0f && material->HasProperty("_Mode"))
      SetTransparentRenderMode(material);
    material->SetFloat("_Glossiness", smoothness);
  }
}

void UtilsTextures::SwitchToDiffuseShader(engine::SceneObject* object) {
  for (Material* material : SharedMaterials(object)) {
    if (material == nullptr || material->GetShader() == nullptr) continue;
    const bool transparent = material->HasProperty("_Color") && material->GetColor("_Color").a < 1.0f;
    if (Shader* shader = Shader::Find(transparent ? "Transparent" : "Diffuse")) material->SetShader(shader);
  }
}

void UtilsTextures::SetDiffuceShader(engine::SceneObject* object) {
  for (Material* material : SharedMaterials(object)) {
    if (material == nullptr || material->GetShader() == nullptr) continue;
    std::string name = material->GetShader()->GetName();
    if (name.empty()) name = kStandard;
    std::string chosen = name;
    if (name.find(kStandard) != std::string::npos)
      chosen = material->GetColor("_Color").a < 1.0f ? "Transparent" : "Diffuse";
    if (Shader* shader = Shader::Find(chosen))
      material->SetShader(shader);
    else
      engine::Log::Warning("unable to refresh shader: " + name + " in material " + material->GetName());
  }
}

}  // namespace DuduverudIzeriv
