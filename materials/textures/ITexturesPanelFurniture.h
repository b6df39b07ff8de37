#pragma once
// ITexturesPanelFurniture: the scene editor's side of the advanced textures panel's furniture
// row: the placed kits whose materials can be edited, and the edit of one of them (selected, its
// material settings opened in the side panel). Handed by the editor's installer.

#include <vector>

namespace DuduverudIzeriv {

class FurnitureController;
class RoomObject;

class ITexturesPanelFurniture {
 public:
  virtual ~ITexturesPanelFurniture() = default;
  virtual std::vector<FurnitureController*> ComplexFurnituresWithMaterials() = 0;
  virtual void SelectAndShowMaterials(RoomObject& piece) = 0;
  // The kit last edited in the kit menu when its materials can be edited; null otherwise.
  virtual FurnitureController* LastEditedKitWithMaterials() { return nullptr; }
};

}  // namespace DuduverudIzeriv
