// The mid-play cascade's first-group rules for partner's voids and ruffs,
// cashing leads, trump positions and the strong suit, each block called
// directly with the entry values the cascade takes. North declares spades
// and is on lead after the side has won every trick, the last with North's
// club ace; South is the dummy; every card not in the two hands or played
// is the opponents'.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void NorthToLead(const char* contract, i32 tricks, const std::string& north, const std::string& south, i32 trumpsGone,
                 const std::string& east = "...")
{
    NorthToLeadAfterAce(contract, tricks, north, south, east, trumpsGone, kClubs, false);
}

const char* StepName(MidStep s)
{
    switch (s) {
    case MidStep::Next: return "next";
    case MidStep::ToLongSuitBlock: return "long-suit block";
    case MidStep::ToRuffRules: return "ruff rules";
    case MidStep::ToClosing: return "closing";
    }
    return "?";
}

// Runs the partner-void and cashing block; the card chosen and the step.
std::string RunVoidCashBlock(MidStep& step)
{
    bool done = false;
    const TMidLeadFacts f = TakeMidLeadFacts();
    step = MidPartnerVoidCashRules(done, f);
    return NorthChoice(done);
}

std::string RunRuffTrumpBlock(MidStep& step)
{
    bool done = false;
    const TMidLeadFacts f = TakeMidLeadFacts();
    step = MidPartnerRuffTrumpRules(done, f);
    return NorthChoice(done);
}

// North's dealt trumps (BidHand): the ace, since played, on top of the
// four it holds now.
void NorthWasDealtTheTrumpAce()
{
    for (i32 k = 5; k >= 2; --k) BidHand[kSpades][k] = BidHand[kSpades][k - 1];
    BidHand[kSpades][1] = TCardRec{kAce, kSpades};
}

} // namespace

// Before the cashing test: partner out of trumps takes the master of its
// void suit; partner's single trump takes North's singleton there, or with
// no singleton a low card of the void suit for the ruff.
TEST(MidPartnerVoidLeads, VoidSuitLeadsBeforeCashing)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"partner out of trumps: the master of its void", "AK32.AK2.32.A432", ".Q.AKQJT9876.", "DA"},
        {"partner's single trump: North's singleton", "AK32.AK32.5432.4", "5.Q.AKQJT9876.", "D4"},
        {"partner's single trump: a low card of the void", "AK32.AK2.32.A432", "5.Q.AKQJT9876.", "D2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, c.North, c.South, 0);
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunVoidCashBlock(step), c.Want);
        EXPECT_STREQ(StepName(step), "next");
    }
}

// A decided lead is left alone: the block neither chooses nor jumps.
TEST(MidPartnerVoidLeads, DecidedLeadLeftAlone)
{
    NorthToLead("4s", 3, "AK32.AK2.32.A432", ".Q.AKQJT9876.", 0);
    bool done = true;
    ChosenSuit = kHearts;
    ChosenCardIdx = 1;
    const TMidLeadFacts f = TakeMidLeadFacts();
    EXPECT_EQ(MidPartnerVoidCashRules(done, f), MidStep::Next);
    EXPECT_EQ(MidPartnerRuffTrumpRules(done, f), MidStep::Next);
    EXPECT_EQ(ChosenSuit, kHearts);
}



// The trump ace gone with the queen and jack out: North's running suit
// beside partner's short holding becomes the plan, low toward partner's
// shorter honour, else from the top.
TEST(MidPartnerVoidLeads, RunningSuitOnceTheTrumpAceIsGone)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"A-K-Q-J-x opposite a small doubleton: the ace", "KT32.AKQJ5.32.32", "9876.43.AKQJ.AK5", 1, "HA"},
        {"A-Q-J-x opposite the king doubleton: low to it", "KT32.AQJ5.432.32", "9876.K4.AKQJ.AK5", 1, "H5"},
        {"the trump ace not played", "KT32.AKQJ5.32.32", "9876.43.AKQJ.AK5", 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, c.North, c.South, c.TrumpsGone);
        CurSuit = kSpades;
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunVoidCashBlock(step), c.Want);
        EXPECT_STREQ(StepName(step), "next");
        EXPECT_EQ(PlanSuits[0], std::string(c.Want) == "none" ? 0 : kHearts);
    }
}

