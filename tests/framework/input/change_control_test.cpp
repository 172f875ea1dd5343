/*
 * Runs both control choices through a real runtime and checks that each saves its mode, then
 * applies it, and that the panel is gone after one frame.
 */
#include "framework/input/change_control.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"

namespace MyFramework {
namespace {

TEST(ChangeControl, EachChoiceIsSavedAppliedAndThePanelGoes) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    std::vector<std::string> steps;
    ChangeControl::SetServices({[&](bool alternative) { steps.push_back(alternative ? "tap" : "stick"); },
                                [&] { steps.push_back("applied"); }});
    for (const bool alternative : {false, true}) {
        auto& panel = runtime.GetWorld().CreateObject("ControlChoice");
        auto& choice = panel.AddComponent<ChangeControl>();
        // Alternative() passes true to the save service, logged as "tap"; Joy() passes false,
        // logged as "stick".
        alternative ? choice.Alternative() : choice.Joy();
        runtime.RunFrame();
        EXPECT_FALSE(runtime.GetWorld().Find("ControlChoice"));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"stick", "applied", "tap", "applied"}));
    // The services are static and capture locals by reference, so they must go before this test
    // returns.
    ChangeControl::SetServices({});
}

}  // namespace
}  // namespace MyFramework
