/*
 * Turns a creature into its byte record and back. ToArray writes body, part count, parts,
 * statistics and name, then, except in version 1, a trailer with part statuses, check settings,
 * sum, length and version. FromArray judges the version from that trailer, parses, and falls back
 * to lower versions when the bytes do not fit; a record that fits is then corrected if needed and
 * perhaps saved. LayoutError and ByteReadError drive the fall-back, while CreatureRecordError
 * tells callers that a record cannot be written or read. Writer and reader must change together,
 * field by field.
 */
#include "creature/model/creature_bytes.h"

#include "creature/model/anti_stacking.h"
#include "creature/model/float_conversions.h"
#include "creature/model/part_catalogue.h"
#include "framework/text/byte_converter.h"
#include "platform/bytes/byte_reader.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vantrel::creature_bytes {

// Sections: encodings of one value; writing; reading; the version fall-back.

namespace {

using platform::ByteReader;
using platform::ByteReadError;
using platform::ByteWriter;
using Status = ChastParameters::ChastStatus;
using Mirror = ChastParameters::Mirror;

/// A record that does not fit the version it is being read as.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

SaveCreature& SaveSlot() {
    static SaveCreature save;
    return save;
}

constexpr float kLimitShrink = 0.99f;

std::uint8_t UnitByte(float value) {
    const float scaled = value * 255.0f;
    return RecordByte(scaled);
}

std::uint8_t ClampedUnitByte(float value) { return UnitByte(std::clamp(value, 0.0f, 1.0f)); }

float Unit(std::uint8_t b) { return static_cast<float>(b) / 255.0f; }

/// A body section's width from its byte: 0.5 to 1.5.
float Width(std::uint8_t b) { return Unit(b) + 0.5f; }

/// 2 x (b/255 x limit) - limit: a symmetric range around 0.
float Symmetric(std::uint8_t b, float limit) {
    // Byte 0 gives -limit and 255 gives limit. Zero has no byte of its own: 127 gives -limit/255
    // and 128 gives limit/255.
    const float part = Unit(b) * limit;
    const float twice = 2.0f * part;
    return twice - limit;
}

/// byte((v + limit) / (2 limit) x 255)
std::uint8_t SymmetricByte(float value, float limit, float range) {
    // range has to be twice limit. For dopPow 15 with limit 30 and range 60: 45 / 60 = 0.75, or
    // 191.25 before it becomes a byte.
    const float shifted = value + limit;
    const float fraction = shifted / range;
    return UnitByte(fraction);
}

void WriteColour(ByteWriter& out, const Colour& c) {
    out.U8(ClampedUnitByte(c.r));
    out.U8(ClampedUnitByte(c.g));
    out.U8(ClampedUnitByte(c.b));
}

Colour ReadColour(ByteReader& in) {
    const float r = Unit(in.U8());
    const float g = Unit(in.U8());
    const float b = Unit(in.U8());
    return {r, g, b, 1};
}

// Changes the caller's part. A coordinate past its limit lands at 99% of it, one exactly on the
// limit stays: with a limit of 1.85, y = 2 becomes about 1.83.
void ClampPosition(ChastParameters& part) {
    const float maxY = Creature::maxPosY;
    const float maxX = Creature::maxPosX;
    if (part.pos.y > maxY) part.pos.y = maxY * kLimitShrink;
    if (part.pos.y < -maxY) part.pos.y = -maxY * kLimitShrink;
    if (part.pos.x > maxX) part.pos.x = maxX * kLimitShrink;
    if (part.pos.x < -maxX) part.pos.x = -maxX * kLimitShrink;
}

float IconScaleOf(const ChastiTela& catalogue, std::int32_t id) {
    const Cube* entry = catalogue.Entry(id);
    // While reading, an unknown id counts as a sign of the wrong version and lets FromArray try a
    // lower one.
    if (entry == nullptr) throw LayoutError("creature record: part id " + std::to_string(id) + " is not in the catalogue");
    return entry->iconScale;
}

std::uint8_t ConturByte(const std::vector<MaterialCollectionKey>& keys) {
    if (keys.empty()) return 0;
    // The record has one contur byte for the whole part: the first key above 0.01 supplies it,
    // else the last key. Keys 0, 0.5 and 0.8 store 0.5, and ReadChast gives that to all three.
    const auto rimmed = std::find_if(keys.begin(), keys.end(), [](const MaterialCollectionKey& k) { return k.contur > 0.01f; });
    return UnitByte(rimmed != keys.end() ? rimmed->contur : keys.back().contur);
}

void CheckWritable(const Creature& creature, const ChastiTela& catalogue) {
    // Counts and ids are checked before any correction or writing, since each count has a single
    // byte.
    if (creature.chast.size() > kMaxParts) {
        throw CreatureRecordError("creature record: " + std::to_string(creature.chast.size()) + " parts, at most 255 fit");
    }
    for (const auto& part : creature.chast) {
        if (part.materials.size() > kMaxKeysPerPart) throw CreatureRecordError("creature record: a part has more than 255 material keys");
        if (catalogue.Entry(part.id) == nullptr) {
            throw CreatureRecordError("creature record: part id " + std::to_string(part.id) + " is not in the catalogue");
        }
    }
}

Bytes Trailer(const Creature& creature, std::span<const std::uint8_t> before, std::uint8_t version) {
    ByteWriter out;
    for (const auto& part : creature.chast) {
        out.U8(static_cast<std::uint8_t>(part.status));
        // Only these two statuses carry an index, so the reader has to know the status before it
        // can tell how many bytes follow.
        if (part.status == Status::OnlyViewOnClient || part.status == Status::Disable) out.U8(part.mainPartIndex);
    }
    out.F32(creature.deltaPositionGlaz);
    out.F32(creature.deltaPosition);
    out.F32(creature.scaleDeltaCorrectionCreaturePartOfBody);
    out.U8(creature.targetCountPartHvost);
    out.U8(creature.targetCountPart);
    // The sum covers everything before itself, the trailer's statuses and settings included;
    // DetectVersion adds up the same span.
    std::uint32_t sum = 0;
    for (const auto b : before) sum += b;
    for (const auto b : out.Data()) sum += b;
    out.U16(static_cast<std::uint16_t>(sum & 0xFFFFu));
    // out already holds the sum, so 2 adds just the length and version bytes. With 100 bytes
    // before and one part without an index: 100 + 17 + 2 = 119. Only the low byte is kept, so 300
    // is stored as 44.
    const std::size_t total = before.size() + out.Size() + 2;
    out.U8(static_cast<std::uint8_t>(total & 0xFFu));
    out.U8(version);
    return out.Take();
}

// Reading.

TeloParameters ReadTelo(ByteReader& in, int version) {
    const float lengthUnit = Unit(in.U8());
    float dlina = lengthUnit;
    if (version != 1) {
        // Version 1 stores the length itself, 0 to 1; later versions spread the byte over 0.2 to
        // 1, so byte 0 means 0.2.
        const float stretched = lengthUnit * 0.8f;
        dlina = stretched + 0.2f;
    }
    std::array<float, 6> widths{};
    for (float& w : widths) w = Width(in.U8());
    MaterialCollectionKey key;
    key.texture = in.U8();
    key.mainColor = ReadColour(in);
    key.color = ReadColour(in);
    key.color2 = key.color;
    key.scale = Unit(in.U8());
    key.conturColor = ReadColour(in);
    key.contur = Unit(in.U8());
    key.inverseAlpha = in.U8() == 1;
    key.alpha = Unit(in.U8());
    key.decal = false;
    key.dl = dlina;
    return TeloParameters(key, dlina, widths);
}

MaterialCollectionKey ReadPartKey(ByteReader& in) {
    MaterialCollectionKey key;
    key.texture = in.U8();
    key.color = ReadColour(in);
    key.color2 = ReadColour(in);
    key.scale = Unit(in.U8());
    key.mainColor = {1, 1, 1, 1};
    key.conturColor = {1, 1, 1, 1};
    key.decal = false;
    key.inverseAlpha = false;
    key.dl = 1;
    key.alpha = 1;
    return key;
}

/// The fewest bytes a part without keys takes at a version: nine single bytes and its level, which
/// is one byte before version 3 and two from then on.
std::size_t SmallestPartSize(int version) { return version >= 3 ? 11 : 10; }

ChastParameters ReadChast(ByteReader& in, int version, const ChastiTela& catalogue) {
    const std::size_t keyCount = in.U8();
    const std::int32_t id = in.U8();
    const float iconScale = IconScaleOf(catalogue, id);
    const float y = Symmetric(in.U8(), Creature::maxPosY);
    const float x = Symmetric(in.U8(), Creature::maxPosX);
    const float powX = Symmetric(in.U8(), Creature::maxPowX);
    const float scaleUnit = Unit(in.U8());
    float scale = scaleUnit;
    if (version != 1) {
        // Byte 0 to 255 stands for 0.5 to 1.5 times 0.4 x iconScale: with iconScale 1 the scale
        // runs from 0.2 to 0.6.
        const float relative = scaleUnit + 0.5f;
        const float times = relative * 0.4f;
        scale = times * iconScale;
    }
    const float dopPowUnit = Unit(in.U8()) * 60.0f;
    const float dopPow = dopPowUnit - 30.0f;
    const std::uint8_t mirrorByte = in.U8();
    // An unknown mirror byte becomes Left instead of failing the record, unlike an unknown status
    // in ReadTrailer.
    const Mirror mirror = mirrorByte <= 3 ? static_cast<Mirror>(mirrorByte) : Mirror::Left;
    const std::int32_t level = version >= 3 ? in.I16() : in.U8();
    // One key takes 8 bytes: texture, two colours of three, and scale. The count is checked before
    // memory is reserved for it.
    in.CheckedCount(keyCount, 8, kMaxKeysPerPart);
    std::vector<MaterialCollectionKey> keys;
    keys.reserve(keyCount);
    for (std::size_t k = 0; k < keyCount; ++k) keys.push_back(ReadPartKey(in));
    const float contur = Unit(in.U8());
    for (auto& key : keys) key.contur = contur;
    // The y component of pow is not in the record; each part read gets 90.
    return ChastParameters(id, {x, y, 0}, {powX, 90, 0}, scale, dopPow, mirror, level, std::move(keys));
}

StatisticsCreature ReadStatistic(ByteReader& in, bool needGetRealTotalDNA, const std::vector<ChastParameters>& parts,
                                 const ChastiTela& catalogue) {
    const std::int32_t dnk = in.I32();
    const std::int32_t totalDnk = in.I32();
    const std::int32_t lastTime = in.I32();
    const std::uint8_t lastLevelInRedactor = in.U8();
    std::array<std::int32_t, 5> level{};
    std::array<std::int32_t, 5> exp{};
    for (int k = 0; k < 5; ++k) {
        level[k] = in.U8();
        exp[k] = in.I32();
    }
    // A byte could claim up to 255; the first level is held to 50 and the other four to 25, while
    // exp stays as read.
    level[0] = std::min(level[0], 50);
    for (int k = 1; k < 5; ++k) level[k] = std::min(level[k], 25);
    return StatisticsCreature(dnk, needGetRealTotalDNA ? -1 : totalDnk, parts, lastTime, lastLevelInRedactor, level, exp, catalogue);
}

/// UTF-8 as it stands, with every malformed sequence replaced by U+FFFD.
std::string SanitisedUtf8(std::string_view bytes) {
    std::string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 0;
        std::uint32_t min = 0;
        if (lead < 0x80) {
            text += bytes[at++];
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            // min is the smallest code that needs this many bytes, so an overlong form such as C0
            // 80, which decodes to 0, is refused.
            min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            min = 0x10000;
        }
        bool valid = length != 0 && at + length <= bytes.size();
        // The shift keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        std::uint32_t code = valid ? (lead & (0xFFu >> (length + 1))) : 0;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[at + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3Fu);
        }
        valid = valid && code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            text += "\xEF\xBF\xBD";
            // Moves on one byte only, so valid text after a broken lead survives: E2 41 becomes
            // U+FFFD and A.
            at += 1;
        }
    }
    return text;
}

