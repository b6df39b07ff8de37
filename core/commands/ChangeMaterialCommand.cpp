/*
 * Three undoable edits, each holding its target by handle and doing nothing once that handle
 * yields null. The material command gathers its states at different moments: the undo state at
 * construction, the redo state at the start of each undo. The texture and property commands gather
 * both sides when constructed, then replay one side or the other.
 */
#include "core/commands/ChangeMaterialCommand.h"

#include <exception>

#include "core/undo/ISerializer.h"
#include "engine/core/Log.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

namespace {

// Fills a separate container, so the snapshot is its own object beside the live one. Material and
// properties take two calls.
std::shared_ptr<MaterialContainer> CopyOf(const MaterialContainer& mc) {
  auto copy = std::make_shared<MaterialContainer>();
  copy->CopyMaterial(mc);
  copy->CopyProperties(mc);
  return copy;
}

}  // namespace

ChangeMaterialCommand::ChangeMaterialCommand(MaterialContainer* mc) : materialContainer(mc) {
  if (mc) savedMaterialContainer = CopyOf(*mc);
}

void ChangeMaterialCommand::UnExecute() {
  MaterialContainer* mc = materialContainer.Get();
  if (!mc || !savedMaterialContainer) return;
  // Must come before the copy below, which overwrites the values a redo needs. It is taken afresh
  // at each undo.
  canceledMaterialContainer = CopyOf(*mc);
  mc->CopyProperties(*savedMaterialContainer);  // the material reference is not restored
}

void ChangeMaterialCommand::Execute() {
  MaterialContainer* mc = materialContainer.Get();
  if (!mc || !canceledMaterialContainer) return;
  mc->CopyProperties(*canceledMaterialContainer);
}

ChangeTextureCommand::ChangeTextureCommand(MaterialContainer* mc, TextureContainer* next, bool all) {
  if (!mc) return;
  materialContainer = mc;
  applyToAll = all;
  // Reads the texture entry in place now, so the command has to be built before the new texture is
  // set; afterwards both sides would be the same.
  prevTextureConatiner = mc->textureContainer;
  newTextureConatiner = next;
}

void ChangeTextureCommand::Execute() {
  if (MaterialContainer* mc = materialContainer.Get()) mc->SetTextureContainer(newTextureConatiner.Get(), applyToAll);
}

void ChangeTextureCommand::UnExecute() {
  if (MaterialContainer* mc = materialContainer.Get()) mc->SetTextureContainer(prevTextureConatiner.Get(), applyToAll);
}

ChangePropertiesCommand::ChangePropertiesCommand(ISerializer* s) {
  auto* object = dynamic_cast<engine::Object*>(s);
  if (!object) return;
  serializer = object;
  prevProperties = s->CurrentProperties();
  newProperties = s->ToJson();
}

void ChangePropertiesCommand::Apply(const std::string& properties) {
  // The handle stores an engine object, so the serializer interface is recovered by a cast at each
  // use; a null result ends the call.
  auto* s = dynamic_cast<ISerializer*>(serializer.Get());
  if (!s) return;
  // An exception from FromJson is logged here instead of reaching the handler, whose Redo moves
  // its cursor only after Execute returns.
  try {
    s->FromJson(properties);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "ChangePropertiesCommand");
  }
}

void ChangePropertiesCommand::Execute() { Apply(newProperties); }
void ChangePropertiesCommand::UnExecute() { Apply(prevProperties); }

}  // namespace DuduverudIzeriv
