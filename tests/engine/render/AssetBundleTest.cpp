// Asset bundles read from binary glTF written by tinygltf: a model becomes an inactive template
// whose copies are active and mirrored into the engine's left-handed space; material-only,
// cube-map and scene bundles; files that are not glTF or break their own structure are refused
// with a reason and leave nothing behind.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/AssetBundle.h"
#include "engine/render/Assets.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/GlbWriter.h"

using namespace engine;
using testing_support::GlbBox;
using testing_support::GlbWriter;

namespace {

// Builds a "model" file with two boxes under the root group "Chair". Each box gives its name,
// material name, centre, size and colour in the file's own coordinates. The seat is added before
// the back, and the tests that read renderers by position depend on that order.
std::vector<std::uint8_t> TwoBoxModel() {
  GlbWriter glb("model");
  const int root = glb.AddGroup("Chair");
  GlbBox seat{"Seat", "Wood", {1, 0.5f, 0}, {1, 0.1f, 1}, {0.6f, 0.4f, 0.2f, 1}};
  GlbBox back{"Back", "Fabric", {1, 1, 0.5f}, {1, 1, 0.1f}, {0.1f, 0.2f, 0.9f, 1}};
  glb.AddBox(seat, 0, root);
  glb.AddBox(back, 0, root);
  return glb.Data();
}

TEST(AssetBundle, AModelIsAnInactiveTemplateWhoseCopiesAreActiveInTheActiveScene) {
  World world;
  std::string error;
  // The error string is streamed into the assertion below it, so a refusal shows the loader's
  // reason in the test output.
  AssetBundle* bundle = AssetBundle::LoadFromMemory(TwoBoxModel(), "chair_android", &error);
  ASSERT_NE(bundle, nullptr) << error;
  EXPECT_EQ(bundle->Kind(), AssetBundleKind::Model);
  const std::vector<Object*> assets = bundle->LoadAllAssets();
  ASSERT_FALSE(assets.empty());
  // The main asset is taken from the front of the list; a first asset of any other type makes the
  // cast null and stops the test here.
  auto* chair = dynamic_cast<SceneObject*>(assets.front());
  ASSERT_NE(chair, nullptr) << "the main asset is the model";
  EXPECT_EQ(chair->GetName(), "Chair");
  EXPECT_TRUE(chair->IsTemplate());
  EXPECT_FALSE(chair->ActiveInHierarchy()) << "the template is neither drawn nor run";
  EXPECT_EQ(chair->GetScene(), &world.GetPersistentScene());
  // Both boxes hang under the root, so two children are expected. This is an ASSERT because the
  // renderer checks further down index two entries.
  ASSERT_EQ(chair->GetTransform().GetChildCount(), 2u);

  // Copying the template is the step that turns it into something live: the copy lands in the
  // active scene, while the template itself stays in the persistent one.
  SceneObject* copy = SceneObject::Instantiate(*chair);
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_FALSE(copy->IsTemplate());
  EXPECT_EQ(copy->GetScene(), &world.GetActiveScene());
  // Renderers come back in child order, so [0] is the seat and [1] is the back.
  const std::vector<MeshRenderer*> renderers = copy->GetComponentsInChildren<MeshRenderer>();
  ASSERT_EQ(renderers.size(), 2u);
  EXPECT_EQ(renderers[0]->GetSharedMaterial()->GetName(), "Wood");
  // 0.9 is the third component of the back's colour, so this shows that the second box kept its
  // own material and that the channels were not reordered.
  EXPECT_NEAR(renderers[1]->GetSharedMaterial()->GetColor("_Color").b, 0.9f, 1e-6f);
  const Mesh* seat = renderers[0]->GetSceneObject().GetComponent<MeshFilter>()->GetSharedMesh();
  ASSERT_NE(seat, nullptr);
  // A box has 6 faces with 4 corners each, which makes 24 vertices, since corners are not shared
  // between faces with different normals. Two triangles a face make 6 × 2 × 3 = 36 indices.
  EXPECT_EQ(seat->GetVertexCount(), 24u);
  EXPECT_EQ(seat->GetTriangles().size(), 36u);
  // glTF's +x is the engine's -x; y and z stay.
  EXPECT_NEAR(seat->GetBounds().center.x, -1.0f, 1e-5f);
  // The seat's centre (1, 0.5, 0) in the file is expected at (-1, 0.5, 0) here. The size has no
  // sign, so its 0.1 height comes through as written.
  EXPECT_NEAR(seat->GetBounds().center.y, 0.5f, 1e-5f);
  EXPECT_NEAR(seat->GetBounds().size().y, 0.1f, 1e-5f);
  // A face's triangle is clockwise seen from outside in the engine's space: its normal by the
  // left-hand rule points away from the box centre along the face's stored normal.
  const std::vector<int> tris = seat->GetTriangles();
  const auto& v = seat->GetVertices();
  const auto& n = seat->GetNormals();
  // Mirroring one axis reverses the winding, so the loader has to reorder corners as well as
  // negate x. If it only negated x, the cross product would point into the box and the dot product
  // would be negative. A triangle without area gives 0 and fails too.
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    const Vector3 a = v[tris[t]], b = v[tris[t + 1]], c = v[tris[t + 2]];
    const Vector3 cross = Vector3::Cross(b - a, c - a);
    EXPECT_GT(Vector3::Dot(cross, n[tris[t]]), 0.0f) << "triangle " << t / 3;
  }
}

