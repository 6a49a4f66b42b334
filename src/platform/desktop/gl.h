// Small owners of OpenGL ES objects. Their context must be current for as long as they live.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>

class GlProgram {
public:
    // The sources come without their #version line. Throws when they do not compile.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &id_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Describes one member of the vertices in the bound buffer. Bytes are read as fractions of 255.
void GlAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset);

// The bound texture is filtered linearly, with this filter when shrunk, and never wraps.
void GlSampling(GLint minify);
