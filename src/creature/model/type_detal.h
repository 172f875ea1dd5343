#pragma once
/// The fifteen kinds of body part. The numbers are stored with every creature and must not change.

#include <cstdint>

namespace vantrel {

/// TypeDetal ("part type"): the kind of a body part.
enum class TypeDetal : std::int32_t {
    Хоботок = 0,      // trunk (feeding)
    Клюв = 1,         // beak
    Хоботок2 = 2,     // biting trunk
    Челюсть = 3,      // jaw
    Всеядная = 4,     // omnivore jaw
    Глаз = 5,         // eye
    ГлазНаНожке = 6,  // eye on a stalk
    Фасеточный = 7,   // compound eye
    Хвост = 8,        // tail
    Ускоритель = 9,   // accelerator
    Яд = 10,          // poison
    Шип = 11,         // spike
    Стрела = 12,      // dart
    Разряд = 13,      // electric discharge
    ПРазряд = 14,     // passive discharge
};

inline constexpr int kTypeDetalCount = 15;

}  // namespace vantrel
