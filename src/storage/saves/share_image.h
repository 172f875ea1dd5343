#pragma once
/// `ShareImage`: the file name under which a creature's picture is saved to the gallery.

#include <string>
#include <string_view>

namespace vantrel {

class ShareImage {
public:
    ShareImage() = delete;

    /// The letters and digits of `str` (of any script), in order; when none are left, "C" and a
    /// random number from 0 to 10000.
    static std::string ConverName(std::string_view str);
};

}  // namespace vantrel
