#pragma once
/// ChangeMaterial ("change material"): the runtime record of one built body part (and of the
/// body). What the rest of the game needs to know about a part while it plays: kind, levels,
/// price and value parameters copied from the catalogue, the achievement bonus of its value and
/// its appearance keys. This is the record's data and rules; the live component that fades it
/// out on death and owns its materials wraps it. Main thread only.

#include "creature/model/creature_record.h"
#include "creature/model/material_collection_key.h"
#include "creature/model/type_detal.h"

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace vantrel {

struct ChangeMaterial {
    static constexpr std::int32_t maxLevelTotal = 500;

    TypeDetal typeDetal = TypeDetal::Хоботок;
    bool toFastScreen = false;
    /// 1 at construction, 0.99 once a catalogue entry has been copied in.
    float conturKoef = 1;
    float iconScale = 1;
    bool skipDamageCulc = false;
    std::int32_t level = 1;
    std::int32_t maxLevel = 3;
    ChastParameters::Mirror hasMirror = ChastParameters::Mirror::Left;
    ChastParameters::ChastStatus status = ChastParameters::ChastStatus::FullActive;
    std::vector<ChastParameters> childParams;
    glm::vec2 localPosition{0, 0};
    std::int32_t dnk = 0;
    float dnkUpdate = 0;
    float speedOfDnkUpdt = 0;
    float SpeedDeltaVelichina = 0;
    /// Which achievement bonus scales the value: swimming speed, carnivore damage, herbivore health.
    bool speed = false;
    bool damage = false;
    bool hp = false;
    /// Achievement levels; meaningful on a creature's main record.
    std::int32_t levelspeed = 1;
    std::int32_t leveldefeand = 1;
    std::int32_t leveldamage = 1;
    std::int32_t levelhp = 1;
    std::vector<MaterialCollectionKey> materialsKey;
    bool decorBot = false;
    std::int32_t monstrLevel = 0;
    float velichina0 = 0;
    float updateVel = 0;
    bool glaz = false;
    bool onBody = false;
    bool telo = false;
    float currentAlpha = 1;

    /// The achievement bonus factor of this part, from the owner's main record: herbivore for
    /// health parts, else carnivore for damage parts, else swimmer for speed parts, else 1.
    float GetKoef(const ChangeMaterial& mainRecord) const;

    /// The level rule of a placed part for an owner of the given level.
    bool IsLevelCorrectInMultiplayer(std::int32_t ownerLevel, bool ultimate) const;
    /// The highest level that rule allows.
    std::int32_t GetMaxCorrectLevel(std::int32_t ownerLevel) const;
};

}  // namespace vantrel