std::string ReadName(ByteReader& in) {
    const std::size_t length = in.U8();
    return Creature::CorrectText(SanitisedUtf8(in.Chars(length)));
}

void ReadTrailer(ByteReader& in, Creature& creature) {
    const std::size_t count = creature.chast.size();
    for (auto& part : creature.chast) {
        const std::uint8_t status = in.U8();
        if (status > 3) throw LayoutError("creature record: unknown part status " + std::to_string(status));
        part.status = static_cast<Status>(status);
        if (part.status == Status::OnlyViewOnClient || part.status == Status::Disable) {
            part.mainPartIndex = in.U8();
            if (part.mainPartIndex >= count) throw LayoutError("creature record: a duplicate points past the part list");
        }
    }
    creature.deltaPositionGlaz = in.F32();
    creature.deltaPosition = in.F32();
    creature.scaleDeltaCorrectionCreaturePartOfBody = in.F32();
    creature.targetCountPartHvost = in.U8();
    creature.targetCountPart = in.U8();
}

/// One parse at one version; throws LayoutError or ByteReadError when the bytes do not fit it.
Creature Parse(std::span<const std::uint8_t> bytes, int version, bool needGetRealTotalDNA, std::int32_t planet,
               const ChastiTela& catalogue) {
    ByteReader in(bytes);
    TeloParameters telo = ReadTelo(in, version);
    const std::size_t count = in.U8();
    std::vector<ChastParameters> parts;
    parts.reserve(in.CheckedCount(count, SmallestPartSize(version), kMaxParts));
    for (std::size_t i = 0; i < count; ++i) parts.push_back(ReadChast(in, version, catalogue));
    // Must come before parts is moved into the creature, since the statistics are built from the
    // list.
    StatisticsCreature statistic = ReadStatistic(in, needGetRealTotalDNA, parts, catalogue);
    const std::string name = ReadName(in);
    Creature creature(telo, std::move(parts), statistic, name, planet, Creature::KeepName{});
    if (version >= 2) {
        ReadTrailer(in, creature);
        // The four bytes left are sum, length and version, which DetectVersion has compared before
        // any version above 1 is tried.
        if (in.Offset() + 4 != bytes.size()) throw LayoutError("error save creature");
    } else if (!in.AtEnd()) {
        // A version-1 record ends with its name; anything after it means the record is damaged.
        throw LayoutError("creature record: bytes after the name of a version-1 record");
    }
    return creature;
}

