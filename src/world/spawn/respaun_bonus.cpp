// The leaving bonus: when the player goes from a planet to the editor, half the DNA the visit
// earned is offered for watching a rewarded video.
#include "creature/combat/specifications.h"
#include "creature/model/float_conversions.h"
#include "creature/scene/creature_spawn.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/placements.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_debug.h"
#include "framework/scenes/loading_screen.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "storage/saves/creature_store.h"
#include "ui/services/consented_video.h"
#include "world/spawn/respaun.h"

#include <string>

namespace vantrel {
namespace {

constexpr const char* kBonusText = "DnkBonus";
constexpr const char* kWatchAndGet = "Посмотрите видео и получите ";
constexpr const char* kBonusPoints = " бонусных очков";
constexpr const char* kSomethingWrong = "Что-то пошло не так";
constexpr const char* kOk = "Хорошо";

std::string Text(const char* key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

/// The DNA of the player's creature `monstr`, 0 when it has no statistics.
std::int32_t DnaOf(const engine::Ref<engine::Object>& monstr) {
    engine::Object* object = monstr.TryGet();
    if (!object) return 0;
    auto specification = object->GetComponent<Specifications>();
    return specification ? specification->dnk : 0;
}

}  // namespace

std::int32_t Respaun::BonusFor(std::int32_t earned) {
    const std::int32_t bonus = RoundHalfEvenToInt32(double(bonusKoef) * double(earned));
    if (bonus >= 1 && bonus < kLeastBonus) return kLeastBonus;
    return bonus;
}

void Respaun::GetBonus() {
    monstrO = GetWorld().Find(NewSpawn::kObjectName);
    std::int32_t bonus = dnk0 == 0 ? 0 : BonusFor(DnaOf(monstrO) - dnk0);
    SavesManager::SaveNowCreature();
    if (bonus <= 0) {
        dnk0 = 0;
        MyFramework::Scenes::SetSceneAsyncActivate();
        return;
    }
    if (engine::Object* monstr = monstrO.TryGet()) monstr->SetActive(false);
    engine::Object* panel = bunusButt.TryGet();
    if (!panel) {
        // Without its panel the bonus cannot be offered: the editor opens as if none were due.
        MyFramework::MyDebug::Log("Respaun: no bonus panel in the scene; the editor opens without the offer",
                                  MyFramework::MyDebug::LogViewType::Mini);
        dnk0 = 0;
        MyFramework::Scenes::SetSceneAsyncActivate();
        return;
    }
    // Under the loading screen, which stays across the change, so that it is drawn above it;
    // the screen goes under the video and the message box the offer may open.
    if (auto* screen = MyFramework::LoadingScreen::loadingScreen.TryGet()) {
        panel->SetParent(&screen->GetObject(), false);
        if (auto canvas = screen->GetObject().GetComponent<engine::ui::Canvas>()) {
            screenOrder = canvas->sortOrder;
            canvas->sortOrder = offerScreenOrder;
        }
    }
    panel->SetActive(true);
    if (auto label = panel->Find(kBonusText))
        if (auto text = label->GetComponent<engine::ui::Text>())
            text->SetText(Text(kWatchAndGet) + std::to_string(bonus) + Text(kBonusPoints));
}

void Respaun::RedBonus() {
    MyFramework::GameConstants::PlayPressButtonSound();
    engine::Ref<Respaun> self(this);
    ConsentedVideo::ShowRewardedVideo(
        MyFramework::Placements::DoublePoints,
        [self] {
            if (Respaun* spawner = self.TryGet()) spawner->RedBonusYes();
        },
        [] { ErrorAds(); });
}

void Respaun::RedBonusYes() {
    const std::int32_t bonus = BonusFor(DnaOf(monstrO) - dnk0);
    if (bonus > 0 && dnk0 >= 1) {
        SavesManager::AddDNKCreature(SavesManager::GetPlanet(), 0, bonus, SavesManager::DnaSource::RewardedVideo, 0, false);
        SavesManager::SaveNowCreature();
    }
    Red();
}

void Respaun::Red() {
    MyFramework::GameConstants::PlayPressButtonSound();
    dnk0 = 0;
    if (engine::Object* panel = bunusButt.TryGet()) {
        panel->SetParent(nullptr, false);
        GetWorld().Destroy(*panel);
    }
    bunusButt = {};
    if (screenOrder)
        if (auto* screen = MyFramework::LoadingScreen::loadingScreen.TryGet())
            if (auto canvas = screen->GetObject().GetComponent<engine::ui::Canvas>()) canvas->sortOrder = *screenOrder;
    screenOrder.reset();
    MyFramework::Scenes::SetSceneAsyncActivate();
}

void Respaun::ErrorAds() { MyFramework::ScreenMessage::MessageWithPause(kSomethingWrong, kOk, {}); }

}  // namespace vantrel
