#pragma once

#include "engine/render/Gl.h"

#include <string_view>

// A linked GL program.
class Shader {
public:
    // The sources are GLSL ES 3.00 without the version and precision lines. Throws with the driver's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader() { glDeleteProgram(program); }
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program;
};
