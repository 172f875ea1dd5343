#include "storage/library/library_picture_render.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/creature_photo.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "storage/library/library_picture.h"
#include "support/runtime_fixture.h"

#include <optional>
#include <random>

// The software GL driver keeps a few allocations until the process ends (more once pictures of
// small parts are baked); the leak check of the sanitizer build must not count them as this
// program's. (One definition per test program.)
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libLLVM\n"; }

namespace vantrel {
namespace {

/// A world with a main camera and the creature look; the shooter renders unless told to fail.
class CreaturePictureRender : public engine_test::RuntimeFixture {
protected:
    CreaturePictureRender() {
        testing_render::OffscreenWindow();
        renderer = std::make_unique<engine::Renderer>();
        content::InstallCreatureLook(true);
        InstallPictureShooter([this](int width, int height, bool) {
            if (renderFails) throw std::runtime_error("the device was lost");
            return engine::RenderSystem::Screenshot(*renderer, width, height, float(runtime.Time().Time()));
        });
        world().CreateObject("Main Camera").AddComponent<engine::Camera>();
        creature = content::DesignedCreature(1);
        record = creature_bytes::ToArray(creature, 3, ChastiTela::Current());
    }
    ~CreaturePictureRender() override { InstallPictureShooter(nullptr); }

    CreaturePictureResult Take(std::span<const std::uint8_t> bytes, int side = kCreaturePictureSide) {
        TakeCreaturePicture(world(), creature, bytes, side, [this](const CreaturePictureResult& outcome) {
            ++calls;
            result = outcome;
        });
        Frames(4);
        EXPECT_EQ(calls, 1) << "the caller hears exactly once";
        return result.value_or(CreaturePictureResult{{}, "no answer"});
    }

    std::unique_ptr<engine::Renderer> renderer;
    bool renderFails = false;
    Creature creature{true};
    std::vector<std::uint8_t> record;
    std::optional<CreaturePictureResult> result;
    int calls = 0;
};

TEST_F(CreaturePictureRender, ThePictureShowsTheCreatureAndCarriesItsRecord) {
    CreaturePictureResult picture = Take(record);
    ASSERT_TRUE(picture.Ok()) << picture.error;
    EXPECT_EQ(ReadCreaturePicture(picture.picture, false), record);
    // The middle differs from the bare backdrop: the creature is drawn there.
    const platform::Image backdrop = DrawPictureBackdrop(kCreaturePictureSide);
    int changed = 0;
    for (int y = 300; y < 580; y += 5)
        for (int x = 300; x < 580; x += 5) changed += std::abs(picture.picture.Pixel(x, y)[0] - backdrop.Pixel(x, y)[0]) > 30;
    EXPECT_GT(changed, 500);
}

TEST_F(CreaturePictureRender, EveryFailureReachesTheCaller) {
    struct Case {
        const char* what;
        bool renderFails;
        std::size_t recordBytes;  ///< 0: the creature's own record
        int side;
    };
    for (const Case& c : {Case{"render fails", true, 0, 880}, Case{"record too big for the frame", false, 30000, 880},
                          Case{"side out of range", false, 0, 640}}) {
        SCOPED_TRACE(c.what);
        renderFails = c.renderFails;
        calls = 0;
        result.reset();
        std::vector<std::uint8_t> bytes = c.recordBytes ? std::vector<std::uint8_t>(c.recordBytes, 0) : record;
        std::mt19937 random(7);  // noise, so Deflate cannot shrink it into the frame
        for (std::size_t i = 0; i < bytes.size() && c.recordBytes; ++i) bytes[i] = std::uint8_t(random());
        CreaturePictureResult outcome = Take(bytes, c.side);
        EXPECT_FALSE(outcome.Ok());
    }
}

TEST_F(CreaturePictureRender, AReceiverThatThrowsIsContained) {
    int calls = 0;
    TakeCreaturePicture(world(), creature, record, kCreaturePictureSide, [&](const CreaturePictureResult&) {
        ++calls;
        throw std::runtime_error("the panel is gone");
    });
    Frames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(world().Find("Monstr_simple"));
}

}  // namespace
}  // namespace vantrel
