#include "engine/render/impostor_atlas.h"

#include "engine/render/draw_order.h"

#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "platform/log/log_sink.h"
#include "platform/window/window.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr int kCellSize = 64;  // the largest slot; smaller ones are cut from these cells
constexpr int kCellsAcross = ImpostorAtlas::kAtlasSize / kCellSize;
constexpr int kSlotSizes[3] = {16, 32, 64};

int SizeClass(int size) { return size <= 16 ? 0 : size <= 32 ? 1 : 2; }

/// Texels across for a mesh `pixels` across: about one texel a pixel.
int SlotSizeFor(float pixels) { return pixels <= 14.0f ? 16 : pixels <= 30.0f ? 32 : 64; }

/// True if the matrix only turns, mirrors, moves and scales evenly (within a small tolerance),
/// so a picture of the mesh keeps its shape under it; `scale` is its scale.
bool KeepsShape(const glm::mat3& linear, float& scale) {
    float lengths[3] = {glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])};
    float smallest = std::min({lengths[0], lengths[1], lengths[2]});
    float largest = std::max({lengths[0], lengths[1], lengths[2]});
    if (smallest <= 1e-8f || largest > smallest * 1.02f) return false;
    for (int a = 0; a < 3; ++a) {
        int b = (a + 1) % 3;
        if (std::abs(glm::dot(linear[a], linear[b])) > 0.02f * lengths[a] * lengths[b]) return false;
    }
    scale = (lengths[0] + lengths[1] + lengths[2]) / 3.0f;
    return true;
}

/// The picture's axes for a view direction: z away from the viewer, y as near the mesh's own
/// up (or, looking along it, its right) as lies across the line of sight.
void PictureAxes(glm::vec3 towardsEye, ImpostorSlot& slot) {
    glm::vec3 reference = std::abs(towardsEye.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 forward = -towardsEye;
    slot.towardsEye = towardsEye;
    slot.up = glm::normalize(reference - towardsEye * glm::dot(reference, towardsEye));
    slot.right = glm::cross(slot.up, forward);
}

/// The rectangle of the picture the mesh's vertices fall in, a texel wider each way.
void ShownPart(const Mesh& mesh, glm::vec3 centre, float radius, ImpostorSlot& slot) {
    glm::vec2 low(1.0f), high(-1.0f);
    for (const Vertex& vertex : mesh.Vertices()) {
        glm::vec3 offset = (vertex.position - centre) / radius;
        glm::vec2 at(glm::dot(offset, slot.right), glm::dot(offset, slot.up));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const float texel = 2.0f / float(slot.size - 2);
    slot.shownMin = glm::max(low - texel, glm::vec2(-1.0f));
    slot.shownMax = glm::min(high + texel, glm::vec2(1.0f));
}

}  // namespace

std::uint32_t DirectionCell(glm::vec3 d, int across) {
    // Octahedral map: the unit sphere onto the square [-1, 1]^2, the lower half folded outwards.
    glm::vec3 a = d / (std::abs(d.x) + std::abs(d.y) + std::abs(d.z));
    glm::vec2 p(a.x, a.y);
    if (a.z < 0.0f) {
        p = glm::vec2((1.0f - std::abs(a.y)) * (a.x >= 0.0f ? 1.0f : -1.0f), (1.0f - std::abs(a.x)) * (a.y >= 0.0f ? 1.0f : -1.0f));
    }
    auto cell = [across](float v) { return std::clamp(int((v * 0.5f + 0.5f) * float(across)), 0, across - 1); };
    return std::uint32_t(cell(p.y) * across + cell(p.x));
}

glm::vec3 CellDirection(std::uint32_t cell, int across) {
    const int column = int(cell) % across, row = int(cell) / across;
    glm::vec2 p((float(column) + 0.5f) / float(across) * 2.0f - 1.0f, (float(row) + 0.5f) / float(across) * 2.0f - 1.0f);
    glm::vec3 d(p.x, p.y, 1.0f - std::abs(p.x) - std::abs(p.y));
    if (d.z < 0.0f) {
        d.x = (1.0f - std::abs(p.y)) * (p.x >= 0.0f ? 1.0f : -1.0f);
        d.y = (1.0f - std::abs(p.x)) * (p.y >= 0.0f ? 1.0f : -1.0f);
    }
    return glm::normalize(d);
}

std::size_t ImpostorAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t value = std::hash<std::uint64_t>{}(key.mesh);
    auto mix = [&value](std::size_t part) { value ^= part + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2); };
    mix(key.look);
    mix(key.direction);
    mix(std::size_t(key.size));
    return value;
}

