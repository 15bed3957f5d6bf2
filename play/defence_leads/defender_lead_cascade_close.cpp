// The last rules of the defender's lead before the closing rules: unled
// aces the dummy cannot yet ruff, partner's opening-lead suit, K-Q-J, trump
// leads against the dummy's ruffs, a second ruff for partner, suits both
// opponents are out of, and the leader's last card of its opening suit.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/entries.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/dummy_run_reads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

bool LevelAtLeast(WideChar level, char least) { return level >= least && level <= '7'; }

// Partner's first card of s; 0 when none is noted.
i32 PartnerFirstCard(const Facts& f, i32 s) { return IsSuit(s) ? FirstPlays[f.Partner][s][1].Rank : 0; }

// An unled ace of a side suit other than AvoidSuit: its suit, 0 for none.
i32 UnledSideAce(const Facts& f)
{
    if (!FindUnledAceSuit()) return 0;
    return ChosenSuit != f.Trump && ChosenSuit != AvoidSuit ? ChosenSuit : 0;
}

// The dummy is out of the avoided suit and will ruff the ace's suit on the
// next round: keep the ace and lead low in an unbid suit instead.
void SwitchKeepingTheAce(bool& Done, Facts& f)
{
    if (Done || !IsSuit(AvoidSuit) || DummyHoldsSuit(AvoidSuit) || !BelowSixLevel()) return;
    const i32 a = UnledSideAce(f);
    if (!IsSuit(a) || f.Played > 3 || a == OppFirstBidSuit() || !DummyHasTrumps() || !CountedSingletonInChosen() ||
        !DefeatsContractWith(2) || !FindUnbidLowSuitVsDummyShort())
        return;
    DecideLowestCard(Done);
}

// The dummy holds one card of the ace's suit and trumps: cash the ace now.
void CashAceBeforeDummySingletonGoes(bool& Done, Facts& f)
{
    if (Done) return;
    const i32 a = UnledSideAce(f);
    if (!IsSuit(a) || (f.Played <= 3 && a == OppFirstBidSuit()) || !DummyHasTrumps() || !CountedSingletonInChosen())
        return;
    DecideHeldTop(Done);
}

// Partner's king or ace opening lead: back to it, the top when it is the
// master over the dummy's singleton, else the lowest.
void ReturnPartnersOpeningSuit(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (Done || !IsSuit(o) || o == f.Trump || o == AvoidSuit || !PartnerLedFirst() || OpeningLd.Rank < kKing ||
        !DummyFollowsOrHasNoTrumps(o) || PlayedAtLeast(o, 6))
        return;
    ChosenSuit = o;
    if (HasMasterIn(o) && HoldsExactly(f.Dummy, o, 1) && !PlayedAtLeast(o, 5) && DecideHeldTop(Done)) return;
    DecideLowestCard(Done);
}

void LeadFromKingQueenJack(bool& Done, Facts&)
{
    if (Done || !FindKQJSuit(false) || !DummyFollowsOrHasNoTrumps(ChosenSuit)) return;
    DecideHeldTop(Done);
}

// A suit the dummy is out of has gone to the dummy's king, the dummy's
// longest suit is trumps and nobody has led one: a trump against its ruffs
// when the leader has a top suit to come back to.
bool TrumpAgainstDummysRuffsFits(const Facts& f)
{
    const i32 t = f.Trump, d = f.Dummy;
    if (f.Played >= 5 || DummyShape.LongSuit != t || !IsSuit(t) || !OwnHoldsAtLeast(t, 1) ||
        !NothingPlayedInSuit(t))
        return false;
    const i32 v = CountedHandVoidSuit();
    if (!IsSuit(v)) return false;
    bool returnSuit = FindAKSuit() && v != CurSuit;
    if (!returnSuit) returnSuit = FindAQSuitKingUnplayed() && ChosenSuit != v && RankOf(d, ChosenSuit, 1) != kKing;
    return returnSuit && PlayedRankOf(v, 1) == kKing && PlayedCards[v][1].Seat == d && OwnRank(t, 1) != kAce &&
           RankOf(d, t, 1) != kAce;
}

