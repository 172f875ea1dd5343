#pragma once
/// The phone's picture gallery as the desktop build has it: albums are folders under one gallery
/// folder (by default "Gallery" in the data folder), a picture is saved to an album as a PNG or
/// JPEG file, and the picker lists the pictures of the game's album. The access permission that a
/// phone asks for is a setting here, so that every path the game takes can be played: granted,
/// may be asked (a request grants it), denied with a settings page (a visit grants it) or denied
/// outright. Main thread only.

#include "platform/picture/image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DeviceGallery {
public:
    enum class Permission : std::uint8_t { Granted, MayAsk, Denied };
    /// How the permission stands at start (the setting "gallery-permission").
    enum class PermissionSetting : std::uint8_t { Granted, Ask, DeniedWithSettings, Denied };

    /// The largest file read as a picture, and the largest side decoded when a file does not
    /// report its size.
    static constexpr std::size_t kMaxFileBytes = 32u << 20;
    static constexpr int kMaxUnreportedSide = 1920;

    /// Parses "granted", "ask", "settings" or "denied".
    static std::optional<PermissionSetting> ParseSetting(std::string_view text);

    /// The process's gallery; `Configure` sets its folder and permission.
    static DeviceGallery& Current();
    void Configure(std::filesystem::path folder, PermissionSetting setting);

    Permission CheckPermission() const;
    /// Asks for the permission; grants it when it may be asked.
    void RequestPermission();
    bool CanOpenSettings() const { return setting == PermissionSetting::DeniedWithSettings; }
    /// The settings page: the player allows access there.
    void OpenSettings();

    /// The gallery's folder and an album's folder in it (made when missing).
    const std::filesystem::path& Folder() const { return folder; }
    std::optional<std::filesystem::path> AlbumFolder(std::string_view album) const;
    /// Saves `picture` to `album` as `fileName` (PNG when it ends in ".png", else JPEG); the path
    /// written, or none (logged) without permission or when the file cannot be written.
    std::optional<std::filesystem::path> Save(const Image& picture, std::string_view album, std::string_view fileName);

    /// The width and height a picture file reports in its header (0 x 0 when it reports none).
    struct Properties {
        int width = 0;
        int height = 0;
    };
    static std::optional<Properties> ImageProperties(const std::filesystem::path& path);
    /// Reads a PNG or JPEG file; `maxSide` > 0 scales it down so that its longer side fits.
    static std::optional<Image> Load(const std::filesystem::path& path, int maxSide = 0);

private:
    std::filesystem::path folder;
    PermissionSetting setting = PermissionSetting::Granted;
};

/// A smaller copy of `picture` whose longer side is `maxSide` (box-filtered); the picture itself
/// when it already fits.
Image ScaledToFit(const Image& picture, int maxSide);

}  // namespace platform
