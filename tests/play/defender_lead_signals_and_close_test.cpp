// The last rules of the defender's lead in a heart contract by South (North
// the dummy), through the lead dispatcher: West won the last trick and
// leads. Partner's bid suit, the suit partner led, the unled aces against
// the dummy's singletons and the suit kept out for the closing rules.
#include <gtest/gtest.h>

#include <string>

#include "core/alert_flags.h"
#include "core/state.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/predicates.h"
#include "tests/support/hands.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/defender_lead_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick = std::vector<std::pair<i32, const char*>>;

struct LeadRow {
    const char* Name;
    const char* North;  // held now
    const char* East;
    const char* South;
    const char* West;
    const char* WestDealt;
    const char* Played;
    Trick Last;         // the last trick, in the order played
    const char* Want;   // the card led; "!S" when the lead must not be a spade (any suit letter)
    TCallRec EastWest = kEmptyCall;   // the defenders' first bid
    TCallRec NorthSouth = kEmptyCall; // the declaring side's first bid
    i32 TrickNo = 2;
    std::pair<i32, const char*> Opening = {0, ""};
    WideChar Michaels = ' ';
};

std::string LeadOfWest(const LeadRow& r)
{
    return DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, "4h"},
                          r.WestDealt, r.Opening, [&r] {
                              Auction.FirstBidEW = r.EastWest;
                              Auction.FirstBidNS = r.NorthSouth;
                              MichaelsBidder = r.Michaels;
                          });
}

void Check(const LeadRow& r)
{
    SCOPED_TRACE(r.Name);
    const std::string got = LeadOfWest(r), want = r.Want;
    if (want[0] != '!') EXPECT_EQ(got, want);
    else EXPECT_TRUE(!got.empty() && got[0] != want[1]) << got;
}

const Trick kClubAceWon{{kEast, "C2"}, {kSouth, "C3"}, {kWest, "CA"}, {kNorth, "C4"}};
constexpr TCallRec kEastTwoDiamonds{'2', 'd', 'E'};
constexpr TCallRec kSouthFourHearts{'4', 'h', 'S'};
constexpr TCallRec kSouthOneHeart{'1', 'h', 'S'};

} // namespace

// Partner opened two diamonds and the dummy holds a small singleton there:
// West's lowest diamond, even from K-Q. (Partner marked as the
// Michaels bidder keeps the later reads of partner's suit out of it.)
TEST(DefenderLeadSignalsAndClose, LowCardOfPartnersBidSuit)
{
    const LeadRow rows[] = {
        {"K-Q-3 against the dummy's seven, before the ace of spades: the three", "4.KT9876.KQJ6.7", "32.4.T9.AJT8654",
         "KQJT5.AQJ5.5.92", "A9876.32.87.KQ3", "A9876.32.A87.KQ3", "..A432.", kClubAceWon, "D3", kEastTwoDiamonds, kSouthFourHearts, 2, {0, ""}, 'E'},
    };
    for (const LeadRow& r : rows) Check(r);
}

// Partner's queen lead taken by West's ace, the king still out and the
// dummy's top below it: spades are kept out from now on.
TEST(DefenderLeadSignalsAndClose, PartnersQueenSuitGivenUp)
{
    const LeadRow r{"A-5-4 dealt, the dummy's J-10-6", "JT6.KT98.KQJ.76", "987.4.T93.AQJT8", "K.AQJ765.652.K2",
                    "54.32.A874.9543", "A54.32.A874.9543", "AQ32...",
                    {{kEast, "SQ"}, {kSouth, "S2"}, {kWest, "SA"}, {kNorth, "S3"}}, "!S"};
    Check(r);
    EXPECT_EQ(AvoidSuit, kSpades);
}

// West's master of partner's bid suit: cash it.
TEST(DefenderLeadSignalsAndClose, MasterOfPartnersSuitCashed)
{
    const LeadRow r{"A-9-4-3 of diamonds, the dummy's 7-5", "AK5.KT98.KQJ.75", "432.4.T9.KQJT86", "QJT.AQJ765.65.2",
                    "9876.32.87.A943", "9876.32.A87.A943", "..A432.", kClubAceWon, "DA", kEastTwoDiamonds,
                    kSouthOneHeart};
    Check(r);
}

// The dummy's A-K of partner's suit: keep out of it for the rest of the
// lead; with partner the Michaels bidder the suit is not partner's own and
// nothing is kept out.
TEST(DefenderLeadSignalsAndClose, DummysAceKingOfPartnersSuitAvoided)
{
    LeadRow r{"the dummy's A-K-5", "Q54.KT98.KQ.AK5", "32.4.T96.QJT876", "AKJT.AQJ765.J5.",
              "9876.32.87.9432", "9876.32.A87.9432", "..A432.", kClubAceWon, "", kEastTwoDiamonds, kSouthOneHeart};
    LeadOfWest(r);
    EXPECT_EQ(AvoidSuit, kDiamonds);
    r.Michaels = 'E';
    LeadOfWest(r);
    EXPECT_EQ(AvoidSuit, 0);
}

// An unled ace where the dummy holds one card and trumps: cash it before the
// dummy can ruff.
TEST(DefenderLeadSignalsAndClose, AceCashedBeforeDummysSingletonGoes)
{
    const LeadRow r{"A-9-4-3 of diamonds against the dummy's singleton", "AK54.KT98.KQJ.7", "32.4.T9.KQJT865",
                    "QJT.AQJ765.65.2", "9876.32.87.A943", "9876.32.A87.A943", "..A432.", kClubAceWon, "DA"};
    Check(r);
}

// Partner's king lead won, then West's ace of the switch: back to partner's
// suit, the lowest card.
TEST(DefenderLeadSignalsAndClose, PartnersKingLeadReturned)
{
    const LeadRow r{"7-6-5 of spades left", "J98.KT98.KQJ.7", "QT.4.T9.AQJT86", "A.AQJ765.65.K2",
                    "765.32.87.9543", "7652.32.A87.9543", "K432..A432.",
                    {{kEast, "C2"}, {kSouth, "C3"}, {kWest, "CA"}, {kNorth, "C4"}}, "S5", kEmptyCall, kEmptyCall, 3,
                    {kEast, "SK"}};
    Check(r);
}

// Called directly, the rules of partner's suit hand the suit they keep out
// back through the caller's avoided suit, and decide nothing there.
TEST(DefenderLeadSignalsAndClose, AvoidedSuitHandedBackToTheCaller)
{
    const LeadRow r{"the dummy's A-K-5", "Q54.KT98.KQ.AK5", "32.4.T96.QJT876", "AKJT.AQJ765.J5.",
                    "9876.32.87.9432", "9876.32.A87.9432", "..A432.", kClubAceWon, "", kEastTwoDiamonds,
                    kSouthOneHeart};
    SetNTDefence({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, "4h"});
    SetDealtHandSHCD(kWest, r.WestDealt);
    SeatToPlay(kWest);
    ClearDefenceSuitSlots();
    Auction.FirstBidEW = r.EastWest;
    Auction.FirstBidNS = r.NorthSouth;
    MichaelsBidder = ' ';
    CurSuit = LeadCard.Suit;
    i32 avoided = 0;
    bool done = false;
    PartnerSignalLeadRules(avoided, done);
    EXPECT_EQ(avoided, kDiamonds);
    EXPECT_EQ(AvoidSuit, kDiamonds);
    EXPECT_FALSE(done);
}
