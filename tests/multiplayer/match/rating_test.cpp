/*
 * Builds a scoreboard and a room by hand, ranks the room with UpdateSort and reads the rows that
 * come out. Players are objects added straight to the room's list, so no network session is
 * needed. Each test sets up the room first, then calls UpdateSort, and sees a later change to the
 * players only after calling it again. Most checks go through Shown and Line, which turn a row
 * into a short text; colours, pooling and the team mark are read from the row itself.
 */
#include "multiplayer/match/rating.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "creature/combat/specifications.h"
#include "engine/render/texture.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/match/rating_view_case.h"

namespace vantrel::multiplayer {
namespace {

using engine::ui::Image;
using engine::ui::Text;

/// A board with a plain row template and a room whose players are made by hand.
class RatingBoard : public ::testing::Test {
protected:
    void SetUp() override {
        // Team headers read their text from the shipped table.
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        // The language source is static: it is fixed to English so that headers read "Team 4", and
        // TearDown removes it again for the tests that follow.
        MyFramework::XmlIO::SetLanguageSource([] { return std::string("en"); });
        MyFramework::XmlIO::ResetLanguage();
        auto& roomObject = world().CreateObject("Room");
        room = &roomObject.AddComponent<NetworkPregraga>();
        auto& boardObject = world().CreateObject("Board");
        rating = &boardObject.AddComponent<Rating>();
        rating->networkPregraga = engine::Ref<NetworkPregraga>(room);
        auto& content = world().CreateObject("Content", &boardObject);
        RatingViewCase& prefab = MakeRow(content, "Template");
        // The template lives among the real rows, so it is switched off to keep it from showing as
        // one.
        prefab.GetObject().SetActive(false);
        rating->prefab = engine::Ref<RatingViewCase>(prefab);
        rating->textLocal = engine::Ref<RatingViewCase>(MakeRow(boardObject, "Own"));
    }
    void TearDown() override {
        MyFramework::XmlIO::SetLanguageSource(nullptr);
        world().DestroyAll();
    }

    engine::World& world() { return runtime.GetWorld(); }

    // Makes the template and the own row alike, with every widget a row refers to. Both get the
    // fixture's three medal textures, which is what lets Line name a medal by comparing pointers.
    RatingViewCase& MakeRow(engine::Object& parent, const std::string& name) {
        auto& row = world().CreateObject(name, &parent);
        auto& view = row.AddComponent<RatingViewCase>();
        view.gold.texture = gold;
        view.silver.texture = silver;
        view.bronze.texture = bronze;
        auto text = [&](const char* part) { return engine::Ref<Text>(world().CreateObject(part, &row).AddComponent<Text>()); };
        auto image = [&](const char* part) { return engine::Ref<Image>(world().CreateObject(part, &row).AddComponent<Image>()); };
        view.nickname = text("Nickname");
        view.score = text("Score");
        view.number = text("Number");
        view.main = image("Main");
        view.icon = image("Medal");
        view.backIcon = image("TeamMark");
        view.backIcon0 = image("Rim");
        view.nickname->colour = kStart;
        return view;
    }

    // Adds a player at the end of the room's list, and that order matters because equal scores
    // keep it. Team -1 means no team. The returned reference lets a test change the player before
    // it calls UpdateSort.
    Specifications& AddPlayer(const std::string& name, std::int32_t dnk, std::int16_t team = -1, bool local = false) {
        auto& object = world().CreateObject(name);
        auto& spec = object.AddComponent<Specifications>();
        auto& player = object.AddComponent<NewMonstrControl>();
        player.spec = engine::Ref<Specifications>(spec);
        spec.nameNet = name;
        spec.dnk = dnk;
        spec.team = team;
        spec.isLocalPlayer = local;
        // The palette colour's own alpha is dropped and replaced by 1, so the team colour expected
        // on a nickname is opaque. A player without a team gets plain white.
        spec.colorTeam = team >= 0 ? glm::vec4(glm::vec3(Rating::GetTeamColor(team)), 1.0f) : glm::vec4(1.0f);
        room->players.emplace_back(&player);
        return spec;
    }

    // Team numbers start at 0, so a room that uses team 3 needs at least four teams.
    void TeamRoom(std::uint8_t teams) {
        room->roomData.isTeamPlay = true;
        room->roomData.maxTeam = teams;
    }

    /// The rows in the list, as "place|medal name score" lines.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (const auto& row : rating->usedData) lines.push_back(Line(*row));
        return lines;
    }
    // An enabled medal stands in place of the number, so the text of the number is used only when
    // the medal is off. A texture that is none of the three gives "?", which makes the comparison
    // fail visibly.
    std::string Line(const RatingViewCase& row) const {
        std::string place = row.number->GetText();
        if (row.icon->Enabled()) {
            const auto& texture = row.icon->sprite.texture;
            place = texture == gold ? "gold" : texture == silver ? "silver" : texture == bronze ? "bronze" : "?";
        }
        return place + " " + row.nickname->GetText() + " " + row.score->GetText();
    }

