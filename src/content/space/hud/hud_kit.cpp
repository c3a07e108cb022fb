/*
 * Makes the readouts, stretchable sprites and small camera stages that the HUD's builders share.
 * AddViewer ties three things together: a camera, a stage in front of it and a blank picture whose
 * texture the camera draws into, so an Image with that picture shows the stage.
 */
#include "content/space/hud/hud_kit.h"

#include <map>

#include "engine/render/camera.h"

namespace content::space {
namespace {

Asset<Sprite> BlankPicture(const std::string& name, Vec2 pixels) {
  static std::map<std::string, Asset<Sprite>> pictures;
  // Pictures go by name, so a repeated name gets the first picture, at its first size.
  Asset<Sprite>& picture = pictures[name];
  if (!picture) picture = MakeAsset(Sprite{MakeAsset(Texture{name, RoundToInt(pixels.x), RoundToInt(pixels.y)})});
  return picture;
}

}  // namespace

TRNText& AddReadout(SceneObject& parent, std::string name, Place place, TextStyle style, std::string text) {
  SceneObject& object = AddText(parent, std::move(name), place, std::move(text), style).Object();
  TRNTextStandard& readout = style.bold ? object.Add<TRNTextRich>() : object.Add<TRNTextStandard>();
  readout.FillFromHierarchy();
  return readout;
}

Asset<Sprite> Stretchable(const Drawing& drawing, std::string name, float corner) {
  Sprite sprite = *drawing.ToSprite(std::move(name));
  sprite.border = sprite.texture->width * corner;
  return MakeAsset(sprite);
}

Viewer AddViewer(SceneObject& holder, const std::string& name, Vec2 pixels, Vec3 facing) {
  constexpr float kDistance = 2.5f;
  SceneObject& eye = holder.AddChild(name + " Camera");
  eye.SetLocalRotation(LookRotation(facing));
  const Asset<Sprite> picture = BlankPicture(name, pixels);
  auto& camera = eye.Add<Camera>();
  camera.target = picture->texture;
  // Half a unit at a distance of 2.5 is atan(0.2), about 11.3 degrees, so the whole view spans
  // about 22.6.
  camera.fieldOfView = 2 * std::atan(0.5f / kDistance) * kRadToDeg;
  camera.farClip = 2 * kDistance;
  camera.layers = LayerMask::Of({layer::kHologram});
  camera.background = Camera::Background::Color;
  camera.backgroundColor = kClear;
  SceneObject& stage = eye.AddChild(name + " Stage", kForward * kDistance);
  stage.SetLayer(layer::kHologram);
  return {stage, picture};
}

}  // namespace content::space
