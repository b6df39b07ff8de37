/*
 * Answers the textures panel's questions by forwarding them to the room editor and its host, with
 * an empty list, no action or null when either is absent. HandTexturesPanelFurniture registers the
 * one shared adapter.
 */
#include "editor/TexturesPanelFurniture.h"

#include "core/base/Provider.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomTestGUI.h"
#include "furniture/FurnitureController.h"
#include "materials/textures/ITexturesPanelFurniture.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

class RoomEditorTexturesPanelFurniture : public ITexturesPanelFurniture {
 public:
  std::vector<FurnitureController*> ComplexFurnituresWithMaterials() override {
    RoomTestGUI* editor = RoomTestGUI::Instance();
    return editor ? editor->GetComplexFurnituresWithMaterialsList() : std::vector<FurnitureController*>{};
  }
  void SelectAndShowMaterials(RoomObject& piece) override {
    RoomTestGUI* editor = RoomTestGUI::Instance();
    if (!editor) return;
    // Selection comes first, since ShowMaterialSettings receives no piece of its own.
    editor->SelectComplexObject(&piece);
    editor->ShowMaterialSettings();
  }
  FurnitureController* LastEditedKitWithMaterials() override {
    IRoomEditorHost* host = Provider<IRoomEditorHost>::Get();
    FurnitureController* kit = host ? host->CurrentComplexObjectMenuKit() : nullptr;
    // A kit without editable materials is reported as none, so callers need only one null check.
    return kit && kit->HaveEditableMaterials() ? kit : nullptr;
  }
};

}  // namespace

void HandTexturesPanelFurniture() {
  // Static, so the pointer handed out stays valid after this function returns. It holds no state,
  // and the editor is looked up on each use.
  static RoomEditorTexturesPanelFurniture source;
  Provider<ITexturesPanelFurniture>::Set([]() -> ITexturesPanelFurniture* {
    return RoomTestGUI::Instance() ? &source : nullptr;
  });
}

}  // namespace DuduverudIzeriv
