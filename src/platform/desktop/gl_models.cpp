#include "platform/desktop/gl_models.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "core/strings.h"

namespace {

constexpr auto kSheetSize = static_cast<GLsizei>(ModelSheet::kSize);
constexpr GLsizei kSmallestSide = 128;
// The software driver's tiles.
constexpr GLsizei kTile = 64;
// An outline lies in front of another part by more than this many times how fast its depth changes over a pixel, or
// it is drawn at this strength.
constexpr float kWellInFront = 1;
constexpr float kFaintOutline = 0.5f;

// So much of a sheet, with the pixel cleared around it.
GLsizei Wanted(float extent) {
    return static_cast<GLsizei>(std::max(0.f, extent)) + 2;
}

// The side of a target's colour that holds what is wanted.
GLsizei SideFor(GLsizei wanted) {
    return std::clamp(static_cast<GLsizei>(std::bit_ceil(static_cast<unsigned>(wanted))), kSmallestSide, kSheetSize);
}

// The side of its depth, which sets how much of the colour is drawn and cleared.
GLsizei DepthSideFor(GLsizei wanted) {
    return std::min((wanted + kTile - 1) / kTile * kTile, SideFor(wanted));
}

constexpr std::string_view kToonVertex = R"(
uniform float sheetSize;
layout(location = 0) in vec4 positionAndLight;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexInk;
layout(location = 3) in float vertexCover;
out float light;
out float edge;
flat out float band;
out float cover;
flat out vec3 color;
flat out vec3 ink;
void main() {
    band = vertexInk.a * (255.0 / 64.0);
    ink = vertexInk.rgb;
    light = positionAndLight.w;
    edge = vertexColor.a * 2.0 - 1.0;
    cover = vertexCover;
    color = vertexColor.rgb;
    gl_Position = vec4(positionAndLight.xy / sheetSize * 2.0 - 1.0, positionAndLight.z, 1.0);
})";

// A shade that leans to the outline's plum, the plain colour, and a small highlight, each running into the next over
// a pixel at least.
constexpr std::string_view kToonShading = R"(
in float light;
flat in vec3 color;
out vec4 result;
vec3 Lit() {
    float step = fwidth(light);
    vec3 lit = color * mix(vec3(0.86, 0.79, 0.89), vec3(1.0),
                           clamp((light - 0.1) / max(0.16, step) + 0.5, 0.0, 1.0));
    return mix(lit, vec3(1.0), 0.28 * clamp((light - 0.92) / max(0.04, step) + 0.5, 0.0, 1.0));
})";

// A surface turns to ink over a band inside its edge, where `edge` is 0, and is smoothed there over half a pixel. A
// triangle of which every corner lies on the edge, as on a thin tube, has no band.
constexpr std::string_view kSurfaceFragment = R"(
in float edge;
flat in float band;
flat in vec3 ink;
void main() {
    float toEdge = edge * 0.5 + 0.5, step = fwidth(toEdge);
    float inside = step > 1e-3 ? toEdge / step : 1e3;
    result = vec4(mix(ink, Lit(), clamp(0.5 + inside - band, 0.0, 1.0)), 1.0);
})";

// How much of a pixel a mark or an outline covers, told from how far the pixel lies inside its edge, where `inside`
// is 0, and how fast that changes: a mark fades out towards its edge, an outline where its normals turn to the eye and
// where the near side meets the far side.
constexpr std::string_view kCoverFragment = R"(
uniform float marks;
uniform float strength;
in float edge;
in float cover;
void main() {
    float inside = mix(edge, 1.0 - abs(edge), marks);
    float shown = strength * cover * clamp(0.5 + inside / max(fwidth(inside), 1e-4), 0.0, 1.0);
    result = vec4(Lit() * shown, shown);
})";

// A fragment shader: the shading, and then its own main.
std::string Fragment(std::string_view main) {
    return Join({std::string(kToonShading), std::string(main)}, "");
}

}  // namespace

