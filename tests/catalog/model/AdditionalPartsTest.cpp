// Tests of additional-part groups: the empty choice, the current choice, conditions, size variants
// and model paths.

#include <gtest/gtest.h>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Furniture.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {
namespace {

// Builds a group from part names alone and leaves it uninitialised, so each test decides when Init
// runs, either directly or through the first call of Parts().
AditionalPartsGroup Group(const char* name, std::initializer_list<const char*> parts) {
  AditionalPartsGroup g;
  g.name = name;
  for (const char* partName : parts) {
    AdditionalParts p;
    p.name = partName;
    g.parts.push_back(p);
  }
  return g;
}

// Parts() initialises the group on first use. Two listed parts become three because the choice
// "Отсутствует" is appended at the end with a price of 0.
TEST(AditionalPartsGroup, InitAddsOrFindsTheEmptyChoice) {
  AditionalPartsGroup plain = Group("Мойки", {"M1", "M2"});
  plain.estimate = true;
  auto& parts = plain.Parts();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[2].name, "Отсутствует");
  EXPECT_TRUE(parts[2].Empty);
  EXPECT_FLOAT_EQ(parts[2].price, 0.0f);
  for (const AdditionalParts& p : parts) {
    // Init also links each part back to its group and hands down the group's name and estimate
    // flag, which the parts did not have when Group() built them.
    EXPECT_EQ(p.Group, &plain);
    EXPECT_EQ(p.groupName, "Мойки");
    EXPECT_TRUE(p.estimate);
  }
  plain.Init();
  EXPECT_EQ(plain.parts.size(), 3u);  // once

  // A listed "Отсутствует" is marked as the empty choice where it stands, at index 1, so the count
  // stays at three and no second one is appended.
  AditionalPartsGroup listed = Group("Ручки", {"Р1", "Отсутствует", "Р2"});
  ASSERT_EQ(listed.Parts().size(), 3u);
  EXPECT_TRUE(listed.parts[1].Empty);

  AditionalPartsGroup never = Group("Ножки", {"Н1"});
  never.neverEmpty = true;
  EXPECT_EQ(never.Parts().size(), 1u);
  EXPECT_FALSE(never.parts[0].Empty);

  // A group without parts gets no empty choice either, and it stays uninitialised even after
  // Parts() was called.
  AditionalPartsGroup none = Group("Пусто", {});
  EXPECT_TRUE(none.Parts().empty());
  EXPECT_FALSE(none.inited);
}

// Parts hold the address of their group, so a group that moves or is copied must point its parts
// at its new place. Growing the vector moves groups[0], and the copy must link to itself rather
// than to its source.
TEST(AditionalPartsGroup, CopiesKeepTheirPartsLinked) {
  std::vector<AditionalPartsGroup> groups;
  groups.push_back(Group("A", {"a"}));
  groups[0].Init();
  for (int i = 0; i < 20; ++i) groups.push_back(Group("B", {"b"}));  // reallocates
  EXPECT_EQ(groups[0].parts[0].Group, &groups[0]);
  const AditionalPartsGroup copy = groups[0];
  EXPECT_EQ(copy.parts[0].Group, &copy);
}

TEST(AditionalPartsGroup, SelectedPartFallsBackToTheCatalogChoice) {
  AditionalPartsGroup g = Group("Ручки", {"Р1", "Р2"});
  g.currentPart = "Р1";
  EXPECT_EQ(g.SelectedPart(), "Р1");
  g.SelectedPart("Р2");
  EXPECT_EQ(g.SelectedPart(), "Р2");
  EXPECT_TRUE(g.Parts()[1].IsSelected());
  EXPECT_FALSE(g.parts[0].IsSelected());
  // GetCurrentAdditionalParts follows currentPart, not the selection: with "Р2" selected it still
  // returns "Р1".
  EXPECT_EQ(g.GetCurrentAdditionalParts(), &g.parts[0]);  // the catalog default
  g.SelectedPart("");
  EXPECT_EQ(g.SelectedPart(), "Р1");
  AdditionalParts loose;
  loose.name = "Р1";
  // The name alone does not make a part selected: this one is called "Р1" like the group's choice
  // but belongs to no group.
  EXPECT_FALSE(loose.IsSelected());
  g.currentPart = "";
  EXPECT_EQ(g.GetCurrentAdditionalParts(), nullptr);
}

