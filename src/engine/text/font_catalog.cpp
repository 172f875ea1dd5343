/*
 * Answers font queries through fontconfig, whose configuration is started on first use by Config.
 * FindFamily builds a pattern, lets fontconfig pick its best match and then rejects that match
 * unless the family name agrees. The two listing functions share UniqueStrings, which lists all
 * faces with one property and drops repeats. Fontconfig objects are held in unique_ptrs with
 * matching deleters, so early returns release them.
 */
#include "engine/text/font_catalog.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <set>
#include <string>

namespace engine::font_catalog {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

/// fontconfig for the whole process, closed at exit so that its caches are returned.
struct Library {
    Library() { FcInit(); }
    ~Library() { FcFini(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

FcConfig* Config() {
    static Library library;
    return FcConfigGetCurrent();
}

// The string fontconfig hands back belongs to the pattern, so it is copied out before the pattern
// can be destroyed. A missing property gives an empty string.
std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
    return reinterpret_cast<const char*>(value);
}

/// Lists every installed face with the given properties.
std::unique_ptr<FcFontSet, FontSetDeleter> ListAll(const char* object) {
    // An empty pattern matches every font; the object set names the one property to be returned
    // for each.
    Pattern all(FcPatternCreate());
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(object, nullptr));
    return std::unique_ptr<FcFontSet, FontSetDeleter>(FcFontList(Config(), all.get(), objects.get()));
}

std::vector<std::string> UniqueStrings(const char* object) {
    std::vector<std::string> result;
    std::set<std::string> seen;
    auto set = ListAll(object);
    if (!set) return result;
    for (int i = 0; i < set->nfont; ++i) {
        std::string value = StringOf(set->fonts[i], object);
        // Faces of one family repeat its name. The set only detects repeats, while the vector
        // keeps the order of first appearance.
        if (!value.empty() && seen.insert(value).second) result.push_back(std::move(value));
    }
    return result;
}

}  // namespace

std::optional<FontLocation> FindFamily(std::string_view family, std::string_view style) {
    Pattern pattern(FcPatternCreate());
    const std::string familyText(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(familyText.c_str()));
    if (!style.empty()) {
        const std::string styleText(style);
        FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(styleText.c_str()));
    }
    // FcFontMatch expects both substitutions first: this one applies the configuration's rules,
    // the next fills in properties still unset.
    FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(Config(), pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;

    // fontconfig always offers something; only an exact family counts as found.
    bool familyMatches = false;
    FcChar8* name = nullptr;
    // A face can carry several family names, for example in different languages, and a match on
    // one is enough. The comparison is case-sensitive: "noto sans" does not match "Noto Sans".
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (familyText == reinterpret_cast<const char*>(name)) familyMatches = true;
    }
    if (!familyMatches) return std::nullopt;

    FontLocation location;
    location.path = StringOf(match.get(), FC_FILE);
    location.family = familyText;
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) location.faceIndex = index;
    if (location.path.empty()) return std::nullopt;
    return location;
}

std::vector<std::string> InstalledFamilies() { return UniqueStrings(FC_FAMILY); }

std::vector<std::string> InstalledFontFiles() { return UniqueStrings(FC_FILE); }

}  // namespace engine::font_catalog
