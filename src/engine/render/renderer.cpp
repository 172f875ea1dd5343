#include "engine/render/renderer.h"

#include "engine/render/gl.h"
#include "engine/render/shader_globals.h"
#include "platform/log/log_sink.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kMaxQuadsPerUpload = 65536;

/// An offset in bytes into the bound index buffer, in the pointer GL takes it as.
const void* IndexOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's own form
}

/// A backdrop shaded at a lower resolution and stretched over the view.
/// How many frames a backdrop's shading is kept: its material's "_HoldFrames", at least 1.
std::uint64_t HoldFrames(const Material& material) {
    const float frames = material.GetFloat(kHoldFramesProperty, 1.0f);
    return frames >= 2.0f ? std::uint64_t(frames) : 1u;
}

/// Triangles a part of the plan holds (a quad counts two). Backdrops count their mesh: one view.
std::size_t TrianglesOf(const DrawPlan& plan) {
    std::size_t triangles = 0;
    for (const DrawBatch& batch : plan.batches) {
        if (batch.kind == BatchKind::Mesh) triangles += batch.mesh->IndexCount() / 3;
        else if (batch.kind == BatchKind::MergedMeshes) triangles += batch.indexCount / 3;
        else triangles += batch.vertexCount / 2;
    }
    return triangles;
}

/// A part of the frame is handed to the driver on its own only when it holds this many
/// triangles: then the rasteriser shades it while the rest is planned, and a crowded frame is
/// done sooner. Each hand-over costs the rasteriser's threads another pass over the frame's tiles,
/// so a light part (the menu's few creatures) waits for the rest and goes with it.
constexpr std::size_t kHandOverTriangles = 1000;

bool WorthHandingOver(const DrawPlan& plan) { return TrianglesOf(plan) >= kHandOverTriangles; }

bool Reduced(const Material& material) {
    return (material.resolution < 1.0f || HoldFrames(material) > 1) && material.renderQueue < kQueueGeometry;
}

void ApplyState(const Material& material) {
    if (material.blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        if (material.blend == BlendMode::Alpha)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
    if (material.depthTest) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(material.depthWrite ? GL_TRUE : GL_FALSE);
    if (material.cullBackFaces) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
}

/// True after the last batch of the background (the water, the sky) when more follows in the same
/// plan: a software rasteriser shades what was sent while the rest of the frame is still being set
/// up. (`Render` hands over the other parts itself, between the planner's steps; handing the frame
/// over more often costs more than it gains.)
bool BackgroundEnds(const std::vector<DrawBatch>& batches, std::size_t i) {
    auto background = [&](std::size_t b) { return batches[b].material->renderQueue < kQueueGeometry; };
    return i + 1 < batches.size() && background(i) && !background(i + 1);
}

void BindTarget(const RenderTexture* target, int surfaceWidth, int surfaceHeight) {
    if (target) {
        target->BindForDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, surfaceWidth, surfaceHeight);
    }
}

}  // namespace

