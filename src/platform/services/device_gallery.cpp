/*
 * Keeps pictures as files in album folders below one gallery folder, and acts out a device's
 * permission dialogue with a setting that requests can change. Saving goes through the permission
 * check, the album folder, the file name, the encoder and an atomic write, and stops at the first
 * failure. Loading first looks at the head of the file for its size, then decodes the whole file
 * and shrinks the picture if asked. `Configure` chooses the folder and the starting permission.
 */
#include "platform/services/device_gallery.h"

#include "platform/files/data_folder.h"
#include "platform/files/file_io.h"
#include "platform/log/log_sink.h"
#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// 64 KiB. A JPEG whose frame header lies beyond this counts as having no reported size.
constexpr std::size_t kHeaderBytes = 64u << 10;

bool EndsWithPng(std::string_view name) { return name.size() >= 4 && name.substr(name.size() - 4) == ".png"; }

std::vector<std::uint8_t> ReadHead(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> head(kHeaderBytes);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // Trims to what was really read: a short file gives fewer bytes, and one that cannot be opened
    // gives none.
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

// The high byte comes first: 0x01 0x40 is 320. The caller makes sure that `at + 1` is inside the
// data.
int BigEndian16(const std::vector<std::uint8_t>& bytes, std::size_t at) { return (bytes[at] << 8) | bytes[at + 1]; }

DeviceGallery::Properties PngSize(const std::vector<std::uint8_t>& head) {
    // Signature (8), IHDR length and type (8), then width and height as 32-bit big-endian.
    if (head.size() < 24) return {};
    auto word = [&](std::size_t at) {
        // Each byte is widened to unsigned before shifting, so a first byte of 0x80 or more does
        // not run into the sign bit of an int.
        return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
               std::uint32_t(head[at + 3]);
    };
    const std::uint32_t w = word(16), h = word(20);
    // Sides above 1048576 are treated as unreported, which also keeps the casts to int in range.
    if (w > 1u << 20 || h > 1u << 20) return {};
    return {static_cast<int>(w), static_cast<int>(h)};
}

DeviceGallery::Properties JpegSize(const std::vector<std::uint8_t>& head) {
    // Walk the marker segments to the first start-of-frame, which holds height then width.
    std::size_t at = 2;
    // Starts behind the two-byte start-of-image marker. The bound covers the furthest byte read
    // below, `at + 8`.
    while (at + 9 < head.size()) {
        if (head[at] != 0xFF) return {};
        const std::uint8_t marker = head[at + 1];
        // C0 to CF are start-of-frame markers except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding conditions).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Counted from `at`: marker 0 to 1, length 2 to 3, sample precision 4, height 5 to 6,
        // width 7 to 8. The width is passed first, so the two reads are swapped.
        if (frame) return {BigEndian16(head, at + 7), BigEndian16(head, at + 5)};
        const int length = BigEndian16(head, at + 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return {};
        // Skips the marker and the segment: one at 2 with length 16 leads to the next marker at
        // 20.
        at += 2 + static_cast<std::size_t>(length);
    }
    return {};
}

}  // namespace

// Matches the exact lower-case words; other text answers absent, so the caller can tell a bad
// setting from a denial.
std::optional<DeviceGallery::PermissionSetting> DeviceGallery::ParseSetting(std::string_view text) {
    if (text == "granted") return PermissionSetting::Granted;
    if (text == "ask") return PermissionSetting::Ask;
    if (text == "settings") return PermissionSetting::DeniedWithSettings;
    if (text == "denied") return PermissionSetting::Denied;
    return std::nullopt;
}

DeviceGallery& DeviceGallery::Current() {
    // Created on the first call and shared by all callers from then on.
    static DeviceGallery gallery;
    return gallery;
}

void DeviceGallery::Configure(std::filesystem::path galleryFolder, PermissionSetting permission) {
    folder = std::move(galleryFolder);
    setting = permission;
}

DeviceGallery::Permission DeviceGallery::CheckPermission() const {
    switch (setting) {
        case PermissionSetting::Granted: return Permission::Granted;
        case PermissionSetting::Ask: return Permission::MayAsk;
        // Both denied settings look the same here; they differ only in `OpenSettings`, which can
        // lift just `DeniedWithSettings`.
        default: return Permission::Denied;
    }
}

void DeviceGallery::RequestPermission() {
    // The request is granted at once, but only from `Ask`; a denied setting stays as it is.
    if (setting == PermissionSetting::Ask) setting = PermissionSetting::Granted;
}

void DeviceGallery::OpenSettings() {
    if (setting == PermissionSetting::DeniedWithSettings) setting = PermissionSetting::Granted;
}

std::optional<std::filesystem::path> DeviceGallery::AlbumFolder(std::string_view album) const {
    // The default is looked up on each call while no folder is configured. The album folder is
    // created here if needed, so even asking for its path can change the disk.
    const std::filesystem::path root = folder.empty() ? DataFolder() / "Gallery" : folder;
    auto path = SafeJoin(root, {album});
    if (!path || !MakeFolders(*path)) {
        LogWarning("gallery", "no album folder for " + std::string(album));
        return std::nullopt;
    }
    return path;
}

std::optional<std::filesystem::path> DeviceGallery::Save(const Image& picture, std::string_view album,
                                                         std::string_view fileName) {
    // Checked before anything touches the disk, so a refused save leaves no empty album folder
    // behind.
    if (CheckPermission() != Permission::Granted) {
        LogWarning("gallery", "saving a picture without permission");
        return std::nullopt;
    }
    const auto albumFolder = AlbumFolder(album);
    if (!albumFolder) return std::nullopt;
    auto path = SafeJoin(*albumFolder, {fileName});
    if (!path) {
        LogWarning("gallery", "refused the file name " + std::string(fileName));
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes = EndsWithPng(fileName) ? EncodePng(picture) : EncodeJpeg(picture);
    // Both encoders report failure as an empty result; testing for it keeps an empty file from
    // being written.
    if (bytes.empty() || !WriteFileAtomically(*path, bytes)) {
        LogWarning("gallery", "could not write " + path->string());
        return std::nullopt;
    }
    return path;
}

// Absent means there is no regular file at the path; an empty `Properties` means the file exists
// but its size could not be told. Only the head is read, so this is cheap even for large pictures.
std::optional<DeviceGallery::Properties> DeviceGallery::ImageProperties(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::vector<std::uint8_t> head = ReadHead(path);
    if (LooksLikePng(head)) return PngSize(head);
    if (LooksLikeJpeg(head)) return JpegSize(head);
    return Properties{};
}

std::optional<Image> DeviceGallery::Load(const std::filesystem::path& path, int maxSide) {
    const auto properties = ImageProperties(path);
    if (!properties) return std::nullopt;
    // A file that reports no size is decoded only when small enough to be a creature picture.
    const bool unreported = properties->width == 0 || properties->height == 0;
    const auto bytes = ReadWholeFile(path, kMaxFileBytes);
    if (!bytes) return std::nullopt;
    // Whatever lacks the PNG signature goes to the JPEG decoder, which refuses and logs it if it
    // is not a JPEG either.
    std::optional<Image> picture = LooksLikePng(*bytes) ? DecodePng(*bytes) : DecodeJpeg(*bytes);
    if (!picture) return std::nullopt;
    // The true size is known only from the decoded picture, so the limit for unreported sizes is
    // applied here.
    if (unreported && std::max(picture->width, picture->height) > kMaxUnreportedSide) {
        LogWarning("gallery", "a picture without a reported size is larger than " + std::to_string(kMaxUnreportedSide));
        return std::nullopt;
    }
    // A `maxSide` of 0 or less means full size.
    if (maxSide > 0) return ScaledToFit(*picture, maxSide);
    return picture;
}

// Shrinks by averaging the block of source pixels behind each target pixel, keeping the
// proportions; it never enlarges. 4000 x 3000 with `maxSide` 1000 becomes 1000 x 750, each pixel
// the mean of a 4 x 4 block.
Image ScaledToFit(const Image& picture, int maxSide) {
    const int longer = std::max(picture.width, picture.height);
    if (longer <= maxSide || longer == 0) return picture;
    // Multiplies in 64 bits to avoid overflow. The minimum of 1 keeps thin pictures alive: 4000 x
    // 2 at 1000 would otherwise get height 2 * 1000 / 4000 = 0.
    const int w = std::max(1, static_cast<int>(static_cast<long long>(picture.width) * maxSide / longer));
    const int h = std::max(1, static_cast<int>(static_cast<long long>(picture.height) * maxSide / longer));
    Image small(w, h);
    for (int y = 0; y < h; ++y) {
        // Each block ends where the next begins, so no row is skipped or counted twice: 5 rows
        // onto 2 gives rows 0 to 1 and 2 to 4. At least one row is taken, which keeps `count`
        // above zero.
        const int y0 = y * picture.height / h, y1 = std::max(y0 + 1, (y + 1) * picture.height / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * picture.width / w, x1 = std::max(x0 + 1, (x + 1) * picture.width / w);
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned count = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p = picture.Pixel(sx, sy);
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                    ++count;
                }
            }
            std::uint8_t* out = small.Pixel(x, y);
            // The division drops the fraction, so a mean of 127.75 is stored as 127.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    return small;
}

}  // namespace platform
