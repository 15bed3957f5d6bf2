// The main menu's commands on the headless platform: the lead-card window,
// the scoring method, Reverse Hands, the hand views' refusals, the Review
// Tricks window and its place, the rules window, the local help, and what
// the three print commands send to the printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/deal_flags.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/deck.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/opening_lead_turn.h"
#include "platform/headless/headless_platform.h"
#include "shell/ini_file.h"
#include "shell/lead_card.h"
#include "shell/menu_commands.h"
#include "shell/prefs_file.h"
#include "shell/printing.h"
#include "shell/saved_deals.h"
#include "tests/support/drawing_log.h"
#include "tests/support/hands.h"
#include "ui/play_prompts.h"
#include "ui/table_layout.h"
#include "ui/trick_review.h"
#include "ui/user_call_state.h"

using namespace kestrix;

TEST(LeadCard, AcceptsTheTwoFormsOfACardAndNothingElse)
{
    struct Case {
        const char* Text;
        bool Valid;
    };
    const Case cases[] = {{"AS", true}, {"9C", true}, {"10H", true}, {"JD", true}, {"1S", false}, {"10", false},
                          {"A", false}, {"AX", false}, {"ASX", false}, {"0S", false}, {"TS", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(IsLeadCardText(c.Text), c.Valid) << c.Text;
}

TEST(LeadCard, WindowSetsTheForcedLeadAndARefusedEntryThenCancelChangesNothing)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    ForcedLeadCd.clear();
    hp.QueueFormText("LeadCd", "Edit1", "as");
    hp.QueueFormClick("LeadCd", "Button1");
    EXPECT_EQ(ShowLeadCardWindow(), "AS");
    EXPECT_EQ(ForcedLeadCd, "AS");
    EXPECT_TRUE(LeadCardAccepted);

    ForcedLeadCd = "KH";
    hp.QueueFormText("LeadCd", "Edit1", "1S");
    hp.QueueFormClick("LeadCd", "Button1");
    hp.QueueFormClick("LeadCd", "Button2");
    const int beeps = hp.beeps;
    EXPECT_EQ(ShowLeadCardWindow(), "");
    EXPECT_EQ(hp.beeps, beeps + 1);
    EXPECT_EQ(hp.shown[hp.shown.size() - 1].Text, "Your input is incorrect. Kindly re-enter your card.");
    EXPECT_EQ(ForcedLeadCd, "KH");
    // Closed by its frame without Set: no lead.
    hp.QueueFormText("LeadCd", "Edit1", "QD");
    EXPECT_EQ(ShowLeadCardWindow(), "");
}

TEST(ScoringMethod, RubberChicagoAndNewYorkFollowTheirMarks)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    Prefs = TPrefsRec{};
    Auction.Dealer = 2;
    // Rubber checked: clicking it turns Chicago on from deal 1.
    RubberClick();
    EXPECT_EQ(Prefs.Chicago, 1);
    EXPECT_EQ(ChicagoState.DealNo, 1);
    EXPECT_EQ(ChicagoState.FirstDealer, 2);
    EXPECT_TRUE(hp.MenuChecked("Chicago1"));
    EXPECT_FALSE(hp.MenuChecked("Rubber"));
    Prefs.NY = 1;
    RubberClick();
    EXPECT_EQ(Prefs.Chicago, 0);
    EXPECT_EQ(Prefs.NY, 0);
    // An unchecked Chicago clicked: on, deal number 0.
    Chicago1Click();
    EXPECT_EQ(Prefs.Chicago, 1);
    EXPECT_EQ(ChicagoState.DealNo, 0);
    NYClick();
    EXPECT_EQ(Prefs.NY, 1);
    Chicago1Click();
    EXPECT_EQ(Prefs.Chicago, 0);
    // New York without Chicago: the message, and the option stays.
    Prefs.NY = 0;
    PrefsDirty = 0;
    NYClick();
    EXPECT_EQ(Prefs.NY, 0);
    EXPECT_EQ(hp.shown.back().Text, "You must first check Chicago style scoring in order to use this option.");
    EXPECT_EQ(PrefsDirty, 1);
}

