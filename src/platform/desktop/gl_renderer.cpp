#include "platform/desktop/gl_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "core/scope_guard.h"

namespace {

constexpr std::string_view kQuadVertex = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexExtra;
out vec2 uv;
out vec4 color;
flat out vec2 extra;
void main() {
    uv = vertexUv;
    color = vertexColor;
    extra = vertexExtra;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

std::string Fragment(std::string_view body) {
    return R"(
uniform sampler2D page;
uniform vec4 window;
in vec2 uv;
in vec4 color;
flat in vec2 extra;
out vec4 result;
void main() {)" +
           std::string(body) + "}";
}

constexpr std::string_view kPlain = "result = color;";
constexpr std::string_view kSprite = "result = textureLod(page, uv, 0.0) * color;";
// The bias keeps the full-size picture until it is drawn at half of that; the smaller one would look soft sooner.
constexpr std::string_view kShrunkSprite = "result = texture(page, uv, -0.5) * color;";
constexpr std::string_view kGlyph = "result = color * clamp(texture(page, uv).r * extra.x + extra.y, 0.0, 1.0);";
constexpr std::string_view kBlurred = R"(
    vec4 sum = vec4(0.0);
    for (int tap = -3; tap <= 3; ++tap) {
        vec2 at = uv + extra * (float(tap) / 7.0);
        vec2 inside = step(window.xy, at) * step(at, window.zw);
        sum += textureLod(page, at, 1.0) * (inside.x * inside.y);
    }
    result = sum * color / 7.0;)";

constexpr int kIndicesPerQuad = 6;

// The renderer keeps a texture's pixels in main memory, and a page let go must give them back. The allocator keeps what
// is freed in its heap, so a page's file, read, its texture and the buffers that carry its bands, a few hundred
// kilobytes each, are each allocated as a mapping of their own, given back when the upload ends; all else is allocated
// as usual, where the allocator takes it after the first large block has been freed anyway.
template <class Allocate>
void AllocateMapped(const Allocate& allocate) {
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    allocate();
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

int Pixels(float value) {
    return static_cast<int>(std::lround(value));
}

void Scissor(const Rect& clip, Vec2 origin) {
    const int left = Pixels(origin.x + clip.min.x), bottom = Pixels(origin.y + clip.min.y);
    glScissor(left, bottom, Pixels(origin.x + clip.max.x) - left, Pixels(origin.y + clip.max.y) - bottom);
}

// Whether the list's unblended quads, which replace whatever lies beneath them, cover its whole screen, so that nothing
// of a clear beneath would show. Only upright quads unclipped count: the edges that they share are drawn once, so
// every pixel of a screen that they cover together is painted.
bool CoveredUnblended(const DrawList& list) {
    const Rect screen{{}, list.ScreenSize()};
    std::vector<Rect> covered;
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.state.kind != DrawState::Kind::Opaque || batch.state.clip != screen) continue;
        for (const DrawQuad& quad : batch.quads) {
            const bool upright = quad[0].position.x == quad[1].position.x && quad[2].position.x == quad[3].position.x &&
                                 quad[0].position.y == quad[3].position.y && quad[1].position.y == quad[2].position.y;
            if (!upright) continue;
            const Vec2 a = quad[0].position, b = quad[2].position;
            covered.push_back({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
        }
    }
    // The screen cut at every edge of those quads: each piece must lie within one of them.
    std::array<std::vector<float>, 2> cuts;
    for (const int axis : {0, 1}) {
        cuts[axis] = {screen.min[axis], screen.max[axis]};
        for (const Rect& rect : covered) {
            for (const float edge : {rect.min[axis], rect.max[axis]}) {
                if (edge > screen.min[axis] && edge < screen.max[axis]) cuts[axis].push_back(edge);
            }
        }
        std::ranges::sort(cuts[axis]);
        cuts[axis].erase(std::unique(cuts[axis].begin(), cuts[axis].end()), cuts[axis].end());
    }
    for (std::size_t x = 0; x + 1 < cuts[0].size(); ++x) {
        for (std::size_t y = 0; y + 1 < cuts[1].size(); ++y) {
            const Vec2 middle{(cuts[0][x] + cuts[0][x + 1]) / 2, (cuts[1][y] + cuts[1][y + 1]) / 2};
            const bool inside = std::ranges::any_of(covered, [&](const Rect& rect) {
                return middle.x > rect.min.x && middle.x < rect.max.x && middle.y > rect.min.y && middle.y < rect.max.y;
            });
            if (!inside) return false;
        }
    }
    return true;
}

// Uploads a page into the bound texture a band at a time, each band as soon as another thread has decoded it, so that
// decoding one band and uploading the one before take their time together. The bands go round a few buffers.
void UploadPage(const Texture& page) {
    struct Band {
        int level = 0, firstRow = 0, rows = 0;
        std::vector<std::uint8_t> pixels;
    };
    std::array<Band, 4> bands;
    std::deque<Band*> empty, full;
    // Allocated here rather than by the reader, whose heap would keep them.
    for (Band& band : bands) {
        band.pixels.reserve(static_cast<std::size_t>(page.width) * 4 * Texture::kBandRows);
        empty.push_back(&band);
    }
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    std::exception_ptr failure;
    const auto take = [&](std::deque<Band*>& from) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !from.empty() || finished; });
        Band* band = from.empty() ? nullptr : from.front();
        if (band) from.pop_front();
        return band;
    };
    const auto give = [&](std::deque<Band*>& to, Band* band) {
        const std::scoped_lock lock(mutex);
        to.push_back(band);
        changed.notify_all();
    };
    std::thread reader([&] {
        try {
            page.ReadBands([&](int level, int firstRow, int rows, std::span<const std::uint8_t> pixels) {
                Band* band = take(empty);
                *band = {level, firstRow, rows, std::move(band->pixels)};
                band->pixels.assign(pixels.begin(), pixels.end());
                give(full, band);
            });
        } catch (...) {
            failure = std::current_exception();
        }
        const std::scoped_lock lock(mutex);
        finished = true;
        changed.notify_all();
    });
    while (Band* band = take(full)) {
        glTexSubImage2D(GL_TEXTURE_2D, band->level, 0, band->firstRow, page.width >> band->level, band->rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, band->pixels.data());
        give(empty, band);
    }
    reader.join();
    if (failure) std::rethrow_exception(failure);
}

