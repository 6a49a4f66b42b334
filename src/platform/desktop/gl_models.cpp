#include "platform/desktop/gl_models.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

namespace {

constexpr auto kSheetSize = static_cast<GLsizei>(ModelSheet::kSize);
constexpr GLsizei kSmallestSide = 128;
// The software driver's tiles.
constexpr GLsizei kTile = 64;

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
out float light;
flat out vec3 color;
void main() {
    light = positionAndLight.w;
    color = vertexColor.rgb;
    gl_Position = vec4(positionAndLight.xy / sheetSize * 2.0 - 1.0, positionAndLight.z, 1.0);
})";

// A shade that leans to the outline's plum, the plain colour, and a small highlight.
constexpr std::string_view kToonFragment = R"(
in float light;
flat in vec3 color;
out vec4 result;
void main() {
    vec3 lit = color * mix(vec3(0.86, 0.79, 0.89), vec3(1.0), clamp((light - 0.02) / 0.16, 0.0, 1.0));
    result = vec4(mix(lit, vec3(1.0), 0.28 * clamp((light - 0.9) / 0.04, 0.0, 1.0)), 1.0);
})";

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

GlModelSheets::GlModelSheets() : toon_(kToonVertex, kToonFragment) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GlAttribute(0, 4, GL_FLOAT, sizeof(ToonVertex), offsetof(ToonVertex, position));
    GlAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(ToonVertex), offsetof(ToonVertex, color));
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

void GlModelSheets::Draw(std::span<const ModelSheet> sheets) {
    if (sheets.empty()) return;
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    toon_.Use();
    glUniform1f(toon_.Uniform("sheetSize"), ModelSheet::kSize);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glViewport(0, 0, kSheetSize, kSheetSize);
    glClearColor(0, 0, 0, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets_[i]->framebuffer);
        Draw(sheets[i]);
    }
    glDisable(GL_DEPTH_TEST);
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

void GlModelSheets::Draw(const ModelSheet& sheet) {
    // Only the cells are read, but a software driver clears a whole framebuffer much faster than rectangles of it,
    // which it fills like any other shape. The depth, and so the framebuffer, reaches just past the cells.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    triangles_.Clear();
    for (const ModelSheet::Cell& cell : sheet.cells) triangles_.Add(cell);
    const auto& [vertices, indices] = triangles_;
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(ToonVertex), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}