    static constexpr glm::vec4 kStart{0.5f, 0.6f, 0.7f, 1.0f};
    // The three images are alike in size, but each is its own object, and only that identity tells
    // the medals apart.
    const std::shared_ptr<engine::Texture> gold = std::make_shared<engine::Texture>(platform::Image(1, 1));
    const std::shared_ptr<engine::Texture> silver = std::make_shared<engine::Texture>(platform::Image(1, 1));
    const std::shared_ptr<engine::Texture> bronze = std::make_shared<engine::Texture>(platform::Image(1, 1));
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    NetworkPregraga* room = nullptr;
    Rating* rating = nullptr;
};

TEST_F(RatingBoard, ASoloRoomShowsMedalsForTheFirstThreeAndTheLocalPlayersOwnPlace) {
    AddPlayer("Ann", 10);
    AddPlayer("Bob", 30, -1, true);
    AddPlayer("Cid", 30);
    AddPlayer("Dan", 2);
    rating->UpdateSort(false);
    // Bob and Cid both have 30, and Bob comes first because he was added first. There are medals
    // for three places only, so Dan's row shows the number 4.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"gold Bob 30", "silver Cid 30", "bronze Ann 10", "4 Dan 2"}));
    EXPECT_EQ(Line(*rating->textLocal), "gold Bob 30");
    EXPECT_TRUE(rating->textLocal->GetObject().ActiveSelf());
    EXPECT_FALSE(rating->usedData[0]->backIcon->Enabled()) << "no team mark without a team";
}

TEST_F(RatingBoard, ATeamRoomShowsHeadersByTotalThenGreyEmptyTeams) {
    TeamRoom(4);
    AddPlayer("Ann", 5, 1);
    AddPlayer("Bob", 15, 3);
    AddPlayer("Cid", 25, 3, true);
    rating->UpdateSort(false);
    // A header shows the team's number plus one, so team 3 is "Team 4", with the total 15 + 25 =
    // 40. Its players carry their team's medal rather than a place of their own. The empty teams 0
    // and 2 take places 3 and 4 in order of number, so an empty team can still hold the bronze.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"gold Team 4 40", "gold Cid 25", "gold Bob 15", "silver Team 2 5",
                                                 "silver Ann 5", "bronze Team 1 0", "4 Team 3 0"}));
    EXPECT_TRUE(rating->usedData[0]->isTeam);
    EXPECT_FALSE(rating->usedData[1]->isTeam);
    EXPECT_EQ(rating->usedData[6]->nickname->colour, Rating::kGrey);
    EXPECT_EQ(rating->usedData[0]->nickname->colour, glm::vec4(glm::vec3(Rating::GetTeamColor(3)), 1.0f));
    EXPECT_TRUE(rating->usedData[1]->backIcon->Enabled());
    EXPECT_EQ(Line(*rating->textLocal), "gold Cid 25") << "the own row shows the team's place";
}

// Follows the row objects by address: four are made, one goes spare when a player leaves, and two
// new players then take that spare and one new row.
TEST_F(RatingBoard, RowsArePooledWhileThePlayerCountChanges) {
    for (int i = 0; i < 4; ++i) AddPlayer("P" + std::to_string(i), 10 * i);
    rating->UpdateSort(false);
    std::set<const engine::Object*> made;
    for (const auto& row : rating->usedData) made.insert(&row->GetObject());
    ASSERT_EQ(made.size(), 4u);

    // The test destroys the player's object and does not edit the room's list itself; the next
    // UpdateSort must still come down to three rows.
    engine::Object* leaving = &room->players.back()->GetObject();
    world().DestroyImmediate(*leaving);
    rating->UpdateSort(false);
    ASSERT_EQ(rating->usedData.size(), 3u);
    ASSERT_EQ(rating->readyData.size(), 1u);
    EXPECT_FALSE(rating->readyData[0]->GetObject().ActiveSelf()) << "a spare row waits hidden";

    AddPlayer("New", 1);
    AddPlayer("Newer", 0);
    rating->UpdateSort(false);
    ASSERT_EQ(rating->usedData.size(), 5u);
    EXPECT_TRUE(rating->readyData.empty());
    // Counts the rows whose objects were already there in the first ranking. All four must be back
    // in use, including the one that waited in readyData.
    int reused = 0;
    for (const auto& row : rating->usedData) reused += made.count(&row->GetObject()) ? 1 : 0;
    EXPECT_EQ(reused, 4) << "only the fifth row is new";
}

TEST_F(RatingBoard, AWhitePlayerIsShownInHisTeamsColourAnyOtherAsHeIs) {
    TeamRoom(2);
    // The user colour is left at its default here, which counts as white, so the nickname takes
    // the team's colour instead.
    Specifications& white = AddPlayer("White", 20, 0);
    Specifications& blue = AddPlayer("Blue", 10, 0);
    blue.colorUser = {0.2f, 0.3f, 1.0f, 1.0f};
    rating->UpdateSort(false);
    ASSERT_EQ(Shown()[1], "gold White 20");
    EXPECT_EQ(rating->usedData[1]->nickname->colour, white.colorTeam);
    // A user colour other than white wins over the team's colour, but passes through Legible
    // first.
    EXPECT_EQ(rating->usedData[2]->nickname->colour, RatingViewCase::Legible(blue.colorUser));
    EXPECT_NE(RatingViewCase::Legible(blue.colorUser), blue.colorUser) << "a dark blue is lifted to read on the board";
    EXPECT_EQ(RatingViewCase::Legible(white.colorTeam), white.colorTeam) << "a light green reads as it is";
}

TEST_F(RatingBoard, WithoutARoomNothingIsRanked) {
    // The board's reference is cleared before the room's object is destroyed, so UpdateSort finds
    // no room at all. It must then leave the list empty.
    rating->networkPregraga = {};
    world().DestroyImmediate(room->GetObject());
    rating->UpdateSort(true);
    EXPECT_TRUE(rating->usedData.empty());
    // The own row may stay active or keep a player, but not both, since that would show a place
    // that was never ranked.
    EXPECT_FALSE(rating->textLocal->GetObject().ActiveSelf() && rating->textLocal->monstrControl);
}

}  // namespace
}  // namespace vantrel::multiplayer
