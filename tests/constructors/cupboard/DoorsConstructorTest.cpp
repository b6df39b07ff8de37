// The sliding doors: the set's doors on two rails, the door's box, frame, panels and dividers,
// panel heights, texture rectangles and spreading, the slide with its rail neighbours, the
// record (with short and broken ones), doors whose object is gone, materials and the bake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constructors/cupboard/doors/CDCDoorAnimation.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CDCDoorSegment.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "furniture/parts/BoundedScale.h"
#include "ui/toolkit/CustomInput.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Cupboard::Doors;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::ExpectNear;

// Builds door sets on their own, without a wardrobe around them. Every test has a fresh world, and
// one test may make several sets side by side, since each gets its own root object.
class DoorsTest : public ::testing::Test {
 protected:
  // Init makes the doors and their panels at once. With no panel material given, the set falls
  // back on a standard one.
  CupboardDoorsConstuctor* MakeSet(int doors, engine::Material* panel = nullptr) {
    SceneObject* root = SceneObject::Create("CpbDoors");
    auto* set = root->AddComponent<CupboardDoorsConstuctor>();
    set->Init(doors, panel);
    return set;
  }
  // A texture read from PNG bytes, as the texture loader makes them.
  engine::Texture2D* PngTexture(const engine::Color& colour) {
    // The local texture only serves to produce the PNG bytes; the one returned is filled by
    // decoding them. Its 2 × 2 size is replaced by whatever the image holds.
    engine::Texture2D source(2, 2);
    for (int x = 0; x < 2; ++x)
      for (int y = 0; y < 2; ++y) source.SetPixel(x, y, colour);
    source.Apply();
    const std::vector<std::uint8_t> png = source.EncodeToPNG();
    engine::Texture2D* t = engine::Texture2D::Create(2, 2);
    // An ASSERT would not compile here, because it returns without a value from a function that
    // must return a texture.
    EXPECT_TRUE(t->LoadImage(png));
    return t;
  }
  // Panel shares of the door's height in panel order, which runs from top to bottom.
  static std::vector<float> Shares(const CDCDoorObject& door) {
    std::vector<float> out;
    for (const CDCDoorSegment* s : door.Segments()) out.push_back(s->Proportion());
    return out;
  }

  engine::World world;
};

TEST_F(DoorsTest, ASetHasAtLeastTwoDoorsEachWithFourPanelsThreeDividersAndAFrame) {
  struct Case {
    int asked, made;
  };
  // Counts below two are raised to two, since sliding doors need a second one to slide past.
  for (const Case c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{5, 5}}) {
    CupboardDoorsConstuctor* set = MakeSet(c.asked);
    EXPECT_EQ(set->DoorsCount(), c.made) << c.asked;
  }
  CupboardDoorsConstuctor* set = MakeSet(2);
  CDCDoorObject* door = set->Doors()[0];
  EXPECT_EQ(door->GetSceneObject().GetName(), "CDC_DOOR_0");
  EXPECT_EQ(set->Doors()[1]->GetSceneObject().GetName(), "CDC_DOOR_1");
  ASSERT_EQ(door->SegmentsCount(), 4);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(door->Segments()[static_cast<std::size_t>(j)]->GetSceneObject().GetName(), "DoorSegment " + std::to_string(j));
    EXPECT_FLOAT_EQ(door->Segments()[static_cast<std::size_t>(j)]->Proportion(), 0.25f);
  }
  EXPECT_EQ(door->innerBorders.size(), 3u);
  // Four panels have three dividers between them, while the frame has four bars whatever the
  // number of panels.
  ASSERT_EQ(door->outerBorders.size(), 4u);
  EXPECT_EQ(door->outerBorders[0].Object()->GetName(), "DoorBorder");
  EXPECT_NE(door->BoxColl(), nullptr);
  ASSERT_NE(door->GetSceneObject().GetComponent<engine::Rigidbody>(), nullptr);
  // The body is kinematic, so physics does not push the door and its slide alone decides where it
  // is.
  EXPECT_TRUE(door->GetSceneObject().GetComponent<engine::Rigidbody>()->IsKinematic());
  EXPECT_NE(door->DoorAnim(), nullptr);
}