Renderer::Renderer()
    : white(std::make_shared<Texture>(
          [] {
              platform::Image image(1, 1);
              image.Set(0, 0, glm::vec4(1.0f));
              return image;
          }(),
          TextureWrap::Clamp, false)),
      fullScreen({Vertex{{-1, -1, 0}, {0, 0, -1}, {1, 1, 1, 1}, {0, 0}}, Vertex{{-1, 3, 0}, {0, 0, -1}, {1, 1, 1, 1}, {0, 2}},
                  Vertex{{3, -1, 0}, {0, 0, -1}, {1, 1, 1, 1}, {2, 0}}},
                 {0, 1, 2}),
      stretchQuad({Vertex{{-1, -1, 0}, {0, 0, -1}, {1, 1, 1, 1}, {0, 0}}, Vertex{{-1, 1, 0}, {0, 0, -1}, {1, 1, 1, 1}, {0, 1}},
                   Vertex{{1, 1, 0}, {0, 0, -1}, {1, 1, 1, 1}, {1, 1}}, Vertex{{1, -1, 0}, {0, 0, -1}, {1, 1, 1, 1}, {1, 0}}},
                  {0, 1, 2, 0, 2, 3}) {
    // The stretch is a plain copy over an upright rectangle: the software rasteriser has a fast
    // path for exactly that, which a full-screen triangle would miss.
    if (auto shader = Shader::Find("stretch")) {
        stretch = std::make_shared<Material>(shader);
        stretch->depthTest = false;
        stretch->depthWrite = false;
        stretch->cullBackFaces = false;
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(kMaxQuadsPerUpload * 6);
    for (std::uint32_t quad = 0; quad < kMaxQuadsPerUpload; ++quad)
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(quad * 4 + corner);
    glGenBuffers(1, &quadIndices);
    for (Streams& set : streams) {
        // Each step's quads have a vertex buffer of their own over the shared indices.
        glGenVertexArrays(1, &set.quadArray);
        glGenBuffers(1, &set.quadVertices);
        glBindVertexArray(set.quadArray);
        glBindBuffer(GL_ARRAY_BUFFER, set.quadVertices);
        DescribeVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
        if (&set == &streams[0])
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
        MakeVertexArray(set.mergedArray, set.mergedVertices, set.mergedIndices);
    }
    glBindVertexArray(0);
    glFrontFace(GL_CW);
}

Renderer::~Renderer() {
    for (Streams& set : streams) {
        glDeleteVertexArrays(1, &set.quadArray);
        glDeleteBuffers(1, &set.quadVertices);
        DeleteVertexArray(set.mergedArray, set.mergedVertices, set.mergedIndices);
    }
    glDeleteBuffers(1, &quadIndices);
}

void Renderer::ClearSurface(glm::vec4 colour, int surfaceWidth, int surfaceHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, surfaceWidth, surfaceHeight);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::Render(const CameraView& camera, const DrawList& list, const RenderTexture* target, int surfaceWidth, int surfaceHeight,
                      DrawRange range) {
    BindTarget(target, surfaceWidth, surfaceHeight);
    int width = target ? target->Width() : surfaceWidth;
    int height = target ? target->Height() : surfaceHeight;
    const glm::ivec4 viewport = camera.ViewportPixels(width, height);
    const int x = viewport.x, y = viewport.y, w = viewport.z, h = viewport.w;
    if (w <= 0 || h <= 0) return;
    bound = {target, surfaceWidth, surfaceHeight, viewport};
    glViewport(x, y, w, h);

    float aspect = float(w) / float(h);
    const glm::mat4 viewProjection = camera.Projection(aspect) * camera.View();
    // The opaque meshes go to the driver before the pictures are planned, and the pictures
    // before the see-through draws are, so a software rasteriser is already shading each part
    // while the next is planned.
    FramePlanner planner(list, camera, aspect, float(h), &atlas, range.firstItem);
    const DrawPlan first = planner.First();
    if (range.clear && camera.clear != ClearFlags::Nothing) {
        const bool colour = camera.clear == ClearFlags::Colour && (first.batches.empty() || !CopiedOverView(first.batches[0]));
        Clear(colour, camera.backgroundColour);
    }
    lastMaterial = nullptr;
    lastProgram = nullptr;
    DrawPlanned(first, streams[0], viewProjection, camera.Position(), glm::vec2(w, h));
    if (WorthHandingOver(first)) glFlush();
    const DrawPlan pictures = planner.Pictures();
    BakePictures(target, surfaceWidth, surfaceHeight, x, y, w, h);
    DrawPlanned(pictures, streams[1], viewProjection, camera.Position(), glm::vec2(w, h));
    if (WorthHandingOver(pictures)) glFlush();
    DrawPlanned(planner.SeeThrough(), streams[2], viewProjection, camera.Position(), glm::vec2(w, h));
    glBindVertexArray(0);
}

void Renderer::Clear(bool colour, glm::vec4 background) {
    const glm::ivec4 view = bound.viewport;
    // The window's depth is cleared when a draw first needs it: a camera that only lays flat
    // things over the frame (the UI's) never has it cleared at all.
    const bool deferDepth = bound.target == nullptr;
    if (deferDepth && pendingDepth.due && pendingDepth.viewport != view) ClearPendingDepth();
    GLbitfield bits = deferDepth ? 0 : GL_DEPTH_BUFFER_BIT;
    if (colour) {
        glClearColor(background.r, background.g, background.b, background.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (deferDepth) pendingDepth = {true, view};
    if (bits != 0) ClearView(view, bits);
}

void Renderer::ClearPendingDepth() {
    if (!pendingDepth.due) return;
    pendingDepth.due = false;
    ClearView(pendingDepth.viewport, GL_DEPTH_BUFFER_BIT);
}

void Renderer::ClearView(glm::ivec4 view, unsigned bits) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.x, view.y, view.z, view.w);
    glDepthMask(GL_TRUE);
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
    lastMaterial = nullptr;  // the depth mask changed under it
    lastProgram = nullptr;
}

bool Renderer::CopiedOverView(const struct DrawBatch& batch) const {
    return batch.kind == BatchKind::Mesh && Reduced(*batch.material) && stretch && bound.viewport.z > 0 &&
           stretch->GetShader()->Variant(stretch->Keywords()) != nullptr;
}

void Renderer::DrawPlanned(const DrawPlan& plan, Streams& set, const glm::mat4& viewProjection, glm::vec3 eye, glm::vec2 size) {
    Upload(set, plan);
    drawing = &set;
    for (std::size_t i = 0; i < plan.batches.size(); ++i) {
        DrawBatch(plan.batches[i], viewProjection, eye, size);
        if (BackgroundEnds(plan.batches, i)) glFlush();
    }
    drawing = &streams[0];
}

void Renderer::BeginFrame() {
    atlas.BeginFrame();
    ++frame;
}

void Renderer::BakePictures(const RenderTexture* target, int surfaceWidth, int surfaceHeight, int x, int y, int w, int h) {
    if (atlas.Waiting().empty()) return;
    lastMaterial = nullptr;
    lastProgram = nullptr;
    // Pictures are drawn with an identity projection: their matrix fits the mesh into the slot.
    atlas.Bake([this](const ImpostorBake& bake) {
        if (!UseMaterial(*bake.material, bake.meshToPicture, glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, -2.0f), glm::vec2(static_cast<float>(bake.slot.size)), "BAKE"))
            return;
        // A picture holds the nearest surface, whatever the material's blending.
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        bake.mesh->Bind();
        glDrawElements(GL_TRIANGLES, GLsizei(bake.mesh->IndexCount()), bake.mesh->IndexType(), nullptr);
        ++drawCalls;
    });
    BindTarget(target, surfaceWidth, surfaceHeight);
    glViewport(x, y, w, h);
    lastMaterial = nullptr;
    lastProgram = nullptr;
}

