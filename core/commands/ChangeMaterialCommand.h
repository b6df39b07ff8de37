#pragma once
// ChangeMaterialCommand, ChangeTextureCommand, ChangePropertiesCommand: a material container's
// properties, its texture entry, or any JSON-serialisable object's properties before and after.

#include <memory>
#include <string>

#include "core/undo/ICommnad.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class MaterialContainer;
class TextureContainer;
class ISerializer;

class ChangeMaterialCommand : public ICommnad {
 public:
  // Takes a copy of the container's material and properties.
  explicit ChangeMaterialCommand(MaterialContainer* mc);
  // Does nothing before the first undo.
  void Execute() override;
  void UnExecute() override;

  engine::Handle<MaterialContainer> materialContainer;
  std::shared_ptr<MaterialContainer> savedMaterialContainer;
  std::shared_ptr<MaterialContainer> canceledMaterialContainer;
};

class ChangeTextureCommand : public ICommnad {
 public:
  // With no container nothing is stored and the command never acts.
  ChangeTextureCommand(MaterialContainer* materialContainer, TextureContainer* newTextureConatiner, bool applyToAll);
  void Execute() override;
  void UnExecute() override;

  engine::Handle<MaterialContainer> materialContainer;
  engine::Handle<TextureContainer> prevTextureConatiner;
  engine::Handle<TextureContainer> newTextureConatiner;
  bool applyToAll = false;
};

class ChangePropertiesCommand : public ICommnad {
 public:
  // prevProperties = the serializer's CurrentProperties, newProperties = its ToJson().
  // The serializer must be an engine object (so that its end can be seen); otherwise the
  // command keeps nothing and never acts.
  explicit ChangePropertiesCommand(ISerializer* serializer);
  void Execute() override;
  void UnExecute() override;

  engine::Handle<engine::Object> serializer;
  std::string prevProperties, newProperties;

 private:
  void Apply(const std::string& properties);
};

}  // namespace DuduverudIzeriv
