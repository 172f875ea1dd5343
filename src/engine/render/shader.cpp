/*
 * Builds GL programs from the shader folder's GLSL files. `Find` puts common.glsl in front of the
 * named file and expands its includes without touching GL; `Variant` later compiles that one text
 * twice for a keyword set, as vertex and as fragment stage, and keeps the linked program with its
 * uniforms. Programs belong to the context generation they were built in, which both `Variant` and
 * the destructor compare with the current one before using them.
 */
#include "engine/render/shader.h"

#include "engine/render/gl.h"
#include "platform/log/log_sink.h"
#include "platform/window/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Empty means no override, and `Directory` goes on to its search.
std::string& DirectoryOverride() {
    static std::string directory;
    return directory;
}

// Weak pointers: the table finds a shader again while someone holds it, but does not keep it
// alive.
std::map<std::string, std::weak_ptr<Shader>, std::less<>>& Loaded() {
    static std::map<std::string, std::weak_ptr<Shader>, std::less<>> shaders;
    return shaders;
}

// A file that cannot be opened gives empty text, so callers treat missing and empty files alike.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Replaces every line `#include "name.glsl"` by that file of the shader folder. A file already
/// taken in is left out the second time, so shared pieces can include what they need.
std::string ExpandIncludes(const std::string& text, const std::filesystem::path& directory, std::set<std::string>& taken) {
    constexpr std::string_view kInclude = "#include \"";
    std::istringstream lines(text);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        // Only a directive at the very start of a line counts; an indented one stays in the text
        // as it is.
        if (line.rfind(kInclude, 0) == 0) {
            const auto end = line.find('"', kInclude.size());
            const std::string name = line.substr(kInclude.size(), end == std::string::npos ? std::string::npos : end - kInclude.size());
            // The name is recorded before the recursion below, so two pieces that include each
            // other end here instead of recursing without end.
            if (!taken.insert(name).second) continue;
            const std::string included = ReadFile(directory / name);
            if (included.empty()) platform::LogError("render", "no shader piece named " + name + " in " + directory.string());
            out += ExpandIncludes(included, directory, taken);
            continue;
        }
        out += line;
        out += '\n';
    }
    return out;
}

// Returns 0 and fills `log` on failure; otherwise the caller owns the shader object and must
// delete it.
unsigned CompileStage(GLenum stage, const std::string& text, std::string& log) {
    unsigned shader = glCreateShader(stage);
    const char* pointer = text.c_str();
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The space after each keyword keeps sets apart: {"A", "B"} gives "A B " while {"AB"} gives "AB ".
std::string KeywordKey(const KeywordSet& keywords) {
    std::string key;
    for (const auto& keyword : keywords) key += keyword + " ";
    return key;
}

// The type is tested first: a mat4 with neither of the two names below counts as the object's
// matrix, whatever it is called.
UniformRole RoleOf(std::string_view name, unsigned type) {
    if (type == GL_FLOAT_MAT4) {
        if (name == "_MatrixVP") return UniformRole::ViewProjection;
        if (name == "_MatrixMVP") return UniformRole::ObjectToClip;
        return UniformRole::ObjectToWorld;
    }
    if (type == GL_SAMPLER_2D) {
        if (name == "_ImpostorColour") return UniformRole::ImpostorColour;
        if (name == "_ImpostorNormal") return UniformRole::ImpostorNormal;
        return UniformRole::Property;
    }
    if (name == "_Time") return UniformRole::Time;
    if (name == "_ScreenParams") return UniformRole::ScreenParams;
    if (name == "_WorldSpaceCameraPos") return UniformRole::CameraPosition;
    return UniformRole::Property;
}

/// The program's uniforms, matrices apart.
void FindUniforms(ShaderProgram& variant) {
    const unsigned program = variant.program;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    // `glUniform1i` below writes to the program in use, so this must come first. The program is
    // still in use on return.
    glUseProgram(program);
    for (GLint index = 0; index < count; ++index) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(index), sizeof name, nullptr, &size, &type, name);
        UniformSlot slot{name, glGetUniformLocation(program, name), type, -1, RoleOf(name, type)};
        if (type == GL_SAMPLER_2D) {
            // Samplers get units 0, 1, 2 in the order GL lists them. The program stores the
            // number, so setting it once here is enough.
            slot.textureUnit = nextUnit++;
            glUniform1i(slot.location, slot.textureUnit);
        }
        (type == GL_FLOAT_MAT4 ? variant.matrices : variant.uniforms).push_back(std::move(slot));
    }
}

}  // namespace

