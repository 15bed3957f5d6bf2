// Partner's noted defence suit. Three single rules come first, each of which
// skips the whole block when it applies; then, when partner has a noted
// suit the leader still holds, a first chain (any rule that applies ends
// the block), the view moved to partner's suit and a second chain on how to
// play it, and the later rules of the block.
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

bool OwnAceOpeningLead() { return LedFirst() && OpeningLd.Rank == kAce; }
i32 DummyTrumps(const Facts& f) { return HeldCountChecked(f.Dummy, f.Trump); }

// ---- Before the block: true when the block is skipped ----

// Partner's ace lead in its noted suit and the leader's J-x dealt: the
// noted suits are forgotten, nothing is decided.
bool ForgetNotedSuitsAfterPartnersAce(const Facts& f)
{
    const i32 n = f.PartnerNotedSuit;
    if (!IsSuit(n) || LastTrick[1].Suit != n || f.Played != 2 || !PartnerLedFirst() || OpeningLd.Rank != kAce ||
        OpeningLd.Suit != n || DealtRankOf(n, 2) != kJack)
        return false;
    ClearDefenceSuitSlots();
    return true;
}

// The leader's ace lead against a high opening, the dummy's tenace over
// its next card: the top card again.
bool TopThroughDummysTenace(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, top = OwnRankChecked(s, 1);
    if (!OwnAceOpeningLead() || f.Played != 1 || LevelNum(f.OppFirst.Level) < 3 || !HoldsAtLeast(f.Dummy, s, 2) ||
        DummyRank(s, 1) <= top || DummyRank(s, 2) >= top || DummyTrumps(f) > 2)
        return false;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    if (!IsBlankCallLetter(second.Level)) return false;
    return DecideHeldSlot(s, 1, Done);
}

// The defence planned trumps, the opening suit is given up and is the
// dummy's shortest, neither the leader nor the dummy holds a trump: cash
// its master and plan the opening suit.
bool CashShortestBeforeTrumpPlan(bool& Done, const Facts& f)
{
    const i32 a = AvoidSuit;
    if (f.Played > 5 || PlanSuits[1] != f.Trump || !IsSuit(a) || OpeningLd.Suit != a || CountedShortestSideSuit() != a ||
        !DummyHoldsSuit(a) || DummyHoldsSuit(f.Trump) || OwnHoldsAtLeast(f.Trump, 1) || !OwnHoldsAtLeast(a, 1) ||
        !HasMasterIn(a))
        return false;
    PlanSuits[1] = a;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = OpeningLd.Suit;
    LeadPlan.DefMark = 0;
    AvoidSuit = 0;
    return DecideTopOf(a, Done);
}

// ---- The block's first chain: true when the block ends ----

// An unled ace whose second card is below the jack.
bool UnledAceSuitWithLowSecond() { return FindUnledAceSuit() && OwnRank(ChosenSuit, 2) < kJack; }

// The dummy ruffs partner's suit: it is void there and holds trumps.
bool DummyVoidInNotedSuitWithTrumps(const Facts& f) { return !DummyHoldsSuit(f.PartnerNotedSuit) && DummyTrumps(f) > 0; }

// A jack-high short suit under the dummy's bare honour, a side ace to cash
// first: the jack.
bool JackThroughDummysHonour(bool& Done, const Facts& f)
{
    if (!AdvancedLevel() || !BelowSixLevel() || f.Played != 2 || AvoidSuit != CurSuit || !PartnerLedFirst() ||
        !UnledAceSuitWithLowSecond() || !DummyVoidInNotedSuitWithTrumps(f) || DummyHoldsTwoSideAces() ||
        !DummyStopsEverySuit() || !FindUnbidSuitDummyHonourShort())
        return false;
    const i32 c = ChosenSuit;
    if (c == f.PartnerNotedSuit || DealtCountOf(c) > 3 || DealtRankOf(c, 1) != kJack || DealtRankOf(c, 2) == 0 ||
        DealtRankOf(c, 2) >= kTen || DummyRank(c, 2) >= kTen)
        return false;
    return DecideHeldSlot(c, 1, Done);
}