TEST(AssetBundle, MaterialCubeMapAndSceneBundles) {
  World world;
  {
    GlbWriter glb("");  // no kind: materials only make a material bundle
    const float sky[4] = {0.2f, 0.4f, 0.8f, 1};
    glb.AddMaterial("Sky", sky);
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromMemory(glb.Data(), "sky_android", &error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->Kind(), AssetBundleKind::Material);
    // at(0) throws on an empty asset list, which ends the test with a failure instead of reading
    // past the end.
    auto* material = dynamic_cast<Material*>(bundle->LoadAllAssets().at(0));
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetName(), "Sky");
  }
  {
    GlbWriter glb("cubemap");
    // Each face gets its own shade of red, face / 5: 0.0 for the first image, 0.2 for the second,
    // up to 1.0 for the sixth. The colour read back therefore tells which image landed on which
    // face.
    for (int face = 0; face < 6; ++face) {
      Texture2D picture(4, 4);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, Color(face / 5.0f, 0, 0, 1));
      glb.AddImage(picture.EncodeToPNG());
    }
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromMemory(glb.Data(), "reflection_android", &error);
    ASSERT_NE(bundle, nullptr) << error;
    auto* cube = dynamic_cast<Cubemap*>(bundle->LoadAllAssets().at(0));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetSize(), 4);
    // NegativeZ must hold the sixth image (red 1.0) and PositiveX the first (red 0.0). Checking
    // both ends catches a reversed face order.
    EXPECT_NEAR(cube->GetPixel(CubemapFace::NegativeZ, 1, 1).r, 1.0f, 1e-2f);
    EXPECT_NEAR(cube->GetPixel(CubemapFace::PositiveX, 1, 1).r, 0.0f, 1e-2f);
  }
  {
    // The group and the box are both added to scene 0 without a parent, so the loaded scene has
    // two roots, in the order they were added.
    GlbWriter glb("scene");
    glb.Scene(0, "Plan 1");
    glb.AddGroup("BakedScene", 0);
    glb.AddBox(GlbBox{"Floor", "Floor", {0, 0, 0}, {4, 0.1f, 4}, {1, 1, 1, 1}}, 0);
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromMemory(glb.Data(), "plan_android", &error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_TRUE(bundle->IsStreamedSceneAssetBundle());
    ASSERT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Plan 1"});
    // A scene bundle is opened by index into its list of scene paths; here 0 is "Plan 1".
    Scene* scene = bundle->LoadScene(0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetName(), "Plan 1");
    const std::vector<SceneObject*> roots = scene->GetRootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetName(), "BakedScene");
    // Unlike the objects of a model bundle, those of a loaded scene are active straight away, with
    // no copy to make.
    EXPECT_TRUE(roots[1]->ActiveInHierarchy());
    EXPECT_EQ(&world.GetActiveScene() == scene, false) << "the active scene stays";
    // The file holds one scene, so index 1 is past the end and yields null.
    EXPECT_EQ(bundle->LoadScene(1), nullptr);
  }
}

// A model's light (the KHR_lights_punctual extension) is a light component on its node.
void AddLight(GlbWriter& glb, int node, const std::string& type, int index = -1) {
  // With the default index of -1 the node refers to the light added here. An explicit index is
  // written as it is, even when no light stands there, which lets a test make a broken reference.
  tinygltf::Light light;
  light.type = type;
  light.color = {1.0, 0.5, 0.25};
  light.intensity = 2.5;
  light.range = 4;
  // glTF gives the outer cone as an angle in radians from the axis to the edge, so 0.5 here is
  // half of the full cone.
  light.spot.outerConeAngle = 0.5;
  glb.Model().lights.push_back(light);
  tinygltf::Value::Object ref;
  // The light is already in the list at this point, so its index is the size less one: 0 for the
  // first light of a file.
  ref["light"] = tinygltf::Value(index >= 0 ? index : static_cast<int>(glb.Model().lights.size()) - 1);
  glb.Model().nodes[static_cast<std::size_t>(node)].extensions["KHR_lights_punctual"] = tinygltf::Value(ref);
}