void Renderer::Blit(const Material& material, const RenderTexture* target, int surfaceWidth, int surfaceHeight) {
    BindTarget(target, surfaceWidth, surfaceHeight);
    glm::vec2 size(target ? target->Width() : surfaceWidth, target ? target->Height() : surfaceHeight);
    bound = {target, surfaceWidth, surfaceHeight, {0, 0, int(size.x), int(size.y)}};
    const struct DrawBatch batch{.kind = BatchKind::Mesh, .material = &material, .mesh = &fullScreen};
    lastMaterial = nullptr;
    lastProgram = nullptr;
    DrawBatch(batch, glm::mat4(1.0f), glm::vec3(0.0f), size);
    glBindVertexArray(0);
}

void Renderer::DrawReduced(const struct DrawBatch& batch, const glm::mat4& viewProjection, glm::vec3 eye) {
    const glm::ivec4 view = bound.viewport;
    const float share = std::max(batch.material->resolution, 0.05f);
    const int width = std::max(1, int(std::ceil(float(view.z) * share)));
    const int height = std::max(1, int(std::ceil(float(view.w) * share)));
    if (!reduced) reduced = std::make_shared<RenderTexture>(width, height, false);
    // What was shaded for this material at this size stays while it is held.
    const std::uint64_t hold = HoldFrames(*batch.material);
    const bool due = hold == 1 || held.material != batch.material || held.width != width || held.height != height ||
                     frame - held.frame >= hold;
    if (due) {
        reduced->Resize(width, height);
        reduced->BindForDrawing();
        lastMaterial = nullptr;
        lastProgram = nullptr;
        if (UseMaterial(*batch.material, batch.objectToWorld, viewProjection, eye, glm::vec2(width, height))) {
            batch.mesh->Bind();
            glDrawElements(GL_TRIANGLES, GLsizei(batch.mesh->IndexCount()), batch.mesh->IndexType(), nullptr);
            ++drawCalls;
        }
        held = {batch.material, width, height, frame};
    }
    BindTarget(bound.target, bound.surfaceWidth, bound.surfaceHeight);
    glViewport(view.x, view.y, view.z, view.w);
    if (width == view.z && height == view.w && !bound.target) {
        // The same size onto the surface: a plain copy, which the rasteriser does without shading.
        reduced->BindForDrawing();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, width, height, view.x, view.y, view.x + width, view.y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        BindTarget(bound.target, bound.surfaceWidth, bound.surfaceHeight);
        glViewport(view.x, view.y, view.z, view.w);
        return;
    }
    stretch->SetTexture("_MainTex", reduced);
    lastMaterial = nullptr;
    lastProgram = nullptr;
    if (!UseMaterial(*stretch, glm::mat4(1.0f), glm::mat4(1.0f), eye, glm::vec2(view.z, view.w))) return;
    stretchQuad.Bind();
    glDrawElements(GL_TRIANGLES, GLsizei(stretchQuad.IndexCount()), stretchQuad.IndexType(), nullptr);
    ++drawCalls;
}