GlModelSheets::Target::Target(GLsizei width, GLsizei height) : width(width), height(height) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    GlSampling(GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

void GlModelSheets::Target::FitDepth(GLsizei wantedWidth, GLsizei wantedHeight) {
    if (wantedWidth == depthWidth && wantedHeight == depthHeight) return;
    depthWidth = wantedWidth;
    depthHeight = wantedHeight;
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, depthWidth, depthHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

GlModelSheets::GlModelSheets()
    : surface_(kToonVertex, Fragment(kSurfaceFragment)), cover_(kToonVertex, Fragment(kCoverFragment)) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void GlModelSheets::Point(std::size_t first) const {
    GlAttribute(0, 4, GL_FLOAT, sizeof(ToonVertex), first + offsetof(ToonVertex, position));
    GlAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(ToonVertex), first + offsetof(ToonVertex, color));
    GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ToonVertex), first + offsetof(ToonVertex, ink));
    GlAttribute(3, 1, GL_FLOAT, sizeof(ToonVertex), first + offsetof(ToonVertex, cover));
}

void GlModelSheets::Fit(std::span<const ModelSheet> sheets) {
    // A new target binds its framebuffer.
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    for (std::size_t i = 0; i < sheets.size(); ++i) Fit(i, sheets[i]);
    sheetsNeeded_ = std::max(sheetsNeeded_, sheets.size());
    if (++draws_ % kRefitDraws == 0) Refit();
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
}

void GlModelSheets::Start(std::span<const ModelSheet> sheets) {
    if (sheets.empty()) return;
    Settle();
    if (!skinner_) skinner_ = std::make_unique<Skinner>();
    skinner_->Start(sheets);
    started_ = sheets;
}

void GlModelSheets::Settle() {
    if (started_.empty()) return;
    started_ = {};
    skinner_->Finish();
}

void GlModelSheets::Draw(std::span<const ModelSheet> sheets) {
    if (sheets.empty()) return;
    if (started_.data() != sheets.data() || started_.size() != sheets.size()) Start(sheets);
    started_ = {};
    const std::span<const std::vector<ToonTriangles>> triangles = skinner_->Finish();
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    cover_.Use();
    glUniform1f(cover_.Uniform("sheetSize"), ModelSheet::kSize);
    surface_.Use();
    glUniform1f(surface_.Uniform("sheetSize"), ModelSheet::kSize);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glViewport(0, 0, kSheetSize, kSheetSize);
    glClearColor(0, 0, 0, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets_[i]->framebuffer);
        DrawSheet(triangles[i]);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
}

void GlModelSheets::OntoTexture(std::span<DrawQuad> quads, std::size_t sheet) const {
    const Target& target = *targets_.at(sheet);
    const Vec2 scale{ModelSheet::kSize / static_cast<float>(target.width),
                     ModelSheet::kSize / static_cast<float>(target.height)};
    for (DrawQuad& quad : quads) {
        for (DrawVertex& vertex : quad) vertex.uv = vertex.uv * scale;
    }
}

void GlModelSheets::Fit(std::size_t index, const ModelSheet& sheet) {
    const GLsizei wantedX = Wanted(sheet.extent.x), wantedY = Wanted(sheet.extent.y);
    const GLsizei width = SideFor(wantedX), height = SideFor(wantedY);
    if (index == targets_.size()) targets_.push_back(std::make_unique<Target>(width, height));
    Target* target = targets_[index].get();
    if (width > target->width || height > target->height) {
        auto larger = std::make_unique<Target>(std::max(width, target->width), std::max(height, target->height));
        larger->neededWidth = target->neededWidth;
        larger->neededHeight = target->neededHeight;
        targets_[index] = std::move(larger);
        target = targets_[index].get();
    }
    target->neededWidth = std::max(target->neededWidth, wantedX);
    target->neededHeight = std::max(target->neededHeight, wantedY);
    target->FitDepth(std::max(target->depthWidth, DepthSideFor(wantedX)),
                     std::max(target->depthHeight, DepthSideFor(wantedY)));
}

void GlModelSheets::Refit() {
    targets_.resize(std::min(targets_.size(), sheetsNeeded_));
    for (auto& target : targets_) {
        const GLsizei width = SideFor(target->neededWidth), height = SideFor(target->neededHeight);
        if (width < target->width || height < target->height) target = std::make_unique<Target>(width, height);
        target->FitDepth(DepthSideFor(target->neededWidth), DepthSideFor(target->neededHeight));
        target->neededWidth = target->neededHeight = 0;
    }
    sheetsNeeded_ = 0;
}