ImpostorAtlas::~ImpostorAtlas() {
    if (!framebuffer || !platform::HasGraphicsContext() || generation != platform::GraphicsContextGeneration()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colour);
    glDeleteTextures(1, &normal);
    glDeleteRenderbuffers(1, &depth);
}

void ImpostorAtlas::BeginFrame() {
    ++frame;
    if (startAfresh) Forget();
    startAfresh = false;
}

std::optional<ImpostorPlacement> ImpostorAtlas::Place(const Mesh& mesh, const Material& material, const glm::mat4& objectToWorld,
                                                      const CameraView& camera, float viewportHeight) {
    if (!material.impostors) return std::nullopt;
    // A picture shows one surface: opaque, or adding light whatever lies behind it.
    if (!material.AddsLight() && (material.IsTransparent() || material.blend != BlendMode::Opaque)) return std::nullopt;
    if (mesh.Indices().empty()) return std::nullopt;
    ImpostorPlacement at;
    at.linear = glm::mat3(objectToWorld);
    if (!KeepsShape(at.linear, at.scale)) return std::nullopt;
    const Bounds& bounds = mesh.LocalBounds();
    at.centre = bounds.Centre();
    at.radius = glm::length(bounds.Extents());
    if (at.radius <= 0.0f) return std::nullopt;
    at.worldCentre = glm::vec3(objectToWorld * glm::vec4(at.centre, 1.0f));
    // The size on screen of the mesh's own bounding sphere, which stays the same as it turns.
    const float pixels = PixelsAcross({at.worldCentre, at.radius * at.scale}, camera, viewportHeight);
    if (pixels <= 0.0f || pixels > kMaxPixels) return std::nullopt;

    glm::vec3 towardsEye = camera.orthographic ? -camera.Forward() : camera.Position() - at.worldCentre;
    if (glm::dot(towardsEye, towardsEye) <= 1e-12f) return std::nullopt;
    at.towardsEye = glm::normalize(towardsEye);
    // Turning and even scaling: the inverse is the transpose over the scale squared.
    const glm::vec3 towardsEyeHere = glm::normalize(glm::transpose(at.linear) * at.towardsEye);
    at.size = SlotSizeFor(pixels);
    at.direction = DirectionCell(towardsEyeHere, kDirectionsAcross);
    return at;
}

bool ImpostorAtlas::Quad(const Mesh& mesh, const Material& material, const ImpostorPlacement& at, std::array<Vertex, 4>& corners) {
    // Two-sided and one-sided drawing bake different pictures of one look.
    const Key key{mesh.Revision(), material.LookDigest() ^ std::size_t(material.cullBackFaces), at.direction, at.size};
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        if (waiting.size() >= std::size_t(kBakesPerFrame)) return false;
        Picture picture;
        picture.slot.size = at.size;
        if (!Allocate(at.size, picture.slot.x, picture.slot.y)) {
            MakeRoom(at.size);
            if (!Allocate(at.size, picture.slot.x, picture.slot.y)) return false;
        }
        PictureAxes(CellDirection(at.direction, kDirectionsAcross), picture.slot);
        ShownPart(mesh, at.centre, at.radius, picture.slot);
        const ImpostorSlot& slot = picture.slot;
        glm::mat4 toPicture(1.0f);
        for (int column = 0; column < 3; ++column) {
            toPicture[column] = glm::vec4(slot.right[column], slot.up[column], -slot.towardsEye[column], 0.0f) / at.radius;
        }
        toPicture[3] = glm::vec4(-glm::vec3(toPicture * glm::vec4(at.centre, 0.0f)), 1.0f);
        waiting.push_back({&mesh, &material, slot, toPicture});
        found = pictures.emplace(key, picture).first;
    }
    found->second.lastUsed = frame;
    const ImpostorSlot& slot = found->second.slot;

    // The picture is drawn into the slot's inner texels (one texel of each slot's edge is left
    // empty, so neighbours never bleed in when filtered); the quad covers the part it shows.
    const float worldRadius = at.radius * at.scale;
    const glm::vec3 right = glm::normalize(at.linear * slot.right);
    const glm::vec3 up = glm::normalize(at.linear * slot.up);
    const bool mirrored = glm::determinant(at.linear) < 0.0f;
    const glm::vec2 inner = glm::vec2(slot.x + 1, slot.y + 1) / float(kAtlasSize);
    const float innerSize = float(slot.size - 2) / float(kAtlasSize);
    const glm::vec4 along(-at.towardsEye, mirrored ? -worldRadius : worldRadius);
    auto corner = [&](float sx, float sy) {
        glm::vec2 uv = inner + (glm::vec2(sx, sy) * 0.5f + 0.5f) * innerSize;
        return Vertex{at.worldCentre + (right * sx + up * sy) * worldRadius, right, along, uv};
    };
    const glm::vec2 low = slot.shownMin, high = slot.shownMax;
    corners = {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
    return true;
}

