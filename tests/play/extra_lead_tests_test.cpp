// The small tests and finders of the declaring side's extra notrump leads:
// South declares three notrump and is on lead, North the dummy; each row
// sets the two hands and the cards gone, and the finder's answer, the suit
// it leaves in ChosenSuit and the cursors it must put back are checked.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.h"
#include "play/predicates/extra_lead_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The side's long-suit marks, one bit per suit (bit 1 spades .. bit 4
// diamonds), as the start of play leaves them.
void MarkSideLong(i32 bits)
{
    LongSuitMarksNS = TLongSuitMarkRec{};
    for (i32 s = 1; s <= 4; ++s) LongSuitMarksNS.Suits[s].Marked = (bits >> s & 1) != 0;
}

struct FinderCase {
    const char* Name;
    const char* South;
    const char* North;
    const char* Played;
    std::function<bool()> Finder;
    i32 Want;  // the suit found, 0 for none
    i32 Cur = kClubs;
    i32 Marks = 0;
};

void RunFinderRows(const FinderCase* rows, std::size_t n, const char* contract = "3t")
{
    for (std::size_t i = 0; i < n; ++i) {
        const FinderCase& c = rows[i];
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer(contract, c.South, c.North, c.Played, 2);
        MarkSideLong(c.Marks);
        ChosenSuit = kDiamonds;
        CurSuit = c.Cur;
        EXPECT_EQ(c.Finder(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want != 0 ? c.Want : kDiamonds);
        EXPECT_EQ(CurSuit, c.Cur);
        EXPECT_EQ(CurSeat, 3);
    }
}

} // namespace

TEST(ExtraLeadTests, KnockOutAndBlockedSuitFinders)
{
    const FinderCase rows[] = {
        {"K-Q five opposite J-x-x: the ace out, the king ours", "KQ432.32.32.32", "J54.54.54.54", "",
         FindLongSuitToKnockOutAce, kSpades},
        {"both tops the queen or higher", "KQ432.32.32.32", "Q54.54.54.54", "", FindLongSuitToKnockOutAce, 0},
        {"the ace ours", "AQ432.32.32.32", "J54.54.54.54", "", FindLongSuitToKnockOutAce, 0},
        {"neither king nor queen accounted for", "J8432.32.32.32", "T54.54.54.54", "", FindLongSuitToKnockOutAce, 0},
        {"a card of the suit played", "KQ432.32.32.32", "J54.54.54.54", "7...", FindLongSuitToKnockOutAce, 0},
        {"partner two cards", "KQ5432.32.32.3", "J5.54.54.54", "", FindLongSuitToKnockOutAce, 0},
        {"A-K five opposite Q-10, nothing else to cash", "AK432.32.32.32", "QT.54.54.54", "", FindBlockedFiveCardSuit,
         kSpades},
        {"the same suit as CurSuit", "AK432.32.32.32", "QT.54.54.54", "", FindBlockedFiveCardSuit, 0, kSpades},
        {"partner's second not the ten", "AK432.32.32.32", "Q9.54.54.54", "", FindBlockedFiveCardSuit, 0},
        {"the ace with the jack second", "AJ432.32.32.32", "QT.54.54.54", "", FindBlockedFiveCardSuit, 0},
        {"a heart master to cash first", "AK432.A2.32.32", "QT.54.54.54", "", FindBlockedFiveCardSuit, 0},
    };
    RunFinderRows(rows, std::size(rows));
}

