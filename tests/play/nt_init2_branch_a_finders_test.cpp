// The suit finders and tests the honour-suit branch of the first notrump
// lead cascade asks for: each row a fixed position with South on lead, the
// finder's answer, the suit it names and what it records.
#include <gtest/gtest.h>

#include "core/state.h"
#include "play/notrump/find_aq_over_partner_three_small.h"
#include "play/notrump/find_dealt_honour_pair_short_suit.h"
#include "play/notrump/find_dealt_queen_third_long_suit.h"
#include "play/notrump/find_partner_bare_ace_over_queen.h"
#include "play/notrump/find_partner_run_makes_contract.h"
#include "play/notrump/partner_queen_third_long_suit.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/nt_init2_group_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct FinderRow {
    const char* Name;
    const char* South;
    const char* North;
    const char* Played;
    i32 Tricks;
    i32 (*Finder)();  // the suit found, 0 for none
    i32 Want;
};

// The finders as "the suit found": a Boolean finder answers ChosenSuit.
i32 AQOverThreeSmall() { return FindAQOverPartnerThreeSmall() ? ChosenSuit : 0; }
i32 HonourPairShort() { return FindDealtHonourPairShortSuit() ? ChosenSuit : 0; }
i32 QueenThirdLong() { return FindDealtQueenThirdLongSuit() ? PlanSuits[0] : 0; }
i32 BareAceOverQueen() { return FindPartnerBareAceOverQueen(); }
i32 PartnerRun() { return FindPartnerRunMakesContract() ? ChosenSuit : 0; }
i32 PartnerQueenThird() { return PartnerQueenThirdLongSuit() ? SeatSuitMemo.Suit : 0; }

i32 RunFinder(const FinderRow& r)
{
    const Init2Row row = {r.Name, "3t", r.South, r.North, r.Played, kDiamonds, r.Tricks, false, 0, nullptr, ""};
    TNTInit2Frame f;
    SetInit2Row(row, f);
    // PartnerQueenThirdLongSuit reads CurSuit: spades for every row.
    CurSuit = kSpades;
    ChosenSuit = 0;
    const i32 found = r.Finder();
    EXPECT_EQ(CurSuit, kSpades) << "CurSuit comes back";
    return found;
}

} // namespace

TEST(NTInit2BranchAFinders, SuitsFoundAndNot)
{
    const FinderRow rows[] = {
        {"A-Q over partner's three small", "AQ2.K32.2.2", "543.A54.3.3", "", 0, AQOverThreeSmall, kSpades},
        {"partner's three headed by the ten", "AQ2.K32.2.2", "T43.A54.3.3", "", 0, AQOverThreeSmall, 0},
        {"A-Q dealt two beside partner's K-x-x-x-x", "AQ.K32.2.2", "K5432.A54.3.3", "", 0, HonourPairShort, kSpades},
        {"A-x dealt two", "A2.K32.2.2", "KQ432.A54.3.3", "", 0, HonourPairShort, 0},
        {"seven spades, the queen third and the nine fourth: planned", "AKQ9432.2.2.2", "5.A54.3.3", "", 0,
         QueenThirdLong, kSpades},
        {"the eight fourth", "AKQ8432.2.2.2", "5.A54.3.3", "", 0, QueenThirdLong, 0},
        {"partner's bare ace under K-Q", "KQ2.K32.2.2", "A.A54.3.3", "", 0, BareAceOverQueen, kSpades},
        {"partner's ace guarded", "KQ2.K32.2.2", "A3.A54.3.3", "", 0, BareAceOverQueen, 0},
        {"partner's A-K with every other spade gone, six tricks won", "2.2.2.2", "AK.3.3.3", "QJT9876543...", 6,
         PartnerRun, kSpades},
        {"five tricks won: one short", "2.2.2.2", "AK.3.3.3", "QJT9876543...", 5, PartnerRun, 0},
        {"partner's A-K-Q-5-4 over T-4-3-2, the jack out: noted", "T432.2.2.2", "AKQ54.3.3.3", "", 0,
         PartnerQueenThird, kSpades},
        {"CurSeat holds the jack", "JT32.2.2.2", "AKQ54.3.3.3", "", 0, PartnerQueenThird, 0},
    };
    for (const FinderRow& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunFinder(r), r.Want);
    }
}

TEST(NTInit2BranchAFinders, PlansRecorded)
{
    const FinderRow queenThird = {"", "AKQ9432.2.2.2", "5.A54.3.3", "", 0, QueenThirdLong, kSpades};
    RunFinder(queenThird);
    EXPECT_TRUE(PlanActiveF);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
    EXPECT_FALSE(LeadPlan.DeclMark);
    EXPECT_EQ(ChosenSuit, 0) << "ChosenSuit untouched";

    const FinderRow pair = {"", "AQ.K32.2.2", "K5432.A54.3.3", "", 0, HonourPairShort, kSpades};
    RunFinder(pair);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kSpades);
}
