/*
 * Builds the model address, icon address and texture path of an element from its name and its
 * catalog, subcatalog and root object names, and merges in the additional part groups it is given.
 * An explicit modelPath takes precedence over the composed model folder, and iconFolder over the
 * other icon folders. The legacyPathVersion flag switches the qualifying word from rootObject to
 * subCatalogName. Part merging matches against additionalPartsGroupNames, so those names must be
 * filled before InitAdditionalParts runs.
 */
#include "catalog/model/FurnitureElement.h"

#include "engine/core/JsonUtility.h"
#include "catalog/model/CatalogText.h"

namespace DuduverudIzeriv {

namespace {

// An empty `part` is found in any text, so callers that append a missing word append nothing when
// that word is empty.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // An empty `from` would match at each position and the loop would never end.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a `to` that itself contains `from` is not
  // replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void FurnitureElement::Fields(engine::JsonFields& f) {
  Furniture::Fields(f);
  f("parentsId", parentsId);
  f("useFurnitureMaterial", useFurnitureMaterial);
  f("groupName", groupName);
  f("groupRootName", groupRootName);
  f("parentUniqueId", parentUniqueId);
  f("rootObject", rootObject);
  f("rootObjectLegacy", rootObjectLegacy);
  f("additionalPartsGroupNames", additionalPartsGroupNames);
  f("separateIconUrl", separateIconUrl);
}

std::string FurnitureElement::ElementPrefix() const {
  std::string prefix;
  if (!factoryPath.empty()) prefix += factoryPath + "/";
  if (!overrideCatalogName.empty()) {
    prefix += overrideCatalogName + "/";
  } else if (!catalogName.empty()) {
    prefix += catalogName + "/";
  }
  if (!overrideSubcatalogName.empty()) {
    prefix += overrideSubcatalogName + "/";
  } else if (!subCatalogName.empty()) {
    prefix += subCatalogName + "/";
  }
  return prefix;
}

std::string FurnitureElement::GetUrl() const {
  std::string model = !linkModelName.empty() ? linkModelName : name;
  std::string folder;
  if (!modelPath.empty()) {
    folder = modelPath + "/";
    // A modelPath of a single folder also qualifies the file: name "Shelf" with modelPath "Oak"
    // gives "Oak/Shelf Oak", while modelPath "Oak/New" gives "Oak/New/Shelf".
    if (!Contains(modelPath, "/") && !Contains(name, modelPath)) model += " " + modelPath;
  } else {
    folder = ElementPrefix();
    if (!rootObject.empty()) folder += rootObject + "/";
    // Legacy paths qualify the file by subcatalog, the others by root object unless
    // useElementsCatalogPath is set. A word the name already contains is not repeated.
    if (legacyPathVersion) {
      if (!Contains(name, subCatalogName)) model += " " + subCatalogName;
    } else if (!Contains(name, rootObject) && !useElementsCatalogPath) {
      model += " " + rootObject;
    }
  }
  return folder + model;
}

std::string FurnitureElement::GetFullName() const { return "elements:" + subCatalogName + ":" + std::to_string(id); }

std::string FurnitureElement::GetIconPath() {
  // The last folder of modelPath ("b" for "a/b") is worked out on the first call only; a modelPath
  // changed afterwards does not alter it.
  if (!modelPathFolderMade_) {
    const std::size_t slash = modelPath.rfind('/');
    modelPathFolder = slash == std::string::npos ? modelPath : modelPath.substr(slash + 1);
    modelPathFolderMade_ = true;
  }
  std::string iconName;
  if (legacyPathVersion) {
    const std::string& word = !modelPathFolder.empty() ? modelPathFolder : subCatalogName;
    iconName = Contains(name, word) ? name : name + " " + word;
  } else {
    iconName = !modelPathFolder.empty() && !Contains(name, modelPathFolder) ? name + " " + modelPathFolder : name;
  }
  std::string folder;
  if (!iconFolder.empty()) {
    folder = "Icons/" + iconFolder;
  } else if (!modelPath.empty()) {
    folder = "Icons/" + modelPath;
  } else if (legacyPathVersion) {
    folder = "Icons/" + catalogName + "/" + subCatalogName;
  } else {
    std::string parent = rootObject;
    // The complex parent stands in for rootObject both in the folder and inside the name: name
    // "Door Base", rootObject "Base" and parent "Tall" give the icon name "Door Tall".
    if (separateIconUrl && !complexParentObjectName_.empty()) {
      parent = complexParentObjectName_;
      iconName = ReplaceAll(name, rootObject, complexParentObjectName_);
    }
    if (!Contains(iconName, parent)) iconName += " " + parent;
    folder = "Icons/" + factoryPath + "/" + (!overrideCatalogName.empty() ? overrideCatalogName : catalogName) + "/" +
             (!overrideSubcatalogName.empty() ? overrideSubcatalogName : subCatalogName) + "/" + parent;
  }
  iconUrl = folder + "/" + iconName + "_icon.png";
  return iconUrl;
}

std::string FurnitureElement::GetTexturePath() const {
  if (legacyPathVersion) return !textureFolder.empty() ? textureFolder : subCatalogName;
  return ElementPrefix() + rootObject;
}

void FurnitureElement::Copy(Furniture& fur) const {
  (void)fur;
  (void)engine::JsonUtility::FromJson<FurnitureElement>(engine::JsonUtility::ToJson(*this));
}

std::string FurnitureElement::GetTrimName() const {
  const std::string& root = legacyPathVersion ? subCatalogName : rootObject;
  if (root.empty()) return name;
  return CatalogText::TrimEnd(ReplaceAll(name, root, ""));
}

void FurnitureElement::SetUsingAdditionalParts(const std::vector<std::string>& groups) {
  if (!groups.empty() && additionalPartsGroupNames.empty()) additionalPartsGroupNames = groups;
}

void FurnitureElement::InitAdditionalParts(const std::vector<AditionalPartsGroup>& groups) {
  // An empty list leaves the flag unset, so a later call can still merge; the first non-empty list
  // closes merging even if no group name matched.
  if (groups.empty() || _additionalPartsInited) return;
  for (const AditionalPartsGroup& given : groups) {
    if (std::find(additionalPartsGroupNames.begin(), additionalPartsGroupNames.end(), given.name) ==
        additionalPartsGroupNames.end()) {
      continue;
    }
    auto own = std::find_if(additionalParts.begin(), additionalParts.end(),
                            [&](const AditionalPartsGroup& g) { return g.name == given.name; });
    // A group the element lacks is taken whole. In one it already has, parts pair up by name: a
    // match goes through Copy, and an unmatched part is added unless disableAddition is set.
    if (own == additionalParts.end()) {
      additionalParts.push_back(given);
      continue;
    }
    for (const AdditionalParts& part : given.parts) {
      auto counterpart = std::find_if(own->parts.begin(), own->parts.end(),
                                      [&](const AdditionalParts& p) { return p.name == part.name; });
      if (counterpart != own->parts.end()) {
        counterpart->Copy(part);
      } else if (!own->disableAddition) {
        own->parts.push_back(part);
        if (own->inited) own->parts.back().Group = &*own;
      }
    }
  }
  _additionalPartsInited = true;
}

}  // namespace DuduverudIzeriv
