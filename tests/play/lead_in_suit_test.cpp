// The card led once the suit is settled, and the leads in a suit both
// opponents are known to be void in.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/lead_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South, the declarer, is on lead; North is the dummy. East and West hold
// the rest of the cards.
void SouthLeads(const char* call, const char* south, const char* north, const char* played = "")
{
    SetContract(call, kSouth);
    PutHandInPlay(kSouth, south);
    PutHandInPlay(kNorth, north);
    PutHandInPlay(kEast, "");
    PutHandInPlay(kWest, "");
    SetPlayed(played);
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    KnownVoidsN = KnownVoidsE = KnownVoidsS = KnownVoidsW = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    WinningCard = TCardRec{};
    LeadCard = TCardRec{};
    WinnerMemo = PrevWinnerMemo = TWinnerMemoRec{};
    ClearRuleMemory();
    SetTrick({});
    SeatToPlay(kSouth);
    // The lead dispatcher notes the seat on lead as its decision starts.
    SavedSeat = kSouth;
    SetCombinedLengths(kSouth);
    TrickPos = 1;
}

std::string Chosen(i32 seat)
{
    if (!IsSuit(ChosenSuit) || ChosenCardIdx < 1 || ChosenCardIdx > 13) return "none";
    const i32 r = Hands[seat][ChosenSuit][ChosenCardIdx].Rank;
    return r == 0 ? "none" : std::string(1, "SHCD"[ChosenSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace

TEST(LeadCdInSuitRules, NamedCases)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* South;
        const char* North;
        const char* Played;
        const char* Want;  // "none" when nothing is decided
    } cases[] = {
        {"AceFourthOppositeQueenJackLeadsLow", "3t", "2.A432.32.32", "3.QJ5.54.54", "", "H2"},
        {"QueenTowardPartnersAce", "3t", "2.Q4.32.32", "3.A65.54.54", "", "HQ"},
        {"JackUnderPartnersKingQueenThird", "3t", "2.J43.32.32", "3.KQ5.54.54", ".A..", "HJ"},
        {"QueenOverPartnersKingJackThird", "3t", "2.Q43.32.32", "3.KJ5.54.54", ".A..", "HQ"},
        {"LowUnderPartnersKingJackDoubleton", "3t", "2.Q43.32.32", "3.KJ.54.54", ".A..", "H3"},
        {"SlamWithNoRuleLeadsTheTopCard", "6t", "2.K43.32.32", "3.765.54.54", "", "HK"},
        {"VoidInTheSuitDecidesNothing", "3t", "2..32.32", "3.KJ.54.54", "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeads(c.Contract, c.South, c.North, c.Played);
        CurSuit = kHearts;
        ChosenSuit = ChosenCardIdx = 0;
        bool done = false;
        LeadCdInSuitRules(done);
        EXPECT_EQ(done ? Chosen(kSouth) : std::string("none"), c.Want);
    }
}

TEST(LeadCdInSuitRules, SharedSuitIsRecorded)
{
    SouthLeads("3t", "2.Q4.32.32", "3.A65.54.54");
    CurSuit = kHearts;
    bool done = false;
    LeadCdInSuitRules(done);
    ASSERT_TRUE(done);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
}

TEST(VoidSuitLeadRules, NotrumpLeadsOnlyTheGivenSuitFromEastOrWest)
{
    SouthLeads("3t", "2.Q4.32.32", "3.A65.54.54");
    PutHandInPlay(kEast, "K5.T9.Q9.J9");
    SeatToPlay(kEast);
    SavedSeat = kEast;
    KnownVoidsN[kClubs] = KnownVoidsS[kHearts] = true;
    bool done = false;
    VoidSuitLeadRules(kClubs, done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CurSuit, kClubs);
    // North on lead tries each suit an opponent is void in, in suit order.
    PutHandInPlay(kWest, "");
    KnownVoidsN = KnownVoidsS = {};
    KnownVoidsW[kHearts] = KnownVoidsE[kDiamonds] = true;
    SeatToPlay(kNorth);
    SavedSeat = kNorth;
    done = false;
    VoidSuitLeadRules(kDiamonds, done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CurSuit, kHearts);
}

TEST(VoidSuitLeadRules, SuitContractNeedsTheOpponentVoidInTrumps)
{
    // Clubs trumps: East void in hearts only is led to when East (the first
    // opponent) is void in clubs too.
    SouthLeads("4c", "2.Q4.32.32", "3.A65.54.54");
    KnownVoidsE[kHearts] = true;
    bool done = false;
    VoidSuitLeadRules(kHearts, done);
    EXPECT_FALSE(done);
    KnownVoidsE[kClubs] = true;
    VoidSuitLeadRules(kHearts, done);
    ASSERT_TRUE(done);
    EXPECT_EQ(CurSuit, kHearts);
}
