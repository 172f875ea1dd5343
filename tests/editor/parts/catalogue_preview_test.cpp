/*
 * Presses catalogue previews and checks the part that comes out: where it stands, how it faces,
 * whether it is paid for, and what becomes of the part made before it. The presses work on shared
 * state: the registry of parts, the balance in Spauwn::dnk, the diet count in StatsPanel::plot and
 * the latest part in Cube::lastSpawn. A new press removes that latest part if it is still unplaced
 * or unbought, and undoes its price, diet count and contacts.
 */
#include "editor/parts/catalogue_preview.h"

#include "content/templates/screen_templates.h"
#include "editor/parts/editor_parts_fixture.h"
#include "framework/ui-effects/message_box.h"

#include <gtest/gtest.h>

namespace editor_test {
namespace {

using vantrel::editor::AllObjects;
using vantrel::editor::Spauwn;
using vantrel::editor::Spawn;
using vantrel::editor::StatsPanel;

class CataloguePreview : public EditorParts {
protected:
    // The required creature level is copied from the template, and a test may overwrite it before
    // pressing. The frame lets the new component update once before Press is called.
    Spawn& Preview(TypeDetal kind, glm::vec3 at = {2, 0.5f, 0}, glm::vec3 turn = {0, 0, 0}) {
        engine::Object& preview = world().CreateObject("Preview", rod);
        preview.transform.SetPosition(at);
        preview.transform.SetLocalEulerAngles(turn);
        auto& spawn = preview.AddComponent<Spawn>();
        spawn.obj = Template(kind).SelfRef();
        spawn.MonstrLevel = Template(kind).GetComponent<Cube>()->MonstrLevel;
        Frames(1);
        return spawn;
    }
};

TEST_F(CataloguePreview, APressMakesAMirroredDraggedPartAtThePreviewTurnedToFaceTheViewer) {
    Spawn& spawn = Preview(TypeDetal::Челюсть, {2, 0.5f, 0}, {10, 20, 30});
    Cube* part = spawn.Press();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->hasMirror, 1);
    EXPECT_TRUE(part->nagatie);
    EXPECT_EQ(part->level, 1);
    EXPECT_EQ(Cube::lastSpawn.TryGet(), part);
    // x and y come from the preview; the depth does not, as the preview stands at z = 0 and the
    // part at -8.2.
    const glm::vec3 at = part->GetObject().transform.Position();
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    EXPECT_FLOAT_EQ(at.z, -8.2f);
    // A part without a decal group faces the viewer whatever the preview's turn.
    const glm::vec3 turn = part->GetObject().transform.LocalEulerAngles();
    EXPECT_NEAR(turn.x, 90, 1e-3f);
    EXPECT_NEAR(turn.y, 90, 1e-3f);
    EXPECT_EQ(AllObjects::GetCountObjects(), 1);
}

TEST_F(CataloguePreview, The255thPartIsMadeAndThe256thIsRefused) {
    vantrel::content::RegisterScreenTemplates();
    Cube& part = Placed(TypeDetal::Челюсть, {0.3f, 0, -0.5f});
    // The registry counts live entries; one live part standing for 253 more is enough for it.
    for (int i = 0; i < 253; ++i) AllObjects::objects.emplace_back(&part);
    // One real entry plus 253 repeated ones makes 254, so the next press is the last one allowed.
    ASSERT_EQ(AllObjects::GetCountObjects(), 254);
    EXPECT_NE(Preview(TypeDetal::Челюсть).Press(), nullptr);
    ASSERT_EQ(AllObjects::GetCountObjects(), 255);
    // The next press would otherwise remove the unplaced 255th first, which brings the count back
    // to 254 and lets the press succeed.
    Cube::lastSpawn.Reset();  // keep the 255th where it is
    EXPECT_EQ(Preview(TypeDetal::Челюсть).Press(), nullptr);
    EXPECT_EQ(AllObjects::GetCountObjects(), 255);
    EXPECT_TRUE(MyFramework::ScreenMessage::obj) << "the limit is told";
}

TEST_F(CataloguePreview, ASecondPressRemovesABoughtUnplacedPartWithItsRefundAndDiet) {
    const std::int32_t start = Spauwn::dnk;
    Cube* first = Preview(TypeDetal::Челюсть).Press();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->buying);
    EXPECT_EQ(StatsPanel::plot, 1);
    // The plain pointer dangles once the second press has the object destroyed, so only this
    // reference can be asked afterwards whether it lives.
    engine::Ref<engine::Object> firstObject = first->GetObject().SelfRef();
    Cube* second = Preview(TypeDetal::Челюсть).Press();
    ASSERT_NE(second, nullptr);
    Frames(1);
    EXPECT_FALSE(firstObject.Alive());
    EXPECT_EQ(Spauwn::dnk, start - vantrel::ChastiTela::CalculateDnk(*second)) << "the first one's price came back";
    EXPECT_EQ(StatsPanel::plot, 1) << "only the new jaw counts";
}

