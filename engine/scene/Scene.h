#pragma once
// Scene: a named set of root scene objects. The world holds several loaded scenes; one is active
// and receives new objects.

#include <string>
#include <vector>

#include "engine/scene/detail/SlotList.h"

namespace engine {

class SceneObject;

class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1) : name_(std::move(name)), buildIndex_(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int GetBuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }
  // Root objects in their order (a snapshot).
  std::vector<SceneObject*> GetRootObjects() const;
  std::size_t RootCount() const { return roots_.Count(); }

 private:
  friend class World;
  friend class SceneObject;
  friend class Transform;

  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  // The roots' transforms; reordered or squeezed by const lookups of sibling indices.
  mutable detail::SlotList roots_;
};

}  // namespace engine
