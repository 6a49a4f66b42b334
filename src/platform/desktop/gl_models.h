// Draws a frame's model sheets (engine/render/toon.h) into textures, a few draw calls a sheet: the surfaces, the
// marks and the outlines.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/toon.h"
#include "platform/desktop/gl.h"

class GlModelSheets {
public:
    GlModelSheets();

    // Makes a texture of the right size for each sheet; before OntoTexture, and before Draw.
    void Fit(std::span<const ModelSheet> sheets);
    // Leaves the same framebuffer bound, but not the viewport, scissor, blending, program or vertex array.
    void Draw(std::span<const ModelSheet> sheets);
    void Bind(std::size_t sheet) const { glBindTexture(GL_TEXTURE_2D, targets_.at(sheet)->color); }
    // The quads' texture coordinates, given on the whole sheet, moved onto the part of it that its texture holds.
    void OntoTexture(std::span<DrawQuad> quads, std::size_t sheet) const;

private:
    // Drawn in software, a texture is held in main memory whole, and a frame's models fill only a corner of a sheet.
    // So a target's colour holds that corner, with sides in powers of two that scale texture coordinates exactly. Its
    // depth is only as large as the corner, in whole tiles of the software driver, which makes the framebuffer as
    // small, so that a clear fills no more. It grows at once, shrinks to what the last few seconds needed, and goes
    // when no sheet has used it for as long.
    struct Target {
        Target(GLsizei width, GLsizei height);
        // Gives it a depth of that size unless it has one.
        void FitDepth(GLsizei wantedWidth, GLsizei wantedHeight);

        GLsizei width, height;
        GLsizei depthWidth = 0, depthHeight = 0;
        GlTexture color;
        GlRenderbuffer depth;
        GlFramebuffer framebuffer;
        // The largest corner that a frame has needed since the last refit, in pixels.
        GLsizei neededWidth = 0, neededHeight = 0;
    };
    static constexpr std::uint64_t kRefitDraws = 300;

    void Fit(std::size_t index, const ModelSheet& sheet);
    void Refit();
    void Draw(const ModelSheet& sheet);
    // Has the vertex array read the vertices from that many bytes into the buffer.
    void Point(std::size_t first) const;

    GlProgram surface_, cover_;
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    ToonTriangles triangles_;
    std::vector<std::unique_ptr<Target>> targets_;
    std::uint64_t draws_ = 0;
    // The most sheets that a frame has drawn since the last refit.
    std::size_t sheetsNeeded_ = 0;
};
