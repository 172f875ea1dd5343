// The game's side of "-convertParty": the line's words, and a folder of pictures turned into a
// party record that the files folder keeps.
#include "multiplayer/social/party_conversion.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "framework/core/file_paths.h"
#include "framework/text/byte_converter.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_io.h"
#include "platform/picture/png_codec.h"
#include "storage/library/library_picture.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

using MyFramework::FilePaths;

TEST(PartyConversionLine, TheNameTakesEveryWordBetweenTheCommandAndTheDate) {
    // The two spaces between Deep and Reef come out as one, so the name is rebuilt from split
    // words and not cut from the line as typed.
    const auto read = ReadPartyConversionLine("-convertParty Deep  Reef Cup 2026-12-30 7");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Deep Reef Cup");
    EXPECT_EQ(read->date, (PartyDate{2026, 12, 30}));
    EXPECT_EQ(read->partyID, 7);
    // The four lines lack, in turn, every argument, the date, a real date (month 13, day 40) and a
    // numeric id. Each must make the whole line unreadable.
    for (const char* bad :
         {"-convertParty", "-convertParty Reef 7", "-convertParty Reef 2026-13-40 7", "-convertParty Reef 2026-12-30 seven"})
        EXPECT_FALSE(ReadPartyConversionLine(bad)) << bad;
}

/// The game's files in a scratch folder of their own.
class PartyConversion : public storage_test::ScratchStore {
protected:
    void SetUp() override {
        ScratchStore::SetUp();
        // The folder member comes from ScratchStore, so the base SetUp runs first. From here on
        // FilePaths resolves inside the scratch folder.
        platform::SetDataFolder(folder);
    }
};

TEST_F(PartyConversion, APictureFolderBecomesAPartyRecordAndABrokenFileIsSkipped) {
    const auto wait = FilePaths::GetFilesDirectoryDirectory("Party", "Wait", "Reef Cup");
    ASSERT_TRUE(wait);
    Creature creature(false);
    creature.set_name("Glimmer");
    const auto record = creature_bytes::ToArray(creature, 3, ChastiTela::Current());
    const std::vector<std::uint8_t> owner = {'o', 'w', 'n'};
    // The owner's bytes go into the file name as text, and the check on userID below proves that
    // the conversion turns that text back into the same three bytes.
    const std::string ownerText = MyFramework::MyBitConverter::BytesToString(owner);
    // The id and the owner are read from the file name, "12 " plus the owner text, while the
    // creature itself travels inside the picture's pixels.
    ASSERT_TRUE(platform::WriteFileAtomically(*wait / ("12 " + ownerText + ".png"),
                                              platform::EncodePng(MakeCreaturePicture(record, kCreaturePictureSide))));
    // This name has the right shape but the contents are no PNG, and the next file has no id in
    // its name. Both are passed over without a message, since the result below is empty.
    ASSERT_TRUE(platform::WriteFileAtomically(*wait / "13 nobody.png", std::string_view("not a picture")));
    ASSERT_TRUE(platform::WriteFileAtomically(*wait / "notes.txt", std::string_view("no creature id")));

    Parties held(false);
    const auto shown = ConvertPartyHere("-convertParty Reef Cup 2026-12-30 7", &held);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();
    const auto target = FilePaths::GetFilesDirectoryFile("Party", "Converted", "Reef Cup 7");
    ASSERT_TRUE(target);
    const auto bytes = platform::ReadWholeFile(*target, kMaxPartyFileBytes);
    ASSERT_TRUE(bytes) << "the record is written under Party/Converted";
    Party party(*bytes);
    EXPECT_EQ(party.name, "Reef Cup");
    EXPECT_EQ(party.partyID, 7);
    ASSERT_EQ(party.creatures().size(), 1u);
    EXPECT_EQ(party.creatures()[0].creatureID, 12);
    EXPECT_EQ(party.creatures()[0].userID, owner);
    EXPECT_EQ(party.creatures()[0].creature().name(), "Glimmer");

    // A party of that id already held is named; a name that would leave the folder is refused.
    held.parties.push_back(std::move(party));
    // The same line that succeeded above now stops at the id, because the finished party has just
    // been moved into held.
    EXPECT_EQ(ConvertPartyHere("-convertParty Reef Cup 2026-12-30 7", &held).at(0), "Party 7 was created Reef Cup");
    // The id 8 is not held, so the refusal can only come from the name, which as a path would mean
    // the parent folder.
    const auto refused = ConvertPartyHere("-convertParty .. 2026-12-30 8", &held);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("cannot be a folder name"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::multiplayer
