// Material parameter presets, their list in the right-hand slot, the furniture materials panel,
// and the octree and light gizmo figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/UpholsteryPreset.h"
#include "engine/gfx/GL.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "materials/MaterialPresets.h"
#include "materials/MaterialsManager.h"
#include "materials/MaterialsPanel.h"
#include "materials/lighting/GLRuntimeGizmos.h"
#include "materials/occlusion/BaseOctree.h"
#include "materials/occlusion/StaticRuntimeOcclusionManager.h"
#include "materials/textures/TexturesPanelController.h"
#include "scene/materials/MaterialContainer.h"

namespace {

using namespace DuduverudIzeriv;

// Opacity travels in `transperent`, where 1 is opaque. The albedo's own alpha is fixed at 1, so an
// applied alpha of 0.3 can only have come from that field.
MaterialParamsPreset Preset(const char* name, float metallic, float smoothness, float alpha) {
  MaterialParamsPreset p;
  p.name = name;
  p.albedoColor = {0.2f, 0.3f, 0.4f, 1};
  p.metallic = metallic;
  p.smoothness = smoothness;
  p.transperent = alpha;
  return p;
}

// A numbered entry of one variant, telling variants apart by name; its button reports it.
class NumberedVariant : public IUpholsteryItem {
 public:
  // May be called again on an item already in use: the preset, number and callback are simply
  // replaced.
  void InitMaterial(const Presets::UpholsteryPreset& preset, int number, OnSelect onSelect) override {
    preset_ = preset;
    number_ = number;
    onSelect_ = std::move(onSelect);
  }
  // The name alone decides equality, so two presets with one name count as the same variant
  // whatever their other values.
  bool EqualsPresset(const Presets::UpholsteryPreset& preset) const override { return preset.presetName == preset_.presetName; }
  int Number() const { return number_; }

 protected:
  // The button must already be on the object when this runs, or no listener is bound. The listener
  // reads the preset and callback at click time, so a later InitMaterial changes what a click
  // reports without binding a second listener.
  void OnCreate() override {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] {
      if (onSelect_) onSelect_(preset_);
    });
  }

 private:
  Presets::UpholsteryPreset preset_;
  int number_ = 0;
  OnSelect onSelect_;
};

// Gives null when the item is some other kind of IUpholsteryItem, so the first use in a test
// checks for that before relying on it.
NumberedVariant* Numbered(const engine::Handle<IUpholsteryItem>& item) { return dynamic_cast<NumberedVariant*>(item.Get()); }

class MaterialPresetsTest : public ::testing::Test {
 protected:
  // The manager keeps a pointer to the fixture's `presets`, not a copy, and the list later shows
  // what that pointer leads to.
  MaterialPresetsTest() {
    presets.materialPresets = {Preset("Металл", 0.9f, 0.8f, 1), Preset("Стекло", 0, 0.9f, 0.3f)};
    manager = engine::SceneObject::Create("MaterialsManager")->AddComponent<MaterialsManager>();
    manager->materialPresetsGroups = &presets;
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    controller = &CreateMaterialPresetsList(*canvas);
  }
  // The right-hand slot is static state that outlives the fixture. Without the reset the next test
  // would start with whatever this one left in it.
  ~MaterialPresetsTest() override { TexturesRightSlot::Reset(); }

  // Fetch the rows again after each fill: a new fill replaces them, and pointers collected earlier
  // would then refer to old rows.
  std::vector<MaterialPresetItem*> Rows() const {
    std::vector<MaterialPresetItem*> out;
    for (const auto& h : controller->itemsPanel->_items) out.push_back(h.Get());
    return out;
  }

  engine::World world;
  MaterialPresets presets;
  MaterialsManager* manager = nullptr;
  engine::SceneObject* canvas = nullptr;
  MaterialPresetItemsController* controller = nullptr;
};

