#include "platform/services/device_gallery.h"

#include "platform/files/file_io.h"
#include "platform/picture/jpeg_codec.h"
#include "platform/picture/png_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using platform::DeviceGallery;

namespace {

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("gallery-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static platform::Image Square(int side) {
        platform::Image image(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) image.Set(x, y, {float(x) / float(side), float(y) / float(side), 0.5f, 1.0f});
        return image;
    }

    std::filesystem::path folder;
};

TEST_F(Gallery, EachPermissionSettingLeadsWhereThePlayerExpects) {
    struct Case {
        const char* setting;
        DeviceGallery::Permission before;
        bool canOpenSettings;
        DeviceGallery::Permission afterAskAndVisit;
    };
    const Case cases[] = {
        {"granted", DeviceGallery::Permission::Granted, false, DeviceGallery::Permission::Granted},
        {"ask", DeviceGallery::Permission::MayAsk, false, DeviceGallery::Permission::Granted},
        {"settings", DeviceGallery::Permission::Denied, true, DeviceGallery::Permission::Granted},
        {"denied", DeviceGallery::Permission::Denied, false, DeviceGallery::Permission::Denied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        DeviceGallery gallery;
        gallery.Configure(folder, *DeviceGallery::ParseSetting(c.setting));
        EXPECT_EQ(gallery.CheckPermission(), c.before);
        EXPECT_EQ(gallery.CanOpenSettings(), c.canOpenSettings);
        gallery.RequestPermission();
        gallery.OpenSettings();
        EXPECT_EQ(gallery.CheckPermission(), c.afterAskAndVisit);
    }
    EXPECT_FALSE(DeviceGallery::ParseSetting("yes"));
}

TEST_F(Gallery, APictureSavedToTheAlbumReadsBackExactlyAsPngAndReportsItsSize) {
    DeviceGallery gallery;
    gallery.Configure(folder, DeviceGallery::PermissionSetting::Granted);
    const platform::Image picture = Square(880);
    const auto path = gallery.Save(picture, "Vantrel", "Жук.png");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), folder / "Vantrel");
    const auto size = DeviceGallery::ImageProperties(*path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 880);
    EXPECT_EQ(size->height, 880);
    const auto back = DeviceGallery::Load(*path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, picture.rgba);
    const auto small = DeviceGallery::Load(*path, 100);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 100);
}

TEST_F(Gallery, NothingIsSavedWithoutPermissionOrUnderANameThatLeavesTheAlbum) {
    DeviceGallery gallery;
    gallery.Configure(folder, DeviceGallery::PermissionSetting::Ask);
    EXPECT_FALSE(gallery.Save(Square(16), "Vantrel", "a.png"));
    gallery.RequestPermission();
    EXPECT_FALSE(gallery.Save(Square(16), "Vantrel", "../a.png"));
    EXPECT_FALSE(gallery.Save(Square(16), "..", "a.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.png"));
}

TEST_F(Gallery, JpegSizesComeFromTheFrameHeaderAndOtherFilesReportNone) {
    const auto jpeg = folder / "wide.jpg";
    ASSERT_TRUE(platform::WriteFileAtomically(jpeg, platform::EncodeJpeg(platform::Image(1000, 800))));
    const auto size = DeviceGallery::ImageProperties(jpeg);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1000);
    EXPECT_EQ(size->height, 800);
    const auto text = folder / "note.png";
    ASSERT_TRUE(platform::WriteFileAtomically(text, std::string_view("not a picture")));
    const auto none = DeviceGallery::ImageProperties(text);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->height, 0);
    EXPECT_FALSE(DeviceGallery::Load(text));
    EXPECT_FALSE(DeviceGallery::ImageProperties(folder / "missing.png"));
}

TEST(ScaledToFit, KeepsTheShapeAndAveragesThePixels) {
    platform::Image image(4, 2);
    for (int x = 0; x < 4; ++x) {
        image.Set(x, 0, {1.0f, 1.0f, 1.0f, 1.0f});
        image.Set(x, 1, {0.0f, 0.0f, 0.0f, 1.0f});
    }
    const platform::Image small = platform::ScaledToFit(image, 2);
    EXPECT_EQ(small.width, 2);
    EXPECT_EQ(small.height, 1);
    EXPECT_NEAR(small.Pixel(0, 0)[0], 127, 1);
    EXPECT_EQ(platform::ScaledToFit(image, 8).width, 4);
}

}  // namespace
