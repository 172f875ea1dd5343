/*
 * Seeds one generator from the system's random device at the first call and draws every value from
 * it.
 */
#include "ui/menus/menu_random.h"

#include <random>

namespace vantrel::menus {

float MenuRandom() {
    static std::minstd_rand draws{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(draws);
}

}  // namespace vantrel::menus
