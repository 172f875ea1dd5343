/*
 * Fills one button in either of two roles and leaves behind the state from which `Press` picks
 * what to do. The party form of `Config` stores a callable in `action`; the creature form empties
 * it and stores the ids and the vote flag that `Press` passes to the detail view. Both get their
 * portrait through `TakePortrait`, which puts the texture into the image from a callback.
 */
#include "multiplayer/social/party_creature_button.h"

#include <algorithm>
#include <memory>

#include "creature/model/creature_bytes.h"
#include "creature/scene/creature_photo.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/my_screen.h"
#include "framework/text/device_format.h"
#include "framework/text/localization.h"
#include "multiplayer/social/party_creature_view.h"
#include "multiplayer/social/vote_share.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {

int PartyCreatureButton::PictureSide(float share) {
    const float side = float(MyFramework::MyScreen::height) * share;
    // The cast drops the fraction: a height of 1079 at a share of 0.15 is 161.85 and gives 161.
    // The lower bound of 1 keeps a zero height from asking for a picture without pixels.
    return std::max(1, int(side));
}

void PartyCreatureButton::TakePortrait(engine::World& world, const Creature& creature,
                                       const engine::Ref<engine::ui::RawImage>& image, int side) {
    TakeImageCreature(
        world, creature, false,
        [image](const platform::Image& picture) {
            // The lambda holds a copy of the `Ref`, not a pointer, and asks again when the picture
            // comes, so an image that is gone by then just drops it.
            engine::ui::RawImage* shown = image.TryGet();
            if (shown == nullptr) return;
            shown->texture = std::make_shared<engine::Texture>(picture);  // the old one goes with it
            shown->colour = glm::vec4(1.0f);
        },
        side, side, kPictureZoom, false);
}

void PartyCreatureButton::Config(const std::string& name, std::int64_t dateTicks, std::function<void()> press, bool soon,
                                 const Creature* leader) {
    GetObject().SetActive(true);
    // `partyID` and `wasVote` stay as they are here, because `Press` does not read them while
    // `action` is set.
    creatureID = 0;
    if (engine::ui::Text* t = text1.TryGet()) t->SetText(name);
    const PartyDate date = DateFromTicks(dateTicks);
    if (engine::ui::Text* t = text2.TryGet()) t->SetText(MyFramework::ShortDate(date.year, date.month, date.day));
    if (engine::ui::Text* t = text3.TryGet()) {
        t->GetObject().SetActive(soon);
        if (soon) t->SetText(MyFramework::LocalizedText(kSoonKey));
    }
    if (engine::ui::Button* b = pictureButton.TryGet()) b->SetInteractable(!soon);
    if (leader != nullptr) TakePortrait(GetWorld(), *leader, texture, PictureSide(kPictureShare));
    action = std::move(press);
}

void PartyCreatureButton::Config(Party& party, CreatureUserData& entry, std::int32_t party0, std::int32_t voteForThis,
                                 std::int32_t totalVote, bool voted) {
    (void)party;
    GetObject().SetActive(true);
    partyID = party0;
    creatureID = entry.creatureID;
    wasVote = voted;
    // A button that served a party before would otherwise still run the old callable, and `Press`
    // would not get to the detail view.
    action = {};
    if (engine::ui::Text* t = text3.TryGet()) t->GetObject().SetActive(false);
    if (engine::ui::Button* b = pictureButton.TryGet()) b->SetInteractable(true);
    std::string name;
    // Only the name and the portrait depend on the creature record. When it does not read, the
    // button still shows its vote share and can be pressed.
    try {
        const Creature& creature = entry.creature();
        name = creature.name();
        TakePortrait(GetWorld(), creature, texture, PictureSide(kPictureShare));
    } catch (const CreatureRecordError& error) {
        platform::LogWarning("party browser", std::string("an entry's creature does not read: ") + error.what());
    }
    if (engine::ui::Text* t = text1.TryGet()) t->SetText(name);
    if (engine::ui::Text* t = text2.TryGet()) t->SetText(VoteShareText(voteForThis, totalVote));
}

void PartyCreatureButton::Press() {
    if (action) {
        action();
        return;
    }
    if (PartyCreatureView* detail = view.TryGet()) detail->View(partyID, creatureID, wasVote);
}

void PartyCreatureButton::OnDestroyed() {
    if (engine::ui::RawImage* image = texture.TryGet()) image->texture.reset();
}

}  // namespace vantrel::multiplayer