// SetDoorsCount returns whether it rebuilt. A refused count keeps the same door objects and their
// edits, here two panels in door 0; a rebuild destroys them all and starts again from four panels
// each.
TEST_F(DoorsTest, ThePresentCountIsRefusedAndKeepsTheDoorsAnyOtherRebuildsThem) {
  CupboardDoorsConstuctor* set = MakeSet(3);
  set->Doors()[0]->SetSegmentsCount(2);
  // The handle survives the rebuild and tells whether the old door is gone, which the raw pointer
  // could not.
  const engine::Handle<CDCDoorObject> first(set->Doors()[0]);
  EXPECT_FALSE(set->SetDoorsCount(3));
  EXPECT_TRUE(first.Exists());
  EXPECT_EQ(set->Doors()[0]->SegmentsCount(), 2);
  EXPECT_TRUE(set->SetDoorsCount(4));
  EXPECT_FALSE(first.Exists());
  EXPECT_EQ(set->DoorsCount(), 4);
  EXPECT_EQ(set->Doors()[0]->SegmentsCount(), 4);
}

TEST_F(DoorsTest, DoorsAlternateRailsAndSlideByTheirWidth) {
  CupboardDoorsConstuctor* set = MakeSet(3);
  std::vector<Vector3> reports;
  set->onSizeChanged.Add([&](const Vector3& v) { reports.push_back(v); });
  // The arguments run height, depth, width. The depth of 0.1 is split between the two rails, so
  // each door is 0.05 thick and its centre lies 0.025 in front of or behind the middle.
  set->SetSize(2.4f, 0.1f, 2.0f);
  const float w = 2.0f / 3;
  const Vector3 centres[3] = {{-w, 0, 0.025f}, {0, 0, -0.025f}, {w, 0, 0.025f}};
  // Door 0 has nothing on its left and slides right by one width; the others slide left. Each so
  // ends up over the door next to it, which runs on the other rail.
  const float slides[3] = {w, -w, -w};
  for (std::size_t i = 0; i < 3; ++i) {
    CDCDoorObject* door = set->Doors()[i];
    ExpectNear(door->GetTransform().GetLocalPosition(), centres[i]);
    EXPECT_NEAR(door->Width(), w, 1e-5f);
    EXPECT_FLOAT_EQ(door->Height(), 2.4f);
    EXPECT_FLOAT_EQ(door->Depth(), 0.05f);
    ExpectNear(door->DoorAnim()->moveVector, Vector3(slides[i], 0, 0));
    ExpectNear(door->DoorAnim()->startPos, centres[i]);
  }
  // Changing the thickness lays the doors out again and reports a second time. The depth becomes 2
  // × 0.04 = 0.08, and the report is ordered width, height, depth, unlike the arguments of
  // SetSize.
  set->DoorThickness(0.04f);
  ASSERT_EQ(reports.size(), 2u);
  ExpectNear(reports[1], Vector3(2.0f, 2.4f, 0.08f));
  ExpectNear(set->AreaBounds().size(), Vector3(2.0f, 2.4f, 0.08f));
  ExpectNear(set->AreaBounds().center, Vector3::Zero());
}

TEST_F(DoorsTest, PanelsDividersAndFrameFillTheDoorFront) {
  CupboardDoorsConstuctor* set = MakeSet(2);
  set->SetSize(2.4f, 0.1f, 1.6f);  // doors 0.8 × 2.4 × 0.05
  CDCDoorObject* door = set->Doors()[0];
  const std::vector<CDCDoorSegment*> panels = door->Segments();
  // Of the height 2.4, margins of 0.02 at top and bottom and three dividers of 0.02 leave 2.3, or
  // 0.575 a panel. The first centre is 1.2 − 0.02 − 0.2875 = 0.8925, and each next one lies 0.575
  // + 0.02 = 0.595 lower.
  const float ys[4] = {0.8925f, 0.2975f, -0.2975f, -0.8925f};
  for (std::size_t k = 0; k < 4; ++k) {
    // The door's front face is at z −0.025, and the panel lies 0.001 before it so that the two
    // surfaces do not coincide.
    ExpectNear(panels[k]->Trs().GetLocalPosition(), Vector3(0, ys[k], -0.026f));
    ExpectNear(panels[k]->quadGO->GetTransform().GetLocalScale(), Vector3(0.8f, 0.575f, 1));
  }
  // A divider's centre is half its thickness below the panel above it: 0.8925 − 0.2875 − 0.01 =
  // 0.595.
  const float dividers[3] = {0.595f, 0, -0.595f};
  for (std::size_t k = 0; k < 3; ++k) {
    ExpectNear(door->innerBorders[k].Bs()->LocalPosition(), Vector3(0, dividers[k], -0.03f));
    ExpectNear(door->innerBorders[k].Bs()->Scale(), Vector3(0.8f, 0.02f, 0.009f));
  }
  // The bars are 0.03 wide and lie inside the door's outline, so their centres are at 1.2 − 0.015
  // = 1.185 and 0.4 − 0.015 = 0.385. The uprights run the full height, and the top and bottom bars
  // fit between them: 0.8 − 0.06 = 0.74.
  const Vector3 bars[4][2] = {{{0, 1.185f, -0.03f}, {0.74f, 0.03f, 0.01f}},
                              {{0, -1.185f, -0.03f}, {0.74f, 0.03f, 0.01f}},
                              {{0.385f, 0, -0.03f}, {0.03f, 2.4f, 0.01f}},
                              {{-0.385f, 0, -0.03f}, {0.03f, 2.4f, 0.01f}}};
  for (std::size_t k = 0; k < 4; ++k) {
    ExpectNear(door->outerBorders[k].Bs()->LocalPosition(), bars[k][0]);
    ExpectNear(door->outerBorders[k].Bs()->Scale(), bars[k][1]);
  }
  door->SetSegmentsCount(1);
  ExpectNear(door->Segments()[0]->Trs().GetLocalPosition(), Vector3(0, 0, -0.026f));
  // A single panel has no dividers to make room for, so only the two margins come off.
  EXPECT_NEAR(door->Segments()[0]->Height(), 2.4f - 0.04f, 1e-5f);
  EXPECT_TRUE(door->innerBorders.empty());
}

