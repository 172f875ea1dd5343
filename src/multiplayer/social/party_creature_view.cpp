/*
 * Looks up a party's entry in the client's cache, fills the detail panel from it and turns the
 * panel's buttons into votes and prize orders. `View` stores the party, creature and owner ids,
 * and `Press`, `Cansel` and `SendReward` work from those stored values, so a `View` that found its
 * entry has to come first. A vote or its withdrawal flips the two buttons locally and then has the
 * party browser show the party again.
 */
#include "multiplayer/social/party_creature_view.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>

#include "creature/model/creature_bytes.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/core/platform_random.h"
#include "framework/text/byte_converter.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/social/party_browser.h"
#include "multiplayer/social/party_creature_button.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/user_id.h"

namespace vantrel::multiplayer {
namespace {

constexpr const char* kModule = "party browser";

// The whole text has to be one number: "12" and "-3" read, while "", "12a", " 7", "+5" and
// "2147483648" give nullopt.
std::optional<std::int32_t> Decimal(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.TryGet()) t->SetText(value);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* b = button.TryGet()) b->SetInteractable(on);
}

void Rebuild(std::int32_t party) {
    if (PartysCreatures* browser = PartysCreatures::partysCreatures.TryGet()) browser->ViewParty(party);
}

}  // namespace

std::string PartyCreatureView::OwnerText(const std::vector<std::uint8_t>& owner) {
    const std::string text = MyFramework::UserID::UserIDToString(owner);
    // One character outside 0x20 to 0x7e sends the whole id to the base-62 form. Bytes from 0x80
    // up fail the test whether `char` is signed or not.
    const bool printable = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    return printable ? text : MyFramework::MyBitConverter::BytesToString(owner);
}

void PartyCreatureView::View(std::int32_t party, std::int32_t creature, bool wasVote) {
    Parties* cache = LobbyManager::parties.get();
    Party* shown = cache ? cache->Find(party) : nullptr;
    CreatureUserData* entry = shown ? shown->FindEntry(creature) : nullptr;
    // No cache, no such party and no such entry all end here, before any field changes, so the
    // panel and its stored ids stay with the creature shown before.
    if (entry == nullptr) {
        platform::LogWarning(kModule, "no entry " + std::to_string(creature) + " in party " + std::to_string(party));
        return;
    }
    GetObject().SetActive(true);
    // Taken before the creature record is parsed, so the owner is known to the prize panel even
    // when that record does not read.
    userID = entry->userID;
    try {
        const Creature& record = entry->creature();
        SetText(text, record.name());
        SetText(level, std::to_string(record.statistic.level[0]));
        SetText(totalDNA, std::to_string(record.statistic.totalDnk));
        PartyCreatureButton::TakePortrait(GetWorld(), record, texture, PartyCreatureButton::PictureSide(kPictureShare));
    } catch (const CreatureRecordError& error) {
        platform::LogWarning(kModule, std::string("the entry's creature does not read: ") + error.what());
    }
    creatureID = creature;
    partyID = party;
    // Exactly one of the two buttons is enabled, and `Press` and `Cansel` keep it so by swapping
    // them.
    SetInteractable(confirm, !wasVote);
    SetInteractable(cansel, wasVote);
    engine::Object* panel = creatorPanel.TryGet();
    if (panel == nullptr) return;
    panel->SetActive(LobbyManager::isCreator);
    if (!LobbyManager::isCreator) return;
    // Whatever was typed for an earlier creature is cleared, without running the fields' change
    // handlers.
    if (auto* p = place.TryGet()) p->SetTextWithoutNotify("");
    if (auto* r = reward.TryGet()) r->SetTextWithoutNotify("");
    SetText(id, OwnerText(userID));
}

void PartyCreatureView::Press() {
    if (VoteForBestCreautre* votes = LobbyManager::voteForBestCreautre.get()) votes->VoteInClient(creatureID, partyID);
    SetInteractable(confirm, false);
    SetInteractable(cansel, true);
    Rebuild(partyID);
}

void PartyCreatureView::Cansel() {
    // Creature id 0 stands for "no vote", as in `PartyVoteRecord::ownVote`, so a withdrawal takes
    // the same path as a vote.
    if (VoteForBestCreautre* votes = LobbyManager::voteForBestCreautre.get()) votes->VoteInClient(0, partyID);
    SetInteractable(confirm, true);
    SetInteractable(cansel, false);
    Rebuild(partyID);
}

std::string PartyCreatureView::RewardLine(const std::string& partyName, std::int32_t party, const std::string& placeText,
                                          std::int32_t type, const std::string& rewardText,
                                          const std::vector<std::uint8_t>& owner, std::int32_t random) {
    const auto placeValue = Decimal(placeText);
    const auto rewardValue = Decimal(rewardText);
    // Both numbers must read before anything is built; the empty string is how `SendReward` learns
    // that one did not.
    if (!placeValue || !rewardValue) return {};
    NetworkConstants::PartyReward prize;
    prize.partyName = partyName;
    prize.place = *placeValue;
    // The dropdown's index is cast as it is, so the order of its options has to match the values
    // of `RewardType`.
    prize.rewardType = static_cast<NetworkConstants::PartyReward::RewardType>(type);
    prize.reward = *rewardValue;
    // The parts are joined without separators and use the texts as typed, not the parsed numbers.
    // Party 7, place "1", type 1, reward "50" and random 42 give "7115042".
    prize.code = std::to_string(party) + placeText + std::to_string(type) + rewardText + std::to_string(random);
    prize.userID = owner;
    // The owner is in the order twice, inside the prize bytes and as its own word. Base-62 text
    // has no spaces, so the line splits cleanly into three words.
    return "-reward " + MyFramework::MyBitConverter::BytesToString(prize.ToBytes()) + " " +
           MyFramework::MyBitConverter::BytesToString(owner);
}

void PartyCreatureView::SendReward() {
    if (!LobbyManager::isCreator) return;
    engine::ui::InputField* placeField = place.TryGet();
    engine::ui::InputField* rewardField = reward.TryGet();
    if (placeField == nullptr || rewardField == nullptr) return;
    // Without a dropdown the kind falls back to 1, which is DNA.
    const std::int32_t type = rewardType ? rewardType->Value() : 1;
    Parties* cache = LobbyManager::parties.get();
    const Party* shown = cache ? cache->Find(partyID) : nullptr;
    // A party that has left the cache since `View` gives an empty name, and the order still
    // carries its id. The random number spans the int range, so the code may contain a minus sign.
    const std::string line = RewardLine(shown ? shown->name : std::string(), partyID, placeField->GetText(), type,
                                        rewardField->GetText(), userID, MyFramework::PlatformRandom::Range(INT_MIN, INT_MAX));
    if (line.empty()) return;  // the inputs keep their text to be corrected
    placeField->SetTextWithoutNotify("");
    rewardField->SetTextWithoutNotify("");
    if (NetworkChat* chat = NetworkChat::networkChat)
        chat->Send(LobbyManager::nameCreature, line, MyFramework::UserID::GetUserId(), {1.0f, 1.0f, 1.0f});
}

void PartyCreatureView::Hide() {
    if (engine::ui::RawImage* image = texture.TryGet()) image->texture.reset();
    GetObject().SetActive(false);
}

void PartyCreatureView::OnDisable() {
    // Covers the panel being switched off by something other than `Hide`. After `Hide` the texture
    // is already released and a second reset does nothing.
    if (engine::ui::RawImage* image = texture.TryGet()) image->texture.reset();
}

}  // namespace vantrel::multiplayer
