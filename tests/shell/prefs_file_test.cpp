#include <gtest/gtest.h>

#include "core/conventions.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bidding/dispatch/acol_nt_range.h"
#include "core/state.h"
#include "shell/ini_file.h"
#include "core/prefs.h"
#include "shell/prefs_file.h"

using namespace kestrix;

namespace {

std::string TempPath(const std::string& name)
{
    auto dir = std::filesystem::path(KESTRIX_BUILD_DIR) / "test-prefs";
    std::filesystem::create_directories(dir);
    auto p = dir / name;
    std::filesystem::remove(p);
    return p.string();
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

std::string ReadText(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

TEST(PrefsFile, FirstRunGivesTheDefaultsAndAChangeSurvivesARestart)
{
    const std::string path = TempPath("first.ini");
    IniFile ini(path);
    IniFile1 = &ini;
    Prefs = TPrefsRec{};
    Prefs.AmStdF = 0;  // whatever the record held, a missing section reads as the defaults
    Prefs.T15_17 = 0;
    SetUpPrefs();
    EXPECT_EQ(Prefs.AmStdF, 1);
    EXPECT_EQ(Prefs.T15_17, 1);
    EXPECT_EQ(Prefs.VisualBd, 1);
    EXPECT_EQ(Prefs.Advanced, 1);
    EXPECT_EQ(Prefs.BkWdEnabledF, 1);
    EXPECT_EQ(Prefs.NTRangeKey, "T15_17");
    EXPECT_FALSE(std::filesystem::exists(path));  // reading creates nothing

    Prefs.Chicago = 1;
    Prefs.T15_17 = 0;
    Prefs.T16_18 = 1;
    WritePrefs();
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string text = ReadText(path);
    // A new file lists the keys in the writing order, the counts not among them.
    EXPECT_LT(text.find("AHerbF=1"), text.find("Chicago=1"));
    EXPECT_LT(text.find("Chicago=1"), text.find("DPI=0"));
    EXPECT_EQ(text.find("CummulativeNSwins"), std::string::npos);

    Prefs = TPrefsRec{};
    IniFile again(path);
    IniFile1 = &again;
    SetUpPrefs();
    EXPECT_EQ(Prefs.Chicago, 1);
    EXPECT_EQ(Prefs.T16_18, 1);
    EXPECT_EQ(Prefs.T15_17, 0);
    EXPECT_EQ(Prefs.NTRangeKey, "T16_18");
    IniFile1 = nullptr;
}

TEST(PrefsFile, DamagedFileReadsDefaultsAndLosesNothingWhenWrittenBack)
{
    const std::string path = TempPath("damaged.ini");
    WriteText(path, std::string("\x01\x02 not an ini line\r\n", 20) +
                        "[Prefs]\r\n"
                        "chicago=maybe\r\n"
                        "NY=2\r\n"
                        "ACOLF=1\r\n"
                        "AmStdF=1\r\n"
                        "T12_14=1\r\nT15_17=1\r\n"
                        "CummulativeNSwins=-4\r\n"
                        "CummulativeWEwins=99999999999999\r\n"
                        "Unknown=keep me\r\n"
                        "\r\n"
                        "[SavedHd1]\r\nCardNums1=12\r\n");
    IniFile ini(path);
    IniFile1 = &ini;
    SetUpPrefs();
    EXPECT_EQ(Prefs.Chicago, 0);       // not a number: the default
    EXPECT_EQ(Prefs.NY, 1);            // any non-zero number is yes
    EXPECT_EQ(Prefs.ACOLF, 0);         // both systems on: the group's defaults
    EXPECT_EQ(Prefs.AmStdF, 1);
    EXPECT_EQ(Prefs.T12_14, 0);        // two ranges on: the default range
    EXPECT_EQ(Prefs.T15_17, 1);
    EXPECT_EQ(Prefs.CummulativeNSwins, 0);
    EXPECT_EQ(Prefs.CummulativeWEwins, 0);

    WritePrefs();
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("not an ini line"), std::string::npos);
    EXPECT_NE(text.find("Unknown=keep me"), std::string::npos);
    EXPECT_NE(text.find("[SavedHd1]\r\nCardNums1=12"), std::string::npos);
    EXPECT_NE(text.find("chicago=0"), std::string::npos);  // the line keeps its place and spelling
    EXPECT_NE(text.find("NY=1"), std::string::npos);
    // Keys that were missing join their own section, not the end of the file.
    EXPECT_LT(text.find("DPI=0"), text.find("[SavedHd1]"));
    IniFile1 = nullptr;
}

TEST(IniFile, KeysAndSectionsIgnoreCaseAndValuesAreChecked)
{
    const std::string path = TempPath("rules.ini");
    WriteText(path, "[WnPos]\nScoreX = 400\nScoreY=abc\n[prefs]\nSoundF=0\n");
    IniFile ini(path);
    EXPECT_TRUE(ini.SectionExists("wnpos"));
    EXPECT_EQ(ini.ReadInteger("WNPOS", "scorex", 1), 400);
    EXPECT_EQ(ini.ReadInteger("WnPos", "ScoreY", 59), 59);
    EXPECT_EQ(ini.ReadInteger("WnPos", "Missing", 7), 7);
    EXPECT_FALSE(ini.ReadBool("prefs", "soundf", true));
    ini.WriteInteger("wnpos", "RulesX", 128);
    ini.WriteString("New", "Key", "a\nb");
    ASSERT_TRUE(ini.UpdateFile());
    IniFile back(path);
    EXPECT_EQ(back.ReadInteger("WnPos", "RulesX", 0), 128);
    EXPECT_EQ(back.ReadString("new", "key", ""), "ab");
    EXPECT_EQ(back.Lines()[3], "RulesX=128");  // appended inside its section
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(PrefsFile, TheAcolRangeSetForADealIsNotWrittenAsTheUsersChoice)
{
    const std::string path = TempPath("acol.ini");
    WriteText(path, "[prefs]\nACOLF=1\nAmStdF=0\nT12_14=0\nT15_17=1\nT16_18=0\nAllVulnNT=0\n");
    IniFile ini(path);
    IniFile1 = &ini;
    SetUpPrefs();
    ASSERT_EQ(Prefs.ACOLF, 1);
    StartDealConventions();

    // North-South not vulnerable: the first call switches their card to 12-14.
    BidSeat = 1;
    SetAcolNTRange(false);
    EXPECT_EQ(ConvCards.T12_14, 1);
    EXPECT_EQ(ConvCards.T15_17, 0);

    WritePrefs();
    IniFile again(path);
    EXPECT_EQ(again.ReadInteger("prefs", "T12_14", -1), 0);
    EXPECT_EQ(again.ReadInteger("prefs", "T15_17", -1), 1);
    EXPECT_EQ(ConvCards.T12_14, 1);  // the deal itself keeps the rewritten range
}
