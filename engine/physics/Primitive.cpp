/*
 * Builds a ready-to-use object for a built-in shape by adding the mesh, the default material and a
 * fitting collider.
 */
#include "engine/physics/Primitive.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

SceneObject* Primitive::Create(PrimitiveType type) {
  SceneObject* o = SceneObject::Create(PrimitiveMesh::Name(type));
  // The same mesh is shared by the filter and, for shapes without a dedicated collider, the mesh
  // collider.
  Mesh* mesh = PrimitiveMesh::Get(type);
  o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::GetDefault());
  switch (type) {
    case PrimitiveType::Cube: o->AddComponent<BoxCollider>(); break;
    case PrimitiveType::Sphere: o->AddComponent<SphereCollider>(); break;
    case PrimitiveType::Capsule: o->AddComponent<CapsuleCollider>(); break;
    // A mesh collider has no triangles until it is given a mesh, so queries would miss it without
    // this call.
    default: o->AddComponent<MeshCollider>()->SetSharedMesh(mesh); break;
  }
  return o;
}

}  // namespace engine
