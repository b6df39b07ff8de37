// The program's scene file exporter: OBJ of several objects and FBX read back with assimp.
#include <gtest/gtest.h>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

#include "core/base/Provider.h"
#include "core/projects/SceneFileExport.h"
#include "engine/core/FileUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;

// Holds a world for the parts and a fresh exporter per test, so a format set by one test does not
// reach the next.
class SceneExport : public ::testing::Test {
 protected:
  // Builds a unit square in the plane z = 0, made of two triangles that share four vertices, with
  // one material. The square starts at the given position: placed at x = 2 it spans x from 2 to 3.
  engine::SceneObject* Part(const std::string& name, const engine::Vector3& at, engine::Material* material) {
    engine::Mesh* mesh = engine::Mesh::Create(name);
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    engine::SceneObject* go = engine::SceneObject::Create(name);
    go->GetTransform().SetPosition(at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({material});
    return go;
  }
  // A textured material gets a 2 by 2 picture whose name ends up in the exported picture's file
  // name, as in "Комната_Дуб.png".
  engine::Material* Mat(const std::string& name, engine::Color color, bool textured) {
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
    m->SetName(name);
    m->SetColor("_Color", color);
    if (textured) {
      engine::Texture2D* t = engine::Texture2D::Create(2, 2);
      t->SetName("Дуб");
      t->Apply();
      m->SetTexture("_MainTex", t);
    }
    return m;
  }
  engine::World world;
  testing_support::TempDir dir;
  SceneFileExport exporter;
};

// The names of the records under `parent` (a top-level record when empty) of a binary FBX 7.5
// file, walked by the record ends it states; empty when the file's structure does not hold.
std::vector<std::string> FbxRecordNames(const std::string& bytes, const std::string& parent) {
  std::vector<std::string> names;
  // The length is given because the mark contains zero bytes, at the first of which a plain C
  // string would end: 20 characters of text and three more bytes make 23.
  const std::string magic("Kaydara FBX Binary  \0\x1a\0", 23);
  if (bytes.compare(0, 23, magic) != 0) return {};
  auto u64 = [&](std::size_t at) {
    std::uint64_t v = 0;
    // Copied byte by byte because a record may begin at any offset, where a direct 8-byte read
    // could be misaligned. The bytes are taken in the machine's own order, which matches the file
    // on little-endian machines.
    std::memcpy(&v, bytes.data() + at, 8);
    return v;
  };
  // Walks the records from `at` to `end`; false when one states an impossible end.
  std::function<bool(std::size_t, std::size_t, const std::string&)> walk = [&](std::size_t at, std::size_t end,
                                                                               const std::string& above) {
    // A record's header takes 25 bytes: its end offset, the number of properties and their length
    // in 8 bytes each, then one byte for the length of the name. Hence the offsets 16 and 24
    // below.
    while (at + 25 <= end) {
      const std::uint64_t recordEnd = u64(at);
      if (recordEnd == 0) return true;  // the null record closing a list
      const std::uint64_t propertiesLength = u64(at + 16);
      const std::size_t nameLength = static_cast<unsigned char>(bytes[at + 24]);
      // An end at or before the start would keep the loop from advancing, and one past the limit
      // would leave the enclosing record.
      if (recordEnd <= at || recordEnd > end) return false;
      const std::string name = bytes.substr(at + 25, nameLength);
      // Compares just the name of the record directly above, so children of equally named records
      // at different depths are gathered together.
      if (above == parent) names.push_back(name);
      // Nested records follow the name and the properties. A record named "Objects" without
      // properties has them at 25 + 7 = 32 bytes from its start.
      const std::size_t children = at + 25 + nameLength + propertiesLength;
      if (children > recordEnd) return false;
      // Bytes left between the properties and the record's end are nested records; a record
      // without any is complete here. A failure inside makes the whole walk fail.
      if (children < recordEnd && !walk(children, recordEnd, name)) return false;
      at = recordEnd;
    }
    return true;
  };
  // Records begin after the 23-byte mark and a 4-byte version number. The null record ends the
  // walk, so the file's footer is not taken for records.
  if (!walk(27, bytes.size(), "")) return {};
  return names;
}

TEST_F(SceneExport, TheFbxFileIsBinaryWithEveryRecordInItsPlace) {
  engine::SceneObject* table = Part("Стол", {2, 0, 0}, Mat("Дерево", {1, 1, 1, 1}, true));
  engine::SceneObject* lamp = Part("Лампа", {0, 0, 5}, Mat("Металл", {0.2f, 0.4f, 0.6f, 1}, false));
  const fs::path file = dir / "Комната.fbx";
  std::string error;
  ASSERT_TRUE(exporter.ExportFBX({table, lamp}, file, error)) << error;
  const std::string bytes = engine::ReadFile(file).value_or("");
  // An empty list means that some stated record end did not fit, so this check covers the nesting
  // of the entire file before single records are counted.
  const std::vector<std::string> top = FbxRecordNames(bytes, "");
  ASSERT_FALSE(top.empty()) << "the record structure does not hold";
  EXPECT_NE(std::find(top.begin(), top.end(), "Objects"), top.end());
  EXPECT_NE(std::find(top.begin(), top.end(), "Connections"), top.end());
  const std::vector<std::string> objects = FbxRecordNames(bytes, "Objects");
  EXPECT_EQ(std::count(objects.begin(), objects.end(), "Geometry"), 2);
  EXPECT_EQ(std::count(objects.begin(), objects.end(), "Material"), 2);
  // Just the table's material has a picture, so two materials give one texture record.
  EXPECT_EQ(std::count(objects.begin(), objects.end(), "Texture"), 1);
}

// The file is written whole over the older one: the folder then holds it and its picture only,
// no temporary file of the export beside them.
TEST_F(SceneExport, AnFbxWrittenOverAnOlderOneLeavesOnlyTheFileAndItsPicture) {
  const fs::path file = dir / "Комната.fbx";
  ASSERT_TRUE(engine::WriteFileAtomic(file, "old"));
  engine::SceneObject* table = Part("Стол", {2, 0, 0}, Mat("Дерево", {1, 1, 1, 1}, true));
  std::string error;
  ASSERT_TRUE(exporter.ExportFBX({table}, file, error)) << error;
  std::vector<std::string> names;
  // Lists everything in the folder, so a leftover under whatever name would fail the comparison.
  for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
  // The order of a directory listing is not specified.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Комната.fbx", "Комната_Дуб.png"}));
  EXPECT_FALSE(FbxRecordNames(engine::ReadFile(file).value_or(""), "").empty());
}

// The same scene in FBX's text form, which this assimp reads back.
TEST_F(SceneExport, AnFbxFileReadsBackWithItsMeshesMaterialsAndPicture) {
  // Selects the text form for this test; the tests above leave the exporter's default, which is
  // the binary form.
  exporter.fbxFormat = "fbxa";
  engine::SceneObject* table = Part("Стол", {2, 0, 0}, Mat("Дерево", {1, 1, 1, 1}, true));
  engine::SceneObject* lamp = Part("Лампа", {0, 0, 5}, Mat("Металл", {0.2f, 0.4f, 0.6f, 1}, false));
  // The folder "out" does not exist yet, so the export has to create it.
  const fs::path file = dir / "out" / "Комната.fbx";
  std::string error;
  ASSERT_TRUE(exporter.ExportFBX({table, lamp}, file, error)) << error;

  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(file.string(), aiProcess_Triangulate);
  ASSERT_NE(scene, nullptr) << importer.GetErrorString();
  ASSERT_EQ(scene->mNumMeshes, 2u);
  unsigned faces = 0;
  // Starts from values beyond the scene's size, so the first vertex replaces them. The table spans
  // x from 2 to 3 and so ends at -3 once x is negated, below the lamp, which reaches -1.
  float minX = 1e9f, maxZ = -1e9f;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
    faces += scene->mMeshes[m]->mNumFaces;
    for (unsigned v = 0; v < scene->mMeshes[m]->mNumVertices; ++v) {
      minX = std::min(minX, scene->mMeshes[m]->mVertices[v].x);
      maxZ = std::max(maxZ, scene->mMeshes[m]->mVertices[v].z);
    }
  }
  // Two squares of two triangles each.
  EXPECT_EQ(faces, 4u);
  // World space with x negated: the table reaches x = −3, the lamp stands 5 along z.
  EXPECT_NEAR(minX, -3, 1e-4f);
  EXPECT_NEAR(maxZ, 5, 1e-4f);
  bool foundPicture = false, foundBlue = false;
  for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
    aiString path;
    if (scene->mMaterials[m]->GetTexture(aiTextureType_DIFFUSE, 0, &path) == aiReturn_SUCCESS) {
      foundPicture = true;
      // Looks for the picture by file name beside the model, whatever folder the stored path
      // states.
      EXPECT_TRUE(fs::exists(file.parent_path() / fs::path(path.C_Str()).filename())) << path.C_Str();
    }
    aiColor3D diffuse;
    // A blue of 0.6 belongs to the lamp's metal alone, as the table's wood is white, so finding it
    // shows that the colours were carried over.
    if (scene->mMaterials[m]->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == aiReturn_SUCCESS && std::abs(diffuse.b - 0.6f) < 1e-3f)
      foundBlue = true;
  }
  EXPECT_TRUE(foundPicture);
  EXPECT_TRUE(foundBlue);
}

