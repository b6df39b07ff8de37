/*
 * Ties a model's particle effects to its tween: on start the bound calls join the tween's two
 * event lists, and each event then runs them. A call finds its particles when it runs, not when it
 * is bound.
 */
#include "furniture/animation/AnimationEventBindings.h"

#include "engine/scene/SceneObject.h"
#include "furniture/animation/ParticlesAnimation.h"
#include "furniture/animation/TweenAnimation.h"

namespace DuduverudIzeriv {

bool AnimationEventBindings::OperationNamed(std::string_view name, Operation& operation) {
  // The match is exact, and `operation` keeps its value when no name fits.
  if (name == "PlayParticles") operation = Operation::PlayParticles;
  else if (name == "StopParticles") operation = Operation::StopParticles;
  else if (name == "PlayLoopParticles") operation = Operation::PlayLoopParticles;
  else return false;
  return true;
}

void AnimationEventBindings::Run(const Call& call) {
  engine::SceneObject* target = call.target.Get();
  ParticlesAnimation* particles = target ? target->GetComponentInChildren<ParticlesAnimation>(true) : nullptr;
  if (!particles) return;
  switch (call.operation) {
    case Operation::PlayParticles: particles->PlayParticles(); break;
    case Operation::StopParticles: particles->StopParticles(); break;
    case Operation::PlayLoopParticles: particles->PlayLoopParticles(call.layer); break;
  }
}

void AnimationEventBindings::OnStart() {
  if (!tween.Exists()) tween = GetSceneObject().GetComponentInChildren<TweenAnimation>(true);
  TweenAnimation* t = tween.Get();
  if (!t) return;
  // Each closure holds its own copy of the call, so changes made to these vectors after the start
  // do not reach the tween.
  for (const Call& call : onStartAnimation) t->onStartAnimation.Add([call] { Run(call); });
  for (const Call& call : onCompleteAnimation) t->onCompleteAnimation.Add([call] { Run(call); });
}

void AnimationEventBindings::OnCloned(const engine::CloneMap& map) {
  // Without the remapping, a copied model would keep driving the particles of its original.
  tween = map.Remap(tween);
  for (std::vector<Call>* list : {&onStartAnimation, &onCompleteAnimation})
    for (Call& call : *list) call.target = map.Remap(call.target);
}

}  // namespace DuduverudIzeriv
