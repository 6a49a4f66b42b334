// Paints a draw list with OpenGL ES 3. Many machines run this in software, where every pixel of every layer costs:
// each kind of batch has the cheapest shader that serves it, and what is opaque is not blended.
#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "platform/desktop/gl_models.h"

class GlRenderer {
public:
    GlRenderer();

    // Into the bound framebuffer, with the list's bottom left corner at `origin`.
    void Draw(const DrawList& list, Vec2 origin = {});

private:
    struct GlyphTexture {
        GlTexture texture;
        std::size_t changesCopied = 0;
    };

    void Upload(const DrawList& list);
    void Prepare(const DrawState& state, Vec2 screenSize);
    const GlProgram& ProgramFor(const DrawState& state) const;
    void Bind(const Texture& page);
    void Bind(const GlyphPage& page);

    GlProgram plain_, sprite_, blurred_, glyph_;
    GlModelSheets models_;
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    std::vector<DrawQuad> quads_;
    std::size_t indexedQuads_ = 0;
    std::map<const Texture*, GlTexture> textures_;
    std::map<const GlyphPage*, GlyphTexture> glyphTextures_;
};
