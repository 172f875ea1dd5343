/*
 * Checks the controllers that fire a creature's abilities by kind: the reload clock, the HUD
 * button's fill, the caps on damage and effects, and the split between client and server in a
 * match. The fixture ties a controller to its creature and hangs parts on it, and one run of the
 * world lets both set themselves up. In a match the button's controller only sends a request, and
 * the creature fires when the server's order calls On. Sending is stubbed out, so the tests
 * deliver that order by hand or count it.
 */
#include "creature/parts/ability_controller.h"

#include "creature/combat/poison_cloud.h"
#include "creature/parts/dart.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike.h"
#include "creature/parts/spike_controller.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "net/objects/method_table.h"
#include "net/objects/network_object.h"
#include "net/session/net.h"
#include "weapon_world.h"

namespace vantrel::weapons_test {
namespace {

using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendPermission;

/// A session that sends nothing; the role says which side's calls it may send.
class QuietSession : public MyFramework::Network::Net {
public:
    bool server = false;
    bool ServerRole() const override { return server; }

protected:
    void InitObjects() override {}
    void ConnectTo(std::uint16_t) override {}
    void SendReliableData(std::span<const std::uint8_t>) override {}
    void SendData(std::span<std::uint8_t>) override {}
};

/// A networked creature with the ability calls: 5, 7, 9, 11 the player's requests, 6, 8, 10, 12
/// the server's orders. An order that runs here fires the creature's controller of its kind.
class NetCreature : public MyFramework::Network::NetworkObject {
public:
    static const MethodTable& Table() {
        // Built on the first call and shared by all instances, since the calls do not depend on
        // the object.
        static const MethodTable table = [] {
            MethodTableBuilder<NetCreature> builder;
            for (std::uint8_t id = 0; id <= 12; ++id) {
                // Id 5 is the first request and 6 the first order, and they alternate up to 12.
                // Ids 0 to 4 are neither and may be sent by both sides.
                const bool request = id >= 5 && id % 2 == 1;
                const bool order = id >= 6 && id % 2 == 0;
                builder.Add(id, order ? &NetCreature::Order : &NetCreature::Other, "Call" + std::to_string(id),
                            request ? SendPermission::ClientOnly
                            : order ? SendPermission::ServerOnly
                                    : SendPermission::All);
            }
            return builder.Build();
        }();
        return table;
    }
    const MethodTable& Calls() const override { return Table(); }

    void Order() {
        ++orders;
        // A test that leaves this reference unset only counts the orders, and no controller fires.
        if (fired) fired->On();
    }
    void Other() {}

    int orders = 0;
    engine::Ref<AbilityController> fired;
};

class Controllers : public WeaponWorld {
protected:
    template <class Controller>
    Controller& AddController(Specifications& owner, engine::Ref<AbilityController>& slot) {
        // The link has to go both ways: the controller reads its owner's state through spec, and
        // the owner reaches the controller through its slot.
        auto& controller = owner.GetObject().AddComponent<Controller>();
        controller.spec = engine::Ref<Specifications>(&owner);
        slot = engine::Ref<AbilityController>(&controller);
        return controller;
    }

    Ship& SpikeOn(Specifications& owner) {
        // The setup callback gives the spike a trigger circle as its collider, so a test can read
        // from the collider whether a strike is under way.
        return Part<Ship>(owner, 3.0f, [&](Ship& spike) {
            auto& circle = PartCircle(owner, {1.2f, 0}, 0.4f);
            circle.SetTrigger(true);
            spike.col = engine::Ref<engine::CircleCollider2D>(&circle);
        });
    }

    /// A HUD button with its fill image.
    engine::ui::Image& Button() {
        engine::Object& button = world().CreateObject("Button");
        return world().CreateObject("Fill", &button).AddComponent<engine::ui::Image>();
    }

