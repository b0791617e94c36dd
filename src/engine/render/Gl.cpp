/*
 * Sets up textures and vertex attributes through calls that act on whatever is bound in the
 * current GL context.
 */
#include "engine/render/Gl.h"

GlTexture::GlTexture(glm::ivec2 size, int channels, int levels) : format(channels == 1 ? GL_RED : GL_RGBA)
{
    glBindTexture(GL_TEXTURE_2D, Id());
    // This storage is fixed for good, so another size needs another texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, channels == 1 ? GL_R8 : GL_RGBA8, size.x, size.y);
    // Blending two levels would blur, and costs a software driver twice as much.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Red is repeated in the other three channels, so a byte of 255 reads as opaque white and 0 as
    // clear.
    if (channels == 1)
        for (const GLenum swizzle : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, swizzle, GL_RED);
}

void GlTexture::Write(int level, glm::ivec2 origin, glm::ivec2 extent, const uint8_t* pixels)
{
    glBindTexture(GL_TEXTURE_2D, Id());
    // Rows are tightly packed. The default alignment of 4 would take a row of 5 single bytes to be
    // 8 long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, origin.x, origin.y, extent.x, extent.y, format, GL_UNSIGNED_BYTE, pixels);
}

void SetVertexAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}
