#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine::desktop {

// Compiles and links a program from GLSL 330 sources; a failure throws
// std::runtime_error with the driver's log.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, const std::string& name);

}  // namespace engine::desktop
