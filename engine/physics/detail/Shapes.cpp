/*
 * Tests convex shapes against each other and against rays. Boxes and triangles are turned into a
 * common form of points and axes and compared axis by axis, for static overlap as well as for
 * sweeps, while round shapes are a segment with a radius and go through closest-point distances.
 * The box sweep against a round shape repeats such a distance query as the box advances.
 * Directions passed to sweeps and rays must have unit length, since results are distances along
 * them.
 */
#include "engine/physics/detail/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

constexpr float kParallel = 1e-9f;

// A convex shape for the separating-axis tests: its points, face normals and edge directions.
struct Hull {
  std::array<Vector3, 8> pts;
  int count = 0;
  std::array<Vector3, 3> faces;
  int faceCount = 0;
  std::array<Vector3, 3> edges;
  Vector3 center;
};

Hull FromBox(const Box& b) {
  Hull h;
  const Vector3 x = b.axis[0] * b.half.x, y = b.axis[1] * b.half.y, z = b.axis[2] * b.half.z;
  // Each bit of i picks the sign of one half axis, so the eight values give all corners: i = 5
  // (binary 101) is +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    h.pts[static_cast<std::size_t>(i)] = b.center + (i & 1 ? x : -x) + (i & 2 ? y : -y) + (i & 4 ? z : -z);
  h.count = 8;
  h.faces = b.axis;
  h.faceCount = 3;
  // Unit axes rather than full edges, so a box with a zero half size still has three usable edge
  // directions.
  h.edges = b.axis;
  h.center = b.center;
  return h;
}

Hull FromTriangle(const Triangle& t) {
  Hull h;
  h.pts[0] = t.a;
  h.pts[1] = t.b;
  h.pts[2] = t.c;
  h.count = 3;
  h.faces[0] = Vector3::Normalize(Vector3::Cross(t.b - t.a, t.c - t.a));
  // A normal that comes out as zero offers no face axis; the triangle is then tested only on the
  // other hull's faces and the edge pairs.
  h.faceCount = h.faces[0].SqrMagnitude() > 0.0f ? 1 : 0;
  h.edges = {t.b - t.a, t.c - t.b, t.a - t.c};
  h.center = (t.a + t.b + t.c) / 3.0f;
  return h;
}

