/*
 * Writes scene objects to OBJ or FBX files and reports failure as false with a text in error. The
 * OBJ path hands the work to OBJExporter, while the FBX path gathers mesh parts and builds an
 * assimp scene from them: a node per part, a mesh per sub-mesh, and materials and texture files
 * shared through lookups that live for one call. Textures go to disk while the scene is being
 * built, before the FBX itself. The finished aiScene owns everything hung on it and frees it on
 * return.
 */
#include "core/projects/SceneFileExport.h"

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <system_error>
#include <unordered_map>

#include "core/base/Provider.h"
#include "core/projects/OBJExporter.h"
#include "core/shell/ExportMeshes.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

namespace {

bool MakeFolder(const fs::path& file, std::string& error) {
  std::error_code ec;
  // A bare file name has no parent path, so nothing is made and the call succeeds. A folder that
  // already exists is no error either.
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  if (ec) error = "the folder " + file.parent_path().string() + " cannot be made: " + ec.message();
  return !ec;
}

// One sub-mesh as an assimp mesh of the vertices it uses.
aiMesh* MakeMesh(const ExportMeshes::Part& part, std::size_t subMesh, unsigned materialIndex) {
  const std::vector<std::uint32_t>& tris = part.triangles[subMesh];
  std::unordered_map<std::uint32_t, unsigned> local;
  std::vector<std::uint32_t> used;
  // Numbers the vertices in order of first use, since a sub-mesh may use only part of the shared
  // vertex list. Triangles 10,12,11 and 12,10,15 give used = 10,12,11,15, and the faces below
  // become 0,1,2 and 1,0,3.
  for (std::uint32_t i : tris)
    if (local.emplace(i, static_cast<unsigned>(used.size())).second) used.push_back(i);
  auto* mesh = new aiMesh();
  // The suffix keeps the sub-meshes of one part apart: "wall" with two of them gives "wall_0" and
  // "wall_1", with one just "wall".
  mesh->mName = part.triangles.size() > 1 ? part.name + "_" + std::to_string(subMesh) : part.name;
  mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
  mesh->mMaterialIndex = materialIndex;
  mesh->mNumVertices = static_cast<unsigned>(used.size());
  mesh->mVertices = new aiVector3D[used.size()];
  // Normals and texture coordinates are allocated only when the part has them; the loop below
  // tests these pointers. When present, both lists must be as long as part.vertices, because they
  // are read with the same index.
  if (!part.normals.empty()) mesh->mNormals = new aiVector3D[used.size()];
  if (!part.uv.empty()) {
    mesh->mTextureCoords[0] = new aiVector3D[used.size()];
    mesh->mNumUVComponents[0] = 2;
  }
  for (std::size_t v = 0; v < used.size(); ++v) {
    const engine::Vector3& p = part.vertices[used[v]];
    mesh->mVertices[v] = aiVector3D(p.x, p.y, p.z);
    if (mesh->mNormals) {
      const engine::Vector3& n = part.normals[used[v]];
      mesh->mNormals[v] = aiVector3D(n.x, n.y, n.z);
    }
    if (mesh->mTextureCoords[0]) {
      const engine::Vector2& t = part.uv[used[v]];
      mesh->mTextureCoords[0][v] = aiVector3D(t.x, t.y, 0);
    }
  }
  mesh->mNumFaces = static_cast<unsigned>(tris.size() / 3);
  mesh->mFaces = new aiFace[mesh->mNumFaces];
  for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
    aiFace& face = mesh->mFaces[f];
    face.mNumIndices = 3;
    face.mIndices = new unsigned[3];
    for (unsigned k = 0; k < 3; ++k) face.mIndices[k] = local.at(tris[f * 3 + k]);
  }
  return mesh;
}

}  // namespace

