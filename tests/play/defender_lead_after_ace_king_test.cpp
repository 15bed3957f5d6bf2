// The defender's lead once the opening suit's ace and king have won the
// first two tricks, and the leads around partner's noted suit, in a heart
// contract by South (North the dummy), through the lead dispatcher: West
// won the last trick and leads; each row reaches the rule it names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "tests/support/defender_lead_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct Row {
    const char* Name;
    const char* North;  // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    Trick Last;         // the last trick, in the order played
    const char* Want;
    i32 TrickNo = 3;
    std::pair<i32, const char*> Opening = {kWest, "SA"};
    i32 PartnerNoted = 0;  // partner's noted defence suit, 0 for none
    const char* Contract = "4h";
    void (*More)() = nullptr;  // the auction or the play memos, set last
};

std::string LeadOfWest(const Row& r)
{
    const std::function<void()> more = [&r] {
        // The played cards carry no seats: at trick 3 West's ace and king
        // of spades are marked as his.
        if (r.TrickNo == 3)
            for (i32 k = 1; k <= 2; ++k) PlayedCards[kSpades][k].Seat = kWest;
        if (r.PartnerNoted != 0) {
            SuitToNote = r.PartnerNoted;
            NotePartnerSuitSlot();
        }
        if (r.More) r.More();
    };
    return DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, r.Contract},
                          r.WestDealt, r.Opening, more);
}

void Check(const Row& r)
{
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(LeadOfWest(r), r.Want);
}

// West's A-K of spades from five cashed, South following with the Q-J.
const Trick kAceKingWon{{kWest, "SK"}, {kNorth, "S6"}, {kEast, "S7"}, {kSouth, "SQ"}};

} // namespace

// The spades go on: the low card, or the top one where the dummy's card
// would beat it.
TEST(DefenderLeadAfterAceKing, OpeningSuitContinued)
{
    const Row rows[] = {
        {"the dummy's last spade the two: the low four", "2.KJ53.AK72.KQ", "T.72.JT6.98654", ".AQT98.Q54.AT3",
         "854.64.983.J72", "AK854.64.983.J72", "AKQJ9763...", kAceKingWon, "S4"},
        {"the dummy's ten over West's low cards: the eight", "T.KJ53.AK72.KQ", "2.72.JT6.98654", ".AQT98.Q54.AT3",
         "854.64.983.J72", "AK854.64.983.J72", "AKQJ9763...", kAceKingWon, "S8"},
    };
    for (const Row& r : rows) Check(r);
}

// No trump played, West's single trump and an untouched low doubleton, the
// dummy short of trumps: the top of the doubleton, for a ruff.
TEST(DefenderLeadAfterAceKing, DoubletonLedForARuff)
{
    const Row r{"the seven from 7-2 of diamonds", "2.K5.AK72.KQJ3", "T.72.T64.T9865", ".AQJT9843.Q.A4",
                "854.6.J9853.72", "AK854.6.J9853.72", "AKQJ9763...", kAceKingWon, "D7"};
    Check(r);
}

// Partner's noted club suit, West's K-J-x over the dummy's Q-x-x at trick
// 2: the jack, and the clubs planned for the defence.
TEST(DefenderLeadPartnerNotedSuit, JackFromKingJackOverDummysQueen)
{
    const Row r{"the jack of clubs", "76.K953.Q73.AK5", "QT.64.T9862.T97", "AJ.AQJT7.A5.J42", "954.82.KJ4.Q863",
                "K954.82.KJ4.Q863", "K832...", {{kWest, "SK"}, {kNorth, "S3"}, {kEast, "S8"}, {kSouth, "S2"}},
                "CJ", 2, {kWest, "SK"}, kClubs};
    Check(r);
    EXPECT_EQ(LeadPlan.DefSuit, kClubs);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
}

// After West's own ace lead won twice, partner's noted club suit held:
// back to partner's clubs (the low card) rather than on with the spades.
TEST(DefenderLeadAfterAceKing, PartnersSuitReturnedAfterOwnAceLead)
{
    const Row r{"the club three, not the spade four", "2.KJ53.AK72.KQ", "T.72.JT6.98654", ".AQT98.Q54.AT3",
                "854.64.983.J72", "AK854.64.983.J72", "AKQJ9763...", kAceKingWon, "C3", 3, {kWest, "SA"}, kClubs};
    Check(r);
}

// West's ace lead in partner's noted spades, Q-J of trumps under the
// dummy's king: the diamond ace cashed before the trump trick goes.
TEST(DefenderLeadAfterAceKing, SideAceCashedBeforeTrumpTrick)
{
    const Row r{"the diamond ace", "2.KJ53.AK72.KQ", "T.72.JT6.98654", ".AT986.Q54.JT3", "854.QJ.983.A72",
                "AK854.QJ.983.A72", "AKQJ9763...", kAceKingWon, "DA", 3, {kWest, "SA"}, kSpades};
    Check(r);
}

