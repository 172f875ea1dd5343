/*
 * Fills the lobby's party browser from the cached parties and votes. ListTask and PartyTask are
 * coroutines that share one task handle, one scroll list and the static NowParty, so View,
 * ViewParty, Hide and HideFull stop the running task before doing anything else. A press on a
 * party's button leads back into ViewParty, and Hide reads canBack, which PartyTask sets and
 * ListTask clears, to choose between the list and closing. Other code can change the cache while a
 * task waits for the next frame, so both tasks carry ids across frames and look the party up
 * again.
 */
#include "multiplayer/social/party_browser.h"

#include <algorithm>

#include "creature/model/creature_bytes.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/text/localization.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/social/party_creature_button.h"
#include "multiplayer/social/party_creature_view.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {
namespace {

constexpr const char* kModule = "party browser";

/// The leading creature of `party`, or null: the first counted entry with an id above 0.
const Creature* Leader(Party& party) {
    VoteForBestCreautre* votes = LobbyManager::voteForBestCreautre.get();
    const VoteForBestCreautre::Votes* record = votes ? votes->Find(party.partyID) : nullptr;
    const std::int32_t leader = record ? record->LeaderCreatureID() : 0;
    // A missing vote store or vote record arrives here as 0 too, so a creature is built only for a
    // party that has a leader.
    if (leader <= 0) return nullptr;
    CreatureUserData* entry = party.FindEntry(leader);
    if (entry == nullptr) return nullptr;
    try {
        // The first call parses the record, which is where a broken one throws. The result points
        // into the party's own entry and holds only while that entry stays where it is.
        return &entry->creature();
    } catch (const CreatureRecordError& error) {
        platform::LogWarning(kModule, std::string("the leader's creature does not read: ") + error.what());
        return nullptr;
    }
}

}  // namespace

void PartysCreatures::OnCreated() { partysCreatures = engine::Ref<PartysCreatures>(this); }

void PartysCreatures::OnDestroyed() {
    // If another browser has registered itself in the meantime, its reference and its open page
    // are left alone.
    if (partysCreatures.TryGet() == this) {
        partysCreatures = {};
        NowParty.reset();
    }
}

void PartysCreatures::View() {
    // Two tasks must not fill the same list, so the old one ends before the new one starts.
    task_.Stop();
    if (engine::Object* shown = panel.TryGet()) shown->SetActive(true);
    task_ = StartTask(ListTask());
}

void PartysCreatures::ViewParty(std::int32_t partyID) {
    task_.Stop();
    task_ = StartTask(PartyTask(partyID));
}

void PartysCreatures::Hide() {
    task_.Stop();
    if (canBack) {
        View();
    } else {
        HideFull();
    }
}

void PartysCreatures::HideFull() {
    task_.Stop();
    NowParty.reset();
    canBack = false;
    if (engine::Object* shown = panel.TryGet()) shown->SetActive(false);
    if (PartyCreatureView* view = partyCreatureView.TryGet()) view->Hide();
    ClearList();
}

void PartysCreatures::Ask() { MyFramework::ScreenMessage::Message(kHelpKey, kHelpButtonKey, {}); }

void PartysCreatures::ClearList() {
    MyFramework::ScrollViewLayout* list = scroll.TryGet();
    if (list == nullptr) return;
    // Counts down so that a removal does not shift the indices still to be visited: three buttons
    // go as 2, 1, 0.
    for (int i = list->GetCount() - 1; i >= 0; --i) list->RemoveAt(i, true);
    list->RemoveAll(false);
    list->nowSelect = {};
    list->ResetSelect();
}

// Copies the prefab under the prefab's own parent and adds the copy to the list, so the caller
// only has to configure it. On null both tasks stop filling their page.
PartyCreatureButton* PartysCreatures::NewButton() {
    PartyCreatureButton* original = partyCreatureButtonPrefab.TryGet();
    if (original == nullptr) return nullptr;
    engine::Object& copy = GetWorld().Instantiate(original->GetObject(), original->GetObject().Parent());
    PartyCreatureButton* button = copy.GetComponent<PartyCreatureButton>().TryGet();
    if (button == nullptr) return nullptr;
    button->view = partyCreatureView;
    if (MyFramework::ScrollViewLayout* list = scroll.TryGet()) {
        list->Add(copy.GetComponent<engine::ui::RectTransform>());
        if (!list->IsApply()) list->Apply();
    }
    return button;
}