TEST_F(MaterialPresetsTest, ThePresetsAreFoundByExactNameAndAppliedToAContainerOrAMaterial) {
  MaterialPresetsManager finder;
  finder.presets = &presets;
  // The address is compared, so the finder must return the element inside the list itself. Such a
  // pointer stops being valid if the vector reallocates.
  EXPECT_EQ(finder.GetPreset("Стекло"), &presets.materialPresets[1]);
  // Differs from the stored name just in the case of its first letter, which is enough to miss.
  EXPECT_EQ(finder.GetPreset("стекло"), nullptr);
  MaterialContainer container(engine::Material::Create(engine::Shader::Find("Standard")));
  finder.ApplyMaterialPreset("Стекло", &container);
  // Through a container the smoothness lands in the container's own field, while the alpha reaches
  // the colour of its material. The 0.3 comes from `transperent`, since the preset's albedo alpha
  // is 1.
  EXPECT_FLOAT_EQ(container.smoothness, 0.9f);
  EXPECT_FLOAT_EQ(container.material->GetColor().a, 0.3f);
  engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
  finder.ApplyMaterialPreset("Металл", m);
  EXPECT_FLOAT_EQ(m->GetFloat("_Metallic"), 0.9f);
  // The preset's smoothness is written to the shader property `_Glossiness`.
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.8f);
  EXPECT_FLOAT_EQ(m->GetColor().g, 0.3f);
  finder.ApplyMaterialPreset("Нет такого", m);  // an unknown name changes nothing
  EXPECT_FLOAT_EQ(m->GetFloat("_Metallic"), 0.9f);
}

TEST_F(MaterialPresetsTest, FillingFromAMaterialReadsOnlyWhatItHas) {
  engine::Material* source = engine::Material::Create(engine::Shader::Find("Standard"));
  source->SetColor({0.7f, 0.1f, 0.1f, 1});
  source->SetFloat("_Metallic", 0.4f);
  source->SetFloat("_Glossiness", 0.6f);
  // Metallic and smoothness start at 0, so the 0.4 and 0.6 expected below can only have been read
  // from the material.
  MaterialParamsPreset p = Preset("Из материала", 0, 0, 1);
  p.material = source;
  p.FillPropertiesFromMaterial();
  EXPECT_FLOAT_EQ(p.albedoColor.r, 0.7f);
  EXPECT_FLOAT_EQ(p.metallic, 0.4f);
  EXPECT_FLOAT_EQ(p.smoothness, 0.6f);
  MaterialParamsPreset unlit = Preset("Плоский", 0.5f, 0.5f, 1);
  // This shader has no metallic property, so there is nothing to read for it and the preset's 0.5
  // has to survive.
  unlit.material = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
  unlit.FillPropertiesFromMaterial();
  EXPECT_FLOAT_EQ(unlit.metallic, 0.5f) << "a material without the property leaves the value";
}

TEST_F(MaterialPresetsTest, TheListShowsTheManagersPresetsAndAClickHandsThePresetToTheLatestAsker) {
  std::vector<std::string> first, second;
  controller->ShowMaterialPresets([&](const MaterialParamsPreset& p) { first.push_back(p.name); });
  // Asking again while the list is open replaces the receiver as well as the rows, so the first
  // callback hears nothing of later clicks.
  controller->ShowMaterialPresets([&](const MaterialParamsPreset& p) { second.push_back(p.name); });
  EXPECT_TRUE(controller->itemsPanel->GetSceneObject().ActiveSelf());
  const std::vector<MaterialPresetItem*> rows = Rows();
  // Two presets shown twice would give four rows if the second fill appended. The assert also
  // guards the access to rows[1] below.
  ASSERT_EQ(rows.size(), 2u) << "a second fill replaces the rows";
  EXPECT_EQ(rows[1]->title->GetText(), "Стекло");
  // The row's own button reports its title.
  rows[1]->GetSceneObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<std::string>{"Стекло"}));
  // A selection arrives as a title and is looked up by name. When no preset matches, the callback
  // is not called and the count stays at 1.
  controller->OnSelectPreset("Дерево");  // a title that is no preset
  EXPECT_EQ(second.size(), 1u);
  // Hiding switches the panel's object off.
  controller->itemsPanel->HidePanel();
  EXPECT_FALSE(controller->itemsPanel->GetSceneObject().ActiveSelf());
  EXPECT_EQ(controller->itemsPanel->GetPanelName(), "");
}

