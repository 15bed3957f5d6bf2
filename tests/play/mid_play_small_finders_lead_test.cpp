// The small suit finders, plans and tests of the mid-play lead rules, and
// the lead toward partner's two-suiter. South declares four spades and is
// on lead, North is the dummy, the opponents' cards are the ones neither
// played nor held.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/lead_finder_rows.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Row = FinderRow;

void RunRows(const Row* begin, const Row* end) { RunFinderRows(begin, end); }
void MarkLong(i32 suit) { MarkSideLong(suit); }

constexpr i32 D = kDiamonds;

} // namespace

TEST(MidPlaySmallFinders, HonourPatternFinders)
{
    const Row rows[] = {
        {"A-K-J-x of hearts opposite a doubleton: the ace, the plan suit", FindAKJSuitPartnerShort, "AKQ2.AKJ5.543.54",
         "JT54.76.AK76.876", "", nullptr, true, kHearts, D,
         [] { return ChosenCardIdx == 1 && PlanSuits[0] == kHearts && PlanActiveF && !PlanHoldF; }},
        {"partner holds three hearts", FindAKJSuitPartnerShort, "AKQ2.AKJ5.543.54", "JT5.763.AK76.876", "", nullptr,
         false, 0, D, [] { return PlanSuits[0] == 0 && !PlanActiveF; }},
        {"a heart has gone", FindAKJSuitPartnerShort, "AKQ2.AKJ5.543.54", "JT54.76.AK76.876", ".2..", nullptr, false,
         0, D, nullptr},
        {"A-K-J-x of trumps opposite a doubleton: trumps passed over", FindAKJSuitPartnerShort, "AKJ5.AQ5.5432.54",
         "76.K876.AK76.876", "", nullptr, false, 0, D, nullptr},
        {"partner's A-J-x over a doubleton, king and queen out: a finesse", FindPartnerAJFinesseSuit,
         "AKQ32.54.5432.54", "JT54.AJ6.A76.876", "", nullptr, true, kHearts, D,
         [] { return FinesseSuit == kHearts; }},
        {"the heart king gone", FindPartnerAJFinesseSuit, "AKQ32.54.5432.54", "JT54.AJ6.A76.876", ".K..", nullptr,
         false, 0, D, [] { return FinesseSuit == 0; }},
        {"seven hearts together", FindPartnerAJFinesseSuit, "AKQ32.54.432.543", "JT.AJ765.A76.876", "", nullptr,
         false, 0, D, nullptr},
        {"partner's A-J-x of trumps: trumps are tried too", FindPartnerAJFinesseSuit, "54.AKQ32.5432.54",
         "AJ6.JT54.A76.876", "", nullptr, true, kSpades, D, [] { return FinesseSuit == kSpades; }},
        {"Q-x of hearts beside partner's K-x-x, the ace out", FindShortHonourSuitNoMaster, "AKJ32.Q5.5432.54",
         "T954.K76.A76.876", "", nullptr, true, kHearts, D, nullptr},
        {"the heart ace gone: partner's king is the master", FindShortHonourSuitNoMaster, "AKJ32.Q5.5432.54",
         "T954.K76.A76.876", ".A..", nullptr, false, 0, D, nullptr},
        {"two hearts gone", FindShortHonourSuitNoMaster, "AKJ32.Q5.5432.54", "T954.K76.A76.876", ".J2..", nullptr,
         false, 0, D, nullptr},
        {"Q-J-x opposite 10-x-x-x, the ace and king out", FindUntouchedSuitMissingHonours, "AKQ32.QJ5.A32.54",
         "J54.T876.K76.876", "", nullptr, true, kHearts, D, nullptr},
        {"hearts already chosen: passed over", FindUntouchedSuitMissingHonours, "AKQ32.QJ5.A32.54",
         "J54.T876.K76.876", "", [] { ChosenSuit = kHearts; }, false, kHearts, D, nullptr},
        {"the heart king with partner", FindUntouchedSuitMissingHonours, "AKQ32.QJ5.A32.54", "J54.K876.Q76.876", "",
         nullptr, false, 0, D, nullptr},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(MidPlaySmallFinders, PlansAndRuffSuits)
{
    const Row rows[] = {
        {"dummy's singleton heart under the ace: the plan", DummySingletonMasterPlan, "KQJ2.A543.543.54",
         "T9876.7.AK76.876", "", nullptr, true, kHearts, D,
         [] {
             return LeadPlan.DeclSuit == kHearts && LeadPlan.DeclSeat == kSouth && LeadPlan.DeclMark &&
                    PlanSuits[0] == kHearts && !PlanHoldF;
         }},
        {"the second heart the queen", DummySingletonMasterPlan, "KQJ2.AQ43.543.54", "T9876.7.AK76.876", "", nullptr,
         false, 0, D, [] { return LeadPlan.DeclSuit == 0; }},
        {"a heart has gone", DummySingletonMasterPlan, "KQJ2.A543.543.54", "T9876.7.AK76.876", ".2..", nullptr, false,
         0, D, nullptr},
        {"void opposite K-J-10-9-x: partner's plan, no suit chosen", PartnerKingLongSuitPlan, "AKQ32..A5432.543",
         "J54.KJT92.76.876", "", nullptr, true, 0, D,
         [] {
             return LeadPlan.DeclSuit == kHearts && LeadPlan.DeclSeat == kNorth && PlanSuits[0] == kHearts &&
                    PlanActiveF && !PlanHoldF;
         }},
        {"the heart queen gone", PartnerKingLongSuitPlan, "AKQ32..A5432.543", "J54.KJT92.76.876", ".Q..", nullptr,
         false, 0, D, [] { return LeadPlan.DeclSuit == 0 && !PlanActiveF; }},
        {"CurSeat holds a heart", PartnerKingLongSuitPlan, "AKQ3.2.A5432.543", "J54.KJT92.76.876", "", nullptr, false,
         0, D, nullptr},
        {"partner's one low trump, void in diamonds", FindPartnerRuffSuitSingleTrump, "AKQJ32.543.54.54",
         "5.AK762.QJT9876.", "", nullptr, true, kDiamonds, D, nullptr},
        {"partner's one trump is the ten", FindPartnerRuffSuitSingleTrump, "AKQJ32.543.54.54", "T.AK762.QJ98765.",
         "", nullptr, false, 0, D, nullptr},
        {"East has shown out of diamonds", FindPartnerRuffSuitSingleTrump, "AKQJ32.543.54.54", "5.AK762.QJT9876.",
         "", [] { ShowedOutOf(kEast, kDiamonds) = true; }, false, 0, D, nullptr},
        {"diamonds the side's long suit", FindPartnerRuffSuitSingleTrump, "AKQJ32.543.54.54", "5.AK762.QJT9876.", "",
         [] { MarkLong(kDiamonds); }, false, 0, D, nullptr},
        {"K-x of a long-marked heart suit, trumps long too", FindShortTopSuitTrumpsLong, "AKQ32.K5.5432.54",
         "JT5.Q76.A76.8765", "",
         [] {
             MarkLong(kSpades);
             MarkLong(kHearts);
         },
         true, kHearts, D, nullptr},
        {"trumps not marked long", FindShortTopSuitTrumpsLong, "AKQ32.K5.5432.54", "JT5.Q76.A76.8765", "",
         [] { MarkLong(kHearts); }, false, 0, D, nullptr},
        {"partner no longer in hearts", FindShortTopSuitTrumpsLong, "AKQ32.K5.5432.54", "JT54.Q7.A76.8765", "",
         [] {
             MarkLong(kSpades);
             MarkLong(kHearts);
         },
         false, 0, D, nullptr},
        {"the heart ace gone: the king is the master", FindShortTopSuitTrumpsLong, "AKQ32.K5.5432.54",
         "JT5.Q76.A76.8765", ".A..",
         [] {
             MarkLong(kSpades);
             MarkLong(kHearts);
         },
         false, 0, D, nullptr},
        {"five hearts, the rest gone, partner void with trumps", FindLongSuitOppsOutPartnerVoid, "AK2.AKQ32.543.54",
         "J54..AK76.876543", ".JT987654..", nullptr, true, kHearts, D, nullptr},
        {"one heart out under CurSeat's master", FindLongSuitOppsOutPartnerVoid, "AK2.AKQ32.543.54",
         "J54..AK76.876543", ".JT98765..", nullptr, true, kHearts, D, nullptr},
        {"one heart out, the ace with it", FindLongSuitOppsOutPartnerVoid, "AK2.KQJ32.543.54", "J54..AK76.876543",
         ".T987654..", nullptr, false, 0, D, nullptr},
        {"A-K of hearts, the queen out, partner short with trumps", FindAKSuitPartnerShortWithTrumps,
         "AKQ32.AK5.5432.5", "J54.76.AK76.8765", "", nullptr, true, kHearts, D, nullptr},
        {"the heart queen gone", FindAKSuitPartnerShortWithTrumps, "AKQ32.AK5.5432.5", "J54.76.AK76.8765", ".Q..",
         nullptr, false, 0, D, nullptr},
        {"hearts the side's long suit", FindAKSuitPartnerShortWithTrumps, "AKQ32.AK5.5432.5", "J54.76.AK76.8765", "",
         [] { MarkLong(kHearts); }, false, 0, D, nullptr},
        {"four hearts gone", FindAKSuitPartnerShortWithTrumps, "AKQ32.AK5.5432.5", "J54.76.AK76.8765", ".JT98..",
         nullptr, false, 0, D, nullptr},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(MidPlaySmallFinders, TrumpFinesseAndShortWeakSuitTests)
{
    const Row rows[] = {
        {"partner's A-J-10 of trumps", PartnerAJTInTrumps, "543.AKQ2.5432.54", "AJT6.J54.A76.876", "", nullptr, true,
         kSpades, D, [] { return FinesseSuit == kSpades; }},
        {"partner's A-J-10 of hearts: the finesse stays noted", PartnerAJTInTrumps, "AKQ3.542.5432.54",
         "J54.AJT6.A76.876", "", nullptr, false, kHearts, D, [] { return FinesseSuit == kHearts; }},
        {"the short weak suit partner is void in: never yes, ChosenSuit put back",
         [] { return SuitIsPartnerVoidShortWeak(kDiamonds); }, "AKQ32.A5.A432.54", "JT54.K76.K7654.", "",
         [] {
             ShortWeakSuit = kDiamonds;
             ChosenSuit = kHearts;
         },
         false, kHearts, D, nullptr},
    };
    RunRows(std::begin(rows), std::end(rows));
}

// The right-hand opponent, a passed hand, led the last trick and took the
// first three with the opening lead's suit down to its jack; declarer goes
// down with one more trick lost.
TEST(MidPlaySmallFinders, RightHandOpponentThreat)
{
    struct Case {
        const char* Name;
        void (*Adjust)();
        bool Want;
    };
    const Case cases[] = {
        {"every condition holds", nullptr, true},
        {"not the Advanced level", [] { Prefs.Advanced = 0; }, false},
        {"a trick of the three won by West", [] { AllTricks.Winner[2] = kWest; }, false},
        {"the last trick led by West", [] { LastTrick[1].Seat = kWest; }, false},
        {"East not a passed hand", [] { PassedHandOf(kEast) = false; }, false},
        {"one more trick lost does not defeat", [] { PlayCounts.TricksNS = 2; }, false},
        {"26 points together", [] { HCP = 19; }, false},
        {"a trump has gone", [] { SetPlayed("2..AKQJ.", kEast); }, false},
    };
    const auto advanced = Prefs.Advanced;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition("AKQ3.AK5.A432.5", "J54.QJ6.K76.7642", "..AKQJ.", 4, "4s", kClubs);
        Prefs.Advanced = 1;
        PlayCounts.TricksNS = 1;
        HCP = 20;
        OpeningLd.Suit = kClubs;
        for (i32 t = 1; t <= 3; ++t) AllTricks.Winner[t] = kEast;
        LastTrick[1].Seat = kEast;
        PassedHandOf(kEast) = true;
        if (c.Adjust) c.Adjust();
        EXPECT_EQ(RhoWinsDefeatThreat(), c.Want);
    }
    Prefs.Advanced = advanced;
    PassedHandOf(kEast) = false;
    for (i32 t = 1; t <= 3; ++t) AllTricks.Winner[t] = 0;
    LastTrick[1].Seat = 0;
    OpeningLd = TOpeningLdRec{};
}

// Partner holds trumps and hearts only: CurSeat's singleton heart goes to
// partner's touching winners; otherwise nothing is chosen and CurSuit goes
// to the suit of the last trick.
TEST(MidPlaySmallFinders, LeadToPartnersTwoSuiter)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
        i32 Cur;
    };
    const Case cases[] = {
        {"singleton opposite A-K doubleton", "AK.5.AKQJT98.765", "QJT98765432.AK..", true, kHearts},
        {"two hearts in CurSeat's hand", "AK.54.AKQJT9.765", "QJT98765432.AK..", false, kClubs},
        {"partner's A-Q: not touching", "AK.5.AKQJT98.765", "QJT98765432.AQ..", false, kClubs},
        {"partner's K-Q with the ace out", "AK.5.AKQJT98.765", "QJT98765432.KQ..", false, kClubs},
        {"partner holds three suits", "AK.5.AKQJT98.765", "QJT9876543.AK.2.", false, kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastResortPosition(c.South, c.North, "", 2, "4s", kClubs);
        SavedSeat = 0;  // no seat saved: the seat that came in comes back
        ChosenSuit = ChosenCardIdx = 0;
        CurSuit = kDiamonds;
        bool done = false;
        LdToPartnerTwoSuiter(done);
        EXPECT_EQ(done, c.Want);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), c.Want ? std::string("H5") : std::string("none"));
        EXPECT_EQ(CurSuit, c.Cur);
        EXPECT_EQ(CurSeat, kSouth);
    }
}
