/*
 * Keeps the stepped poses apart from the one the object displays. After each write the object is
 * read back along with its pose version, and a later difference from that reading overwrites the
 * stepped pose. Blending changes only what is displayed.
 */
#include "engine/physics/simulation/pose_track.h"

namespace engine::physics {
namespace {

bool operator==(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

}  // namespace

void PoseTrack::Reset(const SceneObject& object) {
  NoteShown(object);
  current = previous = asked = shown;
}

bool PoseTrack::Adopt(const SceneObject& object, History history) {
  const Pose before = shown;
  NoteShown(object);
  // Position and rotation are compared separately: turning an object shown at x = 1, between steps
  // at 0 and 4, leaves current at x = 4.
  if (shown.position != before.position) {
    current.position = asked.position = shown.position;
    if (history == History::Clear) previous.position = shown.position;
  }
  if (shown.rotation != before.rotation) {
    current.rotation = asked.rotation = shown.rotation;
    if (history == History::Clear) previous.rotation = shown.rotation;
  }
  return shown != before;
}

void PoseTrack::Carry(const SceneObject& object, Vec3 offset) {
  for (Pose* pose : {&current, &previous, &asked}) pose->position += offset;
  NoteShown(object);
}

void PoseTrack::Show(SceneObject& object, float fraction) {
  Pose pose = current;
  if (fraction < 1 && previous != current) {
    pose = {Lerp(previous.position, current.position, fraction), Lerp(previous.rotation, current.rotation, fraction)};
  }
  // Compared with `asked`, as `shown` may differ by rounding and would force needless writes.
  if (pose == asked && object.PoseVersion() == shownVersion) return;
  asked = pose;
  object.SetPose(pose.position, pose.rotation);
  NoteShown(object);
}

void PoseTrack::NoteShown(const SceneObject& object) {
  shown = {object.Position(), object.Rotation()};
  shownVersion = object.PoseVersion();
}

}  // namespace engine::physics
