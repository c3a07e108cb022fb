#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"

// What the rest of this folder shares: owned GL objects, and colours as the shaders take them.
namespace engine::gpu {

// Owns one GL object.
template <auto& Create, auto& Delete>
class Owned {
 public:
  Owned() { Create(1, &name); }
  Owned(Owned&& other) noexcept : name(std::exchange(other.name, 0)) {}
  ~Owned() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = Owned<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = Owned<glGenTextures, glDeleteTextures>;
using GlVertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;

using Size = glm::ivec2;

// Who has which texture unit. A content shader's samplers take the units from kFirstFreeUnit on.
enum TextureUnit { kMainUnit, kShadowUnit, kBoneUnit, kUploadUnit, kFirstFreeUnit };

inline void BindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// Of the texture that was bound last.
inline void SetSampling(GLint minFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, data.size_bytes(), data.data(), usage);
}

// Points an attribute at the bound array buffer.
inline void SetAttribute(GLuint location, int count, size_t stride, size_t offset, GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Light is added up in linear space. Pictures are stored, blended and fogged as they are shown, with this gamma, so
// that a painter's colour comes out as it went in and a panel of half opacity looks half there.
inline constexpr float kGamma = 2.2f;

inline Vec4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Vec4 Linear(Color color) { return {glm::pow(glm::max(Vec3(AsVector(color)), kZero), Vec3(kGamma)), color.a}; }

}  // namespace engine::gpu
