/*
 * Gathers what one pass draws and arranges it so that each batch covers one unbroken run of
 * instances. Begin() empties the lists, the Add methods collect items, and End() groups them.
 * Opaque items of equal look merge wherever they stand, while blended ones merge only with
 * neighbours, since their order shows in the picture.
 */
#include "engine/render/draw_list.h"

#include <numeric>
#include <unordered_map>

namespace engine {
namespace {

DrawList::Placing PlacingOf(const Mat4& matrix) {
  // glm stores columns, so the rows have to be turned out first; the fourth, 0 0 0 1 in a placing
  // matrix, is dropped.
  const Mat4 rows = glm::transpose(matrix);
  return {rows[0], rows[1], rows[2]};
}

// A negative determinant means that an odd number of axes is flipped, which reverses the winding:
// a scale of (-1, 1, 1) mirrors, (-1, -1, 1) does not.
bool Mirrors(const Mat4& matrix) { return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0; }

DrawList::Batch SlotOf(const Asset<Mesh>& mesh, int slot) {
  const auto total = static_cast<uint32_t>(mesh->indices.size());
  // slotStarts leaves out the first slot, which starts at 0. With 12 indices and starts {6}, slot
  // 0 is 0..6 and slot 1 is 6..12. The limits keep first <= end <= total, so that the unsigned
  // count cannot wrap.
  const uint32_t end = std::min(ElementOr(mesh->slotStarts, slot, total), total);
  const uint32_t first = std::min(ElementOr(mesh->slotStarts, slot - 1, 0), end);
  // Points at the caller's own handle, which must therefore outlive the batch.
  return {.look = {.mesh = mesh.get(), .slot = slot}, .mesh = &mesh, .firstIndex = first, .indexCount = end - first};
}

// Slot, rigged and mirrored are left out: looks that differ only there share a hash, and the
// comparison tells them apart.
struct HashOfLook {
  size_t operator()(const DrawList::Look& look) const {
    const std::hash<const void*> hash;
    return hash(look.mesh) ^ hash(look.material) << 1 ^ hash(look.owner) << 2;
  }
};

}  // namespace

const PropertyValue* DrawList::Batch::Find(std::string_view property) const {
  return look.owner ? look.owner->FindProperty(property, look.slot) : look.material->Find(property);
}

void DrawList::Begin(Purpose newPurpose, const Pose& newEye) {
  purpose = newPurpose;
  eye = newEye;
  opaqueItems.clear();
  blendedItems.clear();
  opaque.clear();
  blended.clear();
  instances.clear();
  bonePlacings.clear();
  loose.vertices.clear();
  loose.indices.clear();
}

void DrawList::Add(const Renderer& renderer, const Bounds& bounds) {
  // Set before AddTo, because AddItem measures its distance from these bounds.
  adding = bounds;
  const auto firstIndex = static_cast<uint32_t>(loose.indices.size());
  renderer.AddTo(*this);
  const auto indexCount = static_cast<uint32_t>(loose.indices.size()) - firstIndex;
  // Whatever quads AddTo appended form one range. The owner keeps the ranges of two renderers from
  // merging, which would lose the second one's indices.
  AddItem(renderer, {.look = {.owner = &renderer}, .firstIndex = firstIndex, .indexCount = indexCount}, {});
}

void DrawList::AddMesh(const Renderer& renderer, const Asset<Mesh>& mesh, std::span<const Ref<SceneObject>> bones) {
  const Mat4 matrix = renderer.Object().LocalToWorld();
  const Instance instance{.placing = PlacingOf(matrix),
                          .firstBone = static_cast<float>(bonePlacings.size()),
                          .boneCount = static_cast<float>(bones.size())};
  for (const Ref<SceneObject> bone : bones) {
    // A missing or inactive bone still takes its place, so that later bones keep their numbers;
    // its zero matrix draws everything together into one point.
    bonePlacings.push_back(bone && bone->IsActive() ? PlacingOf(bone->LocalToWorld()) : Placing{});
  }
  for (int slot = 0; slot < mesh->SlotCount(); ++slot) {
    Batch batch = SlotOf(mesh, slot);
    batch.look.rigged = !bones.empty();
    batch.look.mirrored = Mirrors(matrix);
    AddItem(renderer, batch, instance);
  }
}

void DrawList::AddQuad(const std::array<Mesh::Vertex, 4>& corners) {
  const auto first = static_cast<uint32_t>(loose.vertices.size());
  loose.vertices.insert(loose.vertices.end(), corners.begin(), corners.end());
  // Two triangles that share the diagonal from the first corner to the third: from vertex 4 on, 4
  // 5 6 and 4 6 7.
  loose.indices.insert(loose.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddModel(const Asset<Mesh>& mesh) {
  for (int slot = 0; slot < mesh->SlotCount(); ++slot) opaqueItems.push_back({SlotOf(mesh, slot)});
}

void DrawList::AddItem(const Renderer& renderer, Batch batch, Instance instance) {
  if (batch.indexCount == 0) return;
  const int slot = batch.look.slot;
  batch.look.material = &renderer.MaterialIn(slot);
  const bool isOpaque = batch.look.material->blending == Blending::Opaque;
  // Shadows need neither colour nor distance. With every distance 0, the stable sort keeps the
  // order of adding.
  if (purpose == Purpose::Shadows) {
    if (isOpaque) opaqueItems.push_back({batch, instance});
    return;
  }

  if (renderer.NeedsOwnDrawCall(slot)) batch.look.owner = &renderer;
  instance.color = renderer.GetColor(kColor, slot) * renderer.GetColor(kTintColor, slot);
  instance.emission = renderer.GetColor(kEmission, slot);
  const float distance = Distance(adding.center, eye.position);
  if (isOpaque) {
    // By its far side, so that the ground comes after what stands on it.
    opaqueItems.push_back({batch, instance, distance + Length(adding.extents)});
  } else {
    // A positive bias brings it nearer: at distance 10 with a bias of 3 it is drawn after an item
    // at 8.
    blendedItems.push_back({batch, instance, distance - renderer.sortBias});
  }
}

void DrawList::End() {
  // Must come first: it sizes the instances to the opaque items, and SortBlended appends behind
  // them.
  GroupOpaque();
  SortBlended();
}

void DrawList::GroupOpaque() {
  std::vector<int> order(opaqueItems.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int item) { return opaqueItems[item].distance; });

  std::unordered_map<Look, int, HashOfLook> batchOfLook;
  std::vector<int> batchOfItem(opaqueItems.size());
  // Counts the members of each look. A batch is made when its nearest member turns up, so the
  // batches come out nearest first too.
  for (const int item : order) {
    const Batch& batch = opaqueItems[item].batch;
    const auto [entry, isNew] = batchOfLook.try_emplace(batch.look, Count(opaque));
    if (isNew) opaque.push_back(batch);
    batchOfItem[item] = entry->second;
    ++opaque[entry->second].instanceCount;
  }

  int first = 0;
  for (Batch& batch : opaque) {
    batch.firstInstance = first;
    // The count goes back to zero to serve as the fill position below. Looks A B A give starts 0
    // and 2, and the items land at 0, 2 and 1.
    first += std::exchange(batch.instanceCount, 0);
  }
  instances.resize(opaqueItems.size());
  for (const int item : order) {
    Batch& batch = opaque[batchOfItem[item]];
    instances[batch.firstInstance + batch.instanceCount++] = opaqueItems[item].instance;
  }
}

void DrawList::SortBlended() {
  std::ranges::stable_sort(blendedItems, std::greater(), &Item::distance);
  for (const Item& item : blendedItems) {
    // Looks A B A stay three batches here, as joining the two A would draw one of them out of
    // turn.
    if (blended.empty() || blended.back().look != item.batch.look) {
      blended.push_back(item.batch);
      blended.back().firstInstance = Count(instances);
    }
    ++blended.back().instanceCount;
    instances.push_back(item.instance);
  }
}

}  // namespace engine
