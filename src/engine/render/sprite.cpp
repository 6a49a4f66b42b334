#include "engine/render/sprite.h"

#include <lz4.h>

#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "core/files.h"
#include "core/log.h"
#include "core/strings.h"

namespace {

std::runtime_error Damaged(const std::string& file) {
    return std::runtime_error(Format("The game's pictures are missing or damaged ({0}). Build it again.", file));
}

std::vector<Rect> ReadParts(std::string_view text, Vec2 pixels, const std::string& file) {
    std::vector<Rect> parts;
    if (text == "-") return parts;
    for (const auto& part : Split(text, " ")) {
        const auto numbers = Split(part, ",");
        const auto at = [&](int index) { return static_cast<float>(TryParseDouble(numbers[index]).value_or(-1)); };
        if (numbers.size() != 4 || at(0) < 0 || at(1) < 0 || at(2) <= 0 || at(3) <= 0 || at(0) + at(2) > pixels.x ||
            at(1) + at(3) > pixels.y) {
            throw Damaged(file);
        }
        parts.push_back(
            {{at(0) / pixels.x, 1 - (at(1) + at(3)) / pixels.y}, {(at(0) + at(2)) / pixels.x, 1 - at(1) / pixels.y}});
    }
    return parts;
}

// Gives a sprite packed by its parts the texture coordinates of each part, from those that the whole picture would have
// at that part's place; its own are then empty.
void Place(Rect& uv, std::vector<Rect>& partUvs, const std::vector<Rect>& parts, const std::vector<Rect>& placed,
           const std::string& path) {
    if (placed.empty()) return;
    if (placed.size() != parts.size()) throw Damaged(path);
    for (std::size_t part = 0; part < parts.size(); ++part) {
        partUvs.push_back({placed[part].At(parts[part].min), placed[part].At(parts[part].max)});
    }
    uv = {};
}

}  // namespace

// The baker's index has a line for each page, followed by a line for each sprite on it, with tabs between fields:
//     page    ATLAS FILE WIDTH HEIGHT
//     sprite  NAME X Y PIXEL_WIDTH PIXEL_HEIGHT WIDTH HEIGHT LEFT TOP RIGHT BOTTOM OPAQUE PARTS [PLACES]
// PARTS is `-`, or rectangles of the picture's pixels from its top left corner, `X,Y,WIDTH,HEIGHT`, between spaces.
// OPAQUE is 1 for a picture that is, 0 for one that is not, or the rectangles where one that is not is, as PARTS.
// A page of pictures baked a second time at the reference screen's size has `reference` after its height, and for
// each of them a line that gives where it lies, the rest being as its sprite line says:
//     also    NAME X Y PIXEL_WIDTH PIXEL_HEIGHT [PLACES]
// A picture packed by its parts has PLACES, one for each part, `X,Y` between spaces: where its top left corner would
// lie on the page if the pixels around that part were all of it. Its X Y are then 0.
SpriteCatalogue::SpriteCatalogue(const std::string& folder) {
    const std::string path = folder + "/index.txt";
    const auto index = ReadFile(path);
    if (!index) throw Damaged(path);

    SpriteAtlas* atlas = nullptr;
    bool atReference = false;
    struct Also {
        SpriteAtlas* atlas;
        std::string name;
        const Texture* page;
        Rect uv;
        std::vector<Rect> placed;
    };
    std::vector<Also> alsos;
    const auto uvOf = [](const Texture& page, float x, float y, float width, float height) {
        const Vec2 texel{1.f / static_cast<float>(page.width), 1.f / static_cast<float>(page.height)};
        return Rect{Vec2{x, y + height} * texel, Vec2{x + width, y} * texel};
    };
    // The picture's places, if the line has them, each as the whole picture's texture coordinates there.
    const auto placesOf = [&](const std::vector<std::string>& fields, std::size_t field, float width, float height) {
        std::vector<Rect> placed;
        if (fields.size() <= field) return placed;
        for (const auto& place : Split(fields[field], " ")) {
            const auto numbers = Split(place, ",");
            const auto x = TryParseDouble(numbers[0]), y = TryParseDouble(numbers.size() == 2 ? numbers[1] : "");
            if (!x || !y) throw Damaged(path);
            placed.push_back(uvOf(pages_.back(), static_cast<float>(*x), static_cast<float>(*y), width, height));
        }
        return placed;
    };
    for (const auto& line : Split(Trim(*index), "\n")) {
        const auto fields = Split(line, "\t");
        const auto at = [&](int field) { return static_cast<float>(TryParseDouble(fields[field]).value_or(0)); };
        if (fields[0] == "page" && (fields.size() == 5 || (fields.size() == 6 && fields[5] == "reference"))) {
            atlas = &atlases[fields[1]];
            atReference = fields.size() == 6;
            pages_.push_back(
                {folder + "/" + fields[1] + "/" + fields[2], static_cast<int>(at(3)), static_cast<int>(at(4))});
            // Pages are read when first drawn; a lost one must not wait for its screen to end the game.
            if (!std::filesystem::is_regular_file(pages_.back().file)) throw Damaged(pages_.back().file);
        } else if (fields[0] == "sprite" && (fields.size() == 14 || fields.size() == 15) && atlas && !atReference) {
            const Texture& page = pages_.back();
            Sprite& sprite = atlas->sprites.emplace_back(
                Sprite{.name = fields[1],
                       .texture = &page,
                       .uv = uvOf(page, at(2), at(3), at(4), at(5)),
                       .size = {at(6), at(7)},
                       .border = {at(8), at(9), at(10), at(11)},
                       .opaque = fields[12] == "1",
                       .solid = fields[12] == "0" || fields[12] == "1" ? std::vector<Rect>{}
                                                                       : ReadParts(fields[12], {at(4), at(5)}, path),
                       .parts = ReadParts(fields[13], {at(4), at(5)}, path)});
            Place(sprite.uv, sprite.partUvs, sprite.parts, placesOf(fields, 14, at(4), at(5)), path);
        } else if (fields[0] == "also" && (fields.size() == 6 || fields.size() == 7) && atlas && atReference) {
            const Texture& page = pages_.back();
            alsos.push_back(
                {atlas, fields[1], &page, uvOf(page, at(2), at(3), at(4), at(5)), placesOf(fields, 6, at(4), at(5))});
        } else {
            throw Damaged(path);
        }
    }
    for (auto& [name, each] : atlases) std::ranges::sort(each.sprites, {}, &Sprite::name);
    // The sprites are in place now, and never move again.
    for (const Also& also : alsos) {
        auto& sprites = also.atlas->sprites;
        const auto found = std::ranges::lower_bound(sprites, also.name, {}, &Sprite::name);
        if (found == sprites.end() || found->name != also.name) throw Damaged(path);
        Sprite& sprite = *found;
        Sprite& small = atReference_.emplace_back(sprite);
        small.texture = also.page;
        small.uv = also.uv;
        small.partUvs.clear();
        if (also.placed.empty() != sprite.partUvs.empty()) throw Damaged(path);
        Place(small.uv, small.partUvs, small.parts, also.placed, path);
        sprite.atReference = &small;
    }
}

