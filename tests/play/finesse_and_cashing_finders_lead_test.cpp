// The suit finders for finesses toward partner's king, two touching
// winners to cash, running suits beside partner's short holding and
// partner's solid suit, and the tests around partner's voids and the strong
// suit. North declares four spades and is on lead; South is the dummy;
// every card not in the two hands or played is the opponents'.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_void_strong_suit_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/finesse_and_cashing_finders.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthToLead(const std::string& north, const std::string& south, i32 trumpsGone = 0)
{
    NorthToLeadAfterAce("4s", 3, north, south, "...", trumpsGone, kClubs, false);
}

// A case of the tests that need only the two hands: the answer wanted.
struct HoldingCase {
    const char* Name;
    const char* North;
    const char* South;
    bool Want;
};

// Each case's hands, CurSuit on `cursor`: the test's answer, and CurSuit
// back where it was.
template <std::size_t N, typename Test>
void ExpectEachHolding(const HoldingCase (&cases)[N], i32 cursor, Test test)
{
    for (const HoldingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.North, c.South);
        CurSuit = cursor;
        EXPECT_EQ(test(), c.Want);
        EXPECT_EQ(CurSuit, cursor);
    }
}

} // namespace

// The jack toward partner's king: the queen out, and exactly two of the
// other side suits harmless (tops below the queen, or an ace opposite a
// void). With K-10-x opposite the ace must be out too and North needs a
// second card; the jack alone still goes toward K-x.
TEST(FinesseAndCashingFinders, JackTowardPartnersKing)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        bool TowardKing;
        bool TowardKingTen;
    } cases[] = {
        {"J-x toward K-x-x", "AKQ2.J2.5432.A43", "JT9876.K73.9876.", "", true, false},
        {"J-x toward K-10-x", "AKQ2.J2.5432.A43", "JT9876.KT3.9876.", "", true, true},
        {"the jack alone toward K-10-x", "AKQ2.J.5432.A543", "JT9876.KT3.9876.", "", true, false},
        {"the queen played", "AKQ2.J2.5432.A43", "JT9876.KT3.9876.", ".Q..", false, false},
        {"the heart ace played: no finesse against it", "AKQ2.J2.5432.A43", "JT9876.KT3.9876.", ".A..", true, false},
        {"diamonds K-x-x opposite the queen: only one other suit harmless", "AKQ2.J2.5432.K43", "JT987.KT3.9876.Q",
         "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.North, c.South);
        SetPlayed(c.Played);
        CurSuit = kClubs;
        ChosenSuit = FinesseSuit = 0;
        EXPECT_EQ(FindJackTowardKingSuit(), c.TowardKing);
        EXPECT_EQ(ChosenSuit, c.TowardKing ? kHearts : 0);
        EXPECT_EQ(FinesseSuit, c.TowardKing ? kHearts : 0);
        ChosenSuit = FinesseSuit = 0;
        EXPECT_EQ(FindJackTowardKingTenSuit(), c.TowardKingTen);
        EXPECT_EQ(FinesseSuit, c.TowardKingTen ? kHearts : 0);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

// Which side suits count as harmless, and that exactly two must be.
TEST(FinesseAndCashingFinders, OtherSideSuitsHarmlessCountsExactlyTwo)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 Exclude;
        bool Want;
    } cases[] = {
        {"clubs low in both hands, North's diamond ace opposite a void", "AKQ2.J2.5432.A43", "JT9876.K73.9876.",
         kHearts, true},
        {"hearts counted too: three harmless", "AKQ2.J2.5432.A43", "JT9876.973.T876.", kSpades, false},
        {"South's ace opposite North's void", "AKQ2.J542.T5432.", "JT9.K73.9876.A43", kHearts, true},
        {"the king opposite small cards", "AKQ2.J2.5432.K43", "JT9876.K73.9876.", kHearts, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.North, c.South);
        EXPECT_EQ(OtherSideSuitsHarmless(c.Exclude), c.Want);
    }
}

