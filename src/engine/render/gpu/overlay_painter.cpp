/*
 * Draws the overlay's triangles from one vertex buffer with one shader, both on the screen and in
 * the world. Load() comes first: it joins the vertices of all batches and keeps a view of the
 * caller's batches, which must live until the last draw. A batch with a worldLayer of 0 or more
 * belongs to DrawInWorld(), a negative one to DrawOnScreen().
 */
#include "engine/render/gpu/overlay_painter.h"

#include "engine/core/lists.h"

namespace engine::gpu {
namespace {

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
uniform vec3 uOrigin;
out vec2 vUv;
out vec4 vColor;

void main() {
  gl_Position = uProjection * vec4(aPosition - uOrigin, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// A distance field's edge is spread over 1.5 pixels at any scale: alpha at uEdge gives one half,
// and 0.75 pixels further in gives full cover. The floor of 1e-4 avoids dividing by zero where
// alpha is flat.
constexpr std::string_view kFragment = R"(
uniform sampler2D uTexture;
uniform bool uDistanceField;
uniform float uEdge;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
  const float kSharpening = -0.6;  // mipmap levels
  vec4 texel = texture(uTexture, vUv, kSharpening);
  float onePixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4);
  if (uDistanceField) texel = vec4(1.0, 1.0, 1.0, smoothstep(-0.75, 0.75, (texel.a - uEdge) / onePixel));
  vec4 color = clamp(vColor * texel, 0.0, 1.0);
  oColor = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace

OverlayPainter::OverlayPainter(TextureStore& textures, DrawStatistics& statistics)
    : textures(textures), statistics(statistics), program("Overlay", kVertex, kFragment) {
  using Vertex = OverlayBatch::Vertex;
  glBindVertexArray(layout);
  // The layout remembers the buffer bound here, so Load() can refill that buffer without setting
  // the attributes again.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPainter::Load(std::span<const OverlayBatch> overlay) {
  batches = overlay;
  vertices.clear();
  firstVertices.clear();
  for (const OverlayBatch& batch : batches) {
    // Taken before the insertion: batches of 6 and 12 vertices start at 0 and 6.
    firstVertices.push_back(Count(vertices));
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
  }
  Fill<OverlayBatch::Vertex>(GL_ARRAY_BUFFER, buffer, vertices, GL_STREAM_DRAW);
}

void OverlayPainter::DrawInWorld(const Viewpoint& view, LayerMask layers) {
  Prepare(view.Projection(), view.eye.position, true);
  // Solid things hide these batches, but the batches do not hide each other by depth.
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < batches.size(); ++i) {
    if (batches[i].worldLayer >= 0 && layers.Has(batches[i].worldLayer)) Submit(i);
  }
  // Clearing the depth buffer obeys this mask, so leaving it off would spoil the next slice or
  // camera.
  glDepthMask(GL_TRUE);
}

void OverlayPainter::DrawOnScreen(Size pixels) {
  const Vec2 half = Vec2(pixels) / 2.f;
  Mat4 flatten(1);
  // Brings pixels to -1..1 about the middle: at a width of 1280, x = 960 becomes (960 - 640) / 640
  // = 0.5.
  flatten[0][0] = 1 / half.x;
  flatten[1][1] = 1 / half.y;
  flatten[2][2] = 0;
  Prepare(flatten, Vec3(half, 0), false);
  glEnable(GL_SCISSOR_TEST);
  for (size_t i = 0; i < batches.size(); ++i) {
    if (batches[i].worldLayer >= 0) continue;
    // Rounds edges, not sizes, so that clips which share an edge still meet.
    const auto onScreen = [&](Vec2 point) { return Size(glm::round(glm::clamp(point, Vec2(0), Vec2(pixels)))); };
    const Size min = onScreen(batches[i].clip.min), size = onScreen(batches[i].clip.Max()) - min;
    if (size.x <= 0 || size.y <= 0) continue;
    glScissor(min.x, min.y, size.x, size.y);
    Submit(i);
  }
  // Left on, it would crop later clears as well.
  glDisable(GL_SCISSOR_TEST);
}

void OverlayPainter::Prepare(const Mat4& projection, Vec3 origin, bool inWorld) {
  program.Use();
  program.Set("uProjection", projection);
  program.Set("uOrigin", origin);
  glBindVertexArray(layout);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  Switch(GL_DEPTH_TEST, inWorld);
}

void OverlayPainter::Submit(size_t index) {
  const OverlayBatch& batch = batches[index];
  if (batch.vertices.empty()) return;
  textures.Bind(kMainUnit, batch.texture);
  program.Set("uDistanceField", int{batch.distanceField});
  program.Set("uEdge", batch.edge);
  glDrawArrays(GL_TRIANGLES, firstVertices[index], Count(batch.vertices));
  ++statistics.drawCalls;
  statistics.triangles += Count(batch.vertices) / 3;
}

}  // namespace engine::gpu
