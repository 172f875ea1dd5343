#include "editor/panels/value_bar.h"

#include "creature/model/part_catalogue.h"
#include "storage/prefs/value_text.h"

#include <algorithm>
#include <cmath>

namespace vantrel::editor {

namespace {

/// A value as the editor writes it: 2 decimals below 10, 1 below 100, else none (ties to even),
/// in the shortest form that reads back.
std::string ValueText(float f) {
    const double digits = f < 10.0f ? 100.0 : f < 100.0f ? 10.0 : 1.0;
    const float rounded = float(std::nearbyint(double(f) * digits) / digits);
    return MyFramework::ValueText::FloatToString(rounded);
}

}  // namespace

float RamVelichina::HealthAt(std::int32_t L) {
    const ChastiTela& c = ChastiTela::Current();
    const float l = float(L);
    return c.hp0 + c.incHp0 * (l - 1) + c.speedIncHp0 * (l - 2) * (l - 1) / 2;
}

float RamVelichina::ExperienceAt(std::int32_t L) {
    const ChastiTela& c = ChastiTela::Current();
    const std::int64_t l = L;
    return float(std::int64_t(c.exp0) + c.incExp * (l - 1) + c.speedIncExp * (l - 2) * (l - 1) / 2);
}

void RamVelichina::Velichina(float f, float maxValue) {
    if (hp && !init) {
        f = HealthAt(level);
        init = true;
    }
    p += f;
    if (exp) p = std::min(p, ExperienceAt(level));
    if (t) t->SetText(Text(maxValue));
    if (img) img->fillAmount = Fill();
}

void RamVelichina::Reset(float maxValue) {
    p = 0;
    init = false;
    Velichina(0, maxValue);
}

std::string RamVelichina::Text(float maxValue) const {
    std::string text = maxValue > 0 && p > maxValue ? ValueText(maxValue) + "\nmax" : ValueText(p);
    if (exp) text += " / " + ValueText(ExperienceAt(level));
    return text;
}

float RamVelichina::Fill() const {
    float divisor;
    if (spec) divisor = std::sqrt(float(level)) * float(p0);
    else if (exp) divisor = ExperienceAt(level);
    else if (hp) divisor = HealthAt(level);
    else divisor = float(level * 10 + 5);
    // A bar whose threshold is 0 (or a broken curve) is empty rather than full of NaN.
    if (!(divisor > 0)) return 0;
    return std::clamp(p / divisor, 0.0f, 1.0f);
}

}  // namespace vantrel::editor
