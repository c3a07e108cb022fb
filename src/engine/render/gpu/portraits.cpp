#include "engine/render/gpu/portraits.h"

namespace engine::gpu {
namespace {

constexpr int kOversampling = 3;
constexpr float kStandOff = 5;    // in radii of the model: a long lens, which hardly distorts
constexpr float kMargin = 1.06f;  // keeps the model clear of the edge
constexpr int kBleedPasses = 3;

Viewpoint Frame(const Mesh& mesh, Vec3 viewAngles, float aspect) {
  const Quat rotation = Euler(viewAngles);
  const float radius = std::max(Length(mesh.bounds.extents), kTinyLength);
  const Vec3 eye = mesh.bounds.center - rotation * kForward * (radius * kStandOff);
  Vec2 min(kInfinity), max(-kInfinity);
  for (const uint32_t index : mesh.indices) {
    const Vec3 local = Inverse(rotation) * (mesh.vertices[index].position - eye);
    min = glm::min(min, Vec2(local) / local.z);
    max = glm::max(max, Vec2(local) / local.z);
  }
  const float halfHeight = std::max({max.y - min.y, (max.x - min.x) / aspect, kTinyLength}) / 2 * kMargin;
  return {.eye = {eye, rotation},
          .spread = {halfHeight * aspect, halfHeight},
          .nearClip = radius * (kStandOff - 2),
          .farClip = radius * (kStandOff + 2),
          .shift = (min + max) / 2.f};
}

// A warm key light over the photographer's left shoulder, and a cool one from behind that lifts a dark model off a
// dark panel.
Setting Studio(const Viewpoint& view) {
  Setting setting{.toSun = view.eye.rotation * Normalized(Vec3(-0.5f, 0.65f, -0.6f)),
                  .lampCount = 1,
                  .sunColor = {0.72f, 0.68f, 0.6f},
                  .skyLight = {0.36f, 0.4f, 0.46f},
                  .groundLight = {0.2f, 0.19f, 0.2f}};
  setting.lamps[0] = {.position = view.eye.rotation * Vec3(1, 0.4f, 0.8f) * (100 * view.farClip),
                      .color = {0.4f, 0.5f, 0.65f}};
  setting.LookFrom(view);
  return setting;
}

// Each pixel holds the mean of its covered samples, and how many of them were covered.
std::vector<Vec4> Shrink(std::span<const uint8_t> samples, Size size) {
  std::vector<Vec4> pixels(size.x * size.y);
  const int width = size.x * kOversampling;
  for (int i = 0; i < Count(samples) / 4; ++i) {
    const uint8_t* sample = &samples[4 * i];
    if (sample[3] == 0) continue;
    pixels[i / width / kOversampling * size.x + i % width / kOversampling] += Vec4(sample[0], sample[1], sample[2], 1);
  }
  for (Vec4& pixel : pixels) {
    if (pixel.a > 0) pixel = Vec4(Vec3(pixel) / pixel.a, pixel.a * 255 / (kOversampling * kOversampling));
  }
  return pixels;
}

// Gives the clear pixels around the model its colours, or filtering would draw a dark fringe around it.
void Bleed(std::vector<Vec4>& pixels, Size size) {
  std::vector<char> colored;
  for (const Vec4& pixel : pixels) colored.push_back(pixel.a > 0);
  for (int pass = 0; pass < kBleedPasses; ++pass) {
    const std::vector<char> before = colored;
    for (int i = 0; i < Count(pixels); ++i) {
      if (before[i]) continue;
      for (const int neighbour : {i - 1, i + 1, i - size.x, i + size.x}) {
        if (!ElementOr(before, neighbour)) continue;
        pixels[i] = Vec4(Vec3(pixels[neighbour]), 0);
        colored[i] = true;
      }
    }
  }
}

}  // namespace

std::vector<uint8_t> TakePortrait(const Texture& texture, SurfacePainter& painter) {
  const Size size = glm::max(Size(texture.width, texture.height), Size(1));
  Picture picture(size * kOversampling);
  picture.BindStage({});
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (const Asset<Mesh> mesh = texture.portrait.mesh(); mesh && !mesh->indices.empty()) {
    DrawList list;
    list.AddModel(mesh);
    list.End();
    painter.Load(list, Studio(Frame(*mesh, texture.portrait.viewAngles, float(size.x) / size.y)));
    painter.Draw(list.Opaque());
  }
  picture.Resolve();

  std::vector<Vec4> pixels = Shrink(picture.ReadRgba(), size);
  Bleed(pixels, size);
  std::vector<uint8_t> rgba;
  rgba.reserve(4 * pixels.size());
  for (const Vec4& pixel : pixels) {
    for (int part = 0; part < 4; ++part) rgba.push_back(static_cast<uint8_t>(pixel[part] + 0.5f));
  }
  return rgba;
}

}  // namespace engine::gpu
