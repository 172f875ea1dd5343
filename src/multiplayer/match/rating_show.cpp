/*
 * Switches the match screen between its layouts with and without the scoreboard. `on` holds the
 * wanted state and `Set` carries it out, so changing `on` alone has no visible effect until `Set`
 * runs. The delayed hide relies on that gap: `Off` leaves `on` false and a task calls `Set` later.
 * The static calls act on the registered instance and do nothing without one.
 */
#include "multiplayer/match/rating_show.h"

#include "creature/combat/specifications.h"
#include "creature/model/achievements.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/localization.h"
#include "multiplayer/match/local_gamer.h"
#include "multiplayer/match/network_pregraga.h"

namespace vantrel::multiplayer {
namespace {

constexpr float kHiddenBoardScale = 0.01f;

/// Moves `moved` to `place`: a widget takes the place's anchoring (the two share a parent), any
/// other object its world position.
void PlaceAt(const engine::Ref<engine::Object>& moved, const engine::Ref<engine::Object>& place) {
    engine::Object* object = moved.TryGet();
    engine::Object* target = place.TryGet();
    if (object == nullptr || target == nullptr) return;
    engine::ui::RectTransform* rect = object->GetComponent<engine::ui::RectTransform>().TryGet();
    const engine::ui::RectTransform* at = target->GetComponent<engine::ui::RectTransform>().TryGet();
    // Anchoring can be copied only between two widgets; if either side lacks a rect, the world
    // position is used.
    if (rect == nullptr || at == nullptr) {
        object->transform.SetPosition(target->transform.Position());
        return;
    }
    rect->SetAnchors(at->anchorMin, at->anchorMax);
    rect->pivot = at->pivot;
    rect->anchoredPosition = at->anchoredPosition;
}

}  // namespace

void SetupRaiting::OnEnable() {
    rs = engine::Ref<SetupRaiting>(this);
    // The board comes with the match screen: it starts as the room stands.
    const NetworkPregraga* room = NetworkPregraga::networkPregraga.TryGet();
    // Without a room the board starts hidden.
    on = room != nullptr && room->PlayerCount() >= 2;
    Set();
}

void SetupRaiting::OnDestroyed() {
    if (rs.TryGet() == this) {
        rs = {};
        // The static flags outlive this object, so they are reset here; otherwise they would go on
        // reporting a visible board.
        onBool = false;
        Specifications::scoreboardShown = false;
    }
}

void SetupRaiting::On() {
    SetupRaiting* self = rs.TryGet();
    if (self == nullptr) return;
    self->on = true;
    // Without this a hide already under way would still post its notice and reset the factors.
    self->en.Stop();
    self->Set();
}

void SetupRaiting::Off() {
    SetupRaiting* self = rs.TryGet();
    if (self == nullptr) return;
    // `Set` runs while `on` is true, so the board shows at once. `on` then turns false without
    // another `Set`, which leaves the board and `onBool` as they are until `HideLater` applies it.
    self->on = true;
    self->Set();
    self->on = false;
    // A repeated call restarts the wait: calls at seconds 0 and 6 hide the board at 16, not at 10.
    self->en.Stop();
    self->en = self->StartTask(self->HideLater());
}

engine::Task SetupRaiting::HideLater() {
    co_await engine::Seconds(kHideSeconds);
    Statistic::AddMessage(MyFramework::LocalizedText(kEmptyRoomKey));
    // Applies the false that `Off` left in `on`.
    Set();
    if (LocalGamer* gamer = LocalGamer::localGamer.TryGet()) {
        gamer->SetKoefDamage(1);
        gamer->SetKoefResist(1);
    }
}

void SetupRaiting::Set() {
    const float scale = on ? 1.0f : 0.0f;
    for (const auto& ref : activeObjects) {
        engine::Object* object = ref.TryGet();
        if (object == nullptr) break;
        object->transform.SetLocalScale(glm::vec3(scale));
    }
    onBool = on;
    Specifications::scoreboardShown = on;
    if (engine::Object* name = nameRoom.TryGet()) name->SetActive(!on);
    PlaceAt(tr1, on ? tr1_0 : tr1_1);
    PlaceAt(tr2, on ? tr2_0 : tr2_1);
    if (engine::Object* board = ratingScale.TryGet()) board->transform.SetLocalScale(glm::vec3(on ? 1.0f : kHiddenBoardScale));
}

}  // namespace vantrel::multiplayer
