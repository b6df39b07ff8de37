#include "views/presence/CharacterActions.h"

namespace DuduverudIzeriv {

engine::Task CharacterActionsSequence::PlaySequenceSync() {
  // A copy of the list: an action that edits the sequence does not change the one being played.
  const std::vector<std::shared_ptr<CharacterAction>> actions = characterActionsSequence;
  for (const std::shared_ptr<CharacterAction>& action : actions) {
    if (!action) continue;
    action->StartAction();
    while (!action->IsDone()) co_await engine::NextFrame();
  }
}

}  // namespace DuduverudIzeriv