engine::Task PartysCreatures::ListTask() {
    NowParty.reset();
    canBack = false;
    if (engine::ui::Text* t = title.TryGet()) t->SetText(MyFramework::LocalizedText(kTitleKey));
    if (engine::ui::Text* t = title2.TryGet()) t->GetObject().SetActive(false);
    ClearList();
    Parties* cache = LobbyManager::parties.get();
    if (cache == nullptr) co_return;
    // Sorts the cache itself, not a copy, so GetPartyIDsInClient, GetPartyVersionsInClient and
    // SaveOrder follow this order afterwards. Parties of equal date keep their relative order.
    std::stable_sort(cache->parties.begin(), cache->parties.end(),
                     [](const Party& a, const Party& b) { return a.date > b.date; });
    // The loop below runs over this copy of the ids, because a party received during a pause can
    // grow or reorder the vector and would invalidate an iterator into it.
    std::vector<std::int32_t> ids;
    for (const Party& party : cache->parties) ids.push_back(party.partyID);
    // The press callback holds this reference instead of a bare pointer, so a press after the
    // browser is gone does nothing.
    const engine::Ref<PartysCreatures> self(this);
    for (std::int32_t id : ids) {
        Party* party = cache->Find(id);
        if (party == nullptr) continue;
        PartyCreatureButton* button = NewButton();
        if (button == nullptr) co_return;
        button->partyID = id;
        button->GetObject().SetName("Party " + std::to_string(id));
        // Uses the count stated in the record, so no entry is decoded for this test. A party whose
        // entries are all broken still has a count above 0 and is not shown as coming soon.
        const bool soon = party->countCreature == 0;
        button->Config(
            party->name, party->date,
            [self, id] {
                if (PartysCreatures* browser = self.TryGet()) browser->ViewParty(id);
            },
            soon, soon ? nullptr : Leader(*party));
        co_await engine::NextFrame();
    }
}

engine::Task PartysCreatures::PartyTask(std::int32_t partyID) {
    Parties* cache = LobbyManager::parties.get();
    Party* party = cache ? cache->Find(partyID) : nullptr;
    // An unknown id returns before anything is touched, so the title, the buttons and NowParty
    // stay as they were.
    if (party == nullptr) co_return;
    NowParty = partyID;
    canBack = true;
    if (engine::Object* shown = panel.TryGet()) shown->SetActive(true);
    if (engine::ui::Text* t = title2.TryGet()) t->GetObject().SetActive(true);
    ClearList();
    if (engine::ui::Text* t = title.TryGet()) t->SetText(party->name);

    VoteForBestCreautre* votes = LobbyManager::voteForBestCreautre.get();
    const VoteForBestCreautre::Votes* record = votes ? votes->Find(partyID) : nullptr;
    const std::int32_t total = record ? record->TotalVotes() : 0;
    // The entries in the order they are shown: counted ones most votes first, then the rest.
    std::vector<std::int32_t> order;
    // Nothing is sorted here: the order of creatureDatas is taken as it stands. Counts without an
    // entry in the party and repeated ids are dropped. With counts for 7, 9, 3 and entries 3, 5, 7
    // the page shows 7, 3, and then 5 from the loop below.
    if (record != nullptr) {
        for (const auto& count : record->creatureDatas) {
            if (count.creatureID <= 0 || party->FindEntry(count.creatureID) == nullptr) continue;
            if (std::find(order.begin(), order.end(), count.creatureID) == order.end()) order.push_back(count.creatureID);
        }
    }
    for (CreatureUserData& entry : party->creatures()) {
        if (std::find(order.begin(), order.end(), entry.creatureID) == order.end()) order.push_back(entry.creatureID);
    }
    for (std::int32_t creatureID : order) {
        // The player may have moved on meanwhile.
        if (NowParty != partyID) co_return;
        // The pointer from before the pause may be stale, since LoadParty can replace this party
        // or append another. If the party or the entry has gone, the page stops filling.
        party = cache->Find(partyID);
        CreatureUserData* entry = party ? party->FindEntry(creatureID) : nullptr;
        if (entry == nullptr) co_return;
        PartyCreatureButton* button = NewButton();
        if (button == nullptr) co_return;
        record = votes ? votes->Find(partyID) : nullptr;
        const bool voted = record != nullptr && creatureID == record->voteCreatureIDLocalClient;
        const std::int32_t forThis = record ? record->VotesFor(creatureID) : 0;
        button->GetObject().SetName("Entry " + std::to_string(creatureID));
        button->Config(*party, *entry, partyID, forThis, total, voted);
        // NewButton has already put the button in the list, so it can be selected here.
        if (voted) {
            if (MyFramework::ScrollViewLayout* list = scroll.TryGet())
                list->Select(button->GetObject().GetComponent<engine::ui::RectTransform>());
        }
        co_await engine::NextFrame();
    }
}

}  // namespace vantrel::multiplayer