    // Moves the shared clock without running any frames, so controllers see the new time but get
    // no updates in between.
    static void At(float seconds) { MyFramework::MyTime::time = seconds; }
};

TEST_F(Controllers, TheReloadMustHaveStrictlyPassedAndAFreshCreatureWaitsOneWholeReload) {
    Specifications& owner = Creature({0, 0});
    auto& spikes = AddController<ShipController>(owner, owner.shipController);
    Ship& spike = SpikeOn(owner);
    Run(1);
    ASSERT_TRUE(spikes.enable);
    // The reload counts from this moment of set-up, so On at 5.9 seconds must leave the mark where
    // it is.
    const float built = spikes.lastTimeActiv;
    EXPECT_FLOAT_EQ(spikes.timeReload, 6.0f);
    At(built + 5.9f);
    spikes.On();
    EXPECT_FLOAT_EQ(spikes.lastTimeActiv, built) << "a fresh creature cannot fire yet";

    At(100.0f);
    spikes.On();
    EXPECT_FLOAT_EQ(spikes.lastTimeActiv, 100.0f);
    EXPECT_TRUE(spike.col->Enabled()) << "the strike opens the spike's collider";
    struct Case {
        float now;
        bool ready;
    };
    // With a reload of 6 seconds and a strike at 100, the moment 106.0 is still too early. The
    // time passed must be greater than the reload, not equal to it.
    for (Case c : {Case{105.9f, false}, Case{106.0f, false}, Case{106.01f, true}}) {
        At(c.now);
        EXPECT_EQ(spikes.IsActivaliable(), c.ready) << c.now;
    }
    owner.hp = 0;
    EXPECT_FALSE(spikes.IsActivaliable()) << "the dead fire nothing";
}

TEST_F(Controllers, AnUnseenMobRestartsItsReloadButFiresNothing) {
    Specifications& mob = Creature({0, 0});
    auto& spikes = AddController<ShipController>(mob, mob.shipController);
    Ship& spike = SpikeOn(mob);
    Run(1);
    mob.visible = false;
    At(50.0f);
    spikes.On();
    // The mark moves although nothing strikes, so a mob that comes into view has to wait out the
    // rest of its reload like any other.
    EXPECT_FLOAT_EQ(spikes.lastTimeActiv, 50.0f);
    EXPECT_FALSE(spike.col->Enabled());
}

TEST_F(Controllers, TheButtonFillRestartsOnEveryActivationAndFillsOverTheReload) {
    Specifications& player = Creature({0, 0});
    player.isMonstr = true;
    auto& spikes = AddController<ShipController>(player, player.shipController);
    engine::ui::Image& fill = Button();
    // The button starts hidden so that the check after the first run proves the controller itself
    // showed it.
    fill.GetObject().Parent()->SetActive(false);
    spikes.buttonImage = engine::Ref<engine::ui::Image>(&fill);
    SpikeOn(player);
    Run(1);
    EXPECT_TRUE(fill.GetObject().Parent()->ActiveSelf()) << "the first spike shows the button";
    // Slightly more than the 6 second reload, which lets the fill reach its end.
    RunSeconds(6.2f);
    EXPECT_FLOAT_EQ(fill.fillAmount, 1.0f);
    spikes.On();
    Run(2);
    EXPECT_LT(fill.fillAmount, 0.05f);
    RunSeconds(3.0f);
    // Three of the six seconds have passed, so the fill stands at one half.
    EXPECT_NEAR(fill.fillAmount, 0.5f, 0.02f);
    RunSeconds(3.2f);
    EXPECT_FLOAT_EQ(fill.fillAmount, 1.0f);
    spikes.Disable();
    EXPECT_FALSE(fill.GetObject().Parent()->ActiveSelf());
}

TEST_F(Controllers, TheDamageCapScalesTheKindsPartsDownTogether) {
    Specifications& owner = Creature({0, 0});
    auto& darts = AddController<DartController>(owner, owner.dartController);
    Strela& first = Part<Strela>(owner, 5.0f);
    Strela& second = Part<Strela>(owner, 5.0f);
    Run(1);
    // Two darts of 5 add up to 10. A cap of 8 scales both by 0.8 to 4, which keeps their
    // proportion instead of cutting the last one.
    DartController::maxDamage = 8.0f;
    darts.DamageControll();
    EXPECT_FLOAT_EQ(first.damage, 4.0f);
    EXPECT_FLOAT_EQ(second.damage, 4.0f);
    EXPECT_TRUE(darts.intiDamage);
}

// CountCopies answers how many copies one part may show and adds them to the running count, so the
// result for a part depends on the parts asked before it.
TEST_F(Controllers, TheClientsEffectCapCountsCopiesAcrossParts) {
    struct Case {
        std::int32_t cap;
        std::size_t parts;
        std::vector<std::int32_t> copies;
        bool onlyView;
        std::vector<std::int32_t> shown;
    };
    // The copies given here already include the part itself, so a gland with four merged into it
    // asks for 5. With a cap of 10 the first two glands use it up and the third gets 0.
    const std::vector<Case> cases = {
        {10, 3, {5, 5, 5}, false, {5, 5, 0}},  // three glands of four merged copies: ten clouds
        {255, 2, {3, 1}, false, {3, 1}},
        {2, 3, {4, 4, 4}, false, {1, 1, 0}},  // more parts than the cap: one copy each
        {2, 3, {4, 4}, true, {0, 0}},         // and display-only parts then show nothing
        {0, 1, {3}, false, {0}},
    };
    for (const Case& c : cases) {
        // The count starts again at zero for each case, and carrying it over would eat into the
        // next cap.
        std::int32_t shown = 0;
        std::vector<std::int32_t> counted;
        for (std::int32_t copies : c.copies)
            counted.push_back(AbilityController::CountCopies(shown, c.cap, c.parts, copies, c.onlyView));
        EXPECT_EQ(counted, c.shown) << "cap " << c.cap << ", parts " << c.parts;
    }
}

TEST_F(Controllers, OnePoisonActivationReleasesOneEmitterPerCopyUnderTheCap) {
    Specifications& owner = Creature({0, 0});
    auto& poison = AddController<PoisonController>(owner, owner.poisonController);
    engine::Object& emitter = world().CreateObject("Emitter");
    // The emitter is an inactive template outside the creature's hierarchy, so the search for
    // released emitters below does not count it.
    emitter.SetActive(false);
    auto& mist = emitter.AddComponent<engine::ParticleSystem>();
    emitter.AddComponent<Yad2>().part = engine::Ref<engine::ParticleSystem>(&mist);
    poison.part = emitter.SelfRef();
    // Three glands with four merged copies each ask for 15 emitters, and the cap lets 10 through.
    for (int i = 0; i < 3; ++i) Part<Yad>(owner, 2.0f, [](Yad& gland) { gland.changeMaterial.childParams.resize(4); });
    Run(1);
    // Jumps past the poison's reload, without which On would release nothing.
    At(MyFramework::MyTime::time + 11.0f);
    poison.On();
    std::vector<engine::Ref<Yad2>> released;
    for (auto& found : owner.GetObject().GetComponentsInChildren<Yad2>()) released.push_back(found);
    ASSERT_EQ(released.size(), 10u);
    EXPECT_FLOAT_EQ(released.front()->damage, 2.0f);
    EXPECT_EQ(released.front()->spec, engine::Ref<Specifications>(&owner));
}

TEST_F(Controllers, InAMatchTheButtonOnlyAsksAndTheCreatureFiresWhenTheServerOrders) {
    Specifications& player = Creature({0, 0});
    player.multiplayer = player.isLocalPlayer = true;
    auto& session = world().CreateObject("Session").AddComponent<QuietSession>();
    auto& net = player.GetObject().AddComponent<NetCreature>();
    net.Initialize(session, 1, session.id, 0);
    auto& discharge = AddController<ElectricalDischargeController>(player, player.electricalDischargeController);
    // Links the order to this controller, so that calling Order stands for the server's answer.
    net.fired = player.electricalDischargeController;

    // The match's button object: its controller of the same kind only sends requests.
    engine::Object& buttons = world().CreateObject(AbilityController::kMatchButtons);
    auto& button = buttons.AddComponent<ElectricalDischargeController>();
    // This flag makes the difference between the two controllers of the same kind: the one on the
    // button object asks, the one on the creature fires.
    button.multiplayerObject = true;
    engine::ui::Image& fill = Button();
    button.buttonImage = engine::Ref<engine::ui::Image>(&fill);
    Part<Razriad>(player, 1.0f);
    Run(1);
    ASSERT_TRUE(button.enable);
    EXPECT_EQ(discharge.onFromClient, 5);
    EXPECT_EQ(discharge.onFromServer, 6);
    EXPECT_EQ(discharge.buttonImage, button.buttonImage) << "the creature takes the match's button over";

    RunSeconds(8.5f);  // the discharge's reload
    ASSERT_FLOAT_EQ(fill.fillAmount, 1.0f);
    // Noted before the press, so that the next checks can tell a request from a real discharge.
    const float before = discharge.lastTimeActiv;
    button.On();
    EXPECT_TRUE(button.ActiveToServerSend()) << "the request (5) goes out";
    EXPECT_FLOAT_EQ(discharge.lastTimeActiv, before) << "nothing happens here until the server answers";

    // The server's order (6) arrives: now the creature fires and the button fill starts over.
    net.Order();
    Run(2);
    EXPECT_GT(discharge.lastTimeActiv, before);
    EXPECT_GE(fill.fillAmount, 0.0f);
    EXPECT_LT(fill.fillAmount, 0.05f);
    player.hp = 0;
    EXPECT_FALSE(button.ActiveToServerSend()) << "a dead creature asks for nothing";
}

TEST_F(Controllers, TheServerOrdersOnlyOnceTheReloadHasPassed) {
    Specifications& player = Creature({0, 0});
    player.multiplayer = true;
    auto& session = world().CreateObject("Session").AddComponent<QuietSession>();
    // The orders are marked as server-only in the method table, so the session must hold the
    // server role to send one.
    session.server = true;
    auto& net = player.GetObject().AddComponent<NetCreature>();
    net.Initialize(session, 1, 7, 0);
    auto& spikes = AddController<ShipController>(player, player.shipController);
    SpikeOn(player);
    Run(1);
    ASSERT_EQ(spikes.onFromServer, 8);
    // One second into a reload of 6 the server holds the order back, and at 7 seconds it sends it.
    At(spikes.lastTimeActiv + 1.0f);
    spikes.CheckingOnServer();
    EXPECT_EQ(net.orders, 0);
    At(spikes.lastTimeActiv + 7.0f);
    spikes.CheckingOnServer();
    EXPECT_EQ(net.orders, 1) << "sent and run on the server too";
}

}  // namespace
}  // namespace vantrel::weapons_test