TEST_F(CataloguePreview, APlacedButUnboughtPartThatIsReplacedLetsGoOfThePartsItTouched) {
    Cube& other = Placed(TypeDetal::Челюсть, {0.3f, 0, -0.5f});
    // With nothing to spend the part stays unbought even after it is placed, which is why the next
    // press still replaces it.
    Spauwn::dnk = 0;
    Cube* first = Preview(TypeDetal::Челюсть).Press();
    ASSERT_NE(first, nullptr);
    DragTo({-0.3f, 0.1f, -0.5f});
    Release();
    ASSERT_TRUE(first->installed);
    ASSERT_FALSE(first->buying);
    // The contact is told to both sides by hand, so the test does not depend on the boxes meeting
    // in a physics step.
    other.OnTriggerEnter(*first->box);
    first->OnTriggerEnter(*other.box);
    ASSERT_TRUE(other.changeScale);

    ASSERT_NE(Preview(TypeDetal::Челюсть).Press(), nullptr);
    EXPECT_FALSE(other.changeScale) << "the removed part no longer holds it";
    EXPECT_TRUE(other.triggerCount.empty());
    EXPECT_EQ(Spauwn::dnk, 0) << "nothing was paid, nothing comes back";
}

TEST_F(CataloguePreview, APartThatIsOnlyTooDearIsMadeUnboughtAndBoughtOnceTheBalanceAllows) {
    Spauwn::dnk = 0;
    Cube* part = Preview(TypeDetal::Челюсть).Press();
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->buying);
    // noLevel is set here and also when the creature's level is too low. dostupna stays true
    // because only the balance is short, so a later frame may still buy the part.
    EXPECT_TRUE(part->noLevel);
    EXPECT_TRUE(part->dostupna);
    Frames(2);
    EXPECT_FALSE(part->buying);
    const std::int32_t price = vantrel::ChastiTela::CalculateDnk(*part);
    // Three more than the price, so the remainder of 3 shows that the price was taken just once.
    Spauwn::dnk = price + 3;
    Frames(1);
    EXPECT_TRUE(part->buying);
    EXPECT_FALSE(part->noLevel);
    EXPECT_EQ(Spauwn::dnk, 3);
}

TEST_F(CataloguePreview, APartNeedingAHigherCreatureLevelIsNeverBought) {
    SetCreatureLevel(3);
    Spawn& spawn = Preview(TypeDetal::Челюсть);
    // Level 5 against a creature of level 3. The balance of 1000 would pay for a jaw, so it is the
    // level that keeps the part unbought.
    spawn.MonstrLevel = 5;
    Cube* part = spawn.Press();
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->dostupna);
    EXPECT_TRUE(part->noLevel);
    Frames(3);
    EXPECT_FALSE(part->buying);
    EXPECT_EQ(Spauwn::dnk, 1000);
}

}  // namespace
}  // namespace editor_test