TEST_F(MaterialPresetsTest, TheMaterialsPanelReusesItsItemsForTheSameFurnitureAndRenumbersThem) {
  MaterialsPanel& panel = CreateMaterialsPanel(*canvas);
  EXPECT_EQ(panel.GetPanelName(), "Материалы");
  engine::SceneObject& row = engine::ui::CreateUIObject("Row", &panel.GetTransform());
  row.AddComponent<engine::ui::Button>();
  row.AddComponent<NumberedVariant>();
  // The template itself must not appear as an entry, so it is switched off before the panel uses
  // it.
  row.SetActive(false);
  panel.materialRowTemplate = &row;
  panel.Show();  // its entries bind their buttons once they are on
  auto* sofa = engine::SceneObject::Create("Sofa")->AddComponent<FurnitureController>();
  auto* chair = engine::SceneObject::Create("Chair")->AddComponent<FurnitureController>();
  Presets::UpholsteryPreset a, b, c;
  a.presetName = "Лён";
  b.presetName = "Кожа";
  c.presetName = "Велюр";
  std::vector<std::string> chosen;
  auto choose = [&](const Presets::UpholsteryPreset& p) { chosen.push_back(p.presetName); };
  // The last argument is the furniture the items belong to. It decides on the next call whether
  // the items are reused or rebuilt.
  panel.InitMaterialPanel({a, b}, choose, sofa);
  ASSERT_EQ(panel.materials.size(), 2u);
  NumberedVariant* linen = Numbered(panel.materials[0]);
  ASSERT_NE(linen, nullptr);
  // A handle can still be asked whether its object exists after the object is destroyed. The raw
  // `linen` pointer must not be used past that point.
  const engine::Handle<NumberedVariant> linenHandle(linen);
  // Same sofa, with the presets swapped. Items are matched to presets rather than to positions:
  // the linen item keeps place 0 in `materials`, but its number becomes 2 because its preset is
  // now second.
  panel.InitMaterialPanel({b, a}, choose, sofa);
  ASSERT_EQ(panel.materials.size(), 2u);
  EXPECT_EQ(Numbered(panel.materials[0]), linen) << "the same object reuses its items";
  EXPECT_EQ(linen->Number(), 2) << "renumbered from 1 in the new order";
  EXPECT_TRUE(panel.HaveItems());
  linen->GetSceneObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  // Exactly one report, so reuse has not left the button with two listeners.
  EXPECT_EQ(chosen, (std::vector<std::string>{"Лён"}));
  // A different piece of furniture discards the old items even if a preset were shared.
  panel.InitMaterialPanel({c}, choose, chair);
  // The old item is checked a frame later, which leaves time for a destruction that is deferred to
  // the end of the frame.
  world.StepFrames(1);
  ASSERT_EQ(panel.materials.size(), 1u);
  EXPECT_FALSE(linenHandle.Exists()) << "another object rebuilds";
  EXPECT_EQ(Numbered(panel.materials[0])->Number(), 1);
  // An empty list with no callback or furniture is valid input and leaves the panel without items.
  panel.InitMaterialPanel({});
  EXPECT_FALSE(panel.HaveItems());
  panel.ClearPanel();
  EXPECT_TRUE(panel.materials.empty());
}

TEST(OctreeDepths, TheDepthIsCappedAtSevenAndASmallRegionHasNone) {
  struct Case {
    float size, minCell;
    int depth;
    float cell;
  };
  // Each level halves the cell until it reaches the minimum. 4 goes to 2, 1 and 0.5, which is
  // depth 3. 100 would need eight halvings to drop below 0.5, but the cap stops at seven with 100
  // / 128 = 0.78125. A region of 0.5 or 0.4 is already at or under the minimum, so it is not split
  // and the cell is the region itself.
  const Case cases[] = {{100, 0.5f, 7, 0.78125f}, {0.5f, 0.5f, 0, 0.5f}, {0.4f, 0.5f, 0, 0.4f}, {4, 0.5f, 3, 0.5f}};
  for (const Case& c : cases) {
    engine::World world;
    engine::SceneObject* o = engine::SceneObject::Create("Grid");
    auto* manager = o->AddComponent<StaticRuntimeOcclusionManager>();
    // Depth and cell size are worked out from the fields when asked for, so setting them after the
    // component is added is enough.
    manager->m_octreeSize = c.size;
    manager->m_minCellSize = c.minCell;
    EXPECT_EQ(manager->GetHierarchyDepth(), c.depth) << c.size;
    EXPECT_FLOAT_EQ(manager->GetResultCellSize(), c.cell) << c.size;
  }
}

