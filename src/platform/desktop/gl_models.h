// Draws a frame's model sheets (engine/render/toon.h) into textures, a few draw calls a sheet: the surfaces, the
// marks and the outlines.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/toon.h"
#include "platform/desktop/gl.h"

class GlModelSheets {
public:
    GlModelSheets();

    // Makes a texture of the right size for each sheet; before OntoTexture, and before Draw.
    void Fit(std::span<const ModelSheet> sheets);
    // Begins turning the sheets' models into triangles on threads of their own, which Draw waits for, so that the
    // caller can give the driver what lies beneath them meanwhile. The sheets must stay as they are until Draw or
    // Settle.
    void Start(std::span<const ModelSheet> sheets);
    // Waits for what Start began if Draw has not, after which the sheets may change.
    void Settle();
    // The sheets that Start was given, or any if it was not. Leaves the same framebuffer bound, but not the viewport,
    // scissor, blending, program or vertex array.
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

    // Skins a frame's models on a few threads, each a share of every sheet's cells. Posing a crowd takes one thread as
    // long as giving a software driver the pictures beneath it, while the driver's own threads wait for both.
    class Skinner {
    public:
        static constexpr std::size_t kThreads = 3;

        Skinner();
        Skinner(const Skinner&) = delete;
        Skinner& operator=(const Skinner&) = delete;
        ~Skinner();

        void Start(std::span<const ModelSheet> sheets);
        // For each sheet, its triangles in kThreads shares of its cells, once they are made; rethrows what making them
        // threw.
        std::span<const std::vector<ToonTriangles>> Finish();

    private:
        void Work(std::size_t share);

        std::mutex mutex_;
        std::condition_variable changed_;
        std::span<const ModelSheet> sheets_;
        // Counts the frames started, so that each thread takes each once.
        std::uint64_t started_ = 0;
        std::size_t working_ = 0;
        bool stopping_ = false;
        std::exception_ptr failure_;
        std::vector<std::vector<ToonTriangles>> triangles_;
        std::vector<std::thread> threads_;
    };

    void Fit(std::size_t index, const ModelSheet& sheet);
    void Refit();
    // Clears the bound target and draws a sheet's shares of triangles.
    void DrawSheet(std::span<const ToonTriangles> shares);
    void DrawTriangles(const ToonTriangles& triangles);
    // Has the vertex array read the vertices from that many bytes into the buffer.
    void Point(std::size_t first) const;

    GlProgram surface_, cover_;
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    std::unique_ptr<Skinner> skinner_;
    // What Start was given, until it is drawn.
    std::span<const ModelSheet> started_;
    std::vector<std::unique_ptr<Target>> targets_;
    std::uint64_t draws_ = 0;
    // The most sheets that a frame has drawn since the last refit.
    std::size_t sheetsNeeded_ = 0;
};