// The master and the card just below it (or two below with the one between
// played), with at most two cards left to the opponents.
TEST(FinesseAndCashingFinders, TwoTopWinnersToCash)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        i32 Want;
    } cases[] = {
        {"A-K with eleven cards counted", "AKQ2.AK2.5432.43", "JT98.987654.AK.2", ".QJ..", kHearts},
        {"A-Q with the king played", "AKQ2.AQ2.5432.43", "JT98.987654.AK.2", ".KJ..", kHearts},
        {"A-Q with the king out", "AKQ2.AQ2.5432.43", "JT98.987654.AK.2", ".J3..", 0},
        {"A-K with three cards out", "AKQ2.AK2.5432.43", "JT98.987654.AK.2", ".3..", 0},
        {"trumps are passed over", "AKQJ.AK2.5432.43", "T987.987654.AK.2", "65432...", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.North, c.South);
        SetPlayed(c.Played);
        ChosenSuit = 0;
        CurSuit = kClubs;
        EXPECT_EQ(FindTwoTopCashSuit(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

// On the trump suit with its queen and jack out and its king and ten
// accounted for, a running side suit opposite partner's short holding.
TEST(FinesseAndCashingFinders, QueenJackOutThenRunningSuitPartnerShort)
{
    const HoldingCase cases[] = {
        {"A-K-Q-J opposite a doubleton, seven together", "KT32.AKQJ5.32.32", "9876.43.AKQJ.AK5", true},
        {"A-Q-J opposite the king, six together", "KT32.AQJ5.432.32", "9876.K4.AKQJ.AK5", true},
        {"A-Q-J opposite the king, five together", "KT32.AQJ.5432.32", "9876.K4.AKQJ.AK5", false},
        {"partner holds the trump queen", "KT32.AKQJ5.32.32", "Q876.43.AKQJ.AK5", false},
        {"the trump ten out", "K432.AKQJ5.32.32", "9876.43.AKQJ.AK5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.North, c.South);
        ChosenSuit = 0;
        CurSuit = kSpades;
        EXPECT_EQ(QueenJackOutRunningSuit(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kHearts : 0);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

// Partner's A-K-Q without trumps against two opponents' trumps under the
// side's top, with an entry elsewhere: the suit becomes the plan and
// ChosenSuit the entry. ChosenSuit is the suit examined even when the test
// fails.
TEST(FinesseAndCashingFinders, PartnersSolidSuitPlannedWithEntry)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        bool Want;
        i32 ChosenAfter;
    } cases[] = {
        {"A-K-Q-J-9 and the club ace", "AK32.32.5432.432", ".AKQJ9.AKQ6.AK65", 7, true, kClubs},
        {"A-K-J: no queen third", "AK32.32.5432.432", ".AKJT9.AKQ6.AK65", 7, false, kHearts},
        {"three opponents' trumps left", "AK32.32.5432.432", ".AKQJ9.AKQ6.AK65", 6, false, kHearts},
        {"partner holds a trump", "AK43.32.5432.432", "2.AKQJ9.AKQ6.AK6", 6, false, kHearts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.North, c.South, c.TrumpsGone);
        CurSuit = kHearts;
        ChosenSuit = 0;
        EXPECT_EQ(PlanPartnerAKQSuit(), c.Want);
        EXPECT_EQ(ChosenSuit, c.ChosenAfter);
        EXPECT_EQ(PlanSuits[0], c.Want ? kHearts : 0);
    }
}

// The trump just below partner's top trump is still out; no partner trump
// counts as out.
TEST(FinesseAndCashingFinders, TrumpBelowPartnersTopOut)
{
    const HoldingCase cases[] = {
        {"partner's king, the queen out", "A32.AK2.5432.432", "K54.QJ9.AKQ6.AK", true},
        {"partner's king, the queen North's", "AQ2.AK2.5432.432", "K54.QJ9.AKQ6.AK", false},
        {"partner has no trump", "AQ32.AK2.5432.43", ".QJ98.AKQ6.AK65", true},
    };
    ExpectEachHolding(cases, kHearts, TrumpBelowPartnerTopOut);
}

// The strong side suit found again, partner holding more of it than the
// leader.
TEST(FinesseAndCashingFinders, StrongSuitPartnerMatchesLength)
{
    const HoldingCase cases[] = {
        {"A-K-x opposite Q-J-x-x-x", "AK32.AK2.5432.43", "T987.QJ543.AK.2", true},
        {"A-K-x-x opposite Q-J-x", "AK32.AK43.532.43", "T987.QJ5.AK6.2", false},
        {"no strong suit", "AK32.A32.5432.43", "T987.9654.AK6.2", false},
    };
    ExpectEachHolding(cases, kClubs, StrongSuitPartnerMatches);
}

// The short weak suit low in both hands, partner holding a trump, and a
// master of North's in another suit partner is void in.
TEST(PartnerVoidStrongSuitServices, WeakSuitBesideMasterInPartnersVoid)
{
    const HoldingCase cases[] = {
        {"North's diamond ace opposite a void", "AK32.AK2.32.A432", "QJ9.98765.54.", true},
        {"partner's club queen", "AK32.AK2.32.A432", "QJ9.98765.Q4.", false},
        {"North's diamond king, the ace out", "AK32.AK2.32.K432", "QJ9.98765.54.", false},
        {"partner has no trump", "AKQJ.AK2.32.A432", ".987654.54.", false},
    };
    ExpectEachHolding(cases, kHearts, [] {
        ShortWeakSuit = kClubs;
        return WeakSuitMasterPartnerVoid();
    });
}

// Nine trumps, the ace, king and ten out, partner's fourth trump the eight.
TEST(PartnerVoidStrongSuitServices, TrumpAceKingTenOutPartnersEight)
{
    const HoldingCase cases[] = {
        {"Q-J-9-8-2 opposite four small", "7654.AK2.32.A43", "QJ982.9876.54.2", true},
        {"North holds the ten", "T654.AK2.32.A43", "QJ982.9876.54.2", false},
        {"eight trumps", "765.AK2.432.A43", "QJ982.9876.5.2", false},
        {"partner's fourth the seven", "8654.AK2.32.A43", "QJ972.9876.54.2", false},
    };
    ExpectEachHolding(cases, kHearts, TrumpAKTenOutPartnerEight);
}

// Five trump honours, four trumps gone to the nine, partner's long trumps
// and Q-third of the strong suit over North's nine third: partner's plan.
TEST(PartnerVoidStrongSuitServices, StrongSuitPlanRecordedForPartner)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        bool Want;
    } cases[] = {
        {"the plan", "AT2.JT9.5432.432", "KQJ43.AKQ.AKQ.AK", 4, true},
        {"three trumps gone", "AT2.JT9.5432.432", "KQJ43.AKQ.AKQ.AK", 3, false},
        {"North's third heart the eight", "AT2.JT8.5432.432", "KQJ43.AKQ.AKQ.AK", 4, false},
        {"partner's third heart the jack", "AT2.QT9.5432.432", "KQJ43.AKJ.AKQ.AK", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.North, c.South, c.TrumpsGone);
        StrongSideSuit = kHearts;
        AltPlanSeatSuit = TAltPlanRec{};
        EXPECT_EQ(StrongSuitPlanForPartner(), c.Want);
        EXPECT_EQ(LeadPlan.DeclSeat, c.Want ? kSouth : 0);
        EXPECT_EQ(LeadPlan.DeclSuit, c.Want ? kHearts : 0);
        EXPECT_EQ(PlanLeadF, c.Want);
        EXPECT_EQ(AltPlanSeatSuit.Seat, c.Want ? kSouth : 0);
        EXPECT_EQ(AltPlanSeatSuit.Suit, c.Want ? kHearts : 0);
    }
}
