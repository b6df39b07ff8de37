#pragma once
// IDragItem: a card that can be dragged out of its list into the scene, as the drag controllers
// see it. DraggedItem: the catalog record the card stands for, with its type (not owned).

#include <typeinfo>

#include "engine/math/Vector2.h"

namespace DuduverudIzeriv {

struct DraggedItem {
  const void* data = nullptr;
  const std::type_info* type = nullptr;

  template <class T>
  static DraggedItem Of(const T* item) {
    return {item, item ? &typeid(T) : nullptr};
  }
  // The record when it was handed as a T, else null.
  template <class T>
  const T* As() const {
    return type && *type == typeid(T) ? static_cast<const T*>(data) : nullptr;
  }
  bool Empty() const { return data == nullptr; }
};

class IDragItem {
 public:
  virtual ~IDragItem() = default;
  // The pointer position of the drag, in screen pixels.
  virtual engine::Vector2 DragingPosition() const = 0;
  virtual void DragingPosition(engine::Vector2 position) = 0;
  // Places the card's item when no scene editor takes the drop.
  virtual void OnSelectItem() = 0;
  // The catalog record behind the card.
  virtual DraggedItem GetItemData() const = 0;
};

}  // namespace DuduverudIzeriv
