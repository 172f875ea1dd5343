// The creature library's screens. Index:
//   1. helpers (texts, pictures)       4. the detail panel
//   2. the cards                       5. pictures out: share and gallery
//   3. the window and its list         6. pictures in: import, preview, plain picture
//   7. building the screens            8. the share sheet and installing
#include "content/ui/library_window.h"

#include "content/ui/file_browser.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_photo.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/body/body_shaper.h"
#include "editor/body/colour_picker.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/part_registry.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_screen.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "platform/log/log_sink.h"
#include "storage/library/library_picture_render.h"
#include "storage/library/picture_codec.h"
#include "storage/saves/creature_store.h"
#include "storage/saves/share_image.h"
#include "ui/screens/training.h"

#include <algorithm>
#include <cmath>

namespace vantrel::content {
namespace {

using MyFramework::ScreenMessage;

// Shows the stored creatures as cards, opens a detail panel for the chosen one, and moves
// creatures in and out of the game as pictures. Opening runs from ViewLibrary through the tutorial
// to ViewLibraryEnd, which settles unsaved editor changes, and then to View, which lays out the
// cards or starts building them over several frames. Cards, panels and callbacks refer to a
// creature by its planet number and look the entry up again when needed. Renders, permission
// checks and message boxes answer later, so their callbacks hold weak references and return when
// the window is gone.
constexpr int kWindowOrder = 80;
// Higher than the window's order, so the share sheet opens on top of the library that asked for
// it.
constexpr int kShareSheetOrder = 95;
constexpr float kWindowWidth = 1200.0f;
constexpr float kWindowHeight = 660.0f;
// Insets of the list from the top and bottom of the box, which leave room for the title row and
// the add button. With a box 660 high the list gets 660 - 84 - 88 = 488.
constexpr float kListTop = 84.0f;
constexpr float kListBottom = 88.0f;
constexpr float kCardPicture = 176.0f;
constexpr float kDividerHeight = 24.0f;
constexpr float kDetailPicture = 380.0f;
constexpr float kToast = 1.5f;
constexpr float kGalleryToast = 3.0f;
constexpr float kRowButtonWidth = 260.0f;
/// Shares of the screen's height a picture is rendered at: cards, the detail panel.
constexpr float kCardShare = 0.15f;
constexpr float kDetailShare = 0.5f;
constexpr float kPictureSize = 3.5f;
// The upper limit is inclusive: Acceptable passes a part of level 500 and refuses one of level 501
// or 0.
constexpr std::int32_t kMaxPartLevel = 500;
/// The level from which the multiplayer editor syncs a creature's DNA with the slot's best.
constexpr std::int32_t kSyncFromLevel = 50;

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

/// A text of the table with "{0}" replaced by `value`.
std::string Format(std::string_view key, const std::string& value) {
    std::string text = Text(key);
    // The first "{0}" is replaced and a later one would stay. A text without the mark comes back
    // unchanged, so the value is then not shown at all.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void Click() { MyFramework::GameConstants::PlayPressButtonSound(); }
void Toast(std::string_view key, float seconds = kToast, const std::string& extra = "") {
    ScreenMessage::PopUpMessage(std::string(key), seconds, extra);
}

// Side in pixels of a square render, from the screen's height. At a height of 1080 a card gets 162
// and the detail panel 540; at 400 a card's share would be 60, so the floor of 64 applies.
int PictureSide(float share) { return std::max(64, static_cast<int>(static_cast<float>(MyFramework::MyScreen::height) * share)); }

// Does nothing when the object is already destroyed, which lets late callbacks and half-built
// screens call it without a check of their own. SetText and SetPicture follow the same rule.
void Show(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* shown = object.TryGet()) shown->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* shown = label.TryGet()) shown->SetText(text);
}

void SetPicture(const engine::Ref<engine::ui::RawImage>& target, std::shared_ptr<engine::Texture> picture) {
    engine::ui::RawImage* image = target.TryGet();
    if (!image) return;
    image->texture = std::move(picture);
    // The picture's visibility follows its texture: passing null both drops the texture and hides
    // the image. Callers use this to blank a frame before a new render, so the previous creature's
    // picture does not stay up while the new one is made.
    image->GetObject().SetActive(image->texture != nullptr);
}

bool IsPng(const std::filesystem::path& path) {
    // The fourth character from the end is "." and the last three are "png" or "PNG".
    const std::string name = path.string();
    // The length is tested first because size() is unsigned: for a name of three characters,
    // size() - 4 would wrap round to a huge index.
    if (name.size() < 4 || name[name.size() - 4] != '.') return false;
    const std::string tail = name.substr(name.size() - 3);
    // Two spellings count, so a file ending in ".Png" is handled like one that is not a PNG.
    // AddFormFile passes the opposite of this result to the record reader.
    return tail == "png" || tail == "PNG";
}

// Element 0 of the level array is the one shown to the player; SyncToMaxDNA tests the same
// element.
std::string Level(const Creature& creature) { return Text("Уровень") + " " + std::to_string(creature.statistic.level[0]); }
std::string Dnk(std::int32_t dnk) { return Text("ДНК") + " " + std::to_string(dnk); }

/// A record read from a picture is refused when it names a part the catalogue lacks or a part
/// level the game never gives.
bool Acceptable(const Creature& creature) {
    const ChastiTela& catalogue = ChastiTela::Current();
    // A creature without parts passes, since all_of is true for an empty range. A single bad part
    // refuses the whole creature; parts are not dropped one by one.
    return std::all_of(creature.chast.begin(), creature.chast.end(), [&](const ChastParameters& part) {
        return catalogue.Entry(part.id) != nullptr && part.level >= 1 && part.level <= kMaxPartLevel;
    });
}

}  // namespace

// Declared ahead because AddToView needs it, while its body stands with the other builders near
// the end.
engine::Ref<CreatureFromLibrary> BuildCard(engine::Object& parent);

// ---- 2. The cards ----------------------------------------------------------------------------------

void CreatureFromLibrary::SetText(const std::string& name) {
    if (engine::ui::Text* label = text.TryGet()) label->SetText(name);
}

// Despite its name this starts no game: it is the card's press handler and opens the detail panel
// for the card's planet. The window is found by its object name, so a card holds no reference to
// it.
void CreatureFromLibrary::StartGame() {
    Click();
    if (engine::Ref<engine::Object> holder = GetWorld().Find(LibraryWindow::kObjectName))
        if (auto window = holder->GetComponent<LibraryWindow>()) window->SetCreature(planet);
}

// ---- 3. The window and its list -----------------------------------------------------------------

LibraryWindow& LibraryWindow::Of(engine::World& world) {
    // One window per world: an existing one is reused, and Build runs at the first request. The
    // lookup depends on the canvas carrying kObjectName, which Build gives it.
    if (engine::Ref<engine::Object> holder = world.Find(kObjectName))
        if (auto window = holder->GetComponent<LibraryWindow>()) return *window;
    return Build(world);
}

LibraryCreatures& LibraryWindow::Library() const { return *ChastiTelaScene::Of(GetWorld()).library; }

// The argument is the state the listed objects get, not whether they are switched off: View passes
// false to hide them behind the library, and closing passes true to bring them back.
void LibraryWindow::ControllObjectsOff(bool b) {
    for (const engine::Ref<engine::Object>& object : objectsToOff) Show(object, b);
}

// Opens the window in one of three ways. A finished list is laid out again with its existing
// cards, a list whose build had not finished is thrown away and started anew, and at the first
// opening the build simply starts.
void LibraryWindow::View() {
    Show(window, true);
    nowView = true;
    ControllObjectsOff(false);
    LibraryCreatures& library = Library();
    // The stored creatures are read when memory holds none; later openings reuse the loaded
    // entries, so code that changes the stored file behind the library's back must call
    // LoadLibrary itself, as the save in ViewLibraryEnd does.
    if (library.allCreatures().empty()) library.LoadLibrary();
    if (libraryViewed) {
        // endView is set by the last step of BuildList. While it is false the cards are
        // incomplete, and laying them out would leave the remaining creatures missing.
        if (endView) {
            LayOut();
            return;
        }
        ClearList();
    }
    StartTask(BuildList());
    libraryViewed = true;
}