void Project(const Hull& h, const Vector3& n, float& lo, float& hi) {
  lo = hi = Vector3::Dot(h.pts[0], n);
  for (int i = 1; i < h.count; ++i) {
    const float d = Vector3::Dot(h.pts[static_cast<std::size_t>(i)], n);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

template <class Fn>
void ForEachAxis(const Hull& a, const Hull& b, Fn&& fn) {
  // The callback returns false to stop the walk, so one separating axis ends the test early. Face
  // normals come first, then the cross products of edge pairs: for two boxes that is at most 3 + 3
  // + 9 = 15 axes.
  for (int i = 0; i < a.faceCount; ++i)
    if (!fn(a.faces[static_cast<std::size_t>(i)])) return;
  for (int i = 0; i < b.faceCount; ++i)
    if (!fn(b.faces[static_cast<std::size_t>(i)])) return;
  for (const Vector3& ea : a.edges)
    for (const Vector3& eb : b.edges) {
      const Vector3 n = Vector3::Cross(ea, eb);
      const float len = n.Magnitude();
      // Near-parallel edges give a cross product too short to normalise well. The limit grows with
      // the edge lengths once their product exceeds one, because triangle edges are not unit
      // vectors.
      if (len < 1e-6f * std::max(1.0f, ea.Magnitude() * eb.Magnitude())) continue;
      if (!fn(n / len)) return;
    }
}

bool OverlapHulls(const Hull& a, const Hull& b) {
  bool overlap = true;
  ForEachAxis(a, b, [&](const Vector3& n) {
    float a0, a1, b0, b1;
    Project(a, n, a0, a1);
    Project(b, n, b0, b1);
    // The intervals must share more than the tolerance on every axis. With spans 0 to 1 and 1 to 2
    // the shared length 1 - 1 = 0 counts as separate, so resting contact is no overlap.
    if (a1 - b0 <= kContactTolerance || b1 - a0 <= kContactTolerance) overlap = false;
    return overlap;
  });
  return overlap;
}

Sweep SweepHulls(const Hull& a, const Vector3& v, float maxDistance, const Hull& b) {
  Sweep r;
  if (OverlapHulls(a, b)) {
    r.kind = Sweep::Kind::StartOverlap;
    return r;
  }
  // Each axis gives the span of travel during which the intervals overlap; contact exists only
  // where all spans intersect, hence the latest entry and the earliest exit.
  float tEnter = -Mathf::kInfinity, tExit = Mathf::kInfinity;
  Vector3 normal;
  bool never = false;
  ForEachAxis(a, b, [&](const Vector3& n) {
    float a0, a1, b0, b1;
    Project(a, n, a0, a1);
    Project(b, n, b0, b1);
    const float s = Vector3::Dot(v, n);
    if (std::fabs(s) < kParallel) {
      // With no movement along this axis a gap here cannot close, so the whole sweep misses.
      if (a1 - b0 <= kContactTolerance || b1 - a0 <= kContactTolerance) never = true;
      return !never;
    }
    const float enter = s > 0 ? (b0 - a1) / s : (b1 - a0) / s;
    const float exit = s > 0 ? (b1 - a0) / s : (b0 - a1) / s;
    // The strict comparison keeps the first axis on an exact tie, so a face normal wins over an
    // edge pair.
    if (enter > tEnter) {
      tEnter = enter;
      normal = s > 0 ? -n : n;
    }
    tExit = std::min(tExit, exit);
    return true;
  });
  if (never || tEnter > tExit || tExit <= kContactTolerance || tEnter > maxDistance) return r;
  r.kind = Sweep::Kind::Hit;
  // Entry can lie slightly below zero when the shapes start within the tolerance, so it is raised
  // to zero.
  r.distance = std::max(0.0f, tEnter);
  float lo, hi;
  Project(a, normal, lo, hi);
  const Vector3 centreAtHit = a.center + v * r.distance;
  r.normal = normal;
  // The normal points at the moving shape, so lo is its touching side. The contact point is its
  // centre at impact dropped onto that plane, not necessarily a point of the obstacle.
  r.point = centreAtHit - normal * (Vector3::Dot(a.center, normal) - lo);
  return r;
}

// Minimises a convex function of u in [0, 1].
template <class Fn>
float MinimiseOnUnit(Fn&& f, float& bestU) {
  float lo = 0.0f, hi = 1.0f;
  // Each round keeps two thirds of the range, so 40 rounds shrink it to about 1e-7 of its length.
  for (int i = 0; i < 40; ++i) {
    const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
    if (f(m1) < f(m2)) hi = m2;
    else lo = m1;
  }
  bestU = (lo + hi) * 0.5f;
  float best = f(bestU);
  for (float end : {0.0f, 1.0f}) {
    const float v = f(end);
    if (v < best) {
      best = v;
      bestU = end;
    }
  }
  return best;
}

template <class ClosestFn>
float SegmentDistance(const Segment& s, ClosestFn closest, Vector3* onSegment = nullptr) {
  auto dist = [&](float u) {
    const Vector3 p = Vector3::LerpUnclamped(s.a, s.b, u);
    return (p - closest(p)).Magnitude();
  };
  float u = 0.0f;
  // Distance to a convex shape is convex along the segment, as the search requires; a segment of
  // zero length is a point and needs one evaluation at u = 0.
  const float d = (s.b - s.a).SqrMagnitude() == 0.0f ? dist(0.0f) : MinimiseOnUnit(dist, u);
  if (onSegment) *onSegment = Vector3::LerpUnclamped(s.a, s.b, u);
  return d;
}

}  // namespace

Box Box::FromPose(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
  Box b;
  b.center = center;
  b.axis = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
  // Negative half sizes would invert the clamp range in ClosestPoint and make Contains reject
  // every point, so only their magnitude is kept.
  b.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  return b;
}

Vector3 Box::ClosestPoint(const Vector3& p) const {
  const Vector3 d = p - center;
  Vector3 q = center;
  for (int i = 0; i < 3; ++i) {
    const float k = Mathf::Clamp(Vector3::Dot(d, axis[static_cast<std::size_t>(i)]), -half[i], half[i]);
    q += axis[static_cast<std::size_t>(i)] * k;
  }
  return q;
}

Bounds Box::AxisAlignedBounds() const {
  Vector3 ext;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) ext[k] += Mathf::Abs(axis[static_cast<std::size_t>(i)][k]) * half[i];
  Bounds out;
  out.center = center;
  out.extents = ext;
  return out;
}

