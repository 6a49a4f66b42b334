// SVG to atlas pages. engine/render/sprite.cpp reads what is written here.
#include <lz4.h>
#include <stb_image.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

#include "baker/baker.h"
#include "baker/svg.h"
#include "core/files.h"

namespace {

// Every OpenGL ES 3 device takes pages of this size.
constexpr int kPageSize = 2048;
// Each picture's edge is repeated this far outward, so that filtering never reaches a neighbour.
constexpr int kPadding = 4;

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Picture {
    std::string name;
    PictureFacts facts;
    // Premultiplied, top row first.
    std::vector<Pixel> pixels;
};

// A picture's place, padding included, or that of a piece of a picture packed by its parts. Its id is the index of what
// it holds among the group's.
using Cell = stbrp_rect;
struct Holding {
    int picture = 0;
    // Of a picture packed by its parts; -1 for a whole picture.
    int piece = -1;
};

// How a group is baked the second time, for screens no larger than the reference screen: at most at its size, so that
// such a screen reads a page of a half or less. The pictures' PNGs of that size have this ending.
constexpr float kReferenceScale = 1;
constexpr std::string_view kAtReference = ".reference.png";

Picture LoadPicture(const std::string& composed, bool atReference) {
    Picture picture{Stem(composed), ReadFacts(Read(composed), atReference ? kReferenceScale : 1e9f)};
    int width = 0, height = 0;
    auto* data =
        stbi_load(WithEnding(composed, atReference ? kAtReference : ".png").c_str(), &width, &height, nullptr, 4);
    if (!data || width != picture.facts.pixelWidth || height != picture.facts.pixelHeight) {
        Fail("{0} was not drawn at its size", picture.name);
    }
    for (const auto* p = data; p != data + width * height * 4; p += 4) {
        const auto faded = [&](int channel) { return static_cast<std::uint8_t>((p[channel] * p[3] + 127) / 255); };
        picture.pixels.push_back({faded(0), faded(1), faded(2), p[3]});
    }
    stbi_image_free(data);
    return picture;
}

// Rounded up so that cells stay aligned in the smaller mipmap levels.
int CellSize(int pixels) {
    return (pixels + 3 * kPadding - 1) / kPadding * kPadding;
}

bool Place(std::vector<Cell>& cells, int width, int heuristic = STBRP_HEURISTIC_Skyline_default) {
    std::vector<stbrp_node> nodes(kPageSize);
    stbrp_context context;
    stbrp_init_target(&context, width, kPageSize, nodes.data(), kPageSize);
    stbrp_setup_heuristic(&context, heuristic);
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

// The width and height of the page that the placed cells need.
std::array<int, 2> Extent(const std::vector<Cell>& cells) {
    std::array<int, 2> extent{};
    for (const Cell& cell : cells)
        extent = {std::max(extent[0], cell.x + cell.w), std::max(extent[1], cell.y + cell.h)};
    return extent;
}

// Takes as many of the waiting cells as fit on a page, and places them on the page of the fewest pixels that holds
// them, trying every width, since the game holds all of a page that it draws from. The pieces of a picture go on one
// page, since its sprite has one texture.
std::vector<Cell> TakePage(std::vector<Cell>& waiting, const std::vector<Holding>& held) {
    Place(waiting, kPageSize);
    std::vector<int> left;
    for (const Cell& cell : waiting) {
        if (!cell.was_packed) left.push_back(held[cell.id].picture);
    }
    for (Cell& cell : waiting) {
        cell.was_packed = cell.was_packed && std::ranges::find(left, held[cell.id].picture) == left.end();
    }
    std::vector<Cell> page;
    std::ranges::copy_if(waiting, std::back_inserter(page), &Cell::was_packed);
    std::erase_if(waiting, [](const Cell& cell) { return cell.was_packed; });
    if (page.empty()) Fail("a picture, or the pieces of one packed by its parts, does not fit on one page");
    std::vector<Cell> best = page;
    std::int64_t fewest = std::numeric_limits<std::int64_t>::max();
    for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
        for (int width = 128; width <= kPageSize; width += 4) {
            if (!Place(page, width, heuristic)) continue;
            const auto [x, y] = Extent(page);
            if (std::int64_t{x} * y < fewest) {
                fewest = std::int64_t{x} * y;
                best = page;
            }
        }
    }
    return best;
}

// Fills the cell with the picture's pixels from (left, top) on, which may lie outside it, where its edge is repeated.
void Blit(const Picture& picture, int left, int top, const Cell& cell, std::vector<Pixel>& page, int pageWidth) {
    const int width = picture.facts.pixelWidth, height = picture.facts.pixelHeight;
    for (int y = 0; y < cell.h; ++y) {
        const Pixel* row = &picture.pixels[std::clamp(top + y, 0, height - 1) * width];
        for (int x = 0; x < cell.w; ++x) {
            page[(cell.y + y) * pageWidth + cell.x + x] = row[std::clamp(left + x, 0, width - 1)];
        }
    }
}

// Half the size in each direction, as OpenGL makes a smaller level in software: each pixel is a row's two pixels
// averaged, then the two rows averaged, each time rounding halves up. The game uploads it beside the page instead of
// having the driver make it, which drawing in software takes a tenth of a second to prepare for the first time. Pages
// have even sides, since cells have.
std::vector<Pixel> SmallerLevel(const std::vector<Pixel>& page, int width, int height) {
    std::vector<Pixel> smaller;
    smaller.reserve(static_cast<std::size_t>(width / 2) * (height / 2));
    for (int y = 0; y + 1 < height; y += 2) {
        for (int x = 0; x + 1 < width; x += 2) {
            const Pixel &a = page[y * width + x], &b = page[y * width + x + 1], &c = page[(y + 1) * width + x],
                        &d = page[(y + 1) * width + x + 1];
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const int top = (a.*channel + b.*channel + 1) / 2, bottom = (c.*channel + d.*channel + 1) / 2;
                return static_cast<std::uint8_t>((top + bottom + 1) / 2);
            };
            smaller.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
        }
    }
    return smaller;
}

