// The incremental pass with kept child lists and running totals gives the rectangles of a full
// pass after any edit, writes every transform where its rectangle says, and touches a bounded
// number of rows when one is added, however long the column.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// A fitted column of rows of cells under a canvas; the parameter: pivoted at its top (a table)
// or centred.
struct Edits : ::testing::TestWithParam<bool> {
  World world;
  InputDriver drive;
  Canvas* canvas = nullptr;
  RectTransform* list = nullptr;
  VerticalLayoutGroup* column = nullptr;
  // A fixed seed makes each run replay the same edits. Rows draw from it too, so one more draw
  // anywhere changes all that follows.
  std::mt19937 rng{3};

  void SetUp() override {
    drive.SetScreen(1000, 800);
    world.Step(0.016f);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    SceneObject& o = CreateUIObject("list", &canvas->GetTransform());
    list = o.GetComponent<RectTransform>();
    // Anchored and pivoted at the top middle, the column grows downwards and its rows keep their
    // places when one is appended. Otherwise the rectangle keeps its default anchors and pivot,
    // and a change of height moves both ends.
    if (GetParam()) {
      list->SetAnchorMin({0.5f, 1});
      list->SetAnchorMax({0.5f, 1});
      list->SetPivot({0.5f, 1});
    }
    column = o.AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->spacing = 2;
    // Ties the column's height to its rows, so an edit in a cell can reach up to the size of the
    // list itself.
    o.AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  }
  SceneObject& Row(Transform& parent) {
    SceneObject& row = CreateUIObject("row", &parent);
    row.AddComponent<HorizontalLayoutGroup>()->spacing = 3;
    // The limit is drawn anew at each check. It is at least 1, so a row has at least one cell, and
    // at most 3, so there is never a fourth.
    for (int i = 0; i < 1 + static_cast<int>(rng() % 3); ++i) {
      SceneObject& cell = CreateUIObject("cell", &row.GetTransform());
      // The second cell is sized by its text and the others by explicit preferred sizes, 20 to 49
      // wide and 10 to 13 high in half steps, so both sources of size are mixed in one row.
      if (i % 2 == 1) {
        cell.AddComponent<Text>()->SetText(std::string(1 + rng() % 9, 'x'));
        continue;
      }
      auto* e = cell.AddComponent<LayoutElement>();
      e->preferredWidth = 20.0f + static_cast<float>(rng() % 30);
      e->preferredHeight = 10.0f + static_cast<float>(rng() % 7) * 0.5f;
    }
    return row;
  }
  // Walks in pre-order, pushing children last to first so that the first is popped first. Inactive
  // objects are included. Two snapshots can be compared by index as long as the hierarchy did not
  // change in between.
  std::vector<Rect> Snapshot() const {
    std::vector<Rect> out;
    std::vector<Transform*> stack{&list->GetTransform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      if (auto* rt = t->GetSceneObject().GetComponent<RectTransform>()) out.push_back(rt->GetScreenRect());
      for (std::size_t i = t->GetChildCount(); i-- > 0;) stack.push_back(t->GetChild(i));
    }
    return out;
  }
};

// Every active transform below `t` sits where its rectangle puts it in its parent's rectangle.
void ExpectTransformsFollowRects(Transform& t) {
  // Null when this object has no rectangle; its children are then not checked themselves, but the
  // walk still goes down through them.
  auto* parent = t.GetSceneObject().GetComponent<RectTransform>();
  for (Transform* child : t.Children()) {
    if (!child->GetSceneObject().ActiveInHierarchy()) continue;
    auto* rt = child->GetSceneObject().GetComponent<RectTransform>();
    if (parent && rt) {
      const Rect p = parent->GetRect();
      // The anchors are fractions of the parent's rectangle in its own space. In a centred parent
      // 400 wide, p.x is -200, so an anchor of 1 lands at -200 + 400 = 200.
      const Vector2 aMin(p.x + rt->GetAnchorMin().x * p.width, p.y + rt->GetAnchorMin().y * p.height);
      const Vector2 aMax(p.x + rt->GetAnchorMax().x * p.width, p.y + rt->GetAnchorMax().y * p.height);
      const Vector3 at = child->GetLocalPosition();
      SCOPED_TRACE(child->GetSceneObject().GetName() + " at " + std::to_string(child->GetSiblingIndex()));
      // The pivot picks the point between the two anchors from which the anchored position counts.
      // Where the anchors coincide that term is zero and the pivot has no say.
      EXPECT_NEAR(at.x, aMin.x + (aMax.x - aMin.x) * rt->GetPivot().x + rt->GetAnchoredPosition().x, 1e-3f);
      EXPECT_NEAR(at.y, aMin.y + (aMax.y - aMin.y) * rt->GetPivot().y + rt->GetAnchoredPosition().y, 1e-3f);
    }
    ExpectTransformsFollowRects(*child);
  }
}

void ExpectSameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  // Leaves this function on a mismatch, so the loop below never indexes past the shorter list; the
  // caller goes on.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(a[i].x, b[i].x, 1e-3f);
    EXPECT_NEAR(a[i].y, b[i].y, 1e-3f);
    EXPECT_NEAR(a[i].width, b[i].width, 1e-3f);
    EXPECT_NEAR(a[i].height, b[i].height, 1e-3f);
  }
}

TEST_P(Edits, AnyEditGivesTheLayoutOfAFullPass) {
  for (int i = 0; i < 8; ++i) Row(list->GetTransform());
  // Settles the first rows, so the later passes start from a finished layout and have kept data to
  // get wrong.
  LayoutRebuilder::RebuildLayoutImmediate(*list);
  // A place outside the column where rows are moved to and fetched back from, so the list has to
  // cope with children leaving and returning.
  Transform& aside = CreateUIObject("aside", &canvas->GetTransform()).GetTransform();
  // Null for an empty column, which also avoids a remainder by zero.
  auto rowAt = [&]() -> SceneObject* {
    Transform& t = list->GetTransform();
    return t.GetChildCount() ? &t.GetChild(rng() % t.GetChildCount())->GetSceneObject() : nullptr;
  };
  for (int step = 0; step < 1200; ++step) {
    SceneObject* row = rowAt();
    if (!row) {
      Row(list->GetTransform());
      continue;
    }
    Transform& rt = row->GetTransform();
    auto* rect = row->GetComponent<RectTransform>();
    switch (rng() % 16) {
      case 0:
        for (int n = 1 + static_cast<int>(rng() % 5); n-- > 0;) Row(list->GetTransform());
        break;
      // From here on row, rt and rect point at a destroyed object; nothing after the switch uses
      // them.
      case 1: Object::DestroyImmediate(row); break;
      // The deferred way to remove a row: the step gives the destruction its chance to run, unlike
      // the immediate case above.
      case 2: Object::Destroy(row); world.Step(0.016f); break;
      case 3: row->SetActive(!row->ActiveSelf()); break;
      case 4: rt.SetSiblingIndex(rng() % 10); break;
      case 5:
        for (Transform* cell : rt.Children())
          if (Text* label = cell->GetSceneObject().GetComponent<Text>()) label->SetText(std::string(1 + rng() % 30, 'w'));
        break;
      case 6:
        if (rt.GetChildCount() > 0)
          if (auto* e = rt.GetChild(0)->GetSceneObject().GetComponent<LayoutElement>()) {
            e->ignoreLayout = !e->ignoreLayout;
            e->GetSceneObject().GetComponent<RectTransform>()->MarkLayoutDirty();  // a field: marked by hand
          }
        break;
      case 7:
        // These are plain fields that tell nobody of a change, so the list is marked once after
        // the last of them. Without the mark the incremental pass could keep the old layout.
        column->spacing = static_cast<float>(rng() % 5);
        column->padding.top = static_cast<float>(rng() % 4);
        column->childAlignment = rng() % 2 ? TextAnchor::UpperLeft : TextAnchor::UpperCenter;
        list->MarkLayoutDirty();
        break;
      case 8: rt.SetParent(&aside, false); break;  // and the row is placed in its new parent at once
      case 9:
        if (aside.GetChildCount() > 0) aside.GetChild(0)->SetParent(&list->GetTransform(), false);
        break;
      case 10: SceneObject::Instantiate(*row, &list->GetTransform()); break;
      case 11:  // a row moved by hand goes back to its place at the next pass of its column
        rect->SetAnchoredPosition({static_cast<float>(rng() % 50), 7});
        list->MarkLayoutDirty();
        break;
      case 12: rect->SetPivot({0.5f, rng() % 2 ? 0.5f : 1.0f}); break;
      case 13: list->SetPivot({0.5f, rng() % 2 ? 0.5f : 1.0f}); break;
      case 14:
        // The row itself is still in the list, so rowAt finds at least one. It may return this
        // same row, which makes the move one to the current parent.
        if (rt.GetChildCount() > 1) rt.GetChild(0)->SetParent(&rowAt()->GetTransform(), false);
        break;
      case 15:
        column->childControlWidth = !column->childControlWidth;
        list->MarkLayoutDirty();
        break;
    }
    // Checks after steps 2, 5, 8 and so on, so up to three different edits pile up before a single
    // pass has to sort them out.
    if (step % 3 != 2) continue;
    SCOPED_TRACE("step " + std::to_string(step));
    LayoutRebuilder::RebuildLayoutImmediate(*list);
    // Has to come before the forced pass, which lays everything out anew and could hide a
    // transform the incremental pass left behind.
    ExpectTransformsFollowRects(canvas->GetTransform());
    const std::vector<Rect> incremental = Snapshot();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    ExpectSameRects(incremental, Snapshot());
    // The helpers record a failure without stopping this loop, so without the return one wrong
    // layout could be reported again through hundreds of further steps.
    if (HasFailure()) return;
  }
}

