#pragma once
// The moving scheme shared by the containers of room objects (complex objects, groups and the
// multi-selection): member poses taken relative to the container and put back after it moved,
// and the container's box fitted to its members.

#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class RoomObject;

namespace ContainerPoses {

// (root's world-to-local) x (member's local-to-world), one per member.
std::vector<engine::Matrix4x4> LocalMatrices(const engine::Transform& root, const std::vector<RoomObject*>& objs);
// Puts the first min(matrices, members) members at those poses relative to the root; scale stays.
void ApplyLocalMatrices(const engine::Transform& root, const std::vector<engine::Matrix4x4>& matrices,
                        const std::vector<RoomObject*>& objs);
// Sizes the container's box to the members' boxes in its own frame and moves it to their centre
// (members stay); false, changing nothing, without members.
bool FitBoxToMembers(RoomObject& container, const std::vector<RoomObject*>& objs);

}  // namespace ContainerPoses

}  // namespace DuduverudIzeriv