// Reads the last four bytes, so the size check in FromArray must come first. A version-1 record
// ends with its name, whose last byte can look like a version (A is 65), so the length byte and
// the sum must agree as well before it is believed.
int DetectVersion(std::span<const std::uint8_t> bytes) {
    const std::size_t length = bytes.size();
    const std::uint8_t last = bytes[length - 1];
    if (last < 2) return 1;
    if (bytes[length - 2] != static_cast<std::uint8_t>(length & 0xFFu)) return 1;
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 4 < length; ++i) sum += bytes[i];
    const std::uint16_t stored = static_cast<std::uint16_t>(bytes[length - 4] | (bytes[length - 3] << 8));
    if (stored != static_cast<std::uint16_t>(sum & 0xFFFFu)) return 1;
    return last;
}

/// A width's byte. The reader takes a width near 1 for the plain width, so a shaped width whose
/// byte would read back as plain is written a step further out, and a body reads back as shaped
/// as it was written.
std::uint8_t WidthByte(float width) {
    if (TeloParameters::IsPlain(width)) return ClampedUnitByte(0.5f);
    // Below 1 the byte steps down, otherwise up, so a narrow section stays narrow and a wide one
    // wide.
    std::uint8_t b = ClampedUnitByte(width - 0.5f);
    while (TeloParameters::IsPlain(Width(b))) b = static_cast<std::uint8_t>(width < 1.0f ? b - 1 : b + 1);
    return b;
}

}  // namespace