// A suit to cash found: its top card, and the rest of the side-suit rules
// give way to the long-suit block.
TEST(MidPartnerVoidLeads, CashingSuitGoesStraightToTheLongSuitBlock)
{
    NorthToLead("4s", 3, ".AKQ.5432.765432", "AKQJT..AKQJ6.AKQ", 0);
    MidStep step = MidStep::Next;
    EXPECT_EQ(RunVoidCashBlock(step), "HA");
    EXPECT_STREQ(StepName(step), "long-suit block");
}

// Partner void in the short weak suit and able to ruff it, North holding
// the master of the suit that won: with one higher trump out and partner's
// doubleton there, a low card for the ruff (the ruffing plan done);
// otherwise the master again. Both go straight to the long-suit block.
TEST(MidPartnerVoidLeads, RuffInTheShortWeakSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 ShortWeak;
        const char* Want;
        const char* Step;
        bool RuffPlanAfter;
    } cases[] = {
        {"partner's doubleton club: the low diamond to ruff", "JT98.AKQJT9.54.", kDiamonds, "D2", "long-suit block", false},
        {"partner's three clubs: the club master", "JT98.AKQJT9.654.", kDiamonds, "CA", "long-suit block", true},
        {"the short weak suit not partner's void", "JT98.AKQJT9.54.", kHearts, "none", "next", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "KQ32.432.AK3.432", c.South, 0, "A...");
        SetPlayed("7654...", kEast);
        ShortWeakSuit = c.ShortWeak;
        RuffPlanF = true;
        MidStep step = MidStep::Next;
        EXPECT_EQ(RunVoidCashBlock(step), c.Want);
        EXPECT_STREQ(StepName(step), c.Step);
        EXPECT_EQ(RuffPlanF, c.RuffPlanAfter);
    }
}

// North's side singleton opposite partner's A-Q of six together, the king
// out, early: the singleton to finesse toward partner.
TEST(MidPartnerVoidLeads, SingletonTowardPartnersAceQueen)
{
    struct Case {
        const char* Name;
        i32 Tricks;
        const char* Played;
        const char* Want;
    } cases[] = {
        {"the finesse", 3, "", "H2"},
        {"the heart king played", 3, ".K..", "none"},
        {"past the fourth trick", 4, "", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", c.Tricks, "KQ32.2.5432.5432", "JT98.AQ987.AK.AK", 0, "A...");
        SetPlayed(c.Played, kEast);
        LdToPartnerF = false;
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunVoidCashBlock(step), c.Want);
        const bool finesse = std::string(c.Want) == "H2";
        EXPECT_EQ(FinesseSuit, finesse ? kHearts : 0);
        EXPECT_EQ(LdToPartnerF, finesse);
    }
}

// With the long fit passed over, early, a low card of partner's void suit;
// otherwise partner's void hands the lead to the trump-lead rules.
TEST(MidPartnerRuffLeads, LowInPartnersVoidOrTheTrumpLeadRules)
{
    struct Case {
        const char* Name;
        bool SkipLongFit;
        i32 WantSuit;
    } cases[] = {
        {"the long fit passed over: a low diamond", true, kDiamonds},
        {"otherwise the trump-lead rules lead a trump", false, kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "KQ32.432.AK3.432", "JT98.AKQJT9.654.", 0);
        SkipLongFitF = c.SkipLongFit;
        MidStep step = MidStep::ToClosing;
        const std::string card = RunRuffTrumpBlock(step);
        ASSERT_NE(card, "none");
        EXPECT_EQ(ChosenSuit, c.WantSuit);
        if (c.SkipLongFit) {
            EXPECT_EQ(card, "D2");
        }
        SkipLongFitF = false;
    }
}

// Both hands down to trumps and one suit, partner's A-K-Q in its suit:
// North's suit becomes the plan, led low when North's top there is a lone
// master, else a trump first.
TEST(MidPartnerRuffLeads, PlanFromTrumpsAndOneSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } cases[] = {
        {"North's A-x-x: hearts", "765432.A32..", "AKQ..AKQ987.", "H2"},
        {"North's K-x-x: a trump first", "765432.K32..", "AKQ..AKQ987.", "S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 4, c.North, c.South, 0);
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunRuffTrumpBlock(step), c.Want);
        EXPECT_EQ(PlanSuits[0], kHearts);
        EXPECT_TRUE(PlanActiveF);
    }
}