TEST(AditionalPartsGroup, IconsAndTransforms) {
  AditionalPartsGroup g = Group("Ручки", {"Р1"});
  EXPECT_FALSE(g.HaveIcon());
  g.parts[0].iconUrl = "Icons/h";
  EXPECT_TRUE(g.HaveIcon());
  EXPECT_FALSE(g.IsTransformEnabled());

  engine::World world;
  engine::SceneObject* a = engine::SceneObject::Create("a");
  a->GetTransform().SetLocalPosition({1, 2, 3});
  engine::SceneObject* b = engine::SceneObject::Create("b");
  b->GetTransform().SetLocalEulerAngles({0, 90, 0});
  g.InitPositionsVariants({&a->GetTransform()});
  g.InitRotationsVariants({&b->GetTransform()});
  // An empty list leaves the earlier variants in place, which is why one rotation is still
  // expected below.
  g.InitRotationsVariants({});  // nothing for an empty list
  ASSERT_EQ(g.position.variants.size(), 1u);
  EXPECT_EQ(g.position.variants[0].Vector3Size(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(g.position.typeId, SizeType::FixedVariants);
  EXPECT_TRUE(g.IsTransformEnabled());
  ASSERT_EQ(g.rotation.variants.size(), 1u);
  // The y component of the source vector ends up in the variant's height, so a turn of 90 degrees
  // about y is read from there.
  EXPECT_NEAR(g.rotation.variants[0].height, 90.0f, 1e-3f);
}

// An item with groups "Мойки" (the driver) and "Смесители" whose parts depend on it.
class Conditions : public ::testing::Test {
 protected:
  // "С1" requires "M1" and "С2" carries the same condition with exclude set, so for a real sink
  // choice exactly one of them is available. Init then appends the empty choice to both groups,
  // giving each three parts.
  void SetUp() override {
    item_.additionalParts.push_back(Group("Мойки", {"M1", "M2"}));
    AditionalPartsGroup taps = Group("Смесители", {"С1", "С2"});
    ConditionAdditionalParts onlyM1;
    onlyM1.relatedAdditionalParts.push_back(Related("Мойки", "M1"));
    taps.parts[0].conditionAdditionalParts.push_back(onlyM1);
    ConditionAdditionalParts notM1 = onlyM1;
    notM1.exclude = true;
    taps.parts[1].conditionAdditionalParts.push_back(notM1);
    item_.additionalParts.push_back(taps);

    fc_ = engine::SceneObject::Create("Кухня")->AddComponent<FurnitureController>();
    fc_->furnitureModel = &item_;
    // The loop goes by reference so that the groups stored in the item are the ones initialised.
    // Each gets its controller, through which the choices made on the placed item are found.
    for (AditionalPartsGroup& g : item_.additionalParts) {
      g.rootController = fc_;
      g.Init();
    }
  }
  static RelatedAdditionalParts Related(const char* group, const char* part) {
    RelatedAdditionalParts r;
    r.groupName = group;
    r.partName = part;
    return r;
  }
  // Index 0 is "С1", 1 is "С2", and 2 is the empty choice that Init appended.
  AdditionalParts& Tap(int i) { return item_.additionalParts[1].parts[i]; }

  engine::World world_;
  Furniture item_;
  FurnitureController* fc_ = nullptr;
};

// With "M1" chosen the plain condition holds and the excluding one fails, so "С2" is disabled;
// "M2" turns both round. A disabled part is thus one whose conditions fail against the current
// choice.
TEST_F(Conditions, IncludeAndExcludeFollowTheChoice) {
  fc_->additionalParts["Мойки"] = "M1";
  EXPECT_FALSE(Tap(0).Disabled());
  EXPECT_TRUE(Tap(1).Disabled());
  fc_->additionalParts["Мойки"] = "M2";
  EXPECT_TRUE(Tap(0).Disabled());
  EXPECT_FALSE(Tap(1).Disabled());
  // The empty part chosen in the named group lets both conditions hold.
  fc_->additionalParts["Мойки"] = "Отсутствует";
  EXPECT_FALSE(Tap(0).Disabled());
  EXPECT_FALSE(Tap(1).Disabled());
  // Without a choice on the placed item, the catalog default counts.
  fc_->additionalParts.clear();
  item_.additionalParts[0].currentPart = "M1";
  EXPECT_FALSE(Tap(0).Disabled());
  EXPECT_TRUE(Tap(1).Disabled());
}

TEST_F(Conditions, EmptyIgnoredAndUnboundPartsAreNeverDisabled) {
  fc_->additionalParts["Мойки"] = "M2";
  // "M2" would disable "С1", as the test above shows; the flag overrides the condition.
  Tap(0).IgnoreConditions = true;
  EXPECT_FALSE(Tap(0).Disabled());
  EXPECT_FALSE(Tap(2).Disabled());  // the empty part
  AdditionalParts loose = Tap(1);
  loose.Group = nullptr;
  EXPECT_TRUE(loose.CheckCondintion());
  fc_->furnitureModel = nullptr;
  EXPECT_TRUE(Tap(1).CheckCondintion());
}

// A condition that names a group the item lacks counts as failed, while a condition with no
// related parts holds.
TEST_F(Conditions, ConditionOnAMissingGroupFails) {
  ConditionAdditionalParts c;
  c.relatedAdditionalParts.push_back(Related("Нет такой", "X"));
  EXPECT_FALSE(c.Check(item_.additionalParts));
  EXPECT_TRUE(ConditionAdditionalParts().Check(item_.additionalParts));
}

// A part without conditions of its own has nothing to change, even though "С1" depends on it. Once
// "M2" has a condition naming "С1", the result is a pointer to that part inside the item, not a
// copy.
TEST_F(Conditions, PartsToChangeAreFoundOnce) {
  AdditionalParts& sink = item_.additionalParts[0].parts[0];
  EXPECT_TRUE(sink.GetAdditionalPartsToChange().empty());  // no conditions of its own
  ConditionAdditionalParts onTaps;
  onTaps.relatedAdditionalParts.push_back(Related("Смесители", "С1"));
  AdditionalParts& sink2 = item_.additionalParts[0].parts[1];
  sink2.conditionAdditionalParts.push_back(onTaps);
  const auto found = sink2.GetAdditionalPartsToChange();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], &Tap(0));
  Tap(0).conditionAdditionalParts.clear();
  // The first answer is kept in the part, so later edits to conditions, such as clearing those of
  // "С1", do not reach it.
  EXPECT_EQ(sink2.GetAdditionalPartsToChange(), found);  // never recomputed
}