void TrumpAgainstDummysRuffs(bool& Done, Facts& f)
{
    if (!Done && TrumpAgainstDummysRuffsFits(f)) {
        CurSuit = f.Trump;
        if (LowOrTopInCurSuit(Done)) return;
    }
    // Whether tried, failed or skipped, the suit goes back to the one on entry.
    CurSuit = f.EntryCurSuit;
}

// A small winner of the first trick, two aces dealt and a weak short trump
// holding, short of game: a low trump.
void LowTrumpWithTwoAces(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (Done || f.Played != 1 || IsGameReached() || LeadCard.Rank >= kTen || CountAces() < 2 ||
        OwnHeld(t) > 2 || OwnRank(t, 1) >= kKing)
        return;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
}

// Partner has ruffed a suit before and still has trumps: another ruff, or
// the top trump when every trump and every card of the suit left is the
// leader's.
void AnotherRuffForPartner(bool& Done, Facts& f)
{
    const i32 p = f.PartnerRuffSuit, t = f.Trump;
    if (Done || !IsSuit(p) || p == AvoidSuit || PartnerShowedOutOfTrumps()) return;
    CurSuit = p;
    const i32 trumpsOut = PlayedCountOf(t) + OwnHeld(t);
    const bool allTrumpsOwn = trumpsOut == 13 || (trumpsOut == 12 && HasMasterIn(t));
    if (OwnHoldsAtLeast(t, 1) && allTrumpsOwn && PlayedCountOf(p) + OwnHeld(p) == 13) {
        DecideHeldSlot(t, 1, Done);
        return;
    }
    if (!LowOrTopInCurSuit(Done)) CurSuit = f.EntryCurSuit;
}

void SuitBothOpponentsAreOutOf(bool& Done, Facts& f)
{
    const i32 v = f.BothOppsVoidSuit;
    if (Done || !IsSuit(v) || v == f.Trump || DummyHasTrumps()) return;
    OppsVoidSuitRules(Done);
}

// Partner's encouraging card in CurSuit: seven to ten, or six and lower
// with reverse signals.
bool PartnerEncouragedCurSuit(const Facts& f)
{
    const i32 r = PartnerFirstCard(f, CurSuit);
    if (r == 0) return false;
    return ReverseSignalsOn() ? r <= kSix : r >= kSeven && r <= kTen;
}

// Three good trumps against the dummy's short trumps after a preempt, an
// ace still held: leave the rest to the closing rules, avoiding the last
// card of the leader's opening suit. True when the closing step is next.
bool KeepTrumpLengthForClosingRules(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (Done || f.Played >= 5 || !OwnHoldsAtLeast(t, 3) || OwnRank(t, 1) < kJack || !PartnerEncouragedCurSuit(f) ||
        DummyStartTrumpLen() > 2 || OppOvercaller() != ' ')
        return false;
    TCallRec second;
    OppSecondBid(second);
    const WideChar first = f.OppFirst.Level;
    if (!LevelAtLeast(first, '3') && !(first == '1' && LevelAtLeast(second.Level, '4'))) return false;
    if (!FindUnledAceSuit()) return false;
    f.Avoided = f.OwnLeadSuitOneLeft;
    return true;
}

// The lead of the dummy's weak suit X: its top when the leader holds the
// master, else its lowest.
void LeadDummysWeakSuit(i32 x, bool& Done)
{
    ChosenSuit = x;
    ChosenCardIdx = HasMasterIn(x) ? 1 : OwnHeld(x);
    Done = true;
}

// After a low opening lead won by partner against a preempt, with nothing
// to cash outside the opening suit: the dummy's weak suit. True when it
// applies.
bool WeakSuitAfterLowLeadWonByPartner(i32 w, bool& Done, const Facts& f)
{
    TCallRec second;
    SideSecondBid(second);
    if (f.PartnerNotedSuit != 0 || LeadCard.Seat == f.Partner || LeadCard.Suit == w || FindSuitToCash(w) != 0 ||
        f.OwnFirst.By != PartnerLetter() || f.OwnFirst.Level != '1' || !LevelAtLeast(f.OppFirst.Level, '3') ||
        second.Level != ' ' || SideOvercaller() != ' ' ||
        PlayedCountOf(w) + OwnHeld(w) + CountedLenRef(w) < 10 || w != OpeningLd.Suit || OpeningLd.Rank > kFive ||
        OpeningLd.Seat != f.Partner || !LedFirst())
        return false;
    const i32 x = FindDummyWeakSuit();
    if (!IsSuit(x)) return false;
    LeadDummysWeakSuit(x, Done);
    return true;
}

