/*
 * Turns the room's player list into filled scoreboard rows. A refresh finds the room, ranks its
 * players into a plan of lines, adjusts the row pool to the plan's size and writes line i into row
 * i. The plan names players by index into `roomOrder_`, so the two must come from the same pass.
 * Portraits take a path of their own: a row asks for one, stays blank at first, and a callback
 * fills the rows showing that player once the picture comes.
 */
#include "multiplayer/match/rating.h"

#include <algorithm>

#include "creature/combat/specifications.h"
#include "creature/scene/creature_photo.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "multiplayer/match/local_gamer.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/rating_view_case.h"
#include "multiplayer/match/team_palette.h"

namespace vantrel::multiplayer {

// The qualifier is needed: an unqualified call would find this member first and recurse without
// end.
glm::vec4 Rating::GetTeamColor(std::int32_t team) { return multiplayer::GetTeamColor(team); }

void Rating::Refresh(bool scrollToTop) {
    if (Rating* board = rating.TryGet()) board->UpdateSort(scrollToTop);
}

void Rating::OnEnable() {
    rating = engine::Ref<Rating>(this);
    UpdateSort(true);
}

void Rating::OnStart() { rating = engine::Ref<Rating>(this); }

void Rating::OnDestroyed() {
    // Clears the static only while it still points here, so another board that has registered
    // itself meanwhile stays registered.
    if (rating.TryGet() == this) rating = {};
}

// Tries the stored room, then the static one, then the room of the local player's object, and
// stores what it finds. A stored reference that has gone dead fails the first test, so the search
// runs again.
NetworkPregraga* Rating::FindRoom() {
    if (NetworkPregraga* room = networkPregraga.TryGet()) return room;
    NetworkPregraga* room = NetworkPregraga::networkPregraga.TryGet();
    if (room == nullptr) {
        if (NewMonstrControl* own = LocalGamer::localGameObject.TryGet()) room = own->Room();
    }
    if (room != nullptr) networkPregraga = engine::Ref<NetworkPregraga>(room);
    return room;
}

void Rating::UpdateSort(bool scrollToTop) {
    NetworkPregraga* room = FindRoom();
    if (room == nullptr) return;
    maxTeams = room->IsTeamPlay() ? std::int32_t(room->roomData.maxTeam) : 0;
    // `maxTeams` must be set by now, since `Sort` hands it to the ranking.
    const RatingPlan plan = Sort(*room);
    PoolRows(plan.lines.size());
    FillRows(plan);
    FillLocalRow(plan);
    if (scrollToTop) {
        if (MyFramework::ScrollViewLayout* list = scroll.TryGet()) {
            if (engine::ui::ScrollView* view = list->scroll.TryGet()) view->SetNormalisedPositionWithoutNotify({0.0f, 1.0f});
        }
    }
}

RatingPlan Rating::Sort(NetworkPregraga& room) {
    // Players whose objects are gone leave the room's list first.
    std::erase_if(room.players, [](const engine::Ref<NewMonstrControl>& p) { return !p; });
    roomOrder_.clear();
    std::vector<RatingPlayer> ranked;
    for (const auto& ref : room.players) {
        NewMonstrControl* player = ref.TryGet();
        const Specifications* spec = player ? player->spec.TryGet() : nullptr;
        if (spec == nullptr) continue;
        // Both lists grow together, so a ranking line's index also picks the player here. A player
        // without specifications enters neither and gets no row. These raw pointers are read only
        // until the pass ends.
        roomOrder_.push_back(player);
        ranked.push_back({spec->dnk, spec->team, spec->isLocalPlayer});
    }
    RatingPlan plan = RankPlayers(ranked, maxTeams);
    players.clear();
    for (const RatingLine& line : plan.lines) {
        // Team headers carry a player index too; without this test a team's best player would be
        // listed twice.
        if (line.kind == RatingLine::Kind::Player) players.emplace_back(roomOrder_[line.player]);
    }
    return plan;
}

// Hidden rows count towards the total before new ones are made. With 3 rows in use, 1 hidden and
// `count` 5, one copy is made (`RatingRow4`) and goes into use, then the hidden one is brought
// back, which gives 5. If `count` then falls to 3, the last two are hidden and kept.
void Rating::PoolRows(std::size_t count) {
    MyFramework::ScrollViewLayout* list = scroll.TryGet();
    RatingViewCase* original = prefab.TryGet();
    bool moved = false;
    auto rectOf = [](RatingViewCase& row) { return row.GetObject().GetComponent<engine::ui::RectTransform>(); };
    // Dead rows go first, so the sizes below count live rows and the dereferences further down
    // hold.
    std::erase_if(usedData, [](const engine::Ref<RatingViewCase>& row) { return !row; });
    std::erase_if(readyData, [](const engine::Ref<RatingViewCase>& row) { return !row; });
    while (usedData.size() + readyData.size() < count && original != nullptr) {
        engine::Object& copy = GetWorld().Instantiate(original->GetObject(), original->GetObject().Parent());
        copy.SetName("RatingRow" + std::to_string(usedData.size() + readyData.size()));
        engine::Ref<RatingViewCase> row = copy.GetComponent<RatingViewCase>();
        // A copy without the row component adds nothing to either list, so going on would repeat
        // this loop forever.
        if (!row) break;
        usedData.push_back(row);
        if (list) list->Add(rectOf(*row));
        moved = true;
    }
    while (usedData.size() > count) {
        engine::Ref<RatingViewCase> row = usedData.back();
        usedData.pop_back();
        if (list) list->Remove(rectOf(*row), false);
        if (row->Alive()) row->GetObject().SetActive(false);
        readyData.push_back(row);
        moved = true;
    }
    while (usedData.size() < count && !readyData.empty()) {
        engine::Ref<RatingViewCase> row = readyData.back();
        readyData.pop_back();
        usedData.push_back(row);
        if (list) list->Add(rectOf(*row));
        moved = true;
    }
    const bool alive = (!usedData.empty() && usedData.front()->Alive()) || (!readyData.empty() && readyData.front()->Alive());
    // One layout pass serves all the moves above; a refresh that moves no row asks for none.
    if (moved && alive && list && !list->IsApply()) list->Apply();
}

void Rating::FillRows(const RatingPlan& plan) {
    // The pool can end up short, for instance without a template; lines beyond the last row are
    // then dropped.
    const std::size_t rows = std::min(plan.lines.size(), usedData.size());
    for (std::size_t i = 0; i < rows; ++i) {
        RatingViewCase& row = *usedData[i];
        const RatingLine& line = plan.lines[i];
        if (line.kind == RatingLine::Kind::EmptyTeam) {
            row.Init(line.team, 0, line.place, kGrey, kGrey);
            continue;
        }
        const NewMonstrControl& player = *roomOrder_[line.player];
        const Specifications& spec = *player.spec;
        // For a header, `line.player` is the team's best player, and the team's colour is read
        // from his specifications.
        if (line.kind == RatingLine::Kind::Team) {
            row.Init(line.team, line.score, line.place, spec.colorTeam, spec.colorTeam);
            continue;
        }
        row.Init(spec, line.place, spec.colorUser);
        if (maxTeams > 0 || player.teamColorWasChanged) {
            row.SetColor(spec.colorTeam, spec.colorUser);
        } else {
            // A pooled row may still have the colours of the player it showed before.
            row.ResetColor();
        }
        ShowPortrait(row);
    }
}

void Rating::FillLocalRow(const RatingPlan& plan) {
    RatingViewCase* row = textLocal.TryGet();
    if (row == nullptr || !plan.hasLocal || !row->Alive()) return;
    const NewMonstrControl& own = *roomOrder_[plan.localPlayer];
    const Specifications& spec = *own.spec;
    row->GetObject().SetActive(true);
    row->IsTeam(false);
    row->SetData(spec, plan.localPlace);
    row->SetColor(spec.colorUser, spec.colorUser);
    ShowPortrait(*row);
}

void Rating::ShowPortrait(RatingViewCase& row) {
    engine::ui::RawImage* image = row.iconCreature.TryGet();
    NewMonstrControl* player = row.monstrControl.TryGet();
    if (image == nullptr || player == nullptr) return;
    image->texture = PortraitOf(*player);
    // All four components become 0 without a texture, so the image is fully transparent instead of
    // a blank square.
    image->colour = glm::vec4(image->texture ? 1.0f : 0.0f);
}

// Returns the stored texture, which is still null while the picture is being taken. Entries of
// players who are gone are dropped on each call.
std::shared_ptr<engine::Texture> Rating::PortraitOf(NewMonstrControl& player) {
    std::erase_if(portraits_, [](const std::shared_ptr<Portrait>& p) { return !p->player; });
    for (const auto& portrait : portraits_) {
        if (portrait->player.TryGet() == &player) return portrait->texture;
    }
    // The record arrives with the creature's data; until then there is nothing to picture.
    if (!player.wasInit) return nullptr;
    auto portrait = std::make_shared<Portrait>();
    portrait->player = engine::Ref<NewMonstrControl>(&player);
    // Stored before the picture is requested, so a refresh during the wait finds this entry and
    // does not ask again. The callback shares ownership, so the entry outlives its removal from
    // the list.
    portraits_.push_back(portrait);
    const engine::Ref<Rating> self(this);
    TakeImageCreature(
        GetWorld(), player.creature, true,
        [portrait, self](const platform::Image& picture) {
            portrait->texture = std::make_shared<engine::Texture>(picture);
            Rating* board = self.TryGet();
            if (board == nullptr) return;
            for (const auto& row : board->usedData) {
                // Rows may have changed hands during the wait, so the player is looked up again
                // among the rows now in use.
                if (row && row->monstrControl.TryGet() == portrait->player.TryGet()) board->ShowPortrait(*row);
            }
            if (RatingViewCase* own = board->textLocal.TryGet(); own && own->monstrControl.TryGet() == portrait->player.TryGet())
                board->ShowPortrait(*own);
        },
        portraitSide, portraitSide, kPortraitZoom, true);
    return nullptr;
}

}  // namespace vantrel::multiplayer
