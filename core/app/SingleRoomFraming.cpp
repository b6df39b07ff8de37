/*
 * Places the room camera so that the whole box of one room fits the view with a margin. Frame and
 * Refit choose a target and a turn, and PlaceCamera computes the distance, moves the rig and
 * records the window size. OnUpdate compares that record with the current size and refits when
 * they differ.
 */
#include "core/app/SingleRoomFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "scene/RoomManager.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kRoomViewPitch = 35;
// Shares of the half view the room may take: across, and up or down from the middle.
constexpr float kRoomViewWidthShare = 0.6f, kRoomViewHeightShare = 0.5f;

}  // namespace

float SingleRoomFraming::FitDistance(const engine::Vector3& low, const engine::Vector3& high,
                                     const engine::Vector3& target, const engine::Quaternion& look, float verticalFov,
                                     float aspect) {
  // Half the field gives the slope from the view's middle to its edge. At 60 degrees and aspect
  // 1.5, tanUp is about 0.577, tanAcross 0.52 and tanHeight 0.289.
  const float tanUp = std::tan(verticalFov * engine::Mathf::kDeg2Rad / 2);
  const float tanAcross = tanUp * (aspect > 0 ? aspect : 1) * kRoomViewWidthShare;
  const float tanHeight = tanUp * kRoomViewHeightShare;
  const engine::Vector3 forward = look * engine::Vector3::Forward(), right = look * engine::Vector3::Right(),
                        up = look * engine::Vector3::Up();
  float distance = 0;
  // The three bits of i pick low or high per axis: i = 5 takes high.x, low.y and high.z.
  for (int i = 0; i < 8; ++i) {
    const engine::Vector3 corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
    const engine::Vector3 v = corner - target;
    // In front of the camera by the distance plus its depth past the target.
    const float depth = engine::Vector3::Dot(v, forward);
    // A corner fits when its sideways offset is at most (distance + depth) * tanAcross; solved for
    // distance, that is this bound. With the slopes above, a corner 2 to the side at depth 0 needs
    // about 3.85, and one 1 up and 1 nearer than the target needs 1 / 0.289 + 1, about 4.46. The
    // largest bound wins.
    distance = std::max(distance, std::fabs(engine::Vector3::Dot(v, right)) / tanAcross - depth);
    distance = std::max(distance, std::fabs(engine::Vector3::Dot(v, up)) / tanHeight - depth);
  }
  return distance;
}

void SingleRoomFraming::PlaceCamera(const engine::Vector3& target, const engine::Quaternion& look) {
  RoomCamera* rig = RoomCamera::inst();
  const RoomManager* shown = room.Get();
  if (!rig || !shown) return;
  const engine::Vector3 low = shown->GetTransform().GetPosition();
  const engine::Vector3 high = low + engine::Vector3(shown->width, shown->height, shown->length);
  const engine::Camera* camera = rig->Cam();
  const float aspect = camera ? camera->GetAspect()
                              : static_cast<float>(engine::Screen::Width()) /
                                    static_cast<float>(std::max(engine::Screen::Height(), 1));
  const float distance = FitDistance(low, high, target, look, camera ? camera->GetFieldOfView() : 60.0f, aspect);
  rig->MoveTargetToObject(target, 0);
  rig->desiredDistance = rig->currentDesiredDistance = distance;
  rig->SetRotation(look);
  rig->GetTransform().SetPosition(target - look * engine::Vector3::Forward() * distance);
  // Recorded only after the camera was placed; after an early return the old size stays, and
  // OnUpdate tries again next frame.
  framedWidth_ = engine::Screen::Width();
  framedHeight_ = engine::Screen::Height();
}

void SingleRoomFraming::Frame() {
  const RoomManager* shown = room.Get();
  if (!shown) return;
  const engine::Vector3 corner = shown->GetTransform().GetPosition();
  const engine::Vector3 centre(corner.x + shown->width / 2, shown->height / 2, corner.z + shown->length / 2);
  PlaceCamera(centre, engine::Quaternion::Euler(kRoomViewPitch, 0, 0));
}

void SingleRoomFraming::Refit() {
  const RoomCamera* rig = RoomCamera::inst();
  if (!rig) return;
  // An orthographic view is left as it stands: its distance does not size what it shows.
  if (const engine::Camera* camera = rig->Cam(); camera && camera->GetOrthographic()) {
    // The size is recorded here too, otherwise OnUpdate would call Refit on each frame after a
    // resize.
    framedWidth_ = engine::Screen::Width();
    framedHeight_ = engine::Screen::Height();
    return;
  }
  PlaceCamera(rig->m_targetPosition, rig->GetTransform().GetRotation());
}

// A zero width means that nothing has been framed yet.
void SingleRoomFraming::OnUpdate() {
  // Framed once by the mode's entry; a window of another size since then is framed again.
  if (framedWidth_ == 0) return;
  if (engine::Screen::Width() == framedWidth_ && engine::Screen::Height() == framedHeight_) return;
  Refit();
}

}  // namespace DuduverudIzeriv
