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

    // These set a uniform of the program in use. A name that it lacks is ignored.
    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, Color value) const { glUniform4f(Uniform(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0].x); }

private:
    GLuint program;
};
