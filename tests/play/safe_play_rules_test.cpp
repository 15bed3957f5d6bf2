// The declaring side's safety plays: South declares (North the dummy) and
// is on lead unless a row puts North on lead; the opponents' cards are
// out. Each row names the rule that decides it, the card led and the plan
// the rule records. A second table follows the plan through partner's
// next lead and dummy's third-hand card.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// The cards a seat now holds, written as a hand; its dealt hand stays.
void HoldNow(i32 seat, const std::string& text)
{
    static const std::string ranks = "23456789TJQKA";
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k) Hands[seat][s][k] = TCardRec{};
    i32 suit = 1, slot = 0;
    for (char ch : text) {
        if (ch == '.') {
            ++suit, slot = 0;
            continue;
        }
        TCardRec& c = Hands[seat][suit][++slot];
        c.Rank = static_cast<i32>(ranks.find(ch)) + 1;
        c.Suit = suit;
        c.Seat = seat;
    }
}

void ClearPlans()
{
    SafePlayPlan = TSafePlayPlanRec{};
    PlanSuits = {};
    FinesseSuit = 0;
    LeadPlan = TLeadPlanRec{};
    SuitMemo = 0;
    AQTenaces = {};
    SolidTrumps = false;
    OpeningLd = TOpeningLdRec{};
    SavedSeat = 3;
    CurSuit = ChosenSuit = ChosenCardIdx = CurCardIdx = 0;
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
}

std::string PlanText()
{
    if (SafePlayPlan.Suit == 0) return "-";
    std::string t(1, "SHCD"[SafePlayPlan.Suit - 1]);
    t += std::to_string(SafePlayPlan.Seat);
    t += static_cast<char>(SafePlayPlan.CardA);
    t += std::to_string(SafePlayPlan.Rounds);
    t += static_cast<char>(SafePlayPlan.CardB);
    return t;
}

struct Row {
    const char* Name;
    const char* Call;
    const char* South;  // dealt
    const char* North;
    const char* Played = "";
    i32 Leader = 3;
    // What the start of play and earlier tricks leave besides the cards.
    void (*Setup)() = nullptr;
    const char* Want = "none";    // the card led
    const char* Plan = "-";       // the safety-play plan afterwards
    i32 Finesse = 0;              // FinesseSuit afterwards
    i32 PlanSuit = 0;             // PlanSuits[0] afterwards
};

void RunRow(const Row& r)
{
    SCOPED_TRACE(r.Name);
    SouthLeadsAsDeclarer(r.Call, r.South, r.North, r.Played, 2);
    ClearPlans();
    if (r.Setup) r.Setup();
    SeatToPlay(r.Leader);
    SavedSeat = r.Leader;
    bool done = false;
    SafePlayRules(done);
    EXPECT_EQ(ChosenLeadOf(r.Leader, done), r.Want);
    EXPECT_EQ(PlanText(), r.Plan);
    EXPECT_EQ(FinesseSuit, r.Finesse);
    EXPECT_EQ(PlanSuits[0], r.PlanSuit);
}

void MarkSpadesAndHeartsLong()
{
    LongSuitMarksNS.Suits[1].Marked = true;
    LongSuitMarksNS.Suits[2].Marked = true;
}
void MarkSpadesLong() { LongSuitMarksNS.Suits[1].Marked = true; }
void BasicLevel() { Prefs.Basic = 1, Prefs.Advanced = 0; }
void HighOpeningLead() { OpeningLd.Rank = kQueen, OpeningLd.Suit = 3; }
// The second lead of the ten-eight-seven trump plan: the ten went, and
// partner is down to its king.
void TenPlanUnderway()
{
    SafePlayPlan = TSafePlayPlanRec{1, 3, 1, 'L', 'L'};
    HoldNow(3, "A87.2");
    HoldNow(1, "K.A");
}
// All of the opponents' trumps (hearts) are gone.
void HeartsDrawn()
{
    TrumpsPlayedEW = 13 - SideSuitLenOf(2);
    TrumpsPlayedNS = 0;
}
void SixTrumpsNineOutOfSlam() { MarkSpadesAndHeartsLong(); }
// Ten solid spades, the opponents' three drawn.
void SolidSpadesDrawn()
{
    SolidTrumps = true;
    TrumpsPlayedEW = 3;
    TrumpsPlayedNS = 0;
}

} // namespace

