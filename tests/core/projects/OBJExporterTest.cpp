/*
 * Exports small scenes to a temporary folder and compares the OBJ, MTL and PNG files with the
 * expected text and pixels. The fixture builds the parts: one-triangle meshes, materials and 2x2
 * textures. The expected files mirror x, reverse the faces to match, and count vertices from 1 on
 * through all meshes of an export. Where the exporter needs temporary textures or meshes, the
 * tests compare the number of live assets before and after, also when a write fails.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/projects/OBJExporter.h"
#include "engine/core/FileUtil.h"
#include "engine/render/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using DuduverudIzeriv::OBJExporter;
using engine::Vector2;
using engine::Vector3;
namespace fs = std::filesystem;

class ObjExport : public ::testing::Test {
 protected:
  // A missing file reads as a marker text, which keeps it apart from a file that exists but is
  // empty.
  static std::string Read(const fs::path& p) { return engine::ReadFile(p).value_or("<missing>"); }

  // A one-triangle mesh with normals and UVs; `subMeshes` extra copies of the triangle follow.
  static engine::Mesh* Triangle(int subMeshes = 1) {
    engine::Mesh* mesh = engine::Mesh::Create("tri");
    // The tiny y of the third vertex is there for the number format: it has to come out as 1E-06.
    mesh->SetVertices({{1, 2, 3}, {0.5f, 0, 0}, {0, 0.000001f, 1}});
    mesh->SetNormals({{0, 0, -1}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetUV({{0, 0}, {1, 0.25f}, {0.5f, 1}});
    mesh->SetSubMeshCount(subMeshes);
    // All submeshes use the same three vertices, so Triangle(2) still has three vertices but two
    // sets of faces.
    for (int i = 0; i < subMeshes; ++i) mesh->SetTriangles({0, 1, 2}, i);
    return mesh;
  }
  static engine::SceneObject* Part(const std::string& name, engine::Mesh* mesh, std::vector<engine::Material*> materials,
                                   engine::SceneObject* parent = nullptr) {
    engine::SceneObject* go = engine::SceneObject::Create(name);
    if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
    return go;
  }
  static engine::Material* Mat(const std::string& name, const char* shader = "Standard") {
    engine::Material* m = engine::Material::Create(engine::Shader::Find(shader));
    m->SetName(name);
    return m;
  }
  static engine::Texture2D* Tex(const std::string& name, bool readable = true) {
    engine::Texture2D* t = engine::Texture2D::Create(2, 2);
    t->SetName(name);
    t->SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    // The second argument drops the readable pixels, so the pixel has to be set before this call.
    t->Apply(true, !readable);
    return t;
  }

  engine::World world;
  testing_support::TempDir dir;
  testing_support::LogCapture log;
};

TEST_F(ObjExport, WritesTheFileLayoutWithMirroredXAndReversedFaces) {
  world.GetActiveScene().SetName("Main");
  engine::Material* paint = Mat("Paint", "Standard (Specular setup)");
  paint->SetColor("_Color", engine::Color(0.5f, 0.25f, 1, 0.75f));
  engine::SceneObject* root = Part("Стол", Triangle(), {paint});
  root->GetTransform().SetPosition({10, 0, 0});

  ASSERT_TRUE(OBJExporter::ExportObject((dir / "table.obj").string(), root));

  // The position is added before x is mirrored: 1 + 10 gives -11 and 0.5 + 10 gives -10.5. Normals
  // are mirrored without the position, so 1 0 0 becomes -1 0 0, and a zero must not turn into -0.
  // Mirroring flips the winding, which is why the face runs 3, 2, 1.
  EXPECT_EQ(Read(dir / "table.obj"),
            "# Export of Main\n"
            "# from OBJExporter v3.0\n"
            "mtllib table.mtl\n"
            "g Стол\n"
            "v -11 2 3\n"
            "v -10.5 0 0\n"
            "v -10 1E-06 1\n"
            "vn 0 0 -1\n"
            "vn -1 0 0\n"
            "vn 0 1 0\n"
            "vt 0 0\n"
            "vt 1 0.25\n"
            "vt 0.5 1\n"
            "usemtl Paint\n"
            "f 3/3/3 2/2/2 1/1/1\n");
  // Opacity is written in both common forms: the alpha 0.75 as d, and 1 - 0.75 = 0.25 as Tr. The
  // Ks line belongs to the specular shader; the Standard materials in the other tests have none.
  EXPECT_EQ(Read(dir / "table.mtl"),
            "newmtl Paint\n"
            "Kd 0.5 0.25 1\n"
            "Tr 0.25\n"
            "d 0.75\n"
            "Ks 0.2 0.2 0.2\n"
            "illum 2\n"
            "\n");
}

TEST_F(ObjExport, MirroredObjectsKeepTheTriangleOrder) {
  struct Case {
    Vector3 scale;
    const char* face;
  } cases[] = {
      {{1, 1, 1}, "f 3/3/3 2/2/2 1/1/1"},   {{-1, 1, 1}, "f 1/1/1 2/2/2 3/3/3"},
      {{-0.5f, 1, 1}, "f 3/3/3 2/2/2 1/1/1"}, {{-2, 1, 1}, "f 1/1/1 2/2/2 3/3/3"},
      {{-1, 1, -1}, "f 3/3/3 2/2/2 1/1/1"},  {{1, -1, 1}, "f 3/3/3 2/2/2 1/1/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale.x << " " << c.scale.y << " " << c.scale.z);
    engine::SceneObject* go = Part("m", Triangle(), {Mat("M")});
    go->GetTransform().SetLocalScale(c.scale);
    ASSERT_TRUE(OBJExporter::ExportObject((dir / "m.obj").string(), go));
    EXPECT_NE(Read(dir / "m.obj").find(std::string("\n") + c.face + "\n"), std::string::npos) << Read(dir / "m.obj");
    engine::Object::DestroyImmediate(go);
  }
}

TEST_F(ObjExport, SharedMaterialsOffsetsMissingMaterialsAndNumberedGroups) {
  engine::Material* shared = Mat("Wood");
  engine::SceneObject* root = Part("a", Triangle(), {shared});
  // Two submeshes but one material: the second submesh has to fall back to a name made from the
  // object and the submesh number, b_sm1.
  Part("b", Triangle(2), {shared}, root);
  engine::SceneObject* off = Part("off", Triangle(), {Mat("Hidden")}, root);
  // An inactive object is left out, together with its material.
  off->SetActive(false);
  // A renderer without a mesh filter is skipped.
  engine::SceneObject* bare = engine::SceneObject::Create("bare");
  bare->GetTransform().SetParent(&root->GetTransform(), false);
  bare->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({Mat("Bare")});

  // The options are members, so the test works with an exporter of its own instead of the static
  // call, and has to dispose it itself.
  OBJExporter exporter;
  exporter.objNameAddIdNum = true;
  exporter.Export((dir / "x.obj").string(), root);
  exporter.Dispose();

  const std::string obj = Read(dir / "x.obj");
  // The numbers count the groups as they are written: a gets 0 and b gets 1.
  EXPECT_NE(obj.find("g a_0\n"), std::string::npos);
  EXPECT_NE(obj.find("g b_1\n"), std::string::npos);
  EXPECT_EQ(obj.find("g off"), std::string::npos);
  EXPECT_EQ(obj.find("g bare"), std::string::npos);
  // The second renderer's faces start after the first mesh's three vertices.
  EXPECT_NE(obj.find("usemtl Wood\nf 6/6/6 5/5/5 4/4/4\nusemtl b_sm1\nf 6/6/6 5/5/5 4/4/4\n"), std::string::npos) << obj;
  // Wood is used by two renderers but written once. Hidden and Bare belong to skipped objects, and
  // b_sm1 is only a name in the OBJ file, so none of them appears.
  EXPECT_EQ(Read(dir / "x.mtl"), "newmtl Wood\nKd 1 1 1\nillum 2\n\n");
}

TEST_F(ObjExport, AnObjectWithoutMeshesWritesOnlyTheHeader) {
  world.GetActiveScene().SetName("Main");
  engine::SceneObject* go = engine::SceneObject::Create("only");
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({Mat("M")});
  ASSERT_TRUE(OBJExporter::ExportObject((dir / "e.obj").string(), go));
  EXPECT_EQ(Read(dir / "e.obj"), "# Export of Main\n# from OBJExporter v3.0\nmtllib e.mtl\n");
  // The MTL file is still created, only empty; a missing one would read as the marker text.
  EXPECT_EQ(Read(dir / "e.mtl"), "");
  // Without an object the export reports false before it creates a file.
  EXPECT_FALSE(OBJExporter::ExportObject((dir / "n.obj").string(), nullptr));
  EXPECT_FALSE(fs::exists(dir / "n.obj"));
}

TEST_F(ObjExport, WithoutMaterialsNoLinksAndNoMtlFile) {
  engine::SceneObject* go = Part("p", Triangle(), {Mat("M")});
  OBJExporter exporter;
  // Without materials both kinds of link go, mtllib in the header and usemtl before the faces,
  // while the faces themselves stay the same.
  exporter.generateMaterials = false;
  exporter.Export((dir / "p.obj").string(), go);
  const std::string obj = Read(dir / "p.obj");
  EXPECT_EQ(obj.find("mtllib"), std::string::npos);
  EXPECT_EQ(obj.find("usemtl"), std::string::npos);
  EXPECT_NE(obj.find("f 3/3/3 2/2/2 1/1/1"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "p.mtl"));
}

TEST_F(ObjExport, TexturesGetUniqueFileNamesAndReadableCopiesAreDisposed) {
  engine::Texture2D* woodA = Tex("wood");
  // The second texture has the same name but no readable pixels, so it needs both a new file name
  // and a temporary copy.
  engine::Texture2D* woodB = Tex("wood", false);
  engine::Material* a = Mat("A");
  a->SetTexture("_MainTex", woodA);
  // One texture in two slots: both lines in the MTL file have to name the same PNG, not a second
  // copy.
  a->SetTexture("_BumpMap", woodA);
  engine::Material* b = Mat("B");
  b->SetTexture("_MainTex", woodB);
  engine::SceneObject* root = Part("r", Triangle(2), {a, b});
  // Counted after all textures of the scene exist, so any growth comes from the export.
  const std::size_t texturesBefore = engine::Assets::FindAll<engine::Texture2D>().size();

  ASSERT_TRUE(OBJExporter::ExportObject((dir / "t.obj").string(), root));

  const std::string mtl = Read(dir / "t.mtl");
  const std::string first = (dir / "wood.png").string(), second = (dir / "wood_1.png").string();
  // The first texture keeps its plain name and the next one of that name gets _1. The links hold
  // the full path of each file.
  EXPECT_EQ(mtl, "newmtl A\nKd 1 1 1\nmap_Kd " + first + "\nmap_Bump " + first +
                     "\nillum 2\n\nnewmtl B\nKd 1 1 1\nmap_Kd " + second + "\nillum 2\n\n");
  for (const fs::path& png : {dir / "wood.png", dir / "wood_1.png"}) {
    SCOPED_TRACE(png.string());
    const std::string bytes = Read(png);
    // It starts at 1x1, so a width of 2 afterwards can only come from the PNG.
    engine::Texture2D* back = engine::Texture2D::Create(1, 1);
    ASSERT_TRUE(back->LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    EXPECT_EQ(back->GetWidth(), 2);
    EXPECT_EQ(back->GetPixel(0, 0), engine::Color(1, 0, 0, 1));
    // Removed within the loop, since it would otherwise count as a leftover in the comparison
    // below.
    engine::Object::DestroyImmediate(back);
  }
  // The copy made for the unreadable texture is gone again.
  EXPECT_EQ(engine::Assets::FindAll<engine::Texture2D>().size(), texturesBefore);
}

TEST_F(ObjExport, TextureNamesStayInsideTheExportFolder) {
  engine::Material* m = Mat("M");
  // Taken as a path, this name would lead two folders up from s and so out of the temporary
  // folder.
  m->SetTexture("_MainTex", Tex("../../escape"));
  // The folder s does not exist yet; the export has to create it.
  ASSERT_TRUE(OBJExporter::ExportObject((dir / "s" / "s.obj").string(), Part("p", Triangle(), {m})));
  std::size_t pngs = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
    if (entry.path().extension() == ".png") {
      ++pngs;
      EXPECT_EQ(entry.path().parent_path(), dir / "s");
    }
  // The loop alone would also pass if the PNG had landed outside the searched folder, so exactly
  // one has to be found.
  EXPECT_EQ(pngs, 1u);
}

TEST_F(ObjExport, ATextureThatCannotBeWrittenIsLoggedAndSkipped) {
  fs::create_directories(dir / "wood.png");  // a folder where the file should go
  engine::Material* m = Mat("M");
  m->SetTexture("_MainTex", Tex("wood"));
  ASSERT_TRUE(OBJExporter::ExportObject((dir / "w.obj").string(), Part("p", Triangle(), {m})));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Could not export texture : wood. is it readable?"));
  // The material is still written, only without a map_Kd line, so no link points to a file that
  // was not made.
  EXPECT_EQ(Read(dir / "w.mtl"), "newmtl M\nKd 1 1 1\nillum 2\n\n");
}

TEST_F(ObjExport, AFailedWritePropagatesAndTheExporterIsStillDisposed) {
  engine::Material* m = Mat("M");
  // An unreadable texture forces a temporary copy, which gives the failed export something to
  // clean up.
  m->SetTexture("_MainTex", Tex("hidden", false));
  engine::SceneObject* go = Part("p", Triangle(), {m});
  const std::size_t texturesBefore = engine::Assets::FindAll<engine::Texture2D>().size();

  fs::create_directories(dir / "f.mtl");  // the OBJ file goes through, the MTL file cannot be written
  EXPECT_THROW(OBJExporter::ExportObject((dir / "f.obj").string(), go), std::runtime_error);
  // The exception has left the export halfway, yet the copy has to be gone.
  EXPECT_EQ(engine::Assets::FindAll<engine::Texture2D>().size(), texturesBefore);

  // The same for the first file: a folder in the place of the OBJ file makes its write throw too.
  fs::create_directories(dir / "blocked.obj");
  EXPECT_THROW(OBJExporter::ExportObject((dir / "blocked.obj").string(), go), std::runtime_error);
}

TEST_F(ObjExport, SkinnedRenderersWriteTheirBakedPoseAndDropTheBake) {
  engine::SceneObject* go = engine::SceneObject::Create("skin");
  auto* skin = go->AddComponent<engine::SkinnedMeshRenderer>();
  skin->SetSharedMesh(Triangle());
  skin->SetSharedMaterials({Mat("S")});
  // Counted after the shared mesh exists, so only a baked mesh that is left behind could raise the
  // number.
  const std::size_t meshesBefore = engine::Assets::FindAll<engine::Mesh>().size();
  ASSERT_TRUE(OBJExporter::ExportObject((dir / "k.obj").string(), go));
  // The object stands at the origin, so the first vertex changes only in its mirrored x, from 1 to
  // -1.
  EXPECT_NE(Read(dir / "k.obj").find("g skin\nv -1 2 3\n"), std::string::npos);
  EXPECT_EQ(engine::Assets::FindAll<engine::Mesh>().size(), meshesBefore);
}

// Position, UV and normal share one index because a mesh keeps them in parallel lists. The number
// is written as given, so the step from counting at 0 to counting at 1 has to happen before the
// call.
TEST(ObjExportCorners, ThreeEqualIndices) { EXPECT_EQ(OBJExporter::ConstructOBJString(5), "5/5/5"); }

}  // namespace
