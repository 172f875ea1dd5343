#pragma once
/// A shader program in source form, with keyword variants: each set of keywords is a separate
/// program, compiled the first time a material draws with it (the keywords become #defines).
/// Source: one GLSL ES 3.00 text holding both stages between `#ifdef VERTEX` and `#ifdef FRAGMENT`;
/// the shared prelude assets/shaders/common.glsl is put in front, and a line `#include "piece.glsl"`
/// takes in that file of the shader folder (once, however often it is named).
///
/// `Shader::Find("water")` loads assets/shaders/water.glsl once and shares it. Without a context a
/// shader is only its source. Main thread only.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using KeywordSet = std::set<std::string, std::less<>>;

/// Where the renderer takes a uniform's value from, told by its name once at link time so that
/// no draw compares names.
enum class UniformRole {
    Property,        ///< the material's property of that name, else the shader globals', else white or zero
    ObjectToWorld,   ///< _ObjectToWorld, and any other matrix
    ViewProjection,  ///< _MatrixVP
    ObjectToClip,    ///< _MatrixMVP
    Time,            ///< _Time
    ScreenParams,    ///< _ScreenParams
    CameraPosition,  ///< _WorldSpaceCameraPos
    ImpostorColour,  ///< _ImpostorColour, the picture atlas's colour
    ImpostorNormal,  ///< _ImpostorNormal, the picture atlas's normal and depth
};

/// A uniform of a linked program, found once at link time.
struct UniformSlot {
    std::string name;
    int location = -1;
    unsigned type = 0;      ///< GL type enum
    int textureUnit = -1;   ///< for samplers
    UniformRole role = UniformRole::Property;
};

struct ShaderProgram {
    unsigned program = 0;
    std::vector<UniformSlot> uniforms;  ///< every uniform but the matrices
    std::vector<UniformSlot> matrices;  ///< set for every draw
};

class Shader {
public:
    Shader(std::string name, std::string source);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// The shared shader of that name from the shader folder, or null (logged) if it has no file.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Where `Find` looks; by default $VANTREL_ASSETS_DIR/shaders, else assets/shaders next to the
    /// program (or its parent folder), else $VANTREL_SOURCE_DIR/assets/shaders.
    static void SetDirectory(std::string directory);
    static std::string Directory();

    const std::string& Name() const { return name; }

    /// The program for these keywords, compiled on first use; null if it does not compile (the
    /// error is logged once). Needs a GL context.
    const ShaderProgram* Variant(const KeywordSet& keywords) const;

private:
    std::string name;
    std::string source;
    mutable std::map<std::string, ShaderProgram> variants;
    mutable std::set<std::string> failed;
    mutable unsigned generation = 0;
};

}  // namespace engine
