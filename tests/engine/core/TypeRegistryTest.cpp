/*
 * Checks that a registry makes objects by base type and name together, using two unrelated bases
 * with one concrete type apiece. A test registers its types first, then asks for them as unique or
 * shared pointers and calls a virtual method to tell which type was made; a failed lookup gives
 * null.
 */
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Shape {
  virtual ~Shape() = default;
  virtual std::string Kind() const = 0;
};
struct Circle : Shape {
  std::string Kind() const override { return "circle"; }
};
struct Tool {
  virtual ~Tool() = default;
  virtual int Id() const = 0;
};
struct Pen : Tool {
  int Id() const override { return 7; }
};

TEST(TypeRegistry, CreatesTheTypeRegisteredUnderANameForEachBase) {
  engine::TypeRegistry registry;
  registry.Register<Shape, Circle>("Test.Item");
  registry.Register<Tool, Pen>("Test.Item");

  const std::unique_ptr<Shape> shape = registry.Create<Shape>("Test.Item");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->Kind(), "circle");
  const std::shared_ptr<Shape> shared = registry.CreateShared<Shape>("Test.Item");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->Kind(), "circle");
  EXPECT_NE(shared.get(), shape.get());
  const std::shared_ptr<Tool> tool = registry.CreateShared<Tool>("Test.Item");
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Id(), 7);
  EXPECT_TRUE(registry.IsRegistered<Tool>("Test.Item"));
}

TEST(TypeRegistry, AnUnknownNameOrBaseCreatesNothing) {
  engine::TypeRegistry registry;
  registry.Register<Shape, Circle>("Test.Circle");
  EXPECT_EQ(registry.Create<Shape>("Test.Square"), nullptr);
  // The name is one letter short of the registered one, so a lookup that accepted a prefix would
  // fail here.
  EXPECT_EQ(registry.CreateShared<Shape>("Test.Circl"), nullptr);
  EXPECT_EQ(registry.CreateShared<Tool>("Test.Circle"), nullptr);
  EXPECT_FALSE(registry.IsRegistered<Tool>("Test.Circle"));
  EXPECT_FALSE(registry.IsRegistered<Shape>(""));
}

}  // namespace
