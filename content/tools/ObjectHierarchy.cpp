/*
 * Copies a branch of the scene into a tree of nodes and builds one user-interface row per node
 * from a template. FillHierarchy makes the tree, the view's Init makes the top row, and that row's
 * Init recurses through the rest. The tree owns its nodes while rows hold plain pointers to them,
 * so the tree must outlive the rows' use of it.
 */
#include "content/tools/ObjectHierarchy.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

namespace {

// A row made from the template under the container, active (the template itself may be hidden).
ObjectHierarchyItem* MakeRow(const engine::Handle<ObjectHierarchyItem>& rowTemplate,
                             const engine::Handle<engine::SceneObject>& container) {
  ObjectHierarchyItem* source = rowTemplate.Get();
  engine::SceneObject* parent = container.Get();
  if (!source || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(source->GetSceneObject(), &parent->GetTransform());
  copy->SetActive(true);
  return copy->GetComponent<ObjectHierarchyItem>();
}

}  // namespace

void ObjectHierarchyNode::SetVisible(bool visible) {
  if (engine::SceneObject* object = object_.Get()) object->SetActive(visible);
}

void ObjectHierarchy::FillHierarchy() {
  // Assigning a new root frees the previous tree, so rows built from that tree must be cleared or
  // initialised anew before they are used.
  ParentNode = std::make_unique<ObjectHierarchyNode>(&GetSceneObject());
  GetChilds(GetSceneObject(), *ParentNode);
}

std::vector<engine::SceneObject*> ObjectHierarchy::GetChilds(engine::SceneObject& go, ObjectHierarchyNode& node) {
  std::vector<engine::SceneObject*> children;
  const engine::Transform& transform = go.GetTransform();
  for (std::size_t i = 0; i < transform.GetChildCount(); ++i) children.push_back(&transform.GetChild(i)->GetSceneObject());
  for (engine::SceneObject* child : children) {
    // Each node is allocated separately, so its address stays fixed when Nodes grows, which the
    // children's Parent pointers rely on.
    node.Nodes.push_back(std::make_unique<ObjectHierarchyNode>(child, &node));
    GetChilds(*child, *node.Nodes.back());
  }
  return children;
}

void ObjectHierarchyItem::Init(ObjectHierarchyNode* node) {
  node_ = node;
  if (!node) return;
  if (engine::ui::Text* label = Text.Get()) {
    engine::SceneObject* object = node->Object();
    label->SetText(object ? object->GetName() : std::string());
  }
  for (const auto& child : node->Nodes) {
    ObjectHierarchyItem* row = MakeRow(RowTemplate, Container);
    if (!row) continue;
    // Rows are appended, so call ClearItems before initialising a filled row again; otherwise the
    // old rows remain beside the new ones.
    ObjectHierarchyItems.emplace_back(row);
    row->Init(child.get());
  }
}

void ObjectHierarchyItem::SetVisibleObject(bool visible) {
  if (node_) node_->SetVisible(visible);
}

void ObjectHierarchyItem::ShowItems(bool show) {
  if (engine::SceneObject* container = Container.Get()) container->SetActive(show);
}

void ObjectHierarchyItem::ClearItems() {
  for (const auto& row : ObjectHierarchyItems) {
    if (ObjectHierarchyItem* item = row.Get()) {
      item->ClearItems();
      engine::Object::DestroyImmediate(&item->GetSceneObject());
    }
  }
  ObjectHierarchyItems.clear();
}

// The view does not store the row; the caller needs the result to clear or remove it later.
ObjectHierarchyItem* ObjectHierarchyView::Init(ObjectHierarchyNode* node) {
  ObjectHierarchyItem* row = MakeRow(RowTemplate, Container);
  if (row) row->Init(node);
  return row;
}

}  // namespace DuduverudIzeriv