TEST(OctreeDepths, TwoSplitsGiveSixtyFourLeavesAndCellsBelowLevelSixteenStayWhole) {
  BaseOctree octree(16, engine::Vector3::Zero());
  EXPECT_TRUE(octree.GenerateNewLevel());
  EXPECT_TRUE(octree.GenerateNewLevel());
  // Each new level splits every leaf into eight: 1, 8, 64.
  EXPECT_EQ(octree.GetLastLevelCells().size(), 64u);
  // Down one branch to level 16: that leaf splits no further.
  BaseOctree deep(1, engine::Vector3::Zero());
  BaseOctree::Cell* cell = deep.Root();
  // Follows one child per level, because filling sixteen whole levels would mean 8 to the power 16
  // cells.
  while (cell->Level() < 16) {
    ASSERT_TRUE(cell->InitChilds()) << cell->Level();
    cell = cell->Childs()[7];
  }
  // The identifier has 16 bytes and each level uses one, so a child at level 17 would have no byte
  // to go in.
  EXPECT_FALSE(cell->InitChilds());
  EXPECT_TRUE(cell->IsLastLevel());
  // A child's byte is its index plus one, so taking index 7 at each step writes 8 sixteen times.
  std::array<std::uint8_t, 16> all8{};
  all8.fill(8);
  EXPECT_EQ(cell->ID().bytes, all8) << "sixteen levels fill the identifier";
}

TEST(SpotGizmo, ASpotOfRange10AndAngle90DrawsAConeOfHeight10AndRadius10) {
  engine::World world;
  engine::SceneObject* lamp = engine::SceneObject::Create("Spot");
  auto* light = lamp->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Spot);
  light->SetRange(10);
  // The angle is the full opening of the cone, so the radius at its end is 10 * tan(45 degrees) =
  // 10.
  light->SetSpotAngle(90);
  auto* gizmo = lamp->AddComponent<SpotLightRuntimeGizmo>();
  gizmo->Init(light);
  // Drops anything drawn earlier, so the batches taken below hold this gizmo's lines alone.
  engine::GL::ClearFrame();
  gizmo->Draw();
  std::vector<engine::GL::Batch> batches = engine::GL::TakeBatches(false);
  ASSERT_FALSE(batches.empty());
  float farthestForward = 0, widest = 0;
  for (const engine::GL::Batch& b : batches)
    for (const engine::Vector3& p : b.positions) {
      // The lamp stands unrotated at the origin, so z is the distance along the beam and the x-y
      // length is the distance from its axis.
      farthestForward = std::max(farthestForward, p.z);
      widest = std::max(widest, std::sqrt(p.x * p.x + p.y * p.y));
    }
  EXPECT_NEAR(farthestForward, 10, 1e-3f);
  EXPECT_NEAR(widest, 10, 1e-3f);
}

TEST(SpotGizmo, APerspectiveCameraLookingAwayFromASphereSeesOnlyItsThreeCircles) {
  engine::World world;
  auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->GetTransform().SetPosition({0, 0, -10});  // looks along +z, away from nothing behind it
  // Turned half round, the camera at z = -10 faces -z, with the sphere at the origin behind it.
  camera->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
  engine::GL::ClearFrame();
  GLRuntimeGizmos::DrawWireSphereGL(camera, engine::Vector3::Zero(), engine::Quaternion::Identity(), {1, 1, 1},
                                    engine::Color::White());
  std::size_t points = 0;
  for (const engine::GL::Batch& b : engine::GL::TakeBatches(false)) points += b.positions.size();
  // Three circles of 64 segments with two end points each: 384 points.
  EXPECT_EQ(points, 3u * 64 * 2);
  camera->GetTransform().SetRotation(engine::Quaternion::Identity());  // now facing the sphere
  engine::GL::ClearFrame();
  GLRuntimeGizmos::DrawWireSphereGL(camera, engine::Vector3::Zero(), engine::Quaternion::Identity(), {1, 1, 1},
                                    engine::Color::White());
  points = 0;
  for (const engine::GL::Batch& b : engine::GL::TakeBatches(false)) points += b.positions.size();
  // Facing the sphere adds a fourth circle of the same 64 segments, for 512 points.
  EXPECT_EQ(points, 4u * 64 * 2);
}

}  // namespace