bool ImpostorAtlas::Allocate(int size, int& x, int& y) {
    const int wanted = SizeClass(size);
    // The smallest free slot at least as big, cut down to the size wanted.
    int from = wanted;
    while (from < 3 && freeSlots[std::size_t(from)].empty()) ++from;
    if (from == 3) {
        if (nextCell >= kCellsAcross * kCellsAcross) return false;
        freeSlots[2].push_back({nextCell % kCellsAcross * kCellSize, nextCell / kCellsAcross * kCellSize});
        ++nextCell;
        from = 2;
    }
    while (from > wanted) {
        auto [cx, cy] = freeSlots[std::size_t(from)].back();
        freeSlots[std::size_t(from)].pop_back();
        const int half = kSlotSizes[from] / 2;
        --from;
        for (int q = 3; q >= 0; --q) freeSlots[std::size_t(from)].push_back({cx + (q % 2) * half, cy + (q / 2) * half});
    }
    std::tie(x, y) = freeSlots[std::size_t(wanted)].back();
    freeSlots[std::size_t(wanted)].pop_back();
    return true;
}

void ImpostorAtlas::Release(int size, int x, int y) { freeSlots[std::size_t(SizeClass(size))].push_back({x, y}); }

void ImpostorAtlas::MakeRoom(int size) {
    // Only pictures this frame does not use may go: its quads are already planned.
    for (auto it = pictures.begin(); it != pictures.end();) {
        if (it->second.lastUsed + std::uint64_t(kFramesKept) < frame) {
            Release(it->second.slot.size, it->second.slot.x, it->second.slot.y);
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
    // Slots freed at other sizes do not join back into bigger ones: when still nothing of the
    // size wanted is free, the atlas starts afresh with the next frame.
    for (int c = SizeClass(size); c < 3; ++c)
        if (!freeSlots[std::size_t(c)].empty()) return;
    if (!startAfresh) platform::LogInfo("render", "the picture atlas is full; it starts afresh");
    startAfresh = true;
}

void ImpostorAtlas::Forget() {
    pictures.clear();
    waiting.clear();
    for (auto& slots : freeSlots) slots.clear();
    nextCell = 0;
}

void ImpostorAtlas::CreateGpu() {
    if (framebuffer && generation != platform::GraphicsContextGeneration()) {
        // A new context has none of the old pictures: this frame's quads show nothing, and the
        // pictures are baked again as the next frames ask for them.
        framebuffer = colour = normal = depth = 0;
        Forget();
    }
    generation = platform::GraphicsContextGeneration();
    if (framebuffer) return;
    colour = MakeDrawingTexture(kAtlasSize, kAtlasSize);
    normal = MakeDrawingTexture(kAtlasSize, kAtlasSize);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kAtlasSize, kAtlasSize);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, normal, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const GLenum targets[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, targets);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) platform::LogError("render", "the picture atlas is incomplete");
}

unsigned ImpostorAtlas::ColourTexture() {
    CreateGpu();
    return colour;
}

unsigned ImpostorAtlas::NormalTexture() {
    CreateGpu();
    return normal;
}

void ImpostorAtlas::BindForBaking() {
    CreateGpu();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

void ImpostorAtlas::BeginSlot(const ImpostorSlot& slot) {
    glViewport(slot.x + 1, slot.y + 1, slot.size - 2, slot.size - 2);
    glScissor(slot.x, slot.y, slot.size, slot.size);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ImpostorAtlas::EndBaking() { glDisable(GL_SCISSOR_TEST); }

}  // namespace engine