void Renderer::Upload(Streams& set, const DrawPlan& plan) {
    // Each frame's quads and merged meshes are new: the buffers are reallocated only when they grow.
    auto upload = [](GLenum target, GLsizeiptr bytes, const void* data, std::size_t& capacity) {
        if (std::size_t(bytes) > capacity) {
            capacity = std::size_t(bytes) * 2;
            glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(target, 0, bytes, data);
    };
    if (!plan.vertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, set.quadVertices);
        upload(GL_ARRAY_BUFFER, GLsizeiptr(plan.vertices.size() * sizeof(Vertex)), plan.vertices.data(), set.quadCapacity);
    }
    if (!plan.mergedIndices.empty()) {
        glBindVertexArray(set.mergedArray);
        glBindBuffer(GL_ARRAY_BUFFER, set.mergedVertices);
        upload(GL_ARRAY_BUFFER, GLsizeiptr(plan.mergedVertices.size() * sizeof(Vertex)), plan.mergedVertices.data(),
               set.mergedVertexCapacity);
        upload(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(plan.mergedIndices.size() * sizeof(std::uint32_t)), plan.mergedIndices.data(),
               set.mergedIndexCapacity);
        glBindVertexArray(0);
    }
}

void Renderer::DrawBatch(const struct DrawBatch& batch, const glm::mat4& viewProjection, glm::vec3 eye, glm::vec2 size) {
    if (batch.kind == BatchKind::Mesh && Reduced(*batch.material) && stretch && bound.viewport.z > 0) {
        DrawReduced(batch, viewProjection, eye);
        return;
    }
    if (bound.target == nullptr && (batch.material->depthTest || batch.material->depthWrite)) ClearPendingDepth();
    const char* variant = batch.kind == BatchKind::Pictures ? "IMPOSTOR" : nullptr;
    if (!UseMaterial(*batch.material, batch.objectToWorld, viewProjection, eye, size, variant)) return;
    if (batch.kind == BatchKind::Pictures) {
        glDisable(GL_CULL_FACE);  // a picture's quad is turned over when its mesh is drawn mirrored
        // Blended by how much of each pixel the mesh covers; a glow's picture holds the light
        // it adds already so, and adds it as the glow would.
        if (!batch.material->AddsLight()) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    if (batch.kind == BatchKind::MergedMeshes) {
        if (batch.indexCount == 0) return;
        glBindVertexArray(drawing->mergedArray);
        // The range spares the driver a search of the indices for the vertices they use.
        glDrawRangeElements(GL_TRIANGLES, batch.firstVertex, batch.firstVertex + batch.vertexCount - 1, GLsizei(batch.indexCount),
                            GL_UNSIGNED_INT, IndexOffset(std::size_t(batch.firstIndex) * sizeof(std::uint32_t)));
        ++drawCalls;
        return;
    }
    if (batch.kind == BatchKind::Mesh) {
        batch.mesh->Bind();
        glDrawElements(GL_TRIANGLES, GLsizei(batch.mesh->IndexCount()), batch.mesh->IndexType(), nullptr);
        ++drawCalls;
        return;
    }
    glBindVertexArray(drawing->quadArray);
    // The shared index buffer numbers quads from the start of the stream, so a run starting at
    // quad q starts at index 6q.
    std::uint32_t firstQuad = batch.firstVertex / 4;
    std::uint32_t quads = batch.vertexCount / 4;
    if (firstQuad + quads > kMaxQuadsPerUpload) {
        platform::LogWarning("render", "more quads in one frame than the renderer draws; the rest are left out");
        quads = firstQuad < kMaxQuadsPerUpload ? std::uint32_t(kMaxQuadsPerUpload) - firstQuad : 0u;
    }
    if (quads == 0) return;
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT,
                   IndexOffset(std::size_t(firstQuad) * 6 * sizeof(std::uint32_t)));
    ++drawCalls;
}

