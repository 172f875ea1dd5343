/*
 * Takes the player out of a game scene and, when a match is left for the editor, puts the bonus
 * offer in front of that step. The navigation hands Adv a final action that loads the editor; the
 * offer ends at once or stays open until it is declined or a video is watched, and these ways all
 * run through Hide, which starts the action. The gap between the static counters startdnk and
 * nowdnk decides whether there is an offer and how large the bonus is.
 */
#include "ui/services/navigation.h"

#include "creature/combat/mob_generator.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/ads/ads_manager.h"
#include "framework/core/game_constants.h"
#include "framework/core/my_corutine.h"
#include "framework/core/platform_random.h"
#include "framework/scenes/scenes.h"
#include "framework/text/localization.h"
#include "platform/log/log_sink.h"
#include "storage/saves/creature_store.h"
#include "ui/services/consented_video.h"
#include "world/spawn/respaun.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace vantrel {
namespace {

using MyFramework::Scene;
using MyFramework::Scenes;

constexpr std::int32_t kLeastBonus = 5;
constexpr std::int32_t kLeastEarned = 4;

// The two markers may stand in either order: 40 and -10 become the range from -10 to 40.
float Between(float a, float b) { return MyFramework::PlatformRandom::Range(std::min(a, b), std::max(a, b)); }

void SetTimeScale(double scale) {
    if (engine::Runtime::Exists()) engine::Runtime::Current().GetWorld().Time().SetTimeScale(scale);
}

/// The editor has loaded behind the loading screen: the spawner of the scene left offers its
/// bonus, or the editor opens at once.
void OfferLeavingBonus() {
    // With no spawner, or one without a Respaun, nobody would offer a bonus, so the loaded editor
    // is activated here. Otherwise this function leaves the next step to GetBonus.
    engine::Ref<engine::Object> spawner = engine::Runtime::Current().GetWorld().Find(GenerationMobs::kObjectName);
    if (Respaun* respaun = spawner ? spawner->GetComponent<Respaun>().TryGet() : nullptr) {
        respaun->GetBonus();
        return;
    }
    Scenes::SetSceneAsyncActivate();
}

}  // namespace

// ---- The offer -----------------------------------------------------------------------------------

std::int32_t Adv::Bonus(std::int32_t earned) {
    // Earned 11 gives 5.5, rounded to 6; earned 13 gives 6.5, also rounded to 6. Earned 5 gives
    // 2.5, rounded to 2 and lifted to 5. Earned 1 rounds to 0 and stays there, since the floor
    // applies only from 1 up.
    const float half = float(earned) * 0.5f;
    auto bonus = std::int32_t(std::nearbyint(half));  // ties to even in the default rounding mode
    if (bonus >= 1 && bonus < kLeastBonus) bonus = kLeastBonus;
    return bonus;
}

void Adv::Init(FinalAction final, bool lobby) {
    if (engine::ui::Image* backdrop = background.TryGet()) backdrop->SetEnabled(false);
    // Stored before the check below, because Hide runs it even when nothing is offered.
    finalAction = std::move(final);
    toLobby = lobby;
    leftMatch = false;
    const std::int32_t earned = nowdnk - startdnk;
    // With startdnk at 20, a nowdnk of 24 offers nothing, while 25 offers a bonus of 5. A start
    // below 1 offers nothing, however much was earned.
    if (earned <= kLeastEarned || startdnk < 1) {
        Hide();
        return;
    }
    const std::int32_t bonus = Bonus(earned);
    SavesManager::SaveNowCreature();
    if (engine::ui::Text* line = title.TryGet())
        line->SetText(MyFramework::LocalizedText(kTitleKey) + std::to_string(bonus) + MyFramework::LocalizedText(kTitleEndKey));
    opened = true;
    GetObject().SetActive(true);
    // The watch button stands somewhere new between its two markers (widgets of one panel), so
    // that it is pressed by choice rather than by habit.
    const engine::ui::RectTransform* low = min.TryGet();
    const engine::ui::RectTransform* high = max.TryGet();
    // The button keeps its place when it or one of the markers is not set.
    if (engine::ui::RectTransform* watch = target.TryGet(); watch && low && high) {
        const glm::vec2 a = low->anchoredPosition;
        const glm::vec2 b = high->anchoredPosition;
        const float x = Between(a.x, b.x);
        const float y = Between(a.y, b.y);
        watch->anchoredPosition = {x, y};
    }
}

