// The sequence of avatar actions: each action starts only after the one before it is done, in the
// list's order, and the sequence ends after the last.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/presence/CharacterActions.h"

namespace {

using namespace DuduverudIzeriv;

// An action that is done a given number of frames after it started; it writes what happens to it.
class CountingAction : public CharacterAction {
 public:
  CountingAction(std::string name, int frames, std::vector<std::string>& journal)
      : name_(std::move(name)), frames_(frames), journal_(journal) {}
  void StartAction() override {
    journal_.push_back("start " + name_);
    started_ = true;
  }
  void FinishAction() override {}
  void SetDestination(const engine::Vector3&) override {}
  void SetGoalObject(engine::SceneObject*) override {}
  engine::Task UpdateAction() override { co_return; }
  bool IsDone() override {
    if (!started_) return false;
    if (asked_++ < frames_) return false;
    if (!done_) journal_.push_back("done " + name_);
    done_ = true;
    return true;
  }

 private:
  std::string name_;
  int frames_;
  std::vector<std::string>& journal_;
  bool started_ = false, done_ = false;
  int asked_ = 0;
};

class SequenceHost : public engine::Component {};

TEST(CharacterActionsTest, ASequencePlaysItsActionsOneAfterAnotherInTheirOrder) {
  engine::World world;
  SequenceHost* host = engine::SceneObject::Create("Avatar")->AddComponent<SequenceHost>();
  std::vector<std::string> journal;
  CharacterActionsSequence sequence;
  sequence.characterActionsSequence = {std::make_shared<CountingAction>("walk", 3, journal), nullptr,
                                       std::make_shared<CountingAction>("sit", 0, journal),
                                       std::make_shared<CountingAction>("wave", 2, journal)};
  engine::TaskHandle task = host->StartTask(sequence.PlaySequenceSync());
  // The first starts at once; the second waits for it.
  ASSERT_EQ(journal, (std::vector<std::string>{"start walk"}));
  for (int i = 0; i < 20 && task.IsRunning(); ++i) {
    world.Step(0.02f);
    if (journal.size() == 1) {
      EXPECT_TRUE(task.IsRunning());
    }
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"start walk", "done walk", "start sit", "done sit", "start wave", "done wave"}));
  EXPECT_FALSE(task.IsRunning()) << "the sequence ends after its last action";
}

TEST(CharacterActionsTest, AnEmptySequenceEndsAtOnce) {
  engine::World world;
  SequenceHost* host = engine::SceneObject::Create("Avatar")->AddComponent<SequenceHost>();
  CharacterActionsSequence sequence;
  engine::TaskHandle task = host->StartTask(sequence.PlaySequenceSync());
  world.Step(0.02f);
  EXPECT_FALSE(task.IsRunning());
}

}  // namespace