// Notrump: the rules that can fire without trumps.
TEST(SafePlayRules, NotrumpHoldings)
{
    const Row rows[] = {
        {"4-4 under partner's K-J-9: low, two low rounds planned", "3t", "A432.2", "KJ95.A", "", 3, nullptr, "S2",
         "S3L2L"},
        {"A-9 four opposite K-J five: a suit-contract plan only", "3t", "A932.KQ2", "KJ765.AJ3", "", 3, nullptr, "none"},
        {"6-3 under K-J-9 with no master outside partner: nothing", "3t", "A32.2", "KJ9654.3", "", 3, nullptr, "none"},
        {"6-3 under K-J-9 with partner's master outside: low", "3t", "A32.2", "KJ9654.A", "", 3, nullptr, "S2",
         "S3L2L"},
        {"jack opposite A-T-9-x: the jack for a finesse", "3t", "J2.2", "AT94.3", "", 3, nullptr, "SJ", "-", 1},
        {"the queen already played: no finesse", "3t", "J2.2", "AT94.3", "Q...", 3, nullptr, "none"},
        {"king doubleton opposite A-J-T-9-8-x, partner's entry: the low card", "3t", "K2.2", "AJT983.A", "", 3,
         nullptr, "S2", "-", 1},
        {"king doubleton without an entry: nothing", "3t", "K2.2", "AJT983.3", "", 3, nullptr, "none"},
        {"dummy's Q-x-x under declarer's A-K-T: the queen", "3t", "AKT94.2", "Q32.3", "", 1, nullptr, "SQ", "-", 0,
         1},
        {"declarer's Q-x-x under dummy's A-K-T: not the declarer's rule", "3t", "Q32.2", "AKT94.3", "", 3, nullptr,
         "none"},
        {"K-Q-T-9 six long, the ace and jack out: the top card", "3t", "KQT965.2", "32.3", "", 3, nullptr, "SK", "-",
         0, 1},
        {"the same at the Basic level: nothing", "3t", "KQT965.2", "32.3", "", 3, BasicLevel, "none"},
        {"doubleton opposite A-K-Q-T-x, partner no entry: low, high plan", "3t", "32.2", "AKQT5.3", "", 3,
         MarkSpadesLong, "S2", "S3H4H"},
        {"A-Q-x-x opposite x-x-x-x: low, partner carries the plan", "3t", "AQ32.2", "9876.3", "", 3, nullptr, "S2",
         "S1L1L"},
        {"x-x-x-x opposite A-Q-x-x: the top card, CurSeat carries it", "3t", "9876.2", "AQ32.3", "", 3, nullptr,
         "S9", "S3L1L"},
        {"K-J-x-x opposite A-9-x-x, the queen and ten out: the king", "3t", "KJ54.2", "A932.3", "", 3, nullptr, "SK",
         "S3L2L"},
        {"Q-J-x-x opposite A-x-x-x after a high opening lead: low, partner's lead plan", "3t", "QJ32.2", "A654.3",
         "", 3, HighOpeningLead, "S2"},
        {"the same after a low opening lead: nothing", "3t", "QJ32.2", "A654.3", "", 3, nullptr, "none"},
        {"A-x-x-x opposite Q-J five, the king out: cross to partner's ace first", "3t", "A432.2", "QJ765.A", "", 3,
         nullptr, "H2", "S3H2b"},
        {"Q-x-x opposite A-T-9 seven: low toward partner, two rounds planned", "3t", "Q32.2", "AT98765.3", "", 3,
         nullptr, "S2", "S3L2L"},
    };
    for (const Row& r : rows) RunRow(r);
}