// The leader's ace lead from K-x won the first trick, nobody bid but a
// one-level opening: the dummy's weak suit when partner's card asked for a
// switch. True when the case applies, decided or not.
bool WeakSuitAfterAceFromKingSecond(i32 w, bool& Done, const Facts& f)
{
    if (f.PartnerNotedSuit != 0 || f.Played != 2 || LeadCard.Seat == f.Partner || LeadCard.Suit != w ||
        FindSuitToCash(w) != 0 || f.OwnFirst.Level != ' ' || f.OppFirst.Level != '1' || !LedFirst() ||
        OpeningLd.Rank != kAce || AllTricks.Winner[1] != CurSeat || DealtRankOf(w, 2) != kKing ||
        !HoldsAtLeast(f.Dummy, w, 2))
        return false;
    const i32 x = FindDummyWeakSuit();
    if (!IsSuit(x)) return false;
    if (DummyStartSuitLenOf(w) <= 3) return true;
    const i32 a = PartnerFirstCard(f, w), b = IsSuit(w) ? FirstPlays[f.Partner][w][2].Rank : 0;
    const bool signal = ReverseSignalsOn() ? a >= kSix && b != 0 && b <= kFive : a != 0 && a <= kFive;
    if (signal) LeadDummysWeakSuit(x, Done);
    return true;
}

// The last card of the leader's opening-lead suit.
void LastCardOfOwnOpeningSuit(bool& Done, Facts& f)
{
    const i32 w = f.OwnLeadSuitOneLeft;
    if (Done || Prefs.Basic || !IsSuit(w) || w == f.Trump || f.Played >= 6) return;
    ChosenSuit = w;
    if (WeakSuitAfterLowLeadWonByPartner(w, Done, f) || WeakSuitAfterAceFromKingSecond(w, Done, f)) return;
    if (DummyCanRuffSuit(w) || w == AvoidSuit || w == f.Avoided) return;
    DecideHeldTop(Done);
}

void OpeningLeaderContinuation(bool& Done, Facts& f)
{
    if (Done || f.Played != 1 || OpeningLd.Suit == f.Avoided) return;
    OpeningLeaderContinuationRules(Done);
}

// Partner's ace opening lead has become the avoided suit; partner's card to
// the last trick asks for CurSuit.
void ContinueAfterPartnersAceLead(bool& Done, Facts& f)
{
    const i32 s = CurSuit, r = LastTrick[1].Rank;
    if (Done || f.Played != 2 || s == AvoidSuit || !PartnerLedFirst() || OpeningLd.Rank != kAce ||
        !DummyFollowsOrHasNoTrumps(s) || OpeningLd.Suit != AvoidSuit || !OwnHoldsAtLeast(s, 1))
        return;
    const bool asks = ReverseSignalsOn() ? r >= kSeven && r <= kJack : r != 0 && r <= kSix;
    if (asks) ContinueSuitOrQueenSuitLead(Done);
}

} // namespace

void DefenderLeadCascadeClose(DefenderLeadFacts& f, bool& Done)
{
    SwitchKeepingTheAce(Done, f);
    CashAceBeforeDummySingletonGoes(Done, f);
    ReturnPartnersOpeningSuit(Done, f);
    LeadFromKingQueenJack(Done, f);
    TrumpAgainstDummysRuffs(Done, f);
    LowTrumpWithTwoAces(Done, f);
    AnotherRuffForPartner(Done, f);
    SuitBothOpponentsAreOutOf(Done, f);
    if (KeepTrumpLengthForClosingRules(Done, f)) return;
    LastCardOfOwnOpeningSuit(Done, f);
    OpeningLeaderContinuation(Done, f);
    ContinueAfterPartnersAceLead(Done, f);
}

} // namespace kestrix
