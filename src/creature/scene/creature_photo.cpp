/*
 * Takes a creature's picture by building a display copy at a remote place and borrowing the main
 * camera for one render. `TakeImageCreature` fills a job and hands the build a callback that holds
 * it; when the callback runs, it shoots, returns the borrowed parts and destroys the copy. The
 * shooter and the picture counter are shared by all pictures, and the counter gives successive
 * pictures different places, so that several can be waiting at once. A shooter has to be installed
 * before the first callback runs.
 */
#include "creature/scene/creature_photo.h"

#include "creature/scene/display_creature.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "platform/log/log_sink.h"

#include <exception>
#include <memory>
#include <vector>

namespace vantrel {
namespace {

constexpr int kLayerCreature = 8;
constexpr int kLayerCreaturePart = 9;
constexpr std::uint32_t kCreatureAndPart = (1u << kLayerCreature) | (1u << kLayerCreaturePart);

PictureShooter& Shooter() {
    static PictureShooter shooter;
    return shooter;
}

std::int16_t& PictureCounter() {
    static std::int16_t camPosition = 0;
    return camPosition;
}

/// What the capture changes on the camera, to put back afterwards.
struct CameraState {
    glm::vec3 position;
    glm::vec3 eulerAngles;
    float orthographicSize;
    bool orthographic;
    std::uint32_t cullingMask;
    glm::vec4 background;
    engine::ClearFlags clear;

    static CameraState Of(const engine::Camera& camera) {
        const engine::Transform& transform = camera.GetObject().transform;
        return {transform.Position(), transform.EulerAngles(), camera.orthographicSize, camera.orthographic,
                camera.cullingMask,   camera.backgroundColour, camera.clear};
    }

