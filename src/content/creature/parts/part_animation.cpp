/*
 * Builds keyframe clips in code and attaches them, with the components that play them, to part
 * templates and creature bodies. For a part, the model's kind picks at most one clip, and a model
 * with eyelids also gets blinking, whether or not it has a clip. For a body, a list of bone paths
 * is turned into a set of wriggle clips and one turning clip, which become the states of an
 * animator. Curves find their targets by slash-separated object names, so the names used here must
 * match those given to the pieces and bones. The lids are looked up as live objects, so the model
 * must already be spawned under the part.
 */
#include "content/creature/parts/part_animation.h"

#include "content/creature/parts/weapon_parts.h"

#include "creature/materials/creature_animation_action.h"
#include "creature/materials/creature_animation_blinking.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/creature_animation_states.h"
#include "engine/animation/animation.h"
#include "engine/scene/object.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace vantrel::content {
namespace {

// The number of wriggle clips, telo1 to telo5; it is separate from the number of bones in
// CreatureBonePaths.
constexpr int kBodyStates = 5;
/// The bite clip: the jaw is fully open here, and shut again here.
constexpr float kBiteOpenAt = 0.35f;
constexpr float kBiteShutAt = 0.45f;

/// A looping swing: `samples` keys of a sine of `amplitude` degrees, shifted by `phase` turns.
std::vector<engine::Keyframe> Swing(float length, float amplitude, float phase, int samples = 9) {
    // The keys span exactly one turn of the sine, so the last value equals the first and the loop
    // has no jump. Nine samples over 1.2 s give a key every 0.15 s. At least two samples are
    // needed, because the spacing divides by samples - 1. A negative phase makes the swing come
    // later.
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < samples; ++i) {
        float t = length * float(i) / float(samples - 1);
        keys.push_back({t, amplitude * std::sin(glm::two_pi<float>() * (t / length + phase))});
    }
    return keys;
}

std::shared_ptr<engine::AnimationClip> BiteClip(const PartModel& model) {
    auto clip = NewClip("Bite", 0.8f);
    const float open = model.jawOpenDegrees;
    // Open slowly, snap shut, rest a moment: the snap is what a player reads as a bite. The mouth
    // hears "StartAction" wide open (it may stop the clip there, holding the jaw open for prey
    // still out of reach) and "EndAction" once the jaw has shut.
    auto keys = [](float degrees) {
        // Opening takes 0.35 s and shutting only 0.1 s; the repeated zero at the end holds the jaw
        // still for the last 0.35 s.
        return std::vector<engine::Keyframe>{{0.0f, 0.0f}, {kBiteOpenAt, degrees}, {kBiteShutAt, 0.0f}, {0.8f, 0.0f}};
    };
    // The two jaws turn by the same angle in opposite directions, so the mouth opens evenly about
    // its middle.
    clip->AddCurve(Binding(PiecePath(model, "JawLeft"), engine::AnimatedProperty::RotationZ, keys(open)));
    clip->AddCurve(Binding(PiecePath(model, "JawRight"), engine::AnimatedProperty::RotationZ, keys(-open)));
    clip->AddEvent({kBiteOpenAt, "StartAction"});
    clip->AddEvent({0.78f, "EndAction"});
    return clip;
}

/// The feeding trunk's sucker flares and narrows: slowly while idle, fast while it feeds.
std::shared_ptr<engine::AnimationClip> SuckClip(const PartModel& model) {
    auto clip = NewClip("Suck", 1.0f);
    const std::string path = PiecePath(model, "Tip");
    // The tip is widest, at 1.25, just when it is shortest, at 0.8, and both curves return to 1 so
    // that the clip can repeat without a jump.
    std::vector<engine::Keyframe> wide{{0.0f, 1.0f}, {0.5f, 1.25f}, {1.0f, 1.0f}};
    std::vector<engine::Keyframe> deep{{0.0f, 1.0f}, {0.5f, 0.8f}, {1.0f, 1.0f}};
    AddScale(*clip, path, wide, deep);
    return clip;
}

