/*
 * Compiles and links shader programs, and sets vertex attributes and texture sampling on whatever
 * is bound. Attach does the same work for both stages of a GlProgram, and a failure at either step
 * is thrown with the driver's log.
 */
#include "platform/desktop/gl.h"

#include <stdexcept>
#include <string>

namespace {

void Attach(GLuint program, GLenum type, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program. Done before the
    // throw, so that a failed compile also gives up this reference.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = "";
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("A shader does not link: ") + log);
}

void GlAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void GlSampling(GLint minify) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
