#pragma once
/// `PartyCreatureView` ("party creature view"): the detail view of one entered creature of a
/// party: its name, level, total DNA and a large portrait (half the screen's height), the vote
/// and cancel buttons (only the one that changes something can be pressed) and, for a party's
/// creators, the prize panel: the owner's id, the place, the amount and its kind (Premium or
/// DNA), and the button that sends the prize order to the lobby chat. The lobby server checks
/// the order, mints the code and pays the owner; what the client writes into the order is only
/// its request. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class RawImage;
class Text;
}  // namespace engine::ui

namespace vantrel::multiplayer {

class PartyCreatureView : public engine::Component {
public:
    static constexpr float kPictureShare = 0.5f;

    engine::Ref<engine::ui::Button> confirm, cansel;
    std::int32_t partyID = 0;
    std::int32_t creatureID = 0;
    engine::Ref<engine::ui::Text> text, id, level, totalDNA;
    engine::Ref<engine::ui::RawImage> texture;
    /// The owner of the shown creature.
    std::vector<std::uint8_t> userID;
    engine::Ref<engine::Object> creatorPanel;
    engine::Ref<engine::ui::InputField> place, reward;
    /// Its index is the prize's kind: 0 Premium, 1 DNA.
    engine::Ref<engine::ui::Dropdown> rewardType;

    /// Fills the view with the entry `creature` of party `party` and shows it.
    void View(std::int32_t party, std::int32_t creature, bool wasVote);
    /// Votes for the shown creature; the party page follows at once.
    void Press();
    /// Withdraws the vote.
    void Cansel();
    /// A creator's prize order: "-reward <prize> <owner>" (base-62 texts) to the lobby chat; nothing
    /// when a number does not read or the player is not a creator.
    void SendReward();
    void Hide();

    void OnDisable() override;

    /// The order line for a prize, as sent; empty when `placeText` or `rewardText` is not a
    /// decimal int32.
    static std::string RewardLine(const std::string& partyName, std::int32_t party, const std::string& placeText,
                                  std::int32_t type, const std::string& rewardText, const std::vector<std::uint8_t>& owner,
                                  std::int32_t random);
    /// The owner's id as text: the user id's own form, or base-62 when that is not printable.
    static std::string OwnerText(const std::vector<std::uint8_t>& owner);
};

}  // namespace vantrel::multiplayer