// Entry point of the library button. With a tutorial present the window is not opened here: the
// tutorial calls ViewLibraryEnd when it is done, and without one that step is taken directly.
void LibraryWindow::ViewLibrary() {
    Training* tutorial = training.TryGet();
    if (!tutorial) {
        ViewLibraryEnd();
        return;
    }
    // The tutorial's object waits inactive for the first opening; its start runs the check, which
    // shows the slides once and then (also when they were seen before) opens the library.
    engine::Object& object = tutorial->GetObject();
    if (!object.ActiveSelf()) {
        object.SetActive(true);
    } else {
        // The object is already active from an earlier opening, so switching it on would not start
        // it again; the check is run by hand instead.
        tutorial->Start();
    }
}

void LibraryWindow::ViewLibraryEnd() {
    editor::AllObjects* registry = editor::AllObjects::allObjects.TryGet();
    // The question about unsaved changes makes sense in the editor alone. In another scene, or
    // with no registry of placed parts, there is no edited creature and the list opens at once.
    if (!registry || MyFramework::Scenes::SceneNow() != MyFramework::Scene::Redactor) {
        View();
        return;
    }
    // In the editor the creature being edited joins the library first, when the player wants.
    editor::AllObjects::ResetMaterials();
    const std::int32_t planet = SavesManager::GetPlanet();
    SavesManager::ReLoadCreature(planet);
    // Stays empty when the planet has no stored creature or when its record cannot be made. The
    // comparison below then receives a null pointer for that side.
    std::optional<std::vector<std::uint8_t>> stored;
    if (SavesManager::HasCreature(planet)) {
        Creature current = SavesManager::LoadCreature(planet, false);
        try {
            // Both sides are compared as serialized records rather than field by field, so the
            // stored creature has to be turned into the same byte form as the edited one.
            stored = creature_bytes::ToArray(current, LibraryPictureFormat::versionData2Compress, ChastiTela::Current());
        } catch (const std::exception& error) {
            platform::LogWarning("library", std::string("the stored creature has no record: ") + error.what());
        }
    }
    const std::optional<std::vector<std::uint8_t>> edited = registry->GetCreatureToSave(planet);
    const auto* storedBytes = stored ? &*stored : nullptr;
    const auto* editedBytes = edited ? &*edited : nullptr;
    if (LibraryCreatures::EqaulArray(storedBytes, editedBytes)) {
        View();
        return;
    }
    // The save step may run from a message box long after this method has returned, so it captures
    // a weak reference and the planet number instead of the raw window pointer.
    engine::Ref<LibraryWindow> self(this);
    auto save = [self, planet] {
        LibraryWindow* windowNow = self.TryGet();
        // The registry is fetched again as well: by the time the player answers, the editor scene
        // may have been left, and the save is then dropped.
        editor::AllObjects* edit = editor::AllObjects::allObjects.TryGet();
        if (!windowNow || !edit) return;
        const bool saved = edit->SaveCreature(planet, true);
        editor::AllObjects::ResetMaterials();
        // A save that did not succeed closes the window, and Hide also brings back the objects
        // that were switched off for it. The list is not opened in that case.
        if (!saved) {
            windowNow->Hide();
            return;
        }
        // Order matters: the entries are reloaded first so that the new list includes the saved
        // creature, then the old cards go, and the cleared flag makes View start a build instead
        // of laying out old cards.
        windowNow->Library().LoadLibrary();
        if (windowNow->libraryViewed) windowNow->ClearList();
        windowNow->libraryViewed = false;
        windowNow->View();
    };
    // With an empty library or no stored creature for this planet there is nothing to overwrite,
    // so the creature is saved without asking.
    if (Library().allCreatures().empty() || !SavesManager::HasCreature(planet)) {
        save();
        return;
    }
    // "No" still opens the library, just without saving; the edited creature in the editor is left
    // as it is.
    ScreenMessage::Message("Сохранить изменения", "Да", save, "Нет", [self] {
        if (LibraryWindow* windowNow = self.TryGet()) windowNow->View();
    });
}

void LibraryWindow::Hide() {
    Click();
    nowView = false;
    Show(window, false);
    ControllObjectsOff(true);
}

// Drops the cards and marks the list as unfinished. The caller has to start a new build
// afterwards, because nothing here refills the list.
void LibraryWindow::ClearList() {
    for (const auto& card : cards)
        if (CreatureFromLibrary* shownCard = card.TryGet()) engine::Destroy(shownCard->GetObject());
    cards.clear();
    endView = false;
    // Renders requested for the old cards may still be under way. Raising the number lets
    // RenderIcon's callback tell that its request belongs to a list that has since been cleared.
    ++buildGeneration;
}

// Builds the cards one per frame so that opening a large library does not stall the game. The add
// button is hidden until the end, and endView is set just before the final layout.
engine::Task LibraryWindow::BuildList() {
    Show(addButton, false);
    std::vector<const CreatureLibraryCont*> order;
    order.reserve(Library().allCreatures().size());
    for (const CreatureLibraryCont& entry : Library().allCreatures()) order.push_back(&entry);
    // Newest first. The sort is stable, so creatures with equal times keep the order they have in
    // the library.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->lastTime() > b->lastTime(); });
    // Planet numbers are copied out because the entries may be reloaded or removed between frames,
    // which would leave the sorted pointers dangling. After the first wait the pointers in order
    // are not used again.
    std::vector<std::int32_t> planets;
    planets.reserve(order.size());
    for (const CreatureLibraryCont* entry : order) planets.push_back(entry->planet());
    // Planet creatures first, then library creatures; every index costs a frame in each pass.
    for (const bool libraryPass : {false, true}) {
        for (const std::int32_t planet : planets) {
            // The entry is looked up afresh on each step, and a creature removed since the build
            // began is skipped.
            if (SavesManager::IsLibrary(planet) == libraryPass)
                if (const CreatureLibraryCont* entry = Library().EntryOf(planet)) AddToView(*entry);
            // The wait is outside the condition, so skipped indices cost a frame too. With three
            // creatures the two passes take six frames, whatever the split between planet and
            // library creatures.
            co_await engine::NextFrame();
        }
    }
    endView = true;
    Show(addButton, true);
    LayOut();
}

// Adds one card and renders its picture. The card goes to the end of the vector whatever its age;
// LayOut decides where it appears, so a copied or imported creature can be added the same way as
// one from the build.
void LibraryWindow::AddToView(const CreatureLibraryCont& entry) {
    engine::Object* parent = cardParent.TryGet();
    if (!parent) return;
    engine::Ref<CreatureFromLibrary> card = BuildCard(*parent);
    card->planet = entry.planet();
    card->GetObject().SetName("Card " + std::to_string(entry.planet()));
    card->SetText(entry.creatureContainer->creature.name());
    // The globe marks creatures that live on a planet. It is left out in multiplayer, where LayOut
    // draws no divider either.
    Show(card->planetBadge, !SavesManager::IsMultiplayer() && !SavesManager::IsLibrary(entry.planet()));
    // Hides the empty image until the render arrives, so the card first shows its name over a bare
    // frame.
    SetPicture(card->icon, nullptr);
    cards.push_back(card);
    LayOut();
    RenderIcon(entry.planet(), PictureSide(kCardShare), card->icon);
}

// Requests a render that answers through a callback. The picture goes to the creature's entry and,
// if it is still wanted, to the target image; a refused request is logged and the target stays
// empty.
void LibraryWindow::RenderIcon(std::int32_t planet, int side, const engine::Ref<engine::ui::RawImage>& target) {
    CreatureLibraryCont* entry = Library().EntryOf(planet);
    if (!entry) return;
    // The list's number at the time of the request, compared with the current one when the picture
    // arrives. If a request was made at number 3 and ClearList has raised it to 4, the picture
    // counts as belonging to the old list.
    const int generation = buildGeneration;
    engine::Ref<LibraryWindow> self(this);
    const bool started = TakeImageCreature(
        GetWorld(), entry->creatureContainer->creature, false,
        [self, target, planet, generation](const platform::Image& picture) {
            LibraryWindow* window = self.TryGet();
            if (!window) return;
            // The entry is searched by planet again, because the pointer from the start of the
            // method may no longer be valid. The entry keeps the picture even when the target no
            // longer takes it.
            if (CreatureLibraryCont* owner = window->Library().EntryOf(planet)) owner->texture = picture;
            // The target takes the picture if the list has not been cleared since the request, or
            // if the creature has no card now. After a clear, a creature whose card has been
            // rebuilt gets its picture from the newer request.
            if (generation == window->buildGeneration || !window->CardOf(planet))
                SetPicture(target, std::make_shared<engine::Texture>(picture));
        },
        side, side, kPictureSize, true);
    if (!started) platform::LogWarning("library", "error load creature to view");
}