// The dummy ruffs partner's suit and the leader has trumps to match: a
// trump. Ends the block whether or not a card was found.
bool TrumpAgainstDummysRuff(bool& Done, const Facts& f)
{
    const i32 n = f.PartnerNotedSuit;
    if (!AdvancedLevel() || f.Played >= 6 || DummyHoldsSuit(n) || !PartnerHoldsAtLeast(n, 1) || DummyTrumps(f) == 0 ||
        OwnHeld(f.Trump) < DummyTrumps(f))
        return false;
    CurSuit = f.Trump;
    LowOrTopInCurSuit(Done);
    return true;
}

// The dummy ruffs partner's suit: cash an ace not yet led.
bool CashUnledAce(bool& Done, const Facts& f)
{
    if (!AdvancedLevel() || f.Played >= 6 || OwnAceOpeningLead() || !UnledAceSuitWithLowSecond() ||
        !DummyVoidInNotedSuitWithTrumps(f))
        return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// The leader's ace lead and its high-low marking the suit partner ruffs:
// the top card of the opening suit.
bool CashOpeningSuitAfterHighLow(bool& Done, const Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (!OwnAceOpeningLead() || !OwnHoldsAtLeast(o, 1) || PlayedAtLeast(CurSuit, 5) || !HasMasterCard() ||
        DummyCanRuffSuit(o) || SecondLeadLowerInSuit() != f.RuffLedSuit)
        return false;
    return DecideHeldSlot(o, 1, Done);
}

// Partner's queen fell under the leader's king or ace and the leader led
// the suit again: partner's noted suit is forgotten and the suit goes on.
// Ends the block whether or not a card was found.
bool ContinueAfterPartnersQueen(bool& Done, const Facts& f)
{
    const i32 o = OpeningLd.Suit, e = f.EntryCurSuit;
    if (!LedFirst() || OpeningLd.Rank < kKing || f.Played != 2 || o == ChosenSuit || o != e ||
        AllTricks.Tricks[1][3].Rank != kQueen || AllTricks.Tricks[2][1].Rank < kKing || !OwnHoldsAtLeast(e, 1))
        return false;
    SuitToNote = 0;
    NotePartnerSuitSlot();
    CurSuit = o;
    LowOrTopInCurSuit(Done);
    return true;
}

// The leader's ace lead, the dummy following and the high-low marking the
// suit partner ruffs: back to partner's suit. Ends the block.
bool ReturnPartnersSuitAfterAceLead(bool& Done, const Facts& f)
{
    if (OpeningLd.Rank != kAce || DummyCanRuffSuit(OpeningLd.Suit) || !LedFirst() ||
        SecondLeadLowerInSuit() != f.RuffLedSuit)
        return false;
    ReturnPartnerSuitRules(Done);
    return true;
}

// Partner's card to the leader's ace discouraged, and partner holds the
// trick: neither continue nor return partner's suit. Ends the block.
bool StopAfterDiscouragement(const Facts& f)
{
    const TCardRec& led = LastTrick[1];
    const TCardRec& third = LastTrick[3];
    const bool low = ReverseSignalsOn() ? third.Rank >= kSix && third.Rank <= kJack : third.Rank <= kFive;
    if (led.Rank != kAce || !low || third.Suit != led.Suit || WinningCard.Seat != f.Partner) return false;
    CurSuit = f.EntryCurSuit;
    return true;
}

// The king held the second round of the leader's ace suit, which partner
// can ruff: the queen while cards of the suit are still out.
bool CashQueenAfterKing(bool& Done, const Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (!AdvancedLevel() || OpeningLd.Rank != kAce || LastTrick[1].Suit != o || LastTrick[1].Rank != kKing ||
        o != f.RuffLedSuit || OwnRankInCurSuit(1) != kQueen || !CurSuitCardsOutstanding())
        return false;
    return DecideHeldSlot(CurSuit, 1, Done);
}

bool FirstChainEndsBlock(bool& Done, Facts& f)
{
    return JackThroughDummysHonour(Done, f) || TrumpAgainstDummysRuff(Done, f) || CashUnledAce(Done, f) ||
           CashOpeningSuitAfterHighLow(Done, f) || ContinueAfterPartnersQueen(Done, f) ||
           ReturnPartnersSuitAfterAceLead(Done, f) || StopAfterDiscouragement(f) || CashQueenAfterKing(Done, f);
}

// ---- The second chain, CurSuit on partner's suit ----

// Partner's suit played and held so far leaves no room for a ruff.
bool PartnersSuitSafeToCash(const Facts& f)
{
    const i32 n = f.PartnerNotedSuit, own = OwnHeld(n), dummy = HeldCountChecked(f.Dummy, n);
    const i32 all = PlayedCountOf(n) + own;
    // The last case counts the cards played and held like the others.
    return all <= 2 || (dummy <= 1 && own <= 1 && all <= 4) || (dummy >= 2 && own <= 1 && all <= 5) ||
           (dummy >= 2 && own >= 2 && all <= 6);
}

// Trick 12: the top of partner's suit when it stands and defeats the
// contract.
bool CashPartnersSuitAtTrickTwelve(bool& Done, const Facts& f)
{
    const i32 n = f.PartnerNotedSuit;
    if (f.Played != 11 || WeakJumpOvercaller == PartnerLetter() || !(f.TrumpsAccounted || PartnersSuitSafeToCash(f)) ||
        !HasMasterCard() || !DefeatsContractWith(1) || n == f.Avoided || n == AvoidSuit || OppsOutOfSuit(true))
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The leader holds every card of partner's suit still out.
bool LeaderHoldsAllTheRest(bool& Done, const Facts& f)
{
    const i32 n = f.PartnerNotedSuit;
    if (f.TrumpsAccounted || f.Played <= 8 || PlayedCountOf(n) + OwnHeld(n) != 13 || PartnerShowedOutOfTrumps())
        return false;
    return LowOrTopInCurSuit(Done);
}

// A void of the leader's to ruff later: partner's suit, the top card where
// it stands over the dummy, else the low or a signal card. Ends the chain
// when the dummy can ruff partner's suit.
bool PartnersSuitWithRuffingVoid(bool& Done, const Facts& f)
{
    const i32 n = f.PartnerNotedSuit, t = f.Trump, d = f.Dummy;
    if (!OwnHoldsAtLeast(t, 1)) return false;
    {
        CursorScope keep(ChosenSuit);
        if (!FindVoidSideSuit() || !(DummyHoldsSuit(ChosenSuit) || !DummyHoldsSuit(t))) return false;
    }
    CurSuit = n;
    if (DummyCanRuffSuit(n)) {
        CurSuit = f.EntryCurSuit;
        return true;
    }
    const i32 top = OwnRank(n, 1);
    const bool aceOverDummy = top == kAce && f.Played == 2 && n != t && n != OpeningLd.Suit && PartnerLedFirst() &&
                              HoldsAtLeast(d, n, 2);
    const bool trumpsUnderDummy = f.Played < 4 && f.EntryCurSuit == t && DealtRankOf(t, 1) < RankOf(d, t, 1) &&
                                  DealtRankOf(t, 2) < RankOf(d, t, 2) && HoldsExactly(d, n, 2) && RankOf(d, n, 1) < top;
    const bool overDummySingleton = n != t && HoldsExactly(d, n, 1) && RankOf(d, n, 1) >= kJack &&
                                    RankOf(d, n, 1) < top && PlayedRankOf(n, 2) >= kJack && !PlayedAtLeast(n, 7);
    if (aceOverDummy || trumpsUnderDummy || overDummySingleton) return DecideOwnTopOfCurSuit(Done);
    if (!ReverseSignalsOn()) return LowOrTopInCurSuit(Done);
    ChooseSignalCard(Done);
    if (Done) {
        ChosenSuit = n;
        ChosenCardIdx = CurCardIdx;
    }
    return Done;
}

void SecondChain(bool& Done, Facts& f)
{
    if (Done) return;
    if (CashPartnersSuitAtTrickTwelve(Done, f) || LeaderHoldsAllTheRest(Done, f)) return;
    PartnersSuitWithRuffingVoid(Done, f);
}

} // namespace

void DefenderLeadPartnerNotedSuit(DefenderLeadFacts& f, bool& Done)
{
    if (Done) return;
    if (ForgetNotedSuitsAfterPartnersAce(f) || TopThroughDummysTenace(Done, f) || CashShortestBeforeTrumpPlan(Done, f))
        return;
    const i32 n = f.PartnerNotedSuit;
    if (!IsSuit(n) || !OwnHoldsAtLeast(n, 1)) return;
    if (FirstChainEndsBlock(Done, f)) return;
    CurSuit = n;
    if (n == f.Trump && HasMasterCard()) CurSuit = f.EntryCurSuit;
    else SecondChain(Done, f);
    PartnerNotedSuitLaterRules(f, Done);
}

} // namespace kestrix
