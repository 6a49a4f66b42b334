// Draws a frame's model sheets (engine/render/toon.h) into textures, one draw call a sheet.
#pragma once

#include <deque>
#include <span>

#include "engine/render/toon.h"
#include "platform/desktop/gl.h"

class GlModelSheets {
public:
    GlModelSheets();

    // Leaves the same framebuffer bound, but not the viewport, scissor or blending.
    void Draw(std::span<const ModelSheet> sheets);
    void Bind(std::size_t sheet) const { glBindTexture(GL_TEXTURE_2D, targets_.at(sheet).color); }

private:
    struct Target {
        Target();

        GlTexture color;
        GlRenderbuffer depth;
        GlFramebuffer framebuffer;
    };

    void Draw(const ModelSheet& sheet);

    GlProgram toon_;
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    ToonTriangles triangles_;
    std::deque<Target> targets_;
};