// A linear search that passes over destroyed cards. Null means the creature has no card, which is
// normal while the list is still being built.
CreatureFromLibrary* LibraryWindow::CardOf(std::int32_t planet) const {
    for (const auto& card : cards)
        if (CreatureFromLibrary* found = card.TryGet(); found && found->planet == planet) return found;
    return nullptr;
}

// Places the cards from scratch, so it can be called after an addition, a removal or a reopening.
// It reads the order from the entries' times and leaves the cards vector itself unsorted.
void LibraryWindow::LayOut() {
    // Cards in rows, planet creatures first; a divider row before the library creatures.
    std::vector<CreatureFromLibrary*> planetCards, libraryCards;
    for (const auto& card : cards) {
        CreatureFromLibrary* shownCard = card.TryGet();
        if (!shownCard) continue;
        (SavesManager::IsLibrary(shownCard->planet) ? libraryCards : planetCards).push_back(shownCard);
    }
    // A card whose entry is gone counts as time 0 and therefore sorts to the end of its group,
    // rather than breaking the comparison.
    auto newerFirst = [this](CreatureFromLibrary* a, CreatureFromLibrary* b) {
        const CreatureLibraryCont* ea = Library().EntryOf(a->planet);
        const CreatureLibraryCont* eb = Library().EntryOf(b->planet);
        return (ea ? ea->lastTime() : 0) > (eb ? eb->lastTime() : 0);
    };
    std::stable_sort(planetCards.begin(), planetCards.end(), newerFirst);
    std::stable_sort(libraryCards.begin(), libraryCards.end(), newerFirst);
    engine::ui::ScrollView* scroll = list.TryGet();
    if (!scroll) return;
    const engine::ui::UiRect& area = scroll->viewport->Rect();
    const float laidOut = area.size.x;
    // The viewport may not have its size yet when the first cards are placed. A width that would
    // not hold one card is replaced by an estimate: the box's width less the list's side insets
    // and 12 more.
    const float width = laidOut > kCardWidth ? laidOut : kWindowWidth - theme::kSpacing * 4.0f - 12.0f;
    // The free width is shared by the gaps between the cards and at both edges, which is one more
    // than the cards in a row: three cards of 200 in a width of 680 would leave 80, or 20 for each
    // of four gaps. A narrow view falls back to the theme's spacing.
    const float gap = std::max(theme::kSpacing, (width - kCardsPerRow * kCardWidth) / (kCardsPerRow + 1));
    float y = theme::kSpacing;
    auto place = [&](const std::vector<CreatureFromLibrary*>& group) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            const auto column = static_cast<float>(i % kCardsPerRow);
            // A new row begins before its first card is placed. If a row held four cards, index 4
            // would move y down and start again at column 0.
            if (i > 0 && i % kCardsPerRow == 0) y += kCardHeight + theme::kSpacing;
            auto& rect = *group[i]->GetObject().GetComponent<engine::ui::RectTransform>();
            // y is counted downwards here while the anchored position grows upwards, hence the
            // minus sign. This relies on BuildCard anchoring the card at the top left corner.
            rect.anchoredPosition = {gap + column * (kCardWidth + gap), -y};
        }
        // Closes the last row, full or not, so that the next group starts below it. An empty group
        // takes no height.
        if (!group.empty()) y += kCardHeight + theme::kSpacing;
    };
    place(planetCards);
    // The divider needs cards on both sides; with one group alone, or in multiplayer, it is hidden
    // and takes up no space.
    const bool split = !SavesManager::IsMultiplayer() && !planetCards.empty() && !libraryCards.empty();
    if (engine::Object* line = divider.TryGet()) {
        line->SetActive(split);
        // The line's centre lies 10 below the end of the planet cards (half of 24, less 2), inside
        // the 24 that are added to y next.
        line->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0.0f, -(y + kDividerHeight * 0.5f - 2.0f)};
    }
    if (split) y += kDividerHeight;
    place(libraryCards);
    // The content's height sets how far the list can scroll, so it must be written after both
    // groups are placed.
    scroll->content->sizeDelta.y = y;
    SetText(countText, std::to_string(SavesManager::GetCountAllLibraryCreature(SavesManager::SaveFile())) + " / " +
                           std::to_string(SavesManager::maxCountCreature));
}

// Updates the name on the card after a rename; picture and position stay as they are. A creature
// without a card is left alone.
void LibraryWindow::RefreshCard(std::int32_t planet) {
    CreatureFromLibrary* card = CardOf(planet);
    CreatureLibraryCont* entry = Library().EntryOf(planet);
    if (card && entry) card->SetText(entry->creatureContainer->creature.name());
}

// ---- 4. The detail panel ---------------------------------------------------------------------------

void LibraryWindow::SetCreature(std::int32_t planet) {
    CreatureLibraryCont* entry = Library().EntryOf(planet);
    if (!entry) return;
    shown = planet;
    Show(detail, true);
    Creature& creature = entry->creatureContainer->creature;
    // Set without notifying, so filling the field does not count as an edit by the player.
    if (engine::ui::InputField* field = detailName.TryGet()) field->SetTextWithoutNotify(creature.name());
    SetText(detailLevel, Level(creature));
    SetText(detailDnk, Dnk(creature.statistic.totalDnk));
    SetPicture(detailIcon, nullptr);
    SetPicture(bestIcon, nullptr);
    RenderIcon(planet, PictureSide(kDetailShare), detailIcon);

    // Sharing ownership keeps the creature alive through Describe, which may add a starter
    // creature to the library. The entry pointer is not used after this, since such an addition
    // could move the entries.
    const std::shared_ptr<CreatureContainer> container = entry->creatureContainer;
    const LibraryDetail about = Library().Describe(*container);
    Show(detailBadge, about.planetBadge);
    SetText(detailError, about.errorKey.empty() ? "" : Format(about.errorKey, about.errorValue));
    // The description reports playEnabled apart from playable: the first drives the button, the
    // second decides whether the best creature is offered in its place.
    if (engine::ui::Button* play = playButton.TryGet()) play->SetInteractable(about.playEnabled);
    // The offer appears when this creature cannot be played and a best one exists to take its
    // place.
    const bool offerBest = !about.playable && about.bestPlanet.has_value();
    Show(playMaxLevel, offerBest);
    if (offerBest) {
        SetText(bestName, about.bestName);
        // A starter creature made just now joins the list too.
        if (endView && !CardOf(*about.bestPlanet))
            if (const CreatureLibraryCont* best = Library().EntryOf(*about.bestPlanet)) AddToView(*best);
        // The best creature's picture is a small one, so the card's share is used rather than the
        // detail panel's.
        RenderIcon(*about.bestPlanet, PictureSide(kCardShare), bestIcon);
    }
}

void LibraryWindow::HideDetail() {
    Click();
    Show(detail, false);
    SetPicture(detailIcon, nullptr);
}

// Closes the panel and the window by hand and restores the hidden objects, then makes the shown
// creature the one to play. The editor, if already open, is refilled in place; otherwise its scene
// is loaded.
void LibraryWindow::StartGame() {
    Click();
    // Checked before closing anything, so pressing play for a creature that no longer exists
    // leaves the screens open.
    if (!Library().EntryOf(shown)) return;
    Show(detail, false);
    Show(window, false);
    nowView = false;
    ControllObjectsOff(true);
    // Has to come before the editor is rebuilt or loaded, because the choice of creature is made
    // here and the two paths below pass no planet on.
    LibraryCreatures::StartGame(shown);
    if (MyFramework::Scenes::SceneNow() == MyFramework::Scene::Redactor && editor::Spauwn::spauwn) {
        LoadCreatureInRedactor(GetWorld());
        return;
    }
    MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::Redactor, false);
}

