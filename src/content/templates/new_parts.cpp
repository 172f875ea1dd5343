#include "content/templates/new_parts.h"

#include "content/ui/widget_builders.h"
#include "creature/scene/creature_photo.h"
#include "framework/core/game_constants.h"
#include "framework/ui-effects/message_texts.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"

#include <algorithm>
#include <memory>

namespace vantrel::content {

std::vector<std::int32_t> NewPartOpen::NewParts;

namespace {

constexpr int kNoticeOrder = 80;
constexpr int kColumns = 8;
constexpr float kCell = 136.0f;
constexpr float kCellHeight = 176.0f;
constexpr float kGap = 12.0f;
constexpr float kHeader = 112.0f;
constexpr float kFooter = 92.0f;

using Mirror = ChastParameters::Mirror;

/// A small plain body in soft sand carrying only the part, pointing up out of its head, for the
/// part's picture.
Creature PartOnPlainBody(std::int32_t id) {
    const Colour sand{0.96f, 0.82f, 0.58f, 1}, marks{0.82f, 0.52f, 0.38f, 1}, rim{1.0f, 0.95f, 0.85f, 1};
    TeloParameters body(MaterialCollectionKey(2, sand, marks, marks, 1.0f, false, 0.45f, 0.5f, rim, 0, false), 0.5f,
                        {1, 1, 1, 1, 1, 1});
    MaterialCollectionKey key(0, sand, {0.95f, 0.62f, 0.42f, 1}, {0.72f, 0.36f, 0.32f, 1}, 1.0f, false, 0.45f, 1, rim, 0, false);
    ChastParameters part(id, {0, 0.62f, 0}, {-90, 90, 0}, 1.7f, 0, Mirror::Left, 1, {key, key});
    return Creature(body, {part}, StatisticsCreature{}, "", 1, false);
}

}  // namespace

void ViewImages::View(std::span<const std::int32_t> catalogueIndices) {
    NewPartOpen::NewParts.assign(catalogueIndices.begin(), catalogueIndices.end());
    if (canvas) engine::Destroy(*canvas);
    const int count = int(NewPartOpen::NewParts.size());
    const int columns = std::clamp(count, 1, kColumns);
    const int rows = (count + kColumns - 1) / kColumns;
    const float width = std::max(float(columns) * kCell + float(columns + 1) * kGap, 2 * theme::kButtonWidth);
    const float height = kHeader + float(rows) * (kCellHeight + kGap) + kFooter;

    auto screen = ScreenCanvas(GetWorld(), "NewParts").Order(kNoticeOrder);
    canvas = screen.Object().SelfRef();
    picturesWaiting = 0;
    framesWaited = 0;
    Shade(screen);
    auto panel = Panel(screen, "Panel").Size(width, height);
    Label(panel, MyFramework::message_texts::LookUp("Новые части"), "Title")
        .Style(theme::kTitle).Bold().Align(engine::TextAlignment::Centre).Top(22).Size(width - 40, 40);
    Label(panel, MyFramework::message_texts::LookUp("Новые части: пояснение"), "Hint")
        .Style(theme::kCaption).Colour(theme::kTextMuted).Align(engine::TextAlignment::Centre).Top(66).Size(width - 40, 30);
    const ChastiTela& catalogue = ChastiTela::Current();
    for (int i = 0; i < count; ++i) {
        const std::int32_t index = NewPartOpen::NewParts[std::size_t(i)];
        const int row = i / kColumns;
        const int inRow = std::min(count - row * kColumns, kColumns);
        const float x = (float(i % kColumns) - float(inRow - 1) * 0.5f) * (kCell + kGap);
        const float y = height * 0.5f - kHeader - kCellHeight * 0.5f - float(row) * (kCellHeight + kGap);
        auto cell = Panel(panel, "Part").Size(kCell, kCellHeight).At(x, y).Colour(theme::kPanelRaised);
        const Cube* entry = catalogue.Entry(index + 1);
        Label(cell, entry ? entry->name0 : std::string(), "Name")
            .Style(theme::kCaption).Align(engine::TextAlignment::Centre).Bottom(8).Size(kCell - 12, 40);
        Picture(cell, index);
    }
    TextButton(panel, MyFramework::message_texts::LookUp("Ок"), "Close")
        .Bottom(24).Size(theme::kButtonWidth, theme::kControlHeight)
        .OnPress(*this, &ViewImages::Close);
    screen.Object().SetActive(false);
}

void ViewImages::OnFrame() {
    if (framesWaited < 0) return;
    if (picturesWaiting > 0 && ++framesWaited <= kMaxWaitFrames) return;
    framesWaited = -1;
    if (canvas) canvas->SetActive(true);
}

void ViewImages::Picture(engine::Object& cell, std::int32_t index) {
    auto frame = Panel(cell, "Picture").Size(kCell - 20, kCell - 20).Top(10).Colour({1, 1, 1, 0});
    engine::Ref<engine::ui::Image> image(&frame.Image());
    engine::Ref<ViewImages> self(this);
    auto show = [image, self](const platform::Image& picture) {
        if (self) self->picturesWaiting = std::max(self->picturesWaiting - 1, 0);
        if (!image) return;
        image->sprite = engine::Sprite{};  // the whole picture, in place of the panel's rounded frame
        image->sprite.texture = std::make_shared<engine::Texture>(picture);
        image->type = engine::ui::ImageType::Simple;
        image->preserveAspect = true;
        image->colour = {1, 1, 1, 1};
    };
    if (TakeImageCreature(GetWorld(), PartOnPlainBody(index + 1), true, show, kPictureSize, kPictureSize, 1.85f, true)) ++picturesWaiting;
}

void ViewImages::Close() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (MyFramework::MyPlayerPrefs::IsLoaded()) {
        const std::int32_t planet = SavesManager::GetPlanet();
        SavesManager::SetLevelRedactor(std::max(SavesManager::GetLevel(planet), 1), planet);
        SavesManager::SaveNowCreature();
    }
    NewPartOpen::NewParts.clear();
    if (canvas) engine::Destroy(*canvas);
    engine::Destroy(GetObject());
}

engine::Object& BuildNewPartNotice(engine::World& world) {
    engine::Object& notice = world.CreateObject(ChastiTelaScene::kNewPartObjectName);
    notice.AddComponent<ViewImages>();
    return notice;
}

}  // namespace vantrel::content
