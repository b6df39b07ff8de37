// OBJExporter: OBJ text, MTL blocks, texture files and readable texture copies.
#include "core/projects/OBJExporter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Paths.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {
namespace {

constexpr char kEol = '\n';

void AppendNumber(std::string& out, float value) { out += engine::NumberFormat::ToInvariantText(value); }

void AppendTriple(std::string& out, const char* tag, float a, float b, float c) {
  out += tag;
  out += ' ';
  AppendNumber(out, a);
  out += ' ';
  AppendNumber(out, b);
  out += ' ';
  AppendNumber(out, c);
  out += kEol;
}

// Mirrored when the product of the world scale's x and z, limited to -1..1 and truncated toward
// zero, is negative.
bool IsMirrored(const engine::Transform& transform) {
  const engine::Vector3 s = transform.GetLossyScale();
  const float product = std::clamp(s.x * s.z, -1.0f, 1.0f);
  return static_cast<int>(product) < 0;
}

void WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::string error;
  if (!engine::WriteFileAtomic(path, text, &error)) throw std::runtime_error(error);
}

struct ExportedMaterial {
  std::string name;
  engine::Handle<engine::Material> material;
};

}  // namespace

bool OBJExporter::ExportObject(const std::string& exportPath, engine::SceneObject* objToExport) {
  if (!objToExport) return false;
  OBJExporter exporter;
  // The destructor disposes also when Export throws.
  exporter.Export(exportPath, objToExport);
  exporter.Dispose();
  return true;
}

void OBJExporter::Export(const std::string& exportPath, engine::SceneObject* objToExport) {
  if (!objToExport) throw std::invalid_argument("OBJ export needs an object");
  Export(exportPath, std::vector<engine::SceneObject*>{objToExport});
}

void OBJExporter::Export(const std::string& exportPath, const std::vector<engine::SceneObject*>& objects) {
  const std::filesystem::path path(exportPath);
  const std::filesystem::path folder = path.parent_path();
  const std::string baseName = path.stem().string();
  lastExportFolder = folder.string();

  std::string obj;
  engine::World* world = engine::World::CurrentOrNull();
  obj += "# Export of ";
  if (world) obj += world->GetActiveScene().GetName();
  obj += kEol;
  obj += "# from OBJExporter " + versionString + kEol;
  if (generateMaterials) obj += "mtllib " + baseName + ".mtl" + kEol;

  std::vector<ExportedMaterial> materials;
  int vertexOffset = 0;
  int rendererNumber = 0;
  std::vector<engine::Renderer*> renderers;
  std::unordered_set<const engine::Renderer*> seen;
  for (engine::SceneObject* object : objects) {
    if (!object) continue;
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(false))
      if (seen.insert(renderer).second) renderers.push_back(renderer);
  }
  for (engine::Renderer* renderer : renderers) {
    engine::Mesh* mesh = nullptr;
    engine::Mesh* baked = nullptr;
    if (dynamic_cast<engine::MeshRenderer*>(renderer)) {
      auto* filter = renderer->GetComponent<engine::MeshFilter>();
      if (!filter) continue;
      mesh = filter->GetSharedMesh();
    } else if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
      baked = engine::Mesh::Create(renderer->GetSceneObject().GetName());
      if (skinned->BakeMesh(baked)) mesh = baked;
    }
    if (!mesh) {
      if (baked) engine::Object::DestroyImmediate(baked);
      continue;
    }

    const std::string& objectName = renderer->GetSceneObject().GetName();
    obj += "g " + objectName;
    if (objNameAddIdNum) obj += "_" + std::to_string(rendererNumber);
    obj += kEol;
    ++rendererNumber;

    const engine::Matrix4x4& m = renderer->GetTransform().GetLocalToWorldMatrix();
    for (const engine::Vector3& v : mesh->GetVertices()) {
      const engine::Vector3 w = m.MultiplyPoint3x4(v);
      AppendTriple(obj, "v", -w.x, w.y, w.z);
    }
    for (const engine::Vector3& n : mesh->GetNormals()) {
      const engine::Vector3 w = m.MultiplyVector(n);
      AppendTriple(obj, "vn", -w.x, w.y, w.z);
    }
    for (const engine::Vector2& uv : mesh->GetUV()) {
      obj += "vt ";
      AppendNumber(obj, uv.x);
      obj += ' ';
      AppendNumber(obj, uv.y);
      obj += kEol;
    }

    const bool mirrored = IsMirrored(renderer->GetTransform());
    const std::vector<engine::Material*> shared = renderer->GetSharedMaterials();
    const int base = vertexOffset + 1;
    for (int i = 0; i < mesh->GetSubMeshCount(); ++i) {
      engine::Material* material = i < static_cast<int>(shared.size()) ? shared[static_cast<std::size_t>(i)] : nullptr;
      if (generateMaterials) {
        // An empty slot counts like a missing one.
        const std::string name = material ? material->GetName() : objectName + "_sm" + std::to_string(i);
        obj += "usemtl " + name + kEol;
        if (material && std::none_of(materials.begin(), materials.end(),
                                     [&](const ExportedMaterial& e) { return e.name == name; }))
          materials.push_back({name, material});
      }
      const std::vector<int> triangles = mesh->GetTriangles(i);
      for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = base + triangles[t], b = base + triangles[t + 1], c = base + triangles[t + 2];
        obj += "f ";
        obj += ConstructOBJString(mirrored ? a : c);
        obj += ' ';
        obj += ConstructOBJString(b);
        obj += ' ';
        obj += ConstructOBJString(mirrored ? c : a);
        obj += kEol;
      }
    }
    vertexOffset += static_cast<int>(mesh->GetVertexCount());
    if (baked) engine::Object::DestroyImmediate(baked);
  }

  WriteWhole(path, obj);
  if (!generateMaterials) return;
  std::string mtl;
  for (const ExportedMaterial& e : materials) {
    engine::Material* material = e.material.Get();
    if (!material) continue;
    mtl += MaterialToString(material);
    mtl += kEol;
  }
  WriteWhole(folder / (baseName + ".mtl"), mtl);
}

