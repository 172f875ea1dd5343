/*
 * Turns a creature record into an indented JSON text and builds a record back from such a text.
 * ToJson nests small helpers for colours, vectors and material keys. FromJson walks the same tree
 * through checked readers, which all fetch their values through Field and throw JsonError on a
 * missing or wrongly typed field. The two directions share nothing but the field names, so a field
 * renamed or added on one side has to change on the other as well. The planet is not part of the
 * text, and the version is written but not read back.
 */
#include "creature/model/creature_json.h"

#include <nlohmann/json.hpp>

namespace vantrel::creature_json {

namespace {

using nlohmann::json;

json Colour4(const Colour& c) { return json::array({c.r, c.g, c.b, c.a}); }

json Key(const MaterialCollectionKey& k) {
    return {{"texture", k.texture},   {"mainColor", Colour4(k.mainColor)},     {"color", Colour4(k.color)},
            {"color2", Colour4(k.color2)}, {"conturColor", Colour4(k.conturColor)}, {"decal", k.decal},
            {"inverseAlpha", k.inverseAlpha}, {"scale", k.scale}, {"contur", k.contur}, {"alpha", k.alpha}, {"dl", k.dl}};
}

json Vec3(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

// The is_object test comes first so that a list or a number in place of an object is reported as a
// missing field. The result refers into the document, which must outlive it.
const json& Field(const json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) throw JsonError(std::string("missing field \"") + name + "\"");
    return object.at(name);
}

// The check accepts integers and fractions alike, and get converts to T, so 2.7 read as an integer
// gives 2.
template <typename T>
T Number(const json& object, const char* name) {
    const json& value = Field(object, name);
    if (!value.is_number()) throw JsonError(std::string("field \"") + name + "\" is not a number");
    return value.get<T>();
}

bool Flag(const json& object, const char* name) {
    const json& value = Field(object, name);
    if (!value.is_boolean()) throw JsonError(std::string("field \"") + name + "\" is not true or false");
    return value.get<bool>();
}

template <std::size_t N>
std::array<float, N> Floats(const json& object, const char* name) {
    const json& value = Field(object, name);
    // The length must match exactly: five or seven widths are refused, not padded or cut.
    if (!value.is_array() || value.size() != N) throw JsonError(std::string("field \"") + name + "\" needs " + std::to_string(N) + " numbers");
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) throw JsonError(std::string("field \"") + name + "\" holds something that is not a number");
        out[i] = value[i].get<float>();
    }
    return out;
}

Colour ColourField(const json& object, const char* name) {
    const auto c = Floats<4>(object, name);
    return {c[0], c[1], c[2], c[3]};
}

glm::vec3 Vec3Field(const json& object, const char* name) {
    const auto v = Floats<3>(object, name);
    return {v[0], v[1], v[2]};
}

// Fields are read in a fixed order, and the first bad one ends the read, so that is the one the
// error names.
MaterialCollectionKey ReadKey(const json& j) {
    MaterialCollectionKey k;
    k.texture = Number<std::int32_t>(j, "texture");
    k.mainColor = ColourField(j, "mainColor");
    k.color = ColourField(j, "color");
    k.color2 = ColourField(j, "color2");
    k.conturColor = ColourField(j, "conturColor");
    k.decal = Flag(j, "decal");
    k.inverseAlpha = Flag(j, "inverseAlpha");
    k.scale = Number<float>(j, "scale");
    k.contur = Number<float>(j, "contur");
    k.alpha = Number<float>(j, "alpha");
    k.dl = Number<float>(j, "dl");
    return k;
}

// The value is read as a long long and compared before the cast. Cast straight to a byte, 300
// would wrap to 44 and pass for a valid number.
template <typename Int>
Int Ranged(const json& object, const char* name, long long low, long long high) {
    const auto value = Number<long long>(object, name);
    if (value < low || value > high) throw JsonError(std::string("field \"") + name + "\" is out of range");
    return static_cast<Int>(value);
}

// Starts from the default constructor and assigns the fields directly, so the adjustments of the
// other constructor do not apply: a dopPow of 3 stays 3 here, where that constructor would make it
// 0. The fields idInGame, childParams and setMainPartIndex are not in the text and keep their
// defaults.
ChastParameters ReadPart(const json& j) {
    ChastParameters part;
    part.id = Number<std::int32_t>(j, "id");
    // The limit 3 is the last value of the enum. A new status needs a higher limit here, or texts
    // that hold it are refused.
    part.status = static_cast<ChastParameters::ChastStatus>(Ranged<std::uint8_t>(j, "status", 0, 3));
    part.pos = Vec3Field(j, "pos");
    part.pow = Vec3Field(j, "pow");
    part.scale = Number<float>(j, "scale");
    part.dopPow = Number<float>(j, "dopPow");
    part.hasMirror = static_cast<ChastParameters::Mirror>(Ranged<std::uint8_t>(j, "hasMirror", 0, 3));
    part.level = Number<std::int32_t>(j, "level");
    part.mainPartIndex = Ranged<std::uint8_t>(j, "mainPartIndex", 0, 255);
    const json& keys = Field(j, "materials");
    if (!keys.is_array()) throw JsonError("field \"materials\" is not a list");
    for (const auto& key : keys) part.materials.push_back(ReadKey(key));
    return part;
}

}  // namespace