TEST_F(DoorsTest, APanelHeightTakesItsShareAndTheOthersShareTheRest) {
  CupboardDoorsConstuctor* set = MakeSet(2);
  set->SetSize(2.4f, 0.1f, 1.6f);
  CDCDoorObject* door = set->Doors()[0];
  CDCDoorSegment* top = door->Segments()[0];
  // A panel's share is its height divided by MaxHeight. Setting it to 0.4 leaves 0.6, which the
  // three other panels split evenly into 0.2 each.
  top->Height(0.4f * top->MaxHeight());
  EXPECT_NEAR(top->Proportion(), 0.4f, 1e-5f);
  for (std::size_t k = 1; k < 4; ++k) EXPECT_NEAR(door->Segments()[k]->Proportion(), 0.2f, 1e-5f);
  // The panels still fill the door: the bottom one ends at the bottom margin.
  CDCDoorSegment* bottom = door->Segments()[3];
  EXPECT_NEAR(bottom->Trs().GetLocalPosition().y - bottom->Height() / 2, -1.2f + 0.02f, 1e-4f);

  door->SetSegmentsCount(4);  // the present count: nothing changes
  EXPECT_NEAR(door->Segments()[0]->Proportion(), 0.4f, 1e-5f);
  door->SetSegmentsCount(3);
  // A height beyond the door is cut to a share of 1. The other panels then stay at the 1/3 they
  // were given when the count changed to three.
  door->Segments()[1]->Height(10);
  EXPECT_FLOAT_EQ(door->Segments()[1]->Proportion(), 1.0f);
  EXPECT_NEAR(door->Segments()[0]->Proportion(), 1.0f / 3, 1e-5f) << "nothing is left to share";

  // The same panel of every door.
  door->Segments()[0]->SetHeight(0.5f * set->Doors()[1]->Segments()[0]->MaxHeight(), 0, true);
  // Door 1 still has its four panels although door 0 now has three. Its first panel gets 0.5, and
  // its three others split the remaining 0.5.
  EXPECT_NEAR(set->Doors()[1]->Segments()[0]->Proportion(), 0.5f, 1e-5f);
  EXPECT_NEAR(set->Doors()[1]->Segments()[1]->Proportion(), 0.5f / 3, 1e-5f);

  // A negative count is taken as zero: no panels, no dividers and an empty list in the record.
  door->SetSegmentsCount(-3);
  EXPECT_EQ(door->SegmentsCount(), 0);
  EXPECT_TRUE(door->innerBorders.empty());
  EXPECT_TRUE(door->Serialize().segments.empty());
}

TEST_F(DoorsTest, TextureRectanglesStackThePanelsInTheirDoorsColumn) {
  CupboardDoorsConstuctor* set = MakeSet(2);
  CDCDoorObject* door = set->Doors()[1];
  door->SetSegmentsCount(3);
  // The shares are set directly, without the even split that Height makes among the others, so
  // they have to add up to 1 here.
  const float shares[3] = {0.5f, 0.3f, 0.2f};
  for (std::size_t k = 0; k < 3; ++k) door->Segments()[k]->Proportion(shares[k]);
  door->UpdateSegmentsTexturesRects();
  // Rectangles count doors along x and shares of the height along y, measured from the bottom. In
  // door 1 the top panel starts above the 0.3 and 0.2 below it, at 0.5, the middle one at 0.2 and
  // the bottom one at 0.
  const engine::Rect expected[3] = {{1, 0.5f, 1, 0.5f}, {1, 0.2f, 1, 0.3f}, {1, 0, 1, 0.2f}};
  for (std::size_t k = 0; k < 3; ++k) {
    const engine::Rect& r = door->Segments()[k]->TextureRect();
    EXPECT_NEAR(r.x, expected[k].x, 1e-5f);
    EXPECT_NEAR(r.y, expected[k].y, 1e-5f);
    EXPECT_NEAR(r.width, expected[k].width, 1e-5f);
    EXPECT_NEAR(r.height, expected[k].height, 1e-5f);
  }
}