TEST(DefenceToNotrump, ClearingTurnsOffEveryDefenceOfBothCardsAndNothingElse)
{
    Prefs = TPrefsRec{};
    std::uint8_t TPrefsRec::*const defences[] = {
        &TPrefsRec::NaturalF,          &TPrefsRec::LandyF,           &TPrefsRec::RpstraF,
        &TPrefsRec::BeckerF,           &TPrefsRec::AstroF,           &TPrefsRec::BrozelF,
        &TPrefsRec::Transf_overF,      &TPrefsRec::CappellettiF,     &TPrefsRec::D_O_N_TF,
        &TPrefsRec::EnemyNaturalF,     &TPrefsRec::EnemyLandyF,      &TPrefsRec::EnemyRpstraF,
        &TPrefsRec::EnemyBeckerF,      &TPrefsRec::EnemyAstroF,      &TPrefsRec::EnemyBrozelF,
        &TPrefsRec::EnemyTransf_overF, &TPrefsRec::EnemyCappellettiF, &TPrefsRec::EnemyD_O_N_TF};
    for (auto field : defences) Prefs.*field = 1;
    Prefs.LebensohlF = Prefs.EnemyLebensohlF = 1;
    PrefsDirty = 0;
    ClearNTDefenceChoices();
    for (std::size_t i = 0; i < std::size(defences); ++i) EXPECT_EQ(Prefs.*defences[i], 0) << "defence " << i;
    // Lebensohl is no defence of its own; the options stay unmarked.
    EXPECT_EQ(Prefs.LebensohlF, 1);
    EXPECT_EQ(Prefs.EnemyLebensohlF, 1);
    EXPECT_EQ(PrefsDirty, 0);
}

TEST(ReverseHands, ExchangesOneSidesVulnerabilityWithTheFirstGameTotalsAndBidsAgain)
{
    UseHeadlessPlatform();
    ReverseHandsMode = 0;
    ReplayBoardF = false;
    Auction.VulNS = Auction.VulEW = false;
    BelowLine[1][kRowTotal] = 40;
    BelowLine[4][kRowTotal] = 0;
    ReverseHands4Click();
    EXPECT_FALSE(Auction.VulNS);
    EXPECT_EQ(BelowLine[1][kRowTotal], 40);
    EXPECT_EQ(ReverseHandsMode, 1);
    EXPECT_TRUE(SameDealerF && QuitDealF && QuitAuctionF && NewDealF);

    Auction.VulNS = true;
    ReverseHands4Click();
    EXPECT_FALSE(Auction.VulNS);
    EXPECT_TRUE(Auction.VulEW);
    EXPECT_EQ(BelowLine[4][kRowTotal], 40);
    EXPECT_EQ(ReverseHandsMode, 0);
}

TEST(HandViews, CurrentHandsAreRefusedWhenTheyMayNotBeShown)
{
    auto& p = kestrix::testing::UseDrawingPlatform(1024, 768);
    // North-South declare: their current hands are not shown.
    DummyLetter = 'N';
    CurSeat = 3;
    PlayCounts.PlayedS = 3;
    InputErrCount = 4;
    const int beeps = p.beeps;
    CurrentNSHand3Click();
    EXPECT_EQ(p.beeps, beeps + 1);
    EXPECT_TRUE(p.window.shapes.empty());
    EXPECT_FALSE(ShowNSHandF);
    EXPECT_EQ(InputErrCount, 0);
    EXPECT_TRUE(HandsMenuUsed);
    // Before the seat has played: the East-West view does nothing, silently.
    DummyLetter = 'E';
    PlayCounts.PlayedS = 0;
    CurrentEWHand3Click();
    EXPECT_EQ(p.beeps, beeps + 1);
    EXPECT_TRUE(p.window.shapes.empty());
    // And the opponents' dealt hands may be shown at any time.
    test::SetDealtHandSHCD(kEast, "AKQJT98765432...");
    test::SetDealtHandSHCD(kWest, ".AKQJT98765432..");
    OpponentsHands3Click();
    EXPECT_FALSE(p.window.shapes.empty());
    MainFormClick();
    EXPECT_FALSE(HandsShown);
}