// North dealt A-K-10-9-8 of nine trumps, its ace gone, partner's six
// hearts to the jack fourth opposite North's singleton: the ten of trumps
// (the second card, though the test took the top one).
TEST(MidPartnerRuffLeads, TrumpTenBesidePartnersLongSuit)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"the ten", "KT98.4.AK32.5432", 1, "ST"},
        {"the nine second", "K987.4.AK32.5432", 1, "none"},
        {"no top trump played", "KT98.4.AK32.5432", 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, c.North, "76543.AKQJ32.Q.6", c.TrumpsGone);
        NorthWasDealtTheTrumpAce();
        CurSuit = kSpades;
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunRuffTrumpBlock(step), c.Want);
    }
}

// The strong suit with its ace out of both hands: low toward partner's
// K-Q-10 from J-x, the queen under partner's king, low under partner's
// higher honours, the king on top otherwise; no block with partner's ace.
TEST(MidPartnerRuffLeads, StrongSuitBlockWithoutTheAce)
{
    struct Case {
        const char* Name;
        const char* NorthHearts;
        const char* SouthHearts;
        const char* Want;
    } cases[] = {
        {"J-x under K-Q-10: low toward partner", "J2", "KQT987", "H2"},
        {"Q-x under K-J-10: the queen", "Q2", "KJT987", "HQ"},
        {"10-x under K-Q-J: low", "T2", "KQJ987", "H2"},
        {"K-x over Q-J-10: the king", "K2", "QJT987", "HK"},
        {"partner's ace: no block", "J2", "AKQ987", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, std::string("KQ32.") + c.NorthHearts + ".5432.543",
                    std::string("JT98.") + c.SouthHearts + ".AK.A", 0);
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunRuffTrumpBlock(step), c.Want);
        EXPECT_EQ(StrongSideSuit, kHearts);
    }
}

// North's singleton of partner's void suit for the ruff, the side short
// there and both opponents following; an untouched nine-card long fit with
// five trump honours comes first.
TEST(MidPartnerVoidLeads, SingletonForPartnersRuffUnlessTheLongFitWaits)
{
    struct Case {
        const char* Name;
        i32 LongFit;
        bool EastOutOfHearts;
        const char* Want;
    } cases[] = {
        {"the singleton for the ruff", 0, false, "H2"},
        {"the untouched long fit waits", kDiamonds, false, "none"},
        {"an opponent showed out of hearts", 0, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "AKQ2.2.QJ32.5432", "JT9..T987.AKQJ6", 0);
        LongFitSuit = c.LongFit;
        ShowedOutOf(kEast, kHearts) = c.EastOutOfHearts;
        WinnerMemo = TWinnerMemoRec{};
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunVoidCashBlock(step), c.Want);
        EXPECT_STREQ(StepName(step), "next");
    }
}

