/*
 * Holds the rules a creature record is built and compared by: constructors that bring values into
 * range, name clean-up and generation, the anti-stacking stamp, and the choice between local and
 * cloud copies. Names set through set_name pass through CorrectText, which strips link tags and
 * then disarms the remaining "<" characters. SetParams and Params copy the stamp to and from
 * CorrectionSettings, and ParamsAreCurrent relies on both. CanFullPlay can rewrite the creature's
 * stored total before it compares.
 */
#include "creature/model/creature_record.h"

#include "creature/model/part_catalogue.h"
#include "framework/text/xml_io.h"
#include "storage/saves/creature_store.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace vantrel {

namespace {

constexpr float kSmallDopPow = 5;

/// The number of UTF-8 bytes of the character that starts with this byte (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xD0 masked with 0xE0 is 0xC0, so two bytes.
    // A continuation byte such as 0x85 matches no mask and counts as one.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Searches from the start after each removal, since a cut can form the same tag further left:
// "<<a>a>" becomes "<a>", which goes too. The flag is set but not cleared here; the caller resets
// it before each pass.
void RemoveAll(std::string& text, std::string_view tag, bool& changed) {
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag)) {
        text.erase(at, tag.size());
        changed = true;
    }
}

/// U+2060 WORD JOINER: invisible and unbreakable; after a "<" it keeps the rich text from
/// reading a tag there, so the tag shows as the letters the player typed.
constexpr std::string_view kTagBreaker = "\u2060";

/// Every "<" that could open a tag gets the joiner after it (once: a corrected text stays as it is).
std::string BreakTags(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        result += text[at];
        // For a "<" at the very end, at + 1 equals the size, which compare allows; it sees an
        // empty rest and the joiner is added. Going byte by byte is sound because "<" does not
        // occur inside a multi-byte UTF-8 character.
        if (text[at] == '<' && text.compare(at + 1, kTagBreaker.size(), kTagBreaker) != 0) result += kTagBreaker;
    }
    return result;
}

}  // namespace

// With a limit of 3, "ab" followed by an emoji gives "ab": the emoji needs two units and 2 + 2
// exceeds 3.
std::string CutToUtf16Units(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // The minimum keeps a character cut off at the end of the text from moving the position
        // past it. The length is at least 1, so the loop ends.
        const std::size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        const std::size_t needed = length == 4 ? 2 : 1;  // characters beyond the BMP take a surrogate pair
        if (units + needed > maxUnits) break;
        units += needed;
        at += length;
    }
    return std::string(text.substr(0, at));
}

TeloParameters::TeloParameters(MaterialCollectionKey material0, float dlina0, std::array<float, 6> shirina0)
    : dlina(dlina0), shirina(shirina0), material(material0) {
    for (float& width : shirina) {
        if (IsPlain(width)) width = 1;
    }
}

TeloParameters TeloParameters::Default() {
    const Colour green{0, 1, 0, 1};
    MaterialCollectionKey key(0, green, green, green, 1, false, 0, 0.5f, green, 0, false);
    return TeloParameters(key, 0.5f, {1, 1, 1, 1, 1, 1});
}

ChastParameters::ChastParameters(std::int32_t id0, glm::vec3 pos0, glm::vec3 pow0, float scale0, float dopPow0,
                                 Mirror hasMirror0, std::int32_t level0, std::vector<MaterialCollectionKey> materials0)
    : id(id0),
      pos(pos0),
      pow(pow0),
      scale(scale0),
      dopPow(dopPow0),
      hasMirror(hasMirror0),
      level(std::clamp(level0, 1, kMaxLevel)),
      materials(std::move(materials0)) {
    // A rotation of 350 becomes -10, while 180 stays. Values below -180 are not wrapped.
    if (pow.x > 180) pow.x = pow.x - 360;
    // The bound itself is kept: 4.9 becomes 0, 5 stays 5.
    if (std::fabs(dopPow) < kSmallDopPow) dopPow = 0;
}

StatisticsCreature::StatisticsCreature(std::int32_t dnk0, std::int32_t saveTotalDNA, const std::vector<ChastParameters>& chasti,
                                       std::int32_t lastTime0, std::uint8_t lastLevelInRedactor0,
                                       const std::array<std::int32_t, 5>& level0, const std::array<std::int32_t, 5>& exp0,
                                       const ChastiTela& catalogue)
    : dnk(std::max(dnk0, 0)), lastTime(lastTime0), lastLevelInRedactor(lastLevelInRedactor0), level(level0), exp(exp0) {
    // Counts from the member dnk, already raised to 0 or more, and not from the raw argument. A
    // total other than -1 is stored unchecked.
    totalDnk = saveTotalDNA == -1 ? catalogue.GetTotalDNK(dnk, chasti) : saveTotalDNA;
}

Creature::Creature(TeloParameters telo0, std::vector<ChastParameters> chast0, StatisticsCreature statistic0,
                   std::string_view name, std::int32_t planet0, bool actualValues)
    : telo(telo0), chast(std::move(chast0)), statistic(statistic0), planet(planet0) {
    set_name(name);
    // Tested after the correction, so a name made only of link tags, such as "<a></a>", also gets
    // a generated one. The length is not cut here, unlike in SetName.
    if (name_.empty()) set_name(GetNewName(planet));
    if (actualValues) SetParams();
}

