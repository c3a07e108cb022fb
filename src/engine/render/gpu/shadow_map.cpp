/*
 * Renders depth from the sun's side into one texture, with the near cascade in its left half and
 * the far one in its right. Draw fits both to the view and fills them, and ApplyTo then writes
 * what a pass needs to look them up. ApplyTo reads the setting's eye, so that must be set first.
 * Draw leaves its own framebuffer and viewport bound.
 */
#include "engine/render/gpu/shadow_map.h"

namespace engine::gpu {
namespace {

// As shares of the shadow distance.
constexpr float kNearRadius = 0.2f, kNearAhead = 0.14f;
// At a shadow distance of 100, the near cascade spans 6 behind the eye to 34 ahead along the view,
// and the far one 35 behind to 115 ahead.
constexpr float kFarRadius = 0.75f, kFarAhead = 0.4f;
// Metres towards the sun, beyond the cascades, from which things still cast shadows into them.
constexpr float kCasterReach = 200;

}  // namespace

ShadowMap::ShadowMap(int size) : size(size) {
  BindTexture(kUploadUnit, depths);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, 2 * size, size);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  // With comparison on, linear filtering blends the results of the depth tests and not the depths
  // themselves.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void ShadowMap::Draw(const Census& census, SurfacePainter& painter, const Viewpoint& view, LayerMask layers, Vec3 toSun,
                     float newDistance) {
  distance = newDistance;
  sunRotation = LookRotation(-toSun);
  near = Fit(view, distance * kNearRadius, distance * kNearAhead);
  // Both must be fitted before either is drawn, since Projection takes the far cascade's depth for
  // the near one too.
  far = Fit(view, distance * kFarRadius, distance * kFarAhead);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, so that lit surfaces do not shadow themselves.
  glPolygonOffset(1, 2);
  for (const Cascade* cascade : {&near, &far}) {
    const Setting setting{.projection = Projection(*cascade, view.eye.position), .eye = view.eye.position};
    census.Gather(casters, DrawList::Purpose::Shadows, view.eye, {setting.projection, setting.eye}, layers);
    glViewport(cascade == &near ? 0 : size, 0, size, size);
    painter.Load(casters, setting);
    painter.DrawDepth(casters.Opaque());
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::ApplyTo(Setting& setting) const {
  setting.shadowDistance = distance;
  setting.shadowTexel = 1.f / size;
  setting.nearTexelSize = 2 * near.radius / size;
  setting.toNearCascade = Projection(near, setting.eye);
  // Takes a near position p to the far cascade as p * near.radius / far.radius plus the offset,
  // which saves a second matrix.
  setting.nearToFarCascade = Vec3(Vec2(near.center - far.center), near.radius) / far.radius;
  BindTexture(kShadowUnit, depths);
}

ShadowMap::Cascade ShadowMap::Fit(const Viewpoint& view, float radius, float ahead) const {
  const float texel = 2 * radius / size;
  const Vec3 center = Inverse(sunRotation) * (view.eye.position + view.Forward() * ahead);
  // With a radius of 20 and 1024 texels a side, the centre moves in steps of 40 / 1024, about
  // 0.039.
  return {glm::round(center / texel) * texel, radius};
}

// Both cascades have the far one's range of depth, so that one depth serves for either.
Mat4 ShadowMap::Projection(const Cascade& cascade, Vec3 origin) const {
  // Depth runs from far.radius + kCasterReach on the sun's side of the far centre to far.radius
  // beyond it.
  const Vec3 center(Vec2(cascade.center), far.center.z - kCasterReach / 2);
  const Vec3 extents(cascade.radius, cascade.radius, far.radius + kCasterReach / 2);
  Mat4 box(1);
  for (int axis = 0; axis < 3; ++axis) box[axis][axis] = 1 / extents[axis];
  box[3] = Vec4((Inverse(sunRotation) * origin - center) / extents, 1);
  return box * glm::mat4_cast(Inverse(sunRotation));
}

}  // namespace engine::gpu
