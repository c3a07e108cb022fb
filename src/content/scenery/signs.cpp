/*
 * Puts readable text into the world. A world canvas is a scaled child object laid out in its own
 * units, and the notice board hangs one in front of a `Structure` once that is finished.
 */
#include "content/scenery/signs.h"

#include "content/kit/screen.h"
#include "content/scenery/structure.h"

namespace content {

using namespace palette;

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 position) {
  constexpr float kMetresPerUnit = 0.01f;
  SceneObject& canvas = parent.AddChild(std::move(name), position);
  canvas.Add<Canvas>().space = Canvas::Space::World;
  canvas.SetLocalScale(Vec3(kMetresPerUnit));
  return canvas;
}

SceneObject& AddNoticeBoard(Scene& scene, const Notice& notice, Vec3 position, float heading) {
  constexpr Vec3 kMiddle{0, 1.75f, 0};
  Structure board(scene.Add("Notice Board", position, {0, heading, 0}));
  board.Solid(Box({3, 1.5f, 0.12f}).At(kMiddle).Painted(notice.color));
  board.Trim(Box({0.18f, 2.9f, 0.22f}).At({1.55f, 1.2f, 0}).Mirrored().Painted(kWalnut));
  board.Trim(Extrusion({{-0.35f, 0}, {0.35f, 0}, {0, 0.3f}}, 3.6f).At(kUp * 2.55f).Painted(kTimber));
  SceneObject& object = board.Finish();

  // The board's face is 0.06 from its middle, so 0.08 holds the text 0.02 clear of it on the
  // reader's side.
  SceneObject& face = AddWorldCanvas(object, "Face", kMiddle + kBack * 0.08f);
  AddText(face, "Title", At(Align::Center, {0, 36}, {270, 60}), notice.title,
          {.size = 52, .color = kLemon, .bold = true});
  // The title fills heights 6 to 66 and this text -65 to 5, so they do not overlap and both fit
  // the board's half height of 75 units.
  AddText(face, "Text", At(Align::Center, {0, -30}, {270, 70}), notice.text, {.size = 27, .bold = true, .wraps = true});
  return object;
}

}  // namespace content