// LZ4 rather than PNG: a page unpacks in a few milliseconds instead of a hundred. It is packed in bands of rows, each
// a block of its own after its size in four bytes, the least significant first, so that the game can upload a band
// at a time and never holds the whole page outside the texture.
constexpr int kBandRows = 64;

void CompressBands(const std::vector<Pixel>& pixels, int width, std::string& packed) {
    const int bandSize = width * kBandRows * static_cast<int>(sizeof(Pixel));
    const auto* bytes = reinterpret_cast<const char*>(pixels.data());
    const auto total = static_cast<std::ptrdiff_t>(pixels.size() * sizeof(Pixel));
    std::string block(LZ4_compressBound(bandSize), 0);
    for (std::ptrdiff_t start = 0; start < total; start += bandSize) {
        const int size = static_cast<int>(std::min<std::ptrdiff_t>(bandSize, total - start));
        const int blockSize = LZ4_compress_default(bytes + start, block.data(), size, static_cast<int>(block.size()));
        for (int shift = 0; shift < 32; shift += 8) packed += static_cast<char>(blockSize >> shift & 0xff);
        packed.append(block.data(), blockSize);
    }
}

// In pixels of the picture, from its top left corner.
struct Part {
    int x = 0, y = 0, width = 0, height = 0;
};

