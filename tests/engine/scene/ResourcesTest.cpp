/*
 * Exercises one static path-to-object table in a single run: a lookup needs the exact path, letter
 * case included, and a typed lookup gives null when the stored object is of another type.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using engine::Resources;
using engine::SceneObject;

namespace {

TEST(Resources, StoresHandlesByExactPath) {
  engine::World world;
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  Resources::Register("Models/A", a);
  EXPECT_EQ(Resources::Load("Models/A"), a);
  EXPECT_EQ(Resources::Load<SceneObject>("Models/A"), a);
  EXPECT_EQ(Resources::Load<engine::Material>("Models/A"), nullptr);
  EXPECT_EQ(Resources::Load("models/a"), nullptr);

  Resources::Register("Models/A", b);  // replaces
  EXPECT_EQ(Resources::Load("Models/A"), b);
  Resources::Register("Models/A", nullptr);  // removes
  EXPECT_EQ(Resources::Load("Models/A"), nullptr);

  Resources::Register("Models/B", b);
  // Nothing removes the entry here; the object's death alone must make the lookup give null.
  engine::Object::DestroyImmediate(b);
  EXPECT_EQ(Resources::Load("Models/B"), nullptr);
  Resources::Clear();
}

}  // namespace
