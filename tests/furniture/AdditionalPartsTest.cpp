// Tests of choosing additional parts: the group checks, parts hidden on choice, related parts and
// conditions one level deep, the group switch, composites and their shared groups, the catalog
// defaults, a parent's choices, carrying choices to another item and legs of kitchen sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "tests/furniture/PartsTestSupport.h"
#include "tests/furniture/ResizeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using testing::Group;

// Takes the part first and the group second, the reverse of PartOf. Swapped arguments still
// compile, as both are strings.
RelatedAdditionalParts Rel(const std::string& part, const std::string& group) {
  RelatedAdditionalParts r;
  r.partName = part;
  r.groupName = group;
  return r;
}
using testing::PartOf;
using testing::Place;

// The controllers work on this item by address: changes made to its groups after placing take
// effect, and choices are written back into it. Since gtest builds a new fixture for every test,
// such changes do not reach the next one. The third argument of Group is the part selected by
// default.
class AdditionalPartsTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture item;

  void SetUp() override {
    item.name = "Шкаф";
    item.additionalParts = {Group("Ручки для дверок", {"Ручка 1", "Ручка 2"}, "Ручка 1"),
                            Group("Ручки для ящиков", {"Скоба 1", "Скоба 2"}, "Скоба 1"),
                            Group("Ножки", {"Ножки 1", "Ножки 2"}, "Ножки 1"),
                            Group("Цоколь", {"Цоколь 1", "Цоколь 2", "Цоколь 3"}, "Цоколь 1")};
  }
  // The choice map as (group, part) pairs.
  static std::vector<std::pair<std::string, std::string>> Choices(const FurnitureController& fc) {
    // The pairs keep the dictionary's order, and the comparisons below depend on it: entries are
    // expected in the order in which they were recorded, not sorted by name.
    return {fc.additionalParts.begin(), fc.additionalParts.end()};
  }
};

TEST_F(AdditionalPartsTest, APartOfAnotherGroupOrRefusedByDisableAdditionIsNotRecorded) {
  testing::Placed p = Place(item);
  int priced = 0;
  p.fc->onUpdatePrice.Add([&](FurnitureController*) { ++priced; });
  AdditionalParts stranger;
  stranger.name = "Чужая";
  stranger.groupName = "Нет такой группы";
  p.fc->SetAdditionalParts(stranger, true);
  EXPECT_TRUE(p.fc->additionalParts.empty());
  // An unknown group leaves no record, but the price event still fires. The refusal further down
  // differs, as it raises no event.
  EXPECT_EQ(priced, 1);

  item.additionalParts[0].disableAddition = true;
  AdditionalParts foreign;
  foreign.name = "Ручка из другого каталога";
  foreign.groupName = "Ручки для дверок";
  p.fc->SetAdditionalParts(foreign, true);
  EXPECT_TRUE(p.fc->additionalParts.empty());
  EXPECT_EQ(priced, 1);  // refused silently
  AdditionalParts empty;
  // A part flagged Empty gets through although the group refuses additions, so a group can still
  // be emptied.
  empty.Empty = true;
  empty.groupName = "Ручки для дверок";
  p.fc->SetAdditionalParts(empty, true);
  EXPECT_EQ(Choices(*p.fc), (std::vector<std::pair<std::string, std::string>>{{"Ручки для дверок", ""}}));
  EXPECT_EQ(item.additionalParts[0].SelectedPart(), "Ручка 1");  // an empty name falls back to the default
}

TEST_F(AdditionalPartsTest, ChoosingEmptiesTheGroupsHiddenOnRelayFirst) {
  testing::Placed p = Place(item);
  FurnitureChangeblePart* handles = testing::AddChangeable(*p.object, "Ручки для дверок");
  // The name is in lower case while the group starts with a capital, so the match has to ignore
  // case, Cyrillic letters included.
  handles->partsForHideOnRelay = {"ручки для ящиков"};
  // The changeable part was added after the item was placed, so the list is cleared and collected
  // again to include it. The tests below do the same.
  p.fc->changeblesParts.clear();
  p.fc->InitChangableParts();
  p.fc->SetAdditionalParts(PartOf(item, "Ручки для дверок", "Ручка 2"), true);
  // The drawer handles come first with an empty name, which shows that hidden groups are emptied
  // before the new choice is recorded.
  EXPECT_EQ(Choices(*p.fc), (std::vector<std::pair<std::string, std::string>>{{"Ручки для ящиков", ""},
                                                                               {"Ручки для дверок", "Ручка 2"}}));
  // Compares addresses: the scene part must point at the catalog entry itself, not at a copy.
  EXPECT_EQ(handles->additionalPart, &PartOf(item, "Ручки для дверок", "Ручка 2"));
  EXPECT_EQ(item.additionalParts[0].SelectedPart(), "Ручка 2");
}

