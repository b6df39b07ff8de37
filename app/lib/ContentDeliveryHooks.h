#pragma once
// What the content loaders ask of the layers above them, handed in the start scene: whether the
// program has reached its mobile memory limit (the bundle loader releases what nothing uses when
// the room is cleared) and the stored picture of a personal cloud texture (the texture loader
// serves it without a download).

namespace interior {

void HandContentDeliveryHooks();

}  // namespace interior
