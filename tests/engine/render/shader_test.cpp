/*
 * Checks how shaders pick variants, receive globals and take in shared pieces. Both tests open the
 * offscreen window first, because compiling needs its GL context. The first draws through a
 * Material and Renderer::Blit into a small target and reads the colour back; the second looks
 * shaders up by name with Shader::Find and asks only whether their variants compile.
 */
#include "engine/render/shader.h"

#include "engine/render/renderer.h"
#include "engine/render/screen_check.h"
#include "engine/render/shader_globals.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Red with the keyword, green without; the blue channel is the global, the alpha a property.
constexpr const char* kProbeSource = R"(
uniform float _AspectK;
uniform float _Opacity;
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
void main() { gl_Position = vec4(a_Position.xy, 0.0, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fragColour;
void main() {
#ifdef SHOW_RED
    fragColour = vec4(1.0, 0.0, _AspectK / 4.0, _Opacity);
#else
    fragColour = vec4(0.0, 1.0, _AspectK / 4.0, _Opacity);
#endif
}
#endif
)";

TEST(Shader, KeywordsPickAVariantCompiledOnFirstUseAndGlobalsReachIt) {
    testing_render::OffscreenWindow();
    Renderer renderer;
    auto target = std::make_shared<RenderTexture>(8, 8, false);
    auto shader = std::make_shared<Shader>("probe", kProbeSource);
    Material material(shader);
    material.depthTest = false;
    material.cullBackFaces = false;
    material.SetFloat("_Opacity", 1.0f);
    ShaderGlobals::SetFloat("_AspectK", 2.0f);

    struct Case {
        bool red;
        glm::vec4 expected;
    };
    // The third case repeats the first after the keyword has been on, so it fails if disabling
    // leaves the red variant in use. Blue is 2.0 / 4.0 = 0.5 in each case, which shows the global
    // reaching both variants.
    for (Case c : {Case{false, {0, 1, 0.5f, 1}}, Case{true, {1, 0, 0.5f, 1}}, Case{false, {0, 1, 0.5f, 1}}}) {
        if (c.red) material.EnableKeyword("SHOW_RED");
        else material.DisableKeyword("SHOW_RED");
        renderer.Blit(material, target.get(), 0, 0);
        // The tolerance is one 8-bit step: 0.5 lies between 127/255 and 128/255, so eight bits
        // cannot hold it exactly.
        testing_render::ExpectRegionColour(ReadPixels(target.get(), 0, 0), {0, 0, 1, 1}, c.expected, 1.0f / 255.0f);
    }
    // A variant that does not compile is reported once and draws nothing, instead of crashing.
    Material broken(std::make_shared<Shader>("broken", "this is not GLSL"));
    EXPECT_EQ(broken.GetShader()->Variant(broken.Keywords()), nullptr);
    renderer.Blit(broken, target.get(), 0, 0);
}

TEST(Shader, SharedPiecesAreTakenInOnceAndTheCreatureShadersCompile) {
    testing_render::OffscreenWindow();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "shader_pieces";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(Shader::Directory()) / "common.glsl", folder / "common.glsl",
                               std::filesystem::copy_options::overwrite_existing);
    // The piece is named twice, once through another piece: it must be defined only once.
    std::ofstream(folder / "tint.glsl") << "const vec4 kTint = vec4(0.0, 1.0, 0.0, 1.0);\n";
    std::ofstream(folder / "both.glsl") << "#include \"tint.glsl\"\n";
    std::ofstream(folder / "tinted.glsl") << "#include \"tint.glsl\"\n#include \"both.glsl\"\n"
                                             "#ifdef VERTEX\nvoid main() { gl_Position = vec4(a_Position, 1.0); }\n#endif\n"
                                             "#ifdef FRAGMENT\nout vec4 fragColour;\nvoid main() { fragColour = kTint; }\n#endif\n";
    const std::string shipped = Shader::Directory();
    // The directory is shared by the whole process, so it is put back straight after the lookup;
    // the loop below needs the shipped folder.
    Shader::SetDirectory(folder.string());
    auto tinted = Shader::Find("tinted");
    Shader::SetDirectory(shipped);
    ASSERT_NE(tinted, nullptr);
    EXPECT_NE(tinted->Variant({}), nullptr);

    for (const char* name : {"creature", "creature_body", "creature_part"}) {
        auto shader = Shader::Find(name);
        ASSERT_NE(shader, nullptr) << name;
        EXPECT_NE(shader->Variant({}), nullptr) << name;
        // Keywords select a separately compiled variant, so a shader can pass with none and still
        // fail with these.
        EXPECT_NE(shader->Variant({"RIM_ON", "_TEXTURECHANNEL_G"}), nullptr) << name;
    }
}

}  // namespace
}  // namespace engine
