/*
 * Checks three rules of the file browser: which paths count as inside its roots, which names are
 * listed as pictures, and when two names must change places. The first test needs a real folder
 * tree with a link in it; the others work on names alone.
 */
#include "content/ui/file_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using vantrel::content::FileBrowser;

namespace {

TEST(FileBrowser, PathsStayInsideTheRootsThroughDotsAndLinks) {
    // The process id keeps runs at the same time apart, and remove_all clears what an earlier run
    // may have left.
    const auto base = std::filesystem::temp_directory_path() / ("browser-roots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "data" / "Gallery" / "Vantrel");
    std::filesystem::create_directories(base / "outside");
    // The link's own path lies inside the root but its target does not, so it must be judged by
    // where it leads.
    std::filesystem::create_directory_symlink(base / "outside", base / "data" / "escape");
    const std::vector<std::filesystem::path> roots{base / "data"};

    EXPECT_TRUE(FileBrowser::InRoots(base / "data", roots));
    EXPECT_TRUE(FileBrowser::InRoots(base / "data" / "Gallery" / "Vantrel", roots));
    EXPECT_TRUE(FileBrowser::InRoots(base / "data" / "Gallery" / ".." / "Gallery", roots));
    EXPECT_FALSE(FileBrowser::InRoots(base / "data" / "..", roots));
    EXPECT_FALSE(FileBrowser::InRoots(base / "data" / "Gallery" / ".." / ".." / "outside", roots));
    EXPECT_FALSE(FileBrowser::InRoots(base / "data" / "escape", roots));
    // "datax" begins with the letters of the root "data", so comparing the paths as plain text
    // would let it in.
    EXPECT_FALSE(FileBrowser::InRoots(base / "datax", roots));
    EXPECT_FALSE(FileBrowser::InRoots("/", roots));
    std::filesystem::remove_all(base);
}

TEST(FileBrowser, ListsOnlyPicturesWithALowerCaseExtensionAndNoLeadingDot) {
    const std::pair<const char*, bool> cases[] = {{"a.png", true},  {"a.jpg", true},   {"a.jpeg", true}, {"a.PNG", false},
                                                  {"a.Jpg", false}, {".a.png", false}, {"a.gif", false}, {"png", false}};
    for (const auto& [name, listed] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileBrowser::IsListedPicture(std::filesystem::path("/x") / name), listed);
    }
}

TEST(FileBrowser, NameOrderComparesUpperCasedUpToTheShorterName) {
    EXPECT_TRUE(FileBrowser::NeedToReOrder("beta", "Alpha"));
    EXPECT_FALSE(FileBrowser::NeedToReOrder("Alpha", "beta"));
    EXPECT_FALSE(FileBrowser::NeedToReOrder("abc", "ABC"));
    // Only the first four letters are compared here, so the two names tie and neither order asks
    // for a swap.
    EXPECT_FALSE(FileBrowser::NeedToReOrder("crab", "crabs"));
    EXPECT_FALSE(FileBrowser::NeedToReOrder("crabs", "crab"));
}

}  // namespace