TEST(TrickReviewWindow, SecondCommandBeepsAndClosingKeepsTheWindowsPlace)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    const auto path = std::filesystem::temp_directory_path() / ("kestrix_review_" + std::to_string(::getpid()) + ".ini");
    std::filesystem::remove(path);
    IniFile ini(path.string());
    IniFile1 = &ini;
    InstallShellWindows();
    TkReviewFormX = 391;
    TkReviewFormY = 156;
    AllTricks = TAllTricks{};
    revTkClick();
    ASSERT_TRUE(TrickReviewShown());
    EXPECT_EQ(hp.toolWindows["TkReviewForm"].Spec.X, 391);
    const int beeps = hp.beeps;
    revTkClick();
    EXPECT_EQ(hp.beeps, beeps + 1);
    EXPECT_EQ(hp.CountShown("tool", "TkReviewForm"), 1);
    hp.MoveToolWindow("TkReviewForm", 500, 80);
    hp.CloseToolWindow("TkReviewForm");
    EXPECT_FALSE(TrickReviewShown());
    IniFile back(path.string());
    EXPECT_EQ(back.ReadInteger("WnPos", "TkReviewFormX", 0), 500);
    EXPECT_EQ(back.ReadInteger("WnPos", "TkReviewFormY", 0), 80);
    // Opened again, it stands where it was closed.
    revTkClick();
    EXPECT_EQ(hp.toolWindows["TkReviewForm"].Spec.X, 500);
    IniFile1 = nullptr;
    std::filesystem::remove(path);
}

TEST(RulesWindow, ShowsTheRulesTextPrintsItAndWithoutTheFileOnlyBeeps)
{
    HeadlessPlatform& hp = UseHeadlessPlatform(1, 1024, 864);
    IniFile1 = nullptr;
    RulesX = 128;
    RulesY = 85;
    hp.QueueDocumentPrint();
    RulesStuff1Click();
    ASSERT_EQ(hp.documents.size(), 1u);
    const DocumentWindowSpec& spec = hp.documents.back();
    EXPECT_EQ(spec.Caption, " Rules & Stuff");
    EXPECT_EQ(spec.FontSize, 18);  // 864 lines
    EXPECT_EQ(spec.X, 128);
    ASSERT_FALSE(hp.printJobs.empty());
    EXPECT_NE(PlainText(hp.printJobs.back()).find("rubber bridge"), std::string::npos);

    const auto empty = std::filesystem::temp_directory_path() / ("kestrix_nodata_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    hp.SetDataFolder(empty.string());
    const int beeps = hp.beeps;
    RulesStuff1Click();
    EXPECT_EQ(hp.beeps, beeps + 1);
    EXPECT_EQ(hp.documents.size(), 1u);
    std::filesystem::remove_all(empty);
}

TEST(HelpPages, OpenTheProgramsOwnHelpOrSayWhatIsMissing)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    contactClick();
    DownloadManual1Click();
    ASSERT_EQ(hp.openedDocuments.size(), 2u);
    EXPECT_NE(hp.openedDocuments[0].find("README.md"), std::string::npos);
    EXPECT_EQ(hp.CountShown("message"), 0);

    // The file is there but nothing can show it: the message names the
    // missing program, not the file.
    hp.documentsOpen = false;
    contactClick();
    ASSERT_EQ(hp.CountShown("message"), 1);
    EXPECT_NE(hp.shown.back().Text.find("no program to show it"), std::string::npos) << hp.shown.back().Text;
    EXPECT_NE(hp.shown.back().Text.find(hp.openedDocuments.back()), std::string::npos) << hp.shown.back().Text;

    // No help text in the folder: that is what the message says.
    const auto empty = std::filesystem::temp_directory_path() / ("kestrix_nohelp_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    hp.SetDataFolder(empty.string());
    DownloadManual1Click();
    ASSERT_EQ(hp.CountShown("message"), 2);
    EXPECT_NE(hp.shown.back().Text.find("missing from the folder"), std::string::npos) << hp.shown.back().Text;
    EXPECT_EQ(hp.openedDocuments.size(), 3u);
    std::filesystem::remove_all(empty);
}

TEST(Printing, CurrentHandPrintsHandsDealerVulnerabilityAndAuction)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    test::SetDealtHandSHCD(kNorth, "AKQJT98765432...");  // void in hearts, clubs, diamonds
    test::SetDealtHandSHCD(kEast, ".AKQJT98765432..");
    test::SetDealtHandSHCD(kSouth, "..AKQJT98765432.");
    test::SetDealtHandSHCD(kWest, "...AKQJT98765432");
    Auction.Dealer = kWest;
    Auction.VulNS = false;
    Auction.VulEW = true;
    AuctionCalls.clear();
    for (int i = 0; i < 4; ++i) AuctionCalls.push_back({' ', 'P', ' '});
    PrtHdClick();
    ASSERT_EQ(hp.printJobs.size(), 1u);
    const std::string text = PlainText(hp.printJobs.back());
    // North's spades in the card font, then a heart line with the sign alone.
    EXPECT_NE(text.find("\t\t\t\tz AKQJ]98765432\t\n"), std::string::npos);
    EXPECT_NE(text.find("\t\t\t\tX\t\n"), std::string::npos);
    EXPECT_NE(text.find("Dealer: West"), std::string::npos);
    EXPECT_NE(text.find("Vulnerable: East-West"), std::string::npos);
    // A passed-out auction: four passes in one row, West first in the header.
    EXPECT_NE(text.find("\t\t\tP\tP\tP\tP\n"), std::string::npos);
    EXPECT_NE(text.find("\tW\tN\tE\tS\n"), std::string::npos);
    // The heart suit text is red, the spade text black.
    bool red = false;
    for (const PrintItem& it : hp.printJobs.back().Items)
        if (it.Text == "X") red = it.Font.Colour == 0x0000FF;
    EXPECT_TRUE(red);
}

