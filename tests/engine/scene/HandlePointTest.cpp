// Pointing a kept handle at an object in place leaves the same handle and the same counts as
// assigning it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/HandlePoint.h"
#include "engine/scene/Object.h"

namespace {

class Plain : public engine::Object {
 public:
  Plain() = default;
};

std::uint32_t Count(const engine::Object& o) { return engine::detail::HandleCount(o.GetId()); }

TEST(HandlePoint, PointingInPlaceGivesTheHandleAndCountsOfAnAssignment) {
  auto a = std::make_unique<Plain>();
  auto b = std::make_unique<Plain>();
  engine::Handle<Plain> pointed, assigned;
  // Each step points both handles at the same target; the counts then hold for both handles.
  const struct {
    Plain* target;
    std::uint32_t countA, countB;
  } steps[] = {{a.get(), 2, 0}, {a.get(), 2, 0}, {b.get(), 0, 2}, {nullptr, 0, 0}, {b.get(), 0, 2}};
  for (const auto& step : steps) {
    engine::PointHandle(pointed, step.target);
    assigned = step.target;
    EXPECT_EQ(pointed.Get(), step.target);
    EXPECT_EQ(pointed.Id(), assigned.Id());
    EXPECT_EQ(pointed.IsNull(), step.target == nullptr);
    EXPECT_EQ(Count(*a), step.countA);
    EXPECT_EQ(Count(*b), step.countB);
  }
  // A handle of a base type points at a derived object.
  engine::Handle<engine::Object> base;
  engine::PointHandle(base, a.get());
  EXPECT_EQ(base.Get(), a.get());
  EXPECT_EQ(Count(*a), 1u);
  const engine::ObjectId gone = b->GetId();
  b.reset();
  EXPECT_FALSE(pointed.Exists());
  EXPECT_EQ(pointed.Id(), gone);
}

}  // namespace
