#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::GetBones() const {
  std::vector<Transform*> out;
  for (const auto& b : bones_) out.push_back(b.Get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) { bones_.assign(bones.begin(), bones.end()); }

void SkinnedMeshRenderer::OnCloned(const CloneMap& map) {
  for (auto& b : bones_) b = map.Remap(b);
  rootBone_ = map.Remap(rootBone_);
}

bool SkinnedMeshRenderer::Skin(const Mesh& mesh, std::vector<Vector3>& positions, std::vector<Vector3>* normals) const {
  const auto& binds = mesh.GetBindposes();
  const auto& weights = mesh.GetBoneWeights();
  const std::size_t n = mesh.GetVertexCount();
  if (binds.empty() || binds.size() != bones_.size() || weights.size() != n) return false;
  // Bone matrices taking mesh space to this renderer's local space.
  const Matrix4x4 toLocal = GetTransform().GetWorldToLocalMatrix();
  std::vector<Matrix4x4> skin(binds.size());
  for (std::size_t i = 0; i < binds.size(); ++i) {
    const Transform* bone = bones_[i].Get();
    skin[i] = bone ? toLocal * bone->GetLocalToWorldMatrix() * binds[i] : Matrix4x4::Identity();
  }
  const auto& src = mesh.GetVertices();
  const auto& srcNormals = mesh.GetNormals();
  positions.assign(n, Vector3::Zero());
  if (normals) normals->assign(srcNormals.size() == n ? n : 0, Vector3::Zero());
  const int boneCount = static_cast<int>(skin.size());
  for (std::size_t v = 0; v < n; ++v) {
    const BoneWeight& w = weights[v];
    const int idx[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
    const float wt[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
    Vector3 p, nn;
    for (int k = 0; k < 4; ++k) {
      if (wt[k] == 0.0f || idx[k] < 0 || idx[k] >= boneCount) continue;
      p += skin[static_cast<std::size_t>(idx[k])].MultiplyPoint3x4(src[v]) * wt[k];
      if (normals && !normals->empty()) nn += skin[static_cast<std::size_t>(idx[k])].MultiplyVector(srcNormals[v]) * wt[k];
    }
    positions[v] = p;
    if (normals && !normals->empty()) (*normals)[v] = Vector3::Normalize(nn);
  }
  return true;
}

bool SkinnedMeshRenderer::BakeMesh(Mesh* target) const {
  const Mesh* mesh = mesh_.Get();
  if (!mesh || !target || target->IsDestroyed()) {
    Log::Error("BakeMesh: " + std::string(!mesh ? "the renderer has no mesh" : "no target mesh") + " on " +
               GetSceneObject().GetName());
    return false;
  }
  std::vector<Vector3> positions, normals;
  if (!Skin(*mesh, positions, &normals)) {
    positions = mesh->GetVertices();
    normals = mesh->GetNormals();
  }
  target->Clear(false);
  target->SetIndexFormat(mesh->GetIndexFormat());
  target->SetVertices(std::move(positions));
  target->SetNormals(std::move(normals));
  target->SetUV(mesh->GetUV());
  target->SetUV2(mesh->GetUV2());
  target->SetSubMeshCount(mesh->GetSubMeshCount());
  for (int s = 0; s < mesh->GetSubMeshCount(); ++s)
    target->SetIndices(mesh->GetIndices(s), mesh->GetTopology(s), s, false);
  target->RecalculateBounds();
  return true;
}

bool SkinnedMeshRenderer::GetLocalBounds(Bounds& bounds) const {
  const Mesh* mesh = mesh_.Get();
  if (!mesh) return false;
  std::vector<Vector3> positions;
  if (!Skin(*mesh, positions, nullptr) || positions.empty()) {
    bounds = mesh->GetBounds();
    return true;
  }
  Vector3 mn = positions[0], mx = positions[0];
  for (const Vector3& p : positions) {
    mn = Vector3::Min(mn, p);
    mx = Vector3::Max(mx, p);
  }
  bounds.SetMinMax(mn, mx);
  return true;
}

}  // namespace engine