void SetSaveCreature(SaveCreature save) { SaveSlot() = std::move(save); }

Bytes TeloToArray(const TeloParameters& telo, std::uint8_t version) {
    ByteWriter out;
    if (version == 1) {
        out.U8(UnitByte(telo.dlina));
    } else {
        // The inverse of ReadTelo: length 0.6 gives 0.5. A length below 0.2 is written as byte 0
        // and reads back as 0.2.
        const float shifted = telo.dlina + (-0.2f);
        out.U8(ClampedUnitByte(shifted / 0.8f));
    }
    for (const float w : telo.shirina) out.U8(WidthByte(w));
    const auto& key = telo.material;
    out.U8(static_cast<std::uint8_t>(key.texture & 0xFF));
    WriteColour(out, key.mainColor);
    WriteColour(out, key.color);
    out.U8(UnitByte(key.scale));
    WriteColour(out, key.conturColor);
    out.U8(UnitByte(key.contur));
    out.U8(key.inverseAlpha ? 1 : 0);
    out.U8(UnitByte(key.alpha));
    return out.Take();
}

Bytes ChastToArray(ChastParameters& part, std::uint8_t version, const ChastiTela& catalogue) {
    ClampPosition(part);
    ByteWriter out;
    out.U8(static_cast<std::uint8_t>(part.materials.size() & 0xFFu));
    out.U8(static_cast<std::uint8_t>(part.id & 0xFF));
    // The literals 3.7, 1.7 and 184 are twice the Creature limits beside them and must follow if
    // those change.
    out.U8(SymmetricByte(part.pos.y, Creature::maxPosY, 3.7f));
    out.U8(SymmetricByte(part.pos.x, Creature::maxPosX, 1.7f));
    out.U8(SymmetricByte(part.pow.x, Creature::maxPowX, 184.0f));
    if (version == 1) {
        out.U8(UnitByte(part.scale));
    } else {
        const float unit = IconScaleOf(catalogue, part.id) * 0.4f;
        // A scale outside 0.5 to 1.5 times unit is cut: with iconScale 1, 0.8 gives 2, less 0.5 is
        // 1.5, stored as 1 and read back as 0.6.
        const float relative = part.scale / unit;
        out.U8(ClampedUnitByte(relative + (-0.5f)));
    }
    out.U8(SymmetricByte(part.dopPow, 30.0f, 60.0f));
    out.U8(static_cast<std::uint8_t>(part.hasMirror));
    if (version >= 3) {
        out.I16(static_cast<std::int16_t>(part.level));
    } else {
        out.U8(static_cast<std::uint8_t>(part.level & 0xFF));
    }
    for (const auto& key : part.materials) {
        out.U8(static_cast<std::uint8_t>(key.texture & 0xFF));
        WriteColour(out, key.color);
        WriteColour(out, key.color2);
        out.U8(UnitByte(key.scale));
    }
    out.U8(ConturByte(part.materials));
    return out.Take();
}

