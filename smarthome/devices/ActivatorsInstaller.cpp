/*
 * Puts one shared factory behind two providers, so furniture code can obtain activators through
 * interfaces alone. The registered functions build the factory on the first call to either, and
 * both then return the same object.
 */
#include "smarthome/devices/ActivatorsInstaller.h"

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "furniture/animation/IAnimationServices.h"
#include "smarthome/devices/Activators.h"

namespace DuduverudIzeriv {

namespace {

class ActivatorFactory final : public IFurnitureActivatorFactory, public IAnimationActivators {
 public:
  IFurnitureActivator* AddLightActivator(engine::SceneObject& object) override {
    return object.AddComponent<LightActivator>();
  }
  engine::Component* BindAnimationActivator(engine::SceneObject& object, IAnimation& animation) override {
    // An activator already on the object is reused, so a repeated call adds no second one and, as
    // InitAnimation binds once, keeps the first animation.
    AnimationActivator* activator = object.GetComponent<AnimationActivator>();
    if (!activator) activator = object.AddComponent<AnimationActivator>();
    if (activator) activator->InitAnimation(&animation);
    return activator;
  }
};

ActivatorFactory& Factory() {
  static ActivatorFactory factory;
  return factory;
}

}  // namespace

void HandActivators() {
  Provider<IFurnitureActivatorFactory>::Set([]() -> IFurnitureActivatorFactory* { return &Factory(); });
  Provider<IAnimationActivators>::Set([]() -> IAnimationActivators* { return &Factory(); });
}

}  // namespace DuduverudIzeriv