// The dummy void in partner's noted diamonds and holding trumps, West's trumps
// as many as the dummy's: a trump.
TEST(DefenderLeadPartnerNotedSuit, TrumpWhenDummyRuffsPartnersSuit)
{
    const Row r{"a trump from 8-5-4", "QJ5.76.AKQ7654.", "7.32.98.8765432", "A6.AKQJT9.32.AK", "T98.854.JT.QJT9",
                "KT98.854.JT.QJT9", "K432...", {{kWest, "SK"}, {kNorth, "S2"}, {kEast, "S3"}, {kSouth, "S4"}},
                "H4", 2, {kWest, "SK"}, kDiamonds};
    Check(r);
}

// The same with West shorter in trumps than the dummy and an ace not yet
// led: the ace.
TEST(DefenderLeadPartnerNotedSuit, UnledAceCashedWhenDummyRuffsPartnersSuit)
{
    const Row r{"the club ace", "QJ5.765.KQ7654.", "7.32.JT98.76542", "A6.AKQJT9.2.AK3", "T98.84.A3.QJT98",
                "KT98.84.A3.QJT98", "K432...", {{kWest, "SK"}, {kNorth, "S2"}, {kEast, "S3"}, {kSouth, "S4"}},
                "CA", 2, {kWest, "SK"}, kDiamonds};
    Check(r);
}

// Early in the play, West's K-x-x of partner's noted diamonds over the
// dummy's Q-x-x, the ace still out: the king.
TEST(DefenderLeadPartnerNotedSuitLater, KingLedWhileAceOut)
{
    const Row r{"the diamond king", "QJ5.765.KQ7.Q54", "7.32.JT43.AJT98", "A6.AKQJT9.A2.76", "T98.84.9865.K32",
                "KT98.84.9865.K32", "K432...", {{kWest, "SK"}, {kNorth, "S2"}, {kEast, "S3"}, {kSouth, "S4"}},
                "DK", 2, {kWest, "SK"}, kDiamonds};
    Check(r);
}

namespace {

// Trick 1 was West's spade (the ace, or the king) with East's nine, the
// nine and seven East's high-low; West's lead to the last trick left
// spades as the suit chosen.
void FirstSpadeTrickWithEastsNine(i32 westRank)
{
    AllTricks.Tricks[1][1] = TrickCard(westRank, kSpades, kWest);
    AllTricks.Tricks[1][3] = TrickCard(8, kSpades, kEast);
    FirstPlays[kEast][kSpades][1] = TrickCard(8, kSpades, kEast);
    FirstPlays[kEast][kSpades][2] = TrickCard(6, kSpades, kEast);
    ChosenSuit = kSpades;
}
void SpadeAceFirstWithEastsNine() { FirstSpadeTrickWithEastsNine(kAce); }
void SpadeKingFirstWithEastsNine() { FirstSpadeTrickWithEastsNine(kKing); }

// West's king won trick 1 and its ace the second; the queen is left.
const Trick kKingThenAceWon{{kWest, "SA"}, {kNorth, "S6"}, {kEast, "S7"}, {kSouth, "SJ"}};

} // namespace

// South opened a notrump; East's high-low and the dummy's single spade
// leave the suit short outside: West cashes the master queen.
TEST(DefenderLeadAfterAceKing, MasterCashedAgainstNotrumpOpener)
{
    const Row r{"the spade queen", "2.KJ53.AK72.KQ", "T.72.JT6.98654", ".AQT98.Q54.AT3", "Q54.64.983.J72",
                "AKQ54.64.983.J72", "AKJ98763...", kKingThenAceWon, "SQ", 3, {kWest, "SK"}, 0, "4h", [] {
                    SpadeKingFirstWithEastsNine();
                    Auction.FirstBidNS = TCallRec{'1', 't', 'S'};
                }};
    Check(r);
}
// Three hearts after South's one heart, partner's noted spades, West's A-x-x
// of trumps, a singleton king in the dummy's six clubs and the points
// between West and the dummy: the singleton club.
TEST(DefenderLeadAfterAceKing, SingletonInDummysLongSuit)
{
    const Row r{"the singleton club king", "2.KQ5.AQ8752.K", "T.32.643.87654", ".JT987.JT9.T93", "Q54.A64.K.AQJ2",
                "AKQ54.A64.K.AQJ2", "AKJ98763...", kKingThenAceWon, "CK", 3, {kWest, "SK"}, kSpades, "3h", [] {
                    SpadeKingFirstWithEastsNine();
                    Auction.FirstBidNS = TCallRec{'1', 'h', 'S'};
                    // West's points as the deal's start counts them.
                    PointsOf(PointKind::HCP, kWest) = 23;
                }};
    const i32 kept = PointsOf(PointKind::HCP, kWest);
    Check(r);
    PointsOf(PointKind::HCP, kWest) = kept;
}