TEST_F(AdditionalPartsTest, RelatedPartsAreFollowedOneLevelDeep) {
  testing::Placed p = Place(item);
  testing::AddChangeable(*p.object, "Ручки для дверок");
  testing::AddChangeable(*p.object, "Ручки для ящиков");
  testing::AddChangeable(*p.object, "Ножки");
  p.fc->changeblesParts.clear();
  p.fc->InitChangableParts();
  AdditionalParts& handle = PartOf(item, "Ручки для дверок", "Ручка 2");
  // The last relation names a group that the item lacks. It is passed over and the two before it
  // still apply.
  handle.relatedAdditionParts = {Rel("Скоба 2", "Ручки для ящиков"), Rel("Ножки 2", "Ножки"), Rel("Нет", "Нет группы")};
  // The related part's own relation is not followed.
  PartOf(item, "Ручки для ящиков", "Скоба 2").relatedAdditionParts = {Rel("Цоколь 3", "Цоколь")};
  p.fc->SetAdditionalParts(handle, true);
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ручки для ящиков"), "Скоба 2");
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ножки"), "Ножки 2");
  // Choosing "Скоба 2" directly could lead on to "Цоколь 3", but it was reached through a relation
  // here, so the plinth group gets no entry. This also keeps parts that refer to each other from
  // going round in a loop.
  EXPECT_FALSE(p.fc->additionalParts.contains("Цоколь"));
}

TEST_F(AdditionalPartsTest, ConditionsRunForTheFirstGroupOnly) {
  testing::Placed p = Place(item);
  testing::AddChangeable(*p.object, "Ручки для дверок");
  testing::AddChangeable(*p.object, "Ручки для ящиков");
  testing::AddChangeable(*p.object, "Цоколь");
  p.fc->changeblesParts.clear();
  p.fc->InitChangableParts();
  int raised = 0;
  p.fc->SetRelatedAddtionalPartsChangedCallback([&] { ++raised; });
  // With exclude set, the named part is the one to avoid and the first other part of its group is
  // taken. For the plinth that gives "Цоколь 2", and for the drawer handles, avoiding "Скоба 2",
  // it gives "Скоба 1".
  ConditionAdditionalParts exclude;
  exclude.exclude = true;
  // The first part differing from "Цоколь 1", then the same group again: handled once.
  exclude.relatedAdditionalParts = {Rel("Цоколь 1", "Цоколь"), Rel("Цоколь 3", "Цоколь"), Rel("Скоба 2", "Ручки для ящиков")};
  AdditionalParts& handle = PartOf(item, "Ручки для дверок", "Ручка 2");
  handle.conditionAdditionalParts = {exclude};
  p.fc->SetAdditionalParts(handle, true);
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Цоколь"), "Цоколь 2");
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ручки для ящиков"), "Скоба 1");
  // The callback reports once per choice, although the condition changed two groups.
  EXPECT_EQ(raised, 1);
  // The flag ends up on the other part of the chosen group, not only on parts that the condition
  // names.
  EXPECT_TRUE(PartOf(item, "Ручки для дверок", "Ручка 1").IgnoreConditions);

  // The same condition on a part of a later group does nothing.
  AdditionalParts& drawer = PartOf(item, "Ручки для ящиков", "Скоба 2");
  // Without exclude the condition asks for the named part itself, so "Цоколь 3" would be the
  // result if it ran.
  ConditionAdditionalParts include;
  include.relatedAdditionalParts = {Rel("Цоколь 3", "Цоколь")};
  drawer.conditionAdditionalParts = {include};
  p.fc->SetAdditionalParts(drawer, true);
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Цоколь"), "Цоколь 2");
  EXPECT_EQ(raised, 1);
}

