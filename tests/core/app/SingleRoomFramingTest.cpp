// The single room's framing distance: the whole room box inside the view with its margins, at the
// distance where its farthest-out corner touches them, farther back in a narrower window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/app/SingleRoomFraming.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace core_app_single_room_framing_test_file {

namespace {

using DuduverudIzeriv::SingleRoomFraming;
using engine::Quaternion;
using engine::Vector3;

// The largest share of the half view (across, up and down) any corner of the box takes, seen from
// `distance` back along `look` from `target`.
struct Shares {
  float across = 0, upDown = 0;
};
Shares CornerShares(const Vector3& low, const Vector3& high, const Vector3& target, const Quaternion& look,
                    float distance, float fov, float aspect) {
  const Vector3 eye = target - look * Vector3::Forward() * distance;
  const float tanUp = std::tan(fov * engine::Mathf::kDeg2Rad / 2);
  Shares s;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
    const Vector3 v = corner - eye;
    const float depth = Vector3::Dot(v, look * Vector3::Forward());
    s.across = std::max(s.across, std::fabs(Vector3::Dot(v, look * Vector3::Right())) / depth / (tanUp * aspect));
    s.upDown = std::max(s.upDown, std::fabs(Vector3::Dot(v, look * Vector3::Up())) / depth / tanUp);
  }
  return s;
}

TEST(SingleRoomFraming, TheWholeRoomFitsItsShareOfTheViewAndANarrowerWindowStandsFartherBack) {
  const Vector3 low(0, 0, 0);
  const Quaternion look = Quaternion::Euler(35, 0, 0);
  const struct {
    Vector3 size;
    float aspect;
  } cases[] = {{{4, 2.7f, 5}, 16.0f / 9}, {{4, 2.7f, 5}, 0.5f}, {{7, 3.2f, 50}, 16.0f / 9}, {{10, 2.7f, 3}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.x << " × " << c.size.z << " at aspect " << c.aspect);
    const Vector3 high = c.size;
    const Vector3 target(c.size.x / 2, c.size.y / 2, c.size.z / 2);
    const float d = SingleRoomFraming::FitDistance(low, high, target, look, 60, c.aspect);
    ASSERT_GT(d, 0);
    const Shares s = CornerShares(low, high, target, look, d, 60, c.aspect);
    EXPECT_LE(s.across, 0.6f + 1e-4f);
    EXPECT_LE(s.upDown, 0.5f + 1e-4f);
    // As near as that: one of the two margins is reached.
    EXPECT_NEAR(std::max(s.across / 0.6f, s.upDown / 0.5f), 1.0f, 1e-3f);
  }
  const Vector3 room(4, 2.7f, 5), centre(2, 1.35f, 2.5f);
  EXPECT_GT(SingleRoomFraming::FitDistance(low, room, centre, look, 60, 0.5f),
            SingleRoomFraming::FitDistance(low, room, centre, look, 60, 16.0f / 9) + 1)
      << "a narrow window takes the camera farther back";
}

}  // namespace

}  // namespace core_app_single_room_framing_test_file