// Tail0 gets no curve, so the root of the tail stays still. Bones 1, 2 and 3 swing by 14, 19 and
// 24 degrees, each 0.12 of a turn (0.144 s) behind the one before; as the bones are nested, their
// angles add up towards the tip.
std::shared_ptr<engine::AnimationClip> WaveClip(const PartModel& model) {
    auto clip = NewClip("Wave", 1.2f);
    // Each bone swings a little later and wider than the one before it.
    for (int bone = 1; bone < 4; ++bone) {
        std::string name = "Tail" + std::to_string(bone);
        if (!model.Find(name)) continue;
        clip->AddCurve(Binding(PiecePath(model, name), engine::AnimatedProperty::RotationZ,
                               Swing(clip->length, 9.0f + 5.0f * float(bone), -0.12f * float(bone))));
    }
    return clip;
}

std::shared_ptr<engine::AnimationClip> PulseClip(const PartModel& model) {
    auto clip = NewClip("Pulse", 0.5f);
    for (const PartPiece& piece : model.pieces) {
        // Matches the start of the name only, so a single "Glow" and the numbered "Glow0", "Glow1"
        // of several nozzles all pulse together.
        if (piece.name.rfind("Glow", 0) != 0) continue;
        std::vector<engine::Keyframe> keys{{0.0f, 0.85f}, {0.2f, 1.35f}, {0.5f, 0.85f}};
        std::string path = PiecePath(model, piece.name);
        AddScale(*clip, path, keys, keys);
    }
    // The stroke ends as the flame has shrunk back: the push and the puff come then.
    clip->AddEvent({0.48f, "EndAction"});
    return clip;
}

}  // namespace

engine::CurveBinding Binding(std::string path, engine::AnimatedProperty property, std::vector<engine::Keyframe> keys) {
    engine::CurveBinding binding;
    binding.path = std::move(path);
    binding.property = property;
    binding.curve = engine::Curve(std::move(keys));
    return binding;
}