TEST_F(AdditionalPartsTest, SelectAdditionalPartByNamesLogsMissingNames) {
  testing::Placed p = Place(item);
  testing_support::LogCapture log;
  p.fc->SelectAdditionalPart("Нет группы", "Ручка 1");
  p.fc->SelectAdditionalPart("Ручки для дверок", "Нет ручки");
  // The group is looked up first. Its failure message names the group alone, while a missing part
  // is reported together with its group.
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No such group Нет группы"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No such part Ручки для дверок::Нет ручки"));
  // Failed lookups must leave the choices untouched; the valid call below then works as usual.
  EXPECT_TRUE(p.fc->additionalParts.empty());
  p.fc->SelectAdditionalPart("Ручки для дверок", "Ручка 2");
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ручки для дверок"), "Ручка 2");
}

TEST_F(AdditionalPartsTest, TheGroupSwitchTogglesBetweenTheEmptyAndTheFirstPart) {
  testing::Placed p = Place(item);
  p.fc->additionalParts["Ножки"] = "Ножки 2";
  p.fc->SeletctFirstAdditionalPartInGroup("Ножки");
  // "Отсутствует" is the name reported for a group that has been emptied.
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ножки"), "Отсутствует");
  p.fc->SeletctFirstAdditionalPartInGroup("Ножки");
  // Switching back on gives the first part of the group. The earlier choice, "Ножки 2", is not
  // remembered.
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ножки"), "Ножки 1");
  p.fc->SeletctFirstAdditionalPartInGroup("Нет такой");
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ножки"), "Ножки 1");
}

TEST_F(AdditionalPartsTest, CompositeGroupsAreListedOnceAndAQueryKeepsTheUsersChoice) {
  Furniture kitchen, moduleA, moduleB;
  kitchen.name = "Кухня";
  kitchen.additionalParts = {Group("Цоколь", {"Цоколь 1", "Цоколь 2"}, "Цоколь 1")};
  kitchen.additionalParts[0].enableGroupEditing = true;
  moduleA.additionalParts = {Group("Ручки", {"Ручка A"}, "Ручка A"), Group("Цоколь", {"Цоколь 1"}, "Цоколь 1")};
  moduleB.additionalParts = {Group("Ручки", {"Ручка B"}, "Ручка B"), Group("Ножки", {"Ножки 1"}, "Ножки 1")};
  // Groups are shared with the composite through this flag, so it is set on every module group
  // here.
  for (Furniture* m : {&moduleA, &moduleB})
    for (AditionalPartsGroup& g : m->additionalParts) g.enableGroupEditing = true;
  testing::Placed set = Place(kitchen, "Кухня");
  testing::Placed a = Place(moduleA, "Модуль A");
  testing::Placed b = Place(moduleB, "Модуль B");
  set.fc->childs = {a.fc, b.fc};
  set.fc->additionalParts["Ручки"] = "Ручка B";  // the user's choice

  // The composite's own groups come first, then those of the modules in child order. A name
  // already listed is skipped, so the plinth of module A does not appear a second time.
  const std::vector<AditionalPartsGroup*> groups = set.fc->GetGroupAditionalParts();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0], &kitchen.additionalParts[0]);
  EXPECT_EQ(groups[1], &moduleA.additionalParts[0]);  // the first module that offers it
  EXPECT_EQ(groups[2], &moduleB.additionalParts[1]);
  EXPECT_EQ(set.fc->additionalParts.at("Ручки"), "Ручка B");
  // The query is not a pure read: a group without a recorded choice receives its default here. The
  // recorded "Ручка B" stays, even though the listed handle group is module A's and offers only
  // "Ручка A".
  EXPECT_EQ(set.fc->additionalParts.at("Ножки"), "Ножки 1");
  EXPECT_EQ(set.fc->GetAditionalParts().size(), 3u);

  // Only the composite's own groups can be set for the whole composite.
  EXPECT_FALSE(set.fc->SetGroupAdditionalParts(PartOf(moduleB, "Ножки", "Ножки 1")));
  EXPECT_TRUE(set.fc->SetGroupAdditionalParts(PartOf(kitchen, "Цоколь", "Цоколь 2")));
  // The choice is passed to the modules that have this group. Module A reports "Цоколь 2" although
  // its own list holds only "Цоколь 1", and module B, having no plinth group, gets no entry.
  EXPECT_EQ(a.fc->GetSelectedAdditionalPart("Цоколь"), "Цоколь 2");
  EXPECT_EQ(set.fc->additionalParts.at("Цоколь"), "Цоколь 2");
  EXPECT_FALSE(b.fc->additionalParts.contains("Цоколь"));
  // This question covers the modules too: the legs belong to module B alone, so they can be found
  // here and still not be set for the whole composite.
  EXPECT_TRUE(set.fc->HasAdditionalParts("Ножки"));
  EXPECT_FALSE(set.fc->HasAdditionalParts("Карниз"));
}

