#pragma once
/// `ShareImage`: hands a picture and a line of text to the platform's share service, and makes
/// the file name under which a creature's picture is saved to the gallery.
///
/// The desktop's share service is a small sheet of the game's (installed with `SetSheet`) that
/// shows the picture and the text; when the player shares, both are kept in the folder "Shared"
/// of the data folder, as a picture file and a text file of the same name. Main thread only.

#include "platform/picture/image.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

/// The format a shared picture is written in.
enum class ImageFormat { PNG, JPG };

class ShareImage {
public:
    ShareImage() = delete;

    /// Shows the picture and the text and calls `answer(true)` when the player shares them.
    using Sheet = std::function<void(const platform::Image& picture, const std::string& text, std::function<void(bool)> answer)>;
    static void SetSheet(Sheet sheet);

    /// Offers `picture` with `text` to share under `imageName` (filtered by `ConverName`); `done`
    /// hears whether it was shared. Without a sheet it is shared at once.
    static void Share(platform::Image picture, std::string text, std::string_view imageName, ImageFormat format,
                      std::function<void(bool shared)> done = {});
    /// Keeps a shared picture and its text in the "Shared" folder; the picture's path, or none.
    static std::optional<std::filesystem::path> Keep(const platform::Image& picture, const std::string& text,
                                                     std::string_view imageName, ImageFormat format);

    /// The letters and digits of `str` (of any script), in order; when none are left, "C" and a
    /// random number from 0 to 10000.
    static std::string ConverName(std::string_view str);
};

}  // namespace vantrel