bool SceneFileExport::ExportOBJ(const std::vector<engine::SceneObject*>& objects, const fs::path& file,
                                std::string& error) {
  if (!MakeFolder(file, error)) return false;
  // OBJExporter reports failure by throwing; it is turned into the false and error text that
  // callers of both exports expect.
  try {
    OBJExporter exporter;
    exporter.Export(file.string(), objects);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

bool SceneFileExport::ExportFBX(const std::vector<engine::SceneObject*>& objects, const fs::path& file,
                                std::string& error) {
  if (!MakeFolder(file, error)) return false;
  std::vector<engine::Transform*> roots;
  for (engine::SceneObject* object : objects)
    if (object) roots.push_back(&object->GetTransform());
  const std::vector<ExportMeshes::Part> parts = ExportMeshes::Gather(roots);

  auto scene = std::make_unique<aiScene>();
  scene->mRootNode = new aiNode(file.stem().string());
  std::vector<aiMesh*> meshes;
  std::vector<aiMaterial*> materials;
  std::vector<aiNode*> nodes;
  // Keyed by pointer, with null as a valid key, so sub-meshes without a material share one entry.
  std::unordered_map<const engine::Material*, unsigned> materialIndex;
  std::unordered_map<engine::ObjectId, std::string> textureFiles;
  std::vector<std::string> takenNames;
  bool texturesWritten = true;

  // Writes a texture's PNG on its first use and returns the bare file name, or an empty string
  // when there is no texture, no PNG data or the write failed.
  auto textureFile = [&](engine::Texture2D* texture) -> std::string {
    if (texture == nullptr) return {};
    if (const auto found = textureFiles.find(texture->GetId()); found != textureFiles.end()) return found->second;
    std::string name;
    const std::vector<std::uint8_t> png = ExportMeshes::TexturePNG(texture);
    if (!png.empty()) {
      const std::string base = file.stem().string() + "_" +
                               engine::Paths::SafeFileName(texture->GetName().empty() ? "texture" : texture->GetName());
      name = base + ".png";
      // Different textures may carry the same name. For plan.fbx, two called "wood" become
      // "plan_wood.png" and "plan_wood_1.png".
      for (int n = 1; std::find(takenNames.begin(), takenNames.end(), name) != takenNames.end(); ++n)
        name = base + "_" + std::to_string(n) + ".png";
      takenNames.push_back(name);
      std::string why;
      if (!engine::WriteFileAtomic(file.parent_path() / name, std::string(png.begin(), png.end()), &why)) {
        // Building goes on after a failed write; the flag stops the export once the scene owns its
        // pieces, and error keeps the reason of the last failure.
        texturesWritten = false;
        error = why;
        name.clear();
      }
    }
    // An empty name is remembered too, so a texture that gave no file is not encoded again for the
    // next material.
    textureFiles[texture->GetId()] = name;
    return name;
  };
  // Returns the material's index in materials, adding it on first use. That index goes into
  // mMaterialIndex, so the order of the list must not change afterwards.
  auto materialOf = [&](const engine::Material* material) -> unsigned {
    if (const auto found = materialIndex.find(material); found != materialIndex.end()) return found->second;
    auto* m = new aiMaterial();
    const aiString name(material ? material->GetName() : std::string("Default"));
    m->AddProperty(&name, AI_MATKEY_NAME);
    const engine::Color c = ExportMeshes::MaterialColor(material);
    const aiColor3D diffuse(c.r, c.g, c.b);
    m->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
    const float opacity = c.a;
    m->AddProperty(&opacity, 1, AI_MATKEY_OPACITY);
    const std::string texture = textureFile(ExportMeshes::MainTexture(material));
    if (!texture.empty()) {
      // Only the file name is stored, because the PNG lies in the same folder as the FBX; the two
      // can be moved together.
      const aiString path(texture);
      m->AddProperty(&path, AI_MATKEY_TEXTURE_DIFFUSE(0));
    }
    materials.push_back(m);
    return materialIndex[material] = static_cast<unsigned>(materials.size() - 1);
  };

  for (const ExportMeshes::Part& part : parts) {
    auto* node = new aiNode(part.name);
    node->mParent = scene->mRootNode;
    node->mNumMeshes = static_cast<unsigned>(part.triangles.size());
    node->mMeshes = new unsigned[node->mNumMeshes];
    for (std::size_t s = 0; s < part.triangles.size(); ++s) {
      // Nodes refer to meshes by their index in the scene, taken just before the push. A first
      // part with two sub-meshes gets 0 and 1, the next part starts at 2.
      node->mMeshes[s] = static_cast<unsigned>(meshes.size());
      meshes.push_back(MakeMesh(part, s, materialOf(part.materials[s])));
    }
    nodes.push_back(node);
  }
  // A file without any material is refused by the exporter.
  if (materials.empty()) materialOf(nullptr);
  // Until they are attached here, the nodes, meshes and materials are plain pointers that nothing
  // frees. An early return between their creation and this point would leak them, which is why the
  // texture check comes only after the last copy.
  if (!nodes.empty()) {
    scene->mRootNode->mNumChildren = static_cast<unsigned>(nodes.size());
    scene->mRootNode->mChildren = new aiNode*[nodes.size()];
    std::copy(nodes.begin(), nodes.end(), scene->mRootNode->mChildren);
  }
  if (!meshes.empty()) {
    scene->mNumMeshes = static_cast<unsigned>(meshes.size());
    scene->mMeshes = new aiMesh*[meshes.size()];
    std::copy(meshes.begin(), meshes.end(), scene->mMeshes);
  }
  scene->mNumMaterials = static_cast<unsigned>(materials.size());
  scene->mMaterials = new aiMaterial*[materials.size()];
  std::copy(materials.begin(), materials.end(), scene->mMaterials);
  if (!texturesWritten) return false;

  // Exported into memory and written whole: a process killed during the export leaves neither a
  // half file nor a temporary one beside it.
  Assimp::Exporter exporter;
  // The blob belongs to the exporter, so the exporter has to live until the bytes are written.
  const aiExportDataBlob* blob = exporter.ExportToBlob(scene.get(), fbxFormat.c_str());
  if (blob == nullptr || blob->data == nullptr) {
    error = exporter.GetErrorString();
    if (error.empty()) error = "the exporter wrote nothing";
    return false;
  }
  if (!engine::WriteFileAtomic(file, std::string_view(static_cast<const char*>(blob->data), blob->size), &error))
    return false;
  return true;
}

void HandSceneFileExport() {
  // The one instance is static, so the pointer given out stays valid after this function returns
  // and callers must not delete it.
  static SceneFileExport exporter;
  Provider<ISceneFileExport>::Set([]() -> ISceneFileExport* { return &exporter; });
}

}  // namespace DuduverudIzeriv