bool Renderer::UseMaterial(const Material& material, const glm::mat4& objectToWorld, const glm::mat4& viewProjection,
                           glm::vec3 eye, glm::vec2 size, const char* variant) {
    if (!material.GetShader()) return false;
    const ShaderProgram* program = nullptr;
    if (variant) {
        KeywordSet keywords = material.Keywords();
        keywords.insert(variant);
        program = material.GetShader()->Variant(keywords);
    } else {
        program = material.GetShader()->Variant(material.Keywords());
    }
    if (!program) return false;
    // Within one frame a material's properties hold still, so a second draw of it in a row only
    // needs the object's matrices.
    const bool again = &material == lastMaterial && program == lastProgram;
    lastMaterial = &material;
    lastProgram = program;
    if (!again) {
        glUseProgram(program->program);
        ApplyState(material);
    }
    for (const UniformSlot& slot : program->matrices) {
        const glm::mat4 matrix = slot.role == UniformRole::ViewProjection ? viewProjection
                                 : slot.role == UniformRole::ObjectToClip ? viewProjection * objectToWorld
                                                                          : objectToWorld;
        glUniformMatrix4fv(slot.location, 1, GL_FALSE, glm::value_ptr(matrix));
    }
    if (again) return true;
    for (const UniformSlot& slot : program->uniforms) {
        const std::string& name = slot.name;
        if (slot.type == GL_SAMPLER_2D) {
            glActiveTexture(GL_TEXTURE0 + GLenum(slot.textureUnit));
            if (slot.role == UniformRole::ImpostorColour || slot.role == UniformRole::ImpostorNormal) {
                glBindTexture(GL_TEXTURE_2D, slot.role == UniformRole::ImpostorColour ? atlas.ColourTexture() : atlas.NormalTexture());
                continue;
            }
            std::shared_ptr<Texture> texture = material.GetTexture(name);
            if (!texture) texture = ShaderGlobals::GetTexture(name);
            glBindTexture(GL_TEXTURE_2D, (texture ? texture : white)->Handle());
            continue;
        }
        // Unset colours read as white and unset floats as zero, so a bare material draws visibly.
        glm::vec4 value = slot.type == GL_FLOAT_VEC4 ? glm::vec4(1.0f) : glm::vec4(0.0f);
        if (slot.role == UniformRole::Time) value = glm::vec4(time, time / 20.0f, std::sin(time), std::cos(time));
        else if (slot.role == UniformRole::ScreenParams) value = glm::vec4(size, 1.0f / size.x, 1.0f / size.y);
        else if (slot.role == UniformRole::CameraPosition) value = glm::vec4(eye, 1.0f);
        else if (auto own = material.GetVector(name)) value = *own;
        else if (auto global = ShaderGlobals::GetVector(name)) value = *global;
        switch (slot.type) {
            case GL_FLOAT: glUniform1f(slot.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(slot.location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(slot.location, value.x, value.y, value.z); break;
            case GL_FLOAT_VEC4: glUniform4f(slot.location, value.x, value.y, value.z, value.w); break;
            default: break;
        }
    }
    return true;
}

platform::Image ReadPixels(const RenderTexture* target, int surfaceWidth, int surfaceHeight) {
    BindTarget(target, surfaceWidth, surfaceHeight);
    int width = target ? target->Width() : surfaceWidth;
    int height = target ? target->Height() : surfaceHeight;
    platform::Image upsideDown(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.rgba.data());
    platform::Image image(width, height);
    std::size_t row = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.rgba[std::size_t(y) * row], &upsideDown.rgba[std::size_t(height - 1 - y) * row], row);
    return image;
}

}  // namespace engine