    // Undoes only what `Shoot` changed: the turn and projection are put back only for a camera
    // that was not orthographic, and the clear mode only for a transparent picture.
    void Restore(engine::Camera& camera, bool transparent) const {
        engine::Transform& transform = camera.GetObject().transform;
        transform.SetPosition(position);
        camera.orthographicSize = orthographicSize;
        camera.cullingMask = cullingMask;
        camera.backgroundColour = background;
        if (!orthographic) {
            transform.SetEulerAngles(eulerAngles);
            camera.orthographic = false;
        }
        if (transparent) camera.clear = clear;
    }
};

struct PictureJob {
    engine::Ref<engine::Camera> camera;
    glm::vec3 place;
    int width, height;
    float ortograficSize;
    bool transparent;
    std::function<void(const platform::Image&)> finalAction;
    UsedParts usedParts;
    engine::Ref<engine::Object> creature;
};

/// Hides the screen's widgets for the length of a picture, which shows only the creature.
class OverlaysHidden {
public:
    OverlaysHidden() {
        // In drawing order, so that they come back in it.
        for (engine::RendererComponent* renderer : engine::RendererComponent::All())
            if (auto* canvas = dynamic_cast<engine::ui::Canvas*>(renderer);
                canvas && canvas->mode == engine::ui::CanvasMode::ScreenOverlay)
                hidden.emplace_back(canvas);
        // Switched off in a second pass, so that no canvas changes state while the renderer list
        // is being walked.
        for (auto& canvas : hidden) canvas->SetEnabled(false);
    }
    ~OverlaysHidden() {
        for (auto& canvas : hidden)
            if (canvas) canvas->SetEnabled(true);
    }
    OverlaysHidden(const OverlaysHidden&) = delete;
    OverlaysHidden& operator=(const OverlaysHidden&) = delete;

private:
    std::vector<engine::Ref<engine::ui::Canvas>> hidden;
};

void Shoot(PictureJob& job) {
    engine::Camera& camera = *job.camera;
    CameraState saved = CameraState::Of(camera);
    engine::Transform& transform = camera.GetObject().transform;
    if (!camera.orthographic) {
        camera.orthographic = true;
        transform.SetEulerAngles({0, 0, 0});
    }
    camera.backgroundColour = {kPictureBackground, kPictureBackground, kPictureBackground, job.transparent ? 0.0f : 1.0f};
    camera.cullingMask = kCreatureAndPart;
    camera.orthographicSize = job.ortograficSize;
    // The camera stands 3 units before the creature on the z axis: a place at z -1000 puts it at
    // -1003.
    transform.SetPosition({job.place.x, job.place.y, job.place.z - 3.0f});
    if (job.transparent) camera.clear = engine::ClearFlags::Colour;
    try {
        // A missing shooter takes the same path as a failed render: a warning, no call of
        // `finalAction`, and the camera is still restored.
        if (!Shooter()) throw std::runtime_error("no picture shooter installed");
        platform::Image picture;
        {
            // The inner block ends before `finalAction`, so the widgets are back when the caller
            // gets the picture, and also when the shooter throws.
            OverlaysHidden overlays;
            picture = Shooter()(job.width, job.height, job.transparent);
        }
        job.finalAction(picture);
    } catch (const std::exception& error) {
        platform::LogWarning("creature picture", std::string("the picture failed: ") + error.what());
    }
    saved.Restore(camera, job.transparent);
}

}  // namespace

void InstallPictureShooter(PictureShooter shooter) { Shooter() = std::move(shooter); }

std::int16_t NextPictureNumber() {
    // Counted as unsigned for the wrap: 32767 goes to 32768, which reads back as -32768. The first
    // picture gets 1.
    std::uint16_t wrapped = std::uint16_t(std::uint16_t(PictureCounter()) + 1u);
    PictureCounter() = std::int16_t(wrapped);
    return PictureCounter();
}

// With the camera at the origin, picture 300 has column 44 and row 1 and lands at (1440, 1010,
// -1000). Division rounds toward zero, so -300 gives column -44 and row -1, at (560, 990, -1000),
// and negative numbers get places of their own.
glm::vec3 PicturePlace(glm::vec3 camera, std::int16_t n) {
    int column = n % 256;
    auto row = std::int8_t(std::uint8_t(n / 256));
    return {camera.x + 1000.0f + 10.0f * float(column), camera.y + 1000.0f + 10.0f * float(row), camera.z - 1000.0f};
}

bool TakeImageCreature(engine::World& world, const Creature& creature, bool needInitAnimations,
                       std::function<void(const platform::Image&)> finalAction, int width, int height, float ortograficSize,
                       bool transparent) {
    engine::Camera* main = engine::Camera::Main();
    if (!main) {
        platform::LogError("creature picture", "no camera to take the picture with");
        return false;
    }
    auto job = std::make_shared<PictureJob>();
    job->camera = engine::Ref<engine::Camera>(main);
    job->place = PicturePlace(main->GetObject().transform.Position(), NextPictureNumber());
    job->width = width;
    job->height = height;
    job->ortograficSize = ortograficSize;
    job->transparent = transparent;
    job->finalAction = std::move(finalAction);
    job->usedParts.resize(ChastiTela::Current().Size());
    // The assembly writes into the record it builds from, so it gets a copy and the caller's
    // creature stays as it was.
    Creature copy = creature;
    // Cleaning up does not depend on the picture: if the camera is gone, only the shot is left
    // out. The parts go back to the pool before the creature is destroyed, so that they do not go
    // with it. `world` is held by reference and must outlive the wait.
    auto capture = [job, &world] {
        if (job->camera) Shoot(*job);
        ChastiTelaScene::ReturnPartsToCache(world, job->usedParts);
        if (job->creature) world.Destroy(*job->creature);
    };
    engine::Object* made = InstantiateCreature(world, copy, needInitAnimations, job->place, capture, true, &job->usedParts);
    if (!made) return false;
    // Known only after the build, which is early enough because the callback runs frames later.
    job->creature = made->SelfRef();
    return true;
}

}  // namespace vantrel