const SpriteCatalogue& SpriteCatalogue::Game() {
    static const SpriteCatalogue catalogue(AssetFolder() + "/pictures");
    return catalogue;
}

// The baker packs a page in bands of kBandRows rows, each an LZ4 block after its size in four bytes, least significant
// first: the page's bands, then those of its smaller level.
void Texture::ReadBands(const Band& band) const {
    const auto packed = ReadFile(file);
    if (!packed) throw Damaged(file);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * kBandRows * 4);
    std::size_t at = 0;
    for (int level = 0; level < 2; ++level) {
        const int levelWidth = width >> level, levelHeight = height >> level;
        for (int row = 0; row < levelHeight; row += kBandRows) {
            const int rows = std::min(kBandRows, levelHeight - row), size = levelWidth * rows * 4;
            if (packed->size() < at + 4) throw Damaged(file);
            std::uint32_t blockSize = 0;
            for (int byte = 0; byte < 4; ++byte) blockSize |= std::uint32_t(std::uint8_t((*packed)[at++])) << 8 * byte;
            if (packed->size() - at < blockSize ||
                LZ4_decompress_safe(&(*packed)[at], reinterpret_cast<char*>(pixels.data()), static_cast<int>(blockSize),
                                    size) != size) {
                throw Damaged(file);
            }
            at += blockSize;
            band(level, row, rows, {pixels.data(), static_cast<std::size_t>(size)});
        }
    }
    if (at != packed->size()) throw Damaged(file);
}

std::vector<std::uint8_t> Texture::LoadPixels() const {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(SmallerLevelOffset() + static_cast<std::size_t>(width / 2) * (height / 2) * 4);
    ReadBands([&](int, int, int, std::span<const std::uint8_t> band) {
        pixels.insert(pixels.end(), band.begin(), band.end());
    });
    return pixels;
}

const Sprite& Sprite::For(Vec2 screenSize) const {
    // A little over, so that rounding never takes a reference screen for a larger one.
    constexpr float kLargest = 1.001f;
    const bool isSmall = std::min(screenSize.x / kReferenceScreen.x, screenSize.y / kReferenceScreen.y) <= kLargest;
    return atReference && isSmall ? *atReference : *this;
}

const SpriteAtlas& SpriteAtlas::Load(std::string_view name) {
    const auto& atlases = SpriteCatalogue::Game().atlases;
    const auto found = atlases.find(name);
    if (found == atlases.end()) throw Damaged(std::string(name));
    return found->second;
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    const Sprite* sprite = TryGetSprite(name);
    if (!sprite) Log::Missing("sprite", name);
    return sprite;
}

const Sprite* SpriteAtlas::TryGetSprite(std::string_view name) const {
    const auto found = std::ranges::lower_bound(sprites, name, std::less<>(), &Sprite::name);
    return found != sprites.end() && found->name == name ? &*found : nullptr;
}

const Sprite* FindSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& [atlasName, atlas] : SpriteCatalogue::Game().atlases) {
        if (const Sprite* sprite = atlas.TryGetSprite(name)) return sprite;
    }
    Log::Missing("sprite", name);
    return nullptr;
}

// It lies on the page of the common widgets, so that plain areas join their draw calls.
const Sprite& WhiteSprite() {
    static const Sprite* const white = FindSprite("white");
    if (!white) throw Damaged("white");
    return *white;
}
