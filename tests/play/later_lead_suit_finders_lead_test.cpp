// The suit tests of the extra lead rules, the honour-suit plans and ruff
// finders, and the finders of the later lead rules. South declares four
// spades and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// One position and what the routine answers: its result, and ChosenSuit
// and CurSuit after it (ChosenSuit 0 and CurSuit diamonds before, then the
// row's own settings).
struct Row {
    const char* Name;
    bool (*Test)();
    const char* South;
    const char* North;
    const char* Played;
    void (*Adjust)();
    bool Want;
    i32 Chosen;
    i32 Cur;
};

void RunRows(const Row* begin, const Row* end)
{
    for (const Row* r = begin; r != end; ++r) {
        SCOPED_TRACE(r->Name);
        LastResortPosition(r->South, r->North, r->Played, 2);
        LongSuitMarkedN = LongSuitMarkedE = LongSuitMarkedS = LongSuitMarkedW = false;
        ShortWeakSuit = StrongSideSuit = FinesseSuit = 0;
        ChosenSuit = 0;
        CurSuit = kDiamonds;
        if (r->Adjust) r->Adjust();
        EXPECT_EQ(r->Test(), r->Want);
        EXPECT_EQ(ChosenSuit, r->Chosen);
        EXPECT_EQ(CurSuit, r->Cur);
    }
    ShortWeakSuit = StrongSideSuit = FinesseSuit = 0;
}

constexpr i32 D = kDiamonds;

} // namespace

TEST(LaterLeadSuitFinders, ExtraLeadSuitTests)
{
    const Row rows[] = {
        {"the heart ace dummy follows", [] { return FindAceOrKingLeadSuit() == kHearts; }, "AKQ32.A5.5432.54",
         "JT54.Q76.A76.876", "", nullptr, true, 0, D},
        {"no side ace: the heart king with a second card", [] { return FindAceOrKingLeadSuit() == kHearts; },
         "AKQ32.K5.5432.54", "JT54.Q76.A76.876", "", nullptr, true, 0, D},
        {"a club ace goes before the heart king", [] { return FindAceOrKingLeadSuit() == kClubs; },
         "AKQ32.K5.A432.54", "JT54.Q76.K76.876", "", nullptr, true, 0, D},
        {"hearts chosen, spades trumps, the club ace found: fits", AceKingSuitFitsStrain, "AKQ32.K5.A432.54",
         "JT54.Q76.K76.876", "", [] { ChosenSuit = kHearts; }, true, kHearts, D},
        {"clubs chosen, the heart king found: no pair", AceKingSuitFitsStrain, "AKQ32.K5.A432.54",
         "JT54.Q76.K76.876", "", [] { ChosenSuit = kClubs; }, false, kClubs, D},
        {"master ace of hearts, the short weak suit chosen: low clubs", FindLowSideSuitBesideMaster,
         "AKQ32.A5.5432.54", "JT54.Q76.876.A76", "",
         [] {
             ShortWeakSuit = ChosenSuit = kDiamonds;
             CurSuit = kHearts;
         },
         true, kClubs, kHearts},
        {"East out of clubs with trumps still out", FindLowSideSuitBesideMaster, "AKQ32.A5.5432.54",
         "JT54.Q76.876.A76", "",
         [] {
             ShortWeakSuit = ChosenSuit = kDiamonds;
             CurSuit = kHearts;
             ShowedOutOf(kEast, kClubs) = true;
         },
         false, kDiamonds, kHearts},
        {"partner short in hearts: the club master where partner is void", FindMasterWherePartnerVoid,
         "AKQ32.K5.A432.54", "JT54.Q7..KQJT987", "", [] { CurSuit = kHearts; }, true, kClubs, kHearts},
        {"partner three hearts: no", FindMasterWherePartnerVoid, "AKQ32.K5.A432.54", "JT54.Q76..KQJT98", "",
         [] { CurSuit = kHearts; }, false, 0, kHearts},
        {"K-10-9 of six opposite a singleton, ace and queen out", FindKingSuitPartnerSingleton, "AKQ32.KT9876.5.4",
         "JT54.7.A876.8765", "", nullptr, true, kHearts, D},
        {"partner's singleton is the queen", FindKingSuitPartnerSingleton, "AKQ32.KT9876.5.4", "JT54.Q.A876.8765", "",
         nullptr, false, 0, D},
        {"partner's K-J-x, ace and queen out", FindKingJackFinesseSuit, "AKQ32.54.5432.54", "JT76.KJ6.A76.876", "",
         nullptr, true, kHearts, D},
        {"hearts the suit of the call", FindKingJackFinesseSuit, "AKQ32.54.5432.54", "JT76.KJ6.A76.876", "",
         [] { CurSuit = kHearts; }, false, 0, kHearts},
        {"a master suit: ChosenSuit put back", HasMasterOrEntrySuit, "AKQ32.A5.5432.54", "JT54.Q76.A76.876", "",
         [] { ChosenSuit = kClubs; }, true, kClubs, D},
    };
    RunRows(std::begin(rows), std::end(rows));
    LastResortPosition("AKQ32.54.5432.54", "JT76.KJ6.A76.876", "", 2);
    CurSuit = kDiamonds;
    ASSERT_TRUE(FindKingJackFinesseSuit());
    EXPECT_EQ(FinesseSuit, kHearts);
    FinesseSuit = 0;
}