// Loads one lamp for each light type and checks that the light sits on the "Bulb" child with its
// colour, intensity and range unchanged.
TEST(AssetBundle, AModelsLightIsALightOnItsNode) {
  World world;
  struct Case {
    const char* type;
    LightType expected;
  } cases[] = {{"point", LightType::Point}, {"spot", LightType::Spot}, {"directional", LightType::Directional}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GlbWriter glb("model");
    const int root = glb.AddGroup("Lamp");
    glb.AddBox(GlbBox{"Shade", "Paper"}, 0, root);
    // The bulb is a bare node without a mesh, added straight to the model. Nodes are referred to
    // by index and not by pointer, because push_back may move the vector's elements.
    tinygltf::Node bulbNode;
    bulbNode.name = "Bulb";
    glb.Model().nodes.push_back(bulbNode);
    const int bulb = static_cast<int>(glb.Model().nodes.size()) - 1;
    // Without this link the bulb would not be part of the "Lamp" hierarchy, and the search through
    // the children would not reach it.
    glb.Model().nodes[static_cast<std::size_t>(root)].children.push_back(bulb);
    AddLight(glb, bulb, c.type);
    std::string error;
    AssetBundle* bundle = AssetBundle::LoadFromMemory(glb.Data(), std::string("lamp_") + c.type, &error);
    ASSERT_NE(bundle, nullptr) << error;
    auto* lamp = dynamic_cast<SceneObject*>(bundle->LoadAllAssets().front());
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetComponent<Light>(), nullptr) << "only the node that names the light";
    // The argument true includes inactive objects. It is needed because the loaded lamp is an
    // inactive template.
    const std::vector<Light*> lights = lamp->GetComponentsInChildren<Light>(true);
    ASSERT_EQ(lights.size(), 1u);
    const Light& light = *lights.front();
    EXPECT_EQ(light.GetSceneObject().GetName(), "Bulb");
    EXPECT_EQ(light.GetType(), c.expected);
    EXPECT_NEAR(light.GetColor().g, 0.5f, 1e-6f);
    EXPECT_NEAR(light.GetIntensity(), 2.5f, 1e-6f);
    EXPECT_NEAR(light.GetRange(), 4.0f, 1e-6f);
    if (c.expected == LightType::Spot) {
      // The engine's spot angle is the full cone in degrees: 2 × 0.5 rad = 1 rad, about 57.2958
      // degrees.
      EXPECT_NEAR(light.GetSpotAngle(), 57.2958f, 1e-3f);
    }
    // Unloads each bundle together with its objects, so one case's template does not stay in the
    // world during the next.
    bundle->Unload(true);
  }
}

// Two ways for a light to be unreadable: a reference to a light that is not in the file, and a
// type the loader does not know. Each must yield null and an error that contains the expected
// words.
TEST(AssetBundle, ALightThatCannotBeReadRefusesTheModel) {
  World world;
  GlbWriter missing("model");
  // The file holds a single light, at index 0, and the node asks for number 7. AddGroup returns
  // the node's index, which AddLight then uses.
  AddLight(missing, missing.AddGroup("Lamp"), "point", 7);
  GlbWriter unknown("model");
  // Here the reference is valid, so the type "area" is the one thing left to refuse.
  AddLight(unknown, unknown.AddGroup("Lamp"), "area");
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {{"missing light", missing.Data(), "names a missing light"},
               {"unknown type", unknown.Data(), "unknown type \"area\""}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, c.name, &error), nullptr) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

