#pragma once
// ProjectCatalogs: replaces the current catalogs by those an opened project names, when allowed.

#include "core/app/FunctionalityManager.h"
#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class ProjectCatalogs : public Singleton<ProjectCatalogs> {
 public:
  bool autoReplaceCatalogs = false;

  void Init() { autoReplaceCatalogs = FunctionalityManager::UpdateCatalogsFromProject(); }
};

}  // namespace DuduverudIzeriv
