/*
 * Builds and fits a set of flat quads that stand for the room around the wardrobe body.
 * ChangeConfiguration is the entry point: it stores the number, destroys the old quads, creates
 * the new ones and lets UpdateWalls place them. UpdateWalls can also run alone whenever the body's
 * size changes, as it works everything out from the body's bounds. The meaning of a quad lies in
 * its index in `walls`, so CreateQuads and UpdateWalls must agree on count and order for each
 * configuration. The front of the room is towards lower z.
 */
#include "constructors/cupboard/CupboardCoverManager.h"

#include <cmath>

#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "core/utils/UtilsHierarchy.h"
#include "core/utils/UtilsTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

using Cupboard::CupboardArea;
using engine::Quaternion;
using engine::Vector3;

namespace {

// These numbers arrive as plain ints and are stored in records, so they must keep their values.
// UpdateWalls also relies on them being contiguous for its range test.
enum Config { kCommon = 0, kBuiltIn = 1, kLeftCorner = 2, kRightCorner = 3 };

// A copy keeps changes to the room's look from altering the source material.
std::unique_ptr<MaterialContainer> CopyOf(const engine::Material* source) {
  return std::make_unique<MaterialContainer>(source ? engine::Material::Create(*source)
                                                    : UtilsTextures::CreateDefaultMaterialInstance());
}

// The quad is scaled to its real width and height. A null transform is ignored, so a quad that has
// been destroyed is simply skipped.
void Set(engine::Transform* t, const Vector3& position, float sx, float sy, const Vector3& euler) {
  if (!t) return;
  t->SetLocalPosition(position);
  t->SetLocalScale(Vector3(sx, sy, 1));
  t->SetLocalRotation(Quaternion::Euler(euler));
}

}  // namespace

// The next CreateQuads makes new copies. Without this call the existing ones, with any changes
// made to them, carry over to the next configuration.
void CupboardCoverManager::ResetMaterials() {
  floorMatC.reset();
  ceilingMatC.reset();
  wallsMatC.reset();
}

void CupboardCoverManager::ChangeConfiguration(int config, CupboardManager* cpbManager) {
  if (config == currentConfiguration) return;
  // Stored before the enabled test, so the number is right even when no room is drawn. As an equal
  // number returns at once, forcing a rebuild of the same room takes ResetConfiguration first.
  currentConfiguration = config;
  if (!enableCoverManager) return;
  DestroyQuads();
  CreateQuads(config);
  UpdateWalls(cpbManager);
}