bool Box::Contains(const Vector3& p) const {
  const Vector3 d = p - center;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(Vector3::Dot(d, axis[static_cast<std::size_t>(i)])) > half[i]) return false;
  return true;
}

bool Overlap(const Box& a, const Box& b) { return OverlapHulls(FromBox(a), FromBox(b)); }
bool Overlap(const Box& a, const Triangle& t) { return OverlapHulls(FromBox(a), FromTriangle(t)); }

Sweep SweepBox(const Box& moving, const Vector3& dir, float maxDistance, const Box& obstacle) {
  return SweepHulls(FromBox(moving), dir, maxDistance, FromBox(obstacle));
}

Sweep SweepBox(const Box& moving, const Vector3& dir, float maxDistance, const Triangle& obstacle) {
  return SweepHulls(FromBox(moving), dir, maxDistance, FromTriangle(obstacle));
}

Sweep SweepBox(const Box& moving, const Vector3& dir, float maxDistance, const Segment& core, float radius) {
  Sweep r;
  auto gap = [&](float t) {
    Box b = moving;
    b.center += dir * t;
    return DistanceToBox(core, b) - radius;
  };
  float d = gap(0.0f);
  if (d < -kContactTolerance) {
    r.kind = Sweep::Kind::StartOverlap;
    return r;
  }
  // Conservative advancement: the gap shrinks at most as fast as the box moves, and it is convex
  // in t, so a step that does not shrink it means no contact lies ahead.
  float t = 0.0f;
  for (int i = 0; i < 64 && d > kContactTolerance; ++i) {
    // The direction has unit length, so moving by the present gap cannot carry the box past first
    // contact.
    t += d;
    if (t > maxDistance) return r;
    const float next = gap(t);
    if (next >= d) return r;
    d = next;
  }
  if (d > kContactTolerance) return r;
  Box at = moving;
  at.center += dir * t;
  Vector3 p;
  SegmentDistance(core, [&](const Vector3& q) { return at.ClosestPoint(q); }, &p);
  r.kind = Sweep::Kind::Hit;
  r.distance = t;
  r.normal = Vector3::Normalize(at.ClosestPoint(p) - p);
  // A core point inside the box leaves no direction between the two, so the reversed travel serves
  // as the normal.
  if (r.normal.SqrMagnitude() == 0.0f) r.normal = -dir;
  r.point = p + r.normal * radius;
  return r;
}

Vector3 ClosestPointOnSegment(const Vector3& p, const Segment& s) {
  const Vector3 ab = s.b - s.a;
  const float len2 = ab.SqrMagnitude();
  if (len2 == 0.0f) return s.a;
  return s.a + ab * Mathf::Clamp01(Vector3::Dot(p - s.a, ab) / len2);
}

Vector3 ClosestPointOnTriangle(const Vector3& p, const Triangle& t) {
  const Vector3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
  const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
  // Regions are tried in the order corner a, corner b, edge ab, corner c, edge ac, edge bc,
  // interior; the later tests rely on the earlier ones having failed.
  if (d1 <= 0 && d2 <= 0) return t.a;
  const Vector3 bp = p - t.b;
  const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return t.b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - t.c;
  const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return t.c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denom = 1.0f / (va + vb + vc);
  return t.a + ab * (vb * denom) + ac * (vc * denom);
}

