// Tests of the anchored preservers a module resize configuration makes when it is created: walls,
// partitions, facades and box facades keep their size on the named axes, and the room object
// that places the model records their anchors against itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/resize/ScalePreserver.h"
#include "furniture/resize/ScalePreserverConfig.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

// Builds one module whose walls, partitions, facades and drawer box are named in a resize
// configuration, then checks what activation makes of them. The parts are set up first and the
// module is activated afterwards, which is when the anchored preservers, their axis flags and the
// tag change are expected. One table pairs each configured part with its axes and also serves the
// later anchor check, where a fake box on a separate room object is handed to the configuration.
// That box is its own component, so the recorded box can be compared by pointer.
class FakeBox : public engine::Component, public IFurnitureBox {
 public:
  engine::Component& BoxComponent() override { return *this; }
  engine::Vector3 BoxLocalSize() const override { return {0.6f, 0.8f, 0.5f}; }
  void SetBoxScale(float, float, float) override {}
};

struct Axes {
  bool x, y, z;
};

TEST(ScalePreserverConfigAnchorsTest, WallsPartitionsAndFacadesBecomeAnchoredPreserversOnTheirAxes) {
  engine::World world;
  SceneObject* module = SceneObject::Create("Модуль");
  // Inactive while it is filled, because the configuration reads its parts on creation; activated
  // first, it would find empty fields.
  module->SetActive(false);
  auto* config = module->AddComponent<ScalePreserverConfig>();
  auto part = [&](const std::string& name) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetParent(&module->GetTransform(), false);
    o->SetTag("NotSkin");
    return o;
  };
  SceneObject* top = part("Верх");
  SceneObject* left = part("Левая");
  SceneObject* back = part("Задняя");
  SceneObject* vertical = part("Стойка");
  SceneObject* shelf = part("Полка");
  SceneObject* facade = part("Фасад");
  SceneObject* drawer = part("Фасад ящика");
  SceneObject* loose = part("Ручка");
  config->m_topWall = top;
  config->m_leftWall = left;
  config->m_backWall = back;
  // The null partition here and the facade entry without an object below must be skipped: nine
  // entries are configured, seven preservers are expected.
  config->m_verticalPartitions = {vertical, nullptr};
  config->m_horizontalPartitions = {shelf};
  ScalePreserverConfig::PreserverData facadeData;
  facadeData.m_object = facade;
  facadeData.preserveY = false;
  config->m_facades = {facadeData, ScalePreserverConfig::PreserverData{}};
  ScalePreserverConfig::BoxData box;
  box.m_facade.m_object = drawer;
  box.m_facade.preserveX = false;
  config->m_verticalBoxes = {box};
  module->SetActive(true);

  struct Case {
    SceneObject* object;
    Axes axes;
  };
  // Walls and partitions keep just their thickness axis, while the facade and the drawer front
  // lose only the axis switched off above.
  const std::vector<Case> cases = {{top, {false, true, false}},     {left, {true, false, false}},
                                   {back, {false, false, true}},    {vertical, {true, false, false}},
                                   {shelf, {false, true, false}},   {facade, {true, false, true}},
                                   {drawer, {false, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->GetName());
    const auto* p = c.object->GetComponent<ScalePreserver>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->m_bUseAnchors);
    EXPECT_EQ(p->preserveX, c.axes.x);
    EXPECT_EQ(p->preserveY, c.axes.y);
    EXPECT_EQ(p->preserveZ, c.axes.z);
    EXPECT_EQ(c.object->GetTag(), "Untagged");
    EXPECT_TRUE(config->ContainsPreserver(p));
  }
  EXPECT_EQ(loose->GetComponent<ScalePreserver>(), nullptr);
  EXPECT_EQ(config->m_preserversList.size(), cases.size());
  EXPECT_FALSE(config->ContainsPreserver(nullptr));

  // The placing room object records the anchors against itself.
  SceneObject* roomObject = SceneObject::Create("Объект");
  auto* bo = roomObject->AddComponent<FakeBox>();
  config->InitAnchors(bo);
  for (const Case& c : cases) EXPECT_EQ(c.object->GetComponent<ScalePreserver>()->m_boxObj.Get(), bo);
  // A null box must be tolerated; the test passes here by not crashing.
  config->InitAnchors(nullptr);
}

}  // namespace
}  // namespace DuduverudIzeriv