TEST(ExtraLeadTests, AceSuitWithKingQueenAccounted)
{
    const FinderCase rows[] = {
        {"ace doubleton opposite K-Q-x", "A2.32.32.32", "KQ3.54.54.54", "", FindAceSuitWithKQAccounted, kSpades},
        {"the last of two suits decides", "A2.A2.32.32", "KQ3.KQ3.54.54", "", FindAceSuitWithKQAccounted, kHearts},
        {"CurSeat three cards", "A32.32.32.32", "KQ3.54.54.54", "", FindAceSuitWithKQAccounted, 0},
        {"partner four cards", "A2.32.32.32", "KQ43.54.54.54", "", FindAceSuitWithKQAccounted, 0},
        {"the queen out", "A2.32.32.32", "K43.54.54.54", "", FindAceSuitWithKQAccounted, 0},
        {"king and jack played, the queen partner's", "A2.32.32.32", "Q3.54.54.54", "KJ...", FindAceSuitWithKQAccounted,
         kSpades},
        {"king and queen played: the second played the queen", "A2.32.32.32", "53.54.54.54", "KQ...",
         FindAceSuitWithKQAccounted, 0},
    };
    RunFinderRows(rows, std::size(rows));

    // The plan goes with the last suit found.
    SouthLeadsAsDeclarer("3t", "A2.A2.32.32", "KQ3.KQ3.54.54");
    LeadPlan = TLeadPlanRec{};
    ASSERT_TRUE(FindAceSuitWithKQAccounted());
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_EQ(LeadPlan.DeclSeat, 3);

    // At a slam the opening lead's suit is left alone, and nothing is found
    // while ChosenSuit is that suit.
    SouthLeadsAsDeclarer("6t", "A2.A2.32.32", "KQ3.KQ3.54.54");
    OpeningLd.Suit = kHearts;
    ChosenSuit = kClubs;
    ASSERT_TRUE(FindAceSuitWithKQAccounted());
    EXPECT_EQ(ChosenSuit, kSpades);
    ChosenSuit = kHearts;
    EXPECT_FALSE(FindAceSuitWithKQAccounted());
    SouthLeadsAsDeclarer("3t", "A2.A2.32.32", "KQ3.KQ3.54.54");
    OpeningLd.Suit = kHearts;
    ChosenSuit = kHearts;
    EXPECT_TRUE(FindAceSuitWithKQAccounted()) << "below the six level the opening suit counts";
    OpeningLd = TOpeningLdRec{};
}

TEST(ExtraLeadTests, OwnWinningTopSuit)
{
    auto find = [] { return FindOwnWinningTopSuit(false); };
    const FinderCase rows[] = {
        {"K-x with the ace played", "K2.32.32.32", "54.54.54.54", "A...", find, kSpades},
        {"K-x with partner's ace", "K2.32.32.32", "A4.54.54.54", "", find, kSpades},
        {"K-x with the ace out", "K2.32.32.32", "Q4.54.54.54", "", find, 0},
        {"Q-x: ace played, partner's king", "Q2.32.32.32", "K4.54.54.54", "A...", find, kSpades},
        {"Q-x: the king still out", "Q2.32.32.32", "J4.54.54.54", "A...", find, 0},
        {"J-x: ace and king played, partner's queen", "J2.32.32.32", "Q4.54.54.54", "AK...", find, kSpades},
        {"10-x: all above played or partner's", "T2.32.32.32", "J4.54.54.54", "AKQ...", find, kSpades},
        {"10-x: the jack out", "T2.32.32.32", "94.54.54.54", "AKQ...", find, 0},
        {"the ace on top is no case", "A2.32.32.32", "54.54.54.54", "", find, 0},
        {"the first suit wins", "K2.K2.32.32", "54.54.54.54", "A.A..", find, kSpades},
    };
    RunFinderRows(rows, std::size(rows));

    // Skipping ChosenSuit moves on to the next suit.
    SouthLeadsAsDeclarer("3t", "K2.K2.32.32", "54.54.54.54", "A.A..", 2);
    ChosenSuit = kSpades;
    EXPECT_TRUE(FindOwnWinningTopSuit(true));
    EXPECT_EQ(ChosenSuit, kHearts);
}

TEST(ExtraLeadTests, ReachPartnerLongSuit)
{
    const FinderCase rows[] = {
        {"one long suit partner alone holds: reach it through hearts", ".32.5432.5432", "AKQ32.A54.6.6", "",
         FindSuitToReachPartnerLongSuit, kHearts, kClubs, 0b0110},
        {"our low heart above partner's top", ".QJ.5432.5432", "AKQ32.T9.6.6", "", FindSuitToReachPartnerLongSuit, 0,
         kClubs, 0b0110},
        {"two such long suits", "..5432.5432", "AKQ32.AKQ3.6.6", "", FindSuitToReachPartnerLongSuit, 0, kClubs, 0b0110},
        {"no long suit we are void in", "2.32.5432.5432", "AKQ32.A54.6.6", "", FindSuitToReachPartnerLongSuit, 0, kClubs,
         0b0110},
    };
    RunFinderRows(rows, std::size(rows));
}