std::string ToJson(const Creature& creature, int versionRead) {
    // Created as an array explicitly, because a plain json value starts as null: a creature
    // without parts must give [] for FromJson to accept it. The same holds for the material keys
    // of a part.
    json parts = json::array();
    for (const auto& p : creature.chast) {
        json keys = json::array();
        for (const auto& k : p.materials) keys.push_back(Key(k));
        parts.push_back({{"id", p.id}, {"status", static_cast<int>(p.status)}, {"pos", Vec3(p.pos)}, {"pow", Vec3(p.pow)},
                         {"scale", p.scale}, {"dopPow", p.dopPow}, {"hasMirror", static_cast<int>(p.hasMirror)}, {"level", p.level},
                         {"mainPartIndex", p.mainPartIndex}, {"materials", keys}});
    }
    const auto& s = creature.statistic;
    // The library keeps object keys sorted, so the text does not follow the order below:
    // "ChastParameters" comes first and "version" last.
    const json document = {
        {"version", versionRead},
        {"name", creature.name()},
        {"TeloParameters", {{"dlina", creature.telo.dlina}, {"shirina", creature.telo.shirina}, {"material", Key(creature.telo.material)}}},
        {"ChastParameters", parts},
        {"StatisticsCreature",
         {{"totalDnk", s.totalDnk}, {"dnk", s.dnk}, {"lastTime", s.lastTime}, {"lastLevelInRedactor", s.lastLevelInRedactor},
          {"level", s.level}, {"exp", s.exp}}},
        {"correction",
         {{"deltaPositionGlaz", creature.deltaPositionGlaz}, {"deltaPosition", creature.deltaPosition},
          {"targetCountPartHvost", creature.targetCountPartHvost}, {"targetCountPart", creature.targetCountPart},
          {"scaleDeltaCorrectionCreaturePartOfBody", creature.scaleDeltaCorrectionCreaturePartOfBody}}},
    };
    // The replace handler puts U+FFFD in place of malformed UTF-8. With the default handler, a
    // name holding a stray byte would make dump throw.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Everything except the stamp is read into locals before the creature is built, and any error
// leaves by exception, so a caller does not get a half-filled record.
Creature FromJson(std::string_view text) {
    // The false turns off the parser's own exceptions. A syntax error then gives a discarded
    // value, which the next line reports as JsonError like the other failures.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw JsonError("not valid JSON");
    const json& teloJson = Field(document, "TeloParameters");
    const float dlina = Number<float>(teloJson, "dlina");
    const auto shirina = Floats<6>(teloJson, "shirina");
    // This constructor snaps widths near 1, so a width of 1.03 in the text comes back as exactly
    // 1.
    TeloParameters telo(ReadKey(Field(teloJson, "material")), dlina, shirina);
    std::vector<ChastParameters> parts;
    const json& partsJson = Field(document, "ChastParameters");
    if (!partsJson.is_array()) throw JsonError("field \"ChastParameters\" is not a list");
    for (const auto& p : partsJson) parts.push_back(ReadPart(p));
    const json& s = Field(document, "StatisticsCreature");
    // Default-constructed and then filled, so the total is taken from the text and not recounted,
    // and dnk is not raised to 0.
    StatisticsCreature statistic;
    statistic.totalDnk = Number<std::int32_t>(s, "totalDnk");
    statistic.dnk = Number<std::int32_t>(s, "dnk");
    statistic.lastTime = Number<std::int32_t>(s, "lastTime");
    statistic.lastLevelInRedactor = Ranged<std::uint8_t>(s, "lastLevelInRedactor", 0, 255);
    for (const char* name : {"level", "exp"}) {
        const json& slots = Field(s, name);
        if (!slots.is_array() || slots.size() != 5) throw JsonError(std::string("field \"") + name + "\" needs 5 numbers");
        for (std::size_t k = 0; k < 5; ++k) {
            // Stricter than Number: 2.0 is refused here because the parser stores it as a
            // floating-point value.
            if (!slots[k].is_number_integer()) throw JsonError(std::string("field \"") + name + "\" holds a non-integer");
            (std::string_view(name) == "level" ? statistic.level : statistic.exp)[k] = slots[k].get<std::int32_t>();
        }
    }
    const json& nameJson = Field(document, "name");
    if (!nameJson.is_string()) throw JsonError("field \"name\" is not a text");
    // KeepName leaves an empty name empty and does not stamp the current settings, though the name
    // still passes through CorrectText. Planet is set to 0.
    Creature creature(telo, std::move(parts), statistic, nameJson.get<std::string>(), 0, Creature::KeepName{});
    const json& c = Field(document, "correction");
    // The stamp comes from the text, so ParamsAreCurrent on the result tells whether the statuses
    // were worked out with the settings now in force.
    creature.deltaPositionGlaz = Number<float>(c, "deltaPositionGlaz");
    creature.deltaPosition = Number<float>(c, "deltaPosition");
    creature.targetCountPartHvost = Ranged<std::uint8_t>(c, "targetCountPartHvost", 0, 255);
    creature.targetCountPart = Ranged<std::uint8_t>(c, "targetCountPart", 0, 255);
    creature.scaleDeltaCorrectionCreaturePartOfBody = Number<float>(c, "scaleDeltaCorrectionCreaturePartOfBody");
    return creature;
}

}  // namespace vantrel::creature_json