Bytes StatisticToArray(const Creature& creature) {
    const auto& s = creature.statistic;
    ByteWriter out;
    out.I32(s.dnk);
    out.I32(s.totalDnk);
    out.I32(s.lastTime);
    out.U8(s.lastLevelInRedactor);
    for (int k = 0; k < 5; ++k) {
        out.U8(static_cast<std::uint8_t>(s.level[k] & 0xFF));
        out.I32(s.exp[k]);
    }
    return out.Take();
}

Bytes NameToArray(const Creature& creature) { return MyFramework::MyBitConverter::ToBytesSmallString(creature.name()); }

Bytes ToArray(Creature& creature, std::uint8_t version, const ChastiTela& catalogue) {
    CheckWritable(creature, catalogue);
    // Statuses go into the trailer, so they must be brought up to date before it is written;
    // version 1 has no trailer and skips this.
    if (version != 1 && !creature.ParamsAreCurrent()) creature_correction::UpdateCreatureToNewParams(creature, catalogue);
    ByteWriter out;
    out.Bytes(TeloToArray(creature.telo, version));
    out.U8(static_cast<std::uint8_t>(creature.chast.size()));
    try {
        for (auto& part : creature.chast) out.Bytes(ChastToArray(part, version, catalogue));
    } catch (const LayoutError& error) {
        // LayoutError is not visible outside, so it is turned into the type callers can catch.
        throw CreatureRecordError(error.what());
    }
    out.Bytes(StatisticToArray(creature));
    out.Bytes(NameToArray(creature));
    // Comes last because its sum and length depend on all bytes before it.
    if (version != 1) out.Bytes(Trailer(creature, out.Data(), version));
    return out.Take();
}