TEST_F(DoorsTest, EachDoorShowsItsSliceOfThePanelMaterialAndATextureSpreadsOverThePanelsShowingIt) {
  engine::Material* panel = engine::Material::Create(engine::Shader::Find("Standard"));
  CupboardDoorsConstuctor* three = MakeSet(3, panel);
  for (CDCDoorSegment* s : three->Doors()[1]->Segments()) {
    // The panel material runs across the whole set, so the middle one of three doors shows the
    // third that starts at 1/3. All four of its panels show that same slice, as the height is not
    // divided here.
    ExpectNear(s->Material()->GetMainTextureScale(), Vector2(1.0f / 3, 1));
    ExpectNear(s->Material()->GetMainTextureOffset(), Vector2(1.0f / 3, 1));
    EXPECT_NE(s->Material(), panel) << "every panel has its own copy";
  }
  // The panels' containers know the door's other panels.
  EXPECT_EQ(three->Doors()[1]->Segments()[0]->MatContainer()->RelatedMaterialsContainersCount(), 3);
  three->SetDoorsQuadMaterial(panel);
  // New material on the panels must neither lose these links nor add them a second time.
  EXPECT_EQ(three->Doors()[1]->Segments()[0]->MatContainer()->RelatedMaterialsContainersCount(), 3);

  CupboardDoorsConstuctor* set = MakeSet(2, panel);
  set->SetDoorsSegmentsCount(2);
  engine::Texture2D* wood = PngTexture(engine::Color(0.6f, 0.4f, 0.2f, 1));
  // The texture is first given to every panel and only then spread, because the spreading depends
  // on which panels of the whole set show the same one.
  for (CDCDoorObject* d : set->Doors()) d->SetSegmentsTexture(wood);
  set->UpdateAllDoorSegmentsTextures();
  const auto groups = set->FindDoorSegmentsWithSameTextures();
  ASSERT_EQ(groups.size(), 1u);
  // Two doors with two panels each form one group of four. Each panel then shows a quarter of the
  // texture: half its width for the door and half its height for the share.
  EXPECT_EQ(groups[0].second.size(), 4u);
  const engine::Material* topOfDoor1 = set->Doors()[1]->Segments()[0]->Material();
  ExpectNear(topOfDoor1->GetMainTextureScale(), Vector2(0.5f, 0.5f));
  // Offsets start at the bottom left, so the top panel of the right door begins at (0.5, 0.5) and
  // the bottom panel of the left door at (0, 0).
  ExpectNear(topOfDoor1->GetMainTextureOffset(), Vector2(0.5f, 0.5f));
  const engine::Material* bottomOfDoor0 = set->Doors()[0]->Segments()[1]->Material();
  ExpectNear(bottomOfDoor0->GetMainTextureScale(), Vector2(0.5f, 0.5f));
  ExpectNear(bottomOfDoor0->GetMainTextureOffset(), Vector2(0, 0));

  // A panel whose texture no other panel shows takes it whole.
  engine::Texture2D* stone = PngTexture(engine::Color(0.5f, 0.5f, 0.5f, 1));
  set->Doors()[0]->Segments()[0]->Material()->SetMainTexture(stone);
  set->UpdateAllDoorSegmentsTextures();
  ExpectNear(set->Doors()[0]->Segments()[0]->Material()->GetMainTextureScale(), Vector2(1, 1));
  ExpectNear(set->Doors()[0]->Segments()[0]->Material()->GetMainTextureOffset(), Vector2(0, 0));
  // The three panels left with the wood still reach over both doors and both rows, so this one
  // keeps its quarter while the wood becomes one of two groups.
  ExpectNear(set->Doors()[0]->Segments()[1]->Material()->GetMainTextureOffset(), Vector2(0, 0));
  ExpectNear(set->Doors()[0]->Segments()[1]->Material()->GetMainTextureScale(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(set->FindDoorSegmentsWithSameTextures().size(), 2u);
}

TEST_F(DoorsTest, MissingMaterialsBecomeStandardOnesAndTheBoxAndBarsHaveTheirOwnCopies) {
  CupboardDoorsConstuctor* set = MakeSet(2);
  ASSERT_NE(set->DoorMaterial()->material.Get(), nullptr);
  EXPECT_EQ(set->DoorMaterial()->material->GetShader()->GetName(), "Standard");
  ASSERT_NE(set->DoorPanelMaterial(), nullptr);
  EXPECT_EQ(set->DoorPanelMaterial()->GetShader()->GetName(), "Standard");
  engine::Material* frame = engine::Material::Create(engine::Shader::Find("Diffuse"));
  frame->SetColor(engine::Color(1, 0, 0, 1));
  const std::vector<engine::Material*> copies = set->SetDoorBordersMaterial(frame);
  // Two doors with four frame bars and three dividers each give 14 copies. They come door by door,
  // which is why the first one is door 0's border material below.
  EXPECT_EQ(copies.size(), 2u * (4 + 3));
  for (engine::Material* m : copies) {
    // Each bar must have a copy that looks the same but is a different object; otherwise a later
    // edit of one bar would also change the material passed in.
    EXPECT_NE(m, frame);
    EXPECT_EQ(m->GetColor(), engine::Color(1, 0, 0, 1));
  }
  EXPECT_EQ(set->Doors()[0]->DoorBorderMaterial(), copies[0]);
  EXPECT_EQ(set->DoorMaterial()->RelatedMaterials().size(), 2u) << "an edit of the box material reaches both doors";
  // A door given no material keeps the one it has.
  engine::Material* box = set->Doors()[0]->DoorMaterial();
  EXPECT_EQ(set->Doors()[0]->SetDoorMaterial(nullptr), box);
}

// Hiding the frame leaves the dividers alone, as the inner and outer bars are switched separately.
TEST_F(DoorsTest, ProfileSystemsShowOrHideTheFrameBarsOnly) {
  CupboardDoorsConstuctor* set = MakeSet(2);
  set->SetKorvetSystem(false);
  for (CDCDoorObject* d : set->Doors()) {
    for (const auto& b : d->outerBorders) EXPECT_FALSE(b.Object()->ActiveSelf());
    for (const auto& b : d->innerBorders) EXPECT_TRUE(b.Object()->ActiveSelf());
  }
  set->SetDalvaSystem();
  for (const auto& b : set->Doors()[1]->outerBorders) EXPECT_TRUE(b.Object()->ActiveSelf());
}

TEST_F(DoorsTest, ADoorSlidesAtTwoMetresASecondUnlessARailNeighbourTakesThePlace) {
  CupboardDoorsConstuctor* set = MakeSet(3);
  // At 2 metres a second a slide of 0.8 takes 0.4 s, or 20 frames of 0.02 s. The frame counts
  // below are chosen around that.
  set->SetSize(2.4f, 0.1f, 2.4f);  // doors 0.8 wide
  CDCDoorAnimation* d0 = set->Doors()[0]->DoorAnim();
  CDCDoorAnimation* d2 = set->Doors()[2]->DoorAnim();
  // Doors 0 and 2 share a rail, and door 1 runs alone on the other. Entry 0 holds the neighbour on
  // the left and entry 1 the one on the right.
  ASSERT_EQ(d0->animNeighbors[1].Get(), d2);
  ASSERT_EQ(d2->animNeighbors[0].Get(), d0);
  EXPECT_EQ(set->Doors()[1]->DoorAnim()->animNeighbors[0].Get(), nullptr);
  // Kept before anything moves, as the distances below are measured from the closed place.
  const Vector3 closed = set->Doors()[0]->GetTransform().GetLocalPosition();

  ASSERT_TRUE(d0->TrySwitchOpenState());
  world.StepFrames(12, 0.02f);  // 0.24 s: under way
  // After 12 frames the door has gone 0.24 × 2 = 0.48. One frame moves it 0.04, and the tolerance
  // is just over half of that.
  EXPECT_NEAR(set->Doors()[0]->GetTransform().GetLocalPosition().x - closed.x, 0.48f, 0.021f);
  // Open, door 0 moves right by 0.8 and door 2 left by 0.8, which is the same middle place on the
  // same rail. Door 2 is therefore blocked as soon as door 0 is on its way, not just when it has
  // arrived.
  EXPECT_FALSE(d2->CanMove()) << "door 0 will take door 2's open place";
  EXPECT_FALSE(d2->TrySwitchOpenState());
  // A press goes through the same check as TrySwitchOpenState, so the blocked door stays closed.
  d2->OnPointerPress();
  EXPECT_FALSE(d2->isOpen);
  world.StepFrames(10, 0.02f);  // 0.44 s: there
  ExpectNear(set->Doors()[0]->GetTransform().GetLocalPosition(), closed + Vector3(0.8f, 0, 0));

  d0->OnPointerPress();
  EXPECT_FALSE(d0->isOpen);
  world.StepFrames(25, 0.02f);
  ExpectNear(set->Doors()[0]->GetTransform().GetLocalPosition(), closed);
  // Door 0 is closed again and the middle place is free, so the same press now works.
  d2->OnPointerPress();
  EXPECT_TRUE(d2->isOpen);
  d2->m_bAnimOnMouseDown = false;
  d2->OnPointerPress();
  EXPECT_TRUE(d2->isOpen) << "presses are switched off";

  // A layout change puts the door back closed; open, it slides out again.
  set->SetSize(2.4f, 0.1f, 2.4f);
  // The door keeps its open state through the layout change although its object is put back at the
  // start. The next 25 frames, 0.5 s, are enough for the whole slide out.
  ExpectNear(set->Doors()[2]->GetTransform().GetLocalPosition(), d2->startPos);
  world.StepFrames(25, 0.02f);
  ExpectNear(set->Doors()[2]->GetTransform().GetLocalPosition(), d2->startPos + d2->moveVector);
}

// Everything set here differs from the defaults: the door count, a different number of panels in
// each door, one uneven share and one panel's colour. Nothing can therefore pass just because the
// second set was built that way.
TEST_F(DoorsTest, TheRecordRestoresDoorsPanelsSharesAndPanelMaterials) {
  CupboardDoorsConstuctor* set = MakeSet(3);
  set->SetSize(2.2f, 0.06f, 1.8f);
  const int counts[3] = {2, 4, 1};
  for (std::size_t i = 0; i < 3; ++i) set->Doors()[i]->SetSegmentsCount(counts[i]);
  // In a door with two panels, 0.7 for one leaves 0.3 for the other, and both are checked after
  // reading.
  set->Doors()[0]->Segments()[0]->Height(0.7f * set->Doors()[0]->Segments()[0]->MaxHeight());
  set->Doors()[1]->Segments()[2]->MatContainer()->SetColor(engine::Color(0, 0.5f, 1, 1), false);
  const std::string json = engine::JsonUtility::ToJson(set->Serialize());

  // Starts with two doors, so the third has to come from the record.
  CupboardDoorsConstuctor* again = MakeSet(2);
  ASSERT_TRUE(again->DeserializeConstructor(json));
  ASSERT_EQ(again->DoorsCount(), 3);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(again->Doors()[i]->SegmentsCount(), counts[i]);
  EXPECT_NEAR(Shares(*again->Doors()[0])[0], 0.7f, 1e-5f);
  EXPECT_NEAR(Shares(*again->Doors()[0])[1], 0.3f, 1e-5f);
  EXPECT_EQ(again->Doors()[1]->Segments()[2]->MatContainer()->material->GetColor(), engine::Color(0, 0.5f, 1, 1));
  EXPECT_FLOAT_EQ(again->ZoneWidth(), 1.8f);
  // The depth of 0.06 is split over two rails, giving 0.03 a door, and the width of 1.8 over three
  // doors gives 0.6 each.
  EXPECT_FLOAT_EQ(again->DoorThickness(), 0.03f);
  EXPECT_NEAR(again->Doors()[2]->Width(), 0.6f, 1e-5f);
  EXPECT_EQ(again->Serialize().doors.size(), 3u);
}

TEST_F(DoorsTest, AShortOrBrokenRecordRestoresWhatItHoldsAndNoneChangesNothing) {
  CupboardDoorsConstuctor* set = MakeSet(3);
  // A null record is accepted and leaves the set as it is.
  set->Deserialize(nullptr);
  EXPECT_EQ(set->DoorsCount(), 3);

  testing_support::LogCapture log;
  // The text breaks off inside a door entry. The set must not take over the width that was already
  // readable, so it reports failure and keeps its three doors.
  EXPECT_FALSE(set->DeserializeConstructor("{\"zoneWidth\": 2, \"doors\": [{\"segm"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "record does not read"));
  EXPECT_EQ(set->DoorsCount(), 3);

  // Hand-made records with no door entry and with one: two doors, the extra one at its defaults.
  struct Case {
    const char* json;
    int firstDoorPanels;
  };
  // The least number of doors applies to records too: with none or one listed, two are made, each
  // 2 / 2 = 1 wide. A listed door takes its panels from its entry, and a door without an entry
  // gets the usual four.
  for (const Case c : {Case{R"({"zoneWidth":2,"zoneHeight":2,"doorThicc":0.05,"doors":[]})", 4},
                       Case{R"({"zoneWidth":2,"zoneHeight":2,"doorThicc":0.05,"doors":[{"segments":[{"proportion":1}]}]})", 1}}) {
    ASSERT_TRUE(set->DeserializeConstructor(c.json)) << c.json;
    ASSERT_EQ(set->DoorsCount(), 2) << c.json;
    EXPECT_EQ(set->Doors()[0]->SegmentsCount(), c.firstDoorPanels) << c.json;
    EXPECT_EQ(set->Doors()[1]->SegmentsCount(), 4) << c.json;
    EXPECT_FLOAT_EQ(set->Doors()[1]->Width(), 1.0f) << c.json;
  }
}

// The limits keep a damaged or oversized record from creating objects without bound. What lies
// within them is still restored, and the log names the number the record asked for.
TEST_F(DoorsTest, ARecordOfTooManyDoorsOrPanelsIsReadAsFarAsTheLimitsAndSaysSo) {
  Serialization::CupboardDoorsConstuctorData huge;
  huge.zoneWidth = 2;
  huge.zoneHeight = 2;
  // The sizes are written as the limit plus a surplus, while the log texts hold plain totals: 104
  // doors and 1064 panels both come from a limit of 64. Changing a limit means changing those
  // texts as well.
  huge.doors.resize(CupboardDoorsConstuctor::kMaxRecordDoors + 40);
  huge.doors[0].segments.resize(CDCDoorObject::kMaxRecordSegments + 1000);
  testing_support::LogCapture log;
  CupboardDoorsConstuctor* set = MakeSet(2);
  set->Deserialize(&huge);
  EXPECT_EQ(set->DoorsCount(), static_cast<int>(CupboardDoorsConstuctor::kMaxRecordDoors));
  EXPECT_EQ(set->Doors()[0]->SegmentsCount(), static_cast<int>(CDCDoorObject::kMaxRecordSegments));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "lists 104 doors"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "lists 1064 panels"));
}