void GlModelSheets::DrawSheet(std::span<const ToonTriangles> shares) {
    // Only the cells are read, but a software driver clears a whole framebuffer much faster than rectangles of it,
    // which it fills like any other shape. The depth, and so the framebuffer, reaches just past the cells.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The cells lie apart, so each share is drawn whole in turn.
    for (const ToonTriangles& share : shares) {
        if (!share.vertices.empty()) DrawTriangles(share);
    }
}

void GlModelSheets::DrawTriangles(const ToonTriangles& triangles) {
    glDepthMask(GL_TRUE);
    const auto& [vertices, outlineVertices, surfaces, marks, outlines, largeOutlines] = triangles;
    // The outlines' vertices after the others, so that each draw reads only its own.
    const auto surfaceBytes = std::ssize(vertices) * sizeof(ToonVertex);
    glBufferData(GL_ARRAY_BUFFER, surfaceBytes + std::ssize(outlineVertices) * sizeof(ToonVertex), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, surfaceBytes, vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, surfaceBytes, std::ssize(outlineVertices) * sizeof(ToonVertex),
                    outlineVertices.data());
    Point(0);
    const auto bytes = [](const std::vector<std::uint32_t>& lot) { return std::ssize(lot) * sizeof(GLuint); };
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes(surfaces) + bytes(marks) + bytes(outlines) + bytes(largeOutlines),
                 nullptr, GL_STREAM_DRAW);
    GLintptr first = 0;
    for (const auto* lot : {&surfaces, &marks, &outlines, &largeOutlines}) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, first, bytes(*lot), lot->data());
        first += bytes(*lot);
    }

    first = 0;
    const auto draw = [&](const std::vector<std::uint32_t>& lot) {
        if (!lot.empty()) {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(lot.size()), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first));
        }
        first += bytes(lot);
    };
    surface_.Use();
    glDisable(GL_BLEND);
    draw(surfaces);
    // What they cover of a pixel is laid over what is there.
    cover_.Use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUniform1f(cover_.Uniform("marks"), 1);
    glUniform1f(cover_.Uniform("strength"), 1);
    draw(marks);
    Point(surfaceBytes);
    // An outline hides nothing, but many overlap. A large one is drawn whole where it is well in front, and at part
    // strength anywhere in front over that.
    glDepthMask(GL_FALSE);
    glUniform1f(cover_.Uniform("marks"), 0);
    draw(outlines);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kWellInFront, 0);
    const GLintptr large = first;
    draw(largeOutlines);
    first = large;
    glPolygonOffset(0, 0);
    glUniform1f(cover_.Uniform("strength"), kFaintOutline);
    draw(largeOutlines);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

GlModelSheets::Skinner::Skinner() {
    for (std::size_t share = 0; share < kThreads; ++share) threads_.emplace_back([this, share] { Work(share); });
}

GlModelSheets::Skinner::~Skinner() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void GlModelSheets::Skinner::Start(std::span<const ModelSheet> sheets) {
    {
        std::unique_lock lock(mutex_);
        // The threads read the sheets, and write what the caller reads, until they are done.
        changed_.wait(lock, [&] { return working_ == 0; });
        sheets_ = sheets;
        if (triangles_.size() < sheets.size()) triangles_.resize(sheets.size(), std::vector<ToonTriangles>(kThreads));
        ++started_;
        working_ = kThreads;
    }
    changed_.notify_all();
}

std::span<const std::vector<ToonTriangles>> GlModelSheets::Skinner::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return working_ == 0; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return std::span(triangles_).first(sheets_.size());
}

void GlModelSheets::Skinner::Work(std::size_t share) {
    std::uint64_t done = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return started_ != done || stopping_; });
        if (stopping_) return;
        done = started_;
        const std::span<const ModelSheet> sheets = sheets_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            for (std::size_t i = 0; i < sheets.size(); ++i) {
                const std::vector<ModelSheet::Cell>& cells = sheets[i].cells;
                ToonTriangles& triangles = triangles_[i][share];
                triangles.Clear();
                for (std::size_t cell = cells.size() * share / kThreads; cell < cells.size() * (share + 1) / kThreads;
                     ++cell) {
                    triangles.Add(cells[cell]);
                }
            }
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure) failure_ = failure;
        if (--working_ == 0) changed_.notify_all();
    }
}