TEST_F(SceneExport, AnObjFileHoldsEveryObjectOnce) {
  engine::SceneObject* table = Part("Стол", {}, Mat("Дерево", {1, 1, 1, 1}, false));
  engine::SceneObject* leg = Part("Ножка", {}, Mat("Дерево", {1, 1, 1, 1}, false));
  // The leg now sits below the table and is also handed over itself, so an exporter that goes
  // through children meets it twice.
  leg->GetTransform().SetParent(&table->GetTransform(), false);
  const fs::path file = dir / "План.obj";
  std::string error;
  // The list contains a null entry, which the export has to pass over without failing.
  ASSERT_TRUE(exporter.ExportOBJ({table, leg, nullptr}, file, error)) << error;
  const std::string text = engine::ReadFile(file).value_or("");
  EXPECT_NE(text.find("g Стол"), std::string::npos);
  // First and last position agree when the name occurs once, but also when it is absent, so the
  // next check is needed to rule that out.
  EXPECT_EQ(text.find("g Ножка"), text.rfind("g Ножка"));  // once, although handed twice
  EXPECT_NE(text.find("g Ножка"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "План.mtl"));
}

TEST_F(SceneExport, AFolderThatCannotBeMadeFailsWithTheReasonAndKeepsTheOldFile) {
  engine::SceneObject* table = Part("Стол", {}, Mat("Дерево", {1, 1, 1, 1}, false));
  // A plain file occupies the name needed for the folder, so creating that folder cannot succeed
  // for either format.
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "blocked", "x"));
  std::string error;
  EXPECT_FALSE(exporter.ExportFBX({table}, dir / "blocked" / "a.fbx", error));
  EXPECT_FALSE(error.empty());
  // Emptied so that the second export has to supply a reason of its own.
  error.clear();
  EXPECT_FALSE(exporter.ExportOBJ({table}, dir / "blocked" / "a.obj", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(engine::ReadFile(dir / "blocked").value_or(""), "x");
}

TEST_F(SceneExport, TheProgramHandsItAsTheSceneFileExporter) {
  // The provider is static: it is emptied first so that the exporter found afterwards comes from
  // this call, and again at the end so that it does not reach other tests.
  Provider<ISceneFileExport>::Set({});
  HandSceneFileExport();
  EXPECT_NE(dynamic_cast<SceneFileExport*>(Provider<ISceneFileExport>::Get()), nullptr);
  Provider<ISceneFileExport>::Set({});
}

}  // namespace
