// Pictures. The build packs every SVG under assets/pictures/<atlas>/ into the pages of that atlas; a sprite is named
// after its file, and names are unique across atlases. Sprites and textures never change and live as long as the
// process, so plain pointers to them are safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

// Sizes are given in pixels of this screen, on which a picture is shown at its size.
inline constexpr Vec2 kReferenceScreen{720, 1280};

// An atlas page. Nothing reads its file until a renderer first draws from it.
struct Texture {
    std::string file;
    int width = 0, height = 0;

    // Premultiplied RGBA, top row first: the page, then its smaller level at half its size, which is what shrunk
    // pictures are drawn from. Throws when the file is missing or damaged.
    std::vector<std::uint8_t> LoadPixels() const;
    // Where the smaller level starts in LoadPixels(), in bytes.
    std::size_t SmallerLevelOffset() const { return static_cast<std::size_t>(width) * height * 4; }

    // The same a band of rows (kBandRows, fewer for the last) at a time, each in a buffer that the next band reuses, so
    // that a renderer can upload the page without holding all of it: the level (0, or 1 for the smaller), the band's
    // first row, its rows, and their pixels. Throws when the file is missing or damaged, possibly after some bands.
    static constexpr int kBandRows = 64;
    using Band = std::function<void(int level, int firstRow, int rows, std::span<const std::uint8_t> pixels)>;
    void ReadBands(const Band& band) const;
};

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    // Texture coordinates of the picture's bottom left (min) and top right (max) corners.
    Rect uv;
    // As drawn in its SVG, in pixels of the reference screen, however finely it was baked.
    Vec2 size;
    // The edges that keep their size when a sliced image is stretched.
    Insets border;
    // No pixel is see-through, so it can be drawn without blending.
    bool opaque = false;
    // Of a picture that is not opaque, where it is, whatever filtering reaches there, when that is a large part of it:
    // in fractions of its size from the bottom left corner. Drawn there at its size or larger, it hides what lies
    // beneath. Otherwise empty.
    std::vector<Rect> solid;
    // Where its pixels are not all clear, in fractions of its size from the bottom left corner, when that is much less
    // than the whole picture, or for a sliced picture less at all; otherwise empty. Drawing only these leaves out
    // pixels that would not change the screen.
    std::vector<Rect> parts;
    // Of a picture packed by its parts (`data-pack="parts"` in its SVG), whose page holds those parts alone, each
    // where it fits: their texture coordinates, in the order of `parts`. It is then drawn by its parts whatever asks
    // for it, and `uv` is empty. Otherwise empty.
    std::vector<Rect> partUvs;
    // The same picture baked at its size on a page of its own group's pictures at that size, or null. A screen no
    // larger than the reference screen draws it from there, and reads the smaller page instead of this one.
    const Sprite* atReference = nullptr;

    // The one that a screen of this size draws.
    const Sprite& For(Vec2 screenSize) const;
};

class SpriteAtlas {
public:
    // "ui", "slot" or "interior". Throws when the baked atlases are missing.
    static const SpriteAtlas& Load(std::string_view name);

    // Null, and reported as missing, when the atlas has no such sprite.
    const Sprite* GetSprite(std::string_view name) const;
    // Null without a report.
    const Sprite* TryGetSprite(std::string_view name) const;

    // Sorted by name.
    std::vector<Sprite> sprites;
};

// The atlases of a baked index, and the pages that their sprites lie on.
class SpriteCatalogue {
public:
    // The game's own, read when first asked for.
    static const SpriteCatalogue& Game();

    // The index in this folder, beside a folder of pages for each atlas, as the baker lays them out. Throws when
    // either is missing or damaged.
    explicit SpriteCatalogue(const std::string& folder);
    SpriteCatalogue(const SpriteCatalogue&) = delete;
    SpriteCatalogue& operator=(const SpriteCatalogue&) = delete;

    std::map<std::string, SpriteAtlas, std::less<>> atlases{{"ui", {}}, {"slot", {}}, {"interior", {}}};

private:
    std::deque<Texture> pages_;
    std::deque<Sprite> atReference_;
};

// From whichever atlas has it; null, and reported as missing, when none does. An empty name is null without a report.
const Sprite* FindSprite(std::string_view name);

// Plain white, for areas of one colour.
const Sprite& WhiteSprite();
