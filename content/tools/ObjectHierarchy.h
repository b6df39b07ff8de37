#pragma once
// ObjectHierarchy: an inspection tool of the authoring scenes. It captures the tree of scene
// objects below its own object (ObjectHierarchyNode), and ObjectHierarchyView shows it as nested
// rows of names (ObjectHierarchyItem), where a row hides or shows its object and folds its
// children away. Nothing in the program starts it; its operations are bound to controls.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {
class Text;
}

namespace DuduverudIzeriv {

class ObjectHierarchyNode {
 public:
  ObjectHierarchyNode* Parent = nullptr;  // null at the root
  std::vector<std::unique_ptr<ObjectHierarchyNode>> Nodes;

  explicit ObjectHierarchyNode(engine::SceneObject* object, ObjectHierarchyNode* parent = nullptr)
      : Parent(parent), object_(object) {}
  // Null once the object has been destroyed.
  engine::SceneObject* Object() const { return object_.Get(); }
  // Activates or deactivates the object; nothing when it no longer exists.
  void SetVisible(bool visible);

 private:
  engine::Handle<engine::SceneObject> object_;
};

class ObjectHierarchy : public engine::Component {
 public:
  std::unique_ptr<ObjectHierarchyNode> ParentNode;

  // A new tree whose root is this component's object.
  void FillHierarchy();
  // A node per child of `go`, in child order and depth first, appended to `node`; answers the
  // direct children.
  std::vector<engine::SceneObject*> GetChilds(engine::SceneObject& go, ObjectHierarchyNode& node);
};

// One row: the node's object name, and the rows of its children under Container.
class ObjectHierarchyItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> Text;
  engine::Handle<engine::SceneObject> Container;
  engine::Handle<ObjectHierarchyItem> RowTemplate;
  std::vector<engine::Handle<ObjectHierarchyItem>> ObjectHierarchyItems;

  // Keeps the node, shows its name and builds the child rows from RowTemplate, the whole tree.
  void Init(ObjectHierarchyNode* node);
  void SetVisibleObject(bool visible);
  // Shows or hides the child container.
  void ShowItems(bool show);
  // Destroys the child rows depth first and empties the list.
  void ClearItems();
  ObjectHierarchyNode* Node() const { return node_; }

 protected:
  // A row made from a template keeps its own label and container, and the template for its rows.
  void OnCloned(const engine::CloneMap& map) override {
    Text = map.Remap(Text);
    Container = map.Remap(Container);
    ObjectHierarchyItems.clear();
  }

 private:
  ObjectHierarchyNode* node_ = nullptr;
};

class ObjectHierarchyView : public engine::Component {
 public:
  engine::Handle<ObjectHierarchyItem> RowTemplate;
  engine::Handle<engine::SceneObject> Container;

  // One row from RowTemplate under Container, initialised with the node; null without a template.
  ObjectHierarchyItem* Init(ObjectHierarchyNode* node);
};

}  // namespace DuduverudIzeriv
