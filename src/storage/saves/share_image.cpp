/*
 * Offers a picture with its text to an installed share sheet, and on consent writes both into the
 * "Shared" folder under a cleaned-up name. Share wraps the saving step in a callback that the
 * sheet calls with the player's answer; without a sheet it runs at once as a yes. Keep does the
 * writing, and ConverName makes the file name from letters and digits.
 */
#include "storage/saves/share_image.h"

#include "platform/files/data_folder.h"
#include "platform/files/file_io.h"
#include "platform/log/log_sink.h"
#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"

#include <cwctype>
#include <memory>
#include <random>

namespace vantrel {
namespace {

/// Decodes one UTF-8 character at `i`, moving past it; `length` gets its byte count.
char32_t NextCharacter(std::string_view text, std::size_t& i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length; a byte that fits no pattern counts as one
    // character, so the loop in ConverName still moves on.
    length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + length > text.size()) length = 1;
    // The shift leaves only the value bits of the first byte. For C3 A9 the length is 2, the mask
    // 0x1F leaves 3, and the next byte's 0x29 makes 0xE9.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    return value;
}

/// Letters and digits of every script. The C library's wide classes cover Latin, Cyrillic and
/// the CJK and Hangul blocks under a UTF-8 locale; without one, non-ASCII letters are kept as such.
bool IsLetterOrDigit(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Asked before the ranges below, so a character the locale knows as a letter is kept even if
    // it lies inside one of them.
    if (std::iswalnum(static_cast<wint_t>(c))) return true;
    const bool punctuationOrSpace = (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) || c == 0xA0 ||
                                    (c >= 0xFF00 && c <= 0xFF0F) || (c >= 0x80 && c <= 0xBF) || c == 0xD7 || c == 0xF7;
    return !punctuationOrSpace;
}

ShareImage::Sheet& InstalledSheet() {
    static ShareImage::Sheet sheet;
    return sheet;
}

}  // namespace

void ShareImage::SetSheet(Sheet sheet) { InstalledSheet() = std::move(sheet); }

void ShareImage::Share(platform::Image picture, std::string text, std::string_view imageName, ImageFormat format,
                       std::function<void(bool shared)> done) {
    // Picture and text move to shared storage because the sheet may answer after Share has
    // returned; copies of the callback then share them instead of copying the pixels.
    auto shown = std::make_shared<platform::Image>(std::move(picture));
    auto words = std::make_shared<std::string>(std::move(text));
    auto keep = [shown, words, name = std::string(imageName), format, done = std::move(done)](bool share) {
        // A refusal skips Keep, so done gets false both for a refusal and for a failed write.
        const bool shared = share && Keep(*shown, *words, name, format).has_value();
        if (done) done(shared);
    };
    if (const Sheet& sheet = InstalledSheet()) {
        sheet(*shown, *words, keep);
        return;
    }
    keep(true);
}

std::optional<std::filesystem::path> ShareImage::Keep(const platform::Image& picture, const std::string& text,
                                                      std::string_view imageName, ImageFormat format) {
    const std::filesystem::path folder = platform::DataFolder() / "Shared";
    const std::string name = ConverName(imageName);
    // The picture and its text differ only in the extension: "Mycat.png" goes with "Mycat.txt".
    auto picturePath = platform::SafeJoin(folder, {name + (format == ImageFormat::PNG ? ".png" : ".jpg")});
    const auto textPath = platform::SafeJoin(folder, {name + ".txt"});
    if (!picturePath || !textPath || !platform::MakeFolders(folder)) return std::nullopt;
    const auto bytes = format == ImageFormat::PNG ? platform::EncodePng(picture) : platform::EncodeJpeg(picture);
    // An empty result from the encoder counts as a failure, and the text is written only after the
    // picture.
    if (bytes.empty() || !platform::WriteFileAtomically(*picturePath, bytes) || !platform::WriteFileAtomically(*textPath, text)) {
        platform::LogWarning("share", "could not keep the shared picture " + picturePath->string());
        return std::nullopt;
    }
    return picturePath;
}

std::string ShareImage::ConverName(std::string_view str) {
    std::string result;
    for (std::size_t i = 0; i < str.size();) {
        const std::size_t start = i;
        std::size_t length = 0;
        // The original bytes are copied, not the decoded value, so "My cat 2!" becomes "Mycat2"
        // and other scripts keep their encoding. Dots and slashes drop out, so the name cannot
        // bring its own extension or folder.
        if (IsLetterOrDigit(NextCharacter(str, i, length))) result.append(str.substr(start, length));
    }
    if (!result.empty()) return result;
    std::random_device source;
    // A name with nothing left, such as "!!!", becomes C and a random number from 0 to 10000.
    return "C" + std::to_string(std::uniform_int_distribution<int>(0, 10000)(source));
}

}  // namespace vantrel
