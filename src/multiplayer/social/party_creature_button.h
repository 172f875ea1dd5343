#pragma once
/// `PartyCreatureButton` ("party creature button"): one button of the party browser. On the list
/// of parties it is a party's (its name, its date in the device's short form, the leading
/// creature's portrait, "Скоро" ("soon") while the party has no entries, which then cannot be
/// opened); on a party's page it is an entered creature's (its name, its share of the votes, its
/// portrait), and a press opens that creature's detail view. Portraits are rendered opaque at
/// a side of 15 % of the screen's height; a button lets its picture go when it is destroyed.
/// Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "multiplayer/social/parties.h"

namespace engine::ui {
class Button;
class RawImage;
class Text;
}  // namespace engine::ui

namespace vantrel::multiplayer {

class PartyCreatureView;

class PartyCreatureButton : public engine::Component {
public:
    /// The portrait's side as a share of the screen's height, and the camera's half height.
    static constexpr float kPictureShare = 0.15f;
    static constexpr float kPictureZoom = 3.5f;
    static constexpr const char* kSoonKey = "Скоро";

    /// The player's current vote is this creature.
    bool wasVote = false;
    std::int32_t partyID = 0;
    /// The entry of a creature button (0 on a party button).
    std::int32_t creatureID = 0;
    engine::Ref<engine::ui::Text> text1, text2, text3;
    engine::Ref<engine::ui::RawImage> texture;
    /// The picture's press (not interactable on a party that has no entries yet).
    engine::Ref<engine::ui::Button> pictureButton;
    /// A party button's press.
    std::function<void()> action;
    /// Where a creature button opens its creature.
    engine::Ref<PartyCreatureView> view;

    /// A party button: `leader` (may be null) gives the picture.
    void Config(const std::string& name, std::int64_t dateTicks, std::function<void()> press, bool soon, const Creature* leader);
    /// A creature button; the share shows when `totalVote` is not 0.
    void Config(Party& party, CreatureUserData& entry, std::int32_t party0, std::int32_t voteForThis, std::int32_t totalVote,
                bool voted);
    void Press();

    void OnDestroyed() override;

    /// Renders `creature` into `image`, opaque, `side` pixels square; the picture that was there
    /// goes when the new one arrives.
    static void TakePortrait(engine::World& world, const Creature& creature, const engine::Ref<engine::ui::RawImage>& image,
                             int side);
    /// The side in pixels for a share of the screen's height, truncated.
    static int PictureSide(float share);
};

}  // namespace vantrel::multiplayer
