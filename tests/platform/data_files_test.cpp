#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/data_files.h"
#include "platform/headless/headless_platform.h"

using namespace kestrix;
namespace fs = std::filesystem;

namespace {

// A fresh folder under the system's temporary folder, removed at the end.
struct TempFolder {
    fs::path Path;
    TempFolder()
    {
        char tmpl[] = "/tmp/kestrix-data-XXXXXX";
        Path = mkdtemp(tmpl);
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
    std::string File(const std::string& name, int w = 0, int h = 0) const
    {
        // A bitmap header with the size, or a few bytes of something else.
        std::ofstream f(Path / name, std::ios::binary);
        unsigned char hdr[26] = {'B', 'M'};
        if (w == 0) hdr[0] = 'X';
        for (int i = 0; i < 4; ++i) {
            hdr[18 + i] = static_cast<unsigned char>(w >> (8 * i));
            hdr[22 + i] = static_cast<unsigned char>(h >> (8 * i));
        }
        f.write(reinterpret_cast<const char*>(hdr), sizeof hdr);
        return (Path / name).string();
    }
};

} // namespace

TEST(DataFiles, FoundByNameWithoutRegardToCaseAndOnlyInTheFolderItself)
{
    TempFolder t;
    const std::string folder = t.Path.string();
    const std::string as = t.File("AS.bmp", 10, 20);
    const std::string lower = t.File("kc.bmp", 10, 20);
    fs::create_directory(t.Path / "sub");
    t.File("sub/QH.bmp", 10, 20);
    struct Case {
        const char* name;
        std::string want;
    };
    const Case cases[] = {
        {"AS.bmp", as},
        {"as.BMP", as},
        {"/AS.bmp", as},     // a leading slash is ignored
        {"\\\\as.bmp", as},  // so are backslashes
        {"KC.bmp", lower},
        {"QH.bmp", ""},
        {"sub/QH.bmp", ""},  // never below the folder
        {"sub\\QH.bmp", ""},
        {"../AS.bmp", ""},  // nor above it
        {"", ""},
        {"/", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FindFileInFolder(folder, c.name), c.want) << c.name;
    EXPECT_EQ(FindFileInFolder("", "AS.bmp"), "");
    EXPECT_EQ(FindFileInFolder(folder + "/missing", "AS.bmp"), "");
}

TEST(DataFiles, ExactNameWinsOverOneThatDiffersInCase)
{
    TempFolder t;
    const std::string upper = t.File("JD.bmp", 1, 1);
    const std::string lower = t.File("jd.bmp", 1, 1);
    EXPECT_EQ(FindFileInFolder(t.Path.string(), "JD.bmp"), upper);
    EXPECT_EQ(FindFileInFolder(t.Path.string(), "jd.bmp"), lower);
    // Neither exact: the same one every time.
    EXPECT_EQ(FindFileInFolder(t.Path.string(), "Jd.bmp"), upper);
}

TEST(DataFiles, EachFileIsResolvedOnceAndTheAnswerKept)
{
    // The table drawing asks for a picture card's file on every draw: the
    // folder is listed once, and the bitmap's header read once.
    TempFolder t;
    HeadlessPlatform& hp = UseHeadlessPlatform();
    hp.SetDataFolder(t.Path.string());
    const std::string path = t.File("QS.bmp", 71, 96);
    int w = 0, h = 0;
    ASSERT_TRUE(DataBitmapSize("qs.bmp", w, h));
    EXPECT_EQ(w, 71);
    EXPECT_EQ(h, 96);
    EXPECT_FALSE(DataBitmapSize("KS.bmp", w, h));

    fs::remove(path);
    t.File("KS.bmp", 71, 96);
    w = h = 0;
    EXPECT_EQ(FindDataFile("QS.bmp"), path);
    EXPECT_TRUE(DataBitmapSize("QS.bmp", w, h));
    EXPECT_EQ(w, 71);
    EXPECT_FALSE(DataBitmapSize("KS.bmp", w, h));
    EXPECT_EQ(FindDataFile("KS.bmp"), "");
}

TEST(DataFiles, NotABitmapHasNoSize)
{
    TempFolder t;
    UseHeadlessPlatform().SetDataFolder(t.Path.string());
    t.File("Wallpaper.bmp");
    int w = -1, h = -1;
    EXPECT_FALSE(DataBitmapSize("Wallpaper.bmp", w, h));
    EXPECT_FALSE(DataBitmapSize("Missing.bmp", w, h));
}

TEST(DataFiles, DefaultFolderIsBesideTheProgramWhereverItStarts)
{
    // The working folder has a data folder of its own: it is not used, so
    // what the driver draws (and how fast) does not depend on where it is
    // started.
    TempFolder t;
    fs::create_directory(t.Path / "data");
    const fs::path before = fs::current_path();
    fs::current_path(t.Path);
    unsetenv("KESTRIX_DATA");
    const std::string folder = DefaultDataFolder();
    const std::string headless = UseHeadlessPlatform().DataFolder();
    fs::current_path(before);
    const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(headless, folder);
    EXPECT_TRUE(folder.rfind(exeDir.string(), 0) == 0 || folder.find("/share/kestrix/data") != std::string::npos)
        << folder;
    EXPECT_NE(fs::path(folder).lexically_normal(), (t.Path / "data").lexically_normal());

    setenv("KESTRIX_DATA", t.Path.c_str(), 1);
    EXPECT_EQ(DefaultDataFolder(), t.Path.string());
    EXPECT_EQ(UseHeadlessPlatform().DataFolder(), t.Path.string());
}