TEST(Printing, TrickReviewPrintsTheCompleteTricksWithTheWinnerMarked)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    AllTricks = TAllTricks{};
    const int beeps = hp.beeps;
    TkPrtClick();  // nothing played: a beep, and a word why nothing prints
    EXPECT_EQ(hp.beeps, beeps + 1);
    EXPECT_EQ(hp.CountShown("message"), 1);
    EXPECT_TRUE(hp.printJobs.empty());
    for (i32 t = 1; t <= 3; ++t)
        for (i32 k = 1; k <= 4; ++k) {
            TCardRec& c = AllTricks.Tricks[t][k];
            c.Seat = (k % 4) + 1;  // East leads: E, S, W, N
            c.Suit = kHearts;
            c.Rank = 4 * (t - 1) + k;
        }
    for (i32 t = 1; t <= 3; ++t) AllTricks.Winner[t] = kNorth;
    AllTricks.Tricks[4][1] = AllTricks.Tricks[3][1];  // a fourth trick in progress
    TkPrtClick();
    ASSERT_EQ(hp.printJobs.size(), 1u);
    const PrintJob& job = hp.printJobs.back();
    const std::string text = PlainText(job);
    int lines = 0;
    for (std::size_t at = text.find("\t\t"); at != std::string::npos; at = text.find("\t\t", at + 1)) ++lines;
    EXPECT_EQ(lines, 3);
    // Trick 1: S has the three, W the four, N the five, E the two.
    EXPECT_NE(text.find("\t\t3X\t4X\t  5X\t   2X\n"), std::string::npos);
    int underlined = 0;
    for (const PrintItem& it : job.Items)
        if (it.Font.Underline && it.Font.Face == "QeltorF") ++underlined;
    EXPECT_EQ(underlined, 3);  // North's rank in each trick

    // The previous board: none yet, a beep.
    PrevAuctionCalls.clear();
    PrtPrevBdClick();
    EXPECT_EQ(hp.beeps, beeps + 2);
}
