// Tests of trump control and ruffing for suit contracts. South declares
// spades and is on lead after two tricks, North is the dummy, the
// opponents' cards are the ones neither played nor held.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_control_tests.h"
#include "play/suit_leads/three_side_suits_controlled.h"
#include "tests/support/lead_finder_rows.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

constexpr i32 D = kDiamonds;
constexpr i32 S = kSpades;

bool HeartsNoted() { return NotedSuit == kHearts; }
bool TrumpsNoted() { return NotedSuit == kSpades; }
bool SolidFlagSet() { return SolidTrumps; }
bool SolidFlagClear() { return !SolidTrumps; }

} // namespace

TEST(TrumpControlTests, SolidTrumpsForTheContract)
{
    const FinderRow rows[] = {
        // Eight trumps want the jack and the ten as well as the top three.
        {"A-K-Q-J-10 of eight, winners to spare", SolidTrumpsForContract, "AKQJT.AKQ.AK.AK2", "432.5432.5432.43", "",
         nullptr, true, S, S, SolidFlagSet},
        {"the jack of eight with the opponents", SolidTrumpsForContract, "AKQT9.AKQ.AK.AK2", "432.5432.5432.43", "",
         nullptr, false, S, S, SolidFlagSet},
        // Seven trumps never draw solid, but trumps are still named.
        {"seven trumps", SolidTrumpsForContract, "AKQJT.AKQ.AK.AK2", "43.65432.5432.43", "", nullptr, false, S, S,
         nullptr},
        {"nine: A-K-Q-J is enough without the ten", SolidTrumpsForContract, "AKQJ9.AKQ.AK.AK2", "5432.5432.5432.3", "",
         nullptr, true, S, S, nullptr},
        {"ten trumps without the queen", SolidTrumpsForContract, "AKJ98.AKQ.AK.AK2", "65432.5432.543.3", "", nullptr,
         false, S, S, SolidFlagClear},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(TrumpControlTests, SideSuitBesideTheKeptSingleton)
{
    const FinderRow rows[] = {
        // Hearts are the singleton; clubs, with the dealt A-K, may be led.
        {"A-K clubs beside the heart singleton", FindSideSuitBesideSingleton, "AKQ32.2.AK32.T92",
         "7654.8.Q765.8765", "JT98...", nullptr, true, kClubs, D, HeartsNoted},
        {"an opponent's trump still out", FindSideSuitBesideSingleton, "AKQ32.2.AK32.T92", "7654.8.Q765.8765",
         "JT9...", nullptr, false, 0, D, nullptr},
        {"partner holds two of the singleton suit", FindSideSuitBesideSingleton, "AKQ32.2.AK32.T92",
         "7654.87.Q76.8765", "JT98...", nullptr, false, 0, D, nullptr},
        // Without the clubs' master and two or more in each hand the suit
        // is passed; diamonds are CurSuit on entry, so nothing is left.
        {"clubs without the master", FindSideSuitBesideSingleton, "AKQ32.2.KQ32.T92", "7654.8.J765.8765", "JT98...",
         nullptr, false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(TrumpControlTests, TrumpHoldingsAndEntries)
{
    const FinderRow rows[] = {
        {"A-Q of trumps, partner's heart ace the entry", TrumpAQWithEntry, "AQ32.5432.432.32", "7654.A76.765.765", "",
         nullptr, true, kHearts, D, nullptr},
        {"partner holds the trump king", TrumpAQWithEntry, "AQ32.5432.432.32", "K654.A76.765.765", "", nullptr, false,
         0, D, nullptr},
        {"the heart singleton to partner's six", SingletonToPartnerSixCardSuit, "AK32.2.5432.5432", "7654.AKQ543..876",
         "", nullptr, true, kHearts, D, nullptr},
        {"partner's hearts only five", SingletonToPartnerSixCardSuit, "AK32.2.5432.5432", "T9876.AKQ54..876", "",
         nullptr, false, 0, D, nullptr},
        {"the singleton is the master", SingletonToPartnerSixCardSuit, "AK32.A.5432.5432", "7654.KQJ543..876", "",
         nullptr, false, 0, D, nullptr},
        {"partner's hearts to the ace, two longer", [] { return PartnerLongerWithSplitTopTrumps(kHearts); },
         "A432.32.5432.432", "K65.T9876.A6.876", "", nullptr, true, 0, D, nullptr},
        // The top trumps the other way round: partner's ace over the king.
        {"partner holds the higher trump", [] { return PartnerLongerWithSplitTopTrumps(kHearts); },
         "K432.32.5432.432", "A65.T9876.A6.876", "", nullptr, false, 0, D, nullptr},
        {"partner only one heart longer", [] { return PartnerLongerWithSplitTopTrumps(kHearts); },
         "A432.32.5432.432", "K65.T98.A6.98765", "", nullptr, false, 0, D, nullptr},
        {"partner's top trump below the king", [] { return PartnerLongerWithSplitTopTrumps(kHearts); },
         "A432.32.5432.432", "Q65.T9876.A6.876", "", nullptr, false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(TrumpControlTests, OpeningLeadSuitAndWeakSuit)
{
    const FinderRow rows[] = {
        {"the heart ace, partner's singleton", OpeningLdSuitMasterOrRuff, "A432.A32.5432.43", "K65.5.A76.T98765", "",
         [] { OpeningLd.Suit = kHearts; }, true, 0, D, nullptr},
        {"partner void in hearts with trumps", OpeningLdSuitMasterOrRuff, "A432.K32.5432.43", "K65..A876.T98765", "",
         [] { OpeningLd.Suit = kHearts; }, true, 0, D, nullptr},
        {"the king with the ace out, partner two", OpeningLdSuitMasterOrRuff, "A432.K32.5432.43", "K6.65.A76.T98765",
         "", [] { OpeningLd.Suit = kHearts; }, false, 0, D, nullptr},
        // Diamonds weak in both hands; the club ace with partner void.
        {"the club ace, partner void", MasterWherePartnerVoidWithWeakSuit, "A432.432.A32.432", "K765.8765..98765", "",
         [] { ShortWeakSuit = kDiamonds; }, true, 0, D, nullptr},
        {"the diamond ten with the leader", MasterWherePartnerVoidWithWeakSuit, "A432.432.A32.T32", "K765.8765..98765",
         "", [] { ShortWeakSuit = kDiamonds; }, false, 0, D, nullptr},
        {"no weak suit", MasterWherePartnerVoidWithWeakSuit, "A432.432.A32.432", "K765.8765..98765", "", nullptr,
         false, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(TrumpControlTests, CountsOfTheSide)
{
    const FinderRow rows[] = {
        {"Q over partner's A-K: three", [] { return SideDealtQueenPlusCount(kHearts, false); }, "A432.Q32.5432.43",
         "K65.AK5.A76.9876", "", nullptr, true, 0, D, nullptr},
        {"three is not two", [] { return SideDealtQueenPlusCount(kHearts, true); }, "A432.Q32.5432.43",
         "K65.AK5.A76.9876", "", nullptr, false, 0, D, nullptr},
        {"five hearts together", [] { return CombinedLenUnderSix(kHearts); }, "A432.Q32.5432.43", "K65.AK.A76.98765",
         "", nullptr, true, 0, D, nullptr},
        {"six hearts together", [] { return CombinedLenUnderSix(kHearts); }, "A432.Q32.5432.43", "K65.AK5.A76.9876",
         "", nullptr, false, 0, D, nullptr},
        {"eight trumps less five counted", PartnerTrumpsUnderThree, "A5432.Q32.542.43", "K76.AK5.A76.9876", "",
         [] { SpadeLen = 5; }, false, 0, D, nullptr},
        {"eight trumps less six counted", PartnerTrumpsUnderThree, "A5432.Q32.542.43", "K76.AK5.A76.9876", "",
         [] { SpadeLen = 6; }, true, 0, D, nullptr},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}

TEST(TrumpControlTests, ThreeSideSuitsUnderControl)
{
    const FinderRow rows[] = {
        // Hearts and clubs held by A-Q, the third by the spade ace's touch.
        {"A-Q, A-Q and a third with the master", ThreeSideSuitsControlled, "AK32.AQ2.AQ2.A32", "QJ654.54.54.7654", "",
         nullptr, true, 0, S, TrumpsNoted},
        {"the heart ace alone: two controls", ThreeSideSuitsControlled, "AK32.A32.AQ2.A32", "QJ654.54.54.7654", "",
         nullptr, false, 0, S, TrumpsNoted},
        {"eight trumps only", ThreeSideSuitsControlled, "AK32.AQ2.AQ2.A32", "QJ65.54.54.87654", "", nullptr, false, 0,
         S, TrumpsNoted},
    };
    RunFinderRows(std::begin(rows), std::end(rows));
}
