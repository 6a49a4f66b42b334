/*
 * Turns text into placed glyphs and glyphs into distance fields. Shape splits text into runs by
 * font and has HarfBuzz shape each one; the results point at glyphs held in a cache. FieldOf takes
 * such a glyph, traces its outline, measures distances around it and packs them into a page of the
 * atlas. Both caches and the atlas keep their entries at fixed addresses, because callers hold
 * pointers into them.
 */
#include "engine/text/font.h"

#include <hb.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "core/files.h"
#include "engine/render/draw_list.h"

namespace {

// HarfBuzz reports whole numbers in this scale, so 2048 of them are half an em.
constexpr int kUnitsPerEm = 4096;
constexpr std::array kFontFiles{"main.otf", "fallback.ttc"};

using FontHandle = std::unique_ptr<hb_font_t, decltype([](hb_font_t* font) { hb_font_destroy(font); })>;

hb_font_t* Face(int index) {
    static std::array<FontHandle, kFontFiles.size()> fonts;
    if (!fonts[index]) {
        const std::string path = AssetFolder() + "/fonts/" + kFontFiles[index];
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (!blob) throw std::runtime_error("The font " + path + " is missing");
        hb_face_t* face = hb_face_create(blob, 0);
        fonts[index].reset(hb_font_create(face));
        hb_font_set_scale(fonts[index].get(), kUnitsPerEm, kUnitsPerEm);
        // The font keeps its own reference to the face, and the face to the blob, so the local
        // ones can be let go.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    return fonts[index].get();
}

int FaceFor(char32_t code) {
    hb_codepoint_t glyph = 0;
    // ASCII goes to the main font without a lookup. The fallback is opened only for a character
    // that the main font lacks, and one that neither has returns to the main font.
    if (code < 0x80 || hb_font_get_nominal_glyph(Face(0), code, &glyph)) return 0;
    return hb_font_get_nominal_glyph(Face(1), code, &glyph) ? 1 : 0;
}

Vec2 ToEms(int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)} / kUnitsPerEm;
}

const Glyph& GlyphOf(int face, unsigned index) {
    static std::map<std::pair<int, unsigned>, Glyph> glyphs;
    // Map entries never move, so the address handed out can serve as a key in FieldOf. A glyph
    // without extents keeps its default box.
    const auto [entry, isNew] = glyphs.try_emplace({face, index}, Glyph{face, index});
    hb_glyph_extents_t ink{};
    if (isNew && hb_font_get_glyph_extents(Face(face), index, &ink)) {
        // Height is negative because y points up: a bearing of 2048 and a height of -2560 give a
        // box from -0.125 to 0.5 ems.
        entry->second.box = {ToEms(ink.x_bearing, ink.y_bearing + ink.height),
                             ToEms(ink.x_bearing + ink.width, ink.y_bearing)};
    }
    return entry->second;
}

void ShapeRun(int face, std::u32string_view run, std::span<ShapedCharacter> out) {
    // Effects move characters one by one, so no ligatures; counters must not jitter, so figures of one width.
    constexpr hb_feature_t kFeatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                          {HB_TAG('t', 'n', 'u', 'm'), 1, 0, HB_FEATURE_GLOBAL_END}};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Shaping must not merge the clusters of neighbouring characters, since the cluster number is
    // used below as the index of the character.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer, run[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
    // Fills in only what is still unset, here the script, so the direction and language above must
    // come first.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(Face(face), buffer, kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedCharacter& character = out[glyphs[i].cluster];
        // One character may yield several glyphs: their advances add up, but only the first glyph
        // and its offset are kept.
        character.advance += ToEms(places[i].x_advance, 0).x;
        if (character.glyph) continue;
        character.glyph = &GlyphOf(face, glyphs[i].codepoint);
        character.offset = ToEms(places[i].x_offset, places[i].y_offset);
    }
    hb_buffer_destroy(buffer);
}

// A glyph's outline as straight edges, in pixels of its field.
struct Outline {
    struct Edge {
        Vec2 from, to;
    };

