/*
 * Tests the party browser, which lists the parties and opens a page of creatures for one of them,
 * and then the text helpers behind a creature's view. The fixture fills the lobby's static party
 * and vote caches by hand, and the browser reads them when View or ViewParty is called, so a test
 * adds its data first. Cards appear over several frames, which is why tests run some before they
 * look. The helper tests need neither engine nor caches.
 */
#include "multiplayer/social/party_browser.h"

#include <gtest/gtest.h>

#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/text/byte_converter.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/room_records.h"
#include "multiplayer/social/party_creature_button.h"
#include "multiplayer/social/party_creature_view.h"

namespace vantrel::multiplayer {
namespace {

using engine::ui::Text;

/// A browser with plain widgets over hand-made party and vote caches.
class PartyBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.Time().SetFrameCap(60.0);
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::XmlIO::SetLanguageSource([] { return std::string("en"); });
        MyFramework::XmlIO::ResetLanguage();
        // These caches are static members of LobbyManager, so each test starts with new ones and
        // TearDown resets them; otherwise parties and votes would carry over.
        LobbyManager::parties = std::make_unique<Parties>(true);
        LobbyManager::voteForBestCreautre = std::make_unique<VoteForBestCreautre>(true);
        auto& root = world().CreateObject("Browser");
        browser = &root.AddComponent<PartysCreatures>();
        browser->panel = world().CreateObject("Panel", &root).SelfRef();
        browser->title = engine::Ref<Text>(world().CreateObject("Title", &root).AddComponent<Text>());
        browser->title2 = engine::Ref<Text>(world().CreateObject("Heading", &root).AddComponent<Text>());
        auto& listObject = world().CreateObject("List", &root);
        auto& list = listObject.AddComponent<MyFramework::ScrollViewLayout>();
        auto& marker = world().CreateObject("Marker", &listObject);
        list.selectObject = marker.AddComponent<engine::ui::RectTransform>();
        browser->scroll = engine::Ref<MyFramework::ScrollViewLayout>(list);
        auto& card = world().CreateObject("Card", &listObject);
        card.AddComponent<engine::ui::RectTransform>();
        auto& button = card.AddComponent<PartyCreatureButton>();
        auto text = [&](const char* part) { return engine::Ref<Text>(world().CreateObject(part, &card).AddComponent<Text>()); };
        button.text1 = text("Name");
        button.text2 = text("Line");
        button.text3 = text("Soon");
        button.pictureButton = engine::Ref<engine::ui::Button>(
            world().CreateObject("Picture", &card).AddComponent<engine::ui::Button>());
        // The template hangs in the list itself and is switched off so that it does not show as a
        // card.
        card.SetActive(false);
        browser->partyCreatureButtonPrefab = engine::Ref<PartyCreatureButton>(button);
    }
    void TearDown() override {
        MyFramework::XmlIO::SetLanguageSource(nullptr);
        // The objects go before the caches, so the browser is never left alive without its data.
        world().DestroyAll();
        LobbyManager::parties.reset();
        LobbyManager::voteForBestCreautre.reset();
    }