void LibraryWindow::LoadCreatureInRedactor(engine::World& world) {
    // Every placed part goes at once, its mirrored twin first, so the rebuild finds none of them.
    const std::vector<engine::Ref<editor::Cube>> placed = editor::AllObjects::objects;
    for (const engine::Ref<editor::Cube>& ref : placed) {
        editor::Cube* part = ref.TryGet();
        if (!part) continue;
        if (engine::Object* twin = part->child0.TryGet(); twin && !twin->BeingDestroyed()) engine::DestroyImmediate(*twin);
        // The part is resolved again because destroying the twin may have taken it along. Since
        // twins can be in the copied list too, entries that are already gone are skipped at the
        // top of the loop.
        if (editor::Cube* still = ref.TryGet(); still && !still->GetObject().BeingDestroyed())
            engine::DestroyImmediate(still->GetObject());
    }
    editor::ColorGenerator::CloseAll();
    // The rebuild is started only when the setup belongs to the world passed in, so a setup from
    // another world is left alone.
    if (editor::Spauwn* setup = editor::Spauwn::spauwn.TryGet(); setup && &setup->GetWorld() == &world) setup->StartRoutine();
    editor::CubeC::HideInterfase();
}

// Raises nothing outside the multiplayer editor. There it works from the stored creature, not from
// unsaved edits, and hands the free DNA, the creature's own total and the slot's best to
// SyncedFreeDnk.
void LibraryWindow::SyncToMaxDNA(engine::World& world) {
    if (MyFramework::Scenes::SceneNow() != MyFramework::Scene::Redactor || !SavesManager::IsMultiplayer()) return;
    const std::int32_t planet = SavesManager::GetPlanet();
    if (SavesManager::HasCreature(planet)) {
        const Creature stored = SavesManager::LoadCreature(planet, false);
        // The limit is inclusive, so a creature of level 50 is synced and one of level 49 is not.
        if (stored.statistic.level[0] >= kSyncFromLevel) {
            const std::int32_t best = SavesManager::GetMaxTotalDnk(SavesManager::SaveFile());
            const std::int32_t own = LibraryCreatures::GetTotalDNK(stored.statistic.dnk, stored.chast);
            editor::Spauwn::dnk = LibraryCreatures::SyncedFreeDnk(editor::Spauwn::dnk, own, best);
            // The balance on screen is refreshed after the static value changes, since the
            // assignment alone does not redraw it.
            editor::EditorLinks::ShowBalance(world);
        }
    }
    // The sync button is hidden even when the level was too low or no creature was stored; within
    // the multiplayer editor one press uses it up.
    if (editor::Spauwn* setup = editor::Spauwn::spauwn.TryGet())
        if (auto shaper = setup->GetObject().GetComponent<editor::MonstrChange>())
            if (engine::Object* button = shaper->syncDNACreatureButton.TryGet()) button->SetActive(false);
}

// Asks for the best creature afresh instead of reusing the one named in the panel, then makes it
// the shown creature so that StartGame can do the rest. Planet 0 stands for a creature without a
// place in the store and is refused.
void LibraryWindow::PlayMaxLevel() {
    Click();
    const std::optional<Creature> best = SavesManager::GetMaxTotalDnkCreature();
    if (!best || best->planet == 0 || !Library().EntryOf(best->planet)) return;
    shown = best->planet;
    StartGame();
}

void LibraryWindow::Rename() {
    Click();
    CreatureLibraryCont* entry = Library().EntryOf(shown);
    engine::ui::InputField* field = detailName.TryGet();
    if (!entry || !field) return;
    // The library returns the name it actually kept, which may differ from the typed one, and the
    // field is set to that result so both agree.
    const std::string stored = Library().RenameCreature(field->GetText(), *entry->creatureContainer);
    field->SetTextWithoutNotify(stored);
    RefreshCard(shown);
}

void LibraryWindow::CopyCreature() {
    Click();
    // A full library is refused before the question, so the player is not asked to confirm a copy
    // that cannot be made.
    if (Library().LibraryFull()) return;
    engine::Ref<LibraryWindow> self(this);
    // The planet is fixed at the moment of the press. shown may point to another creature by the
    // time the player answers, and the copy must be of the one that was asked about.
    const std::int32_t planet = shown;
    ScreenMessage::Message("Сохранить копию", "Да",
                           [self, planet] {
                               LibraryWindow* windowNow = self.TryGet();
                               if (!windowNow) return;
                               CreatureLibraryCont* entry = windowNow->Library().EntryOf(planet);
                               if (!entry) return;
                               // An empty result means no copy was made, and the list then stays
                               // as it is.
                               auto copy = windowNow->Library().CopyCreature(*entry->creatureContainer);
                               if (!copy) return;
                               // Before the first opening there are no cards to extend; the first
                               // build picks the copy up from the library.
                               if (windowNow->libraryViewed)
                                   if (const CreatureLibraryCont* made = windowNow->Library().EntryOf(copy->creature.planet))
                                       windowNow->AddToView(*made);
                           },
                           "Отмена", {});
}

void LibraryWindow::Delete() {
    Click();
    CreatureLibraryCont* entry = Library().EntryOf(shown);
    // The library decides whether a creature may be deleted, and a refusal ends here without a
    // message from this window.
    if (!entry || !Library().CanDelete(entry->creatureContainer->creature)) return;
    engine::Ref<LibraryWindow> self(this);
    const std::int32_t planet = shown;
    ScreenMessage::Message("Удалить существо", "Удалить",
                           [self, planet] {
                               LibraryWindow* windowNow = self.TryGet();
                               if (!windowNow) return;
                               CreatureLibraryCont* doomed = windowNow->Library().EntryOf(planet);
                               if (!doomed) return;
                               // Removing the creature can free its entry, so the container is
                               // held by a shared pointer of its own until Remove has returned.
                               const std::shared_ptr<CreatureContainer> container = doomed->creatureContainer;
                               windowNow->Library().Remove(*container);
                               if (CreatureFromLibrary* card = windowNow->CardOf(planet)) engine::Destroy(card->GetObject());
                               // Destroy need not take effect at once, so the card's reference may
                               // still resolve here. It is therefore removed by its planet number;
                               // references that are already dead go in the same pass.
                               std::erase_if(windowNow->cards, [planet](const engine::Ref<CreatureFromLibrary>& card) {
                                   return !card.TryGet() || card->planet == planet;
                               });
                               windowNow->LayOut();
                               windowNow->HideDetail();
                           },
                           "Отмена", {});
}

// ---- 5. Pictures out: share and gallery ------------------------------------------------------------

void LibraryWindow::Share() {
    Click();
    engine::Ref<LibraryWindow> self(this);
    const std::int32_t planet = shown;
    ScreenMessage::Message("Поделиться существом", "Поделиться",
                           [self, planet] {
                               if (LibraryWindow* windowNow = self.TryGet()) windowNow->MakePicture(planet, false);
                           },
                           "Назад", {});
}

void LibraryWindow::SharePreview() {
    Click();
    if (!imported) return;
    // The previewed creature is not stored: its picture is made from the record in hand.
    Creature creature = imported->creature;
    const auto record = creature_bytes::ToArray(creature, LibraryPictureFormat::versionData2Compress, ChastiTela::Current());
    const std::string name = creature.name();
    // The picture's width is worked out from the record, as the record is stored in the picture
    // and a larger one needs more room.
    TakeCreaturePicture(GetWorld(), creature, record, LibraryCreatures::GetImageWidth(record),
                        [name](const CreaturePictureResult& result) {
                            if (!result.Ok()) {
                                platform::LogWarning("library", "the creature's picture failed: " + result.error);
                                Toast("Ошибка картинки");
                                return;
                            }
                            ShareImage::Share(result.picture, Text("Попробуйте поиграть"), name, ImageFormat::PNG,
                                              [](bool shared) { Toast(shared ? "Картинка передана" : "Не удалось поделиться"); });
                        });
}

