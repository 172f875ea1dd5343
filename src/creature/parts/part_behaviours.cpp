/*
 * Maps a part kind to its behaviour class through one switch. The kind itself is not passed on, so
 * kinds that share a class, such as the three eyes, get the same behaviour and can differ only by
 * what is set on the part afterwards.
 */
#include "creature/parts/part_behaviours.h"

#include "creature/parts/accelerator.h"
#include "creature/parts/dart.h"
#include "creature/parts/discharge.h"
#include "creature/parts/eye.h"
#include "creature/parts/mouth_biting.h"
#include "creature/parts/mouth_feeding_trunk.h"
#include "creature/parts/part_of_body.h"
#include "creature/parts/passive_damage.h"
#include "creature/parts/poison.h"
#include "creature/parts/spike.h"
#include "creature/parts/tail.h"
#include "engine/scene/object.h"

namespace vantrel {

// The return type requires each class added here to derive from `PartOfBody`.
PartOfBody& AddPartBehaviour(engine::Object& part, TypeDetal kind) {
    switch (kind) {
        case TypeDetal::Хоботок: return part.AddComponent<Hobotok3>();
        case TypeDetal::Хоботок2: return part.AddComponent<Hobotok2>();
        case TypeDetal::Челюсть: return part.AddComponent<Chelust2>();
        // A beak bites and eats plants and meat, as the omnivore jaw does.
        case TypeDetal::Клюв:
        case TypeDetal::Всеядная: return part.AddComponent<ChelustVseyadnaya>();
        case TypeDetal::Хвост: return part.AddComponent<Hvost>();
        case TypeDetal::Ускоритель: return part.AddComponent<uskoritel>();
        case TypeDetal::Глаз:
        case TypeDetal::ГлазНаНожке:
        case TypeDetal::Фасеточный: return part.AddComponent<Glaz>();
        case TypeDetal::Яд: return part.AddComponent<Yad>();
        case TypeDetal::Шип: return part.AddComponent<Ship>();
        case TypeDetal::Стрела: return part.AddComponent<Strela>();
        case TypeDetal::Разряд: return part.AddComponent<Razriad>();
        case TypeDetal::ПРазряд: return part.AddComponent<PassiveDamage>();
        // A kind without a case lands here and gets only the shared part data. A new kind with its
        // own behaviour therefore needs a case above, or its parts do nothing of their own.
        default: return part.AddComponent<PartOfBody>();
    }
}

}  // namespace vantrel