Shader::Shader(std::string name, std::string source) : name(std::move(name)), source(std::move(source)) {}

Shader::~Shader() {
    // Program names mean something only in the context that made them; in a later one the same
    // number could belong to another program.
    if (!platform::HasGraphicsContext() || generation != platform::GraphicsContextGeneration()) return;
    for (auto& [key, variant] : variants) glDeleteProgram(variant.program);
}

void Shader::SetDirectory(std::string directory) { DirectoryOverride() = std::move(directory); }

// The first hit wins: the override, the assets variable, folders near the executable that hold
// common.glsl, the source variable, then a path relative to the working directory.
std::string Shader::Directory() {
    if (!DirectoryOverride().empty()) return DirectoryOverride();
    if (const char* assets = std::getenv("VANTREL_ASSETS_DIR")) return std::string(assets) + "/shaders";
    if (char* base = SDL_GetBasePath()) {
        std::string folder = base;
        SDL_free(base);
        // Programs of the build sit next to assets/, test programs one folder further down, and
        // installed programs in bin/ beside share/vantrel/assets/.
        for (const char* relative : {"assets/shaders", "../assets/shaders", "../share/vantrel/assets/shaders"})
            if (std::filesystem::exists(folder + relative + "/common.glsl")) return folder + relative;
    }
    if (const char* sourceDir = std::getenv("VANTREL_SOURCE_DIR")) return std::string(sourceDir) + "/assets/shaders";
    return "assets/shaders";
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& loaded = Loaded();
    if (auto found = loaded.find(name); found != loaded.end())
        if (auto shader = found->second.lock()) return shader;
    std::filesystem::path directory = Directory();
    std::string body = ReadFile(directory / (std::string(name) + ".glsl"));
    if (body.empty()) {
        platform::LogError("render", "no shader named " + std::string(name) + " in " + directory.string());
        return nullptr;
    }
    std::string prelude = ReadFile(directory / "common.glsl");
    std::set<std::string> taken;
    auto shader = std::make_shared<Shader>(std::string(name), prelude + "\n" + ExpandIncludes(body, directory, taken));
    // Also replaces an entry whose shader has since been destroyed.
    loaded[std::string(name)] = shader;
    return shader;
}

// Returns null when the set does not build. The pointer must not be kept across a change of
// context, since the table is emptied then.
const ShaderProgram* Shader::Variant(const KeywordSet& keywords) const {
    if (generation != platform::GraphicsContextGeneration()) {
        // No `glDeleteProgram` here: these names belong to the earlier context.
        variants.clear();
        generation = platform::GraphicsContextGeneration();
    }
    std::string key = KeywordKey(keywords);
    if (auto found = variants.find(key); found != variants.end()) return &found->second;
    // A set that failed is neither compiled nor logged again, however often a draw asks for it.
    if (failed.count(key)) return nullptr;

    std::string defines;
    for (const auto& keyword : keywords) defines += "#define " + keyword + "\n";
    // GLSL ES wants `#version` ahead of everything else, so the keyword and stage defines follow
    // it.
    std::string header = "#version 300 es\nprecision highp float;\n" + defines;
    std::string log;
    unsigned vertex = CompileStage(GL_VERTEX_SHADER, header + "#define VERTEX\n" + source, log);
    // Skipped after a failed vertex stage, so `log` still holds that stage's error.
    unsigned fragment = vertex ? CompileStage(GL_FRAGMENT_SHADER, header + "#define FRAGMENT\n" + source, log) : 0;
    unsigned program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buffer[2048] = {};
            glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
            log = buffer;
            glDeleteProgram(program);
            program = 0;
        }
    }
    // GL only marks a shader that is attached to a program and frees it along with that program,
    // so this is right after a successful link too.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program) {
        platform::LogError("render", "shader " + name + " [" + key + "] does not build: " + log);
        failed.insert(key);
        return nullptr;
    }
    // Added only once linked, so each entry the lookup above finds has a usable program.
    auto& variant = variants[key];
    variant.program = program;
    FindUniforms(variant);
    return &variant;
}

}  // namespace engine
