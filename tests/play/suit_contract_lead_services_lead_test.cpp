// The suit finders, plans and trump counts the lead rules for suit
// contracts share. South declares four spades and is on lead, North is the
// dummy, the opponents' cards are the ones neither played nor held.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"
#include "tests/support/lead_finder_rows.h"
#include "tests/support/play_checks.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 D = kDiamonds;

} // namespace

TEST(SuitContractLeadServices, HonourPatterns)
{
    const auto advanced = Prefs.Advanced;
    const FinderRow rows[] = {
        {"A-10 under dummy's K-x-x", [] { return AceTenDoubletonUnderDummy() == kHearts; }, "AKQ32.AT.5432.54",
         "J54.K76.A76.8765", "",
         [] {
             Prefs.Advanced = 1;
             ChosenSuit = kHearts;
         },
         true, kHearts, D, nullptr},
        {"not the Advanced level", [] { return AceTenDoubletonUnderDummy() != 0; }, "AKQ32.AT.5432.54",
         "J54.K76.A76.8765", "",
         [] {
             Prefs.Advanced = 0;
             ChosenSuit = kHearts;
         },
         false, kHearts, D, nullptr},
        {"dummy's second card the jack", [] { return AceTenDoubletonUnderDummy() != 0; }, "AKQ32.AT.5432.54",
         "J54.KJ6.A76.8765", "",
         [] {
             Prefs.Advanced = 1;
             ChosenSuit = kHearts;
         },
         false, kHearts, D, nullptr},
        {"A-K-x opposite Q-x, five untouched: the plan cleared", ChosenSuitFreshFiveHonours, "AKJ32.AK5.5432.5",
         "Q54.Q7.A76.87654", "",
         [] {
             ChosenSuit = kHearts;
             SetDeclarerLeadPlan(kSouth, kHearts, false);
         },
         true, kHearts, D, [] { return LeadPlan.DeclSuit == 0 && LeadPlan.DeclSeat == 0; }},
        {"a heart gone: the plan kept", ChosenSuitFreshFiveHonours, "AKJ32.AK5.5432.5", "Q54.Q7.A76.87654", ".2..",
         [] {
             ChosenSuit = kHearts;
             SetDeclarerLeadPlan(kSouth, kHearts, false);
         },
         false, kHearts, D, [] { return LeadPlan.DeclSuit == kHearts; }},
        {"the queen not the side's", ChosenSuitFreshFiveHonours, "AKJ32.AK5.5432.5", "Q54.J7.A76.87654", "",
         [] { ChosenSuit = kHearts; }, false, kHearts, D, nullptr},
        {"bare A-K opposite Q-x-x-x", FindAKDoubletonOppositeQxxx, "AKJ32.AK.5432.54", "Q54.Q765.A76.876", "", nullptr,
         true, kHearts, D, [] { return LeadPlan.DeclSuit == kHearts && LeadPlan.DeclSeat == kSouth; }},
        {"bare A-K opposite J-x-x-x", FindAKDoubletonOppositeQxxx, "AKJ32.AK.5432.54", "Q54.J765.A76.876", "", nullptr,
         false, 0, D, [] { return LeadPlan.DeclSuit == 0; }},
        {"A-x opposite five to the ten", FindAxDoubletonPartnerFive, "AKJ32.A5.5432.54", "Q54.T8765.A76.87", "",
         [] { PlanLeadF = true; }, true, kHearts, D,
         [] { return !PlanLeadF && LeadPlan.DeclSuit == kHearts && LeadPlan.DeclSeat == kSouth; }},
        {"A-x opposite five to the jack", FindAxDoubletonPartnerFive, "AKJ32.A5.5432.54", "Q5.JT876.A76.876", "",
         [] { PlanLeadF = true; }, false, 0, D, [] { return PlanLeadF; }},
        {"the heart king", FindKingOrAceSuit, "AKJ32.K5.5432.54", "Q54.Q76.A76.876", "", nullptr, true, kHearts, D,
         nullptr},
        {"hearts the long fit suit early on", FindKingOrAceSuit, "AKJ32.K5.5432.54", "Q54.Q76.A76.876", "",
         [] { LongFitSuit = kHearts; }, false, 0, D, nullptr},
        {"the long fit suit passed over for the club ace", FindKingOrAceSuit, "AKJ32.K5.A432.54", "Q54.Q76.K76.876",
         "", [] { LongFitSuit = kHearts; }, true, kClubs, D, nullptr},
        {"partner's queen under the ace, the jack gone too", FindPartnerHonourOverMyVoid, "AKJ32..A5432.543",
         "Q54.Q765.K76.876", ".AJ..", nullptr, true, kHearts, D, nullptr},
        {"partner's queen just below the king gone", FindPartnerHonourOverMyVoid, "AKJ32..A5432.543",
         "Q54.Q765.K76.876", ".AK..", nullptr, false, 0, D, nullptr},
        {"partner's heart ace", [] { return FindPartnerHonourSuit() == kHearts; }, "AKJ32.54.5432.54",
         "Q54.A76.K76.876", "", nullptr, true, 0, D, nullptr},
        {"partner's aces in hearts and diamonds: the last", [] { return FindPartnerHonourSuit() == kDiamonds; },
         "AKJ32.54.5432.54", "Q54.A76.876.A76", "", nullptr, true, 0, D, nullptr},
        {"the club ace gone, K-x-x-x over partner's queen", [] { return FindPartnerHonourSuit() == kClubs; },
         "AKJ32.54.K432.54", "Q54.876.Q76.876", "..A..", nullptr, true, 0, D, nullptr},
        {"no honour of partner's", [] { return FindPartnerHonourSuit() != 0; }, "AKJ32.54.K432.54", "Q54.876.Q76.876",
         "", nullptr, false, 0, D, nullptr},
        {"Q-J-x opposite x-x-x", FindSideSuitTwoHonours, "AKT32.QJ5.5432.5", "Q54.876.876.8765", "", nullptr, true,
         kHearts, D, nullptr},
        {"the heart ace gone", FindSideSuitTwoHonours, "AKT32.QJ5.5432.5", "Q54.876.876.8765", ".A..", nullptr, false,
         0, D, nullptr},
        {"A-K-9 sixth opposite a low doubleton", FindSixCardAK9Suit, "AKQ2.AK9876.54.5", "J543.54.A7632.87", "",
         nullptr, true, kHearts, D, [] { return PlanSuits[0] == kHearts; }},
        {"the heart ten gone", FindSixCardAK9Suit, "AKQ2.AK9876.54.5", "J543.54.A7632.87", ".T..", nullptr, false, 0,
         D, [] { return PlanSuits[0] == 0; }},
        {"A-K-J suits of seven and six, South long in both: the seven", FindTwoAKSuitsPlan, "A3.AKJ32.AKJ2.54",
         "KQJ543.54.54.876", "", nullptr, true, kHearts, D, [] { return PlanSuits[0] == kHearts; }},
        {"the club jack out", FindTwoAKSuitsPlan, "A3.AKJ32.AK32.54", "KQJ543.54.54.876", "", nullptr, false, 0, D,
         nullptr},
        {"bare A-K, five together", [] { return FindAceKingDoubletonSuit() == kHearts; }, "AKJ32.AK.5432.54",
         "Q54.765.A76.8765", "", nullptr, true, 0, D, nullptr},
        {"bare A-K, seven together", [] { return FindAceKingDoubletonSuit() != 0; }, "AKJ32.AK.5432.54",
         "Q5.76543.A76.876", "", nullptr, false, 0, D, nullptr},
        {"long-marked hearts, A-K opposite Q-J-x-x-x", FindSideLongTopFourSuit, "AKT32.AK.5432.54", "954.QJ765.A76.87",
         "", [] { MarkSideLong(kHearts); }, true, kHearts, D, [] { return PlanSuits[0] == kHearts; }},
        {"hearts not marked", FindSideLongTopFourSuit, "AKT32.AK.5432.54", "954.QJ765.A76.87", "", nullptr, false, 0,
         D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
    Prefs.Advanced = advanced;
}

TEST(SuitContractLeadServices, SingletonsRuffsAndUnblocks)
{
    const FinderRow rows[] = {
        {"singleton king, the ace gone", FindSingletonMasterAfterAce, "AKJ32.K.5432.543", "Q54.Q765.A76.876", ".A..",
         nullptr, true, kHearts, D, nullptr},
        {"singleton king, the ace out", FindSingletonMasterAfterAce, "AKJ32.K.5432.543", "Q54.Q765.A76.876", "",
         nullptr, false, 0, D, nullptr},
        {"singleton queen with partner's master king and club ace", FindSingletonMasterAfterAce, "AKJ32.Q.5432.543",
         "Q54.K76.A76.8765", ".A..", nullptr, true, kHearts, D, nullptr},
        {"no master of partner's outside", FindSingletonMasterAfterAce, "AKJ32.Q.5432.543", "Q54.K76.K76.8765", ".A..",
         nullptr, false, 0, D, nullptr},
        {"singleton to partner's ace over a low card", FindSingletonToPartnerWinnerWithTrumps, "AKJ32.5.5432.543",
         "Q54.A76.A76.8765", "", nullptr, true, kHearts, D, nullptr},
        {"partner's second heart the ten", FindSingletonToPartnerWinnerWithTrumps, "AKJ32.5.5432.543",
         "Q54.AT6.A76.8765", "", nullptr, false, 0, D, nullptr},
        {"K-Q-x under East's ace, for partner's low ruff", FindSuitForPartnerLowRuff, "AKJ32.KQ5.543.54",
         "9854..AKQ76.8765", "", [] { PutHandInPlay(kEast, ".A2.."); }, true, kHearts, D, nullptr},
        {"K-Q-x, the ace gone: nothing covers the king", FindSuitForPartnerLowRuff, "AKJ32.KQ5.543.54",
         "9854..AKQ76.8765", ".A..", nullptr, false, 0, D, nullptr},
        {"East out of hearts", FindSuitForPartnerLowRuff, "AKJ32.KQ5.543.54", "9854..AKQ76.8765", ".A..",
         [] { ShowedOutOf(kEast, kHearts) = true; }, false, 0, D, nullptr},
        {"partner's lowest trump the ten", FindSuitForPartnerLowRuff, "AK432.KQ5.543.54", "QJT..AKQ76.8765", ".A..",
         nullptr, false, 0, D, nullptr},
        {"Q-x beside partner's winning king", [] { return FindUnblockSuitToPartner(false); }, "AKJ32.Q5.5432.54",
         "Q54.K76.A76.876", ".A..", nullptr, true, kHearts, D, nullptr},
        {"the same, a singleton asked for", [] { return FindUnblockSuitToPartner(true); }, "AKJ32.Q5.5432.54",
         "Q54.K76.A76.876", ".A..", nullptr, false, 0, D, nullptr},
        {"singleton queen, a singleton asked for", [] { return FindUnblockSuitToPartner(true); }, "AKJ32.Q.5432.543",
         "Q54.K76.A76.876", ".A..", nullptr, true, kHearts, D, nullptr},
        {"partner's king not yet a winner", [] { return FindUnblockSuitToPartner(false); }, "AKJ32.Q5.5432.54",
         "Q54.K76.A76.876", "", nullptr, false, 0, D, nullptr},
        {"singleton queen under partner's king, no other entry", FindUnblockSingletonNoEntry, "AKQJ3.Q.5432.543",
         "54.K76.8762.8765", ".A..", nullptr, true, kHearts, D, nullptr},
        {"partner's club ace another entry", FindUnblockSingletonNoEntry, "AKQJ3.Q.5432.543", "54.K76.A76.87654",
         ".A..", nullptr, false, 0, D, nullptr},
        {"both opponents void in hearts: a heart",
         [] {
             bool done = false;
             LeadInDoubleVoidSuit(kHearts, done);
             return done;
         },
         "AKJ32.KQ5.543.54", "Q54.876.AK76.876", "", nullptr, true, kHearts, D, nullptr},
        {"no heart to lead",
         [] {
             bool done = false;
             LeadInDoubleVoidSuit(kHearts, done);
             return done;
         },
         "AKJ32..A5432.543", "Q54.876.K76.8765", "", nullptr, false, 0, D, nullptr},
        {"hearts chosen beside a diamond singleton", SingletonRuffPairTest, "AKJ32.QJ5.5432.5", "Q54.876.876.8765", "",
         [] { ChosenSuit = kHearts; }, true, kHearts, D, nullptr},
        {"no other singleton", SingletonRuffPairTest, "AKJ32.QJ5.543.54", "Q54.876.876.8765", "",
         [] { ChosenSuit = kHearts; }, false, kHearts, D, nullptr},
        {"a singleton chosen beside another", SingletonRuffPairTest, "AKJ32.5.QJ5432.5", "Q54.876.876.8765", "",
         [] { ChosenSuit = kHearts; }, false, kHearts, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(SuitContractLeadServices, PlansAndTrumps)
{
    const FinderRow rows[] = {
        {"the planned doubleton, led last", PlanDoubletonLedLast, "AKJ32.K5.5432.54", "Q54.Q76.A76.876", "",
         [] {
             PlanSuits[0] = kHearts;
             SetDeclarerLeadPlan(kNorth, kHearts, false);
             LeadCard.Suit = kHearts;
         },
         true, kHearts, D, [] { return LeadPlan.DeclSeat == kSouth && LeadPlan.DeclSuit == kHearts; }},
        {"clubs led last", PlanDoubletonLedLast, "AKJ32.K5.5432.54", "Q54.Q76.A76.876", "",
         [] {
             PlanSuits[0] = kHearts;
             SetDeclarerLeadPlan(kNorth, kHearts, false);
         },
         false, 0, D, [] { return LeadPlan.DeclSeat == kNorth; }},
        {"partner void in hearts, the ace alone out", PlanPartnerVoidSuit, "AKJ32.K53.543.54", "Q54..AK76.876543",
         ".QJT987642..", nullptr, true, kHearts, D,
         [] {
             return PlanSuits[0] == kHearts && LeadPlan.DeclSeat == kSouth && LeadPlan.DeclSuit == kHearts &&
                    LeadPlan.DeclMark;
         }},
        {"hearts already chosen", PlanPartnerVoidSuit, "AKJ32.K53.543.54", "Q54..AK76.876543", ".QJT987642..",
         [] { ChosenSuit = kHearts; }, false, kHearts, D, [] { return PlanSuits[0] == 0; }},
        {"the plan suit one card out beside a low diamond singleton", PlanSuitOneCardOut, "AKJ32.KQ53.QJT9.",
         "Q54..AK87654.2", ".JT987642..", [] { PlanSuits[0] = kHearts; }, true, kHearts, D, nullptr},
        {"partner's diamond singleton the ace", PlanSuitOneCardOut, "AKJ32.KQ53.QJT9.", "Q54..AK87654.A",
         ".JT987642..", [] { PlanSuits[0] = kHearts; }, false, 0, D, nullptr},
        {"South holds hearts only outside trumps, the suit run", SingleSideSuitRunsPlan, "AKJ32.AKQJT98..",
         "Q54.65.AK76.876", ".432..", [] { MarkSideLong(kHearts); }, true, 0, D,
         [] { return PlanSuits[0] == kSpades && CurSeat == kSouth; }},
        {"hearts not marked long", SingleSideSuitRunsPlan, "AKJ32.AKQJT98..", "Q54.65.AK76.876", ".432..", nullptr,
         false, 0, D, [] { return PlanSuits[0] == 0; }},
        {"five trumps gone: none out", [] { return !OppsHoldTrumpsLeft(); }, "AKQJT.AK5.5432.5", "987.Q76.AK76.876",
         "65432", nullptr, true, 0, D, nullptr},
        {"eight trumps held, none gone", OppsHoldTrumpsLeft, "AKQJT.AK5.5432.5", "987.Q76.AK76.876", "", nullptr, true,
         0, D, nullptr},
        {"the trump queen out", [] { return OppsTrumpHonoursLeft() == 1; }, "AKJ32.AK5.5432.5", "T54.Q76.AK76.876", "",
         nullptr, true, 0, D, nullptr},
        {"the trump queen gone", [] { return OppsTrumpHonoursLeft() == 0; }, "AKJ32.AK5.5432.5", "T54.Q76.AK76.876",
         "Q", nullptr, true, 0, D, nullptr},
        {"trump ace and king", TwoTopTrumpsJackPlus, "A5432.AK5.5432.5", "K76.Q76.AK76.876", "", nullptr, true, 0, D,
         nullptr},
        {"trump ace, king and jack", TwoTopTrumpsJackPlus, "AKJ32.AK5.5432.5", "876.Q76.AK76.876", "", nullptr, false,
         0, D, nullptr},
        {"partner three hearts more, ace over king in trumps", [] { return PartnerLongerAceKingTrumps(kHearts); },
         "A5432.5.AKQ32.54", "K76.Q7654.54.876", "", nullptr, true, 0, D, nullptr},
        {"partner only one heart more", [] { return PartnerLongerAceKingTrumps(kHearts); }, "A5432.5.AKQ32.54",
         "K76.Q7.5432.8765", "", nullptr, false, 0, D, nullptr},
        {"partner's top trump the queen", [] { return PartnerLongerAceKingTrumps(kHearts); }, "A5432.5.AKQ32.54",
         "Q76.K7654.54.876", "", nullptr, false, 0, D, nullptr},
        {"partner's K-Q-J-10-9 beside trumps only", PartnerSideSuitEstablishable, "AKQ32.5.5432.543",
         "76.KQJT9..", "", nullptr, true, kHearts, D, [] { return CurSeat == kSouth; }},
        {"South holds no heart", PartnerSideSuitEstablishable, "AKQ32..65432.543", "76.KQJT9..", "", nullptr, false,
         0, D, nullptr},
        {"seven trumps, five in the loaded hand", SideTrumpsLessHandUnderThree, "AKQ32.AK5.5432.5",
         "54.Q76.AK76.8765", "", nullptr, true, 0, D, nullptr},
        {"eight trumps, five in the loaded hand", SideTrumpsLessHandUnderThree, "AKQ32.AK5.5432.5",
         "654.Q76.AK76.876", "", nullptr, false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
    LeadCard.Suit = 0;
}