TEST(ExtraLeadTests, FewTopHonoursInChosenCountsEachCardOnce)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        {"A-K with partner's queen: three", "AK2", "Q32", "", false},
        {"A-K with partner's jack: two", "AK2", "J32", "", true},
        {"the queen played beside our A-K", "AK", "32", "Q", false},
        {"ace and king played, our queen", "Q2", "32", "AK", false},
        {"only the ace played", "Q2", "32", "A", true},
        {"honours below the top three do not count", "J32", "T54", "AK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", (std::string(c.South) + ".2.2.2").c_str(), (std::string(c.North) + ".3.3.3").c_str(),
                             c.Played, 2);
        ChosenSuit = kSpades;
        EXPECT_EQ(FewTopHonoursInChosen(), c.Want);
    }
}

TEST(ExtraLeadTests, PlayedTopRunAndKQDoubleton)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        i32 Want;
    } runs[] = {
        {"A, K and J played: the king", "2", "AKJ", kKing},
        {"A, K, Q, J played: the jack", "2", "AKQJ", kJack},
        {"our ace over the played K-Q", "A2", "KQ", kQueen},
        {"the king played, the ace out", "Q2", "K", 0},
        {"nothing played", "A2", "", 0},
    };
    for (const Case& c : runs) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", (std::string(c.South) + ".2.2.2").c_str(), "3.3.3.3", c.Played, 2);
        CurSuit = kSpades;
        EXPECT_EQ(LowestOfPlayedTopRun(), c.Want);
    }

    struct KQCase {
        const char* Name;
        const char* North;
        const char* Played;
        i32 Marks;
        bool Want;
    } kq[] = {
        {"K-Q over partner's J-x-x-x, the ace gone", "J543.KJ.3.3", "A...", 0b0010, true},
        {"the ace not gone", "J543.KJ.3.3", "", 0b0010, false},
        {"partner not longer", "J5.KJ.3.3", "A...", 0b0010, false},
        {"not the side's long suit", "J543.KJ.3.3", "A...", 0, false},
        {"partner's second heart below the jack", "J543.K9.3.3", "A...", 0b0010, false},
    };
    for (const KQCase& c : kq) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", "KQ.2.2.2", c.North, c.Played, 2);
        MarkSideLong(c.Marks);
        LeadPlan = TLeadPlanRec{};
        CurSuit = kSpades;
        EXPECT_EQ(KQDoubletonOverPartnerJack(kHearts), c.Want);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Want ? kSpades : 0);
        EXPECT_EQ(LeadPlan.DeclSeat, c.Want ? 3 : 0);
    }
}

TEST(ExtraLeadTests, MasterAfterPlayedRunInChosen)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        bool Want;
    } cases[] = {
        {"the queen under the played A-K is the master", "Q32.2.2.2", "AK...", true},
        {"a gap under the run", "J32.2.2.2", "AK...", false},
        {"the ace not played", "Q32.2.2.2", "K...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, "54.3.3.3", c.Played, 2);
        ChosenSuit = kSpades;
        CurSuit = kClubs;
        EXPECT_EQ(MasterAfterPlayedRunInChosen(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(ExtraLeadTests, FiveCardSuitFinesse)
{
    // Partner's A-J-x-x over our ten, king and queen out: a finesse toward
    // partner in the five-card suit.
    SouthLeadsAsDeclarer("3t", "T54.32.32.32", "AJ32.54.54.54");
    FiveCdSuit = kSpades;
    ChosenSuit = kDiamonds;
    CurSuit = kClubs;
    FinesseSuit = 0;
    EXPECT_TRUE(FiveCdSuitFinesse());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CurSuit, kClubs);
    EXPECT_EQ(CurSeat, 3);

    // No five-card suit: nothing.
    FiveCdSuit = -1;
    ChosenSuit = kDiamonds;
    EXPECT_FALSE(FiveCdSuitFinesse());
    EXPECT_EQ(ChosenSuit, kDiamonds);

    // The hands the other way round: only partner's seat finds it.
    SouthLeadsAsDeclarer("3t", "AJ32.54.54.54", "T54.32.32.32");
    FiveCdSuit = kSpades;
    ChosenSuit = kDiamonds;
    EXPECT_FALSE(FiveCdSuitFinesse());
    EXPECT_TRUE(PartnerFiveCdSuitFinesse());
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CurSeat, 3);
    FiveCdSuit = -1;
}
