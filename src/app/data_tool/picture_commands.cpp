// vantrel-data picture encode|decode: a creature record into a creature picture (PNG or JPEG)
// and back. Encoding renders the creature of the record into the middle of the picture, on the
// offscreen video driver unless SDL_VIDEODRIVER names another.

#include "app/data_tool/commands.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_photo.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runtime.h"
#include "framework/text/byte_converter.h"
#include "platform/log/log_sink.h"
#include "platform/window/window.h"
#include "storage/library/library_picture_render.h"

#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"
#include "storage/library/library_picture.h"
#include "storage/library/picture_codec.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace data_tool {
namespace {

bool NamesPng(const std::string& path) { return path.size() >= 4 && (path.ends_with(".png") || path.ends_with(".PNG")); }

bool NamesJpeg(const std::string& path) {
    for (const char* ending : {".jpg", ".JPG", ".jpeg", ".JPEG"}) {
        if (path.ends_with(ending)) return true;
    }
    return false;
}

struct EncodeOptions {
    std::string record;
    std::string out;
    int size = vantrel::kCreaturePictureSide;
};

/// The frames a picture may take: it is built, frozen and photographed within three.
constexpr int kPictureFrames = 10;

/// A small world with a camera, the creature look and the screenshot service, in which the
/// record's creature is photographed.
platform::Image RenderPicture(std::span<const std::uint8_t> record, int side) {
    vantrel::Creature creature = [&] {
        try {
            return vantrel::creature_bytes::FromArray(record, 0, false, false, vantrel::ChastiTela::Current());
        } catch (const std::exception& error) {
            throw BadInput(std::string("the record is not a creature: ") + error.what());
        }
    }();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    platform::WindowSettings settings;
    settings.width = 64;
    settings.height = 64;
    settings.vsync = false;
    auto window = platform::Window::Open(settings, error);
    if (!window) throw BadInput("cannot render the creature: " + error);
    // Declared before the world: a picture still pending when the world goes reports into it.
    std::optional<vantrel::CreaturePictureResult> result;
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    runtime.Time().SetFrameCap(60.0);
    engine::Renderer renderer;
    vantrel::content::InstallCreatureLook(true);
    vantrel::InstallPictureShooter([&](int width, int height, bool) {
        return engine::RenderSystem::Screenshot(renderer, width, height, float(runtime.Time().Time()));
    });
    // The shooter points at this function's renderer: it goes before the renderer does.
    struct ShooterReset {
        ~ShooterReset() { vantrel::InstallPictureShooter(nullptr); }
    } shooterReset;
    runtime.GetWorld().CreateObject("Main Camera").AddComponent<engine::Camera>();
    vantrel::TakeCreaturePicture(runtime.GetWorld(), creature, record, side,
                                 [&](const vantrel::CreaturePictureResult& outcome) { result = outcome; });
    for (int frame = 0; frame < kPictureFrames && !result; ++frame) runtime.RunFrame();
    if (!result) throw BadInput("the creature's picture was not rendered");
    if (!result->Ok()) throw BadInput("the creature's picture failed: " + result->error);
    return std::move(result->picture);
}

void Encode(const EncodeOptions& options) {
    if (options.size < vantrel::LibraryPictureFormat::widthNewMin || options.size > vantrel::LibraryPictureFormat::widthNewMax) {
        throw BadInput("--size must be 880 to 1920");
    }
    if (!NamesPng(options.out) && !NamesJpeg(options.out)) throw BadInput("--out must end in .png or .jpg");
    const auto record = ReadInput(options.record);
    const platform::Image picture = RenderPicture(record, options.size);
    const auto bytes = NamesPng(options.out) ? platform::EncodePng(picture) : platform::EncodeJpeg(picture);
    std::ofstream file(options.out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw BadInput("cannot write " + options.out);
}

void Decode(const std::string& path) {
    const auto bytes = ReadInput(path);
    const bool isPng = platform::LooksLikePng(bytes);
    const auto picture = isPng ? platform::DecodePng(bytes) : platform::DecodeJpeg(bytes);
    if (!picture) throw BadInput(path + " is not a PNG or JPEG picture");
    try {
        // As the library reads it: the JPEG reading unless the name says PNG.
        const auto record = vantrel::ReadCreaturePicture(*picture, !NamesPng(path));
        std::cout.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    } catch (const vantrel::PictureCodecError& error) {
        throw BadInput(error.what());
    }
}

/// The demo party: eight designed creatures of the game's own parts, as the pictures a moderator's
/// "-convertParty" reads from the server's "Party/Wait/<name>" folder ("<entry id> <owner>.png").
void WriteDemoParty(const std::string& folder) {
    struct Guest {
        const char* name;
        int design;    // the showcase creature it is drawn from
        float hue[3];  // its body's main colour; negative: the design's own
        float length;  // body length, 0.2 to 1; 0: the design's own
    };
    static constexpr Guest kGuests[] = {
        {"Коралл", 0, {-1, 0, 0}, 0},
        {"Искра", 1, {-1, 0, 0}, 0},
        {"Медуза", 2, {-1, 0, 0}, 0},
        {"Янтарь", 0, {0.95f, 0.72f, 0.2f}, 0.8f},
        {"Мята", 1, {0.45f, 0.9f, 0.6f}, 0.35f},
        {"Слива", 2, {0.35f, 0.8f, 0.95f}, 0.9f},
        {"Лазурь", 0, {0.3f, 0.6f, 0.95f}, 0.4f},
        {"Малина", 1, {0.9f, 0.35f, 0.5f}, 0.75f},
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw BadInput("cannot make the folder " + folder);
    int entry = 0;
    for (const Guest& guest : kGuests) {
        ++entry;
        vantrel::Creature creature = vantrel::content::DesignedCreature(guest.design);
        if (guest.hue[0] >= 0) creature.telo.material.mainColor = {guest.hue[0], guest.hue[1], guest.hue[2], 1.0f};
        if (guest.length > 0) creature.telo.dlina = guest.length;
        creature.set_name(guest.name);
        const auto record = vantrel::creature_bytes::ToArray(creature, 3, vantrel::ChastiTela::Current());
        const std::string owner = "gpg_demo" + std::to_string(entry);
        const auto ownerText = MyFramework::MyBitConverter::BytesToString(std::vector<std::uint8_t>(owner.begin(), owner.end()));
        const auto bytes = platform::EncodePng(RenderPicture(record, vantrel::kCreaturePictureSide));
        const auto path = std::filesystem::path(folder) / (std::to_string(entry) + " " + ownerText + ".png");
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) throw BadInput("cannot write " + path.string());
        std::cout << path.filename().string() << " " << creature.name() << "\n";
    }
}

/// The tool reports bad input in its own one line; the codecs' log lines would only repeat it.
void Quiet() {
    platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
}

const CommandRegistration registration([](CLI::App& root) {
    auto* picture = root.add_subcommand("picture", "creature pictures: record <-> PNG or JPEG");
    picture->require_subcommand(1);

    auto encode = std::make_shared<EncodeOptions>();
    auto* encodeCommand = picture->add_subcommand("encode", "writes a creature picture carrying a record");
    encodeCommand->add_option("record", encode->record, "record file, or - for standard input")->required();
    encodeCommand->add_option("--out", encode->out, "picture to write, .png or .jpg")->required();
    encodeCommand->add_option("--size", encode->size, "side in pixels, 880 to 1920");
    encodeCommand->callback([encode] {
        Quiet();
        Encode(*encode);
    });

    auto demo = std::make_shared<std::string>();
    auto* demoCommand = picture->add_subcommand("demo-party", "writes the demo party's eight creature pictures into a folder");
    demoCommand->add_option("folder", *demo, "the folder, such as SERVER-DATA/Party/Wait/NAME")->required();
    demoCommand->callback([demo] {
        Quiet();
        WriteDemoParty(*demo);
    });

    auto path = std::make_shared<std::string>();
    auto* decodeCommand = picture->add_subcommand("decode", "prints the record bytes a picture carries");
    decodeCommand->add_option("picture", *path, "picture file")->required();
    decodeCommand->callback([path] {
        Quiet();
        Decode(*path);
    });
});

}  // namespace
}  // namespace data_tool
