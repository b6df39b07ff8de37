// The asset store's index by type and name: lookups give what a scan of every asset would, in
// creation order, without assets of other types, destroyed ones or other worlds' ones.

#include <gtest/gtest.h>

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/render/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// What the index must agree with: every live asset of exactly T with that name, in store order.
template <class T>
std::vector<T*> Scan(std::string_view name) {
  std::vector<T*> out;
  for (T* a : Assets::FindAll<T>())
    if (typeid(*a) == typeid(T) && a->GetName() == name) out.push_back(a);
  return out;
}

TEST(AssetIndex, NamedLookupsAgreeWithAScanThroughCreationDestroyAndFrames) {
  World world;
  Mesh* a1 = Mesh::Create("a");
  Mesh* b = Mesh::Create("b");
  Mesh* a2 = Mesh::Create("a");
  Texture2D* ta = Texture2D::Create(2, 2);
  ta->SetName("a");  // renamed after the store took it: not found under the new name
  Texture2D* t = Texture2D::Create(2, 2);
  (void)b;

  const auto agree = [](const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Assets::FindAllNamed<Mesh>(name), Scan<Mesh>(name));
    const auto scan = Scan<Mesh>(name);
    EXPECT_EQ(Assets::FindNamed<Mesh>(name), scan.empty() ? nullptr : scan.front());
  };
  for (const char* name : {"a", "b", "c", ""}) agree(name);
  EXPECT_EQ(Assets::FindAllNamed<Mesh>("a"), (std::vector<Mesh*>{a1, a2}));
  EXPECT_EQ(Assets::FindNamed<Texture2D>(""), t);  // another type under its own name
  EXPECT_EQ(Assets::FindNamed<Texture2D>("a"), nullptr);

  Object::DestroyImmediate(a1);
  EXPECT_EQ(Assets::FindAllNamed<Mesh>("a"), std::vector<Mesh*>{a2});
  world.Step(0.02f);  // the destroyed asset is freed and the index closes its gap
  EXPECT_EQ(Assets::FindAllNamed<Mesh>("a"), std::vector<Mesh*>{a2});
  Mesh* a3 = Mesh::Create("a");
  EXPECT_EQ(Assets::FindAllNamed<Mesh>("a"), (std::vector<Mesh*>{a2, a3}));
  Object::DestroyImmediate(a2);
  Object::DestroyImmediate(a3);
  world.Step(0.02f);
  for (const char* name : {"a", "b"}) agree(name);
  EXPECT_EQ(Assets::FindNamed<Mesh>("a"), nullptr);
  Mesh* again = Mesh::Create("a");  // a name whose list was dropped is indexed anew
  EXPECT_EQ(Assets::FindNamed<Mesh>("a"), again);
}

TEST(AssetIndex, EachWorldFindsItsOwnShaderOnce) {
  Shader* first = nullptr;
  {
    World world;
    first = Shader::Find("Standard");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Shader::Find("Standard"), first);
    EXPECT_EQ(Assets::FindAllNamed<Shader>("Standard").size(), 1u);
  }
  World other;
  Shader* second = Shader::Find("Standard");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetName(), "Standard");
  EXPECT_EQ(Shader::Find("Standard"), second);
  EXPECT_EQ(Assets::FindAllNamed<Shader>("Standard").size(), 1u);
}

}  // namespace