Creature FromArray(std::span<const std::uint8_t> bytes, std::int32_t planet, bool needSaveAfterUpdate, bool needGetRealTotalDNA,
                   const ChastiTela& catalogue, int* versionRead, bool asStored) {
    if (bytes.size() < kMinimumRecordSize) {
        throw CreatureRecordError("creature record: " + std::to_string(bytes.size()) + " bytes is shorter than any record");
    }
    std::optional<Creature> creature;
    std::string lastError;
    int version = DetectVersion(bytes);
    // A record marked 5 is tried as 5, then 2, then 1; one marked 3 as 3, 2, 1. After a full
    // failure lastError holds the message of the last try, not the first.
    while (version > 0 && !creature) {
        try {
            creature = Parse(bytes, version, needGetRealTotalDNA, planet, catalogue);
        } catch (const LayoutError& error) {
            lastError = error.what();
        } catch (const ByteReadError& error) {
            lastError = std::string("creature record: ") + error.what();
        }
        if (!creature) version = version > 3 ? 2 : version - 1;  // every version above 3 reads like 3
    }
    if (!creature) throw CreatureRecordError(lastError);
    if (versionRead != nullptr) *versionRead = version;
    // The caller gets the record as parsed, without correction, stamp or save.
    if (asStored) return std::move(*creature);
    // Conversion and saving come after a parse that fits; their failures are not layout errors
    // and are not answered by reading the bytes another way.
    const bool current = version == 3;
    bool changed = false;
    // Only 3 itself counts as current: a record marked 5 that parsed well still goes through the
    // conversion.
    if (current) {
        if (!creature->ParamsAreCurrent()) {
            creature_correction::UpdateCreatureToNewParams(*creature, catalogue);
            changed = true;
        }
    } else {
        creature_correction::ConvertCreatureToNewVersion(*creature, catalogue);
        changed = true;
    }
    if (changed && needSaveAfterUpdate && SaveSlot()) SaveSlot()(*creature, planet);
    return std::move(*creature);
}

Creature Copy(Creature& creature, const ChastiTela& catalogue) {
    // Going through bytes means the copy has the record's rounding, and the original may itself be
    // corrected and have its positions clamped by ToArray.
    const Bytes bytes = ToArray(creature, 3, catalogue);
    Creature copy = FromArray(bytes, creature.planet, false, false, catalogue);
    // With a zeroed stamp the copy no longer matches the current settings, unless those are zero
    // too, so its next write above version 1 runs the check again.
    copy.deltaPositionGlaz = 0;
    copy.deltaPosition = 0;
    copy.targetCountPartHvost = 0;
    copy.targetCountPart = 0;
    copy.scaleDeltaCorrectionCreaturePartOfBody = 0;
    return copy;
}

}  // namespace vantrel::creature_bytes
