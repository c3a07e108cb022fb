/*
 * Paints the sky with a single triangle whose fragment shader works out a direction for each pixel
 * and colours it. The constructor makes the noise texture that clouds and star dust read, and Draw
 * picks a program by whether there are clouds and stars, sets its uniforms and draws. It tests
 * depth without writing it, so solid surfaces must be drawn first to hide the sky.
 */
#include "engine/render/gpu/sky_painter.h"

#include "engine/render/tiling_noise.h"

namespace engine::gpu {
namespace {

constexpr int kBillowsSize = 256;

// The corners are (-1, -1), (3, -1) and (-1, 3), which cover the screen's -1..1 square without a
// diagonal seam. Z equals W, so the depth is exactly 1, and the depth function must let equal
// depths pass for the sky to show on a cleared buffer.
constexpr std::string_view kVertex = R"(
uniform mat3 uToDirection;
out vec3 vDirection;

// One triangle over the whole picture, as far away as can be.
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vDirection = uToDirection * vec3(corner, 1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The layers go on from far to near: gradient, stars, sun, clouds, so that clouds cover the sun.
// Sky is clamped to 1 before WithSun, which scales by 1.0 - sky and would darken where that went
// negative. A uClouds of 0.5 puts the threshold at 0.64, and noise above it becomes cloud. Star
// cells run from -26 to 26, so adding 1000 in Scatter keeps negative numbers out of the unsigned
// conversion. A star's radius follows uPixelAngle, so that it does not slip between pixels.
constexpr std::string_view kFragment = R"(
uniform vec3 uZenith, uHorizon, uNadir, uToSun, uSunColor;
uniform float uClouds, uStars, uTime, uPixelAngle;
uniform sampler2D uBillows;
in vec3 vDirection;
out vec4 oColor;

vec3 WithSun(vec3 sky, vec3 direction) {
  const float kRadius = 0.03;
  float away = distance(direction, uToSun);
  float disc = 1.0 - smoothstep(kRadius - uPixelAngle, kRadius + uPixelAngle, away);
  float halo = kRadius / (kRadius + away * (0.6 + 4.0 * away));
  return sky + (1.0 - sky) * min(uSunColor * (1.2 * disc + halo), 1.0);
}

// Flat-shaded heaps on a shallow dome, lighter on the side that is higher in the picture.
vec3 WithClouds(vec3 sky, vec3 direction) {
  const vec2 kWind = vec2(0.0009, 0.0003);
  vec2 place = direction.xz / (max(direction.y, 0.0) + 0.3) * 0.3;
  float threshold = mix(0.86, 0.42, uClouds);
  float here = texture(uBillows, place + kWind * uTime).r - threshold;
  float below = texture(uBillows, place * 1.02 + kWind * uTime).r - threshold;
  float cover = smoothstep(0.0, 0.02, here) * smoothstep(0.02, 0.16, direction.y);
  vec3 lit = min(0.4 * uHorizon + 0.78 * uSunColor, 1.0);
  vec3 shaded = mix(lit, mix(uHorizon, uZenith, 0.3), 0.6);
  return mix(sky, mix(shaded, lit, smoothstep(-0.04, 0.1, below)), 0.95 * cover);
}

vec4 Scatter(ivec3 cell) {
  uvec4 bits = uvec4(uvec3(cell + 1000), 7u) * 1664525u + 1013904223u;
  bits += bits.yzxy * bits.wxyz;
  bits ^= bits >> 16u;
  bits += bits.yzxy * bits.wxyz;
  return vec4(bits >> 8u) / 16777216.0;
}

// One star in each cell of a cube around the eye, most of them faint, and a band of coloured dust.
vec3 Starlight(vec3 direction) {
  const float kCells = 26.0;
  vec3 lean = abs(direction);
  float major = max(lean.x, max(lean.y, lean.z));
  vec3 face = step(major, lean);
  vec3 cell = mix(floor(direction / major * kCells), sign(direction) * kCells, face);
  vec4 luck = Scatter(ivec3(cell));
  vec3 star = normalize(cell + (1.0 - face) * (0.2 + 0.6 * luck.xyz));
  float fame = pow(luck.w, 9.0);
  float radius = max(uPixelAngle, 0.0012) * (0.9 + 1.2 * fame);
  float spot = 1.0 - smoothstep(0.0, radius, distance(direction, star));
  vec3 tint = mix(vec3(0.7, 0.82, 1.0), vec3(1.0, 0.9, 0.75), fract(luck.w * 97.0));

  float first = texture(uBillows, direction.xy * 0.23 + direction.z * 0.11).r;
  float second = texture(uBillows, direction.zy * 0.19 - direction.x * 0.13).r;
  float band = 1.0 - smoothstep(0.0, 0.65, abs(dot(direction, vec3(0.45, 0.87, -0.2))));
  vec3 dust = vec3(0.2, 0.07, 0.26) * first * first + vec3(0.02, 0.13, 0.22) * second * second;
  return tint * spot * (0.55 * luck.w * luck.w + 1.1 * fame) + dust * (0.15 + band);
}

void main() {
  vec3 direction = normalize(vDirection);
  float low = 1.0 - max(direction.y, 0.0);
  vec3 sky = mix(uZenith, uHorizon, low * low * low);
  sky = mix(sky, uNadir, smoothstep(0.0, 0.5, -direction.y));
#if STARS
  sky += Starlight(direction) * uStars;
#endif
  sky = WithSun(min(sky, 1.0), direction);
#if CLOUDS
  sky = WithClouds(sky, direction);
#endif
  // Less than one step of noise hides the bands in so slow a gradient.
  float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
  oColor = vec4(sky + dither / 255.0, 1.0);
}
)";

// Broad heaps with round lobes on them, in about 0..1.
float Billow(Vec2 uv) {
  // The texture repeats, so whole numbers of cells are used to let the pattern meet itself at the
  // edges. The largest lobes weigh most, and the finer ones only roughen them.
  const auto lobes = [&](int cells) { return 1 - Square(TilingSpots(uv, cells, cells)); };
  return 0.36f * TilingNoise(uv, {9, 9}, 5) + 0.44f * lobes(8) + 0.15f * lobes(23) + 0.05f * lobes(47) - 0.08f;
}

}  // namespace

SkyPainter::SkyPainter(DrawStatistics& statistics) : statistics(statistics) {
  // The 65536 values are computed once, when the first painter is made, and shared by later ones.
  // Each painter still uploads a texture of its own.
  static const std::vector<float> texels = [] {
    std::vector<float> values;
    for (int y = 0; y < kBillowsSize; ++y) {
      for (int x = 0; x < kBillowsSize; ++x) values.push_back(Billow(Vec2(x, y) / float(kBillowsSize)));
    }
    return values;
  }();
  BindTexture(kUploadUnit, billows);
  // A float format keeps values that stray a little outside 0..1. Only level 0 is filled, so the
  // sampling must not ask for mipmaps.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, kBillowsSize, kBillowsSize, 0, GL_RED, GL_FLOAT, texels.data());
  SetSampling(GL_LINEAR, GL_REPEAT);
}

void SkyPainter::Draw(const Atmosphere& atmosphere, const Setting& setting, const Viewpoint& view, Size pixels) {
  // Scaling the right and up columns by the spread makes the shader's corner (1, 1) point at the
  // picture's upper right: forward, plus spread.x to the right and spread.y up.
  Mat3 toDirection = glm::mat3_cast(view.eye.rotation);
  toDirection[0] *= view.spread.x;
  toDirection[1] *= view.spread.y;

  // Only whether there are any clouds or stars picks the program. Their amounts are uniforms, so a
  // gradual change compiles nothing new.
  const Program& program = ProgramFor(atmosphere.clouds > 0, atmosphere.stars > 0);
  program.Use();
  program.Set("uToDirection", toDirection);
  program.Set("uZenith", Vec3(AsVector(atmosphere.zenith)));
  program.Set("uHorizon", Vec3(AsVector(atmosphere.horizon)));
  program.Set("uNadir", Vec3(AsVector(atmosphere.nadir)));
  program.Set("uToSun", setting.toSun);
  // The setting holds linear light, while the sky's colours are passed on without Linear, so the
  // sun is brought to their encoding before they are mixed.
  program.Set("uSunColor", glm::pow(setting.sunColor, Vec3(1 / kGamma)));
  program.Set("uClouds", atmosphere.clouds);
  program.Set("uStars", atmosphere.stars);
  program.Set("uTime", setting.time);
  // The height of one pixel at a distance of 1: a spread of 0.5 over 1000 rows gives 0.001. It
  // softens the sun's rim and sizes the stars.
  program.Set("uPixelAngle", 2 * view.spread.y / pixels.y);
  BindTexture(kMainUnit, billows);

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // The corners come from gl_VertexID, so this array has no attributes, and none left from earlier
  // draws can interfere.
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Writing must be on again, since glClear obeys the mask and would otherwise leave depth
  // uncleared.
  glDepthMask(GL_TRUE);
  ++statistics.drawCalls;
  ++statistics.triangles;
}

// Compiles each of the four combinations when it is first needed. A program that fails to compile
// still fills its place, so it is not tried and logged again every frame.
const Program& SkyPainter::ProgramFor(bool clouds, bool stars) {
  std::optional<Program>& program = programs[clouds][stars];
  if (!program)
    program.emplace("Sky", kVertex,
                    fmt::format("#define CLOUDS {:d}\n#define STARS {:d}\n{}", clouds, stars, kFragment));
  return *program;
}

}  // namespace engine::gpu
