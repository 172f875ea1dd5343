/*
 * Hands catalogue indices to NewPartOpen::NewParts and inspects the tiles it adds to a list. The
 * constructor builds the list and its template under the names NewPartOpen declares, since
 * NewParts is given just the world and the indices. Two frames run before the tiles are read, and
 * Tiles leaves the template out of the result.
 */
#include "editor/panels/new_parts_notice.h"

#include "content/creature/body_skins.h"
#include "creature/model/part_catalogue.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider.h"
#include "engine/render/renderer_component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "support/runtime_fixture.h"

#include <vector>

namespace vantrel::editor {
namespace {

/// A notice's list with its hidden tile template, as the editor scene has it.
class NewPartsList : public engine_test::RuntimeFixture {
protected:
    NewPartsList() {
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        content::InstallCreatureLook(false);
        list = &world().CreateObject(NewPartOpen::kScrollName);
        engine::Object& prefab = world().CreateObject(NewPartOpen::kTemplateName, list);
        prefab.AddComponent<engine::ui::RectTransform>();
        auto& view = prefab.AddComponent<NewPartView>();
        view.text = engine::Ref<engine::ui::Text>(&world().CreateObject("Name", &prefab).AddComponent<engine::ui::Text>());
        view.obj = world().CreateObject("Image", &prefab).SelfRef();
    }

    std::vector<engine::Object*> Tiles() const {
        std::vector<engine::Object*> tiles;
        // The template is a child of the same list, so it is told apart by its name. The other
        // children are returned in child order, which the comparison by index below depends on.
        for (engine::Object* child : list->Children())
            if (child->Name() != NewPartOpen::kTemplateName) tiles.push_back(child);
        return tiles;
    }

    engine::Object* list = nullptr;
};

TEST_F(NewPartsList, EachNewPartGetsATileWithItsNameAndAModelThatTakesNoPartInPlay) {
    const ChastiTela& catalogue = ChastiTela::Current();
    std::vector<std::int32_t> every;
    // Covers indices 0 to Size() - 1, so a catalogue entry without a drawable model fails the
    // test, and the trace names it.
    for (std::size_t i = 0; i < catalogue.Size(); ++i) every.push_back(std::int32_t(i));
    NewPartOpen::NewParts(world(), every);
    Frames(2);

    EXPECT_FALSE(world().Find(NewPartOpen::kTemplateName)->ActiveSelf()) << "the template stays hidden";
    const std::vector<engine::Object*> tiles = Tiles();
    // The sizes must match before the loop, because tiles, every and objCube are read with the
    // same index.
    ASSERT_EQ(tiles.size(), every.size());
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        engine::Ref<NewPartView> view = tiles[t]->GetComponent<NewPartView>();
        ASSERT_TRUE(view);
        SCOPED_TRACE(catalogue.objCube[t].nameChast);
        EXPECT_EQ(view->num, every[t]) << "in the order given";
        EXPECT_EQ(view->text->GetText(), catalogue.objCube[t].name0);
        ASSERT_TRUE(view->trans);
        EXPECT_FALSE(view->trans->GetComponentsInChildren<engine::RendererComponent>().empty()) << "the part is drawn";
        // Weapons and mouths bring several colliders: every one goes, not only the first few.
        EXPECT_TRUE(view->trans->GetComponentsInChildren<engine::Collider>(true).empty());
        EXPECT_TRUE(view->trans->GetComponentsInChildren<engine::Collider2D>(true).empty());
    }
}

TEST_F(NewPartsList, ATileForAnIndexOutsideTheCatalogueShowsNothingAndDoesNotFail) {
    // Valid indices end at Size() - 1, so this lies four past the last one: with 10 parts it would
    // be 13.
    const std::int32_t outside = std::int32_t(ChastiTela::Current().Size()) + 3;
    NewPartOpen::NewParts(world(), std::vector<std::int32_t>{outside});
    Frames(2);
    // A tile is still made for the bad index; the empty trans shows that no model was attached to
    // it. The assertion also guards the read of element 0 below.
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_FALSE(Tiles()[0]->GetComponent<NewPartView>()->trans);
}

}  // namespace
}  // namespace vantrel::editor