// The picture cut into squares, each of which is kept when `kept` says so of its pixels and the two around them that
// filtering reaches; the squares of a row join into runs, and a run goes on down while the rows below have the same
// one. A sliced picture is cut into squares from each of its slice lines, and no run crosses one, since each of its
// bands is stretched on its own.
std::vector<Part> Squares(const Picture& picture, const std::function<bool(Pixel)>& kept, bool all) {
    constexpr int kSquare = 16, kReach = 2;
    const PictureFacts& facts = picture.facts;
    const int width = facts.pixelWidth, height = facts.pixelHeight;
    const bool sliced = facts.slice != std::array<float, 4>{};

    // Where the squares of an axis start, and which of the slice's bands each lies in.
    struct Line {
        int start = 0, band = 0;
    };
    const auto linesOf = [](int pixels, float size, float low, float high) {
        const int first = std::clamp(static_cast<int>(std::lround(low * pixels / size)), 0, pixels);
        const int last = std::clamp(static_cast<int>(std::lround((size - high) * pixels / size)), first, pixels);
        const int bands[] = {0, first, last, pixels};
        std::vector<Line> lines;
        for (int band = 0; band < 3; ++band) {
            for (int start = bands[band]; start < bands[band + 1]; start += kSquare) lines.push_back({start, band});
        }
        lines.push_back({pixels, 3});
        return lines;
    };
    const std::vector<Line> xs =
        sliced ? linesOf(width, facts.width, facts.slice[0], facts.slice[2]) : linesOf(width, 1, 0, 0);
    const std::vector<Line> ys =
        sliced ? linesOf(height, facts.height, facts.slice[1], facts.slice[3]) : linesOf(height, 1, 0, 0);
    const int columns = static_cast<int>(xs.size()) - 1, rows = static_cast<int>(ys.size()) - 1;
    const auto isKept = [&](int column, int row) {
        for (int y = std::max(0, ys[row].start - kReach); y < std::min(height, ys[row + 1].start + kReach); ++y) {
            for (int x = std::max(0, xs[column].start - kReach); x < std::min(width, xs[column + 1].start + kReach);
                 ++x) {
                if (kept(picture.pixels[y * width + x]) != all) return !all;
            }
        }
        return all;
    };

    // In columns and rows until the end.
    std::vector<Part> parts, growing;
    for (int row = 0; row < rows; ++row) {
        std::vector<Part> runs;
        for (int column = 0; column < columns; ++column) {
            if (!isKept(column, row)) continue;
            const Part* last = runs.empty() ? nullptr : &runs.back();
            if (last && last->x + last->width == column && xs[last->x].band == xs[column].band) {
                ++runs.back().width;
            } else {
                runs.push_back({column, row, 1, 1});
            }
        }
        for (Part& run : runs) {
            const auto same = std::ranges::find_if(growing, [&](const Part& part) {
                return part.x == run.x && part.width == run.width && ys[part.y].band == ys[row].band;
            });
            if (same != growing.end()) run = {same->x, same->y, same->width, same->height + 1};
        }
        for (const Part& part : growing) {
            if (std::ranges::none_of(runs, [&](const Part& run) { return run.x == part.x && run.y == part.y; })) {
                parts.push_back(part);
            }
        }
        growing = std::move(runs);
    }
    parts.insert(parts.end(), growing.begin(), growing.end());
    for (Part& part : parts) {
        const int left = xs[part.x].start, top = ys[part.y].start;
        part = {left, top, xs[part.x + part.width].start - left, ys[part.y + part.height].start - top};
    }
    return parts;
}

double AreaOf(const std::vector<Part>& parts) {
    double area = 0;
    for (const Part& part : parts) area += static_cast<double>(part.width) * part.height;
    return area;
}

// Below these, the extra quads cost more than the pixels they save.
constexpr int kLeastSide = 128, kMostParts = 256;

// The rectangles that hold every pixel of a picture that is not clear, when they are much less than the whole: drawing
// in software, a clear pixel costs as much as any other. A sliced picture's middle is stretched, often far, so leaving
// out even a little of it is worth the extra quads.
std::vector<Part> VisibleParts(const Picture& picture) {
    constexpr double kMostOfTheArea = 0.8;
    const PictureFacts& facts = picture.facts;
    if (std::min(facts.pixelWidth, facts.pixelHeight) < kLeastSide) return {};
    const std::vector<Part> parts = Squares(picture, [](Pixel pixel) { return pixel.a != 0; }, false);
    const double whole = static_cast<double>(facts.pixelWidth) * facts.pixelHeight, area = AreaOf(parts);
    const bool sliced = facts.slice != std::array<float, 4>{};
    if (std::ssize(parts) > kMostParts || area > (sliced ? 1 : kMostOfTheArea) * whole || area == whole) return {};
    return parts;
}

// The rectangles where a picture that is not all opaque is, whatever filtering reaches, when they are a large part of
// it: drawn at its size or larger, it hides whatever lies beneath them.
std::vector<Part> SolidParts(const Picture& picture) {
    constexpr double kLeastOfTheArea = 0.25;
    const PictureFacts& facts = picture.facts;
    const std::vector<Part> parts = Squares(picture, [](Pixel pixel) { return pixel.a == 255; }, true);
    const double whole = static_cast<double>(facts.pixelWidth) * facts.pixelHeight;
    if (std::ssize(parts) > kMostParts || AreaOf(parts) < kLeastOfTheArea * whole) return {};
    return parts;
}

// A rectangle of a picture packed by its parts that its page holds, in pixels of the picture as baked, from its top
// left corner; it may reach past the picture's edges, which are repeated there as around a whole picture. It holds
// these of the picture's parts.
struct Piece {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::vector<int> parts;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    std::int64_t Area() const { return std::int64_t{Width()} * Height(); }
};

