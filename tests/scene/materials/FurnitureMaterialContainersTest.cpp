// Tests of the editable material containers of placed furniture: made once from the pieces' own
// materials without dimension lines, the custom list of a composite joined by material name,
// added materials, a dropped texture as one recorded change, and the changed containers written
// with the saved state and read back by name and place; a texture the user gave a material is held
// against the model's own picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "content/TextureContainer.h"
#include "core/base/Provider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureMaterialContainers.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "tests/furniture/FurnitureTestSupport.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

// Each call makes a separate material, so two materials of one name can show whether a lookup goes
// by name or by identity.
engine::Material* Named(const std::string& name) {
  engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
  m->SetName(name);
  return m;
}

// Hangs one renderer below the parent with the materials in the given order. That order matters to
// the tests, because containers are later told apart by their place.
void AddRenderer(SceneObject& parent, const std::string& name, const std::vector<std::string>& materials) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  std::vector<engine::Material*> list;
  for (const std::string& m : materials) list.push_back(Named(m));
  o->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(list);
}

// Keeps the order of the containers, so comparing the result checks their sequence as well as
// their names.
std::vector<std::string> Names(const std::vector<MaterialContainer*>& list) {
  std::vector<std::string> out;
  for (const MaterialContainer* mc : list) out.push_back(mc->materialName);
  return out;
}

// The two items differ in whether custom materials are allowed: custom turns them on and plain
// keeps its default. Pieces hold plain pointers to these items, which is why the items are members
// of the fixture and not locals of a helper.
class FurnitureMaterialContainersTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture custom, plain;

  void SetUp() override {
    custom.enableCustomMaterials = true;
    // Installs the service that tests reach through the provider; TearDown takes it out again.
    FurnitureMaterialContainers::Register();
  }
  void TearDown() override {
    Provider<IFurnitureMaterialContainers>::Set(nullptr);
    // The hook is static and one test fills it with a lambda that refers to its own locals, so it
    // must not outlive that test.
    FurnitureMaterialContainers::recordTextureChange = nullptr;
  }
  // Builds a placed piece: a scene object with a room object and a controller, and a renderer on a
  // child object. The materials therefore sit one level below the controller, where the containers
  // have to find them.
  FurnitureController* Piece(const std::string& name, Furniture& item, const std::vector<std::string>& materials) {
    SceneObject* o = SceneObject::Create(name);
    auto* ro = o->AddComponent<testing::FakeRoomObject>();
    auto* fc = o->AddComponent<FurnitureController>();
    fc->furnitureModel = &item;
    fc->SetRoomObject(ro);
    AddRenderer(*o, name + " корпус", materials);
    return fc;
  }
};

TEST_F(FurnitureMaterialContainersTest, ContainersAreMadeOnceFromTheOwnMaterialsWithoutDimensionLines) {
  FurnitureController* fc = Piece("Шкаф", custom, {"Корпус", "Фасад"});
  // Renderers with these names are dimension lines. Four materials go in and two containers come
  // out, so the arrow and cap materials must not be offered for editing.
  AddRenderer(fc->GetSceneObject(), "ArrowLine 1", {"Стрелка"});
  AddRenderer(fc->GetSceneObject(), "capLine", {"Засечка"});
  auto& containers = FurnitureMaterialContainers::Of(*fc);
  // Asking twice for the same controller has to return the same component, otherwise edits made
  // through one reference would be missing from the other.
  EXPECT_EQ(&FurnitureMaterialContainers::Of(*fc), &containers);
  const std::vector<MaterialContainer*> list = containers.GetMaterials(true);
  // The suffix shows that the containers hold the renderer's own instances and not the shared
  // materials, so changing a colour here does not recolour other users of the shared one.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Корпус (Instance)", "Фасад (Instance)"}));
  // With containers already present the call reports false and leaves them in place. The next line
  // compares pointers, so rebuilding equal containers would fail too.
  EXPECT_FALSE(containers.TryInitMaterialContainers(true));
  EXPECT_EQ(containers.GetMaterials(true), list);
  EXPECT_EQ(containers.GetFirstMaterial(), list.front());
  for (const MaterialContainer* mc : list) EXPECT_FALSE(mc->Changed);

  // A controller with no renderer, item or room object makes no containers, and its first material
  // is null.
  SceneObject* empty = SceneObject::Create("Пусто");
  auto* none = empty->AddComponent<FurnitureController>();
  EXPECT_FALSE(FurnitureMaterialContainers::Of(*none).TryInitMaterialContainers(true));
  EXPECT_EQ(FurnitureMaterialContainers::Of(*none).GetFirstMaterial(), nullptr);
}

