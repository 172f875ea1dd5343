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

// The picture's body and part, and the picture's half height in world units.
constexpr float kBodyLength = 0.2f;
constexpr float kBodyWidth = 0.6f;
constexpr float kPartAlong = 0.45f;
constexpr float kPartScale = 2.2f;
constexpr float kPictureHalfHeight = 2.4f;  ///< room for the longest part; the picture is framed on it after

/// The smallest plain body in soft sand carrying only the part, large, pointing up out of its
/// head, for the part's picture: the part is what the picture is of.
Creature PartOnPlainBody(std::int32_t id) {
    const Colour sand{0.96f, 0.82f, 0.58f, 1}, marks{0.82f, 0.52f, 0.38f, 1}, rim{1.0f, 0.95f, 0.85f, 1};
    TeloParameters body(MaterialCollectionKey(2, sand, marks, marks, 1.0f, false, 0.45f, 0.5f, rim, 0, false), kBodyLength,
                        {kBodyWidth, kBodyWidth, kBodyWidth, kBodyWidth, kBodyWidth, kBodyWidth});
    MaterialCollectionKey key(0, sand, {0.95f, 0.62f, 0.42f, 1}, {0.72f, 0.36f, 0.32f, 1}, 1.0f, false, 0.45f, 1, rim, 0, false);
    ChastParameters part(id, {0, kPartAlong, 0}, {-90, 90, 0}, kPartScale, 0, Mirror::Left, 1, {key, key});
    return Creature(body, {part}, StatisticsCreature{}, "", 1, false);
}

/// Alpha above this counts as drawn (the soft edges' faintest trace does not).
constexpr std::uint8_t kDrawnAlpha = 8;
constexpr int kPictureMargin = 6;

}  // namespace

platform::Image FramedOnContent(const platform::Image& picture, int margin) {
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.Pixel(x, y)[3] > kDrawnAlpha) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return picture;
    const int side = std::max(right - left, bottom - top) + 1 + 2 * std::max(margin, 0);
    const int fromX = (left + right + 1 - side) / 2, fromY = (top + bottom + 1 - side) / 2;
    platform::Image framed(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (picture.Contains(fromX + x, fromY + y)) std::copy_n(picture.Pixel(fromX + x, fromY + y), 4, framed.Pixel(x, y));
    return framed;
}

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
    auto panel = Panel(screen, "Panel").Size(width, height).Colour(theme::kPopup);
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
        image->sprite.texture = std::make_shared<engine::Texture>(FramedOnContent(picture, kPictureMargin));
        image->type = engine::ui::ImageType::Simple;
        image->preserveAspect = true;
        image->colour = {1, 1, 1, 1};
    };
    if (TakeImageCreature(GetWorld(), PartOnPlainBody(index + 1), true, show, kPictureSize, kPictureSize, kPictureHalfHeight,
                          true))
        ++picturesWaiting;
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