// Permission is settled before the question, so the player confirms a save that can go ahead.
void LibraryWindow::AddToGallery() {
    Click();
    engine::Ref<LibraryWindow> self(this);
    const std::int32_t planet = shown;
    ViewCheckPermission(0.0f, [self, planet] {
        ScreenMessage::Message("Сохранить в галерею", "Сохранить",
                               [self, planet] {
                                   if (LibraryWindow* windowNow = self.TryGet()) windowNow->MakePicture(planet, true);
                               },
                               "Назад", {});
    });
}

// Common path of sharing and saving: serialize the creature, render a picture that carries the
// record, then hand it to the share sheet or write it to the album. It stores nothing in the
// library and changes no card.
void LibraryWindow::MakePicture(std::int32_t planet, bool forGallery) {
    CreatureLibraryCont* entry = Library().EntryOf(planet);
    if (!entry) return;
    Creature& creature = entry->creatureContainer->creature;
    std::vector<std::uint8_t> record;
    // Serializing throws for a creature that cannot be expressed as a record; without one the
    // picture could not be imported again, so no picture is made.
    try {
        record = creature_bytes::ToArray(creature, LibraryPictureFormat::versionData2Compress, ChastiTela::Current());
    } catch (const std::exception& error) {
        platform::LogWarning("library", std::string("the creature has no record for its picture: ") + error.what());
        Toast("Ошибка картинки");
        return;
    }
    // Copied now because the creature may be renamed or deleted before the picture is ready.
    const std::string name = creature.name();
    engine::Ref<LibraryWindow> self(this);
    TakeCreaturePicture(GetWorld(), creature, record, LibraryCreatures::GetImageWidth(record),
                        [self, name, forGallery](const CreaturePictureResult& result) {
                            if (!result.Ok()) {
                                platform::LogWarning("library", "the creature's picture failed: " + result.error);
                                Toast("Ошибка картинки");
                                return;
                            }
                            if (!forGallery) {
                                ShareImage::Share(
                                    result.picture, Text("Попробуйте поиграть"), name, ImageFormat::PNG,
                                    [](bool shared) { Toast(shared ? "Картинка передана" : "Не удалось поделиться"); });
                                return;
                            }
                            // The picture is moved into shared ownership because the permission
                            // check may run several times, and its action is copied with each
                            // repeat. Sharing avoids copying the pixels and keeps them alive after
                            // this callback's result is gone.
                            auto picture = std::make_shared<platform::Image>(result.picture);
                            const std::string fileName = ShareImage::ConverName(name) + ".png";
                            if (LibraryWindow* windowNow = self.TryGet()) {
                                // Checked a second time because rendering takes a while and the
                                // permission could have been withdrawn since the question.
                                windowNow->ViewCheckPermission(0.0f, [picture, fileName] {
                                    // "Saved" only when the file is written.
                                    if (platform::DeviceGallery::Current().Save(*picture, kAlbum, fileName)) {
                                        Toast("Сохранено в гелерею", kGalleryToast, std::string(" ") + kAlbum);
                                    } else {
                                        Toast("Ошибка картинки");
                                    }
                                });
                            }
                        });
}

// Runs the action once access to files is granted. The check is a task on this component, so the
// call returns at once and the action comes at least a frame later.
void LibraryWindow::ViewCheckPermission(float wait, std::function<void()> action) {
    StartTask(PermissionTask(wait, std::move(action)));
}

// Both parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's function object would dangle after the first wait.
engine::Task LibraryWindow::PermissionTask(float wait, std::function<void()> action) {
    co_await engine::NextFrame();
    // The first check passes 0 and skips this wait. A repeat passes one second, which gives the
    // system's dialog or settings page time to come up and be answered.
    if (wait > 0.01f) co_await engine::RealSeconds(wait);
    platform::DeviceGallery& gallery = platform::DeviceGallery::Current();
    engine::Ref<LibraryWindow> self(this);
    // Restarts the whole check rather than assuming success, so a player who refuses is brought
    // back to the matching message. The loop ends when access is granted or the player goes back.
    auto again = [self, action] {
        if (LibraryWindow* windowNow = self.TryGet()) windowNow->ViewCheckPermission(1.0f, action);
    };
    switch (gallery.CheckPermission()) {
        // The one place where the action runs; on the other paths it is carried along in the
        // repeat or dropped.
        case platform::DeviceGallery::Permission::Granted: action(); break;
        case platform::DeviceGallery::Permission::MayAsk:
            ScreenMessage::Message("Необходимо разрешение на работу с файлами", "Хорошо",
                                   [again] {
                                       platform::DeviceGallery::Current().RequestPermission();
                                       again();
                                   },
                                   "Назад", {});
            break;
        case platform::DeviceGallery::Permission::Denied:
            if (gallery.CanOpenSettings()) {
                ScreenMessage::Message("Необходимо разрешение на работу с файлами в настройках", "Перейти в настройки",
                                       [again] {
                                           platform::DeviceGallery::Current().OpenSettings();
                                           again();
                                       },
                                       "Назад", {});
            } else {
                // Without a way to open the settings there is nothing to wait for: the message
                // informs the player and the action is dropped.
                ScreenMessage::Message("Необходимо разрешение на работу с файлами в настройках", "Хорошо", {});
            }
            break;
    }
}

// ---- 6. Pictures in: import, preview, plain picture ------------------------------------------------

void LibraryWindow::AddNewCreature() {
    Click();
    engine::Ref<LibraryWindow> self(this);
    ViewCheckPermission(0.0f, [self] {
        if (LibraryWindow* windowNow = self.TryGet())
            if (FileBrowser* browser = windowNow->fileManager.TryGet()) browser->View();
    });
}

// Points the browser at the game's album. When the platform has no such folder to offer, the
// browser stays where it is.
void LibraryWindow::FromGallery() {
    FileBrowser* browser = fileManager.TryGet();
    const auto album = platform::DeviceGallery::Current().AlbumFolder(kAlbum);
    if (!browser || !album) return;
    browser->ViewPath(*album);
}

// Tries to read a creature out of the chosen picture and shows the preview. If that fails for
// whatever reason, the file is treated as an ordinary picture. The work is handed to the loading
// screen.
void LibraryWindow::AddFormFile(const std::filesystem::path& path) {
    engine::Ref<LibraryWindow> self(this);
    ScreenMessage::Loading([self, path] {
        LibraryWindow* windowNow = self.TryGet();
        if (!windowNow) return;
        const bool png = IsPng(path);
        try {
            // Each obstacle is raised as an exception, so a file without a record, an unreadable
            // picture, a damaged record and an unknown part share one fallback in the catch below.
            if (!LibraryCreatures::IsCreature(path)) throw PictureCodecError("error");
            // Loaded at full size, because the record is read from the pixels and scaling would
            // destroy it. The plain view further down asks for a reduced size instead.
            const std::optional<platform::Image> picture = platform::DeviceGallery::Load(path);
            if (!picture) throw PictureCodecError("error");
            const auto record = IOJPG::GetBytes(*picture, LibraryPictureFormat::versionData2Compress,
                                                LibraryPictureFormat::typeData, !png);
            Creature creature = creature_bytes::FromArray(record, 0, false, true, ChastiTela::Current());
            if (!Acceptable(creature)) throw PictureCodecError("the picture's creature has parts the game does not know");
            // The number in the record belongs to the game that made the picture. Zero marks the
            // creature as not stored here; AddNewCreature returns the stored creature with its own
            // planet.
            creature.planet = 0;
            // imported is replaced after the checks have passed, so a picture without a usable
            // creature does not disturb the one read before it.
            windowNow->imported = std::make_shared<CreatureContainer>(std::move(creature));
            windowNow->ShowPreview();
            return;
        } catch (const std::exception& error) {
            platform::LogInfo("library", std::string("the picture carries no creature: ") + error.what());
        }
        // The failure above was merely logged. The player sees an error only if the file cannot be
        // loaded as a picture either.
        const std::optional<platform::Image> plain = platform::DeviceGallery::Load(path, PictureSide(kDetailShare));
        if (!plain) {
            Toast("Ошибка файла");
            return;
        }
        windowNow->ShowPlainPicture(*plain, path.stem().string());
    });
}

