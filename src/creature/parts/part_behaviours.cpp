#include "creature/parts/part_behaviours.h"

#include "creature/parts/accelerator.h"
#include "creature/parts/eye.h"
#include "creature/parts/part_of_body.h"
#include "creature/parts/tail.h"
#include "engine/scene/object.h"

namespace vantrel {

PartOfBody& AddPartBehaviour(engine::Object& part, TypeDetal kind) {
    switch (kind) {
        case TypeDetal::Хвост: return part.AddComponent<Hvost>();
        case TypeDetal::Ускоритель: return part.AddComponent<uskoritel>();
        case TypeDetal::Глаз:
        case TypeDetal::ГлазНаНожке:
        case TypeDetal::Фасеточный: return part.AddComponent<Glaz>();
        default: return part.AddComponent<PartOfBody>();
    }
}

}  // namespace vantrel