// Four bytes a pixel, and a third more for the smaller level.
std::size_t BytesOf(const Texture& page) {
    return std::size_t(page.width) * page.height * 16 / 3;
}

// One smaller level is enough for a small window; more would bleed across the padding between sprites. It comes baked,
// since making it here costs a software driver a tenth of a second the first time. The page is uploaded a band at a
// time, so that its pixels are held once, in the texture.
void UploadInto(GLuint texture, const Texture& page) {
    glBindTexture(GL_TEXTURE_2D, texture);
    AllocateMapped([&] {
        glTexStorage2D(GL_TEXTURE_2D, 2, GL_RGBA8, page.width, page.height);
        UploadPage(page);
    });
    GlSampling(GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace

// Making a page's texture, which a software driver fills with zeros, and filling it again take as long as drawing the
// model sheets or longer. Each upload is started before the sheets are drawn and finished, on the uploading thread's
// context, before a batch binds its page; textures are made and deleted on the drawing thread alone.
class GlRenderer::PageUploads {
public:
    explicit PageUploads(std::function<void(bool)> context) {
        thread_ = std::thread([this, context = std::move(context)] {
            context(true);
            Work();
            context(false);
        });
    }
    PageUploads(const PageUploads&) = delete;
    PageUploads& operator=(const PageUploads&) = delete;
    ~PageUploads() {
        {
            const std::scoped_lock lock(mutex_);
            closing_ = true;
            waiting_.clear();
        }
        changed_.notify_all();
        thread_.join();
    }

    void Start(const Texture& page, GLuint texture) {
        const std::scoped_lock lock(mutex_);
        waiting_.emplace_back(&page, texture);
        ++unfinished_[&page];
        failures_.erase(&page);
        changed_.notify_all();
    }

    // Waits until the page's uploads, if any were started, have finished, and throws if the last one failed.
    void Finish(const Texture& page) {
        std::unique_lock lock(mutex_);
        if (!unfinished_.contains(&page)) return;
        changed_.wait(lock, [&] { return unfinished_[&page] == 0; });
        unfinished_.erase(&page);
        if (const auto failed = failures_.extract(&page)) std::rethrow_exception(failed.mapped());
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
            if (waiting_.empty()) break;
            const auto [page, texture] = waiting_.front();
            waiting_.pop_front();
            lock.unlock();
            std::exception_ptr failure;
            try {
                UploadInto(texture, *page);
                glFinish();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            --unfinished_[page];
            if (failure) failures_[page] = failure;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<const Texture*, GLuint>> waiting_;
    // A page let go while it was being uploaded may be started again before that upload ends.
    std::map<const Texture*, int> unfinished_;
    std::map<const Texture*, std::exception_ptr> failures_;
    bool closing_ = false;
    std::thread thread_;
};

GlRenderer::GlRenderer(std::function<void(bool)> uploadContext)
    : plain_(kQuadVertex, Fragment(kPlain)),
      sprite_(kQuadVertex, Fragment(kSprite)),
      shrunkSprite_(kQuadVertex, Fragment(kShrunkSprite)),
      blurred_(kQuadVertex, Fragment(kBlurred)),
      glyph_(kQuadVertex, Fragment(kGlyph)) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GlAttribute(0, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    GlAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
    GlAttribute(3, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, extra));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glSamplerParameteri(fullSize_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(fullSize_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(fullSize_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(fullSize_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (uploadContext) uploads_ = std::make_unique<PageUploads>(std::move(uploadContext));
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const DrawList& list, Vec2 origin) {
    MarkPagesInUse(list);
    models_.Fit(list.ModelSheets());
    models_.Start(list.ModelSheets());
    const ScopeGuard settle([this] { models_.Settle(); });
    // The models are posed on threads of their own from here on. Their sheets are drawn just before the first of them
    // is painted, so that a software driver's threads fill what lies beneath while this one hands it their triangles;
    // but while pages are being uploaded, which what lies beneath may be waiting for, they are drawn first, as the
    // uploads go on.
    bool sheetsDrawn = StartUploads(list);
    if (sheetsDrawn) models_.Draw(list.ModelSheets());

    const Vec2 size = list.ScreenSize();
    const Color background = list.Background();
    const auto toScreen = [&] { glViewport(Pixels(origin.x), Pixels(origin.y), Pixels(size.x), Pixels(size.y)); };
    toScreen();
    // Clearing costs a software driver as much as a third of a layer of pictures.
    if (!CoveredUnblended(list)) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);

    Upload(list);
    std::size_t firstQuad = 0;
    const std::span<const DrawBatch> batches = list.Batches();
    std::size_t handOver = batches.size();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawBatch& batch = batches[index];
        if (index == handOver) glFlush();
        if (batch.state.kind == DrawState::Kind::Model && !sheetsDrawn) {
            // The driver's threads fill the sheets while this one waits for them, and then wait while it hands them
            // what follows. A quarter of the way through that, what is drawn so far goes to them.
            handOver = index + 1 + (batches.size() - index) / kHandOverShare;
            models_.Draw(list.ModelSheets());
            sheetsDrawn = true;
            toScreen();
            glEnable(GL_SCISSOR_TEST);
            glBindVertexArray(layout_);
        }
        Scissor(batch.state.clip, origin);
        Prepare(batch.state, size);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * kIndicesPerQuad), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstQuad * kIndicesPerQuad * sizeof(GLuint)));
        firstQuad += batch.quads.size();
    }
    ReleaseUnusedPages();
}

void GlRenderer::MarkPagesInUse(const DrawList& list) {
    ++draws_;
    for (const DrawBatch& batch : list.Batches()) {
        if (!batch.state.texture) continue;
        if (const auto found = textures_.find(batch.state.texture); found != textures_.end()) {
            found->second.lastDrawn = draws_;
        }
    }
}

void GlRenderer::MakeRoomFor(std::size_t bytes) {
    while (pageBytes_ + bytes > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(
            textures_, [](const auto& a, const auto& b) { return a.second.lastDrawn < b.second.lastDrawn; });
        if (oldest == textures_.end() || oldest->second.lastDrawn == draws_) return;
        pageBytes_ -= oldest->second.bytes;
        textures_.erase(oldest);
    }
}

void GlRenderer::ReleaseUnusedPages() {
    std::erase_if(textures_, [&](const auto& entry) {
        const bool unused = draws_ - entry.second.lastDrawn > kKeepDraws;
        if (unused) pageBytes_ -= entry.second.bytes;
        return unused;
    });
}

void GlRenderer::Upload(const DrawList& list) {
    quads_.clear();
    for (const DrawBatch& batch : list.Batches()) {
        const auto first = quads_.insert(quads_.end(), batch.quads.begin(), batch.quads.end());
        if (batch.state.kind == DrawState::Kind::Model) models_.OntoTexture({first, quads_.end()}, batch.state.sheet);
        if (batch.state.glyphs) {
            const float scale = GlyphPage::kSize / static_cast<float>(FitGlyphTexture(*batch.state.glyphs).rows);
            for (DrawQuad& quad : std::span(first, quads_.end())) {
                for (DrawVertex& vertex : quad) vertex.uv.y *= scale;
            }
        }
    }
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(quads_) * sizeof(DrawQuad), quads_.data(), GL_STREAM_DRAW);

    if (quads_.size() <= indexedQuads_) return;
    indexedQuads_ = quads_.size() * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads_ * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GlRenderer::Prepare(const DrawState& state, Vec2 screenSize) {
    const GlProgram& program = ProgramFor(state);
    program.Use();
    glUniform2f(program.Uniform("screenSize"), screenSize.x, screenSize.y);
    if (state.kind == DrawState::Kind::Blurred) {
        const Rect& window = state.window;
        glUniform4f(program.Uniform("window"), window.min.x, window.min.y, window.max.x, window.max.y);
    }
    (state.kind == DrawState::Kind::Opaque ? glDisable : glEnable)(GL_BLEND);
    // Shrunk and smeared pictures read the smaller level, by the page's own sampling.
    const bool fullSize = state.texture && !state.shrunk && state.kind != DrawState::Kind::Blurred;
    glBindSampler(0, fullSize ? GLuint{fullSize_} : 0);
    if (state.texture) Bind(*state.texture);
    if (state.glyphs) Bind(*state.glyphs);
    if (state.kind == DrawState::Kind::Model) models_.Bind(state.sheet);
}

const GlProgram& GlRenderer::ProgramFor(const DrawState& state) const {
    if (state.kind == DrawState::Kind::Glyph) return glyph_;
    if (state.kind == DrawState::Kind::Blurred) return blurred_;
    if (state.shrunk) return shrunkSprite_;
    return state.texture || state.kind == DrawState::Kind::Model ? sprite_ : plain_;
}

bool GlRenderer::StartUploads(const DrawList& list) {
    if (!uploads_) return false;
    bool started = false;
    for (const DrawBatch& batch : list.Batches()) {
        const Texture* page = batch.state.texture;
        if (!page || textures_.contains(page)) continue;
        const std::size_t bytes = BytesOf(*page);
        MakeRoomFor(bytes);
        PageTexture& entry = textures_[page];
        entry.lastDrawn = draws_;
        entry.bytes = bytes;
        pageBytes_ += bytes;
        uploads_->Start(*page, entry.texture);
        started = true;
    }
    return started;
}

void GlRenderer::Bind(const Texture& page) {
    if (const auto found = textures_.find(&page); found != textures_.end()) {
        if (uploads_) {
            try {
                uploads_->Finish(page);
            } catch (...) {
                pageBytes_ -= found->second.bytes;
                textures_.erase(found);
                throw;
            }
        }
        glBindTexture(GL_TEXTURE_2D, found->second.texture);
        return;
    }
    const std::size_t bytes = BytesOf(page);
    MakeRoomFor(bytes);
    PageTexture& entry = textures_[&page];
    entry.lastDrawn = draws_;
    entry.bytes = bytes;
    pageBytes_ += bytes;
    UploadInto(entry.texture, page);
}

const GlRenderer::GlyphTexture& GlRenderer::FitGlyphTexture(const GlyphPage& page) {
    if (const auto found = glyphTextures_.find(&page); found != glyphTextures_.end()) {
        if (found->second.rows >= page.Height()) return found->second;
        glyphTextures_.erase(found);
    }
    // Made anew, it copies all the page's rows when it is first bound.
    GlyphTexture& entry = glyphTextures_[&page];
    entry.rows = std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(page.Height()))), kFewestGlyphRows,
                            GlyphPage::kSize);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphPage::kSize, entry.rows);
    GlSampling(GL_LINEAR);
    return entry;
}

void GlRenderer::Bind(const GlyphPage& page) {
    auto& [texture, rows, changesCopied] = glyphTextures_.at(&page);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (changesCopied == page.changes.size()) return;
    const int first = page.changes[changesCopied].first;
    int end = first;
    for (; changesCopied < page.changes.size(); ++changesCopied) {
        end = std::max(end, page.changes[changesCopied].first + page.changes[changesCopied].count);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphPage::kSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &page.pixels[first * GlyphPage::kSize]);
}
