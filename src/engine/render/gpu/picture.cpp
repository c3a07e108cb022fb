/*
 * Draws the world into a renderbuffer stage and carries the result into a texture that can be
 * sampled, shown or read back. A frame runs BindStage, the drawing, Resolve, and then CopyToScreen
 * or ReadRgba, which see only what has reached the texture.
 */
#include "engine/render/gpu/picture.h"

namespace engine::gpu {
namespace {

void Copy(GLuint from, Size fromSize, GLuint to, Size toSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                    fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

Picture::Stage::Stage(Size size, int samples) : size(size), samples(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// A side of zero is raised to 1, since glTexStorage2D rejects it, so PixelSize can exceed what was
// asked for.
Picture::Picture(Size wanted) : size(glm::max(wanted, Size(1))) {
  BindTexture(kUploadUnit, image);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
}

Size Picture::BindStage(const quality::Settings& quality) {
  // Rounds up: 1001 x 667 at a resolution of 0.75 gets a stage of 751 x 501.
  const Size stageSize(glm::ceil(Vec2(size) * quality.resolution));
  // Samples cannot be resolved and stretched in one go.
  const int samples = stageSize == size ? quality.samples : 0;
  // The stage is kept between frames and rebuilt only on a change, so its old contents remain
  // until the caller clears them.
  if (!stage || stage->size != stageSize || stage->samples != samples) stage.emplace(stageSize, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, stage->framebuffer);
  glViewport(0, 0, stageSize.x, stageSize.y);
  return stageSize;
}

// BindStage must have run before, as there is no stage until then. Only colour is copied, not
// depth.
void Picture::Resolve() {
  Copy(stage->framebuffer, stage->size, framebuffer, size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Picture::CopyToScreen() const {
  Copy(framebuffer, size, 0, size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> Picture::ReadRgba() const {
  // The size_t comes first so that the whole product is computed in size_t and not in int.
  std::vector<uint8_t> bytes(size_t{4} * size.x * size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  return bytes;
}

}  // namespace engine::gpu