// Each part with the pixels around it that filtering reaches, and with its edges on even pixels, so that the smaller
// level is made of the same squares of the picture as it is of the whole picture, which lies on even pixels of its
// page. Sampled inside a part, the full-size level reaches one pixel beyond its edge, and the smaller level, whose
// pixels then lie wholly inside the piece, two. Two pieces become one while that holds no more pixels than the two:
// neighbouring parts share their gutters. `parts` are in pixels of the picture baked at full size; this one has
// `scale` of its pixels for each of those, across and down.
std::vector<Piece> Pieces(const std::vector<Part>& parts, std::array<double, 2> scale) {
    constexpr double kGutter = 2;
    const auto downToEven = [](double value) { return static_cast<int>(std::floor(value / 2)) * 2; };
    const auto upToEven = [](double value) { return static_cast<int>(std::ceil(value / 2)) * 2; };
    std::vector<Piece> pieces;
    for (int index = 0; index < std::ssize(parts); ++index) {
        const Part& part = parts[index];
        pieces.push_back({downToEven(part.x * scale[0] - kGutter),
                          downToEven(part.y * scale[1] - kGutter),
                          upToEven((part.x + part.width) * scale[0] + kGutter),
                          upToEven((part.y + part.height) * scale[1] + kGutter),
                          {index}});
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < pieces.size() && !joined; ++a) {
            for (std::size_t b = a + 1; b < pieces.size() && !joined; ++b) {
                Piece both{std::min(pieces[a].left, pieces[b].left), std::min(pieces[a].top, pieces[b].top),
                           std::max(pieces[a].right, pieces[b].right), std::max(pieces[a].bottom, pieces[b].bottom),
                           pieces[a].parts};
                if (both.Area() > pieces[a].Area() + pieces[b].Area()) continue;
                both.parts.insert(both.parts.end(), pieces[b].parts.begin(), pieces[b].parts.end());
                pieces[a] = std::move(both);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
                joined = true;
            }
        }
    }
    return pieces;
}

// Of a picture packed by its parts, for each part, where the picture's top left corner would lie on the page if the
// pixels around that part were all of it.
using Places = std::vector<std::array<int, 2>>;

// Nothing for a whole picture; otherwise a field of its own after a tab.
std::string PlacesField(const Places& places) {
    std::string field;
    for (const auto& [x, y] : places) field += Format("{0}{1},{2}", field.empty() ? "\t" : " ", x, y);
    return field;
}

std::string SpriteLine(const Picture& picture, int x, int y, const std::vector<Part>& parts, const Places& places) {
    const PictureFacts& facts = picture.facts;
    const bool opaque = std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.a == 255; });
    const auto fieldOf = [](const std::vector<Part>& rectangles) {
        std::string field;
        for (const Part& part : rectangles) {
            field += Format("{0}{1},{2},{3},{4}", field.empty() ? "" : " ", part.x, part.y, part.width, part.height);
        }
        return field;
    };
    const std::string field = fieldOf(parts), solid = opaque ? "1" : fieldOf(SolidParts(picture));
    return Format("sprite\t{0}\t{1}\t{2}\t{3}\t{4}\t{5}\t{6}\t{7}\t{8}\t{9}\t{10}\t{11}\t{12}{13}\n", picture.name, x,
                  y, facts.pixelWidth, facts.pixelHeight, facts.width, facts.height, facts.slice[0], facts.slice[1],
                  facts.slice[2], facts.slice[3], solid.empty() ? "0" : solid, field.empty() ? "-" : field,
                  PlacesField(places));
}

}  // namespace

void ComposePicture(const std::string& output, const Paths& inputs) {
    std::vector<std::string> libraries;
    std::transform(inputs.begin() + 1, inputs.end(), std::back_inserter(libraries), Read);
    const std::string svg = WithDefinitions(Read(inputs.at(0)), libraries);

    const PictureFacts facts = ReadFacts(svg);
    if (CellSize(std::max(facts.pixelWidth, facts.pixelHeight)) > kPageSize) {
        Fail("too large for a page of {0} pixels; give it a smaller data-scale", kPageSize);
    }
    if (svg.find("<feDropShadow") != std::string::npos) Fail("feDropShadow is not drawn; use drop-shadow()");
    if (ReadFile(output) != svg) Write(output, svg);
}