std::shared_ptr<engine::AnimationClip> NewClip(std::string name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

// `across` drives both X and Z and `along` drives Y, the axis that tails and nozzles extend along,
// so a piece stays round while it stretches.
void AddScale(engine::AnimationClip& clip, const std::string& path, const std::vector<engine::Keyframe>& across,
              const std::vector<engine::Keyframe>& along) {
    clip.AddCurve(Binding(path, engine::AnimatedProperty::ScaleX, across));
    clip.AddCurve(Binding(path, engine::AnimatedProperty::ScaleY, along));
    clip.AddCurve(Binding(path, engine::AnimatedProperty::ScaleZ, across));
}

// Walks from the piece up through its parents, putting each name in front: "Tail2" becomes
// "Tail1/Tail2", then "Tail0/Tail1/Tail2". The walk ends at an empty parent or one the model
// lacks, so the parent links must not form a loop. An unknown piece gives an empty path.
std::string PiecePath(const PartModel& model, std::string_view piece) {
    std::string path;
    for (const PartPiece* at = model.Find(piece); at; at = at->parent.empty() ? nullptr : model.Find(at->parent)) {
        if (path.empty()) path = at->name;
        else path.insert(0, "/").insert(0, at->name);
    }
    return path;
}

// Null means that the kind has no clip, and AddPartAnimation then adds none of the playing
// components.
std::shared_ptr<engine::AnimationClip> PartClip(const PartModel& model) {
    switch (model.kind) {
        case TypeDetal::Клюв:
        case TypeDetal::Хоботок2:
        case TypeDetal::Челюсть:
        case TypeDetal::Всеядная: return BiteClip(model);
        case TypeDetal::Хоботок: return SuckClip(model);
        case TypeDetal::Хвост: return WaveClip(model);
        case TypeDetal::Ускоритель: return PulseClip(model);
        case TypeDetal::Шип:
        case TypeDetal::Стрела:
        case TypeDetal::Яд: return WeaponClip(model);
        default: return nullptr;
    }
}

void AddPartAnimation(engine::Object& partRoot, const PartModel& model) {
    if (auto clip = PartClip(model)) {
        auto& animation = partRoot.AddComponent<engine::Animation>();
        animation.AddClip(clip);
        animation.defaultClip = clip->name;
        auto& controller = partRoot.AddComponent<AnimationController>();
        controller.animation = engine::Ref<engine::Animation>(&animation);
        partRoot.AddComponent<AnimationAction>();
    }
    const PartPiece* lid = model.Find("LidUp");
    if (!lid) return;
    // The blinking sits on the eyeball, whose children are the lids.
    engine::Ref<engine::Object> up = partRoot.Find(PiecePath(model, "LidUp"));
    engine::Ref<engine::Object> down = partRoot.Find(PiecePath(model, "LidDown"));
    // Blinking needs both lids and the object that holds them; if one is absent, the part simply
    // does not blink.
    if (!up || !down || !up->Parent()) return;
    auto& blinking = up->Parent()->AddComponent<Blinking>();
    blinking.up = up;
    blinking.down = down;
}

// Each path extends the one before, as the bones are nested: "Armature/Bone0", then
// "Armature/Bone0/Bone1". The index in the list is therefore the bone's number, which BodyClips
// relies on for its phases.
std::vector<std::string> CreatureBonePaths() {
    std::vector<std::string> paths;
    std::string path = "Armature";
    for (int i = 0; i < 5; ++i) {
        path += "/Bone" + std::to_string(i);
        paths.push_back(path);
    }
    return paths;
}

std::vector<std::shared_ptr<engine::AnimationClip>> BodyClips(const std::vector<std::string>& bonePaths) {
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    // Short bodies wriggle fast and wide; long bodies send a slower, longer wave down their length.
    for (int n = 1; n <= kBodyStates; ++n) {
        // From n = 1 to n = 5 the length grows from 1.15 s to 1.75 s while the swing shrinks from
        // 6.4 to 4 degrees. The delay per bone grows too, from 0.09 to 0.45 of a turn, so more of
        // the wave fits on the body. Bone 0 is skipped and stays still.
        auto clip = NewClip("telo" + std::to_string(n), 1.0f + 0.15f * float(n));
        float amplitude = 7.0f - 0.6f * float(n);
        for (std::size_t bone = 1; bone < bonePaths.size(); ++bone)
            clip->AddCurve(Binding(bonePaths[bone], engine::AnimatedProperty::RotationZ,
                                   Swing(clip->length, amplitude, -0.09f * float(n) * float(bone))));
        clips.push_back(clip);
    }
    auto turn = NewClip("Rotation", 0.8f);
    for (std::size_t bone = 1; bone < bonePaths.size(); ++bone) {
        std::vector<engine::Keyframe> keys;
        // The added 9 degrees bend every joint the same way and the swing only varies that, with
        // keys between 6 and 12 degrees, so the body stays curved to one side. Over four nested
        // bones the bend comes to about 36 degrees.
        for (engine::Keyframe key : Swing(turn->length, 3.0f, -0.1f * float(bone))) keys.push_back({key.time, key.value + 9.0f});
        turn->AddCurve(Binding(bonePaths[bone], engine::AnimatedProperty::RotationZ, keys));
    }
    clips.push_back(turn);
    return clips;
}

// The animation does not start by itself, since the animator is there to choose the clip. Each
// state takes its clip's name, so renaming a clip in BodyClips renames its state as well.
Animator& AddBodyAnimation(engine::Object& creatureRoot, const std::vector<std::string>& bonePaths) {
    auto& animation = creatureRoot.AddComponent<engine::Animation>();
    animation.playAutomatically = false;
    auto& animator = creatureRoot.AddComponent<Animator>();
    animator.animation = engine::Ref<engine::Animation>(&animation);
    for (const auto& clip : BodyClips(bonePaths)) {
        animation.AddClip(clip);
        animator.states.push_back({clip->name, clip->name});
    }
    // "Rotation" must stay the same as the name of the turning clip in BodyClips, or the
    // transition has no state to lead to.
    animator.transitions.push_back({"", "Rotation", 1, "Rotation"});
    animator.transitions.push_back({"Rotation", "Rotation", 0, ""});
    return animator;
}

}  // namespace vantrel::content
