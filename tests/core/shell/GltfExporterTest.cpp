// The glTF exporter core: what it writes, read back with tinygltf.
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/shell/GLTFExporter.h"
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
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
namespace fs = std::filesystem;

// Each test builds parts in a fresh world, exports them with the real exporter into its own
// temporary folder, and inspects the result on disk. The world is stepped once after the exporter
// is set up, so its start-up code has run before a test calls Export.
class GltfCore : public ::testing::Test {
 protected:
  void SetUp() override {
    exporter = SceneObject::Create("Exporter")->AddComponent<GLTFExporter>();
    exporter->exportFolder = temp.Path();
    world.Step(0.02f);
  }
  // A unit quad in x and y of two sub-meshes (one triangle each).
  static engine::Mesh* Quad() {
    engine::Mesh* mesh = engine::Mesh::Create("quad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The count comes first because the next calls address sub-meshes 0 and 1. The two triangles
    // share the diagonal from vertex 0 to vertex 2, so four vertices serve both.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    return mesh;
  }
  // Without a texture, _MainTex is left untouched, which is what lets a test expect a material
  // with no picture in the file.
  static engine::Material* Mat(const std::string& name, engine::Color color, engine::Texture2D* texture = nullptr) {
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
    m->SetName(name);
    m->SetColor("_Color", color);
    if (texture) m->SetTexture("_MainTex", texture);
    return m;
  }
  // The name matters as much as the pixels: a text export derives the picture's file name from it.
  static engine::Texture2D* Tex(const std::string& name) {
    engine::Texture2D* t = engine::Texture2D::Create(2, 2);
    t->SetName(name);
    t->SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    t->Apply();
    return t;
  }
  // Puts a quad at a position relative to its parent, or to the world if there is none. The list
  // may hold fewer materials than the quad's two sub-meshes; the leg uses this to check the
  // default material.
  SceneObject* Part(const std::string& name, std::vector<engine::Material*> materials, const Vector3& at,
                    SceneObject* parent = nullptr) {
    SceneObject* go = SceneObject::Create(name);
    // The position is set after parenting and is therefore local: a leg at {0, 0, 3} under a table
    // at {2, 0, 0} stands at (2, 0, 3) in the world.
    if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
    go->GetTransform().SetLocalPosition(at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(Quad());
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return go;
  }
  // Copies an accessor's values out as one flat list, three per element for VEC3 and two for
  // anything else. It expects tightly packed 32-bit floats, since neither the stride nor the
  // component type is looked at. Element i of a VEC3 list starts at index 3 * i.
  static std::vector<float> Floats(const tinygltf::Model& m, int accessor) {
    const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(accessor)];
    const tinygltf::BufferView& v = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
    const int components = a.type == TINYGLTF_TYPE_VEC3 ? 3 : 2;
    std::vector<float> out(a.count * static_cast<std::size_t>(components));
    // The accessor's offset counts from the start of its buffer view, and the view's from the
    // start of the buffer, so both are added.
    std::memcpy(out.data(), m.buffers[static_cast<std::size_t>(v.buffer)].data.data() + v.byteOffset + a.byteOffset,
                out.size() * sizeof(float));
    return out;
  }

  testing_support::TempDir temp;
  engine::World world;
  GLTFExporter* exporter = nullptr;
};

TEST_F(GltfCore, ABinaryFileHoldsTheMeshesInWorldSpaceWithTheirMaterialsAndPictures) {
  engine::Texture2D* wood = Tex("Дуб");
  SceneObject* table = Part("Стол", {Mat("Дерево", {1, 1, 1, 1}, wood), Mat("Стекло", {0.2f, 0.4f, 0.6f, 0.5f})}, {2, 0, 0});
  Part("Ножка", {Mat("Металл", {0.5f, 0.5f, 0.5f, 1})}, {0, 0, 3}, table);
  // Its parent is active and is exported, so leaving this part out must follow from its own
  // inactive state.
  SceneObject* hidden = Part("Скрыт", {}, {}, table);
  hidden->SetActive(false);

  exporter->Export({&table->GetTransform()}, true, "Мой стол");
  const fs::path file = temp.Path() / "Мой стол.glb";
  ASSERT_EQ(exporter->lastExportPath, file);
  tinygltf::Model model;
  tinygltf::TinyGLTF reader;
  std::string error, warning;
  ASSERT_TRUE(reader.LoadBinaryFromFile(&model, &error, &warning, file.string())) << error;

  ASSERT_EQ(model.scenes.size(), 1u);
  // The file's tree is flat: the leg is a child of the table in the scene, but both become direct
  // children of one root named after the export. That works because the vertices already hold
  // world positions.
  const tinygltf::Node& root = model.nodes[static_cast<std::size_t>(model.scenes[0].nodes.at(0))];
  EXPECT_EQ(root.name, "Мой стол");
  ASSERT_EQ(root.children.size(), 2u);  // the inactive part is left out
  const tinygltf::Node& tableNode = model.nodes[static_cast<std::size_t>(root.children[0])];
  const tinygltf::Node& legNode = model.nodes[static_cast<std::size_t>(root.children[1])];
  EXPECT_EQ(tableNode.name, "Стол");
  EXPECT_EQ(legNode.name, "Ножка");

  const tinygltf::Mesh& tableMesh = model.meshes[static_cast<std::size_t>(tableNode.mesh)];
  ASSERT_EQ(tableMesh.primitives.size(), 2u);
  // World positions with x negated: the table stands at x = 2, its leg 3 further along z.
  const std::vector<float> positions = Floats(model, tableMesh.primitives[0].attributes.at("POSITION"));
  // Four vertices of three floats: the primitive carries the quad's full vertex list although its
  // triangle uses three of them.
  ASSERT_EQ(positions.size(), 12u);
  // Vertex 0 has x = 0 + 2, negated to -2; index 3 is the x of vertex 1, 1 + 2 negated to -3.
  EXPECT_FLOAT_EQ(positions[0], -2);
  EXPECT_FLOAT_EQ(positions[3], -3);
  const tinygltf::Mesh& legMesh = model.meshes[static_cast<std::size_t>(legNode.mesh)];
  const std::vector<float> legPositions = Floats(model, legMesh.primitives[0].attributes.at("POSITION"));
  // Index 2 is the z of the first vertex, 0 + 3; unlike x, it keeps its sign.
  EXPECT_FLOAT_EQ(legPositions[2], 3);
  // v counted from the picture's top.
  const std::vector<float> uv = Floats(model, tableMesh.primitives[0].attributes.at("TEXCOORD_0"));
  // Indices 1 and 5 are the v of vertices 0 and 2, so 0 becomes 1 and 1 becomes 0.
  EXPECT_FLOAT_EQ(uv[1], 1);
  EXPECT_FLOAT_EQ(uv[5], 0);

  // The leg's second sub-mesh has no material of its own: a default one.
  ASSERT_EQ(model.materials.size(), 4u);
  // Materials are stored in the order the parts use them: wood, glass, metal, then the default at
  // index 3.
  EXPECT_EQ(model.materials[3].name, "Default");
  const tinygltf::Material& woodMat = model.materials[static_cast<std::size_t>(tableMesh.primitives[0].material)];
  const tinygltf::Material& glass = model.materials[static_cast<std::size_t>(tableMesh.primitives[1].material)];
  EXPECT_EQ(woodMat.name, "Дерево");
  EXPECT_EQ(glass.name, "Стекло");
  // The colour was given as a float and is read back as a double, so an exact comparison with 0.6
  // would fail.
  EXPECT_NEAR(glass.pbrMetallicRoughness.baseColorFactor[2], 0.6, 1e-6);
  // The glass has alpha 0.5, so it must be marked for blending.
  EXPECT_EQ(glass.alphaMode, "BLEND");
  // tinygltf uses -1 for a texture that is not set.
  EXPECT_EQ(glass.pbrMetallicRoughness.baseColorTexture.index, -1);
  // The picture travels inside the file as PNG and decodes to the texture's pixels.
  ASSERT_GE(woodMat.pbrMetallicRoughness.baseColorTexture.index, 0);
  // A material refers to a texture and the texture to an image, so two lookups lead to the
  // picture.
  const tinygltf::Texture& texture = model.textures[static_cast<std::size_t>(woodMat.pbrMetallicRoughness.baseColorTexture.index)];
  const tinygltf::Image& image = model.images[static_cast<std::size_t>(texture.source)];
  EXPECT_EQ(image.mimeType, "image/png");
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  // An empty uri shows that the image does not refer to an outside file.
  EXPECT_TRUE(image.uri.empty());
}

TEST_F(GltfCore, ATextFileHasItsPicturesBesideIt) {
  engine::Texture2D* a = Tex("Плитка");
  // Two distinct textures share a name, so the second file needs a suffix or it would overwrite
  // the first.
  engine::Texture2D* b = Tex("Плитка");  // another picture of the same name
  SceneObject* floor = Part("Пол", {Mat("A", {1, 1, 1, 1}, a), Mat("B", {1, 1, 1, 1}, b)}, {});
  exporter->Export({&floor->GetTransform()}, false, "Пол");
  const fs::path file = temp.Path() / "Пол.gltf";
  ASSERT_EQ(exporter->lastExportPath, file);
  // The answer is a bare file name, equal to the uri in the file, so the folder can be moved as a
  // whole.
  EXPECT_EQ(exporter->RetrieveTexturePath(a), "Плитка.png");
  EXPECT_EQ(exporter->RetrieveTexturePath(b), "Плитка_1.png");
  EXPECT_TRUE(fs::exists(temp.Path() / "Плитка.png"));
  EXPECT_TRUE(fs::exists(temp.Path() / "Плитка_1.png"));
  tinygltf::Model model;
  tinygltf::TinyGLTF reader;
  std::string error, warning;
  ASSERT_TRUE(reader.LoadASCIIFromFile(&model, &error, &warning, file.string())) << error;
  ASSERT_EQ(model.images.size(), 2u);
  EXPECT_EQ(model.images[0].uri, "Плитка.png");
  EXPECT_EQ(model.images[0].width, 2);  // the reader found and decoded it
  EXPECT_EQ(model.images[1].uri, "Плитка_1.png");
}

TEST_F(GltfCore, NothingToDrawStillWritesAnEmptySceneUnderADefaultName) {
  SceneObject* empty = SceneObject::Create("Пусто");
  // The null transform has to be skipped, and the other has no mesh. The empty name becomes
  // "Scene" for both the file and its root node.
  exporter->Export({&empty->GetTransform(), nullptr}, true, "");
  ASSERT_EQ(exporter->lastExportPath, temp.Path() / "Scene.glb");
  tinygltf::Model model;
  tinygltf::TinyGLTF reader;
  std::string error, warning;
  ASSERT_TRUE(reader.LoadBinaryFromFile(&model, &error, &warning, exporter->lastExportPath.string())) << error;
  EXPECT_TRUE(model.meshes.empty());
  ASSERT_EQ(model.nodes.size(), 1u);
  EXPECT_EQ(model.nodes[0].name, "Scene");
}

TEST_F(GltfCore, AFolderThatCannotBeWrittenIsToldAndKeepsTheOldFile) {
  testing_support::LogCapture log;
  SceneObject* table = Part("Стол", {Mat("Дерево", {1, 1, 1, 1})}, {});
  // The export folder is a file: nothing can go there.
  const fs::path blocker = temp.Path() / "blocked";
  // A regular file in place of the folder makes writing fail whatever the user's access rights
  // are.
  ASSERT_TRUE(engine::WriteFileAtomic(blocker, "x"));
  exporter->exportFolder = blocker;
  exporter->Export({&table->GetTransform()}, true, "Стол");
  EXPECT_TRUE(exporter->lastExportPath.empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error));
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  // Asserted rather than expected, because the next lines dereference the pointer.
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetTitle(), "Экспорт в glTF");
  EXPECT_NE(alert->GetBody().find("Стол.glb"), std::string::npos);
  // A missing file would read as an empty string and fail too, so this proves that the blocking
  // file was neither removed nor changed.
  EXPECT_EQ(engine::ReadFile(blocker).value_or(""), "x");
}

}  // namespace