TEST(LaterLeadSuitFinders, HonourSuitPlansAndRuffFinders)
{
    const Row rows[] = {
        {"A-K-Q-J trumps, A-K-Q-x hearts missing the jack: planned",
         [] { return PlanAKQSideSuitJackOut() && PlanSuits[0] == kHearts && PlanActiveF; }, "AKQ32.AKQ2.54.54",
         "J54.8765.A76.876", "", nullptr, true, kHearts, D},
        {"the trump jack out: hearts chosen all the same, no plan", PlanAKQSideSuitJackOut, "AKQ32.AKQ2.54.54",
         "T54.8765.A76.876", "", nullptr, false, kHearts, D},
        {"solid trumps first beside hearts", [] { return PlanSolidAKQSuitFirst() && PlanSuits[0] == kSpades; },
         "AKQ32.AKQ2.54.54", "J54.8765.A76.876", "", nullptr, true, kSpades, D},
        {"hearts solid too: no second suit", PlanSolidAKQSuitFirst, "AKQ32.AKQ2.54.54", "J54.J765.A76.876", "",
         nullptr, false, 0, D},
        {"the second A-K-Q suit, a plan suit already set",
         [] { return PlanSecondAKQSuitJackOut() && PlanSuits[0] == kClubs; }, "AKQ32.AKQ2.54.54", "J54.8765.A76.876",
         "", [] { PlanSuits[0] = kClubs; }, true, kHearts, D},
        {"clubs partner is void in, the rest all gone", FindCashSuitPartnerVoid, "AKQ32.A5.5432.54",
         "JT54.Q76..AKQJT9", "..AKQJT9876", nullptr, true, kClubs, D},
        {"the same with clubs still out", FindCashSuitPartnerVoid, "AKQ32.A5.5432.54", "JT54.Q76..AKQJT9", "",
         nullptr, false, 0, D},
        {"club master, dummy void, trumps drawn", FindMasterSuitDummyVoid, "AKQ32.K5.A432.54", "JT54.Q76..KQJT98",
         "9876", nullptr, true, kClubs, D},
        {"trumps out and dummy holding trumps", FindMasterSuitDummyVoid, "AKQ32.K5.A432.54", "JT54.Q76..KQJT98", "",
         nullptr, false, 0, D},
        {"low doubleton toward K-Q",
         [] { return PlanDoubletonTowardKQ() && LeadPlan.DeclSuit == kHearts && LeadPlan.DeclMark; },
         "AKQ32.54.5432.54", "JT76.KQ6.A76.876", "", nullptr, true, kHearts, D},
        {"toward A-Q: the ace not out", PlanDoubletonTowardKQ, "AKQ32.54.5432.54", "JT76.AQ6.A76.876", "", nullptr,
         false, 0, D},
        {"partner's club king an entry, hearts chosen", FindPartnerKingQueenEntry, "AKQ32.54.5432.54",
         "JT76.K76.K7.9876", "", [] { ChosenSuit = kHearts; }, true, kClubs, D},
        {"trump ace over partner's queen", TrumpAceQueenHeld, "A432.54.5432.543", "Q765.K76.K7.9876", "", nullptr,
         true, 0, D},
        {"trump ace over partner's king", TrumpAceQueenHeld, "A432.54.5432.543", "K765.Q76.Q7.9876", "", nullptr,
         false, 0, D},
        {"dummy's master ace over the king doubleton", DummyMasterOverDoubleton, "AKQ32.K5.5432.54",
         "JT54.A76.A76.876", "", [] { CurSuit = kHearts; }, true, 0, kHearts},
        {"over K-x-x: no", DummyMasterOverDoubleton, "AKQ32.K54.5432.5", "JT54.A76.A76.876", "",
         [] { CurSuit = kHearts; }, false, 0, kHearts},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(LaterLeadSuitFinders, FindersOfTheLaterLeads)
{
    const Row rows[] = {
        {"marked hearts of A-K-Q-J, partner short", [] { return FindSolidSideSuitPartnerShort() == kHearts; },
         "AK5.AKQ432.432.5", "QJT9.J7.A76.8764", "", [] { LongSuitMarksNS.Suits[kHearts].Marked = true; }, true, 0,
         D},
        {"K-x opposite Q-x-x, untouched, the ace out", FindUnplayedShortSuitAceOut, "AKQ32.K5.5432.54",
         "JT54.Q76.A76.876", "", nullptr, true, kHearts, D},
        {"bare Q-J after the ace and ten", FindQJDoubletonAcePlayed, "AKQ32.QJ.5432.54", "JT54.7.A76.8765", ".AT",
         nullptr, true, kHearts, D},
        {"Q-J after the ace and king", FindQJDoubletonAcePlayed, "AKQ32.QJ.5432.54", "JT54.7.A76.8765", ".AK",
         nullptr, false, 0, D},
        {"partner's A-Q-x of trumps, the king out", TrumpFinesseAgainstKing, "J432.54.5432.543", "AQ5.K76.K7.98765",
         "", nullptr, true, 0, D},
        {"partner's bare A-x of trumps under the ten", TrumpFinesseAgainstKing, "T432.54.5432.543",
         "A5.K76.K7.987654", "", nullptr, false, 0, D},
        {"three cards each, Q and J on top, A-K-10-9 out", FindThreeCardHonourSuit, "AKQ32.Q85.432.54",
         "JT54.J76.A76.876", "", nullptr, true, kHearts, D},
        {"K-Q-J-10 over a doubleton, no ace",
         [] { return FindTenFourthSuitNoAce() && PlanSuits[0] == kHearts; }, "AKQ32.KQJT.32.54", "JT54.76.A654.876",
         "", nullptr, true, kHearts, D},
        {"hearts chosen, clubs the strong suit: diamonds the fourth", [] { return FourthSuit() == kDiamonds; },
         "AKQ32.K5.AKQ2.54", "JT54.Q76.J876.87", "", [] { ChosenSuit = kHearts; }, true, kHearts, D},
        {"clubs chosen and strong: none", [] { return FourthSuit() == 0; }, "AKQ32.K5.AKQ2.54", "JT54.Q76.J876.87", "",
         [] { ChosenSuit = kClubs; }, true, kClubs, D},
        {"partner holds hearts, South void in clubs", FindVoidSideSuitPartnerHoldsChosen, "AKQ32.K54..A5432",
         "JT54.Q76.A76.876", "", [] { ChosenSuit = kHearts; }, true, kClubs, D},
        {"South holds every side suit", FindVoidSideSuitPartnerHoldsChosen, "AKQ32.K5.5432.54", "JT54.Q76.A76.876",
         "", [] { ChosenSuit = kHearts; }, false, kHearts, D},
        {"the jack second in the plan suit", PlanSuitJackOrTenSpot, "AKQ32.KJ.5432.54", "JT54.Q76.A76.876", "",
         [] { PlanSuits[0] = kHearts; }, true, 0, D},
        {"the ten second, the jack of the current suit gone", PlanSuitJackOrTenSpot, "AKQ32.KT.5432.54",
         "JT54.Q76.A76.876", "...J", [] { PlanSuits[0] = kHearts; }, true, 0, D},
        {"the ten second, the heart jack gone but not the current suit's", PlanSuitJackOrTenSpot, "AKQ32.KT.5432.54",
         "JT54.Q76.A76.876", ".J", [] { PlanSuits[0] = kHearts; }, false, 0, D},
        {"partner's king tops the plan suit", PartnerKingOrQueenUnderKing, "AKQ32.A5.5432.54", "JT54.K76.A76.876", "",
         [] { PlanSuits[0] = kHearts; }, true, 0, D},
        {"the king gone, the queen second", PartnerKingOrQueenUnderKing, "AKQ32.AQ5.5432.5", "JT54.876.A76.876",
         ".K", [] { PlanSuits[0] = kHearts; }, true, 0, D},
        {"the king gone, the jack second", PartnerKingOrQueenUnderKing, "AKQ32.AJ5.5432.5", "JT54.876.A76.876", ".K",
         [] { PlanSuits[0] = kHearts; }, false, 0, D},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(LaterLeadSuitFinders, CashingTheLongSuitRecordsThePlan)
{
    for (bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked hearts" : "no marked suit");
        LastResortPosition("AKQ32.A32.432.54", "JT54.7654.A6.32", "", 2);
        LongSuitMarkedN = LongSuitMarkedE = LongSuitMarkedS = LongSuitMarkedW = false;
        if (marked) LongSuitMarksNS.Suits[kHearts].Marked = true;
        bool done = false;
        CashLongSuitAndRecord(done);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), marked ? "HA" : "none");
        EXPECT_EQ(LeadPlan.DeclSuit, marked ? kHearts : 0);
        EXPECT_EQ(LeadPlan.DeclSeat, marked ? kSouth : 0);
    }
}