void LibraryWindow::ShowPreview() {
    if (!imported) return;
    Show(preview, true);
    Creature& creature = imported->creature;
    // Recomputed from the free DNA and the parts, so the number shown matches the parts the
    // creature really has and not a total carried in the record.
    creature.statistic.totalDnk = LibraryCreatures::GetTotalDNK(creature.statistic.dnk, creature.chast);
    SetText(previewName, creature.name());
    SetText(previewLevel, Level(creature));
    SetText(previewDnk, Dnk(creature.statistic.totalDnk));
    SetPicture(previewIcon, nullptr);
    engine::Ref<LibraryWindow> self(this);
    const int side = PictureSide(kDetailShare);
    // The creature has no library entry yet, so RenderIcon, which starts from an entry, cannot be
    // used and the render is requested directly.
    TakeImageCreature(
        GetWorld(), creature, true,
        [self](const platform::Image& picture) {
            if (LibraryWindow* windowNow = self.TryGet())
                SetPicture(windowNow->previewIcon, std::make_shared<engine::Texture>(picture));
        },
        side, side, kPictureSize, true);
}

void LibraryWindow::AddFromPreview() {
    Click();
    if (!imported || Library().LibraryFull()) return;
    engine::Ref<LibraryWindow> self(this);
    ScreenMessage::Message("Сохранить в библиотеке", "Да",
                           [self] {
                               LibraryWindow* windowNow = self.TryGet();
                               // Checked again because the window may be gone by the time the
                               // player answers. The creature added is the one in imported at that
                               // moment.
                               if (!windowNow || !windowNow->imported) return;
                               auto added = windowNow->Library().AddNewCreature(windowNow->imported->creature);
                               if (windowNow->libraryViewed)
                                   if (const CreatureLibraryCont* made = windowNow->Library().EntryOf(added->creature.planet))
                                       windowNow->AddToView(*made);
                               // The preview and then the browser are closed, which brings the
                               // player back to the list with the new card in it.
                               windowNow->HidePreview();
                               if (FileBrowser* browser = windowNow->fileManager.TryGet()) browser->Hide();
                           },
                           "Отмена", {});
}

// imported is kept; hiding clears the picture on screen but not the creature in hand.
void LibraryWindow::HidePreview() {
    Click();
    Show(preview, false);
    SetPicture(previewIcon, nullptr);
}

void LibraryWindow::ShowPlainPicture(const platform::Image& picture, const std::string& name) {
    engine::ui::RawImage* image = pictureImage.TryGet();
    if (!image) return;
    // The frame is a square; the picture keeps its shape inside it.
    const float side = kDetailPicture + 80.0f;
    // Height over width, with the width held at 1 or more to avoid dividing by zero.
    const float a = static_cast<float>(picture.height) / static_cast<float>(std::max(picture.width, 1));
    auto& rect = *image->GetObject().GetComponent<engine::ui::RectTransform>();
    // The longer side fills the square of 460. A picture of 1600 by 800 gives a = 0.5 and a size
    // of 460 by 230; one of 600 by 1200 gives a = 2 and 230 by 460.
    rect.SetSize(a > 1.0f ? glm::vec2{side / a, side} : glm::vec2{side, side * a});
    SetPicture(pictureImage, std::make_shared<engine::Texture>(picture));
    SetText(pictureName, name);
    Show(picturePanel, true);
}

void LibraryWindow::HidePicture() {
    Click();
    Show(picturePanel, false);
    // Dropping the texture here releases the window's hold on a picture that is not needed once
    // the panel is closed.
    SetPicture(pictureImage, nullptr);
}

}  // namespace vantrel::content

// ---- 7. Building the screens -----------------------------------------------------------------------

namespace vantrel::content {
namespace {

template <class T>
engine::Ref<T> RefTo(T& target) {
    // Wraps a component in the weak reference the window stores. After the component is destroyed,
    // TryGet on it gives null.
    return engine::Ref<T>(&target);
}

/// A modal panel of the window: a shade over everything and a box of the given size, hidden.
PanelBuilder ModalBox(engine::Object& canvas, const char* name, float width, float height,
                      engine::Ref<engine::Object>& holderRef) {
    auto holder = Widget(canvas, name).Fill();
    Shade(holder);
    // The reference is to the holder, not the box, so one SetActive shows or hides the shade
    // together with the panel. The holder is still active here; the calling builder switches it
    // off after filling it.
    holderRef = holder.Object().SelfRef();
    return Panel(holder, "Box").Size(width, height);
}

/// A picture frame: a raised rounded square with the picture inside it.
engine::ui::RawImage& PictureFrame(engine::Object& parent, float side, const char* name) {
    auto frame = Panel(parent, name).Size(side, side).Colour(theme::kPanelRaised);
    auto& image = Widget(frame, "Picture").Fill(6.0f).Object().AddComponent<engine::ui::RawImage>();
    // Hidden until SetPicture supplies a texture. The returned image is a child of the frame, so
    // callers that want to move the frame go through its parent.
    image.GetObject().SetActive(false);
    return image;
}

/// A title row with an icon at the top of a box.
void TitleRow(engine::Object& box, std::string_view icon, const std::string& text,
              engine::Ref<engine::ui::Text>* right = nullptr) {
    auto title = Widget(box, "Title").Row(48.0f, theme::kSpacing * 2.0f).Top(theme::kSpacing * 2.0f);
    Icon(title, icon, 34.0f).Colour(theme::kAccent).Left(0.0f);
    auto heading = Label(title, text, "Text").Style(theme::kTitle).Bold().NoWrap().Fill();
    // The left offset clears the icon, 34 wide, with 12 to spare. The right one keeps a long title
    // out of the space used by the count and the close button.
    heading.Rect().SetOffsets({46.0f, 0.0f}, {-420.0f, 0.0f});
    if (right) {
        auto count = Label(title, "", "Count")
                         .Style(theme::kBody)
                         .NoWrap()
                         .Colour(theme::kTextMuted)
                         .Align(engine::TextAlignment::Right)
                         .Fill();
        // Ends the count 230 from the right, which clears the window's close button of 210.
        count.Rect().SetOffsets({0.0f, 0.0f}, {-230.0f, 0.0f});
        *right = RefTo(count.Text());
    }
}

// x and y run right and down from the box's top left corner, so the vertical position is negated.
// The line's height is 1.6 times the font size, for example 32 for a size of 20; taller texts
// override it with Size.
LabelBuilder InfoLine(engine::Object& box, float x, float y, float width, float size) {
    auto line = Label(box, "", "Info").Style(size).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f});
    line.Size(width, size * 1.6f).At(x, -y);
    return line;
}

// Uses the same corner-based coordinates as InfoLine. The text key also serves as the object's
// name, while the label is its translation.
ButtonBuilder GridButton(engine::Object& box, std::string_view icon, std::string_view key, float x, float y,
                         float width = kRowButtonWidth) {
    auto button = IconButton(box, icon, Text(key), std::string(key)).Size(width, theme::kControlHeight);
    button.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(x, -y);
    return button;
}

void BuildWindow(engine::Object& canvas, LibraryWindow& library) {
    auto holder = Widget(canvas, "Window").Fill();
    Shade(holder);
    // The window reference covers the shade and the box, so View and Hide switch both with one
    // call. The canvas itself stays active, which lets the component's tasks go on while the
    // window is hidden.
    library.window = holder.Object().SelfRef();
    auto box = Panel(holder, "Box").Size(kWindowWidth, kWindowHeight);
    TitleRow(box, "library", Text("Библиотека"), &library.countText);
    auto close = IconButton(box, "close", Text("Закрыть"), "Close").Size(210.0f, 48.0f).Cancel();
    close.Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At(-theme::kSpacing * 2.0f, -theme::kSpacing * 2.0f);
    close.OnPress(RefTo(library), &LibraryWindow::Hide);

    auto scroll = ScrollList(box, "List").Anchor({0.0f, 0.0f}, {1.0f, 1.0f});
    scroll.Rect().SetOffsets({theme::kSpacing * 2.0f, kListBottom}, {-theme::kSpacing * 2.0f, -kListTop});
    library.list = RefTo(scroll.Scroll());
    library.cardParent = scroll.Content().SelfRef();
    auto line = Panel(scroll.Content(), "Divider").Colour(theme::kFrame);
    line.Anchor({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 0.5f});
    line.Rect().sizeDelta = {-80.0f, 3.0f};
    // Off until LayOut finds cards of both kinds.
    line.Object().SetActive(false);
    library.divider = line.Object().SelfRef();

    auto add = IconButton(box, "picture", Text("Добавить из картинки"), "AddButton").Size(380.0f, theme::kControlHeight);
    add.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(theme::kSpacing * 2.0f, theme::kSpacing * 2.0f);
    add.OnPress(RefTo(library), &LibraryWindow::AddNewCreature);
    library.addButton = add.Object().SelfRef();
    // Switched off last, after the children are in place; View is what turns it on.
    holder.Object().SetActive(false);
}

