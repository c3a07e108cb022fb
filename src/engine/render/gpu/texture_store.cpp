/*
 * Turns texture assets into GL textures on demand. Bind goes through ImageOf, which picks the
 * white texel, a camera's picture or a cached image that Make fills by way of Upload. Portraits
 * start as a clear texel and are queued; SetPixels later uploads into the same GL texture. The
 * constructor already calls GL, so a context must be current by then.
 */
#include "engine/render/gpu/texture_store.h"

#include "engine/core/log.h"

namespace engine::gpu {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // from GL_EXT_texture_filter_anisotropic
constexpr float kAnisotropy = 8;

constexpr uint8_t kWhiteTexel[] = {255, 255, 255, 255};
constexpr uint8_t kClearTexel[] = {0, 0, 0, 0};
const Texture kOneTexel{.width = 1, .height = 1};

bool HasAnisotropy() {
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions.find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos;
}

// Samples the paint function at pixel centres: in a texture 4 wide, the first x is 0.125. Parts
// outside 0..1 are clamped before they become bytes.
std::vector<uint8_t> Painted(const Texture& texture) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < texture.height; ++y) {
    for (int x = 0; x < texture.width; ++x) {
      const Color color = texture.paint((Vec2(x, y) + 0.5f) / Vec2(texture.width, texture.height));
      for (const float part : {color.r, color.g, color.b, color.a}) rgba.push_back(RoundToInt(Clamp01(part) * 255));
    }
  }
  return rgba;
}

}  // namespace

TextureStore::TextureStore(bool sharpenAtSlant) : sharpenAtSlant(sharpenAtSlant && HasAnisotropy()) {
  Upload(white, kOneTexel, kWhiteTexel);
}

void TextureStore::Bind(int unit, const Asset<Texture>& texture) { BindTexture(unit, ImageOf(texture)); }

Picture& TextureStore::PictureOf(const Asset<Texture>& target) {
  return pictures.Get(target, [&] {
    // It may be made in the middle of a pass that shows it.
    GLint drawingInto = 0;
    // Making a picture changes the framebuffer binding, and the clear below relies on the new one
    // being bound. Without restoring the old one, the rest of the pass would draw into this
    // picture.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawingInto);
    Picture picture({target->width, target->height});
    glClearBufferfv(GL_COLOR, 0, &kClear.r);
    glBindFramebuffer(GL_FRAMEBUFFER, drawingInto);
    return picture;
  });
}

void TextureStore::SetPixels(const Asset<Texture>& portrait, std::span<const uint8_t> rgba) {
  Upload(ImageOf(portrait), *portrait, rgba);
}

void TextureStore::FreeDead() {
  images.FreeDead();
  pictures.FreeDead();
}

GLuint TextureStore::ImageOf(const Asset<Texture>& texture) {
  if (!texture) return white;
  // With no source of pixels of its own, the texture can only be a camera's target.
  if (!texture->paint && !texture->rgba && !texture->portrait.mesh) return PictureOf(texture).Image();
  return images.Get(texture, [&] { return Make(texture); });
}

// A portrait's mesh takes precedence over paint, and paint over rgba.
GlTexture TextureStore::Make(const Asset<Texture>& texture) {
  GlTexture image;
  if (texture->portrait.mesh) {
    Upload(image, kOneTexel, kClearTexel);
    wantedPortraits.push_back(texture);
  } else {
    Upload(image, *texture, texture->paint ? Painted(*texture) : texture->rgba());
  }
  return image;
}

void TextureStore::Upload(GLuint image, const Texture& texture, std::span<const uint8_t> rgba) const {
  // The size_t comes first so that the product is not worked out in int. A 2 by 2 texture needs 16
  // bytes.
  if (texture.width <= 0 || texture.height <= 0 || rgba.size() != size_t{4} * texture.width * texture.height) {
    log::Error("The texture \"{}\" is {} by {} pixels but has {} bytes", texture.name, texture.width, texture.height,
               rgba.size());
    // This recurses just once, since one texel with four bytes passes the check.
    return Upload(image, kOneTexel, kWhiteTexel);
  }
  BindTexture(kUploadUnit, image);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // The minifying filter reads mipmaps, so they must be rebuilt after each upload; without them
  // the texture would be incomplete and sample as black.
  glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(GL_LINEAR_MIPMAP_LINEAR, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (sharpenAtSlant && texture.repeats) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, kAnisotropy);
}

}  // namespace engine::gpu