// Suit contracts: the trump plans and the rules gated on the trumps.
TEST(SafePlayRules, SuitContractHoldings)
{
    const Row rows[] = {
        {"A-9 four opposite K-J five: low, the plan recorded", "4h", "A932.KQ2", "KJ765.AJ3", "", 3, nullptr, "S2",
         "S3L2L"},
        {"both spades and clubs fit: spades first", "4h", "A932.KQ2.A932", "KJ765.AJ3.KJ765", "", 3, nullptr, "S2",
         "S3L2L"},
        {"a 4-4 plan already running in spades: clubs wait", "4h", "A932.KQ2.A932", "KJ765.AJ3.KJ765", "", 3,
         [] { SafePlayPlan = TSafePlayPlanRec{1, 1, 2, 'L', 'L'}; }, "none", "S1L2L"},
        {"six spades, partner's running hearts: the top trump first", "6s", "AK32..2", "QJ5.AKQJT2", "", 3,
         SixTrumpsNineOutOfSlam, "SA", "-", 0, 1},
        {"the same at four spades: nothing", "4s", "AK32..2", "QJ5.AKQJT2", "", 3, SixTrumpsNineOutOfSlam, "none"},
        {"K/A-T-8-7 of trumps, partner's K-x-x-x: the ten, one round planned", "4s", "AT87.2", "K432.A", "", 3,
         nullptr, "ST", "S3L1L"},
        {"the same below the Advanced level: nothing", "4s", "AT87.2", "K432.A", "", 3, BasicLevel, "none"},
        {"the ten gone and partner down to the king: the lowest trump", "4s", "AT87.2", "K432.A", "T54..", 3,
         TenPlanUnderway, "S7", "S3L1L", 0, 1},
        {"the jack doubleton under A-T-9-x, trumps drawn: the jack", "4h", "J2.AKQ", "AT94.J32", "", 3, HeartsDrawn,
         "SJ", "-", 1},
        {"Q-J-x-x opposite A-x-x-x, trumps drawn: the top of the sequence, a finesse planned", "4h", "QJ32.AKQ",
         "A654.J32", "", 3, HeartsDrawn, "SJ", "-", 1, 1},
        {"the same with trumps out: nothing", "4h", "QJ32.AKQ", "A654.J32", "", 3, nullptr, "none"},
        {"six spades, ten solid drawn: the top of a suit for partner to ruff, the plan on the ace suit", "6s",
         "AKQ2.A32.AKQ3", "JT9876.987654..A", "", 3, SolidSpadesDrawn, "CA", "H3b0b", 0, 3},
        {"the same with a trump out: nothing", "6s", "AKQ2.A32.AKQ3", "JT9876.987654..A", "", 3, nullptr, "none"},
        {"a short trump ace in a nine-card fit, the king and ten out: the ace", "4s", "A32.32.2", "QJ9876.54.3", "", 3,
         nullptr, "SA"},
    };
    for (const Row& r : rows) RunRow(r);
}

// The plan carried on: partner's next low lead in the plan suit, and
// dummy's third-hand card when the suit is led.
TEST(SafePlayRules, PlanCarriedOn)
{
    // Partner's turn to lead: North holds the plan suit, South recorded it.
    SouthLeadsAsDeclarer("3t", "A32.2", "KJ95.A");
    ClearPlans();
    SafePlayPlan = TSafePlayPlanRec{1, 3, 2, 'L', 'L'};
    SeatToPlay(1);
    bool done = false;
    SafePlayLowToPartner(done);
    EXPECT_EQ(ChosenLeadOf(1, done), "S5");
    EXPECT_EQ(PlanText(), "S3L2L");

    // North recorded it itself: partner's rule does not lead for it.
    SafePlayPlan.Seat = 1;
    done = false;
    SafePlayLowToPartner(done);
    EXPECT_FALSE(done);

    struct Case {
        const char* Name;
        i32 Rounds;
        Trick Cards;
        const char* Want;  // the card the cursors name, "no" when the plan does not apply
    } cases[] = {
        {"an opponent wins low: dummy's second card", 2, {{3, "S2"}, {4, "S7"}}, "SJ"},
        {"an opponent's card over dummy's second: no", 2, {{3, "S2"}, {4, "SA"}}, "no"},
        {"partner wins and the opponent followed: no", 1, {{3, "SQ"}, {4, "S7"}}, "no"},
        {"partner wins and the opponent showed out: dummy's top", 1, {{3, "SQ"}, {4, "H7"}}, "SK"},
        {"another suit led: no", 2, {{3, "H2"}, {4, "H7"}}, "no"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetTable({"3t", 3, {"KJ95.A", "", "Q32.2", ""}, "", c.Cards, 1});
        SafePlayPlan = TSafePlayPlanRec{1, 1, c.Rounds, 'L', 'L'};
        CurSeat = 1;
        const bool follows = SafePlayPlanCard();
        EXPECT_EQ(follows ? CursorCardText() : std::string("no"), c.Want);
    }
}