void BuildDetail(engine::Object& canvas, LibraryWindow& library) {
    const float width = 1040.0f, height = 620.0f;
    auto box = ModalBox(canvas, "CreaturePanel", width, height, library.detail);
    const float pad = theme::kSpacing * 2.0f;
    auto& picture = PictureFrame(box, kDetailPicture, "Icon");
    (*picture.GetObject().Parent()).GetComponent<engine::ui::RectTransform>()->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    {
        auto& frame = *(*picture.GetObject().Parent()).GetComponent<engine::ui::RectTransform>();
        frame.pivot = {0.0f, 1.0f};
        frame.anchoredPosition = {pad, -pad};
    }
    library.detailIcon = RefTo(picture);
    auto badge = Icon((*picture.GetObject().Parent()), "globe", 40.0f).Colour(theme::kWarm);
    badge.Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At(-10.0f, -10.0f);
    library.detailBadge = badge.Object().SelfRef();

    const float x = kDetailPicture + pad * 2.0f;
    // Width left for the right-hand column. With a spacing of 10, pad is 20, x is 420 and the
    // column is 1040 - 420 - 20 = 600.
    const float column = width - x - pad;
    // The name field and the rename button share one row: the button takes 156 (0.6 of 260), and
    // the field gets the rest of the column less one spacing.
    auto name = InputField(box, Text("Имя"), "Name")
                    .Limit(20)
                    .Size(column - kRowButtonWidth * 0.6f - theme::kSpacing, theme::kControlHeight);
    name.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(x, -pad);
    library.detailName = RefTo(name.Field());
    auto rename = IconButton(box, "edit", "", "Rename").Size(kRowButtonWidth * 0.6f, theme::kControlHeight);
    rename.Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At(-pad, -pad);
    rename.OnPress(RefTo(library), &LibraryWindow::Rename);
    library.detailLevel = RefTo(InfoLine(box, x, pad + 72.0f, column * 0.5f, theme::kTitle).Bold().Text());
    library.detailDnk = RefTo(
        InfoLine(box, x + column * 0.5f, pad + 72.0f, column * 0.5f, theme::kTitle).Colour(theme::kWarm).Text());
    auto error = InfoLine(box, x, pad + 128.0f, column, theme::kBody).Colour(theme::kWarm);
    error.Size(column, 64.0f);
    library.detailError = RefTo(error.Text());

    // The best creature, offered to play instead.
    auto best = Widget(box, "PlayMaxLevel").Size(column, 120.0f).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(x, -(pad + 196.0f));
    library.playMaxLevel = best.Object().SelfRef();
    auto& bestPicture = PictureFrame(best, 110.0f, "IconMaxCreature");
    {
        auto& frame = *(*bestPicture.GetObject().Parent()).GetComponent<engine::ui::RectTransform>();
        frame.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        frame.pivot = {0.0f, 0.5f};
    }
    library.bestIcon = RefTo(bestPicture);
    auto bestName = Label(best, "", "Name").Style(theme::kBody).Bold().NoWrap().Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f});
    bestName.Size(column - 130.0f, 36.0f).At(126.0f, -4.0f);
    library.bestName = RefTo(bestName.Text());
    auto playBest = IconButton(best, "play", Text("Играть за лучшее"), "PlayBest").Size(column - 130.0f, 52.0f);
    playBest.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(126.0f, 6.0f);
    playBest.OnPress(RefTo(library), &LibraryWindow::PlayMaxLevel);
    best.Object().SetActive(false);

    // The buttons: two columns of three.
    const float gridTop = height - pad - 3.0f * theme::kControlHeight - 2.0f * theme::kSpacing;
    // Two buttons and a gap of two spacings fill the column: at a column of 600 and a spacing of
    // 10 each button is 290 wide.
    const float buttonWidth = (column - theme::kSpacing * 2.0f) * 0.5f;
    const float second = x + buttonWidth + theme::kSpacing * 2.0f;
    const float rowStep = theme::kControlHeight + theme::kSpacing;
    auto play = GridButton(box, "play", "Играть", x, gridTop, buttonWidth).Colour(theme::kPositive);
    play.OnPress(RefTo(library), &LibraryWindow::StartGame);
    library.playButton = RefTo(play.Button());
    GridButton(box, "copy", "Копировать", second, gridTop, buttonWidth).OnPress(RefTo(library), &LibraryWindow::CopyCreature);
    GridButton(box, "share", "Поделиться", x, gridTop + rowStep, buttonWidth).OnPress(RefTo(library), &LibraryWindow::Share);
    GridButton(box, "picture", "В галерею", second, gridTop + rowStep, buttonWidth)
        .OnPress(RefTo(library), &LibraryWindow::AddToGallery);
    GridButton(box, "trash", "Удалить", x, gridTop + 2.0f * rowStep, buttonWidth)
        .Colour(theme::kDanger)
        .OnPress(RefTo(library), &LibraryWindow::Delete);
    GridButton(box, "back", "Назад", second, gridTop + 2.0f * rowStep, buttonWidth)
        .Cancel()
        .OnPress(RefTo(library), &LibraryWindow::HideDetail);
    // Hidden by default; SetCreature shows it when a card is pressed.
    library.detail->SetActive(false);
}

void BuildPreview(engine::Object& canvas, LibraryWindow& library) {
    const float width = 960.0f, height = 520.0f;
    auto box = ModalBox(canvas, "LibraryAddCreaturePanel", width, height, library.preview);
    const float pad = theme::kSpacing * 2.0f;
    auto& picture = PictureFrame(box, kDetailPicture, "Icon");
    {
        auto& frame = *(*picture.GetObject().Parent()).GetComponent<engine::ui::RectTransform>();
        frame.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        frame.pivot = {0.0f, 0.5f};
        frame.anchoredPosition = {pad, 0.0f};
    }
    library.previewIcon = RefTo(picture);
    const float x = kDetailPicture + pad * 2.0f;
    const float column = width - x - pad;
    auto heading = InfoLine(box, x, pad, column, theme::kCaption).Colour(theme::kTextMuted);
    heading.Text().SetText(Text("Существо с картинки"));
    library.previewName = RefTo(InfoLine(box, x, pad + 36.0f, column, theme::kHeading).Bold().Text());
    library.previewLevel = RefTo(InfoLine(box, x, pad + 112.0f, column, theme::kTitle).Text());
    library.previewDnk = RefTo(InfoLine(box, x, pad + 164.0f, column, theme::kTitle).Colour(theme::kWarm).Text());
    // Top edge of the lowest button. The other two are placed upwards from it in steps of one
    // control height plus one spacing.
    const float bottom = height - pad - theme::kControlHeight;
    auto add = GridButton(box, "plus", "Добавить", x, bottom - 2.0f * (theme::kControlHeight + theme::kSpacing))
                   .Colour(theme::kPositive);
    // Size replaces the default width GridButton gave, so the buttons span the whole column.
    add.Size(column, theme::kControlHeight).OnPress(RefTo(library), &LibraryWindow::AddFromPreview);
    GridButton(box, "share", "Поделиться", x, bottom - theme::kControlHeight - theme::kSpacing)
        .Size(column, theme::kControlHeight)
        .OnPress(RefTo(library), &LibraryWindow::SharePreview);
    GridButton(box, "back", "Назад", x, bottom)
        .Size(column, theme::kControlHeight)
        .Cancel()
        .OnPress(RefTo(library), &LibraryWindow::HidePreview);
    library.preview->SetActive(false);
}