// Loads a set of files, each broken in one way, and checks the reason given for each. It then
// compares the number of assets and of world objects with those before the loads.
TEST(AssetBundle, BrokenFilesAreRefusedWithAReasonAndLeaveNothing) {
  World world;
  std::vector<std::uint8_t> truncated = TwoBoxModel();
  // The first half keeps the file's opening bytes, so it still passes for binary glTF and has to
  // fail later, as a file that cannot be read.
  truncated.resize(truncated.size() / 2);
  GlbWriter badIndex("model");
  badIndex.AddBox(GlbBox{"Box", "M"});
  badIndex.Model().accessors.back().count = 1000;  // the index list reads beyond its buffer
  // A small file whose accessors claim two thousand million elements is refused from its
  // bounds, before anything is made for the claim.
  GlbWriter hugePositions("model");
  hugePositions.AddBox(GlbBox{"Box", "M"});
  // The position accessor is looked up through the primitive's attribute map, so the test does not
  // depend on where the writer puts it in the accessor list.
  tinygltf::Primitive& hugePrimitive = hugePositions.Model().meshes.back().primitives[0];
  hugePositions.Model().accessors[hugePrimitive.attributes.at("POSITION")].count = 2147483647;
  GlbWriter hugeIndices("model");
  hugeIndices.AddBox(GlbBox{"Box", "M"});
  hugeIndices.Model().accessors[hugeIndices.Model().meshes.back().primitives[0].indices].count = 2147483647;
  GlbWriter unknown("sofa");
  unknown.AddGroup("X");
  GlbWriter fewFaces("cubemap");
  // A cube map needs one image for each of its six faces, and this file has one.
  fewFaces.AddImage(Texture2D(2, 2).EncodeToPNG());
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string reason;
  };
  // Each reason is a part of the expected message, so a file refused for some other cause fails
  // the test as well.
  const std::vector<Case> cases = {
      {"not glTF", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not binary glTF"},
      {"truncated", truncated, "cannot be read"},
      {"bad index", badIndex.Data(), "beyond its buffer"},
      {"huge positions", hugePositions.Data(), "2147483647 elements reads beyond its buffer"},
      {"huge indices", hugeIndices.Data(), "2147483647 elements reads beyond its buffer"},
      {"unknown kind", unknown.Data(), "\"sofa\" is unknown"},
      {"one face", fewFaces.Data(), "needs 6 images"},
  };
  Shader::Find("Standard");  // the shader is the engine's, made on its first use
  // Garbage left from building the files, such as the texture encoded above, is collected before
  // counting. Otherwise the second collection could free it and the two counts would differ for a
  // reason unrelated to the loads.
  Assets::CollectGarbage();
  const std::size_t before = Assets::Count();
  const std::size_t objects = world.AllObjects().size();
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, c.name, &error), nullptr) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  // The same collection runs again before the second count, so both counts are taken in the same
  // state.
  Assets::CollectGarbage();
  EXPECT_EQ(Assets::Count(), before) << "a refused bundle leaves no asset";
  EXPECT_EQ(world.AllObjects().size(), objects) << "nor an object";
}

// The last mesh's index list written again at `width` bytes an index into a view of its own,
// its `at`-th index set to `value` when `at` names one.
void RewriteIndices(GlbWriter& glb, int width, std::size_t at = static_cast<std::size_t>(-1), std::uint32_t value = 0) {
  tinygltf::Model& m = glb.Model();
  tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(m.meshes.back().primitives[0].indices)];
  // This reference points into bufferViews and must not be used after the push_back further down,
  // which may move the elements. It is needed only while the old indices are read.
  const tinygltf::BufferView& view = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
  std::vector<unsigned char>& buffer = m.buffers[0].data;
  std::vector<std::uint32_t> values(a.count);
  // The old list is read as 16-bit values whatever the accessor says, so the mesh must still have
  // the 2-byte indices the loop expects. A mesh already rewritten to another width would be
  // misread. memcpy is used because the bytes need not be aligned.
  for (std::size_t i = 0; i < a.count; ++i) {
    std::uint16_t v = 0;
    std::memcpy(&v, buffer.data() + view.byteOffset + a.byteOffset + 2 * i, 2);
    values[i] = v;
  }
  // The default for `at` is the largest size_t, which is never below the size, so without a
  // position the list is copied unchanged.
  if (at < values.size()) values[at] = value;
  while (buffer.size() % 4) buffer.push_back(0);
  // The buffer has just been padded to a multiple of 4, so the new view starts at an offset that
  // suits indices of 1, 2 or 4 bytes.
  tinygltf::BufferView written;
  written.buffer = 0;
  written.byteOffset = buffer.size();
  written.byteLength = values.size() * static_cast<std::size_t>(width);
  // Bytes are written lowest first, as glTF requires: 258 at width 2 becomes 2, 1. Bits above the
  // width are dropped, so a value has to fit it.
  for (const std::uint32_t v : values)
    for (int b = 0; b < width; ++b) buffer.push_back(static_cast<unsigned char>(v >> (8 * b)));
  m.bufferViews.push_back(written);
  // The accessor now refers to the view just added. Its own offset goes back to 0 because the list
  // starts at the beginning of that view; the old bytes stay in the buffer but this accessor no
  // longer reads them.
  a.bufferView = static_cast<int>(m.bufferViews.size()) - 1;
  a.byteOffset = 0;
  a.componentType = width == 1   ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE
                    : width == 2 ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                 : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

