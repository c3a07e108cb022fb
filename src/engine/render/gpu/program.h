#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu/gl.h"

namespace engine::gpu {

// A vertex and a fragment shader, linked. The version line and the precisions are supplied. One that does not compile
// logs an error that names it, and is not valid.
class Program {
 public:
  struct Uniform {
    std::string name;
    GLenum type;
    GLint location;
  };

  Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  Program(Program&& other) noexcept : program(std::exchange(other.program, 0)) {}
  ~Program() { glDeleteProgram(program); }

  bool IsValid() const { return program != 0; }
  void Use() const { glUseProgram(program); }
  // Those outside any block.
  std::vector<Uniform> Uniforms() const;
  void BindBlock(const char* name, GLuint binding) const;

  // While it is in use. A uniform that it does not have is ignored.
  void Set(const char* name, int value) const { glUniform1i(Locate(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Locate(name), value); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) const { glUniform4fv(Locate(name), 1, &value.x); }
  void Set(const char* name, const Mat3& value) const { glUniformMatrix3fv(Locate(name), 1, GL_FALSE, &value[0].x); }
  void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Locate(const char* name) const { return glGetUniformLocation(program, name); }

  GLuint program;
};

}  // namespace engine::gpu
