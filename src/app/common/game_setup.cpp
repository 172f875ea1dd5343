#include "app/common/game_setup.h"

#include "framework/core/my_corutine.h"
#include "framework/ui-effects/message_box.h"
#include "storage/cloud/cloud.h"
#include "storage/cloud/cloud_save.h"

#include "content/creature/body_skins.h"
#include "content/templates/control_choice.h"
#include "content/templates/screen_templates.h"
#include "content/ui/library_window.h"
#include "content/ui/ui_sprites.h"
#include "creature/model/achievements.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/render/shader_globals.h"
#include "engine/scene/world.h"
#include "framework/ads/analytics_to_debug_log.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_debug.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/core/preference_values.h"
#include "framework/input/input_manager.h"
#include "framework/input/joy.h"
#include "framework/input/scene_pointer_picker.h"
#include "framework/scenes/scenes.h"
#include "framework/text/font_load_runner.h"
#include "framework/text/string_loader.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "platform/files/data_folder.h"
#include "storage/prefs/binding_store.h"
#include "storage/prefs/cipher_settings.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/saves/framework_services.h"
#include "storage/saves/settings_record.h"
#include "ui/services/background_music.h"
#include "ui/services/store_window.h"
#include "ui/settings/settings.h"
#include "world/camera/game_camera.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace app {
namespace {

/// The framework's few stored values, kept in preference document 0.
class StoredPreferenceValues final : public MyFramework::PreferenceValues {
public:
    int GetInt(std::string_view key, int defaultValue) override { return MyFramework::MyPlayerPrefs::GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) override { MyFramework::MyPlayerPrefs::SetInt(key, value); }
    void ForceSave(int document) override { MyFramework::MyPlayerPrefs::ForceSave(document); }
};

void ReadKey(const std::string& hex, const char* option, platform::DesKey& key) {
    if (hex.empty()) return;
    if (!MyFramework::ParseDesKey(hex, key)) throw std::runtime_error(std::string(option) + " must be 16 hexadecimal digits");
}

MyFramework::MyDebug::LogViewType LevelNamed(const std::string& name) {
    using Level = MyFramework::MyDebug::LogViewType;
    if (name == "Full") return Level::Full;
    if (name == "Mini") return Level::Mini;
    return Level::Off;
}

}  // namespace

void AddStorageOptions(CLI::App& app, StorageOptions& options) {
    app.add_option("--app-id", options.applicationId, "Application id that names the preference files");
    app.add_option("--prefs-key", options.prefsKey, "Key of the settings document, 16 hex digits");
    app.add_option("--prefs-iv", options.prefsIv, "Initialisation vector of the settings document, 16 hex digits");
    app.add_option(
        "--games-account", options.gamesAccount,
        "Folder of the games-service account (default: games-account in the data folder); installs on one are one player");
    app.add_option("--cloud-server", options.cloudServers,
                   "A cloud-save server, a numeric IP on port 42992 or IPv4:port (twice for two)");
    app.add_option("--gallery-permission", options.galleryPermission,
                   "How the picture gallery's permission stands at start: granted, ask, settings or denied")
        ->check(CLI::IsMember({"granted", "ask", "settings", "denied"}));
}

namespace {

/// The games service's account and sign-in box, and the cloud-save servers.
void SetUpCloud(const CommonOptions& common, const StorageOptions& storage) {
    const std::filesystem::path account = storage.gamesAccount.empty() ? common.dataDir / "games-account"
                                                                       : std::filesystem::path(storage.gamesAccount);
    auto service = std::make_shared<platform::LocalGamesService>(true, account);
    service->SetSignInBox([](const std::function<void(bool)>& answer) {
        MyFramework::MyCorutine::AddActionInMainThread(
            [answer] {
                MyFramework::ScreenMessage::Message(
                    "Войти в игровой сервис?", "Войти", [answer] { answer(true); }, "Отмена", [answer] { answer(false); });
            },
            MyFramework::MyCorutine::Type::All);
    });
    vantrel::Cloud::SetService(std::move(service));
    if (storage.cloudServers.empty()) return;
    std::vector<platform::UdpAddress> servers;
    for (const std::string& text : storage.cloudServers) {
        // "IP" on the cloud port, or "IPv4:port" for a server on a port of its own.
        std::string host = text;
        std::uint16_t port = MyFramework::Network::CloudSave::kPort;
        if (const auto colon = text.find(':'); colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
            host = text.substr(0, colon);
            const std::string digits = text.substr(colon + 1);
            const bool number = !digits.empty() && digits.size() <= 5 && std::all_of(digits.begin(), digits.end(), ::isdigit);
            const long value = number ? std::stol(digits) : 0;
            if (value < 1 || value > 65535) throw std::runtime_error("--cloud-server has no port 1..65535 in " + text);
            port = static_cast<std::uint16_t>(value);
        }
        const auto address = platform::UdpAddress::Parse(host, port);
        if (!address) throw std::runtime_error("--cloud-server takes a numeric IP address, not " + text);
        servers.push_back(*address);
    }
    MyFramework::Network::CloudSave::SetServers(std::move(servers));
}

}  // namespace