// Placement changes of watched transforms (every rectangle is one) while a row is added and
// laid out: the rows already there keep their places in a table.
std::uint64_t ChangesForOneMoreRow(Edits& f, int rows) {
  while (static_cast<int>(f.list->GetTransform().GetChildCount()) < rows) f.Row(f.list->GetTransform());
  // Settles the rows just added, so that the difference taken below holds the cost of the one
  // extra row and not of the filling.
  LayoutRebuilder::RebuildLayoutImmediate(*f.list);
  const std::uint64_t before = Transform::WatchedPlacementVersion();
  SceneObject& row = CreateUIObject("row", &f.list->GetTransform());
  // Built by hand, not with Row, whose random number of cells would make the counts for two column
  // lengths differ by chance.
  row.AddComponent<HorizontalLayoutGroup>();
  CreateUIObject("cell", &row.GetTransform()).AddComponent<LayoutElement>()->preferredHeight = 12;
  LayoutRebuilder::RebuildLayoutImmediate(*f.list);
  return Transform::WatchedPlacementVersion() - before;
}

TEST_P(Edits, AddingARowToATableMovesNoOtherRow) {
  const std::uint64_t at50 = ChangesForOneMoreRow(*this, 50);
  // Goes on with the same column, which already holds 51 rows, and fills it up to 600 before
  // measuring.
  const std::uint64_t at600 = ChangesForOneMoreRow(*this, 600);
  if (GetParam()) {
    EXPECT_EQ(at600, at50);  // rows anchored at the pivot stay put
  } else {
    // With one change for each row already there, the longer column has 550 more than the shorter;
    // asking for over 500 leaves some slack.
    EXPECT_GT(at600, at50 + 500);  // a centred column grows both ways: every row moves
  }
  ExpectTransformsFollowRects(canvas->GetTransform());
}

TEST_P(Edits, ACopyOfALaidOutColumnLaysItselfOut) {
  for (int i = 0; i < 30; ++i) Row(list->GetTransform());
  LayoutRebuilder::RebuildLayoutImmediate(*list);
  SceneObject* copy = SceneObject::Instantiate(list->GetSceneObject(), &canvas->GetTransform());
  auto* copyRect = copy->GetComponent<RectTransform>();
  // Editing the copy before its first pass shows whether it works on its own children and not on
  // those of the original. One row is added and one removed, hence the 30 at the end.
  Row(copy->GetTransform());
  Object::DestroyImmediate(&copy->GetTransform().GetChild(3)->GetSceneObject());
  LayoutRebuilder::RebuildLayoutImmediate(*copyRect);
  ExpectTransformsFollowRects(copy->GetTransform());
  std::vector<Rect> incremental;
  // Compares the rows alone, not their cells; the transform check above has already gone through
  // the whole copy.
  for (Transform* t : copy->GetTransform().Children()) incremental.push_back(t->GetSceneObject().GetComponent<RectTransform>()->GetScreenRect());
  LayoutRebuilder::ForceRebuildLayoutImmediate(*copyRect);
  std::vector<Rect> full;
  for (Transform* t : copy->GetTransform().Children()) full.push_back(t->GetSceneObject().GetComponent<RectTransform>()->GetScreenRect());
  ExpectSameRects(incremental, full);
  EXPECT_EQ(copy->GetTransform().GetChildCount(), 30u);
}

// A rectangle moved under another parent sits in the new parent's rectangle at once, not only
// after that parent changes.
TEST_P(Edits, ARectangleMovedToAnotherParentIsPlacedInItAtOnce) {
  SceneObject& small = CreateUIObject("small", &canvas->GetTransform());
  small.GetComponent<RectTransform>()->SetSizeDelta({40, 40});
  SceneObject& wide = CreateUIObject("wide", &canvas->GetTransform());
  wide.GetComponent<RectTransform>()->SetSizeDelta({400, 300});
  SceneObject& child = CreateUIObject("child", &small.GetTransform());
  auto* rect = child.GetComponent<RectTransform>();
  // Anchored to the parent's top right corner, the child's place depends on the parent's size:
  // (20, 20) in the small one, (200, 150) in the wide one.
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  child.GetTransform().SetParent(&wide.GetTransform(), false);
  // No step and no layout pass runs between the move and this check, so the new place has to come
  // from SetParent itself.
  EXPECT_FLOAT_EQ(child.GetTransform().GetLocalPosition().x, 200);
  EXPECT_FLOAT_EQ(child.GetTransform().GetLocalPosition().y, 150);
  ExpectTransformsFollowRects(canvas->GetTransform());
}

// Names the two runs by their pivot, so a failure shows at once which kind of column broke.
INSTANTIATE_TEST_SUITE_P(Pivot, Edits, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Top" : "Centre"; });

}  // namespace
}  // namespace engine::ui
