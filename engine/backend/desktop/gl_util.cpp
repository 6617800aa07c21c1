/*
 * Turns a pair of shader sources into a linked program, which the caller then owns. Each stage is
 * compiled and checked by itself, so an error names the stage at fault. GL objects made along the
 * way are released before an exception leaves, and a GL context must be current throughout.
 */
#include "engine/backend/desktop/gl_util.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine::desktop {

namespace {

std::string ShaderLog(GLuint shader) {
  GLint len = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
  // At least one zeroed byte, so an absent log reads as an empty string.
  std::vector<char> buf(static_cast<std::size_t>(std::max(len, 1)));
  glGetShaderInfoLog(shader, len, nullptr, buf.data());
  return std::string(buf.data());
}

GLuint Compile(GLenum type, const char* src, const std::string& name) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log has to be read before the shader is deleted.
    const std::string log = ShaderLog(s);
    glDeleteShader(s);
    throw std::runtime_error("shader \"" + name + "\" does not compile: " + log);
  }
  return s;
}

}  // namespace

GLuint BuildProgram(const char* vs, const char* fs, const std::string& name) {
  const GLuint v = Compile(GL_VERTEX_SHADER, vs, name + " (vertex)");
  GLuint f = 0;
  try {
    f = Compile(GL_FRAGMENT_SHADER, fs, name + " (fragment)");
  } catch (...) {
    // Compile cleans up only its own shader, so the finished vertex shader is released here.
    glDeleteShader(v);
    throw;
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Attached shaders are only marked for deletion; they go when the program does.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> buf(static_cast<std::size_t>(std::max(len, 1)));
    glGetProgramInfoLog(p, len, nullptr, buf.data());
    glDeleteProgram(p);
    throw std::runtime_error("shader program \"" + name + "\" does not link: " + buf.data());
  }
  return p;
}

}  // namespace engine::desktop