// At a slam with a ruffing plan, partner's high trumps over the length of
// North's suit partner is void in and North's trumps as many as the
// opponents' left: a low card there for the ruff, the suit planned, and
// straight on to the long-suit block.
TEST(MidPartnerVoidLeads, SlamRuffInPartnersVoid)
{
    struct Case {
        const char* Name;
        const char* Contract;
        const char* Want;
        const char* Step;
    } cases[] = {
        {"the slam ruff", "6s", "H2", "long-suit block"},
        {"a game", "4s", "none", "next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead(c.Contract, 3, "KQJT.32.5432.432", "AT98765..AKQJ.AK", 0);
        RuffPlanF = true;
        MidStep step = MidStep::Next;
        EXPECT_EQ(RunVoidCashBlock(step), c.Want);
        EXPECT_STREQ(StepName(step), c.Step);
        const bool ruff = std::string(c.Want) == "H2";
        EXPECT_EQ(RuffPlanF, !ruff);
        EXPECT_EQ(PlanSuits[0], ruff ? kHearts : 0);
        EXPECT_EQ(PlanActiveF, ruff);
    }
}

// Ten long trumps marked as the side's long suit, two opponents' trumps
// left, the left-hand opponent out of partner's void suit: North cashes
// its master there and the block hands on to the long-suit block.
TEST(MidPartnerRuffLeads, CashMasterAfterTheLeftHandOpponentShowsOut)
{
    struct Case {
        const char* Name;
        bool EastOut;
        bool TrumpsMarked;
        bool Cashes;
    } cases[] = {
        {"the master", true, true, true},
        {"the left-hand opponent still follows", false, true, false},
        {"trumps not the side's long suit", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "5432.A32.5432.43", "AKQJ98..AKQ.AK5", 1);
        ShowedOutOf(kEast, kHearts) = c.EastOut;
        LongSuitMarksNS.Suits[kSpades].Marked = c.TrumpsMarked;
        LongSuitMarksNS.Any = c.TrumpsMarked;
        MidStep step = MidStep::Next;
        const std::string card = RunRuffTrumpBlock(step);
        // Otherwise the trump-lead rules choose, and the block goes on.
        if (c.Cashes) {
            EXPECT_EQ(card, "HA");
        }
        EXPECT_STREQ(StepName(step), c.Cashes ? "long-suit block" : "next");
    }
}

// Partner as long as North in the strong suit and void in the short weak
// suit with a low trump: the low card of the weak suit for the ruff; with
// no short weak suit the block goes on in the strong suit itself.
TEST(MidPartnerRuffLeads, StrongSuitBlockRuffInTheShortWeakSuitFirst)
{
    struct Case {
        const char* Name;
        i32 ShortWeak;
        const char* Want;
    } cases[] = {
        {"the weak suit for the ruff", kDiamonds, "D2"},
        {"no short weak suit: the strong suit's king", 0, "HK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, "AQ32.KJ32.32.432", "KJ54.QT54.AKQ98.", 0);
        ShowedOutOf(kEast, kSpades) = true;
        ShortWeakSuit = c.ShortWeak;
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunRuffTrumpBlock(step), c.Want);
        EXPECT_EQ(StrongSideSuit, kHearts);
    }
}

// After the left-hand opponent's takeout double, an untouched fit of ten
// with both hands' top honours and partner's second card just under: the
// top card.
TEST(MidPartnerVoidLeads, TopHonourAfterTheLeftHandTakeoutDouble)
{
    struct Case {
        const char* Name;
        bool Doubled;
        WideChar FirstBidBy;
        const char* Want;
    } cases[] = {
        {"the left-hand opponent's double: the ace", true, 'E', "HA"},
        {"no takeout double", false, 'E', "none"},
        {"the opponents began on the right", true, 'W', "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "Q32.A432.5432.43", "J54.KJ9876.AK.AK", 0);
        Auction.DblFlagEW = c.Doubled;
        Auction.FirstBidEW = TCallRec{'1', 'd', c.FirstBidBy};
        CurSuit = kHearts;
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunVoidCashBlock(step), c.Want);
        Auction.DblFlagEW = false;
        Auction.FirstBidEW = kEmptyCall;
    }
}

// Partner down to trumps and a long, strong side suit, nine trumps and none
// gone: a low card of a suit partner is void in.
TEST(MidPartnerVoidLeads, LowInVoidBesidePartnersOneLongSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 TrumpsGone;
        const char* Want;
    } cases[] = {
        {"partner's trumps and clubs only", "AKQJT..AKQJT987.", 0, "H2"},
        {"a trump gone", "AKQJT..AKQJT987.", 1, "none"},
        {"partner holds a diamond too", "AKQJT..AKQJT98.7", 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 3, "5432.5432.32.432", c.South, c.TrumpsGone);
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunVoidCashBlock(step), c.Want);
    }
}

// North dealt A-K-J of long trumps marked as the side's, the ace gone and
// the queen out, a trick to spare and no finesse or touching tops elsewhere:
// a low card to partner's entry, to lead trumps through from there.
TEST(MidPartnerRuffLeads, LowToPartnersEntryFromKingJackOfTrumps)
{
    struct Case {
        const char* Name;
        const char* South;
        i32 Margin;
        const char* Want;
    } cases[] = {
        {"partner's heart entry", "T987.AK4.AKQ.765", 1, "H2"},
        {"no trick to spare", "T987.AK4.AKQ.765", 0, "none"},
        {"the trump queen partner's", "Q987.AK4.AKQ.765", 1, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NorthToLead("4s", 2, "KJ32.32.5432.432", c.South, 0);
        NorthWasDealtTheTrumpAce();
        TrickMargin = c.Margin;
        LongSuitMarksNS.Suits[kSpades].Marked = true;
        LongSuitMarksNS.Any = true;
        CurSuit = kSpades;
        MidStep step = MidStep::ToClosing;
        EXPECT_EQ(RunRuffTrumpBlock(step), c.Want);
    }
}