AdditionalPartsSizeVariants Variant(float x, float y, bool fixed, int index = 0, const char* name = "") {
  AdditionalPartsSizeVariants v;
  v.name = name;
  v.sizeX = x;
  v.sizeY = y;
  v.fixedSize = fixed;
  v.index = index;
  return v;
}

TEST(AdditionalParts, SizeTextsAndDelta) {
  struct Case {
    float x, y;
    const char* text;
  };
  // The text uses a decimal comma, at most seven significant digits here, and leaves out a zero
  // side together with the "x": 0.6 by 0 gives "0,6", while 60 by 3.5 gives "60x3,5".
  const Case cases[] = {{0.6f, 0.0f, "0,6"}, {60.0f, 3.5f, "60x3,5"}, {0.0f, 0.45f, "0,45"}, {1.0f / 3.0f, 2.0f, "0,3333333x2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Variant(c.x, c.y, false).GetSizeText(), c.text);
  }
  AdditionalPartsSizeVariants v = Variant(0.6f, 0.0f, false);
  // The x delta is the distance 0.6 - 0.5 = 0.1. The variant has no y size, so the 9.0 asked for
  // is not compared and y gets 0.05 instead.
  v.CalculateDelta({0.5f, 9.0f});
  EXPECT_NEAR(v.Delta().x, 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(v.Delta().y, 0.05f);
  v.horizontalIndex = 4;
  EXPECT_EQ(v.GetIndex(true), 4);
  EXPECT_EQ(v.GetIndex(false), 0);
}

// By default the model path is the group name and the part name, and the icon is the part name
// with "_icon.png" under iconUrl. A modelUrl of its own replaces the built path.
TEST(AdditionalParts, ModelAndIconPaths) {
  AdditionalParts part;
  part.name = "Мойка";
  part.groupName = "Мойки";
  part.iconUrl = "Icons/m";
  EXPECT_EQ(part.GetModelUrl(), "Мойки/Мойка");
  EXPECT_EQ(part.GetIconUrl(), "Icons/m/Мойка_icon.png");
  EXPECT_EQ(part.GetModelUrlBySize({1, 1, 1}), "Мойки/Мойка");  // no variants
  part.modelUrl = "other/model";
  EXPECT_EQ(part.GetModelUrl(), "other/model");

  AdditionalParts sized;
  sized.name = "Столешница";
  sized.groupName = "Столешницы";
  sized.sizeX = 60.0f;
  sized.sizeY = 3.5f;
  // With no variants listed, the part's own sizes make a default one on the first request. It fits
  // any size asked for here, even 5 by 5, and adds no size to the path.
  EXPECT_EQ(sized.GetModelUrlBySize({0.1f, 0.2f, 0}), "Столешницы/Столешница");
  EXPECT_EQ(sized.GetModelUrlBySize({5, 5, 0}), "Столешницы/Столешница");
  EXPECT_EQ(sized.sizeVariants.size(), 1u);  // the default variant is made once
}

TEST(AdditionalParts, NearestSizeVariant) {
  AdditionalParts part;
  part.name = "Фасад";
  part.groupName = "Фасады";
  part.sizeVariants = {Variant(0.6f, 0.7f, true), Variant(0.61f, 0.0f, true), Variant(0.4f, 0.7f, false),
                       Variant(0.9f, 0.7f, false, 0, "Широкий")};
  // Two fixed variants within 0.02: the later one wins.
  EXPECT_EQ(part.GetNearestSizeVariant({0.605f, 0.7f, 0}), &part.sizeVariants[1]);
  // A variant without a name is told apart by its size text after the part name; its zero y leaves
  // just "0,61".
  EXPECT_EQ(part.GetModelUrlBySize({0.605f, 0.7f, 0}), "Фасады/Фасад0,61");
  // Otherwise the nearest variant without fixedSize.
  EXPECT_EQ(part.GetNearestSizeVariant({0.8f, 0.7f, 0}), &part.sizeVariants[3]);
  // At 0.8 the fixed variants are too far off, and 0.9 (0.1 away) beats 0.4 (0.4 away). A named
  // variant puts its own name in place of the part's.
  EXPECT_EQ(part.GetModelUrlBySize({0.8f, 0.7f, 0}), "Фасады/Широкий");
  EXPECT_EQ(part.GetNearestSizeVariant({0.45f, 0.7f, 0}), &part.sizeVariants[2]);

  AdditionalParts fixedOnly;
  fixedOnly.sizeVariants = {Variant(0.6f, 0.7f, true)};
  // A fixed variant never stands in for a distant size, so the result can be null and callers must
  // allow for it.
  EXPECT_EQ(fixedOnly.GetNearestSizeVariant({2, 2, 0}), nullptr);
  EXPECT_EQ(AdditionalParts().GetNearestSizeVariant({1, 1, 1}), nullptr);
}

TEST(AdditionalParts, NearestSizeVariantByIndex) {
  AdditionalParts part;
  part.name = "Фасад";
  part.groupName = "Фасады";
  part.sizeVariants = {Variant(0.6f, 0.7f, true, 1), Variant(0.6f, 0.7f, true, 2), Variant(0.4f, 0.7f, false, 2),
                       Variant(0.5f, 0.7f, false, 0)};
  // The first two variants differ only in index, so the index decides between them; 0.605 is 0.005
  // from 0.6 and within tolerance.
  EXPECT_EQ(part.GetNearestSizeVariant({0.605f, 0.7f, 0}, 1, false), &part.sizeVariants[0]);
  EXPECT_EQ(part.GetNearestSizeVariant({0.615f, 0.7f, 0}, 1, false), nullptr);  // tolerance 0.01
  // The last variant fits 0.5 by 0.7 exactly but has index 0. Among those with index 2 the fixed
  // one is 0.1 off, which leaves the free 0.4 one.
  EXPECT_EQ(part.GetNearestSizeVariant({0.5f, 0.7f, 0}, 2, false), &part.sizeVariants[2]);
  EXPECT_EQ(part.GetModelUrlBySize({0.5f, 0.7f, 0}, 2, false), "Фасады/Фасад0,4x0,7_2");
  // No variant has index 3, and the path is then empty rather than the part's plain path.
  EXPECT_EQ(part.GetModelUrlBySize({0.5f, 0.7f, 0}, 3, false), "");
}

TEST(AdditionalParts, CopyTakesCatalogDataOnly) {
  AdditionalParts from;
  from.name = "другое";
  from.id = 9;
  from.price = 10.0f;
  from.iconUrl = "i";
  from.modelUrl = "m";
  from.description = "d";
  from.defaultAnchor = -1;
  from.groupName = "g";
  from.amount = 3;
  AdditionalParts to;
  to.name = "своё";
  // Copy overwrites price, addresses, anchor and amount but leaves the part's identity alone: its
  // name stays, and the id remains 0 although the source has 9.
  to.Copy(from);
  EXPECT_EQ(to.name, "своё");
  EXPECT_EQ(to.id, 0);
  EXPECT_FLOAT_EQ(to.price, 10.0f);
  EXPECT_EQ(to.modelUrl, "m");
  EXPECT_EQ(to.defaultAnchor, -1);
  EXPECT_EQ(to.amount, 3);
  EXPECT_FALSE(to.HaveCustomTransform());
  // One overridden component, here the scale, is enough for the part to count as having a custom
  // transform.
  to.customTransform.scale.overrideValue = true;
  EXPECT_TRUE(to.HaveCustomTransform());
}

TEST(AdditionalParts, ReadsCatalogJsonWithMisspeltKeys) {
  const AditionalPartsGroup g = engine::JsonUtility::FromJson<AditionalPartsGroup>(
      R"({"name":"Ручки","maxEstiamateSize":1.5,"parts":[{"name":"Р1","relatedAdditionParts":[{"partName":"x","groupName":"y"}],)"
      R"("conditionAdditionalParts":[{"exclude":true,"relatedAdditionalParts":[{"partName":"a","groupName":"b"}]}]}]})");
  EXPECT_FLOAT_EQ(g.maxEstiamateSize, 1.5f);
  ASSERT_EQ(g.parts.size(), 1u);
  EXPECT_EQ(g.parts[0].relatedAdditionParts[0].groupName, "y");
  EXPECT_TRUE(g.parts[0].conditionAdditionalParts[0].exclude);
  EXPECT_FALSE(g.inited);
  // Run-time state must stay out of the saved text: Group points back at the owner, and the
  // selection belongs to the session. The keys are searched with their quotes so that only whole
  // keys match.
  const std::string text = engine::JsonUtility::ToJson(g);
  for (const char* key : {"inited", "_selectedPart", "controller", "Empty", "Group"}) {
    EXPECT_EQ(text.find(std::string("\"") + key + "\""), std::string::npos) << key;
  }
}

}  // namespace
}  // namespace DuduverudIzeriv