    engine::World& world() { return runtime.GetWorld(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame();
    }

    /// A party of entries A (1), B (2), C (3) on `day` of January 2027.
    void AddParty(std::int32_t id, const std::string& name, int day, bool empty = false) {
        std::vector<CreatureUserData> entries;
        if (!empty) {
            const char* names[] = {"A", "B", "C"};
            for (std::int32_t i = 0; i < 3; ++i) {
                Creature creature = Creature::GetSimpleCreature(1, true);
                creature.SetName(names[i]);
                // Ids start at 1, so A, B and C are 1, 2 and 3 while their indexes are 0, 1 and 2.
                // Each gets its own owner bytes, "u0" to "u2".
                entries.emplace_back(creature, std::vector<std::uint8_t>{std::uint8_t('u'), std::uint8_t('0' + i)}, i + 1);
            }
        }
        LobbyManager::parties->parties.emplace_back(std::move(entries), name, TicksFromDate({2027, 1, day}), id, 1);
    }
    // Adds an empty vote record for the party. A test that leaves this out has a party without any
    // votes, which the browser treats differently from one whose creatures have none.
    VoteForBestCreautre::Votes& VotesOf(std::int32_t party) {
        LobbyManager::voteForBestCreautre->votes.emplace_back(party);
        return LobbyManager::voteForBestCreautre->votes.back();
    }
    /// The list's cards, as "name line" (line: date or share), with "[soon]" when marked so.
    std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (const auto& item : browser->scroll->objects) {
            const auto button = item->GetObject().GetComponent<PartyCreatureButton>();
            // The blank is added even when the second text is empty, so a card without a share
            // reads "A " with the blank at its end.
            std::string card = button->text1->GetText() + " " + button->text2->GetText();
            if (button->text3->GetObject().ActiveSelf()) card += " [soon]";
            cards.push_back(card);
        }
        return cards;
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    PartysCreatures* browser = nullptr;
};

TEST_F(PartyBrowser, TheListShowsNewestFirstOneCardAFrameAndAnEmptyPartyAsSoon) {
    AddParty(5, "Spring", 3);
    AddParty(6, "Winter", 20);
    AddParty(7, "Coming", 9, true);
    // View makes the first card itself, before any frame has run, and the others follow one by
    // one. The four frames below are more than the two still needed.
    browser->View();
    EXPECT_EQ(browser->scroll->objects.size(), 1u) << "one card a frame";
    Frames(4);
    ASSERT_EQ(Cards().size(), 3u);
    // Looking for the text at position 0 only tests how the card begins, so the form of the date
    // after it does not matter. The parties were added as Spring, Winter, Coming, and the dates
    // 20, 9 and 3 January put them in this order.
    EXPECT_EQ(Cards()[0].rfind("Winter ", 0), 0u);
    EXPECT_EQ(Cards()[1].rfind("Coming ", 0), 0u);
    EXPECT_NE(Cards()[1].find("[soon]"), std::string::npos);
    EXPECT_EQ(Cards()[2].rfind("Spring ", 0), 0u);
    const auto soon = browser->scroll->objects[1]->GetObject().GetComponent<PartyCreatureButton>();
    EXPECT_FALSE(soon->pictureButton->Interactable()) << "a party without entries cannot be opened";
    EXPECT_FALSE(browser->canBack);
}

TEST_F(PartyBrowser, APartyPageListsTheCountedFirstWithSharesAndSelectsTheOwnVote) {
    AddParty(12, "Reef", 4);
    auto& votes = VotesOf(12);
    // Each pair is a creature id and its votes. Id 0 is left out of the sum, so the shares are
    // taken from 4 + 2 = 6; with its 9 votes B would fall from 66.7% to 26.7%.
    votes.creatureDatas = {{0, 9}, {2, 4}, {1, 2}};  // a withdrawal's 0 is never a creature
    votes.voteCreatureIDLocalClient = 1;
    browser->ViewParty(12);
    Frames(4);
    // C has no pair of its own, so it follows the counted creatures and shows 0%.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"B 66.7%", "A 33.3%", "C 0%"}));
    EXPECT_TRUE(browser->canBack);
    EXPECT_EQ(browser->title->GetText(), "Reef");
    // The own vote is for id 1, creature A, which stands second on the page because B has more
    // votes.
    EXPECT_EQ(browser->scroll->nowSelect, browser->scroll->objects[1]) << "the own vote is selected";

    // Back: to the list, then out.
    browser->Hide();
    Frames(2);
    EXPECT_FALSE(browser->canBack);
    EXPECT_FALSE(PartysCreatures::NowParty.has_value());
    browser->Hide();
    EXPECT_FALSE(browser->panel->ActiveSelf());
    EXPECT_TRUE(browser->scroll->objects.empty());
}

TEST_F(PartyBrowser, WithoutVotesAPageShowsThePartyOrderWithoutSharesOrSelection) {
    AddParty(3, "Quiet", 1);
    browser->ViewParty(3);
    Frames(4);
    // Without votes there is no share to show, not even 0%, and the creatures keep the order they
    // have in the party.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"A ", "B ", "C "}));
    EXPECT_FALSE(browser->scroll->nowSelect);
}

TEST(PartyCreatureView, APrizeOrderCarriesTheRequestAndTheOwnerAsBase62) {
    const std::vector<std::uint8_t> owner{'g', 'p', 'g', '_', '7'};
    const std::string line = PartyCreatureView::RewardLine("Reef", 12, "2", 1, "500", owner, -42);
    ASSERT_EQ(line.rfind("-reward ", 0), 0u) << line;
    // The prefix "-reward " is eight characters long, blank included. What remains is the request
    // and the owner with one blank between them, so neither text may contain a blank.
    const std::string rest = line.substr(8);
    const auto blank = rest.find(' ');
    ASSERT_NE(blank, std::string::npos);
    EXPECT_EQ(rest.find(' ', blank + 1), std::string::npos) << "two texts, one blank";
    const auto bytes = MyFramework::MyBitConverter::StringToBytes(rest.substr(0, blank));
    std::size_t offset = 0;
    const auto prize = NetworkConstants::PartyReward::FromBytes(bytes, offset);
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(prize->partyName, "Reef");
    EXPECT_EQ(prize->place, 2);
    EXPECT_EQ(prize->rewardType, NetworkConstants::PartyReward::RewardType::DNK);
    EXPECT_EQ(prize->reward, 500);
    // The code is the numbers written one after another: party 12, place 2, the fourth argument 1,
    // reward 500 and the last argument -42.
    EXPECT_EQ(prize->code, "1221500-42");
    EXPECT_EQ(MyFramework::MyBitConverter::StringToBytes(rest.substr(blank + 1)), owner);

    // Place and reward are typed texts and must be whole numbers. A word, an exponent, an empty
    // text and a number beyond 32 bits each give an empty line, so no half-filled order is made.
    for (const auto& [place, reward] : {std::pair{"two", "500"}, {"2", "5e2"}, {"", "500"}, {"2", "99999999999"}})
        EXPECT_EQ(PartyCreatureView::RewardLine("Reef", 12, place, 1, reward, owner, 0), "") << place << " " << reward;
}

TEST(PartyCreatureView, AnOwnerIdShowsAsItsOwnTextOrElseInBase62) {
    EXPECT_EQ(PartyCreatureView::OwnerText({'g', 'c', '_', '1'}), "gc_1");
    const std::vector<std::uint8_t> raw{0x01, 0xff, 0x00};
    // Bytes such as 0x01 and 0x00 can't be shown as text, so the whole id is written in base 62
    // instead.
    EXPECT_EQ(PartyCreatureView::OwnerText(raw), MyFramework::MyBitConverter::BytesToString(raw));
}

}  // namespace
}  // namespace vantrel::multiplayer
