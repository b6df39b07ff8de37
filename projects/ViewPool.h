#pragma once
// ViewPool<V>: a fixed set of prepared views (scene objects carrying a V) that long lists lend to
// the items that are on screen. A taken view is moved under its borrower and activated; a returned
// one is deactivated and moved back under the pool's holder. The pool owns nothing: the views are
// scene objects under the holder and go with it. Main thread only.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

template <class V>
class ViewPool {
 public:
  // `count` views made by `make` under `holder`, inactive.
  ViewPool(engine::SceneObject& holder, int count, const std::function<V*(engine::SceneObject& parent)>& make)
      : holder_(&holder) {
    for (int i = 0; i < count; ++i)
      if (V* view = make(holder)) {
        view->GetSceneObject().SetActive(false);
        free_.push_back(view);
      }
  }

  // A free view under `parent`, or null when every view is lent out.
  V* Take(engine::Transform& parent) {
    while (!free_.empty()) {
      engine::Handle<V> view = free_.back();
      free_.pop_back();
      if (!view.Exists()) continue;
      view->GetSceneObject().GetTransform().SetParent(&parent, false);
      view->GetSceneObject().SetActive(true);
      ++lent_;
      return view.Get();
    }
    return nullptr;
  }
  void Return(V* view) {
    if (!view) return;
    view->GetSceneObject().SetActive(false);
    if (holder_.Exists()) view->GetSceneObject().GetTransform().SetParent(&holder_->GetTransform(), false);
    free_.push_back(view);
    if (lent_ > 0) --lent_;
  }
  int FreeCount() const { return static_cast<int>(free_.size()); }
  int LentCount() const { return lent_; }

 private:
  engine::Handle<engine::SceneObject> holder_;
  std::vector<engine::Handle<V>> free_;
  int lent_ = 0;
};

}  // namespace DuduverudIzeriv
