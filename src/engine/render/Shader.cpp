/*
 * Compiles and attaches both stages, links them, and checks only the link's result. The compiler's
 * messages are held until then, so that a refusal reports them together with the linker's.
 */
#include "engine/render/Shader.h"

#include <stdexcept>
#include <string>

namespace {

// Answers the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, std::string_view source)
{
    const std::string whole = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char messages[1024] = {};
    glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
    glAttachShader(program, shader);
    // This only marks the shader for deletion. It lives on while it is attached to the program.
    glDeleteShader(shader);
    return messages;
}

} // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram())
{
    const std::string compilerMessages =
        AttachStage(program, GL_VERTEX_SHADER, vertexSource) + AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    char linkerMessages[1024] = {};
    glGetProgramInfoLog(program, sizeof linkerMessages, nullptr, linkerMessages);
    // A constructor that throws runs no destructor, so the program must be freed here.
    glDeleteProgram(program);
    throw std::runtime_error("the graphics driver refused a shader: " + compilerMessages + linkerMessages);
}