// Loads a box bundle, returns its triangle indices and removes the bundle again, so it can be
// called many times in one world. An empty result means that the file was refused, with the reason
// in `error`, or that no mesh was found.
std::vector<int> BoxTriangles(const std::vector<std::uint8_t>& bytes, std::string& error) {
  AssetBundle* bundle = AssetBundle::LoadFromMemory(bytes, "box_android", &error);
  if (!bundle) return {};
  auto* box = dynamic_cast<SceneObject*>(bundle->LoadAllAssets().front());
  // The template is inactive: its filter is found among the inactive ones.
  const MeshFilter* filter = box ? box->GetComponentInChildren<MeshFilter>(true) : nullptr;
  const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
  // The indices are copied out first, because Unload(true) destroys the bundle's objects.
  const std::vector<int> triangles = mesh ? mesh->GetTriangles() : std::vector<int>{};
  bundle->Unload(true);
  // Unloading empties the bundle but leaves the bundle object itself, so that is destroyed
  // separately.
  Object::DestroyImmediate(bundle);
  return triangles;
}

// Indices of each width read into the same triangles, read many at a time or one by one; an
// index past the vertices is refused wherever it stands in the list.
TEST(AssetBundle, IndicesOfEveryWidthReadAlikeAndAnIndexPastTheVerticesIsRefused) {
  World world;
  GlbWriter plain("model");
  plain.AddBox(GlbBox{"Box", "M"});
  std::string error;
  // The list as the writer made it is the reference for the rewritten ones.
  const std::vector<int> expected = BoxTriangles(plain.Data(), error);
  ASSERT_EQ(expected.size(), 36u) << error;
  // Each triangle's second and third corners are swapped from the file's (0, 2, 1), the first stays.
  EXPECT_EQ(std::vector<int>(expected.begin(), expected.begin() + 3), (std::vector<int>{0, 1, 2}));
  // The box has 24 vertices, so its highest index is 23 and the same list fits even in one byte.
  for (const int width : {1, 2, 4}) {
    GlbWriter glb("model");
    glb.AddBox(GlbBox{"Box", "M"});
    RewriteIndices(glb, width);
    EXPECT_EQ(BoxTriangles(glb.Data(), error), expected) << width << " bytes an index: " << error;
  }
  // 24 vertices: the first index, one in the middle of a run read at once, and the last.
  for (const int width : {1, 2, 4})
    for (const std::size_t at : {std::size_t{0}, std::size_t{5}, std::size_t{35}})
      for (const std::uint32_t value : {24u, width == 1 ? 255u : width == 2 ? 65535u : 4294967295u}) {
        // 24 is the first index past the vertices 0 to 23; the other value is the largest the
        // width can hold. 4294967295 matters most: taken as a signed 32-bit number it is -1, which
        // a check against the upper limit alone would let through.
        GlbWriter glb("model");
        glb.AddBox(GlbBox{"Box", "M"});
        RewriteIndices(glb, width, at, value);
        // The string is shared by all rounds, so it is cleared first; a message left from an
        // earlier round would satisfy the search below.
        error.clear();
        EXPECT_TRUE(BoxTriangles(glb.Data(), error).empty()) << width << " bytes, index " << at << " = " << value;
        EXPECT_NE(error.find("an index names a missing vertex"), std::string::npos) << error;
      }
}

// Contrasts the two forms of unloading: with false the loaded model stays, with true it is
// destroyed along with the bundle's contents.
TEST(AssetBundle, UnloadWithItsObjectsDestroysTheTemplate) {
  World world;
  AssetBundle* bundle = AssetBundle::LoadFromMemory(TwoBoxModel(), "chair_android");
  ASSERT_NE(bundle, nullptr);
  // A handle can still be asked about the object after it has been destroyed, which a plain
  // pointer cannot.
  Handle<Object> chair(bundle->LoadAllAssets().at(0));
  bundle->Unload(false);
  EXPECT_TRUE(chair.Exists()) << "the model outlives a plain unload";
  // After either form the bundle no longer hands out assets, even though the model itself is still
  // there.
  EXPECT_TRUE(bundle->LoadAllAssets().empty());
  // The same name can be loaded again once the first bundle has been unloaded, although the first
  // model still exists.
  AssetBundle* again = AssetBundle::LoadFromMemory(TwoBoxModel(), "chair_android");
  Handle<Object> second(again->LoadAllAssets().at(0));
  again->Unload(true);
  EXPECT_FALSE(second.Exists());
}

}  // namespace