TEST_F(AdditionalPartsTest, AModuleKeepsItsDefaultUnlessItIsEmptyOrTheSame) {
  item.additionalParts[3].currentPart.clear();  // "Цоколь" has no default
  testing::Placed p = Place(item);
  PartsDictionary parent{{"Ручки для дверок", "Ручка 2"}, {"Цоколь", "Цоколь 3"}, {"Ножки", "Ножки 1"}, {"Нет", "x"}};
  // Without force, the parent's choice wins only where the module has no default, as with the
  // plinth. The handles keep "Ручка 1" against the parent's "Ручка 2", the legs agree anyway, and
  // the unknown group has no effect.
  p.fc->InitChildAdditionalParts(parent, false);
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ручки для дверок"), "Ручка 1");
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Цоколь"), "Цоколь 3");
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ножки"), "Ножки 1");
  // The lock flag must be clear again once the call returns, or it would still be set during later
  // changes.
  EXPECT_FALSE(p.fc->HasLockFlag(FurnitureController::LockModifyFlags::InitChildAdditionalParts));
  // With force the parent's choice replaces a differing default as well.
  p.fc->InitChildAdditionalParts(parent, true);
  EXPECT_EQ(p.fc->GetSelectedAdditionalPart("Ручки для дверок"), "Ручка 2");
}

TEST_F(AdditionalPartsTest, DefaultsAndCarryingChoicesToAnotherItem) {
  testing::Placed p = Place(item);
  p.fc->InitAdditionalParts();
  // One default is recorded for each of the four groups, so the changes below overwrite existing
  // entries and keep their places.
  EXPECT_EQ(p.fc->additionalParts.size(), 4u);
  p.fc->additionalParts["Ножки"] = "Ножки 2";
  p.fc->additionalParts["Цоколь"] = "Цоколь 3";
  Furniture other;
  other.additionalParts = {Group("Ножки", {"Ножки 1", "Ножки 2"}), Group("Цоколь", {"Плинтус"}),
                           Group("Ручки для дверок", {"Другая"}, "Другая")};
  // With nothing selected in this group, the carry-over has to fall back to its first part.
  other.additionalParts[1].SelectedPart(std::string());
  p.fc->TakeAdditionalPartsFromAnotherFurniture(&other);
  // "Ножки 2" survives because the other item offers it. "Ручка 1" is not offered there, so that
  // group's default "Другая" replaces it, and "Цоколь 3" gives way to "Плинтус". The drawer
  // handles disappear, as the other item has no such group.
  EXPECT_EQ(Choices(*p.fc), (std::vector<std::pair<std::string, std::string>>{
                                {"Ручки для дверок", "Другая"}, {"Ножки", "Ножки 2"}, {"Цоколь", "Плинтус"}}));
}

TEST_F(AdditionalPartsTest, LegsOfAKitchenSetWithoutALegsPartLoadThroughTheSet) {
  // The object is put together by hand because the kitchen set has to sit on the same object as
  // the controller. The room object and the set are added first, and the item is given to the
  // controller before its parts are collected.
  engine::SceneObject* root = engine::SceneObject::Create("Кухня");
  auto* ro = root->AddComponent<testing::FakeRoomObject>();
  auto* kitchen = root->AddComponent<testing::FakeKitchenSet>();
  auto* fc = root->AddComponent<FurnitureController>();
  fc->Init(&item);
  fc->SetRoomObject(ro);
  // Only the door handles get a changeable part, so there is none in the scene that could take the
  // legs.
  testing::AddChangeable(*root, "Ручки для дверок");
  fc->changeblesParts.clear();
  fc->InitChangableParts();
  fc->SetAdditionalParts(PartOf(item, "Ножки", "Ножки 2"), true);
  // The set receives a single request in the form group/part. The choice is still recorded in the
  // item and in the controller, just as for a group that has its own part.
  EXPECT_EQ(kitchen->downloads, (std::vector<std::string>{"Ножки/Ножки 2"}));
  EXPECT_EQ(item.additionalParts[2].currentPart, "Ножки 2");
  EXPECT_EQ(fc->GetSelectedAdditionalPart("Ножки"), "Ножки 2");
}

}  // namespace
}  // namespace DuduverudIzeriv