    Vec2 origin;
    std::vector<Edge> edges;

    Vec2 ToPixels(float x, float y) const { return origin + Vec2{x, y} * (GlyphField::kPixelsPerEm / kUnitsPerEm); }

    void AddCurve(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        // About one step for every two pixels between the ends: 12 pixels give 6 steps. A curve
        // that ends where it began still gets 3.
        const int steps = std::clamp(static_cast<int>((d - a).Length() / 2), 3, 10);
        Vec2 last = a;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
            const Vec2 next = a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
            edges.push_back({last, next});
            last = next;
        }
    }
};

Outline TraceOutline(const Glyph& glyph, Vec2 origin) {
    Outline outline{origin};
    hb_draw_funcs_t* pen = hb_draw_funcs_create();
    const auto line = [](hb_draw_funcs_t*, void* data, hb_draw_state_t* at, float x, float y, void*) {
        auto& self = *static_cast<Outline*>(data);
        self.edges.push_back({self.ToPixels(at->current_x, at->current_y), self.ToPixels(x, y)});
    };
    const auto curve = [](hb_draw_funcs_t*, void* data, hb_draw_state_t* at, float x1, float y1, float x2, float y2,
                          float x, float y, void*) {
        auto& self = *static_cast<Outline*>(data);
        self.AddCurve(self.ToPixels(at->current_x, at->current_y), self.ToPixels(x1, y1), self.ToPixels(x2, y2),
                      self.ToPixels(x, y));
    };
    // Two functions are enough: HarfBuzz passes quadratic curves on as cubic ones and closes an
    // open contour with a line.
    hb_draw_funcs_set_line_to_func(pen, line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen, curve, nullptr, nullptr);
    hb_font_get_glyph_shape(Face(glyph.face), glyph.index, pen, &outline);
    hb_draw_funcs_destroy(pen);
    return outline;
}

constexpr float kReachPixels = GlyphField::kReach * GlyphField::kPixelsPerEm;