TEST_F(FurnitureMaterialContainersTest, TheCustomListRelatesTheRootsOwnAndJoinsChildrenByMaterialName) {
  FurnitureController* root = Piece("Кухня", custom, {"Фасад", "Корпус"});
  FurnitureController* child = Piece("Модуль", custom, {"Фасад", "Стекло"});
  FurnitureController* fixed = Piece("Мойка", plain, {"Металл"});
  // The root brings two materials. The child's facade joins the root's facade by name, its glass
  // is new, and the metal of the fixed piece stays out because its item allows no custom
  // materials. Five materials therefore give three entries, the root's own first.
  root->AttachChild(child, false);
  root->AttachChild(fixed, false);
  auto& containers = FurnitureMaterialContainers::Of(*root);
  const std::vector<MaterialContainer*> list = containers.GetCustomMaterials();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Фасад (Instance)", "Корпус (Instance)", "Стекло (Instance)"}));
  EXPECT_EQ(list[0]->RelatedMaterialsContainersCount(), 1);  // the root's other one
  // Two kinds of relation are kept apart: the root's own containers are related as containers,
  // while a child's material of the same name is attached as a bare material.
  const MaterialContainer* childFacade = FurnitureMaterialContainers::Of(*child).GetMaterials(true)[0];
  EXPECT_EQ(list[0]->RelatedMaterials(), (std::vector<engine::Material*>{childFacade->material.Get()}));

  containers.ClearCachedCustomMaterials();
  // Clearing the cache must also undo the joins it made. The root's container itself lives on, so
  // the pointer in the list is still usable.
  EXPECT_TRUE(list[0]->RelatedMaterials().empty());
  // A piece whose item allows no custom materials and has no children offers none.
  EXPECT_TRUE(FurnitureMaterialContainers::Of(*fixed).GetCustomMaterials().empty());
}

TEST_F(FurnitureMaterialContainersTest, AnAddedMaterialJoinsTheContainerOfItsNameOrMakesOne) {
  FurnitureController* fc = Piece("Шкаф", custom, {"Корпус"});
  auto& containers = FurnitureMaterialContainers::Of(*fc);
  containers.TryInitMaterialContainers(true);
  // Carries the name without the instance suffix, so joining the existing container shows that the
  // suffix is ignored when names are matched.
  engine::Material* sameName = Named("Корпус");
  containers.AddMaterial(sameName);
  // Adding the same material again and adding null both change nothing: one container remains,
  // with one related material.
  containers.AddMaterial(sameName);
  containers.AddMaterial(nullptr);
  std::vector<MaterialContainer*> list = containers.GetMaterials(true);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->RelatedMaterials(), (std::vector<engine::Material*>{sameName}));
  containers.AddMaterial(Named("Полка"));
  // The new container takes the given material itself and makes no instance of it, hence the name
  // without the suffix.
  EXPECT_EQ(Names(containers.GetMaterials(true)), (std::vector<std::string>{"Корпус (Instance)", "Полка"}));
}

TEST_F(FurnitureMaterialContainersTest, ADroppedTextureIsOneRecordedChangeOfItsMaterialsContainer) {
  FurnitureController* fc = Piece("Шкаф", custom, {"Корпус", "Фасад"});
  auto& containers = FurnitureMaterialContainers::Of(*fc);
  std::vector<MaterialContainer*> recorded;
  FurnitureMaterialContainers::recordTextureChange = [&](MaterialContainer* mc, TextureContainer*) { recorded.push_back(mc); };
  TextureContainer oak("textures/oak.jpg");
  engine::Texture2D* t = engine::Texture2D::Create(2, 2);
  oak.texture = t;
  const std::vector<MaterialContainer*> list = containers.GetMaterials(true);
  containers.SetCustomMaterialTexture(list[1]->material.Get(), &oak);
  // Of the three calls only the first counts. A material that belongs to no container of this
  // piece is ignored, and so is a null texture, which must not wipe the body's present one.
  containers.SetCustomMaterialTexture(Named("Чужой"), &oak);
  containers.SetCustomMaterialTexture(list[0]->material.Get(), nullptr);
  EXPECT_EQ(recorded, (std::vector<MaterialContainer*>{list[1]}));
  // The hook only notes the container, so the texture found on the material was put there by the
  // call itself.
  EXPECT_EQ(list[1]->material->GetMainTexture(), t);
  EXPECT_EQ(list[1]->textureUrl, "textures/oak.jpg");
}