TEST_F(DoorsTest, ADoorWhoseObjectIsGoneIsSkippedAndOperationsOnItDoNothing) {
  CupboardDoorsConstuctor* set = MakeSet(3);
  // Holds on to the component after its object is destroyed, as other code might. The calls that
  // follow must notice that the object is gone: they change nothing, return the old material, or
  // return null from the bake.
  CDCDoorObject* gone = set->Doors()[1];
  engine::Object::DestroyImmediate(&gone->GetSceneObject());
  gone->SetSegmentsCount(2);
  gone->UpdateSize(Vector3::Right(), 1, 1, 1, Vector3::Zero());
  engine::Material* had = gone->DoorMaterial();
  EXPECT_EQ(gone->SetDoorMaterial(engine::Material::Create(engine::Shader::Find("Standard"))), had);
  EXPECT_EQ(gone->Bake(set->GetTransform()), nullptr);
  // The set lists only the doors whose objects exist, so what was door 2 is now at index 1.
  ASSERT_EQ(set->Doors().size(), 2u);
  set->SetDoorsSegmentsCount(2);
  set->SetSize(2, 0.1f, 3);
  set->UpdateAllDoorSegmentsTextures();
  set->SetKorvetSystem(true);
  EXPECT_EQ(set->Doors()[1]->SegmentsCount(), 2);
  EXPECT_EQ(set->Serialize().doors.size(), 2u);
  // Two doors are left, yet a count of 2 is taken as a change here and not refused as the present
  // one.
  EXPECT_TRUE(set->SetDoorsCount(2));
  EXPECT_EQ(set->Doors().size(), 2u);
}