std::string OBJExporter::MaterialToString(engine::Material* material) {
  std::string out;
  if (!material) return out;
  out += "newmtl " + material->GetName() + kEol;
  if (material->HasProperty("_Color")) {
    const engine::Color c = material->GetColor("_Color");
    AppendTriple(out, "Kd", c.r, c.g, c.b);
    if (c.a < 1.0f) {
      out += "Tr ";
      AppendNumber(out, 1.0f - c.a);
      out += kEol;
      out += "d ";
      AppendNumber(out, c.a);
      out += kEol;
    }
  }
  if (material->HasProperty("_SpecColor")) {
    const engine::Color c = material->GetColor("_SpecColor");
    AppendTriple(out, "Ks", c.r, c.g, c.b);
  }
  if (exportTextures) {
    static constexpr const char* kMaps[][2] = {{"_MainTex", "map_Kd "}, {"_SpecMap", "map_Ks "}, {"_BumpMap", "map_Bump "}};
    for (const auto& [property, tag] : kMaps) {
      const std::string file = TryExportTexture(property, material);
      if (file != "false") out += tag + file + kEol;
    }
  }
  out += "illum 2";
  out += kEol;
  return out;
}

std::string OBJExporter::ConstructOBJString(int index) {
  const std::string i = std::to_string(index);
  return i + "/" + i + "/" + i;
}

std::string OBJExporter::TryExportTexture(const std::string& propertyName, engine::Material* material) {
  if (!material || !material->HasProperty(propertyName)) return "false";
  auto* texture = dynamic_cast<engine::Texture2D*>(material->GetTexture(propertyName));
  if (!texture) return "false";
  try {
    return ExportTexture(texture);
  } catch (const std::exception&) {
    engine::Log::Error("Could not export texture : " + texture->GetName() + ". is it readable?");
    return "false";
  }
}

std::string OBJExporter::ExportTexture(engine::Texture2D* texture) {
  engine::Texture2D* readable = GetReadableTexture(texture);
  const std::vector<std::uint8_t> png = readable ? readable->EncodeToPNG() : std::vector<std::uint8_t>{};
  if (png.empty()) throw std::runtime_error("texture has no pixels to encode");
  const std::filesystem::path file = std::filesystem::path(lastExportFolder) / GetTextureUniqueName(texture);
  WriteWhole(file, std::string(png.begin(), png.end()));
  return file.string();
}

engine::Texture2D* OBJExporter::GetReadableTexture(engine::Texture2D* texture) {
  if (!texture) return nullptr;
  if (texture->IsReadable()) return texture;
  const auto found = TextureToReadableMap.find(texture->GetId());
  if (found != TextureToReadableMap.end() && found->second.Exists()) return found->second.Get();
  engine::Texture2D* copy = DuplicateTexture(texture);
  TextureToReadableMap[texture->GetId()] = copy;
  return copy;
}

engine::Texture2D* OBJExporter::DuplicateTexture(engine::Texture2D* texture) {
  if (!texture) return nullptr;
  const int width = texture->GetWidth(), height = texture->GetHeight();
  engine::Texture2D* copy = engine::Texture2D::Create(width, height);
  copy->SetName(texture->GetName());
  if (engine::RenderSystem* renderer = engine::RenderSystem::Current()) {
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(width, height, 0);
    engine::RenderTexture* previous = engine::RenderTexture::GetActive();
    renderer->Blit(texture, target);
    engine::RenderTexture::SetActive(target);
    renderer->ReadPixels(target, 0, 0, width, height, *copy, 0, 0);
    copy->Apply();
    engine::RenderTexture::SetActive(previous);
    engine::RenderTexture::ReleaseTemporary(target);
  } else {
    // No GPU: the pixels are kept on the CPU anyway.
    copy->SetPixels32(texture->GetPixels32());
    copy->Apply();
  }
  return copy;
}

std::string OBJExporter::GetTextureUniqueName(engine::Texture2D* texture) {
  const auto known = TextureToNameMap.find(texture->GetId());
  if (known != TextureToNameMap.end()) return known->second;
  // Texture names become single safe file names inside the export folder.
  const std::string name = engine::Paths::SafeFileName(texture->GetName());
  int count = 0;
  for (const auto& [id, fileName] : TextureToNameMap) {
    const engine::Object* other = engine::Object::Find(id);
    if (other && engine::Paths::SafeFileName(other->GetName()) == name) ++count;
  }
  std::string fileName = name;
  if (count > 0) fileName += "_" + std::to_string(count);
  fileName += ".png";
  TextureToNameMap[texture->GetId()] = fileName;
  return fileName;
}

void OBJExporter::Dispose() {
  for (auto& [id, copy] : TextureToReadableMap)
    if (engine::Texture2D* t = copy.Get()) engine::Object::DestroyImmediate(t);
  TextureToReadableMap.clear();
}

}  // namespace DuduverudIzeriv