void Adv::View() {
    // Leaving the match twice would return to the lobby twice: once an offer, retries included.
    if (!leftMatch) {
        leftMatch = true;
        if (leaveMatch) leaveMatch(toLobby);
    }
    if (engine::ui::Image* backdrop = background.TryGet()) backdrop->SetEnabled(true);
    // The callbacks run later, when the offer may be gone, so they hold a Ref and look it up again
    // instead of keeping a bare pointer.
    engine::Ref<Adv> self(*this);
    MyFramework::MyCorutine::AddActionInMainThread(
        [self] {
            ConsentedVideo::ShowRewardedVideo(
                kPlacement,
                [self] {
                    if (Adv* offer = self.TryGet()) offer->Action();
                },
                [self] {
                    if (Adv* offer = self.TryGet()) offer->Failed();
                });
        },
        MyFramework::MyCorutine::Type::All, kVideoDelayMs, 0);
}

void Adv::Failed() {
    // Going through Action also closes the offer, just as after a watched video.
    if (localModerator) {
        Action();
        return;
    }
    Respaun::ErrorAds();  // the offer stays open: the player may try again or decline
}

void Adv::Action() {
    try {
        // Worked out afresh from the counters, so it has to come before Hide, which makes them
        // equal and would leave a bonus of 0.
        const std::int32_t bonus = Bonus(nowdnk - startdnk);
        if (bonus > 0 && startdnk >= 1)
            SavesManager::AddDNKCreature(startPlanet, 0, bonus, SavesManager::DnaSource::RewardedVideo, 0, true);
        SavesManager::SaveNowCreature();
    } catch (const std::exception& error) {
        platform::LogWarning("Adv", std::string("the bonus was not booked: ") + error.what());
    }
    // Outside the try block, so a booking that throws is logged and the player still moves on to
    // the next scene.
    Hide();
}

void Adv::Hide() {
    GetObject().SetActive(false);
    opened = false;
    startdnk = nowdnk;  // the same DNA is never offered twice
    // The exchange empties finalAction before the call, so another Hide, even one made from inside
    // the action, does not run it again.
    if (FinalAction final = std::exchange(finalAction, {})) final();
}

// ---- Navigation ----------------------------------------------------------------------------------

void Bddg::OnCreated() {
    // Each Bddg that is created overwrites both statics, so they refer to the latest one.
    bddg = engine::Ref<Bddg>(*this);
    advS = adv;
}

void Bddg::ToRedFromGame() {
    // A press while a load is running is ignored, so it cannot start a second one.
    if (Scenes::Loading()) return;
    MyFramework::GameConstants::PlayPressButtonSound();
    Respaun::sceneOff = true;  // before the load: the single game must not reload itself on the way out
    Scenes::LoadSceneAsync(Scene::Redactor, true, OfferLeavingBonus);
    SetTimeScale(1.0);
}

void Bddg::ToRed() {
    MyFramework::GameConstants::PlayPressButtonSound();
    SetTimeScale(1.0);
    Scenes::LoadSceneAsync(Scene::Redactor, true);
}

void Bddg::ToRedFromMulti() { ToRedFromMulti({}); }

void Bddg::ToRedFromMulti(std::function<void()> leaving) {
    MyFramework::GameConstants::PlayPressButtonSound();
    // The action owns leaving, as it may run long after this call has returned, once the offer
    // closes.
    auto toEditor = [leaving = std::move(leaving)] {
        if (leaving) leaving();
        SavesManager::UpdateTimePlanet(SavesManager::GetPlanet());
        SetTimeScale(1.0);
        Scenes::LoadSceneAsync(Scene::Redactor, true);
    };
    // View later passes this false on to leaveMatch. Without an Adv the action runs directly, so
    // the editor is still reached.
    if (Adv* offer = adv.TryGet()) offer->Init(toEditor, false);
    else toEditor();
}

void Bddg::ToMainMenu01() {
    MyFramework::GameConstants::PlayPressButtonSound();
    SetTimeScale(1.0);
    Scenes::LoadSceneAsync(Scene::MainMenu, true);
}

// Unlike ToMainMenu01, this leaves the time scale as it is.
void Bddg::ToMainMenu() {
    MyFramework::GameConstants::PlayPressButtonSound();
    Scenes::LoadSceneAsync(Scene::MainMenu, true);
}

void Bddg::ToUnivers() {
    MyFramework::GameConstants::PlayPressButtonSound();
    Scenes::LoadSceneAsync(Scene::Universe, true);
}

}  // namespace vantrel