// A baked set keeps what is needed to see, press and slide the doors, namely bodies, colliders,
// panels and slides, but not the door component that edits them. The original set is left as it
// was.
TEST_F(DoorsTest, TheBakeCopiesTheDoorsWithTheirSlideButWithoutTheDoorComponent) {
  CupboardDoorsConstuctor* set = MakeSet(3);
  // Moves the set off the origin, so that the root of the bake can be seen to take over its local
  // position.
  set->GetTransform().SetLocalPosition(Vector3(0, 1.2f, 0));
  set->SetSize(2.4f, 0.1f, 2.4f);
  SceneObject* target = SceneObject::Create("Baked");
  SceneObject* root = set->Bake(target->GetTransform());
  EXPECT_EQ(root->GetName(), "doorsRoot");
  ExpectNear(root->GetTransform().GetLocalPosition(), Vector3(0, 1.2f, 0));
  const auto copies = UtilsHierarchy::GetFirstLevelTransforms(&root->GetTransform());
  ASSERT_EQ(copies.size(), 3u);
  std::vector<CDCDoorAnimation*> slides;
  for (engine::Transform* t : copies) {
    SceneObject& copy = t->GetSceneObject();
    EXPECT_EQ(copy.GetComponent<CDCDoorObject>(), nullptr);
    EXPECT_NE(copy.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(copy.GetComponentInChildren<engine::BoxCollider>(), nullptr);
    EXPECT_NE(copy.GetComponentInChildren<CDCDoorSegment>(), nullptr);
    slides.push_back(copy.GetComponent<CDCDoorAnimation>());
    ASSERT_NE(slides.back(), nullptr);
  }
  // A plain copy of the references would still point at the original doors, and a baked door would
  // then be blocked by a door of another set.
  EXPECT_EQ(slides[0]->animNeighbors[1].Get(), slides[2]) << "the copies' rail neighbours are copies";
  EXPECT_EQ(slides[2]->animNeighbors[0].Get(), slides[0]);
  ExpectNear(copies[1]->GetLocalPosition(), set->Doors()[1]->GetTransform().GetLocalPosition());
  EXPECT_EQ(set->DoorsCount(), 3) << "the set keeps its doors";

  // A door's own bake hands the copy's door component, pointing into the copy.
  CDCDoorObject* copy = set->Doors()[0]->Bake(target->GetTransform());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, set->Doors()[0]);
  // Panels must refer to the copied door and also sit below it in the hierarchy; either one alone
  // would leave the copy tied to the original.
  EXPECT_EQ(copy->Segments()[0]->parentDoor.Get(), copy);
  EXPECT_TRUE(UtilsHierarchy::FindChildRecursively(&copy->GetTransform(), &copy->Segments()[0]->Trs()));
}

