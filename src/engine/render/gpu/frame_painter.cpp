#include "engine/render/gpu/frame_painter.h"

#include "engine/render/gpu/portraits.h"

namespace engine::gpu {
namespace {

// The greatest ratio of far to near clip that 24 bits of depth serve well.
constexpr float kDeepestView = 25'000;
constexpr float kDepthOfNearSlice = 4000;
constexpr float kSliceOverlap = 1.0005f;  // so that no crack shows between two slices

// A view too deep for the depth buffer is drawn as two slices, the far one first, each with all its precision.
std::vector<Viewpoint> Slices(const Viewpoint& view) {
  if (view.farClip <= view.nearClip * kDeepestView) return {view};
  Viewpoint far = view, near = view;
  far.nearClip = view.nearClip * kDepthOfNearSlice;
  near.farClip = far.nearClip * kSliceOverlap;
  return {far, near};
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

FramePainter::FramePainter(bool softwareRenderer) : textures(!softwareRenderer) {
  glDepthFunc(GL_LEQUAL);
  // Every shader multiplies by its own alpha, so that one rule serves what is transparent and what is additive.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

DrawStatistics FramePainter::Draw(std::span<const OverlayBatch> overlay, Picture& screen) {
  textures.FreeDead();
  surfaces.FreeDead();
  census.Take();
  overlayPainter.Load(overlay);
  DrawEverything(screen);
  if (TakeWantedPortraits()) DrawEverything(screen);
  return statistics;
}

void FramePainter::DrawEverything(Picture& screen) {
  statistics = {};
  Refs<Camera> cameras = Camera::Running();
  std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->depth; });
  const auto takeCamerasOf = [&](Asset<Texture> target) {
    const auto others = std::ranges::stable_partition(cameras, [&](Ref<Camera> one) { return one->target == target; });
    Refs<Camera> taken(cameras.begin(), others.begin());
    cameras.erase(cameras.begin(), others.begin());
    return taken;
  };

  const Refs<Camera> onScreen = takeCamerasOf(nullptr);
  while (!cameras.empty()) {
    const Asset<Texture> target = cameras.front()->target;
    DrawCameras(takeCamerasOf(target), textures.PictureOf(target));
  }
  DrawCameras(onScreen, screen);
  overlayPainter.DrawOnScreen(screen.PixelSize());
}

bool FramePainter::TakeWantedPortraits() {
  const std::vector<Asset<Texture>> wanted = textures.TakeWantedPortraits();
  for (const Asset<Texture>& portrait : wanted) textures.SetPixels(portrait, TakePortrait(*portrait, surfaces));
  return !wanted.empty();
}

void FramePainter::DrawCameras(std::span<const Ref<Camera>> cameras, Picture& picture) {
  const Atmosphere usual;
  const Ref<Atmosphere> current = Atmosphere::Current();
  hasShadowsOfPicture = false;
  if (cameras.empty() || cameras.front()->background == Camera::Background::Keep) {
    picture.BindStage(quality::Current());
    Clear(kBlack);
  }
  for (const Ref<Camera> camera : cameras) DrawCamera(*camera, current ? *current : usual, picture);
  picture.Resolve();
}

void FramePainter::DrawCamera(const Camera& camera, const Atmosphere& atmosphere, Picture& picture) {
  Setting setting = LightScene(camera, atmosphere);
  const quality::Settings& quality = quality::Current();
  const Size pixels = picture.BindStage(quality);
  if (camera.background != Camera::Background::Keep) {
    Clear(camera.target ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
  }

  bool wantsSky = camera.background == Camera::Background::Sky;
  for (const Viewpoint& slice : Slices(camera.View())) {
    census.Gather(list, DrawList::Purpose::Picture, slice.eye, slice.Volume(), camera.layers);
    setting.LookFrom(slice);
    surfaces.Load(list, setting);
    glClear(GL_DEPTH_BUFFER_BIT);
    surfaces.Draw(list.Opaque(), quality.softShadows);
    if (std::exchange(wantsSky, false)) sky.Draw(atmosphere, setting, slice, pixels);
    surfaces.Draw(list.Blended(), quality.softShadows);
    overlayPainter.DrawInWorld(slice, camera.layers);
  }
}

Setting FramePainter::LightScene(const Camera& camera, const Atmosphere& atmosphere) {
  const quality::Settings& quality = quality::Current();
  const Viewpoint view = camera.View();
  Setting setting{.time = clocks::Now()};
  setting.LookFrom(view);
  setting.SetAtmosphere(atmosphere);
  const bool sunCastsShadows = setting.SetLights(census.Lights(), view, quality.lights);
  if (!sunCastsShadows || quality.shadowSize == 0 || !(atmosphere.shadowDistance > camera.nearClip)) return setting;
  // An inset is too small to be worth a shadow map of its own.
  if (camera.target) return setting;

  // A weapon drawn over the world lies in the world's shadows.
  if (camera.background != Camera::Background::Keep || !hasShadowsOfPicture) {
    if (!shadows || shadows->CascadeSize() != quality.shadowSize) shadows.emplace(quality.shadowSize);
    shadows->Draw(census, surfaces, view, camera.layers, setting.toSun, atmosphere.shadowDistance);
    hasShadowsOfPicture = true;
  }
  shadows->ApplyTo(setting);
  return setting;
}

}  // namespace engine::gpu
