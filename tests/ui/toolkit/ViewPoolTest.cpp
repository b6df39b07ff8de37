// The pool of view copies: borrowed copies are active, returned ones inactive under the pool's
// parent; a copy released where it stands is handed out again and comes home when returned.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "ui/toolkit/ViewPool.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;

TEST(ViewPool, BorrowReleaseAndReturn) {
  engine::World world;
  SceneObject& templ = *SceneObject::Create("View");
  SceneObject& home = *SceneObject::Create("Home");
  SceneObject& holder = *SceneObject::Create("Holder");
  ViewPool pool(templ, &home.GetTransform(), 2);
  EXPECT_EQ(pool.Size(), 2u);
  EXPECT_EQ(pool.Free(), 2u);
  SceneObject* view = pool.Borrow();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->ActiveSelf());
  view->GetTransform().SetParent(&holder.GetTransform(), false);
  EXPECT_EQ(pool.Free(), 1u);

  pool.Release(view);
  EXPECT_EQ(pool.Free(), 2u);
  EXPECT_EQ(view->GetTransform().GetParent(), &holder.GetTransform()) << "released where it stands";
  pool.Release(view);
  EXPECT_EQ(pool.Free(), 2u) << "once";

  pool.Return(view);
  EXPECT_EQ(pool.Free(), 2u);
  EXPECT_FALSE(view->ActiveSelf());
  EXPECT_EQ(view->GetTransform().GetParent(), &home.GetTransform()) << "a released copy comes home";

  SceneObject* other = SceneObject::Create("Stranger");
  pool.Release(other);
  pool.Return(other);
  EXPECT_EQ(pool.Free(), 2u) << "copies of no pool are ignored";
  pool.Borrow();
  pool.Borrow();
  EXPECT_NE(pool.Borrow(), nullptr) << "the pool grows";
  EXPECT_EQ(pool.Size(), 3u);
}

}  // namespace
}  // namespace DuduverudIzeriv
