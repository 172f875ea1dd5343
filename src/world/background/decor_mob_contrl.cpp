#include "world/background/decor_mob_contrl.h"

#include "creature/parts/controll_position.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_screen.h"
#include "framework/core/platform_random.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

/// The side of the photograph's texture when the screen is not known (no window), and the least
/// it is given.
constexpr int kFallbackSide = 128;
constexpr int kLeastSide = 64;

float PlayerScale() { return ControllPosition::playerScale; }

int PhotoSide() {
    const int width = MyFramework::MyScreen::width;
    return width > 0 ? std::max(kLeastSide, width / DecorMobContrl::kPhotoReduction) : kFallbackSide;
}

/// The heading that lets the creature swim across the view from the side it was placed on.
float Heading(float rx, float ry) {
    float heading = 90.0f * MyFramework::PlatformRandom::Value();
    if (rx > 0 && ry > 0) heading += 90.0f;
    else if (rx < 0 && ry > 0) heading += 180.0f;
    else if (rx < 0 && ry < 0) heading += 270.0f;
    return heading;
}

}  // namespace

void DecorMobContrl::OnStart() {
    sdvigX = sdvigY = 0.0f;
    if (fon) m = fon->material;
    if (fonGr) posGr = fonGr->transform.LocalPosition();
    if (fonPeredTrans) posGrPered = fonPeredTrans->transform.LocalPosition();
    if (!multiplayer) reset = true;
}

PullObjects* DecorMobContrl::Pool() const {
    if (PullObjects* own = pool.TryGet()) return own;
    return Respaun::botsDecorPull.TryGet();
}

void DecorMobContrl::OnFrame() {
    ReturnPhotographed();
    if (engine::Object* player = mob.TryGet()) mobPos = glm::vec2(player->transform.Position());
    if (!multiplayer) {
        if (reset) ChooseCreature();
        else Drift();
    }
    MoveLayers();
}

void DecorMobContrl::ReturnPhotographed() {
    engine::Object* creature = photographed.TryGet();
    photographed = {};
    if (!creature) return;
    if (PullObjects* home = Pool()) home->Put(*creature);
    else creature->SetActive(false);
}

void DecorMobContrl::ChooseCreature() {
    PullObjects* home = Pool();
    engine::Object* taken = home ? home->Get() : nullptr;
    if (!taken) return;  // none yet: try again next frame
    engine::Object& creature = *taken;
    NewPos(creature);
    CamContr(creature);
    pos0 = pos;
    posM0 = mobPos;
    up0 = glm::vec2(creature.transform.Up());
    // The camera draws at the end of this frame; the creature goes back at the start of the next.
    photographed = creature.SelfRef();
    reset = false;
}

void DecorMobContrl::NewPos(engine::Object& creature) {
    const float scale = PlayerScale();
    rx = kPlaceDistance * scale + sdvigX;
    ry = kPlaceDistance * scale + sdvigY;
    if (MyFramework::PlatformRandom::Value() - 0.5f > 0.0f) {
        rx = -rx;
        ry = float(MyFramework::PlatformRandom::Range(kPlaceSpreadFrom, kPlaceSpreadTo)) * scale + sdvigY;
    } else {
        ry = -ry;
        rx = float(MyFramework::PlatformRandom::Range(kPlaceSpreadFrom, kPlaceSpreadTo)) * scale + sdvigX;
    }
    engine::Object* player = mob.TryGet();
    const glm::vec2 at = player ? glm::vec2(player->transform.Position()) : mobPos;
    creature.transform.SetPosition({at.x + rx + kPhotoOffset, at.y + ry + kPhotoOffset, kPhotoDepth});
    ru = (rx == 0.0f || ry == 0.0f) ? ru : Heading(rx, ry);
    creature.transform.SetLocalEulerAngles({0.0f, 0.0f, ru + 180.0f});
    creature.transform.SetLocalScale(glm::vec3(1.0f));
    pos = glm::vec2(rx, ry) * 0.01f;
    posMob0 = at;
}

void DecorMobContrl::CamContr(engine::Object& creature) {
    engine::Camera* camera = cam.TryGet();
    if (!camera) return;
    const glm::vec3 at = creature.transform.Position();
    camera->GetObject().transform.SetPosition({at.x, at.y, kCameraDepth});
    // A texture of its own for each creature, unless one is kept; the first is made either way.
    if (!init || !rendT) {
        ReleaseTexture();
        rendT = std::make_shared<engine::RenderTexture>(PhotoSide(), PhotoSide(), true);
        camera->targetTexture = rendT;
        if (m) m->SetTexture(photoTexture, rendT);
    }
    camera->RenderOnce();  // blurred in place by the camera once it has drawn
}

void DecorMobContrl::Drift() {
    pos += up0 * (-kDrift * float(GetWorld().Time().DeltaTime()));
    pos2 = pos + (mobPos - posMob0) * kPlayerParallax + glm::vec2(sdvigX, sdvigY);
    if (m) m->SetVector(photoTiling, {1.0f, 1.0f, pos2.x, pos2.y});
    const float limit = kOutOfView * PlayerScale();
    if (std::abs(pos2.x - sdvigX) > limit || std::abs(pos2.y - sdvigY) > limit) reset = true;
}

void DecorMobContrl::MoveLayers() {
    if (engine::Object* back = fonGr.TryGet()) back->transform.SetLocalPosition({mobPos * koefGr, kBackLayerDepth});
    if (engine::Object* front = fonPeredTrans.TryGet())
        front->transform.SetLocalPosition({mobPos * koefGrPered, kFrontLayerDepth * PlayerScale()});
}

void DecorMobContrl::ReleaseTexture() {
    // The camera's target and `rendT` are one texture: released once, by dropping both.
    if (engine::Camera* camera = cam.TryGet()) camera->targetTexture = nullptr;
    rendT = nullptr;
}

void DecorMobContrl::OnDestroyed() {
    ReturnPhotographed();
    if (m && rendT && m->GetTexture(photoTexture) == rendT) m->SetTexture(photoTexture, nullptr);
    ReleaseTexture();
}

}  // namespace vantrel
