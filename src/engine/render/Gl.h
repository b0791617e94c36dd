#pragma once

// OpenGL ES 3.0, for the renderer's own sources only.

#include "engine/base/Math.h"

#include <GLES3/gl3.h>
#include <utility>

// Owns one GL object. It must end before the context does.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &id); }
    GlObject(GlObject&& other) noexcept : id(std::exchange(other.id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept
    {
        std::swap(id, other.id);
        return *this;
    }
    ~GlObject() { Delete(1, &id); }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// A texture with clamped edges and smooth filtering, whose pixels are undefined until written. Both making and
// writing it leave it bound.
class GlTexture {
public:
    // With one channel it reads as premultiplied white.
    GlTexture(glm::ivec2 size, int channels, int levels);

    GLuint Id() const { return object.Id(); }
    void Write(int level, glm::ivec2 origin, glm::ivec2 extent, const uint8_t* pixels);

private:
    GlObject<glGenTextures, glDeleteTextures> object;
    GLenum format;
};

// Describes an attribute of the bound vertex array, taken from the bound buffer. Bytes are read as 0 to 1.
void SetVertexAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);
