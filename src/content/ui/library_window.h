#pragma once
/// The creature library's screens, one object "Library" per scene, built on first use:
/// - the window: every creature of the current slot as a card with its picture and name, planet
///   creatures first, a divider, then library creatures, each group newest first; the cards appear
///   one a frame, each with one picture render; a finished list is reused on later openings;
/// - the detail panel of one creature: a large picture, the name to edit, level and DNA worth,
///   why it may not play (with the best creature offered instead), and play, copy, delete, share
///   and save to the gallery;
/// - the preview of a creature read from a picture, to add to the library or share;
/// - the plain picture panel for a picture that carries no creature;
/// - the file browser (file_browser.h) for choosing a picture to import.
///
/// What the library does with creatures is `LibraryCreatures` (the catalogue's `library`); this
/// is its look and its buttons. Pictures a creature travels in are saved to the gallery album
/// "Vantrel" or handed to the share sheet. Main thread only.

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/services/device_gallery.h"
#include "storage/library/library_creatures.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::content {

class FileBrowser;
}  // namespace vantrel::content

namespace vantrel {
class Training;
}  // namespace vantrel

namespace vantrel::content {

/// One card of the list (`CreatureFromLibrary`: "creature from the library"): a tap opens the
/// creature's detail panel.
class CreatureFromLibrary : public engine::Component {
public:
    std::int32_t planet = 0;
    engine::Ref<engine::ui::RawImage> icon;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::Object> planetBadge;

    void SetText(const std::string& name);
    void StartGame();
};

class LibraryWindow : public engine::Component {
public:
    static constexpr const char* kObjectName = "Library";
    /// The album creature pictures are saved to: the game's name.
    static constexpr const char* kAlbum = "Vantrel";
    static constexpr float kCardWidth = 196.0f;
    static constexpr float kCardHeight = 216.0f;
    static constexpr int kCardsPerRow = 5;
    /// The library's tutorial: its slides (node "trainings") and the settings bool marking it seen.
    static constexpr const char* kTrainingText = "Библиотека";
    static constexpr const char* kTrainingSave = "TrainingLibrary";

    /// The window of `world`'s scene, built when missing.
    static LibraryWindow& Of(engine::World& world);
    /// Builds the library's screens under a new canvas of `world`.
    static LibraryWindow& Build(engine::World& world);

    // ---- The window
    /// The library button: the tutorial on the first opening, then `ViewLibraryEnd`.
    void ViewLibrary();
    /// The library's opening: in the editor the edited creature is saved first when it differs
    /// from the stored one (asked when the library has creatures), then `View`.
    void ViewLibraryEnd();
    void View();
    void Hide();
    /// Shows (true) or hides every present object of `objectsToOff`.
    void ControllObjectsOff(bool b);
    /// The scene's interface, hidden while the window is open: under the window's shade it would
    /// only cost drawing. Set by the scene.
    std::vector<engine::Ref<engine::Object>> objectsToOff;
    /// Whether the list build has finished (every card is shown).
    bool EndView() const { return endView; }
    /// The card of a planet's creature, when shown.
    CreatureFromLibrary* CardOf(std::int32_t planet) const;
    std::size_t CardCount() const { return cards.size(); }

    // ---- The detail panel
    void SetCreature(std::int32_t planet);
    void HideDetail();
    /// Plays the shown creature: in the editor it is loaded into the open editor, elsewhere the
    /// editor scene opens with it.
    void StartGame();
    void PlayMaxLevel();
    void Rename();
    void CopyCreature();
    void Delete();
    void Share();
    void AddToGallery();

    // ---- Importing
    /// The window's add button: the permission check, then the file browser.
    void AddNewCreature();
    /// The gallery picker: the pictures of the game's album in the file browser.
    void FromGallery();
    /// Imports the picture at `path` under the waiting overlay: a creature shows in the preview,
    /// any other picture in the plain picture panel; an unreadable file is a toast.
    void AddFormFile(const std::filesystem::path& path);
    void AddFromPreview();
    void SharePreview();
    void HidePreview();
    void HidePicture();

    /// Runs `action` once the gallery permission is granted, after the boxes that ask for it.
    void ViewCheckPermission(float wait, std::function<void()> action);

    // ---- The editor
    /// Loads the current planet's creature into the open editor of `world`: every placed part
    /// goes at once, the colour pickers close, the editor's set-up runs again and the part panel
    /// slides away.
    static void LoadCreatureInRedactor(engine::World& world);
    /// The multiplayer editor's DNA sync: a creature of level 50 or more gets free DNA that brings
    /// its worth to the slot's best; the sync button then hides (at any level).
    static void SyncToMaxDNA(engine::World& world);

    // ---- Set up by Build
    engine::Ref<engine::Object> window;
    engine::Ref<engine::ui::ScrollView> list;
    /// Where the cards go (the list's content).
    engine::Ref<engine::Object> cardParent;
    engine::Ref<engine::Object> addButton;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::Object> detail;
    engine::Ref<engine::ui::RawImage> detailIcon;
    engine::Ref<engine::ui::InputField> detailName;
    engine::Ref<engine::ui::Text> detailLevel;
    engine::Ref<engine::ui::Text> detailDnk;
    engine::Ref<engine::ui::Text> detailError;
    engine::Ref<engine::Object> detailBadge;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::Object> playMaxLevel;
    engine::Ref<engine::ui::Text> bestName;
    engine::Ref<engine::ui::RawImage> bestIcon;
    engine::Ref<engine::Object> preview;
    engine::Ref<engine::ui::RawImage> previewIcon;
    engine::Ref<engine::ui::Text> previewName;
    engine::Ref<engine::ui::Text> previewLevel;
    engine::Ref<engine::ui::Text> previewDnk;
    engine::Ref<engine::Object> picturePanel;
    engine::Ref<engine::ui::RawImage> pictureImage;
    engine::Ref<engine::ui::Text> pictureName;
    engine::Ref<FileBrowser> fileManager;
    engine::Ref<Training> training;

private:
    LibraryCreatures& Library() const;
    engine::Task BuildList();
    void ShowPreview();
    void ShowPlainPicture(const platform::Image& picture, const std::string& name);
    void ClearList();
    void AddToView(const CreatureLibraryCont& entry);
    void LayOut();
    void RenderIcon(std::int32_t planet, int side, const engine::Ref<engine::ui::RawImage>& target);
    void RefreshCard(std::int32_t planet);
    engine::Task PermissionTask(float wait, std::function<void()> action);
    void MakePicture(std::int32_t planet, bool forGallery);

    std::vector<engine::Ref<CreatureFromLibrary>> cards;

public:
    engine::Ref<engine::Object> divider;

private:
    std::int32_t shown = 0;
    bool libraryViewed = false;
    bool nowView = false;
    bool endView = false;
    /// The creature read from the last imported picture.
    std::shared_ptr<CreatureContainer> imported;
    /// Bumped on every list build, so that a render finishing after a rebuild is dropped.
    int buildGeneration = 0;
};

/// Installs the library's opening for every scene's catalogue (`ChastiTelaScene::ViewLibrary`),
/// the gallery's permission setting, and the share sheet.
void InstallLibraryScreens(platform::DeviceGallery::PermissionSetting permission);

}  // namespace vantrel::content