namespace {

void Draw(const std::string& output, const std::string& composed, float mostScale) {
    const PictureFacts facts = ReadFacts(Read(composed), mostScale);
    // The build already runs one of these on every core.
    setenv("RAYON_NUM_THREADS", "1", 1);
    Run({"rsvg-convert", "-w", ToText(facts.pixelWidth), "-h", ToText(facts.pixelHeight), "-o", output, composed});
}

// A page line is followed by the lines of its sprites; a page at the reference size, which has the word `reference`
// after its size, by lines that give only where each picture lies on it: `also NAME X Y PIXEL_WIDTH PIXEL_HEIGHT`. A
// picture packed by its parts has its places after that, on either line, and 0 0 for X Y.
void Pack(const std::string& output, const Paths& inputs, bool atReference) {
    std::vector<Picture> pictures;
    std::vector<std::vector<Part>> parts;
    std::vector<std::vector<Piece>> pieces;
    std::vector<Holding> held;
    std::vector<Cell> waiting;
    for (const auto& input : inputs) {
        const int index = static_cast<int>(pictures.size());
        const Picture& picture = pictures.emplace_back(LoadPicture(input, atReference));
        const PictureFacts& facts = picture.facts;
        // Those of the picture at full size, which the game draws at either size.
        parts.push_back(!atReference          ? VisibleParts(picture)
                        : facts.packedByParts ? VisibleParts(LoadPicture(input, false))
                                              : std::vector<Part>{});
        if (!facts.packedByParts) {
            pieces.emplace_back();
            waiting.push_back({static_cast<int>(held.size()), CellSize(facts.pixelWidth), CellSize(facts.pixelHeight)});
            held.push_back({index});
            continue;
        }
        if (parts.back().empty()) Fail("{0} is packed by its parts, but most of it is not clear", picture.name);
        const PictureFacts full = atReference ? ReadFacts(Read(input)) : facts;
        pieces.push_back(Pieces(parts.back(), {static_cast<double>(facts.pixelWidth) / full.pixelWidth,
                                               static_cast<double>(facts.pixelHeight) / full.pixelHeight}));
        for (int piece = 0; piece < std::ssize(pieces.back()); ++piece) {
            const Piece& each = pieces.back()[piece];
            waiting.push_back({static_cast<int>(held.size()), each.Width(), each.Height()});
            held.push_back({index, piece});
        }
    }

    std::string list;
    for (int number = 0; !waiting.empty(); ++number) {
        const std::vector<Cell> cells = TakePage(waiting, held);
        const auto [width, height] = Extent(cells);

        const std::string file = WithEnding(output, Format("-{0}.page", number));
        list += Format("page\t{0}\t{1}\t{2}\t{3}{4}\n", FileName(Folder(output)), FileName(file), width, height,
                       atReference ? "\treference" : "");
        std::vector<Pixel> page(static_cast<size_t>(width) * height);
        std::map<int, Places> placesOf;
        std::vector<int> order;
        for (const Cell& cell : cells) {
            const auto [index, piece] = held[cell.id];
            const Picture& picture = pictures[index];
            if (piece < 0) {
                Blit(picture, -kPadding, -kPadding, cell, page, width);
                order.push_back(index);
                placesOf[index];
                continue;
            }
            const Piece& each = pieces[index][piece];
            Blit(picture, each.left, each.top, cell, page, width);
            Places& places = placesOf[index];
            if (places.empty()) order.push_back(index);
            places.resize(parts[index].size());
            for (const int part : each.parts) places[part] = {cell.x - each.left, cell.y - each.top};
        }
        for (const int index : order) {
            const Picture& picture = pictures[index];
            const Places& places = placesOf[index];
            const Cell& cell =
                *std::ranges::find_if(cells, [&](const Cell& each) { return held[each.id].picture == index; });
            const int x = places.empty() ? cell.x + kPadding : 0, y = places.empty() ? cell.y + kPadding : 0;
            list += atReference ? Format("also\t{0}\t{1}\t{2}\t{3}\t{4}{5}\n", picture.name, x, y,
                                         picture.facts.pixelWidth, picture.facts.pixelHeight, PlacesField(places))
                                : SpriteLine(picture, x, y, parts[index], places);
        }
        std::string packed;
        CompressBands(page, width, packed);
        CompressBands(SmallerLevel(page, width, height), width / 2, packed);
        Write(file, packed);
    }
    Write(output, list);
}

}  // namespace

void DrawPicture(const std::string& output, const Paths& inputs) {
    Draw(output, inputs.at(0), 1e9f);
}

void DrawPictureAtReference(const std::string& output, const Paths& inputs) {
    Draw(output, inputs.at(0), kReferenceScale);
}

void PackGroup(const std::string& output, const Paths& inputs) {
    Pack(output, inputs, false);
}

void PackGroupAtReference(const std::string& output, const Paths& inputs) {
    Pack(output, inputs, true);
}