float DistanceToBox(const Segment& s, const Box& box) {
  return SegmentDistance(s, [&](const Vector3& q) { return box.ClosestPoint(q); });
}

float DistanceToTriangle(const Segment& s, const Triangle& t) {
  return SegmentDistance(s, [&](const Vector3& q) { return ClosestPointOnTriangle(q, t); });
}

bool RayBox(const Vector3& origin, const Vector3& dir, const Box& box, float& t, Vector3& normal) {
  if (box.Contains(origin)) return false;
  const Vector3 rel = origin - box.center;
  float tNear = -Mathf::kInfinity, tFar = Mathf::kInfinity;
  int nearAxis = -1;
  float nearSign = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const Vector3& ax = box.axis[static_cast<std::size_t>(i)];
    const float o = Vector3::Dot(rel, ax), d = Vector3::Dot(dir, ax), h = box.half[i];
    if (std::fabs(d) < 1e-12f) {
      if (o < -h || o > h) return false;
      continue;
    }
    float t0 = (-h - o) / d, t1 = (h - o) / d;
    float sign = -1.0f;  // entering through the -h face
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1.0f;
    }
    // The slab entered last holds the face that is hit: from x = -3 along +x towards a box of half
    // size 1 at the origin, t0 is 2, t1 is 4 and the normal is -x.
    if (t0 > tNear) {
      tNear = t0;
      nearAxis = i;
      nearSign = sign;
    }
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return false;
  }
  if (nearAxis < 0 || tNear < 0.0f) return false;
  t = tNear;
  normal = box.axis[static_cast<std::size_t>(nearAxis)] * nearSign;
  return true;
}

bool RaySphere(const Vector3& origin, const Vector3& dir, const Vector3& center, float radius, float& t) {
  const Vector3 m = origin - center;
  const float c = m.SqrMagnitude() - radius * radius;
  if (c <= 0.0f) return false;
  const float b = Vector3::Dot(m, dir);
  if (b > 0.0f) return false;
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  // The nearer root: an origin 5 from the centre, aimed at it with radius 2, gives b = -5, c = 21,
  // disc = 4 and t = 5 - 2 = 3.
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

bool RayCapsule(const Vector3& origin, const Vector3& dir, const Segment& core, float radius, float& t, Vector3& normal) {
  if ((origin - ClosestPointOnSegment(origin, core)).SqrMagnitude() <= radius * radius) return false;
  bool hit = false;
  float best = Mathf::kInfinity;
  for (const Vector3& end : {core.a, core.b}) {
    float te;
    if (RaySphere(origin, dir, end, radius, te) && te < best) {
      best = te;
      normal = (origin + dir * te - end) / radius;
      hit = true;
    }
  }
  const Vector3 axis = core.b - core.a;
  const float len = axis.Magnitude();
  if (len > 0.0f) {
    const Vector3 u = axis / len;
    const Vector3 w = origin - core.a;
    // Removing the parts along the axis leaves a circle problem in the plane across it. A ray
    // almost parallel to the axis has a near-zero A and can only meet the end spheres.
    const Vector3 dd = dir - u * Vector3::Dot(dir, u), ww = w - u * Vector3::Dot(w, u);
    const float A = dd.SqrMagnitude(), B = 2.0f * Vector3::Dot(dd, ww), C = ww.SqrMagnitude() - radius * radius;
    const float disc = B * B - 4.0f * A * C;
    if (A > 1e-12f && disc >= 0.0f) {
      const float tc = (-B - std::sqrt(disc)) / (2.0f * A);
      const Vector3 p = origin + dir * tc;
      const float along = Vector3::Dot(p - core.a, u);
      // A wall point beyond either end belongs to the infinite cylinder, not to the capsule, so
      // the end spheres decide there.
      if (tc >= 0.0f && along >= 0.0f && along <= len && tc < best) {
        best = tc;
        normal = Vector3::Normalize(p - (core.a + u * along));
        hit = true;
      }
    }
  }
  if (hit) t = best;
  return hit;
}

}  // namespace engine::detail
