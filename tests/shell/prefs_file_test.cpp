#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bidding/first_call/acol_nt_range.h"
#include "core/conventions.h"
#include "core/state.h"
#include "shell/ini_file.h"
#include "core/prefs.h"
#include "shell/prefs_file.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/build_paths.h"

using namespace kestrix;

namespace {

std::string TempPath(const std::string& name)
{
    auto dir = std::filesystem::path(kestrix::test::BuildDir()) / "test-prefs";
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
    // Built by appending: GCC 12 warns falsely about a string plus a literal.
    std::string damaged("\x01\x02 not an ini line\r\n", 20);
    damaged.append("[Prefs]\r\n"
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
    WriteText(path, damaged);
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

TEST(PrefsFile, FileTooLargeNotARegularFileOrNotUnderstoodIsRefusedWithAMessageAndLeftAsItIs)
{
    // Ten megabytes of lines (a preferences file holds a few kilobytes), a
    // pipe (which would wait for a writer for ever), a folder, random bytes
    // and text without a section (neither can be read as options, and keys
    // written after them would make a file that is nobody's).
    const std::string big = TempPath("big.ini");
    std::string text = "[prefs]\r\nChicago=1\r\nAmStdF=0\r\nACOLF=1\r\n[filler]\r\n";
    while (text.size() < 10 * 1024 * 1024) text += "Line" + std::to_string(text.size()) + "=1\r\n";
    WriteText(big, text);
    const std::string pipe = TempPath("pipe.ini");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = TempPath("folder.ini");
    std::filesystem::create_directory(folder);
    const std::string noise = TempPath("noise.ini");
    std::string bytes;
    for (unsigned k = 0; k < 4096; ++k) bytes += static_cast<char>((k * 2654435761u) >> 13);
    WriteText(noise, bytes);
    const std::string prose = TempPath("prose.ini");
    const std::string words = "Chicago=1\nThese are notes, not options.\n";
    WriteText(prose, words);
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {big, "larger than 1 MB"},
        {pipe, "not a regular file"},
        {folder, "not a regular file"},
        {noise, "not those of a preferences file"},
        {prose, "not those of a preferences file"},
    };
    for (const Case& c : cases) {
        HeadlessPlatform& hp = UseHeadlessPlatform();
        IniFile ini(c.path);
        EXPECT_TRUE(ini.Refused()) << c.path;
        EXPECT_TRUE(ini.Lines().empty()) << c.path;
        IniFile1 = &ini;
        Prefs = TPrefsRec{};
        SetUpPrefs();
        EXPECT_EQ(Prefs.Chicago, 0) << c.path;  // the defaults, not the file's values
        EXPECT_EQ(Prefs.AmStdF, 1) << c.path;
        ASSERT_EQ(hp.CountShown("message"), 1) << c.path;
        EXPECT_NE(hp.shown.back().Text.find(c.path), std::string::npos) << hp.shown.back().Text;
        EXPECT_NE(hp.shown.back().Text.find(c.reason), std::string::npos) << hp.shown.back().Text;
        SetUpPrefs();  // a rebid reads the options again: said once
        EXPECT_EQ(hp.CountShown("message"), 1) << c.path;

        Prefs.NY = 1;
        WritePrefs();
        WriteCumulativeWins();
        EXPECT_FALSE(ini.UpdateFile());
        EXPECT_FALSE(std::filesystem::exists(c.path + ".tmp"));
        IniFile1 = nullptr;
    }
    EXPECT_EQ(ReadText(big), text);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(ReadText(noise), bytes);
    EXPECT_EQ(ReadText(prose), words);
    for (const Case& c : cases) std::filesystem::remove(c.path);
}

TEST(PrefsFile, LargeFileWithinTheLimitIsReadAndWrittenBackWhole)
{
    // Nearly a megabyte of saved deals before the options.
    const std::string path = TempPath("large.ini");
    std::string text;
    for (int slot = 1; text.size() < IniFile::MaxFileBytes - 8192; ++slot) {
        text += "[SavedHd" + std::to_string(slot) + "]\r\n";
        for (int card = 1; card <= 52; ++card) text += "CardNums" + std::to_string(card) + "=7\r\n";
    }
    text += "[prefs]\r\nChicago=1\r\nT15_17=0\r\nT16_18=1\r\n";
    WriteText(path, text);
    UseHeadlessPlatform();
    IniFile ini(path);
    ASSERT_FALSE(ini.Refused()) << ini.RefusalReason();
    IniFile1 = &ini;
    Prefs = TPrefsRec{};
    SetUpPrefs();
    EXPECT_EQ(Prefs.Chicago, 1);
    EXPECT_EQ(Prefs.T16_18, 1);
    EXPECT_EQ(Prefs.AmStdF, 1);  // missing: the default
    Prefs.NY = 1;
    WritePrefs();
    IniFile1 = nullptr;
    IniFile back(path);
    EXPECT_EQ(back.ReadInteger("SavedHd1", "CardNums52", 0), 7);
    EXPECT_EQ(back.ReadInteger("prefs", "Chicago", 0), 1);
    EXPECT_EQ(back.ReadInteger("prefs", "NY", 0), 1);
    EXPECT_EQ(back.ReadInteger("prefs", "DPI", -1), 0);
    EXPECT_EQ(back.Lines().size(), ini.Lines().size());

    // A change that would take the file over the limit is not written: the
    // file stays as it was, and can still be read.
    const std::string before = ReadText(path);
    back.WriteString("prefs", "Filler", std::string(16 * 1024, 'x'));
    EXPECT_FALSE(back.UpdateFile());
    EXPECT_EQ(ReadText(path), before);
    EXPECT_FALSE(IniFile(path).Refused());
    std::filesystem::remove(path);
}

TEST(IniFile, NewKeysJoinTheirSectionAndTheSectionsAfterItStillRead)
{
    const std::string path = TempPath("insert.ini");
    WriteText(path,
              "; comment\n[A]\nOne=1\n\n[B]\nTwo=2\n[a]\nOne=9\nLate=9\n[C]\n\n\nThree=3\n");
    IniFile ini(path);
    // A repeated section or key: the first one holds.
    EXPECT_EQ(ini.ReadInteger("A", "One", 0), 1);
    EXPECT_EQ(ini.ReadInteger("A", "Late", 0), 0);
    ini.WriteInteger("A", "New1", 11);
    ini.WriteInteger("a", "New2", 12);
    ini.WriteInteger("B", "New3", 13);
    ini.WriteInteger("C", "Three", 33);
    ini.WriteInteger("C", "New4", 14);
    ini.WriteInteger("B", "Two", 22);
    ini.WriteInteger("D", "New5", 15);
    ini.WriteInteger("A", "Late", 16);
    const std::vector<std::string> want = {
        "; comment", "[A]", "One=1", "New1=11", "New2=12", "Late=16", "", "[B]", "Two=22", "New3=13", "[a]",
        "One=9",     "Late=9", "[C]", "", "", "Three=33", "New4=14", "", "[D]", "New5=15",
    };
    EXPECT_EQ(ini.Lines(), want);
    for (auto [section, key, value] : {std::tuple{"A", "New2", 12}, {"B", "New3", 13}, {"C", "Three", 33},
                                       {"C", "New4", 14}, {"D", "New5", 15}, {"b", "two", 22}})
        EXPECT_EQ(ini.ReadInteger(section, key, -1), value) << section << "." << key;
}