// Sends a real pointer press through the frame loop, first with a panel covering the screen and
// then without it. Input state is kept statically and is not reset by the fixture, so the test
// clears it at both ends.
TEST_F(DoorsTest, APressOnTheDoorsBoxTogglesItUnlessAUiPanelIsUnderThePointer) {
  CustomInput::ResetState();
  engine::InputDriver drive;
  // Input and camera must have the same screen size, or the point worked out by WorldToScreenPoint
  // would not be where the mouse is moved to.
  drive.SetScreen(800, 600);
  engine::Camera::SetScreenSize(800, 600);
  SceneObject* eye = SceneObject::Create("Main Camera");
  // GetMain finds the camera by this tag.
  eye->SetTag(engine::kMainCameraTag);
  eye->GetTransform().SetPosition(Vector3(0, 0, -5));
  eye->AddComponent<engine::Camera>();
  CupboardDoorsConstuctor* set = MakeSet(2);
  set->SetSize(2, 0.1f, 2);  // door 0 fills the left half of the view's middle
  CDCDoorAnimation* slide = set->Doors()[0]->DoorAnim();
  // Press and release fall in separate frames, as a press released within the same step might not
  // be seen as one.
  auto click = [&](Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseDown(0);
    world.Step(0.02f);
    drive.MouseUp(0);
    world.Step(0.02f);
  };
  const Vector3 door = engine::Camera::GetMain()->WorldToScreenPoint(set->Doors()[0]->GetTransform().GetPosition());
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  SceneObject& panel = engine::ui::CreateUIObject("Panel", &canvas->GetTransform());
  auto* rt = panel.GetComponent<engine::ui::RectTransform>();
  // Anchors from corner to corner with no extra size stretch the panel over the whole canvas, so
  // it lies over the door wherever that is on the screen.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  panel.AddComponent<engine::ui::Image>();
  // One frame lets the new canvas and event system settle before the first click.
  world.Step(0.02f);
  click(Vector2(door.x, door.y));
  EXPECT_FALSE(slide->isOpen) << "the panel over the door took the press";

  panel.SetActive(false);
  world.Step(0.02f);
  click(Vector2(door.x, door.y));
  // The same click at the same point now opens the door, so the panel alone had held it back. Door
  // 1 stays closed, as only the door under the pointer gets the press.
  EXPECT_TRUE(slide->isOpen) << "the box child presses the door object through its body";
  EXPECT_FALSE(set->Doors()[1]->DoorAnim()->isOpen);
  CustomInput::ResetState();
}

}  // namespace
