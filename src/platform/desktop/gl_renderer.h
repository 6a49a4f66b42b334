// Paints a draw list with OpenGL ES 3. Many machines run this in software, where every pixel of every layer costs:
// each kind of batch has the cheapest shader that serves it, and what is opaque is not blended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/render/draw_list.h"
#include "platform/desktop/gl_models.h"

class GlRenderer {
public:
    // Given a way to make a second context, which shares this one's textures, current on the calling thread (true) and
    // to let go of it (false), it uploads the pages that a list needs on a thread of its own while it draws the list's
    // model sheets.
    explicit GlRenderer(std::function<void(bool current)> uploadContext = {});
    ~GlRenderer();

    // Into the bound framebuffer, with the list's bottom left corner at `origin`.
    void Draw(const DrawList& list, Vec2 origin = {});

private:
    // Drawn in software, every texture is held in main memory, and each scene shows only a few of the pages. So the
    // pages are kept within a budget: a page that the list being drawn does not use makes room for one that it
    // does, the least recently drawn first, and one that has not been drawn for a few seconds is let go anyway. A
    // page let go is read again when it is next wanted.
    struct PageTexture {
        GlTexture texture;
        std::uint64_t lastDrawn = 0;
        std::size_t bytes = 0;
    };
    static constexpr std::uint64_t kKeepDraws = 300;
    static constexpr std::size_t kBudgetBytes = std::size_t{56} << 20;

    // A glyph page's texture holds the rows that its glyphs have reached, as many as a power of two, so that texture
    // coordinates scale onto it exactly, and is made again, larger, when they reach further.
    struct GlyphTexture {
        GlTexture texture;
        int rows = 0;
        std::size_t changesCopied = 0;
    };
    static constexpr int kFewestGlyphRows = 128;
    // After the models' sheets, the share of the rest of the batches that goes to the driver before the others.
    static constexpr std::size_t kHandOverShare = 4;

    class PageUploads;

    // Whether it started any.
    bool StartUploads(const DrawList& list);
    void Upload(const DrawList& list);
    void Prepare(const DrawState& state, Vec2 screenSize);
    const GlProgram& ProgramFor(const DrawState& state) const;
    void Bind(const Texture& page);
    void Bind(const GlyphPage& page);
    const GlyphTexture& FitGlyphTexture(const GlyphPage& page);
    void MarkPagesInUse(const DrawList& list);
    void MakeRoomFor(std::size_t bytes);
    void ReleaseUnusedPages();

    GlProgram plain_, sprite_, shrunkSprite_, blurred_, glyph_;
    // A page drawn from its full-size level alone is sampled as if it had no other: a software driver's sampling of
    // a texture with levels costs more for every pixel, even where the shader names the level.
    GlSampler fullSize_;
    GlModelSheets models_;
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    std::vector<DrawQuad> quads_;
    std::size_t indexedQuads_ = 0;
    std::map<const Texture*, PageTexture> textures_;
    std::uint64_t draws_ = 0;
    std::size_t pageBytes_ = 0;
    std::map<const GlyphPage*, GlyphTexture> glyphTextures_;
    std::unique_ptr<PageUploads> uploads_;
};
