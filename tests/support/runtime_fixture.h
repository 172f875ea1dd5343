#pragma once
// A runtime on a manual clock at 60 frames a second: each RunFrame moves time on by 1/60 s.

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "support/caught_exceptions.h"

#include <gtest/gtest.h>

namespace engine_test {

class RuntimeFixture : public testing::Test {
protected:
    RuntimeFixture() { runtime.Time().SetFrameCap(60.0); }

    engine::World& world() { return runtime.GetWorld(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame();
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
};

}  // namespace engine_test
