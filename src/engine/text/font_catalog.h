#pragma once
/// The fonts installed on this machine, as fontconfig knows them: find a family's file, list the
/// installed families and font files. Main thread only (fontconfig's configuration is shared).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where a font face lives: a file and the face's index inside it (collections hold several).
struct FontLocation {
    std::string path;
    int faceIndex = 0;
    std::string family;
};

namespace font_catalog {

/// The installed face whose family is exactly `family` (with `style`, e.g. "Bold", when not
/// empty); nullopt when fontconfig would only offer a substitute of another family.
std::optional<FontLocation> FindFamily(std::string_view family, std::string_view style = {});

/// Every installed family name once, in fontconfig's order (the first name of each face).
std::vector<std::string> InstalledFamilies();

/// Every installed font file once, in fontconfig's order.
std::vector<std::string> InstalledFontFiles();

}  // namespace font_catalog
}  // namespace engine