void BuildPicturePanel(engine::Object& canvas, LibraryWindow& library) {
    // Must match the side used in ShowPlainPicture, which sizes the picture to fit inside this
    // square area.
    const float side = kDetailPicture + 80.0f;
    auto box = ModalBox(canvas, "ViewImagePanel", side + 320.0f, side + 48.0f, library.picturePanel);
    const float pad = theme::kSpacing * 2.0f;
    auto area = Widget(box, "Area").Size(side, side).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At(pad, 0.0f);
    auto& image = Widget(area, "Picture").Size(side, side).Object().AddComponent<engine::ui::RawImage>();
    image.GetObject().SetActive(false);
    library.pictureImage = RefTo(image);
    const float x = side + pad * 2.0f;
    const float column = 320.0f - pad * 2.0f + 20.0f;
    auto name = InfoLine(box, x, pad, column, theme::kTitle).Bold();
    name.Size(column, 120.0f);
    library.pictureName = RefTo(name.Text());
    auto note = InfoLine(box, x, pad + 130.0f, column, theme::kBody).Colour(theme::kTextMuted);
    note.Size(column, 160.0f);
    note.Text().SetText(Text("На картинке нет существа"));
    auto back = IconButton(box, "back", Text("Назад"), "Back").Size(column, theme::kControlHeight).Cancel();
    back.Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f}).At(-pad, pad);
    back.OnPress(RefTo(library), &LibraryWindow::HidePicture);
    library.picturePanel->SetActive(false);
}

}  // namespace

engine::Ref<CreatureFromLibrary> BuildCard(engine::Object& parent) {
    auto card = TextButton(parent, "", "CreatureFromLibrary")
                    .Colour(theme::kPanelRaised)
                    .Size(LibraryWindow::kCardWidth, LibraryWindow::kCardHeight);
    // LayOut writes positions measured from the top left corner and depends on this anchor and
    // pivot.
    card.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f});
    auto& button = card.Object().AddComponent<CreatureFromLibrary>();
    auto frame = Widget(card, "Frame").Size(kCardPicture, kCardPicture).Top(10.0f);
    auto& picture = Widget(frame, "Icon").Fill().Object().AddComponent<engine::ui::RawImage>();
    // Picture, badge and name ignore the pointer so that a press on them reaches the card's button
    // underneath.
    picture.raycastTarget = false;
    picture.GetObject().SetActive(false);
    button.icon = RefTo(picture);
    auto badge = Icon(frame, "globe", 30.0f).Colour(theme::kWarm);
    badge.Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At(-4.0f, -4.0f);
    badge.Image().raycastTarget = false;
    button.planetBadge = badge.Object().SelfRef();
    auto name = Label(card, "", "Name").Style(theme::kBody).NoWrap().Align(engine::TextAlignment::Centre);
    name.Anchor({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f});
    name.Rect().sizeDelta = {-16.0f, 34.0f};
    name.Rect().anchoredPosition = {0.0f, 8.0f};
    name.Text().raycastTarget = false;
    button.text = RefTo(name.Text());
    card.OnPress(RefTo(button), &CreatureFromLibrary::StartGame);
    return RefTo(button);
}

// Creates the canvas with every panel of the library on it, hidden. Later children are drawn above
// earlier ones, so the order of the calls below decides which panel covers which.
LibraryWindow& LibraryWindow::Build(engine::World& world) {
    auto canvas = ScreenCanvas(world, kObjectName).Order(kWindowOrder);
    auto& library = canvas.Object().AddComponent<LibraryWindow>();
    BuildWindow(canvas, library);
    BuildDetail(canvas, library);
    // The browser under the panels it opens.
    library.fileManager = RefTo(BuildFileBrowser(canvas, library));
    BuildPreview(canvas, library);
    BuildPicturePanel(canvas, library);
    // The tutorial of the first opening, inactive until the library button starts it.
    engine::Object& tutorial = world.CreateObject("LibraryTraining", &canvas.Object());
    // Switched off before the component is added, so the tutorial cannot start until its text,
    // save key and ending are set.
    tutorial.SetActive(false);
    auto& slides = tutorial.AddComponent<Training>();
    slides.trainingTextInFile = kTrainingText;
    slides.trainingSave = kTrainingSave;
    // Hands control back to the window: when the slides end, or were seen before, the opening goes
    // on in ViewLibraryEnd.
    slides.endTraining.emplace_back(RefTo(library), &LibraryWindow::ViewLibraryEnd);
    library.training = RefTo(slides);
    return library;
}

// ---- 8. The share sheet and installing ----------------------------------------------------------

namespace {

/// The share sheet of the desktop build: the picture and its text, to share or not.
class ShareSheet : public engine::Component {
public:
    // Receives true for sharing and false for cancelling, and is called at most once.
    std::function<void(bool)> answer;
    void Share() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool share) {
        MyFramework::GameConstants::PlayPressButtonSound();
        // The function is moved out before the sheet is destroyed, because it must outlive the
        // component that holds it. Clearing the member means a second press before the destruction
        // takes effect finds no answer to give.
        auto reply = std::move(answer);
        answer = {};
        engine::Destroy(GetObject());
        if (reply) reply(share);
    }
};

void ShowShareSheet(const platform::Image& picture, const std::string& text, std::function<void(bool)> answer) {
    // The share call brings no world along, so the catalogue's scene supplies one. Without it no
    // sheet can be shown, and the caller is told at once that nothing was shared.
    ChastiTelaScene* catalogue = ChastiTelaScene::chasti.TryGet();
    if (!catalogue) {
        answer(false);
        return;
    }
    auto canvas = ScreenCanvas(catalogue->GetWorld(), "ShareSheet").Order(kShareSheetOrder);
    auto& sheet = canvas.Object().AddComponent<ShareSheet>();
    sheet.answer = std::move(answer);
    Shade(canvas);
    auto box = Panel(canvas, "Box").Size(720.0f, 420.0f);
    TitleRow(box, "share", Text("Поделиться"));
    auto& image = PictureFrame(box, 300.0f, "Picture");
    {
        auto& frame = *(*image.GetObject().Parent()).GetComponent<engine::ui::RectTransform>();
        frame.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        frame.pivot = {0.0f, 0.0f};
        frame.anchoredPosition = {theme::kSpacing * 2.0f, theme::kSpacing * 2.0f};
    }
    // The sheet displays a copy reduced to fit 512; the picture that is shared is not touched. The
    // scaled copy would be of no use for sharing, since scaling ruins the record in the pixels.
    image.texture = std::make_shared<engine::Texture>(platform::ScaledToFit(picture, 512));
    image.GetObject().SetActive(true);
    auto line = InfoLine(box, 348.0f, 92.0f, 340.0f, theme::kBody);
    line.Size(340.0f, 150.0f);
    line.Text().SetText(text);
    auto share =
        IconButton(box, "share", Text("Поделиться"), "Share").Size(340.0f, theme::kControlHeight).Colour(theme::kPositive);
    // Sits above the cancel button: two spacings of margin, the button's height and one more
    // spacing between them.
    share.Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f}).At(-theme::kSpacing * 2.0f, theme::kSpacing * 3.0f + theme::kControlHeight);
    share.OnPress(RefTo(sheet), &ShareSheet::Share);
    auto cancel = IconButton(box, "close", Text("Отмена"), "Cancel").Size(340.0f, theme::kControlHeight).Cancel();
    cancel.Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f}).At(-theme::kSpacing * 2.0f, theme::kSpacing * 2.0f);
    cancel.OnPress(RefTo(sheet), &ShareSheet::Cancel);
}

}  // namespace

// Connects the library to the rest of the game and belongs in the start-up, before something calls
// openLibrary or shares a picture. No screen is created here; the window is built at its first
// opening.
void InstallLibraryScreens(platform::DeviceGallery::PermissionSetting permission) {
    platform::DeviceGallery::Current().Configure({}, permission);
    ShareImage::SetSheet(ShowShareSheet);
    ChastiTelaScene::openLibrary = [](engine::World& world) { LibraryWindow::Of(world).ViewLibrary(); };
}

}  // namespace vantrel::content