// Writes the field of `width` by `height` pixels into a page, from `target` on.
void MeasureDistances(const Outline& outline, int width, int height, std::uint8_t* target) {
    // Distances stay squared until the end. Starting at the reach, 16 pixels or 256 squared, caps
    // pixels that no edge comes near.
    std::vector<float> nearest(width * height, kReachPixels * kReachPixels);
    // How the winding number changes on the way into each pixel from its left.
    std::vector<int> crossings(width * height);
    const auto pixel = [](float at, int limit) { return std::clamp(static_cast<int>(at), 0, limit - 1); };

    for (const auto& [from, to] : outline.edges) {
        const Vec2 along = to - from;
        // The dot product with this gives the position along the edge from 0 to 1. The lower bound
        // avoids dividing by zero for an edge without length.
        const Vec2 projector = along / std::max(along.x * along.x + along.y * along.y, 1e-9f);
        const int left = pixel(std::min(from.x, to.x) - kReachPixels, width);
        const int right = pixel(std::max(from.x, to.x) + kReachPixels, width);
        const int top = pixel(std::max(from.y, to.y) + kReachPixels, height);
        for (int y = pixel(std::min(from.y, to.y) - kReachPixels, height); y <= top; ++y) {
            const float centerY = static_cast<float>(y) + 0.5f, dy = centerY - from.y;
            float* row = &nearest[y * width];
            for (int x = left; x <= right; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - from.x;
                const float t = Clamp01(dx * projector.x + dy * projector.y);
                const float ex = dx - along.x * t, ey = dy - along.y * t;
                row[x] = std::min(row[x], ex * ex + ey * ey);
            }
            // An end exactly on the centre line counts as below it, so two edges that meet there
            // are not both counted. Level edges never pass, which keeps the division by along.y
            // valid.
            if ((from.y <= centerY) != (to.y <= centerY)) {
                // Adding a half picks the first pixel whose centre is not left of the crossing:
                // 3.2 gives pixel 3, and 3.7 gives pixel 4.
                crossings[y * width + pixel(from.x + along.x * dy / along.y + 0.5f, width)] += along.y > 0 ? 1 : -1;
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        int winding = 0;
        for (int x = 0; x < width; ++x) {
            winding += crossings[y * width + x];
            // Any winding other than zero is inside, so overlapping contours of the same direction
            // stay filled.
            const float distance = std::sqrt(nearest[y * width + x]) * (winding != 0 ? 1.f : -1.f);
            // Maps -16, 0 and 16 pixels to 0, 128 and 255. The factor 127.4 keeps the sum below
            // 256.
            target[y * GlyphPage::kSize + x] = static_cast<std::uint8_t>(128 + 127.4f * distance / kReachPixels);
        }
    }
}

// Fills pages shelf by shelf.
class FieldAtlas {
public:
    GlyphField Add(const Glyph& glyph) {
        const Vec2 margin{kReachPixels, kReachPixels};
        const Vec2 ink = glyph.box.Size() * GlyphField::kPixelsPerEm;
        const int width = static_cast<int>(ink.x + 2 * margin.x) + 1;
        const int height = static_cast<int>(ink.y + 2 * margin.y) + 1;
        // Must precede taking the page and the pixel pointer, as it may add a page, move the
        // position or reallocate the pixels.
        MakeRoom(width, height);

        GlyphPage& page = pages_.back();
        // The origin puts the lower corner of the ink one margin inside the field, leaving room
        // for distances on every side.
        MeasureDistances(TraceOutline(glyph, margin - glyph.box.min * GlyphField::kPixelsPerEm), width, height,
                         &page.pixels[y_ * GlyphPage::kSize + x_]);
        page.changes.push_back({y_, height});
        const Vec2 corner = Vec2{static_cast<float>(x_), static_cast<float>(y_)} + margin;
        x_ += width;
        // The coordinates cover the ink alone, matching the glyph's box, although the field goes
        // on for a margin around it.
        return {&page, {corner / GlyphPage::kSize, (corner + ink) / GlyphPage::kSize}};
    }

private:
    void MakeRoom(int width, int height) {
        if (x_ + width > GlyphPage::kSize) {
            // The next shelf begins above the tallest field of this one.
            y_ += shelfHeight_;
            x_ = shelfHeight_ = 0;
        }
        if (pages_.empty() || y_ + height > GlyphPage::kSize) {
            pages_.emplace_back();
            x_ = y_ = shelfHeight_ = 0;
        }
        shelfHeight_ = std::max(shelfHeight_, height);
        // A screen of a few words takes a few shelves, not the whole page of four megabytes.
        auto& pixels = pages_.back().pixels;
        // The row length is fixed, so growing adds rows at the end and leaves earlier fields in
        // place. A lower field on the same shelf must not shrink the page.
        pixels.resize(std::max(pixels.size(), static_cast<std::size_t>(y_ + height) * GlyphPage::kSize));
    }

    // A deque, because fields point at their page and adding at the back does not move the others.
    std::deque<GlyphPage> pages_;
    int x_ = 0, y_ = 0, shelfHeight_ = 0;
};

}  // namespace

std::vector<ShapedCharacter> Shape(std::u32string_view text) {
    std::vector<ShapedCharacter> shaped(text.size());
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        // The first character always matches its own font, so each run has at least one character
        // and the loop advances.
        const int face = FaceFor(text[start]);
        while (end < text.size() && FaceFor(text[end]) == face) ++end;
        ShapeRun(face, text.substr(start, end - start), std::span(shaped).subspan(start));
    }
    return shaped;
}

void CheckFonts() {
    for (int face = 0; face < static_cast<int>(kFontFiles.size()); ++face) Face(face);
}

const GlyphField& FieldOf(const Glyph& glyph) {
    static FieldAtlas atlas;
    static std::unordered_map<const Glyph*, GlyphField> fields;
    GlyphField& field = fields[&glyph];
    // A null page marks an entry just made by the lookup, so each glyph is measured once.
    if (!field.page) field = atlas.Add(glyph);
    return field;
}
