/*
 * Writes creatures to their binary record with ToArray(), reads them back with FromArray(), and
 * alters single bytes to see what is refused. Version 1 ends with the name; version 3 adds part
 * statuses and an 18-byte tail that holds a byte sum and, last, the version. ToArray() may change
 * the creature it is given: it clamps positions and, when the stamped settings differ from the
 * current ones, checks the parts first. Round-trip tests therefore compare records only after one
 * write and read, when the values have settled to what the bytes can hold.
 */
#include "creature/model/creature_bytes.h"

#include "creature/model/anti_stacking.h"
#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

#include <random>

namespace vantrel {
namespace {

using creature_bytes::Bytes;
using creature_bytes::FromArray;
using creature_bytes::ToArray;

const ChastiTela& Catalogue() {
    static const ChastiTela catalogue = ChastiTela::FromTemplates();
    return catalogue;
}

Creature WorkedExample() {
    StatisticsCreature statistic;
    statistic.dnk = 10;
    statistic.totalDnk = 10;
    Creature creature(TeloParameters::Default(), {}, statistic, "Ab", 0, true);
    return creature;
}

Bytes Hex(std::string_view text) {
    Bytes bytes;
    // Each pass takes two digits or skips one space; the bound i + 1 < size also ends the loop at
    // a trailing space.
    for (std::size_t i = 0; i + 1 < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

const Bytes kWorkedExample = Hex(
    "60 80 80 80 80 80 80 00 00 FF 00 00 FF 00 FF 00 FF 00 00 00 00 "
    "00 "
    "0A 00 00 00 0A 00 00 00 00 00 00 00 00 01 00 00 00 00 01 00 00 00 00 01 00 00 00 00 01 00 00 00 00 01 00 00 00 00 "
    "02 41 62 "
    "6F 12 83 39 6F 12 83 3A FA 7E AA 3E 09 03 01 0D 51 03 ");

TEST(CreatureBytes, TheWorkedExampleIs81BytesAndReadsBackWithoutACheck) {
    Creature creature = WorkedExample();
    EXPECT_EQ(ToArray(creature, 3, Catalogue()), kWorkedExample);

    const auto checksBefore = CheckCorrectionCreature::correctionIndex;
    int version = 0;
    // The record carries the current settings, so reading it leaves correctionIndex alone; a
    // change would mean that the parts were checked again.
    const Creature read = FromArray(kWorkedExample, 0, false, false, Catalogue(), &version);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(CheckCorrectionCreature::correctionIndex, checksBefore);
    EXPECT_FLOAT_EQ(read.telo.dlina, 96.0f / 255.0f * 0.8f + 0.2f);
    for (float width : read.telo.shirina) EXPECT_EQ(width, 1.0f);
    EXPECT_TRUE(read.chast.empty());
    EXPECT_EQ(read.statistic.dnk, 10);
    EXPECT_EQ(read.statistic.totalDnk, 10);
    EXPECT_EQ(read.statistic.level, (std::array<std::int32_t, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(read.name(), "Ab");
}

ChastParameters Part(std::int32_t id, float x, float y, float scale, std::int32_t level, std::size_t keys) {
    std::vector<MaterialCollectionKey> materials;
    for (std::size_t k = 0; k < keys; ++k) {
        MaterialCollectionKey key;
        key.texture = static_cast<std::int32_t>(k);
        key.color = {0.2f, 0.4f, 0.6f, 1};
        key.color2 = {1, 0, 0.5f, 1};
        key.scale = 0.5f;
        // Only key 1 has a rim, so with two keys a test can tell the part's first rim from the
        // first key's own value.
        key.contur = k == 1 ? 0.6f : 0.0f;
        materials.push_back(key);
    }
    return ChastParameters(id, {x, y, 0}, {10, 90, 0}, scale, 12, ChastParameters::Mirror::Left, level, materials);
}

TEST(CreatureBytes, AChangedNameByteMakesTheRecordUnreadableInsteadOfAGuess) {
    Bytes damaged = kWorkedExample;
    // This is the second letter of the name. Turning 'b' into 'c' raises the byte sum by one, so
    // it no longer matches the stored sum.
    damaged[62] = 'c';
    EXPECT_THROW(FromArray(damaged, 0, false, false, Catalogue()), CreatureRecordError);
}

TEST(CreatureBytes, RecordsShorterThanAnyRecordAreRefusedBeforeReading) {
    // The shortest record, version 1 with no parts and an empty name, takes 61 bytes, so 60 is
    // just under it.
    for (std::size_t size : {0u, 1u, 2u, 60u}) {
        EXPECT_THROW(FromArray(Bytes(size, 0x03), 0, false, false, Catalogue()), CreatureRecordError) << size;
    }
}

TEST(CreatureBytes, AVersionOneRecordIsReadWhenItEndsWithItsName) {
    Creature creature = WorkedExample();
    const Bytes v1 = ToArray(creature, 1, Catalogue());
    EXPECT_EQ(v1.size(), 63u);
    int version = 0;
    const Creature read = FromArray(v1, 0, false, false, Catalogue(), &version);
    EXPECT_EQ(version, 1);
    EXPECT_TRUE(read.ParamsAreCurrent());  // converted and restamped
    Bytes longer = v1;
    // Version 1 is recognised by its name ending exactly at the last byte, so a single extra byte
    // makes the record unreadable.
    longer.push_back(0);
    EXPECT_THROW(FromArray(longer, 0, false, false, Catalogue()), CreatureRecordError);
}

TEST(CreatureBytes, OldRecordsOfManyKeylessPartsAreNotRefusedAsTooShort) {
    // Before version 3 a part without keys takes ten bytes; sixty of them leave less than eleven
    // bytes a part after the part count, which a version-3 bound would take for a damaged record.
    for (std::uint8_t version : {1, 2, 3}) {
        Creature creature = WorkedExample();
        // Sixty parts share eight positions, so many of them are stacked; none may drop out of the
        // list for that.
        for (int i = 0; i < 60; ++i) creature.chast.push_back(Part(9, 0.1f * static_cast<float>(i % 8), 0.0f, 0.3f, 1, 0));
        const Bytes bytes = ToArray(creature, version, Catalogue());
        int read = 0;
        const Creature back = FromArray(bytes, 0, false, false, Catalogue(), &read);
        EXPECT_EQ(read, version);
        EXPECT_EQ(back.chast.size(), 60u) << int(version);
    }
}

TEST(CreatureBytes, PartsKeepTheirFieldsAndTheWriterClampsPositionsInTheRecord) {
    Creature creature = WorkedExample();
    creature.chast.push_back(Part(9, 1.0f, -2.0f, 0.4f, 3, 2));
    creature.chast.push_back(Part(15, 0.2f, 0.5f, 0.3f, 2, 0));
    const Bytes bytes = ToArray(creature, 3, Catalogue());
    // The writer changes the creature itself and not just the bytes, so the caller sees the
    // clamped position.
    EXPECT_FLOAT_EQ(creature.chast[0].pos.x, 0.8415f);
    EXPECT_FLOAT_EQ(creature.chast[0].pos.y, -1.8315f);
    const Creature read = FromArray(bytes, 0, false, false, Catalogue());
    ASSERT_EQ(read.chast.size(), 2u);
    const auto& jaw = read.chast[0];
    EXPECT_EQ(jaw.id, 9);
    EXPECT_EQ(jaw.level, 3);
    EXPECT_NEAR(jaw.pos.x, 0.8415f, 0.004f);
    EXPECT_NEAR(jaw.pos.y, -1.8315f, 0.008f);
    EXPECT_NEAR(jaw.scale, 0.4f, 0.002f);
    EXPECT_NEAR(jaw.dopPow, 12.0f, 0.15f);
    EXPECT_EQ(jaw.pow.y, 90);
    ASSERT_EQ(jaw.materials.size(), 2u);
    EXPECT_NEAR(jaw.materials[0].contur, 0.6f, 0.003f);  // the first rimmed key's rim, for every key
    EXPECT_EQ(jaw.materials[1].texture, 1);
    EXPECT_TRUE(read.chast[1].materials.empty());
    // The offset adds 21 body bytes, the part count, the jaw's ten bytes and two keys of eight
    // bytes; one rim byte for the whole part follows.
    EXPECT_EQ(bytes[21 + 1 + 10 + 16], 153);  // 0.6 x 255 = 153 after the jaw's two keys
}

TEST(CreatureBytes, UnreadableFieldsAreRefusedAndReadingOldValuesIsClamped) {
    Creature creature = WorkedExample();
    creature.chast.push_back(Part(9, 0, 0, 0.4f, 1, 0));
    creature.statistic.level = {60, 30, 1, 1, 26};
    Bytes bytes = ToArray(creature, 3, Catalogue());
    const Creature read = FromArray(bytes, 0, false, false, Catalogue());
    // The caps differ by position: 60 comes back as 50, while 30 and 26 come back as 25.
    EXPECT_EQ(read.statistic.level, (std::array<std::int32_t, 5>{50, 25, 1, 1, 25}));

    // Version 1 has no byte sum, so a single altered byte gets as far as its own field. An unknown
    // mirror value reads as Left, while an id that the catalogue lacks makes the whole record
    // unreadable.
    Bytes mirror7 = ToArray(creature, 1, Catalogue());
    mirror7[22 + 7] = 7;
    EXPECT_EQ(FromArray(mirror7, 0, false, false, Catalogue()).chast[0].hasMirror, ChastParameters::Mirror::Left);

    Bytes unknownPart = ToArray(creature, 1, Catalogue());
    unknownPart[22 + 1] = 200;
    EXPECT_THROW(FromArray(unknownPart, 0, false, false, Catalogue()), CreatureRecordError);
}

// Makes the byte sum fit again after a change, so that a test reaches the checks behind it. The
// sum covers everything but the last four bytes, and its low 16 bits are stored low byte first:
// 0x1234 becomes 34 12. The last two bytes stay as they are. The record must have at least four
// bytes.
Bytes Restamp(Bytes bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i) sum += bytes[i];
    bytes[bytes.size() - 4] = static_cast<std::uint8_t>(sum);
    bytes[bytes.size() - 3] = static_cast<std::uint8_t>(sum >> 8);
    return bytes;
}

TEST(CreatureBytes, ADuplicatePointingPastThePartListIsRefused) {
    Creature creature = WorkedExample();
    creature.chast.push_back(Part(9, 0, 0, 0.4f, 1, 0));
    creature.chast.push_back(Part(9, 0, 0, 0.4f, 1, 0));
    creature.deltaPosition = 0;  // stamped with other settings, so the writer checks it
    Bytes bytes = ToArray(creature, 3, Catalogue());
    ASSERT_EQ(creature.chast[1].status, ChastParameters::ChastStatus::OnlyViewOnClient);
    // Counted back from the end: 18 bytes of tail, then three status bytes. The duplicate takes
    // two of them, status 2 and the index of its main part.
    const std::size_t statusAt = bytes.size() - 18 - 3;  // statuses: 00, 02 main
    ASSERT_EQ(bytes[statusAt + 1], 2);
    bytes[statusAt + 2] = 2;  // only parts 0 and 1 exist
    EXPECT_THROW(FromArray(Restamp(bytes), 0, false, false, Catalogue()), CreatureRecordError);
}

TEST(CreatureBytes, AVersionByteAboveThreeIsReadLikeThreeAndConverted) {
    Bytes bytes = kWorkedExample;
    // The version byte lies outside the sum, so Restamp() arrives at the same sum as before.
    bytes.back() = 4;
    int version = 0;
    const Creature read = FromArray(Restamp(bytes), 0, false, false, Catalogue(), &version);
    EXPECT_EQ(version, 4);
    EXPECT_EQ(read.name(), "Ab");
}

TEST(CreatureBytes, WritersRefuseWhatTheFormCannotHold) {
    Creature many = WorkedExample();
    // A count of 256 does not fit in one byte and would wrap to 0, so the writer throws for parts
    // and for keys alike.
    many.chast.assign(256, Part(22, 0, 0, 0.4f, 1, 0));
    EXPECT_THROW(ToArray(many, 3, Catalogue()), CreatureRecordError);
    Creature keys = WorkedExample();
    keys.chast.push_back(Part(22, 0, 0, 0.4f, 1, 256));
    EXPECT_THROW(ToArray(keys, 3, Catalogue()), CreatureRecordError);
    Creature nan = WorkedExample();
    nan.telo.dlina = std::numeric_limits<float>::quiet_NaN();
    nan.telo.material.scale = std::numeric_limits<float>::infinity();
    const Bytes bytes = ToArray(nan, 1, Catalogue());
    // NaN and infinity both become byte 0 and do not stop the write.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[14], 0);
}

// Returns the length of the shorter array when one begins with the other, so equal arrays give
// their size.
std::size_t FirstDifference(const Bytes& a, const Bytes& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

TEST(CreatureBytes, AShapedWidthNearThePlainOneReadsBackShapedAndAsWritten) {
    // Widths just outside the band that counts as plain have bytes that would read back inside it.
    for (const float width : {0.9490f, 0.9495f, 0.9499f, 1.0501f, 1.0505f, 1.0510f, 0.6f, 1.4f}) {
        Creature creature = WorkedExample();
        creature.telo = TeloParameters(creature.telo.material, creature.telo.dlina, {1, 1, 1, 1, width, 1});
        // Guards the case itself: had the constructor evened this width out to 1, the checks below
        // would prove nothing about shaped widths.
        ASSERT_NE(creature.telo.shirina[4], 1.0f) << width;
        for (std::uint8_t version : {1, 2, 3}) {
            const Bytes bytes = ToArray(creature, version, Catalogue());
            Creature read = FromArray(bytes, 0, false, false, Catalogue());
            EXPECT_NE(read.telo.shirina[4], 1.0f) << width << " version " << int(version);
            EXPECT_NEAR(read.telo.shirina[4], width, 2.5f / 255.0f) << width << " version " << int(version);
            // Writing the value just read must give the same bytes, or a width would drift a
            // little with every load and save.
            EXPECT_EQ(ToArray(read, version, Catalogue()), bytes) << width << " version " << int(version);
        }
    }
}

TEST(CreatureBytes, RandomRecordsRoundTripBitForBitInEveryVersion) {
    // The seed is fixed so that a failing round comes up again on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 40; ++round) {
        Creature creature = WorkedExample();
        const int parts = byte(random) % 24;
        for (int p = 0; p < parts; ++p) {
            // Positions stay inside the writer's limits, x within 0.8 and y within 1.83; ids run
            // from 1 to 40, levels from 1 to 200, and a part has at most two keys.
            creature.chast.push_back(Part(1 + byte(random) % 40, (byte(random) - 128) / 160.0f, (byte(random) - 128) / 70.0f,
                                          0.2f + byte(random) / 400.0f, 1 + byte(random) % 200, static_cast<std::size_t>(byte(random) % 3)));
        }
        creature.deltaPosition = 0;  // make the first write check the parts
        for (std::uint8_t version : {1, 2, 3}) {
            // ToArray() may change its argument, so each version starts from its own copy of the
            // same creature.
            Creature copy = creature;
            // The first write quantises the values; from then on the bytes are a fixed point.
            Creature settled = FromArray(ToArray(copy, version, Catalogue()), 0, false, false, Catalogue());
            const Bytes bytes = ToArray(settled, version, Catalogue());
            Creature read = FromArray(bytes, 0, false, false, Catalogue());
            const Bytes again = ToArray(read, version, Catalogue());
            EXPECT_EQ(again, bytes) << "version " << int(version) << " round " << round << " first difference at "
                                    << FirstDifference(again, bytes);
        }
    }
}

}  // namespace
}  // namespace vantrel