TEST_F(FurnitureMaterialContainersTest, ChangedContainersAreSavedByPlaceAndReadBackByNameAndPlace) {
  // Two materials share a name, so the name alone cannot say which one was changed; the saved
  // place has to decide.
  FurnitureController* fc = Piece("Шкаф", custom, {"Корпус", "Фасад", "Фасад"});
  std::vector<MaterialContainer*> list = FurnitureMaterialContainers::Of(*fc).GetMaterials(true);
  ASSERT_EQ(list.size(), 3u);
  list[2]->SetColor(engine::Color(1, 0, 0, 1), false);
  const auto data = fc->Serialize();
  ASSERT_NE(data, nullptr);
  // Three containers exist but one was changed, so one record is written. Its id is the zero-based
  // place, 2 for the third material.
  ASSERT_EQ(data->materialsContainers.size(), 1u);
  EXPECT_NE(data->materialsContainers[0].find("\"id\":2"), std::string::npos);

  // The same piece again: only the container of that name at that place takes the colour.
  FurnitureController* again = Piece("Шкаф", custom, {"Корпус", "Фасад", "Фасад"});
  testing_support::LogCapture log;
  auto restored = *data;
  // A record that cannot be parsed follows the good one. It must be logged and skipped without
  // stopping the restore.
  restored.materialsContainers.push_back("{ broken");
  again->Deserialize(&restored);
  std::vector<MaterialContainer*> read = FurnitureMaterialContainers::Of(*again).GetMaterials(true);
  EXPECT_EQ(read[2]->material->GetColor(), engine::Color(1, 0, 0, 1));
  // The second facade has the right name but the wrong place, so it keeps its colour.
  EXPECT_NE(read[1]->material->GetColor(), engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Saved material container skipped"));

  // Items without custom materials write none.
  FurnitureController* fixed = Piece("Мойка", plain, {"Металл"});
  // The container exists and really is changed here, which shows that the item's setting, not the
  // lack of a change, keeps the list empty.
  FurnitureMaterialContainers::Of(*fixed).GetMaterials(true)[0]->SetColor(engine::Color(0, 1, 0, 1), false);
  EXPECT_TRUE(fixed->Serialize()->materialsContainers.empty());
}

TEST_F(FurnitureMaterialContainersTest, OnlyAMaterialTheUserGaveATextureHoldsItAgainstTheModelsOwnPicture) {
  FurnitureController* fc = Piece("Стол", custom, {"Столешница", "Ножки"});
  IFurnitureMaterialContainers* service = Provider<IFurnitureMaterialContainers>::Get();
  ASSERT_NE(service, nullptr);
  // The shared material is fetched before any container exists, so it is the model's own and not
  // an instance.
  engine::Material* top = fc->GetSceneObject().GetComponentInChildren<engine::MeshRenderer>()->GetSharedMaterials()[0];
  // Before any container is made none holds, and asking makes none.
  EXPECT_FALSE(service->HoldsUserTexture(*fc, top));
  // The question must be free of side effects: creating the component here would make containers
  // for every piece that is merely asked about.
  EXPECT_EQ(fc->GetSceneObject().GetComponent<FurnitureMaterialContainers>(), nullptr);
  const std::vector<MaterialContainer*> list = FurnitureMaterialContainers::Of(*fc).GetMaterials(true);
  EXPECT_FALSE(service->HoldsUserTexture(*fc, top)) << "the model's own materials as they came";
  TextureContainer brick("file:///home/user/Textures/brick.png");
  brick.texture = engine::Texture2D::Create(2, 2);
  FurnitureMaterialContainers::Of(*fc).SetCustomMaterialTexture(list[0]->material.Get(), &brick);
  EXPECT_TRUE(service->HoldsUserTexture(*fc, list[0]->material.Get()));
  // A different material object is recognised by name alone, again without the instance suffix.
  // Matching by pointer would answer false here.
  EXPECT_TRUE(service->HoldsUserTexture(*fc, Named("Столешница"))) << "the model's material of that name";
  EXPECT_FALSE(service->HoldsUserTexture(*fc, list[1]->material.Get()));
  EXPECT_FALSE(service->HoldsUserTexture(*fc, nullptr));
}

}  // namespace
}  // namespace DuduverudIzeriv
