/*
 * Compiles two sources behind a shared preamble, links them and keeps the program's id, with 0
 * standing for failure. Compilation is not tested on its own: a shader that fails makes the link
 * fail, and the remarks gathered from both shaders are then logged with the linker's.
 */
#include "engine/render/gpu/program.h"

#include "engine/core/log.h"

namespace engine::gpu {
namespace {

// GLSL wants the version directive on the very first line, so the text starts right after the
// parenthesis.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
)";
constexpr int kLongestText = 2048;

// Gives what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = fmt::format("{}{}", kPreamble, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  char remarks[kLongestText] = {};
  glGetShaderInfoLog(shader, kLongestText, nullptr, remarks);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on for as long as it is attached to the program.
  glDeleteShader(shader);
  return remarks;
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : program(glCreateProgram()) {
  std::string remarks = Attach(program, GL_VERTEX_SHADER, vertexSource);
  remarks += Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;

  char linkerRemarks[kLongestText] = {};
  glGetProgramInfoLog(program, kLongestText, nullptr, linkerRemarks);
  log::Error("The shader \"{}\" does not compile: {}{}", name, remarks, linkerRemarks);
  // Leaves 0 behind, which IsValid tests for and which glDeleteProgram ignores in the destructor.
  glDeleteProgram(std::exchange(program, 0));
}

std::vector<Program::Uniform> Program::Uniforms() const {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<Uniform> uniforms;
  for (int i = 0; i < count; ++i) {
    char name[kLongestText] = {};
    GLint elements = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, kLongestText, nullptr, &elements, &type, name);
    // Members of uniform blocks are listed too, but their location is -1, which drops them here.
    if (const GLint location = Locate(name); location >= 0) uniforms.push_back({name, type, location});
  }
  return uniforms;
}

void Program::BindBlock(const char* name, GLuint binding) const {
  const GLuint block = glGetUniformBlockIndex(program, name);
  // A program without the block is left alone, as binding an invalid index would raise a GL error.
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, binding);
}

}  // namespace engine::gpu