void CupboardCoverManager::DestroyQuads() {
  if (engine::Transform* t = ceiling.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
  if (engine::Transform* t = floor.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
  for (const auto& w : walls)
    if (engine::Transform* t = w.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
  walls.clear();
  ceiling.Reset();
  floor.Reset();
}

engine::Transform* CupboardCoverManager::NewQuad(MaterialContainer* mat) {
  engine::SceneObject* quad = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Quad);
  if (mat && mat->material.Exists())
    if (auto* r = quad->GetComponent<engine::Renderer>()) r->SetSharedMaterial(mat->material.Get());
  // Passing false keeps the quad's local values, so positions are relative to this component's
  // transform.
  quad->GetTransform().SetParent(&GetTransform(), false);
  return &quad->GetTransform();
}

void CupboardCoverManager::CreateQuads(int config) {
  if (!floorMatC) floorMatC = CopyOf(floorMat.Get());
  if (!wallsMatC) wallsMatC = CopyOf(wallsMat.Get());
  if (!ceilingMatC) ceilingMatC = CopyOf(ceilingMat.Get());
  int n = 0;
  switch (config) {
    case kCommon: n = 3; break;
    case kBuiltIn: n = 7; break;
    case kLeftCorner:
    case kRightCorner: n = 5; break;
    // An unknown number leaves floor, ceiling and walls empty, though the materials are already
    // made.
    default: return;
  }
  ceiling = NewQuad(ceilingMatC.get());
  floor = NewQuad(floorMatC.get());
  for (int i = 0; i < n; ++i) walls.emplace_back(NewQuad(wallsMatC.get()));
}

void CupboardCoverManager::UpdateWalls(CupboardManager* cpbManager) {
  if (!enableCoverManager || !cpbManager) return;
  CupboardArea* area = cpbManager->GetCupboardArea();
  if (!area) return;
  const int config = currentConfiguration;
  if (config < kCommon || config > kRightCorner) return;
  engine::Bounds b = area->GetAllBounds();
  if (config != kBuiltIn) {
    cellingHeight = std::fabs(cellingHeight);
    cellingMargin = std::fabs(cellingMargin);
    const float c = b.min().y + cellingHeight;
    // The ceiling keeps its normal height unless the wardrobe comes too close. With bottom 0,
    // height 3 and margin 0.5, a top at 2.4 gives 3, while a top at 2.8 exceeds 2.5 and gives 3.3.
    // A niche skips this and ends at the body's top.
    const float level = b.max().y > c - cellingMargin ? b.max().y + cellingMargin : c;
    b.Encapsulate(Vector3(b.max().x, level, b.max().z));
  }
  const Vector3 c = b.center, mn = b.min(), mx = b.max(), s = b.size();
  // Floor and ceiling start at the back and run past the front by zLength. With z from -0.3 to 0.3
  // and zLength 2, Z is 2.6 and zc is -1, covering -2.3 to 0.3.
  const float H = s.y, X = s.x + 2 * xOffset, Z = s.z + zLength, zc = mx.z - Z / 2;
  Set(floor.Get(), Vector3(c.x, mn.y, zc), X, Z, Vector3(90, 0, 0));
  Set(ceiling.Get(), Vector3(c.x, mx.y, zc), X, Z, Vector3(-90, 0, 0));
  auto wall = [this](std::size_t i) { return i < walls.size() ? walls[i].Get() : nullptr; };
  if (config == kCommon) {
    Set(wall(0), Vector3(mn.x - xOffset, c.y, zc), Z, H, Vector3(0, -90, 0));
    Set(wall(1), Vector3(c.x, c.y, mx.z), X, H, Vector3(0, 0, 0));
    Set(wall(2), Vector3(mx.x + xOffset, c.y, zc), Z, H, Vector3(0, 90, 0));
  } else if (config == kBuiltIn) {
    Set(wall(0), Vector3(mn.x - xOffset, c.y, mn.z - zLength / 2), zLength, H, Vector3(0, -90, 0));
    Set(wall(1), Vector3(mn.x - xOffset / 2, c.y, mn.z), xOffset, H, Vector3(0, 0, 0));
    Set(wall(2), Vector3(mn.x, c.y, c.z), mx.z, H, Vector3(0, -90, 0));
    Set(wall(3), Vector3(c.x, c.y, mx.z), s.x, H, Vector3(0, 0, 0));
    Set(wall(4), Vector3(mx.x + xOffset, c.y, mn.z - zLength / 2), zLength, H, Vector3(0, 90, 0));
    Set(wall(5), Vector3(mx.x + xOffset / 2, c.y, mn.z), xOffset, H, Vector3(0, 0, 0));
    Set(wall(6), Vector3(mx.x, c.y, c.z), mx.z, H, Vector3(0, 90, 0));
  } else {
    // The right corner is the left one mirrored: x measured from the other side, angles negated.
    const float m = config == kLeftCorner ? 1.0f : -1.0f;
    // For x from -1 to 1 and an offset of 2, the left corner has its near side at -1 and its open
    // side wall at 3; the right corner has them at 1 and -3.
    const float near = config == kLeftCorner ? mn.x : mx.x, far = config == kLeftCorner ? mx.x : mn.x;
    Set(wall(0), Vector3(near - m * xOffset, c.y, mn.z - zLength / 2), zLength, H, Vector3(0, -90 * m, 0));
    Set(wall(1), Vector3(near - m * xOffset / 2, c.y, mn.z), xOffset, H, Vector3(0, 0, 0));
    Set(wall(2), Vector3(near, c.y, c.z), mx.z, H, Vector3(0, -90 * m, 0));
    Set(wall(3), Vector3(near + m * (s.x + xOffset) / 2, c.y, mx.z), s.x + xOffset, H, Vector3(0, 0, 0));
    Set(wall(4), Vector3(far + m * xOffset, c.y, mx.z - (mx.z + zLength) / 2), mx.z + zLength, H,
        Vector3(0, 90 * m, 0));
  }
}

}  // namespace DuduverudIzeriv