Creature::Creature(TeloParameters telo0, std::vector<ChastParameters> chast0, StatisticsCreature statistic0,
                   std::string_view name, std::int32_t planet0, KeepName)
    : telo(telo0), chast(std::move(chast0)), statistic(statistic0), planet(planet0) {
    set_name(name);
}

Creature::Creature(bool actualValues) : telo(TeloParameters::Default()), name_("Bot") {
    if (actualValues) SetParams();
}

std::string Creature::SetName(std::string_view name) {
    // The cut comes before the correction, so joiners do not count towards the limit: twenty "<"
    // characters pass the cut and are stored as 40 units.
    std::string result = name.empty() ? GetNewName(planet) : CutToUtf16Units(name, kMaxNameLength);
    set_name(result);
    return result;
}

// Copies the settings without checking any part, so it belongs where the statuses already agree
// with the current settings.
void Creature::SetParams() {
    const auto& current = CorrectionSettings::Current();
    deltaPositionGlaz = current.deltaPositionGlaz;
    deltaPosition = current.deltaPosition;
    targetCountPartHvost = current.targetCountPartHvost;
    targetCountPart = current.targetCountPart;
    scaleDeltaCorrectionCreaturePartOfBody = current.scaleDelta;
}

// The reverse of SetParams. A setting added to one must be added to the other, or ParamsAreCurrent
// compares a default value.
CorrectionSettings Creature::Params() const {
    CorrectionSettings params;
    params.deltaPositionGlaz = deltaPositionGlaz;
    params.deltaPosition = deltaPosition;
    params.targetCountPartHvost = targetCountPartHvost;
    params.targetCountPart = targetCountPart;
    params.scaleDelta = scaleDeltaCorrectionCreaturePartOfBody;
    return params;
}

Creature Creature::GetSimpleCreature(std::int32_t planet, bool multiplayer) {
    StatisticsCreature statistic;
    statistic.dnk = multiplayer ? 20 : 10;
    // There are no parts, so the total equals the creature's own DNA.
    statistic.totalDnk = statistic.dnk;
    Creature creature(TeloParameters::Default(), {}, statistic, GetNewName(planet), planet, true);
    return creature;
}

std::string Creature::GetNewName(std::int32_t /*planet*/) {
    // One generator per thread, seeded on first use, so threads need no lock for it. A draw of 0.5
    // gives the number 5000.
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float draw = unit(random);
    const auto number = static_cast<int>(draw * 10000.0f);
    return MyFramework::XmlIO::ReadString("texts", "Существо", "text") + " " + std::to_string(number);
}

// The tags must go before the joiners are added, because a joiner after "<" would hide "<a>" from
// the search. Each further pass needs a removal, which shortens the text, so the loop ends.
std::string Creature::CorrectText(std::string_view text) {
    std::string result(text);
    // Taking one tag out can join the pieces of another ("<</a>a>"), so repeat until none is left.
    for (bool changed = true; changed;) {
        changed = false;
        RemoveAll(result, "<a>", changed);
        RemoveAll(result, "</a>", changed);
    }
    // Names of other players reach rich-text fields: no markup of theirs may take effect there.
    return BreakTags(result);
}

// A record with total 0 loses to one with a positive total whatever the times: local 0 saved at
// 900 gives way to cloud 50 saved at 100. Otherwise the later save wins, and equal times keep the
// local one.
Creature::CreaturePriority Creature::GetPriority(const Creature& local, const Creature& cloud) {
    const auto localTotal = local.statistic.totalDnk;
    const auto cloudTotal = cloud.statistic.totalDnk;
    if (localTotal == 0 && cloudTotal > 0) return CreaturePriority::Cloud;
    if (localTotal > 0 && cloudTotal == 0) return CreaturePriority::Local;
    return local.statistic.lastTime < cloud.statistic.lastTime ? CreaturePriority::Cloud : CreaturePriority::Local;
}

bool Creature::CanFullPlay(Creature& creature, std::int32_t total, bool forceGetTotal, const ChastiTela& catalogue) {
    if (forceGetTotal) creature.statistic.totalDnk = catalogue.GetTotalDNK(creature.statistic.dnk, creature.chast);
    const std::int32_t totalDnk = creature.statistic.totalDnk;
    // The margin is a twentieth of the total plus 100, at most 1500, a cap reached at 28000. A
    // creature of 2000 has a margin of 200 and needs an account total of 1800; one of 105 or less
    // is open even to an account total of 0.
    const std::int32_t margin = std::min(totalDnk / 20 + 100, 1500);
    // Widened to 64 bits so that the subtraction cannot overflow for extreme totals.
    return static_cast<std::int64_t>(total) >= static_cast<std::int64_t>(totalDnk) - margin;
}

bool Creature::CanFullPlay(Creature& creature, bool forceGetTotal) {
    return CanFullPlay(creature, SavesManager::GetMaxTotalDnk(SavesManager::SaveFile()), forceGetTotal, ChastiTela::Current());
}

}  // namespace vantrel
