/*
 * Plans one small frame in steps and checks that each step yields its own part, and that a step
 * asked out of turn yields nothing but a log line. The fixture supplies the draw list, the picture
 * atlas and a log sink writing into `logged`. The first test drives fresh planners through a table
 * of wrong orders, with steps held as data and run by `Call`. The second takes the steps in their
 * right order and compares materials and quad positions.
 */
#include "engine/render/frame_planner.h"
#include "engine/render/planned_scene.h"

#include "platform/log/log_sink.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

namespace engine {
namespace {

using planned_scene::Box;
using planned_scene::Camera;

// The planner's steps as values, so a table can list them. `Rest` stands for the two steps after
// `First` taken together.
enum class Ask { First, Pictures, SeeThrough, Rest };

// The spelling matters: the misuse test searches the logged message for this text.
const char* Name(Ask ask) {
    switch (ask) {
        case Ask::First: return "First";
        case Ask::Pictures: return "Pictures";
        case Ask::SeeThrough: return "SeeThrough";
        case Ask::Rest: return "Rest";
    }
    return "";
}

DrawPlan Call(FramePlanner& planner, Ask ask) {
    switch (ask) {
        case Ask::First: return planner.First();
        case Ask::Pictures: return planner.Pictures();
        case Ask::SeeThrough: return planner.SeeThrough();
        case Ask::Rest: return planner.Rest();
    }
    return {};
}

/// A frame with something in every part: an opaque mesh, a picture of one, and a glow's picture
/// among the see-through draws.
class PlannedFrame : public ::testing::Test {
protected:
    // Plans point at these very materials, as the tests compare addresses, so the fixture's
    // members have to outlive each plan.
    PlannedFrame() {
        pictured.impostors = true;
        glow.impostors = true;
        glow.blend = BlendMode::Additive;
        glow.depthWrite = false;
        glow.renderQueue = kQueueTransparent;
        // Spacing the meshes two units apart lets a quad's x tell which mesh it belongs to.
        auto at = [](float x) { return glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 0)); };
        list.AddMesh(box, plain, {.objectToWorld = at(-2), .merging = Merging::Allowed, .steadyShape = true});
        list.AddMesh(box, pictured, {.objectToWorld = at(0), .merging = Merging::Allowed, .steadyShape = true});
        list.AddMesh(box, glow, {.objectToWorld = at(2), .merging = Merging::Allowed, .steadyShape = true});
        atlas.BeginFrame();
        platform::SetLogSink([this](platform::LogLevel, std::string_view module, std::string_view message) {
            logged.push_back(std::string(module) + ": " + std::string(message));
        });
    }
    // The sink captures `this`; left in place, a later message would be pushed into a destroyed
    // vector.
    ~PlannedFrame() override { platform::SetLogSink({}); }

    Mesh box = Box();
    Material plain{nullptr}, pictured{nullptr}, glow{nullptr};
    DrawList list;
    ImpostorAtlas atlas;
    std::vector<std::string> logged;
};

TEST_F(PlannedFrame, AStepAskedOutOfTurnIsLoggedAndEmptyAndTheStepsDueStillComeWhole) {
    struct Case {
        std::vector<Ask> before;  ///< asked in turn first
        Ask misuse;
    };
    const Case cases[] = {
        {{}, Ask::SeeThrough},  // would index the glow's picture among quads not asked for yet
        {{}, Ask::Pictures},
        {{}, Ask::Rest},
        {{Ask::First}, Ask::First},
        {{Ask::First}, Ask::SeeThrough},
        {{Ask::First, Ask::Pictures}, Ask::Pictures},
        {{Ask::First, Ask::Pictures}, Ask::Rest},
        {{Ask::First, Ask::Rest}, Ask::SeeThrough},
        {{Ask::First, Ask::Pictures, Ask::SeeThrough}, Ask::First},
    };
    const Ask inTurn[] = {Ask::First, Ask::Pictures, Ask::SeeThrough};
    for (const Case& c : cases) {
        std::string what;
        for (Ask ask : c.before) what += std::string(Name(ask)) + ", ";
        what += Name(c.misuse);
        SCOPED_TRACE(what);
        // A new planner for each case, so turns taken in one case don't count in the next; the
        // list and atlas are shared.
        FramePlanner planner(list, Camera(), 16.0f / 9.0f, 360.0f, &atlas);
        std::size_t given = 0;  // steps given so far
        for (Ask ask : c.before) {
            EXPECT_FALSE(Call(planner, ask).batches.empty());
            // `Rest` covers two steps: after First and Rest, `given` is 1 + 2 = 3, the size of
            // `inTurn`, so no step is left to ask for below.
            given += ask == Ask::Rest ? 2 : 1;
        }
        // Drops anything logged by the steps in turn, so the count of one belongs to the misuse
        // alone.
        logged.clear();
        const DrawPlan wrong = Call(planner, c.misuse);
        EXPECT_TRUE(wrong.batches.empty());
        EXPECT_TRUE(wrong.vertices.empty());
        EXPECT_TRUE(wrong.mergedVertices.empty());
        ASSERT_EQ(logged.size(), 1u);
        // `rfind` from position 0 can only match at the start, which makes this a prefix test.
        EXPECT_EQ(logged[0].rfind("render: ", 0), 0u) << logged[0];
        EXPECT_NE(logged[0].find(Name(c.misuse)), std::string::npos) << logged[0];
        // The misuse changed nothing: the steps due come as they would have.
        for (std::size_t step = given; step < std::size(inTurn); ++step) EXPECT_FALSE(Call(planner, inTurn[step]).batches.empty());
        EXPECT_EQ(logged.size(), 1u);
    }
}

TEST_F(PlannedFrame, EachStepInTurnGivesItsOwnPartWithItsOwnPictures) {
    FramePlanner planner(list, Camera(), 16.0f / 9.0f, 360.0f, &atlas);
    const DrawPlan first = planner.First();
    const DrawPlan pictures = planner.Pictures();
    const DrawPlan seeThrough = planner.SeeThrough();
    ASSERT_EQ(first.batches.size(), 1u);
    EXPECT_EQ(first.batches[0].material, &plain);
    ASSERT_EQ(pictures.batches.size(), 1u);
    EXPECT_EQ(pictures.batches[0].material, &pictured);
    ASSERT_EQ(seeThrough.batches.size(), 1u);
    EXPECT_EQ(seeThrough.batches[0].material, &glow);
    // Each picture's own quad: the glow's lies at its mesh, not at the opaque picture's.
    ASSERT_EQ(seeThrough.vertices.size(), 4u);
    // The accepted ranges, 1.5 to 2.5 here and -0.5 to 0.5 for the opaque picture, don't overlap,
    // so swapped quads would fail.
    for (const Vertex& corner : seeThrough.vertices) EXPECT_NEAR(corner.position.x, 2.0f, 0.5f);
    ASSERT_EQ(pictures.vertices.size(), 4u);
    for (const Vertex& corner : pictures.vertices) EXPECT_NEAR(corner.position.x, 0.0f, 0.5f);
    EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace engine
