/*
 * Checks how a player's id is turned into bytes, derived from the device or the signed-in player,
 * stored, and found again. The fixture opens the prefs store on a scratch folder with a chosen
 * device id, and the tests compare what UserID returns with what the store then holds. UserID
 * remembers ids between calls, so a test that means to reach the store again calls ForgetCachedIds
 * first.
 */
#include "storage/prefs/user_id.h"

#include "framework/text/byte_converter.h"
#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

using namespace MyFramework;

namespace {

class UserIds : public testing::Test {
protected:
    // Configure names the folder and device id that Load then works with, so the order matters.
    // The folder is kept in a member for TearDown, which closes the store before deleting it.
    void Open(std::string deviceId) {
        folder = storage_test::ScratchFolder("ids");
        MyPlayerPrefs::Configure(storage_test::FastSettings(folder, std::move(deviceId)));
        MyPlayerPrefs::Load();
    }
    void TearDown() override {
        MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

}  // namespace

// Decimal text becomes a 64-bit number, lowest byte first: 300 is 0x012C, so 2C 01 and six zeros,
// while -5 is two's complement. Other text keeps its characters as bytes, even when it starts with
// a digit like the 32-character case.
TEST(UserIdText, ConvertsNumbersAndOtherTextBothWays) {
    const std::pair<std::string, std::vector<std::uint8_t>> cases[] = {
        {"300", {0x2C, 0x01, 0, 0, 0, 0, 0, 0}},
        {"-5", {0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"gpg_a1", {'g', 'p', 'g', '_', 'a', '1'}},
        {"0123456789abcdef0123456789abcdef", std::vector<std::uint8_t>(
             {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f',
              '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'})},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(UserID::StringToUserID(text), bytes) << text;
        EXPECT_EQ(UserID::UserIDToString(bytes), text);
    }
}

TEST_F(UserIds, TheLocalIdComesFromTheDeviceAndIsKept) {
    Open("300");
    const std::vector<std::uint8_t> expected{0x2C, 0x01, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(UserID::GetUserIDLocal(), expected);
    EXPECT_EQ(MyPlayerPrefs::GetBytes("user_id"), expected);
    EXPECT_EQ(UserID::GetUserIDSum(), 300);
    EXPECT_EQ(MyPlayerPrefs::GetInt("user_id_sum", 0), 300);
    EXPECT_EQ(UserID::GetUserIDToAds(), MyBitConverter::BytesToString(expected));
}

TEST_F(UserIds, ALongIdGivesTheAdsServiceItsWordSum) {
    const std::string hex = "0123456789abcdef0123456789abcdef";
    Open(hex);
    const auto local = UserID::GetUserIDLocal();
    ASSERT_EQ(local.size(), 32u);
    const std::uint64_t sum = MyBitConverter::GetBytesSumUlong(local);
    std::vector<std::uint8_t> sumBytes(8);
    // Spreads the sum lowest byte first, so the ads text stands for eight bytes instead of the
    // id's 32.
    for (int i = 0; i < 8; ++i) sumBytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum >> (8 * i));
    EXPECT_EQ(UserID::GetUserIDToAds(), MyBitConverter::BytesToString(sumBytes));
}

TEST_F(UserIds, TheCloudIdWinsOnceSignedIn) {
    Open("300");
    std::optional<std::string> player;
    // The lambda holds player by reference, so the assignments below change the sign-in state
    // without registering again.
    UserID::SetSignedInPlayer([&] { return player; });
    EXPECT_EQ(UserID::GetUserId(), UserID::GetUserIDLocal());
    player = "gpg_A.1";
    EXPECT_EQ(UserID::GetUserId(), (std::vector<std::uint8_t>{'g', 'p', 'g', '_', 'A', '.', '1'}));
    player.reset();
    EXPECT_EQ(UserID::GetUserId().size(), 7u);  // stays for the process
}

TEST_F(UserIds, KeyMaterialIsRederivedTheSameWhenLost) {
    Open("300");
    const auto first = UserID::GetUserId64();
    MyPlayerPrefs::DeleteKeyFromFile(0, "UserId64_2");
    // Deleting the key is not enough: a remembered value could still answer, and nothing would be
    // derived anew.
    UserID::ForgetCachedIds();
    EXPECT_EQ(UserID::GetUserId64(), first);
    EXPECT_EQ(MyPlayerPrefs::GetBytes("UserId64_2").size(), 8u);
}

TEST_F(UserIds, WithoutAPlatformIdTheDataFolderKeepsItsOwnRandomId) {
    Open("");
    const auto id = UserID::GetUserIDLocal();
    EXPECT_EQ(id.size(), 8u);
    UserID::ForgetCachedIds();
    EXPECT_EQ(UserID::GetUserIDLocal(), id);
}

TEST_F(UserIds, AnEmptyDeviceIdIsReplacedByOneRandomIdStoredOnce) {
    folder = storage_test::ScratchFolder("ids");
    auto settings = storage_test::FastSettings(folder, "");
    // Overrides the identifier source itself, so the empty id reaches the store whatever
    // FastSettings does with its argument.
    settings.deviceIdentifier = [] { return std::string(); };
    MyPlayerPrefs::Configure(settings);
    MyPlayerPrefs::Load();
    const auto id = UserID::GetUserIDLocal();
    ASSERT_FALSE(id.empty());
    UserID::ForgetCachedIds();
    EXPECT_EQ(UserID::GetUserIDLocal(), id);
}

TEST_F(UserIds, TheSecretIsMadeOnceAndKeptBesideTheId) {
    Open("300");
    const auto secret = UserID::GetUserSecret();
    ASSERT_EQ(secret.size(), 32u);
    EXPECT_NE(secret, std::vector<std::uint8_t>(32, 0));
    EXPECT_EQ(UserID::GetUserSecret(), secret);

    MyPlayerPrefs::Close();
    // Reopens the same folder by hand, because Open would ask for a scratch folder again and the
    // stored secret has to be found.
    MyPlayerPrefs::Configure(storage_test::FastSettings(folder, "300"));
    MyPlayerPrefs::Load();
    EXPECT_EQ(UserID::GetUserSecret(), secret) << "a second run connects with the same secret";

    // A damaged secret is replaced by a whole new one.
    MyPlayerPrefs::SetBytes("user_secret", std::vector<std::uint8_t>(5, 1));
    // Makes the next call read the five stored bytes rather than the remembered secret.
    UserID::ForgetCachedIds();
    const auto fresh = UserID::GetUserSecret();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, secret);
}
