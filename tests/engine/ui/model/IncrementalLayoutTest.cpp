// Layout passes visit only what changed, and the raycast skips subtrees that miss the point:
// both give exactly the answers of a full pass and of a full walk.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace engine::ui::engine_ui_model_incremental_layout_test_file {
namespace {

// Counts how often a pass asks it for its sizes.
class CountingElement : public LayoutElement {
 public:
  // Points at a counter of the test and must be set before the next pass, since the override
  // increments through it without a check.
  int* asked = nullptr;
  // The horizontal query serves as the mark of a visit: the counts below expect it once per
  // element in a pass that reaches the element.
  void CalculateLayoutInputHorizontal() override { ++*asked; }
};

struct Incremental : ::testing::Test {
  World world;
  InputDriver drive;
  Canvas* canvas = nullptr;
  RectTransform* list = nullptr;
  void SetUp() override {
    drive.SetScreen(1000, 800);
    world.Step(0.016f);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    SceneObject& o = CreateUIObject("list", &canvas->GetTransform());
    list = o.GetComponent<RectTransform>();
    // Hung from the top middle, so the column grows downwards and a new last row leaves the others
    // in place.
    list->SetAnchorMin({0.5f, 1});
    list->SetAnchorMax({0.5f, 1});
    list->SetPivot({0.5f, 1});
    auto* column = o.AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->spacing = 2;
    o.AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  }
  // Sizes follow from the index, so equal calls give equal rows: with three cells, the first
  // prefers 20 by 10, the second fits its text and the third prefers 22 by 12.
  SceneObject& Row(int cells) {
    SceneObject& row = CreateUIObject("row", &list->GetTransform());
    row.AddComponent<HorizontalLayoutGroup>()->spacing = 3;
    for (int i = 0; i < cells; ++i) {
      SceneObject& cell = CreateUIObject("cell", &row.GetTransform());
      if (i % 2 == 1) {  // a label sized by its text
        cell.AddComponent<Text>()->SetText("ab");
        continue;
      }
      auto* e = cell.AddComponent<LayoutElement>();
      e->preferredWidth = 20.0f + static_cast<float>(i);
      e->preferredHeight = 10.0f + static_cast<float>(i % 3);
      // Puts a rectangle one level below the cell, so the snapshots also cover something that
      // moves with a cell without being a cell itself.
      CreateUIObject("label", &cell.GetTransform()).AddComponent<Text>()->SetText("a");
    }
    return row;
  }
  // Every rectangle on screen, in pre-order.
  std::vector<Rect> Snapshot() const {
    std::vector<Rect> out;
    // Children go on the stack last to first, so they come off in sibling order.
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

void ExpectSameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  // Ends this function when the counts differ, so the loop cannot read past the end of the second
  // list.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(a[i].x, b[i].x, 1e-3f);
    EXPECT_NEAR(a[i].y, b[i].y, 1e-3f);
    EXPECT_NEAR(a[i].width, b[i].width, 1e-3f);
    EXPECT_NEAR(a[i].height, b[i].height, 1e-3f);
  }
}

TEST_F(Incremental, TrackedEditsGiveTheLayoutOfAFullPass) {
  std::mt19937 rng(11);
  for (int i = 0; i < 6; ++i) Row(3);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  // Handles and not pointers, because rows are destroyed along the way and their entries stay in
  // the list; a handle to a destroyed row then yields null.
  std::vector<Handle<SceneObject>> rows;
  for (Transform* t : list->GetTransform().Children()) rows.emplace_back(&t->GetSceneObject());
  auto pick = [&]() -> SceneObject* {
    // Dead entries are skipped by drawing again, up to eight times. After that the caller gets
    // null and passes over the step, its comparison included.
    for (int tries = 0; tries < 8; ++tries)
      if (SceneObject* o = rows[rng() % rows.size()].Get()) return o;
    return nullptr;
  };
  for (int step = 0; step < 200; ++step) {
    SceneObject* row = pick();
    if (!row) continue;
    Transform& rt = row->GetTransform();
    switch (rng() % 8) {
      case 0: rows.emplace_back(&Row(1 + static_cast<int>(rng() % 4))); break;
      case 1:
        if (rows.size() > 3) Object::DestroyImmediate(row);
        break;
      case 2: row->SetActive(!row->ActiveSelf()); break;
      case 3: rt.SetSiblingIndex(rng() % 6); break;
      case 4:
        for (Transform* cell : rt.Children())
          if (Text* label = cell->GetSceneObject().GetComponent<Text>()) {
            // Up to 40 letters and sometimes a second line, so the edit can change the label's
            // width and its height. The break leaves the loop over the cells after the first
            // label.
            label->SetText(std::string(1 + rng() % 40, 'w') + (rng() % 2 ? "\nline" : ""));
            break;
          }
        break;
      case 5:
        // A row with a single cell keeps it. The other row may turn out to be the same one, so
        // moving a cell to its current parent is covered as well.
        if (rt.GetChildCount() > 1)
          if (SceneObject* other = pick()) rt.GetChild(0)->SetParent(&other->GetTransform(), false);
        break;
      case 6:
        if (rt.GetChildCount() > 0)
          if (auto* e = rt.GetChild(0)->GetSceneObject().GetComponent<LayoutElement>()) {
            e->preferredWidth = static_cast<float>(rng() % 90);
            e->GetSceneObject().GetComponent<RectTransform>()->MarkLayoutDirty();  // a field: marked by hand
          }
        break;
      case 7:
        // The cell may already have a layout element, so several on one object have to be
        // combined. The field is set after the component is added but before the next pass reads
        // it, and here no mark is made by hand.
        if (rt.GetChildCount() > 0) rt.GetChild(0)->GetSceneObject().AddComponent<LayoutElement>()->minHeight = 30;
        break;
    }
    // Compares after steps 4, 9, 14 and so on, so several edits are gathered into one incremental
    // pass.
    if (step % 5 != 4) continue;
    SCOPED_TRACE("step " + std::to_string(step));
    LayoutRebuilder::RebuildLayoutImmediate(*list);
    // Taken before the forced pass, which overwrites the rectangles; the second snapshot is then
    // the reference.
    const std::vector<Rect> incremental = Snapshot();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    ExpectSameRects(incremental, Snapshot());
  }
}

TEST_F(Incremental, AddingARowAsksOnlyTheNewRow) {
  int asked = 0;
  // Adds a counter to each cell next to the component that gives its size, so the number asked
  // equals the number of cells visited.
  auto counted = [&](SceneObject& row) {
    for (Transform* cell : row.GetTransform().Children())
      cell->GetSceneObject().AddComponent<CountingElement>()->asked = &asked;
  };
  for (int i = 0; i < 100; ++i) counted(Row(2));
  LayoutRebuilder::RebuildLayoutImmediate(*list);
  // 100 rows of two cells, all new, so the first pass has to ask each of them.
  EXPECT_EQ(asked, 200);
  // Kept to show later that the cheap pass really took in the new row and did not just skip the
  // work.
  const float height = list->GetRect().height;

  asked = 0;
  counted(Row(2));
  LayoutRebuilder::RebuildLayoutImmediate(*list);
  EXPECT_EQ(asked, 2);  // the new row's two cells; the other 200 kept their sizes
  EXPECT_GT(list->GetRect().height, height);

  asked = 0;
  LayoutRebuilder::RebuildLayoutImmediate(*list);
  EXPECT_EQ(asked, 0);  // nothing changed
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  // 101 rows of two cells each.
  EXPECT_EQ(asked, 202);  // a forced pass asks everyone
}

// The hits of a walk over every graphic, topmost first.
std::vector<SceneObject*> EveryGraphicHit(Transform& t, Vector2 p) {
  // The plain reference for the raycast: it tests each active graphic with no shortcut by bounds.
  // Later objects in pre-order lie on top, so the hits are gathered from back to front and
  // returned reversed.
  std::vector<SceneObject*> out;
  std::vector<Transform*> stack{&t};
  while (!stack.empty()) {
    Transform* at = stack.back();
    stack.pop_back();
    // Passes over the whole subtree, since the children are pushed further down.
    if (!at->GetSceneObject().ActiveInHierarchy()) continue;
    if (auto* g = at->GetSceneObject().GetComponent<Graphic>(); g && g->Raycast(p)) out.push_back(&at->GetSceneObject());
    for (std::size_t i = at->GetChildCount(); i-- > 0;) stack.push_back(at->GetChild(i));
  }
  return {out.rbegin(), out.rend()};
}

std::vector<SceneObject*> Hits(Vector2 p) {
  // Turns the results into plain pointers, so that both lists can be compared directly, order
  // included.
  std::vector<SceneObject*> out;
  for (const RaycastResult& r : EventSystem::RaycastAll(p)) out.push_back(r.gameObject.Get());
  return out;
}

TEST_F(Incremental, RaycastSkipsMissedSubtreesAndStaysExact) {
  std::mt19937 rng(5);
  std::vector<RectTransform*> panels;
  for (int i = 0; i < 12; ++i) {
    SceneObject& panel = CreateUIObject("panel", &canvas->GetTransform());
    auto* rt = panel.GetComponent<RectTransform>();
    // The remainder is unsigned, so it is converted to float before the subtraction; otherwise
    // values below 300 would wrap around. The offsets run from -300 to 299 and from -250 to 249.
    rt->SetAnchoredPosition({static_cast<float>(rng() % 600) - 300, static_cast<float>(rng() % 500) - 250});
    rt->SetSizeDelta({120, 80});
    panels.push_back(rt);
    for (int j = 0; j < 6; ++j) {
      SceneObject& image = CreateUIObject("image", &panel.GetTransform());
      auto* irt = image.GetComponent<RectTransform>();
      // Some children stick out of their panel, so the bounds must cover them.
      irt->SetAnchoredPosition({static_cast<float>(rng() % 200) - 100, static_cast<float>(rng() % 160) - 80});
      irt->SetSizeDelta({30, 20});
      // The panels themselves carry no graphic, so the images are what can be hit, including where
      // they lie outside their panel.
      image.AddComponent<Image>();
    }
  }
  // Each call draws 300 new points from the shared generator. A failed ASSERT leaves the lambda
  // alone, so the later rounds still run.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int k = 0; k < 300; ++k) {
      const Vector2 p{static_cast<float>(rng() % 1000), static_cast<float>(rng() % 800)};
      ASSERT_EQ(Hits(p), EveryGraphicHit(canvas->GetTransform(), p)) << p.x << "," << p.y;
    }
  };
  check("first");
  // Four ways for remembered bounds to go stale: the panel moves, is scaled, has a child grow far
  // beyond its 120 by 80, or is switched off. No step follows, so the raycast has to notice them
  // by itself.
  panels[3]->SetAnchoredPosition({10, 10});
  panels[4]->GetTransform().SetLocalScale({2, 2, 1});
  panels[5]->GetTransform().GetChild(0)->GetSceneObject().GetComponent<RectTransform>()->SetSizeDelta({300, 300});
  panels[6]->GetSceneObject().SetActive(false);
  check("after moves");
  panels[6]->GetSceneObject().SetActive(true);
  drive.SetScreen(700, 500);
  // The step lets the new screen size reach the canvas before the comparison. The points still
  // range over 1000 by 800, so some now fall outside the screen, and both walks must agree there
  // too.
  world.Step(0.016f);
  check("after a resize");
}

}  // namespace
}  // namespace engine::ui::engine_ui_model_incremental_layout_test_file
