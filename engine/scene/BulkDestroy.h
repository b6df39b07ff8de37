#pragma once
// Destroying many scene objects in one go (a room's objects before another room is opened).

#include <cstddef>
#include <functional>
#include <span>

namespace engine {

class SceneObject;
class World;

// Destroys each still living object of the list with its subtree, in order, as
// World::DestroyObjectNow does, but tells each parent once, at the end, that its children
// changed (not once per object). Objects destroyed meanwhile by a destroy step (theirs or
// another's) are skipped; their parents hear at the end too. The objects must be alive or
// destroyed within this frame: a destroyed object stays in memory until the frame ends.
void DestroyObjectsNow(World& world, std::span<SceneObject* const> objects);
// The same; before the object at each index goes, `ahead` is told its index, so the caller can
// ask for the memory its own destroy steps read for objects a little later in the list.
void DestroyObjectsNow(World& world, std::span<SceneObject* const> objects,
                       const std::function<void(std::size_t)>& ahead);

}  // namespace engine
