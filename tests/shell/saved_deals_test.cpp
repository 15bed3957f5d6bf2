// Saved deals in the preferences file: a deal saved in a slot while it is
// bid, the program started again and the slot replayed through the deal
// flow with the same cards, dealer, vulnerability and part scores; the six
// slots; the keys a slot writes; a damaged slot that is refused with a
// message and left on file; the titles; and the previous board replayed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/deal_flags.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/auto_driver.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "platform/headless/headless_platform.h"
#include "shell/ini_file.h"
#include "shell/menu_commands.h"
#include "shell/prefs_file.h"
#include "shell/saved_deals.h"
#include "tests/support/play_checks.h"

using namespace kestrix;

namespace {

std::filesystem::path TempIni(const std::string& name)
{
    auto p = std::filesystem::temp_directory_path() / ("kestrix_saved_" + name + "_" + std::to_string(::getpid()) + ".ini");
    std::filesystem::remove(p);
    return p;
}

// The file's text with its lines ended by "\n" alone.
std::string FileText(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    std::string text = ss.str();
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

// The lines of a section, header included.
std::string SectionText(const std::string& text, const std::string& name)
{
    const std::size_t at = text.find("[" + name + "]");
    if (at == std::string::npos) return "";
    const std::size_t end = text.find("\n[", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// A fresh run on a headless platform with the preferences file at `path`.
HeadlessPlatform& StartRun(std::uint64_t seed, IniFile& ini)
{
    test::PrepareHeadlessRun(seed);
    IniFile1 = &ini;
    SavedDeals = TSavedDealsRec{};
    SavedSlotCards = {};
    SaveHdFocus = 1;
    LoadSettings();
    return dynamic_cast<HeadlessPlatform&>(Plat());
}

// The below-the-line rows as a rubber with North-South's first game won
// and part scores of 60 (North-South) and 30 (East-West) in the second.
void SetSecondGameScore()
{
    for (auto& row : BelowLine) row.fill(0);
    SlotPoints(1, 1) = 120;
    SlotPoints(2, 1) = 60;
    SlotPoints(5, 1) = 30;
    for (i32 r = 1; r <= 6; ++r) RecomputeRowTotal(r);
    Game1F = false;
    Game2F = true;
    Game3F = false;
}

// The Save A Hand window's edit of slot n.
std::string EditId(i32 n)
{
    if (n == 1) return "Edit";
    if (n == 6) return "SvdHdedit6";
    return "SvdHdEdit" + std::to_string(n);
}

// Forgets everything of the run, as a program started again would.
void ForgetTheRun()
{
    Deck = {};
    DealtHands = {};
    Auction = TAuctionRec{};
    for (auto& row : BelowLine) row.fill(0);
    Game1F = Game2F = Game3F = false;
    SavedDeals = TSavedDealsRec{};
    SavedSlotCards = {};
    SaveHdFocus = 1;
    ReplayBoardF = LastWasReplayF = false;
}

} // namespace

TEST(SavedDeals, DealSavedWhileBidIsReplayedAfterARestartWithItsCardsDealerVulnerabilityAndPartScores)
{
    const auto path = TempIni("replay");
    HandTable savedHands;
    i32 savedDealer = 0;
    bool savedVulNS = false, savedVulEW = false;
    {
        IniFile ini(path.string());
        HeadlessPlatform& hp = StartRun(11, ini);
        RunOneDeal(1);
        SetSecondGameScore();
        bool saved = false;
        hp.SetWaitHook([&](WaitKind kind) {
            if (kind == WaitKind::Call && !saved) {
                saved = true;
                savedHands = DealtHands;
                savedDealer = Auction.Dealer;
                savedVulNS = Auction.VulNS;
                savedVulEW = Auction.VulEW;
                hp.QueueFormClick("SaveAHd", "SvdHdRadioButton3");
                hp.QueueFormText("SaveAHd", "SvdHdEdit3", "Slam try, board two");
                hp.QueueFormClick("SaveAHd", "OKButton");
                SaveHand1Click();
            }
            AutoWaitHook(kind);
        });
        RunOneDeal(2);
        ASSERT_TRUE(saved);
        EXPECT_TRUE(savedVulNS) << "North-South have a game";
        EXPECT_FALSE(savedVulEW);
        EXPECT_EQ(SaveHdFocus, 3);
        IniFile1 = nullptr;
    }
    // The file holds the slot.
    {
        IniFile again(path.string());
        EXPECT_TRUE(again.SectionExists("SavedHd3"));
        EXPECT_EQ(again.ReadString("Name", "Name3", ""), "Slam try, board two");
        EXPECT_EQ(again.ReadInteger("Deal", "Dealer3", 0), savedDealer);
        EXPECT_EQ(again.ReadInteger("PartScore", "SavedPartScoreNS3", -1), 60);
        EXPECT_EQ(again.ReadInteger("PartScore", "SavedPartScoreEW3", -1), 30);
        EXPECT_TRUE(again.ReadBool("Vuln", "VulNS3", false));  // written "vulNS3", read under either case
        EXPECT_EQ(again.ReadInteger("SvFocus", "SaveHdFocus", 0), 3);
    }

    // The program again: nothing of the run is left but the file.
    ForgetTheRun();
    IniFile ini(path.string());
    HeadlessPlatform& hp = StartRun(99, ini);
    EXPECT_EQ(SaveHdFocus, 3);
    hp.QueueFormClick("SavedHd", "OKButton");  // the slot with the focus is chosen
    ReplaySavedHand3Click();
    EXPECT_TRUE(ReplayBoardF);
    EXPECT_TRUE(QuitDealF);
    bool checked = false;
    hp.SetWaitHook([&](WaitKind kind) {
        if (!checked) {
            checked = true;
            EXPECT_EQ(Auction.Dealer, savedDealer);
            EXPECT_TRUE(Auction.VulNS);
            EXPECT_FALSE(Auction.VulEW);
            EXPECT_EQ(BelowLine[1][kRowTotal], 60);
            EXPECT_EQ(BelowLine[4][kRowTotal], 30);
            for (i32 s = 1; s <= 4; ++s)
                for (i32 k = 1; k <= 13; ++k) {
                    EXPECT_EQ(DealtHands[s][k].Rank, savedHands[s][k].Rank) << s << " " << k;
                    EXPECT_EQ(DealtHands[s][k].Suit, savedHands[s][k].Suit) << s << " " << k;
                }
        }
        AutoWaitHook(kind);
    });
    const DealRecord replay = RunOneDeal(1);
    EXPECT_TRUE(checked);
    EXPECT_EQ(replay.Dealer, savedDealer);
    IniFile1 = nullptr;
    std::filesystem::remove(path);
}

TEST(SavedDeals, SixSlotsKeepTheirOwnDecksAndASlotWritesItsKeys)
{
    const auto path = TempIni("six");
    IniFile ini(path.string());
    HeadlessPlatform& hp = StartRun(3, ini);
    Arr<Arr<TCardRec, 1, 52>, 1, 6> decks;
    for (i32 n = 1; n <= 6; ++n) {
        FillDeck();
        for (int i = 0; i < n; ++i) ShuffleDeck();
        decks[n] = Deck;
        Auction.Dealer = (n % 4) + 1;
        // The window opens on the slot saved last (the file's focus): the
        // user picks the slot's row.
        hp.QueueFormClick("SaveAHd", n == 1 ? "RadioButtonA" : "SvdHdRadioButton" + std::to_string(n));
        hp.QueueFormText("SaveAHd", EditId(n), "Deal " + std::to_string(n));
        hp.QueueFormClick("SaveAHd", "OKButton");
        SaveHand1Click();
    }
    IniFile1 = nullptr;
    IniFile back(path.string());
    IniFile1 = &back;
    SavedSlotCards = {};
    LoadSettings();
    for (i32 n = 1; n <= 6; ++n) {
        EXPECT_TRUE(SavedSlotDamage[n].empty()) << n << ": " << SavedSlotDamage[n];
        for (i32 i = 1; i <= 52; ++i) {
            EXPECT_EQ(SavedSlotCards[n][i].Rank, decks[n][i].Rank) << n << " " << i;
            EXPECT_EQ(SavedSlotCards[n][i].Suit, decks[n][i].Suit) << n << " " << i;
        }
        EXPECT_EQ(SavedDeals.Dealer[n], (n % 4) + 1);
    }
    // Slot 4's section has the 104 card keys, and the shared sections one
    // key each for it.
    const std::string text = FileText(path);
    int cardKeys = 0;
    bool inFour = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '[') inFour = line.rfind("[SavedHd4]", 0) == 0;
        else if (inFour && line.find('=') != std::string::npos) ++cardKeys;
    }
    EXPECT_EQ(cardKeys, 104);
    for (const char* key : {"Dealer4=", "Name4=Deal 4", "vulNS4=", "vulEW4=", "SavedPartScoreNS4=", "SavedPartScoreEW4="})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    IniFile1 = nullptr;
    std::filesystem::remove(path);
}

TEST(SavedDeals, OverwritingAskedAndTheReservedTitleRefused)
{
    const auto path = TempIni("overwrite");
    IniFile ini(path.string());
    HeadlessPlatform& hp = StartRun(5, ini);
    FillDeck();
    SaveHdFocus = 2;
    hp.QueueFormText("SaveAHd", "SvdHdEdit2", "First");
    hp.QueueFormClick("SaveAHd", "OKButton");
    SaveHand1Click();
    const std::string first = FileText(path);

    // "No Cards Are Saved." may not be a title: refused, nothing written.
    hp.QueueFormText("SaveAHd", "SvdHdEdit2", kNoCardsSaved);
    hp.QueueFormClick("SaveAHd", "OKButton");
    const int messages = hp.CountShown("message");
    SaveHand1Click();
    EXPECT_EQ(hp.CountShown("message"), messages + 1);
    EXPECT_NE(hp.shown.back().Text.find("You may not save a hand with the title"), std::string::npos);
    EXPECT_EQ(FileText(path), first);

    // A slot in use asks; No keeps its cards (the window, then closed,
    // keeps the title typed as its Cancel does), Yes replaces them.
    ShuffleDeck();
    hp.QueueFormText("SaveAHd", "SvdHdEdit2", "Second");
    hp.QueueFormClick("SaveAHd", "OKButton");
    hp.QueueMessageAnswer(mrNo);
    SaveHand1Click();
    EXPECT_EQ(hp.CountShown("message"), messages + 2);
    EXPECT_EQ(SectionText(FileText(path), "SavedHd2"), SectionText(first, "SavedHd2"));
    hp.QueueFormText("SaveAHd", "SvdHdEdit2", "Second");
    hp.QueueFormClick("SaveAHd", "OKButton");
    hp.QueueMessageAnswer(mrYes);
    SaveHand1Click();
    EXPECT_NE(FileText(path).find("Name2=Second"), std::string::npos);
    EXPECT_NE(SectionText(FileText(path), "SavedHd2"), SectionText(first, "SavedHd2"));

    // Cancel after typing a title keeps that title alone.
    const std::string before = FileText(path);
    hp.QueueFormText("SaveAHd", "SvdHdEdit2", "Renamed");
    hp.QueueFormClick("SaveAHd", "CancelButton");
    SaveHand1Click();
    std::string expected = before;
    expected.replace(expected.find("Name2=Second"), 12, "Name2=Renamed");
    EXPECT_EQ(FileText(path), expected);
    IniFile1 = nullptr;
    std::filesystem::remove(path);
}

TEST(SavedDeals, DamagedSlotIsRefusedWithAMessageAndLosesNothing)
{
    struct Case {
        const char* Name;
        std::string Section;  // the slot's cards section as written in the file
        const char* Says;
    };
    std::string whole = "[SavedHd2]\n";
    for (int i = 1; i <= 52; ++i)
        whole += "CardNums" + std::to_string(i) + "=" + std::to_string((i - 1) % 13 + 1) + "\nCardSuits" +
                 std::to_string(i) + "=" + std::to_string((i - 1) / 13 + 1) + "\n";
    std::string missing = whole;
    missing.erase(missing.find("CardNums7="), std::string("CardNums7=7\n").size());
    std::string badNumber = whole;
    badNumber.replace(badNumber.find("CardNums9=9"), 11, "CardNums9=15");
    std::string twice = whole;
    twice.replace(twice.find("CardSuits14=2"), 13, "CardSuits14=1");  // a second two of spades
    const Case cases[] = {
        {"missing key", missing, "card 7 of the deck is missing"},
        {"no card", badNumber, "is no card"},
        {"duplicate", twice, "not 52 different cards"},
    };
    for (const Case& c : cases) {
        const auto path = TempIni("damaged");
        {
            std::ofstream f(path);
            f << "[prefs]\nSoundF=0\n" << c.Section << "[Deal]\nDealer2=3\n[Name]\nName2=Kept\n[Other]\nMine=1\n";
        }
        const std::string onFile = FileText(path);
        IniFile ini(path.string());
        HeadlessPlatform& hp = StartRun(1, ini);
        EXPECT_FALSE(SavedSlotDamage[2].empty()) << c.Name;
        EXPECT_NE(SavedSlotDamage[2].find(c.Says), std::string::npos) << c.Name << ": " << SavedSlotDamage[2];
        FillDeck();
        const auto deckBefore = Deck;
        Auction.Dealer = 4;
        ReplayBoardF = false;
        hp.QueueFormClick("SavedHd", "SvdHdRadioButton2");
        hp.QueueFormClick("SavedHd", "OKButton");
        ReplaySavedHand3Click();
        EXPECT_FALSE(ReplayBoardF) << c.Name;
        EXPECT_EQ(Auction.Dealer, 4);
        EXPECT_TRUE(Deck == deckBefore);
        EXPECT_NE(hp.shown.back().Text.find("cannot be replayed"), std::string::npos) << c.Name;
        EXPECT_NE(hp.shown.back().Text.find(c.Says), std::string::npos);
        // Saving elsewhere leaves the damaged slot and every other key as they are.
        hp.QueueFormClick("SaveAHd", "SvdHdRadioButton5");
        hp.QueueFormText("SaveAHd", "SvdHdEdit5", "Another");
        hp.QueueFormClick("SaveAHd", "OKButton");
        SaveHand1Click();
        const std::string after = FileText(path);
        EXPECT_NE(after.find(c.Section), std::string::npos) << c.Name;
        EXPECT_NE(after.find("[Other]\nMine=1"), std::string::npos);
        EXPECT_NE(after.find("Name2=Kept"), std::string::npos);
        EXPECT_NE(onFile, after);
        IniFile1 = nullptr;
        std::filesystem::remove(path);
    }
}

TEST(SavedDeals, ChooserOfAFreshFileOffersNothingAndCancelPutsEverythingBack)
{
    const auto path = TempIni("fresh");
    IniFile ini(path.string());
    HeadlessPlatform& hp = StartRun(2, ini);
    FillDeck();
    ShuffleDeck();
    const auto deck = Deck;
    Auction.Dealer = 2;
    Auction.VulNS = true;
    BelowLine[1][kRowTotal] = 40;
    hp.QueueFormClick("SavedHd", "SvdHdRadioButton4");
    hp.QueueFormClick("SavedHd", "OKButton");
    ReplaySavedHand3Click();
    EXPECT_NE(hp.shown.back().Text.find("there are no cards saved here"), std::string::npos);
    EXPECT_FALSE(ReplayBoardF);
    EXPECT_TRUE(Deck == deck);
    EXPECT_EQ(Auction.Dealer, 2);
    EXPECT_TRUE(Auction.VulNS);
    EXPECT_EQ(BelowLine[1][kRowTotal], 40);
    // Every slot reads "No Cards Are Saved.".
    for (const auto& c : hp.formsClosed["SavedHd"]) {
        if (c.Kind == ControlKind::RadioButton) {
            EXPECT_EQ(c.Caption, kNoCardsSaved);
        }
    }
    // Cancel after clicking through slots.
    hp.QueueFormClick("SavedHd", "SvdHdRadioButton2");
    hp.QueueFormClick("SavedHd", "SvdHdRadioButton5");
    hp.QueueFormClick("SavedHd", "CancelButton");
    ReplaySavedHand3Click();
    EXPECT_TRUE(Deck == deck);
    EXPECT_EQ(Auction.Dealer, 2);
    EXPECT_EQ(BelowLine[1][kRowTotal], 40);
    IniFile1 = nullptr;
    std::filesystem::remove(path);
}

TEST(SavedDeals, PreviousBoardIsReplayedThroughTheDealFlow)
{
    const auto path = TempIni("previous");
    IniFile ini(path.string());
    HeadlessPlatform& hp = StartRun(21, ini);
    const DealRecord first = RunOneDeal(1);
    bool asked = false;
    hp.SetWaitHook([&](WaitKind kind) {
        if (!asked) {
            asked = true;
            ReviewPreviousBoard1Click();
            ReplayPreviousBoard1Click();
        }
        AutoWaitHook(kind);
    });
    RunOneDeal(2);
    ASSERT_TRUE(asked);
    // The Previous Board window showed the first deal's auction.
    ASSERT_TRUE(hp.toolWindows.count("ReviewScrForm"));
    EXPECT_GT(hp.toolWindows["ReviewScrForm"].Paints, 0);
    hp.SetWaitHook(AutoWaitHook);
    const DealRecord again = RunOneDeal(3);
    EXPECT_EQ(again.Dealer, first.Dealer);
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k) EXPECT_EQ(again.Hands[s][k].Rank, first.Hands[s][k].Rank);
    // A replayed board is no previous board: the command is refused after it.
    hp.SetWaitHook([&](WaitKind kind) {
        ReplayPreviousBoard1Click();
        AutoWaitHook(kind);
    });
    RunOneDeal(4);
    EXPECT_FALSE(hp.MenuEnabled("ReplayPreviousBoard1"));
    IniFile1 = nullptr;
    std::filesystem::remove(path);
}
