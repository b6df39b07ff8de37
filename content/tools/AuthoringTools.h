#pragma once
// Small authoring and debugging components of the catalog tooling: ParseSharpFiles gathers the
// program's source text into one file and deletes generated files by extension below a folder
// (only after the author confirms, never in an empty or a root folder); ModelPrepare holds the
// settings for preparing a furniture model; BoxCastTest casts its box forward; OnEnableLog writes a log line when its object is
// enabled, disabled or destroyed.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/model/BaseFurniture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class FurnitureData;

class ParseSharpFiles : public engine::Component {
 public:
  std::string dirPath;
  std::string savePath;
  std::string deleteFileWithExtension = ".meta";
  std::string text;  // the gathered text

  // The text of every source file (".h", ".cpp") under dirPath, each folder's own files (by name)
  // before its subfolders, depth first, joined without separators, written to savePath (its folder
  // made when missing); logs the number of characters.
  void StartParse();
  // Asks the author first ("Да" deletes): every file "*.<extension>" in dirPath and below. An empty
  // folder path, a root folder or a missing folder deletes nothing (logged). The leading dot of
  // deleteFileWithExtension is not doubled.
  void DeleteFiles();
  // The files DeleteFiles would delete, in deletion order; empty when the folder is refused.
  std::vector<std::filesystem::path> FilesToDelete() const;
  // Deletes them without asking; the number deleted.
  std::size_t DeleteFilesNow();
  // "meta" for ".meta" and "meta".
  std::string Extension() const;

 private:
  // The folder when it may be searched; none (logged) otherwise.
  bool CheckedFolder(std::filesystem::path& folder) const;
};

class ModelPrepare : public engine::Component {
 public:
  std::string catalogName;
  engine::Handle<FurnitureData> furnitureData;
  bool customSize = true;
  bool enableFlypX = true;
  bool enableFlypZ = true;
  bool customMaterial = true;
  bool replaceDuplicatedFurniture = false;
  FurniturePlacementLayer furniturePlacement = FurniturePlacementLayer::FloorWallObjects;
  FurnitureType furnitureType = FurnitureType::Simple;
  bool replaceFactoryPath = true;
  std::string factoryPath;
};

// Casts its own box forward at every physics step (its own collider switched off meanwhile) for at
// most 4 units and keeps the last hit; a debugging aid.
class BoxCastTest : public engine::Component {
 public:
  engine::Handle<engine::BoxCollider> m_Collider;
  engine::RaycastHit m_Hit;
  bool m_HitDetect = false;
  float m_MaxDistance = 4;

 protected:
  void OnCreate() override;
  void OnFixedUpdate() override;
};

class OnEnableLog : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