void SetUpGame(const CommonOptions& common, const StorageOptions& storage) {
    SetUpGameServices(common, storage);
    InstallGameLooks();
}

void SetUpGameServices(const CommonOptions& common, const StorageOptions& storage) {
    platform::SetDataFolder(common.dataDir);

    MyFramework::PrefsSettings prefs;
    prefs.dataDir = common.dataDir;
    prefs.applicationId = storage.applicationId;
    ReadKey(storage.prefsKey, "--prefs-key", prefs.cipher.key0);
    ReadKey(storage.prefsIv, "--prefs-iv", prefs.cipher.iv0);
    // The periodic save keeps the creature of a running single game; elsewhere only the ledger.
    // (A match with the local player's creature joins this test when matches are built.)
    prefs.isPlayingCreature = [] { return MyFramework::Scenes::SceneNow() == MyFramework::Scene::SingleGame; };
    MyFramework::MyPlayerPrefs::Configure(std::move(prefs));
    MyFramework::PreferenceValues::Set(std::make_shared<StoredPreferenceValues>());
    // Rebound pad buttons are kept with the settings.
    MyFramework::Joy::SetBindingPreferences(std::make_shared<vantrel::StoredBindings>());
    vantrel::Statistic::SetStore(&vantrel::SavesManager::AchievementCounters());
    vantrel::ChastiTelaScene::SetStore(&vantrel::SavesManager::CatalogueStore());

    // Every table follows the language of the settings record.
    auto language = [] { return vantrel::Settings().language(); };
    MyFramework::XmlIO::SetLanguageSource(language);
    MyFramework::StringLoader::SetLanguageSource(language);

    // The click of every button comes from the background music, and only while it plays; and
    // the settings the screens ask for.
    MyFramework::GameConstants::Services constants;
    constants.playClick = [] {
        if (vantrel::FonMusic* music = vantrel::FonMusic::fonMusic.TryGet()) music->PlayClick();
    };
    constants.language = language;
    constants.gdpr = [] { return vantrel::Settings().GDPR(); };
    constants.setGdpr = [](bool answer) { vantrel::Settings().GDPR(answer); };
    constants.gdprInit = [] { return vantrel::Settings().GDPRInit(); };
    MyFramework::GameConstants::SetServices(std::move(constants));
    // Taps on the scene (the tap cursor) find what lies under the finger through the main camera.
    MyFramework::InputManager::SetPointerPicker(std::make_shared<MyFramework::ScenePointerPicker>());

    MyFramework::MyDebug::ReadStoredLevel();
    if (!common.logLevel.empty()) MyFramework::MyDebug::log = LevelNamed(common.logLevel);

    SetUpCloud(common, storage);
    vantrel::content::InstallLibraryScreens(platform::DeviceGallery::ParseSetting(storage.galleryPermission)
                                                .value_or(platform::DeviceGallery::PermissionSetting::Granted));
    MyFramework::MyFrameworksManager::Services services;
    vantrel::AddStorageServices(services);
    services.setShaderGlobal = [](const char* name, float value) { engine::ShaderGlobals::SetFloat(name, value); };

    MyFramework::Scenes::Services sceneServices;
    sceneServices.saveNowCreature = services.saveNowCreature;
    // "PlaySingle" and "PlayOnline" once a run.
    sceneServices.logPlayInSingleGame = &vantrel::StoreDNA::LogPlayInSingleGame;
    sceneServices.logPlayInOnline = &vantrel::StoreDNA::LogPlayInOnline;
    MyFramework::Scenes::SetServices(std::move(sceneServices));
    MyFramework::MyFrameworksManager::SetServices(std::move(services));
    MyFramework::RouteAnalyticsToDebugLog();

    // Screens: the templates by name, and the message box's hidden texts read as the store does.
    vantrel::content::RegisterScreenTemplates();
    // The log's on-screen console, shown whenever logging is on.
    vantrel::content::InstallConsole();
    vantrel::content::InstallKeyboardFocusLook();
    vantrel::content::InstallControlChoice();
    // The game camera draws the palette of the planet being played.
    vantrel::CamContrl::SetServices({[] { return vantrel::SavesManager::GetPlanet(); }});
    MyFramework::ScreenMessage::SetDecoder([](std::span<const std::uint8_t> bytes) { return MyFramework::Decode(bytes); });
    // The difficulty and the sound level the creatures play with, as the player last chose them.
    vantrel::Settings::Apply(vantrel::Settings());
}

void InstallGameLooks() { vantrel::content::InstallCreatureLook(true); }

void AddServerFrameworkManager(engine::World& world) {
    world.CreateObject("MyFrameworksManager").AddComponent<MyFramework::MyFrameworksManager>();
}

void AddFrameworkManager(engine::World& world) {
    AddServerFrameworkManager(world);
    // From the first scene on, the system's fonts join the main font's fallbacks (once a run);
    // monospaced families would look out of place in running text.
    world.CreateObject("FontLoad").AddComponent<MyFramework::FontLoadRunner>().loader.blackList = {"Mono"};
}

}  // namespace app