// Three hearts after South's one heart, West's ace lead and East's
// high-low, West's bare A-x of trumps: a low diamond through the dummy's
// K-Q, not the dummy's long clubs.
TEST(DefenderLeadAfterAceKing, SwitchThroughDummyAfterAceKing)
{
    const Row r{"the diamond two", "2.K53.AK765.KQ", "T.42.T42.86543", ".QJT987.QJ.AT9", "854.A6.983.J72",
                "AK854.A6.983.J72", "AKQJ9763...", kAceKingWon, "D2", 3, {kWest, "SA"}, 0, "3h", [] {
                    SpadeAceFirstWithEastsNine();
                    Auction.FirstBidNS = TCallRec{'1', 'h', 'S'};
                }};
    Check(r);
}

// Partner's low spade lead won by West's ace, the king cashed next, the
// dummy out of spades and West's clubs void: a high spade asking for
// diamonds, and diamonds noted as West's suit.
TEST(DefenderLeadAfterAceKing, VoidAskedForWithPartnersHighLow)
{
    const Row r{"a high spade asking for diamonds", "2.KJ53.AK72.KQ", "T.72.T.J987654", ".AQT98.Q5.AT32",
                "854.64.J98643.", "AK854.64.J98643.", "AKQJ9763...", kAceKingWon, "S8", 3, {kWest, "SA"}, 0, "4h",
                SpadeAceFirstWithEastsNine};
    Check(r);
    EXPECT_EQ(OwnSuitSlot(), kDiamonds);
}

// Four hearts, partner's two of spades won by East's ace and the king
// cashed, the dummy now void in spades with trumps: the suit is given up,
// and East over declarer with the bare trump ace and K-x-x of clubs
// against the dummy's ace cashes the trump ace.
TEST(DefenderLeadAfterAceKing, BareTrumpAceCashedOverDeclarer)
{
    const NTDefencePos p{{".KJ53.AQ4.KQ73", "854.A.K73.9865", ".QT9876.JT.AJT", "T9.42.98652.42"},
                         "AKQJ7632...",
                         {{kEast, "SK"}, {kSouth, "SQ"}, {kWest, "S6"}, {kNorth, "S7"}},
                         kEast,
                         3,
                         "4h"};
    EXPECT_EQ(DefenderLeadOf(p, "AK854.A.K73.9865", {kWest, "S2"},
                             [] {
                                 for (i32 k = 1; k <= 2; ++k) PlayedCards[kSpades][k].Seat = kEast;
                                 AllTricks.Tricks[1][1] = TrickCard(1, kSpades, kWest);
                                 AllTricks.Tricks[1][3] = TrickCard(kAce, kSpades, kEast);
                                 FirstPlays[kWest][kSpades][1] = TrickCard(1, kSpades, kWest);
                                 FirstPlays[kWest][kSpades][2] = TrickCard(5, kSpades, kWest);
                             }),
              "HA");
}

// Four hearts after South's one diamond: West overcalled and partner's
// second bid named clubs, where the dummy holds the bare king; West's ace
// and king of spades won with nothing left out, and West holds a single
// trump: a low club through to partner.
TEST(DefenderLeadAfterAceKing, UnderleadIntoPartnersSecondSuit)
{
    const TCallRec keptSecond = DealState.SecondBidEW;
    const WideChar keptOvercaller = OvercallerEW;
    const Row r{"the club two", "QT.K98.K.AKQJ5", ".42.QT97653.86", ".AQJT763.A.T42", "854.5.J842.973",
                "AK854.5.J842.973", "AKJ97632...", {{kWest, "SK"}, {kNorth, "S6"}, {kEast, "SJ"}, {kSouth, "S9"}},
                "C2", 3, {kWest, "SA"}, kDiamonds, "4h", [] {
                    AllTricks.Tricks[1][1] = TrickCard(kAce, kSpades, kWest);
                    FirstPlays[kEast][kSpades][1] = TrickCard(6, kSpades, kEast);
                    FirstPlays[kEast][kSpades][2] = TrickCard(kJack, kSpades, kEast);
                    Auction.FirstBidNS = TCallRec{'1', 'd', 'S'};
                    Auction.FirstBidEW = TCallRec{'1', 's', 'W'};
                    OvercallerEW = 'W';
                    DealState.SecondBidEW = TCallRec{'3', 'c', 'E'};
                }};
    Check(r);
    DealState.SecondBidEW = keptSecond;
    OvercallerEW = keptOvercaller;
}
