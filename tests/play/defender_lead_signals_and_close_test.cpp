// The last rules of the defender's lead in a heart contract by South (North
// the dummy), through the lead dispatcher: West won the last trick and
// leads. Partner's bid suit, the suit partner led, the unled aces against
// the dummy's singletons and the suit kept out for the closing rules.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/alert_flags.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/predicates.h"
#include "tests/support/hands.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/defender_lead_fixture.h"
#include "tests/support/defender_lead_rows.h"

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
    const char* Contract = "4h";
};

std::string LeadOfWest(const LeadRow& r)
{
    return DefenderLeadOf({{r.North, r.East, r.South, r.West}, r.Played, r.Last, kWest, r.TrickNo, r.Contract},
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

// West's lead at trick 2 after its ace of clubs won the first, no bids, with
// diamonds marked as West's side's long suit.
std::string DiamondsMarkedLeadOf(const std::array<const char*, 4>& hands, const char* westDealt)
{
    return DefenderLeadOf({{hands[0], hands[1], hands[2], hands[3]}, "..A432.", kClubAceWon, kWest, 2, "4h"},
                          westDealt, {0, ""}, [] {
                              Auction.FirstBidEW = kEmptyCall;
                              Auction.FirstBidNS = kEmptyCall;
                              MarkLongSuit(kDiamonds);
                          });
}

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

// West's K-Q-J of a suit the dummy still holds, nothing else to cash: the
// king.
TEST(DefenderLeadSignalsAndClose, TopOfKingQueenJack)
{
    const LeadRow r{"K-Q-J-3 of diamonds against the dummy's 5-2", "AK5.KT98.KQJ.52", "432.4.T9.T98764",
                    "QJT.AQJ765.65.A", "9876.32.87.KQJ3", "9876.32.A87.KQJ3", "..A432.", kClubAceWon, "DK"};
    Check(r);
}

// West's ace lead won the first trick, one club left and the dummy still
// holding clubs: the last club.
TEST(DefenderLeadSignalsAndClose, LastCardOfOwnOpeningSuit)
{
    const LeadRow r{"A-7 of clubs dealt", "AK4.KT98.KQJ.52", "32.4.T98.QJT876", "QJT.AQJ765.65.A",
                    "98765.32.7.K943", "98765.32.A7.K943", "..A432.",
                    {{kWest, "CA"}, {kNorth, "C4"}, {kEast, "C2"}, {kSouth, "C3"}}, "C7"};
    Check(r);
}

// Short of game, the first trick won with the nine, two aces dealt and Q-x
// of trumps: a low trump.
TEST(DefenderLeadSignalsAndClose, LowTrumpFromQueenSecondWithTwoAces)
{
    LeadRow r{"Q-3 of trumps in two hearts", "KQ5.KT98.KQJ.52", "432.2.AT.QJT876", "JT9.AJ7654.65.K",
              "A876.Q3.87.A943", "A876.Q3.987.A943", "..9432.",
              {{kEast, "C2"}, {kSouth, "C3"}, {kWest, "C9"}, {kNorth, "C4"}}, "H3"};
    r.Contract = "2h";
    Check(r);
}

// A-K of diamonds over the dummy's doubleton: the top of the two.
TEST(DefenderLeadSignalsAndClose, TopOfAceKingSuit)
{
    const LeadRow r{"A-K-4-3 of diamonds against the dummy's 5-2", "AK5.KT98.KQJ.52", "432.4.T9.QJT987",
                    "QJT.AQJ765.65.6", "9876.32.87.AK43", "9876.32.A87.AK43", "..A432.", kClubAceWon, "DA"};
    Check(r);
}

// Partner's spades over the opponents' three-level opening: at trick 2,
// West's doubleton ace of a suit nobody has led, the dummy holding it.
TEST(DefenderLeadSignalsAndClose, ShortAceCashedAfterPreempt)
{
    const LeadRow r{"A-5 of diamonds dealt, the dummy's 6-4-2", "Q4.KT98.KQJ.642", "AKJT32..T9.9873",
                    ".AQJ765.65.KQJT", "98765.432.87.A5", "98765.432.A87.A5", "..A432.", kClubAceWon, "DA",
                    {'3', 's', 'E'}, {'3', 'h', 'S'}};
    Check(r);
}

// In a slam, partner ruffed the second club and still has a trump: another
// club for a second ruff, the lower of the two.
TEST(DefenderLeadSignalsAndClose, AnotherClubForPartnersRuff)
{
    const std::string got =
        DefenderLeadOf({{"AKQ.KT98.KQ.K", "5432.5..QJT98", "JT6.AQJ76.JT.", "987.43.98.765"}, ".2.A765432.A432",
                        {{kEast, "D2"}, {kSouth, "D3"}, {kWest, "DA"}, {kNorth, "D4"}}, kWest, 4, "6h"},
                       "987.43.A985.A765", {kWest, "CA"}, [] {
                           Auction.FirstBidEW = kEmptyCall;
                           Auction.FirstBidNS = kEmptyCall;
                           RuffedBy(kEast, kClubs) = true;
                           ShowedOutOf(kEast, kClubs) = true;
                       });
    EXPECT_EQ(got, "C8");
}

// West's long diamonds marked as the side's long suit, the dummy's J-2
// below West's honours: diamonds go on, the low card from K-Q-10.
TEST(DefenderLeadSignalsAndClose, SidesMarkedLongSuitRun)
{
    const std::string got = DiamondsMarkedLeadOf(
        {"AK5.KT98.KQJ.J2", "6432.4.T9.76543", "QJT.AQJ765.65.A", "987.32.87.KQT98"}, "987.32.A87.KQT98");
    EXPECT_EQ(got, "D8");
}

// The same mark on A-J-10-9-8 of diamonds, the ace the master over the
// dummy's 3-2: the ace.
TEST(DefenderLeadSignalsAndClose, SidesMarkedLongSuitMasterCashed)
{
    const std::string got = DiamondsMarkedLeadOf(
        {"AK5.KT98.KQJ.32", "6432.4.T9.Q7654", "QJT.AQJ765.65.K", "987.32.87.AJT98"}, "987.32.A87.AJT98");
    EXPECT_EQ(got, "DA");
}

// A-K-Q of trumps: the top run is cashed, trumps or not.
TEST(DefenderLeadSignalsAndClose, AceKingQueenRunCashedEvenInTrumps)
{
    const LeadRow r{"A-K-Q of hearts against the dummy's 10-9-8", "AK5.T98.KQJ.765", "6432.2.T9.KQJT8",
                    "QJT.J76543.65.A", "987.AKQ.87.9432", "987.AKQ.A87.9432", "..A432.", kClubAceWon, "HA"};
    Check(r);
}

// The marked A-J-10-9-8 against the dummy's Q-3-2 with West out of trumps:
// the suit is left alone, the ace kept.
TEST(DefenderLeadSignalsAndClose, SidesMarkedLongSuitLeftWithoutTrumps)
{
    const std::string got = DiamondsMarkedLeadOf(
        {"AK.KT98.KQJ.Q32", "432.432.T9.7654", "QJT.AQJ765.65.K", "98765..87.AJT98"}, "98765..A87.AJT98");
    EXPECT_FALSE(got.empty());
    EXPECT_NE(got, "DA");
}

// Partner overcalled in spades; at trick 2 West cashes its A-K of trumps,
// which the dummy still holds.
TEST(DefenderLeadSignalsAndClose, AceKingOfTrumpsCashedAfterPartnersBid)
{
    const LeadRow r{"A-K-2 of hearts against the dummy's 10-9-8", "AK5.T98.KQJ.765", "6432.3.T9.KQJT8",
                    "QJT.QJ7654.65.A", "987.AK2.87.9432", "987.AK2.A87.9432", "..A432.", kClubAceWon, "HA",
                    {'1', 's', 'E'}, kSouthOneHeart};
    Check(r);
}

// Partner opened one diamond, the opponents jumped to three hearts and the
// dummy has four diamonds: West keeps its A-J-x-x of spades against the
// dummy's doubleton for later and leads a trump.
TEST(DefenderLeadSignalsAndClose, TrumpKeepingLongAceSuitAfterPreempt)
{
    const LeadRow r{"A-J-6-5 of spades, the dummy's K-4", "K4.T98.KQJ.Q765", "98732.4.T9.KJT8", "QT.AKQJ765.65.A",
                    "AJ65.32.87.9432", "AJ65.32.A87.9432", "..A432.", kClubAceWon, "H2",
                    {'1', 'd', 'E'}, {'3', 'h', 'S'}};
    Check(r);
    EXPECT_EQ(AvoidSuit, kSpades);
}

// Partner bid diamonds; West's king of clubs is the master after its ace
// won trick 1: the king, with diamonds planned as the suit to come.
TEST(DefenderLeadSignalsAndClose, MasterOfLastSuitCashedWithPartnersSuitPlanned)
{
    const LeadRow r{"A-K-7 of clubs dealt, the dummy's Q-J-8", "AK.KT98.QJ8.765", "5432.4.95.KQJT8",
                    "QJT.AQJ765.T6.A", "9876.32.K7.9432", "9876.32.AK7.9432", "..A432.", kClubAceWon, "CK",
                    {'1', 'd', 'E'}, kSouthOneHeart};
    Check(r);
    EXPECT_EQ(LeadPlan.DefSuit, kDiamonds);
    EXPECT_EQ(LeadPlan.DefSeat, kWest);
}

// The cascade's last rules, each row decided by the rule its comment names.
TEST(DefenderLeadSignalsAndClose, LastRulesOfTheCascade)
{
    const WestLeadRow rows[] = {
        // Spades kept out and the dummy void there, the dummy's singleton
        // club under West's unled ace: the ace is kept and West switches low
        // to the diamonds the dummy holds short of the king.
        {"a low diamond, the club ace kept", ".KQJT98.5.QJ62", "T987..KQJT.AK7", "A65.76.9432.T8", "QJ.5.A876.9543",
         "KQJ.A5.A876.9543", "K432.A432..", {{kWest, "HA"}, {kNorth, "H2"}, {kEast, "H3"}, {kSouth, "H4"}}, "D3", 3,
         {kWest, "SK"},
         [] {
             ClearDefenderLeadMemos();
             AvoidSuit = kSpades;
         }},
        // The dummy's singleton king of clubs won trick 1, its long suit the
        // trumps, West with A-Q of spades to come back to: a trump.
        {"a low trump against the dummy's ruffs", "J95.KQJ94..J76", "KT84.2.AT98.K9", "32.AT763.76.T8",
         "AQ76.85.J54.Q3", "AQ76.85.QJ54.AQ3", "..KQ32.A542",
         {{kNorth, "D2"}, {kEast, "D4"}, {kSouth, "D5"}, {kWest, "DA"}}, "H5", 3, {kWest, "CQ"},
         [] {
             ClearDefenderLeadMemos();
             PlayedCards[kClubs][1].Seat = kNorth;
         }},
        // Both opponents out of clubs and the dummy out of trumps: the top
        // of West's clubs.
        {"the club queen", "KJ6...AKJ97652", "5..AKJT986542.", "QT.KQJT8742..T", "87.96.Q73.Q843",
         "872.A96.Q73.Q843", "A9432.A53..", {{kSouth, "H3"}, {kWest, "HA"}, {kNorth, "S4"}, {kEast, "H5"}}, "CQ", 3,
         {kWest, "S2"},
         [] {
             ClearDefenderLeadMemos();
             ShowedOutOf(kNorth, kClubs) = ShowedOutOf(kSouth, kClubs) = ShowedOutOf(kNorth, kHearts) = true;
         }},
        // South opened three hearts, the dummy has two trumps, West Q-J-9 of
        // trumps, an unled ace and partner's encouraging eight: West keeps
        // its last spade and the last rules lead the discard choice's club.
        {"a low club, not the last spade", "KJ5.32.KQ4.AKQ9", "QT976.4.JT9.JT4", ".AKT8765.832.32", "4.QJ9.A765.8765",
         "A4.QJ9.A765.8765", "A832...", {{kWest, "SA"}, {kNorth, "S2"}, {kEast, "S8"}, {kSouth, "S3"}}, "C5", 2,
         {0, ""},
         [] {
             ClearDefenderLeadMemos();
             Auction.FirstBidNS = TCallRec{'3', 'h', 'S'};
             OvercallerNS = OvercallerEW = ' ';
         }},
        // No bids, West's ace lead won with two spades left: the opening
        // leader goes on with the suit.
        {"the low spade of the opening suit", "KJ5.32.KQ4.AKQ9", "QT96.4.JT9.JT54", ".AKT8765.832.32",
         "74.QJ9.A765.876", "A74.QJ9.A765.876", "A832...", {{kWest, "SA"}, {kNorth, "S2"}, {kEast, "S8"}, {kSouth, "S3"}},
         "S4", 2, {0, ""}, [] { ClearDefenderLeadMemos(); }},
    };
    for (const WestLeadRow& r : rows) CheckWestLead(r);
}

// Partner's ace lead of spades kept out since, partner's low club won by
// West's ace under the dummy's jack: West's Q-x-x of spades over the
// dummy's J-x-x, low, with spades planned again.
TEST(DefenderLeadSignalsAndClose, QueenSuitLedAfterPartnersAceLeadKeptOut)
{
    const WestLeadRow r{"a low spade from the queen", "J98.KJ7.JT.K54", "KT7.4.K9.AQJT6", ".AQT853.65.932",
                        "Q54.962.Q87.87", "Q654.962.AQ87.87", "A632..A432.",
                        {{kEast, "C2"}, {kSouth, "C3"}, {kWest, "CA"}, {kNorth, "C4"}}, "S4", 3, {kEast, "SA"},
                        [] {
                            ClearDefenderLeadMemos();
                            AvoidSuit = kSpades;
                        }};
    CheckWestLead(r);
    EXPECT_EQ(PlanSuits[1], kSpades);
    EXPECT_EQ(AvoidSuit, 0);
}

namespace {

// A position for the rules after partner's bid, called directly: West on
// lead after the last trick, partner East the bidder of EastWest.
struct BidSuitRow {
    const char* Name;
    WestLeadRow Pos;
    TCallRec EastWest;
    const char* Want;  // "none" when the rules decide nothing
    const char* Contract = "4h";
};

std::string PartnerSignalLeadOf(const BidSuitRow& r, i32& avoided)
{
    const WestLeadRow& p = r.Pos;
    SetDefenderLead({{p.North, p.East, p.South, p.West}, p.Played, p.Last, kWest, p.TrickNo, r.Contract},
                    p.WestDealt, p.Opening);
    ClearDefenderLeadMemos();
    Auction.FirstBidEW = r.EastWest;
    Auction.FirstBidNS = kSouthOneHeart;
    MichaelsBidder = ' ';
    if (p.Prepare) p.Prepare();
    bool done = false;
    PartnerSignalLeadRules(avoided, done);
    return ChosenLeadOf(kWest, done);
}

const Trick kPartnersLowClubWon{{kEast, "C2"}, {kSouth, "C3"}, {kWest, "CA"}, {kNorth, "C4"}};

} // namespace

// Partner bid (spades unless the row says otherwise); each row is decided by
// the rule of partner's bid suit its comment names.
TEST(DefenderLeadSignalsAndClose, PartnersBidSuitRules)
{
    const BidSuitRow rows[] = {
        // Trick 2, West's A-K of diamonds, which the dummy holds: cashed even
        // with diamonds kept out so far.
        {"the diamond ace", {"", "QJ3.KJ7.KJ.QJ53", "AKT987..QT8.T98", "62.AQT95432.5.4", "54.86.976.AK762",
                             "54.86.A976.AK762", "..A432.", kPartnersLowClubWon, "", 2, {0, ""},
                             [] { AvoidSuit = kDiamonds; }},
         {'1', 's', 'E'}, "DA"},
        // West's king lead held, then its ace of clubs: back to the spades.
        {"back to the king lead", {"", "J96.KJ7.KJ.AJ5", "AT7..QT86.KQT9", ".AQT95432.5.84", "Q54.86.97.7632",
                                   "KQ54.86.A97.7632", "K832..A432.", {{kWest, "CA"}, {kNorth, "C4"}, {kEast, "C2"}, {kSouth, "C3"}},
                                   "", 3, {kWest, "SK"}},
         {'1', 's', 'E'}, "S4"},
        // Partner, the club bidder, led the spade king, overtaken by West's
        // ace from three: the low spade back.
        {"the low spade under partner's king", {"", "QJ6.KJ7.AKJ.J53", "T987..QT854.AKT", ".AQT95432.2.984",
                                                "54.86.9763.Q762", "A54.86.9763.Q762", "AK32...",
                                                {{kEast, "SK"}, {kSouth, "S2"}, {kWest, "SA"}, {kNorth, "S3"}}, "", 2, {0, ""}},
         {'1', 'c', 'E'}, "S4"},
        // Partner's three-spade preempt, the dummy's 10-6-3 of spades: back
        // to the opening clubs.
        {"a low club after partner's preempt", {"", "T63.KJ7.KJ.QJ54", "AKQJ987..QT8.T9", "2.AQT95432.5.A8",
                                                "54.86.976.K7632", "54.86.A976.K7632", "..A432.", kPartnersLowClubWon,
                                                "", 2, {0, ""}},
         {'3', 's', 'E'}, "C6"},
        // The same after partner's two spades: a low spade.
        {"a low spade after partner's two-bid", {"", "T63.KJ7.KJ.QJ54", "AKQJ987..QT8.T9", "2.AQT95432.5.A8",
                                                 "54.86.976.K7632", "54.86.A976.K7632", "..A432.",
                                                 kPartnersLowClubWon, "", 2, {0, ""}},
         {'2', 's', 'E'}, "S4"},
        // Three hearts, partner the diamond bidder: West's ace of clubs won
        // the second trick over partner's encouraging eight, its king now
        // the master with clubs short all round: the king.
        {"the club king", {"", "KJ5.J72.QJ9.AJ", "QT6..T76.KT975", "4.AKQT853.2.62", "87.964.K5.Q843",
                           "872.964.AK5.Q843", "A932..A843.", {{kSouth, "C3"}, {kWest, "CA"}, {kNorth, "C4"}, {kEast, "C8"}},
                           "", 3, {kWest, "S2"}},
         {'1', 'd', 'E'}, "CK", "3h"},
        // Partner's two spades and its ace lead, West's Q-J-x there over the
        // dummy's 10-9-8: the king of West's K-J-x-x of diamonds, the dummy's
        // short suit.
        {"the diamond king through the dummy's doubleton",
         {"", "T98.KJ7.KJ9.32", "K765..T86.AQT9", ".AQT85432..876", "QJ.96.Q73.KJ54", "QJ4.96.AQ73.KJ54",
          "A432..A542.", {{kEast, "C2"}, {kSouth, "C5"}, {kWest, "CA"}, {kNorth, "C4"}}, "", 3, {kEast, "SA"}},
         {'2', 's', 'E'}, "DK"},
        // Trick 7, the dummy without trumps and with the ace of partner's
        // spades, nobody's top diamond the master and nothing to cash: a
        // low diamond, the suit West won the last trick in.
        {"the low diamond under the dummy's spade ace",
         {"", "A6..J98.QJ", "KQ8..K4.KT", "T.KQT.65.9", "54.9.Q7.84", "5432.98.Q73.A864",
          "J9732.AJ8765432.AT32.A76532", {{kSouth, "D2"}, {kWest, "DA"}, {kNorth, "D3"}, {kEast, "D5"}}, "", 7,
          {kWest, "S2"}},
         {'1', 's', 'E'}, "D4"},
    };
    for (const BidSuitRow& r : rows) {
        SCOPED_TRACE(r.Name);
        i32 avoided = 0;
        EXPECT_EQ(PartnerSignalLeadOf(r, avoided), r.Want);
    }
}

// Trick 5, the dummy's singleton club under West's king, the ace gone and
// the opponents still following: the king.
TEST(DefenderLeadSignalsAndClose, MasterCashedThroughDummysSingleton)
{
    const WestLeadRow r{"the club king", "KJ5.J72.4.KJ", "QT6..QJT.AT9", "4.KQT8.96.52", "87.9.K73.Q84",
                        "872.A96.K73.Q843", "A932.A6543.A852.763",
                        {{kSouth, "H3"}, {kWest, "HA"}, {kNorth, "H4"}, {kEast, "H5"}}, "CK", 5, {kWest, "S2"},
                        [] {
                            ClearDefenderLeadMemos();
                            PlayCounts.TricksNS = 3;
                        }};
    CheckWestLead(r);
}

// West led from K-8-7-4 of spades, partner's jack falling under South's ace;
// at trick 5 the dummy's singleton spade is under West's king: the low
// spade, keeping the king over declarer.
TEST(DefenderLeadSignalsAndClose, LowSpadeKeptUnderTheKingThroughDummysSingleton)
{
    const WestLeadRow r{"the spade seven", "5.J72.KJ.KJ9", "QT6..QT9.AT7", "93.KQT8.65.6", "K87.9.73.Q84",
                        "K874.A96.73.Q842", "AJ42.A6543.A842.532",
                        {{kSouth, "H3"}, {kWest, "HA"}, {kNorth, "H4"}, {kEast, "H5"}}, "S7", 5, {kWest, "S4"},
                        [] {
                            ClearDefenderLeadMemos();
                            PlayCounts.TricksNS = 3;
                            const i32 seats[] = {kWest, kNorth, kEast, kSouth};
                            const i32 ranks[] = {3, 1, kJack, kAce};
                            for (i32 k = 0; k < 4; ++k) {
                                AllTricks.Tricks[1][k + 1].Seat = seats[k];
                                AllTricks.Tricks[1][k + 1].Suit = kSpades;
                                AllTricks.Tricks[1][k + 1].Rank = ranks[k];
                            }
                            AllTricks.Winner[1] = kSouth;
                        }};
    CheckWestLead(r);
}
