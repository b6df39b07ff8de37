#pragma once
// The room editor's answer to the advanced textures panel's furniture row
// (ITexturesPanelFurniture): its placed kits with editable materials, and a kit selected with its
// material settings opened.

namespace DuduverudIzeriv {

// Hands the room editor (RoomTestGUI::Instance()) as the panel's ITexturesPanelFurniture.
void HandTexturesPanelFurniture();

}  // namespace DuduverudIzeriv
