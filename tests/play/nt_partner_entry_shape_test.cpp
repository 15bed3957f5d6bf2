// Partner-entry and partner-shape tests: three notrump by South (North the
// dummy and South's partner) unless a row says otherwise. Hearts, clubs and
// diamonds are fillers in which North holds low cards under South's and the
// opponents hold the honours, so that the spades decide each row.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/singleton_is_partner_only_entry.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entry_tests.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

const std::string kNorthFill = ".432.432.432", kSouthFill = ".765.765.765";
const std::string kEastFill = ".AKQ.AKQ.AKQ", kWestFill = ".JT.JT.JT";

// The table with the spades given for each seat and the fillers.
void SpadesTable(const char* call, const char* n, const char* e, const char* s, const char* w, const char* played,
                 const Trick& cards = {}, i32 seat = kSouth)
{
    const std::string hn = n + kNorthFill, he = e + kEastFill, hs = s + kSouthFill, hw = w + kWestFill;
    SetTable({call, kSouth, {hn.c_str(), he.c_str(), hs.c_str(), hw.c_str()}, played, cards, seat});
}

} // namespace

TEST(NTPartnerEntryTests, EntryOutsideTheSuitInPlay)
{
    struct Case {
        const char* Name;
        const char* Call;
        const char* Spades[4];  // N, E, S, W
        const char* Played;
        Trick Cards;            // the trick so far; empty: South on lead
        i32 Chosen;             // ChosenSuit at the call (on lead, the suit skipped)
        bool Want;
    } cases[] = {
        {"partner's ace opposite a low card", "3t", {"A2", "KQ", "53", "JT9"}, "", {}, kHearts, true},
        {"on lead, ChosenSuit names the only suit of partner's ace", "3t", {"A2", "KQ", "53", "JT9"}, "", {}, kSpades,
         false},
        {"following, the suit led is never the way across", "3t", {"A", "KQ", "53", "JT"}, "",
         {{kWest, "S9"}, {kNorth, "S2"}, {kEast, "S4"}}, kHearts, false},
        {"a suit contract with trumps still out", "4h", {"A2", "KQ", "53", "JT9"}, "", {}, kHearts, false},
        {"partner's J-x over South's Q-x after the ace and king", "3t", {"J2", "T", "Q3", "9"}, "AK", {}, kHearts,
         true},
        {"partner's bare jack is no entry", "3t", {"J", "T", "Q3", "92"}, "AK", {}, kHearts, false},
        {"partner's ten over South's K-x after the ace, queen and jack", "3t", {"T2", "8", "K3", "9"}, "AQJ", {},
         kHearts, true},
        {"the jack still out under partner's ten", "3t", {"T2", "J", "K3", "9"}, "AQ", {}, kHearts, false},
        {"partner's king once the ace has gone", "3t", {"K2", "Q", "53", "J"}, "A", {}, kHearts, true},
        {"partner's queen with the king still out", "3t", {"Q2", "K", "53", "J"}, "A", {}, kHearts, false},
        {"partner's Q-x-x under South's K-x-x second", "3t", {"Q32", "J", "AK4", "T"}, "", {}, kHearts, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SpadesTable(c.Call, c.Spades[0], c.Spades[1], c.Spades[2], c.Spades[3], c.Played, c.Cards);
        ChosenSuit = c.Chosen;
        CurSuit = kClubs;
        EXPECT_EQ(PartnerEntryOutsideSuit(true), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : c.Chosen);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(NTPartnerEntryTests, PartnerShapeAndSingletons)
{
    // Partner's suits.
    SetTable({"3t", kSouth, {"A2.K2..", "KQJ.AQ.AKQ.AKQ", "53.53.2.2", "T9.J9.J9.J9"}, "", {}, kSouth});
    EXPECT_TRUE(PartnerHasTwoSuitsNoTrump());
    EXPECT_EQ(PartnerOnlySuit(), 0);
    SetTable({"3t", kSouth, {"A2...", "KQJ.AQ.AKQ.AKQ", "53.53.2.2", "T9.J9.J9.J9"}, "", {}, kSouth});
    EXPECT_FALSE(PartnerHasTwoSuitsNoTrump());
    EXPECT_EQ(PartnerOnlySuit(), kSpades);

    struct Case {
        const char* Name;
        const char* Hands[4];
        bool (*Test)();
        bool Want;
        i32 WantChosen;  // kHearts (the marker) when nothing is chosen
    } cases[] = {
        {"two master singletons: the later suit, diamonds", {"A2.3.32.32", "KQ.K.KQ.KQ", "5.2.A.A", "JT.A.JT.JT"},
         SingletonToPartnerWinners, true, kDiamonds},
        {"no way to partner: no singleton suit", {"32.3.32.32", "KQ.K.KQ.KQ", "A.2.A.5", "JT.A.JT.JT"},
         SingletonToPartnerWinners, false, kHearts},
        {"a singleton unblocks while partner has another entry: the last tried stays chosen",
         {"A2.3.32.32", "KQ.K.KQ.KQ", "5.2.A.4", "JT.A.JT.JT"}, SingletonIsPartnerOnlyEntry, false, kClubs},
        {"the singleton is the only way to partner", {"32.3.32.32", "KQ.K.KQ.KQ", "5.2.A.4", "JT.A.JT.JT"},
         SingletonIsPartnerOnlyEntry, true, kClubs},
        {"partner's K-Q", {"32.2.KQ2.32", "KQ.AK.A.KQ", "5.3.4.4", "JT.J.JT.JT"}, FindPartnerKingQueenSuit, true,
         kClubs},
        {"no K-Q of partner's", {"32.K32.32.32", "KQ.A.KQ.KQ", "5.Q.A.4", "JT.J.JT.JT"}, FindPartnerKingQueenSuit,
         false, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetTable({"3t", kSouth, {c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, "", {}, kSouth});
        ChosenSuit = kHearts;
        CurSuit = kSpades;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(ChosenSuit, c.WantChosen);
        EXPECT_EQ(CurSuit, kSpades);
    }
}

TEST(NTPartnerEntryTests, PartnerWinnersAndMasters)
{
    struct Case {
        const char* Name;
        const char* Hands[4];
        const char* Played;
        bool (*Test)();
        bool Want;
        i32 WantChosen;  // kHearts (the marker) when nothing is chosen
    } cases[] = {
        {"partner's ace over South's queen after the king", {"A2.3.32.32", "J.K.KQ.KQ", "Q3.2.A.4", "T.A.JT.JT"}, "K",
         PartnerAceOverPlayedKingSuit, true, kSpades},
        {"the king not yet played", {"A2.3.32.32", "KJ.K.KQ.KQ", "Q3.2.A.4", "T.A.JT.JT"}, "",
         PartnerAceOverPlayedKingSuit, false, kHearts},
        {"partner's bare winner beside South's master, a master elsewhere",
         {"K.3.32.32", "J.K.KQ.KQ", "AQ.2.A.4", "T.A.JT.JT"}, "", PartnerSingletonWinnerWithMaster, true, kSpades},
        {"no master of South's outside the suit", {"K.3.32.32", "J.K.AQ.KQ", "AQ.2.4.4", "T.A.JT.JT"}, "",
         PartnerSingletonWinnerWithMaster, false, kHearts},
        {"South's master where partner is void, no entry across",
         {".3.32.32", "J.K.KQ.KQ", "A.2.4.4", "T.A.JT.JT"}, "", MasterSuitPartnerVoidNoEntry, true, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetTable({"3t", kSouth, {c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, {}, kSouth});
        ChosenSuit = kHearts;
        CurSuit = kDiamonds;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(ChosenSuit, c.WantChosen);
        EXPECT_EQ(CurSuit, kDiamonds);
    }

    // Partner's masters count once each and two top winners once more.
    SetTable({"3t", kSouth, {"AK.A.32.32", "QJ.K.KQ.KQ", "32.2.4.4", "T9.Q.JT.JT"}, "", {}, kSouth});
    ChosenSuit = kClubs;
    EXPECT_TRUE(PartnerWinnersOutsideAtLeast(3));
    EXPECT_FALSE(PartnerWinnersOutsideAtLeast(4));
}

TEST(NTPartnerEntryTests, PartnersTrumps)
{
    struct Case {
        const char* Name;
        const char* Hands[4];
        const char* Played;
        bool Want;
    } cases[] = {
        {"partner's A-K of trumps", {"AK2.32.32.32", "QJ.KQ.KQ.KQ", "43.54.54.54", "T9.JT.JT.JT"}, "", true},
        {"partner's ace with the king out", {"A32.32.32.32", "KJ.KQ.KQ.KQ", "54.54.54.54", "QT.JT.JT.JT"}, "", false},
        {"partner's K-Q once the ace has gone", {"KQ2.32.32.32", "J.KQ.KQ.KQ", "54.54.54.54", "T9.JT.JT.JT"}, "A",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetTable({"4s", kSouth, {c.Hands[0], c.Hands[1], c.Hands[2], c.Hands[3]}, c.Played, {}, kSouth});
        CurSuit = kClubs;
        EXPECT_EQ(PartnerTwoMasterTrumps(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
        EXPECT_EQ(CurSeat, kSouth);
    }
    // In notrump there are no trumps to count.
    SetTable({"3t", kSouth, {"AK2.32.32.32", "QJ.KQ.KQ.KQ", "43.54.54.54", "T9.JT.JT.JT"}, "", {}, kSouth});
    EXPECT_FALSE(PartnerTwoMasterTrumps());
}
