// The first steps of the two-card plan-suit rules, with two or more cards
// of the plan suit opposite partner's: hold the plan when trumps are the
// long plan suit; at slam level with a ruffing plan, the top of a short
// suit; else lead within the plan suit toward partner's shorter honour
// holding (notrump or trumps drawn), draw the last trumps for a long suit,
// handle trumps as the plan suit at slam level, or play the suits earlier
// rules noted: the weak short side suit and the suit chosen for
// development.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/partner_top_unruffed_master.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

// A rank of the suit in hand not yet accounted for; nothing for no suit.
bool StillOut(i32 rank) { return IsSuit(CurSuit) && !RankAccountedFor(rank); }
i32 BidHandRank(i32 s, i32 k) { return IsSuit(s) ? BidHand[s][k].Rank : 0; }

// Partner's short honour holding in the plan suit, little of it played,
// the suit the side's long one.
bool PartnersShortHonours(i32 p)
{
    return IsSuit(CurSuit) && PartnerHeldCount(p) <= 3 && PlayedCountOf(p) < 4 && PartnerTop(p, 1) >= kJack &&
           IsCurSuitSideLong();
}

// The main list is taken early, in notrump, without a noted short suit in
// hand, with partner out of trumps, or when the short suit is the one in
// hand and one more trick would defeat the contract.
bool MainListApplies(const F& f, i32 p)
{
    const i32 w = ShortWeakSuit, saved = f.SavedCurSuit;
    if (f.TricksPlayed < 4 || !SuitContract) return true;
    if ((!IHoldSuit(w) || w != saved) && (p != DevSuit || !IHoldSuit(p))) return true;
    if (!HeHoldsSuit(f.TrumpSuit)) return true;
    return p != DevSuit && w == saved && !f.TrumpsAccounted && IsSuit(saved) && !HasMasterIn(saved) &&
           OppsDefeatWith(1, false);
}

// Notrump slam: the king from K-x-x opposite partner's jack once the low
// card is found.
bool KingOverPartnersJack(bool& Done, i32 p)
{
    if (SuitContract || Level() < '6' || !PartnerShorterInSuit() || !PartnersShortHonours(p)) return false;
    // The low-or-top choice is asked first; what it writes stays.
    if (ChooseLowOrTopCd() == 0 || !PlanKxxOppJackSuit() || Mine(p, 2) != kKing) return false;
    ChosenSuit = p;
    return DecideHeldTop(Done);
}

// The queen still out and the top honours dealt to the side: the plan suit
// is recorded, its ace cashed, else a low card led.
bool RecordAndLeadThePlanSuit(bool& Done, const F& f, i32 p)
{
    if (!TrumpsDrawnOrNotrump(f) || !StillOut(kQueen) || !PartnersShortHonours(p) || !SideDealtTopHonours(p, true))
        return false;
    if (!IsRankAt(true, 1, kEight) && !IsRankAt(false, 1, kEight) && !RankAccountedFor(kEight)) return false;
    ChosenSuit = p;
    LeadPlan.DeclSuit = p;
    if (Mine(p, 1) == kAce)
        DecideHeldTop(Done);
    else
        DecideLowestCard(Done);
    return true;
}

bool LowOrTopTowardPartnersShortHonours(bool& Done, const F& f, i32 p)
{
    if (!TrumpsDrawnOrNotrump(f) || !PartnerShorterInSuit() || !PartnersShortHonours(p)) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// Early in a suit contract, dummy short in a suit headed by the leader's
// queen: a trump, low toward partner's winner, else the top.
bool TrumpBeforeTheQueenSuit(bool& Done, const F& f)
{
    const i32 t = f.TrumpSuit, c = CurSuit;
    if (!SuitContract || f.TrumpsAccounted || f.TricksPlayed >= 4 || !PlanActiveF || !IHoldSuit(t) || !HeHoldsSuit(t))
        return false;
    if (!IsSuit(c) || OppOutOfCurSuit() || !PartnerIsTheDummy() || BidHandRank(c, 2) != kQueen || IsCurSuitSideLong())
        return false;
    if (BidHandRank(c, 5) == 0 || !HeHolds(t, 2) || Mine(c, 1) < kQueen || Mine(c, 2) >= kTen || PartnerHeldCount(c) > 2)
        return false;
    if (IsTrumpSideLongSuit()) return false;
    ChosenSuit = t;
    if (!(PartnerTopIsWinner(true) && DecideLowestCard(Done))) DecideHeldTop(Done);
    return true;
}

// Trumps the suit in hand at slam level, the long suit trumps and the
// queen of trumps still out.
bool SlamTrumpsWithQueenOut(const F& f)
{
    return SuitContract && CurSuit == f.TrumpSuit && IsSuit(CurSuit) && !f.TrumpsAccounted && Level() >= '6' &&
           IsTrumpSideLongSuit() && StillOut(kQueen);
}

// K-x-x-x-x of trumps with eight between the hands opposite partner's jack,
// no trump played: the lowest trump.
bool LowFromKingFifth(bool& Done, const F& f)
{
    const i32 t = f.TrumpSuit;
    if (TrickMargin < 1 || !SlamTrumpsWithQueenOut(f)) return false;
    if (BidHandRank(t, 2) != kKing || BidHandRank(t, 3) > kEight || BidHandRank(t, 5) == 0 || PartnerTop(t, 1) != kJack)
        return false;
    if (SideTrumpLen != 8 || PlayedCountOf(t) != 0) return false;
    // The lowest trump: the choice is made in the trump suit.
    ChosenSuit = t;
    return DecideLowestCard(Done);
}

// The king second in trumps and a side suit with touching honours: its
// top card.
bool TopOfTheTouchingSuit(bool& Done, const F& f)
{
    const i32 t = f.TrumpSuit;
    if (TrickMargin <= 0 || !SlamTrumpsWithQueenOut(f) || !FindSecondTouchSuit()) return false;
    if (Mine(t, 2) != kKing || !HeHolds(t, 2) || SideTrumpLen != 8 || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// The touching suit and an entry to partner: low toward the entry.
void LowTowardPartnersEntry(bool& Done, const F& f)
{
    if (TrickMargin <= 0 || !SlamTrumpsWithQueenOut(f)) return;
    if (FindSecondTouchSuit() && FindPartnerEntry(true)) DecideLowestCard(Done);
}

void MainList(bool& Done, F& f, i32 p)
{
    if (KingOverPartnersJack(Done, p) || RecordAndLeadThePlanSuit(Done, f, p) ||
        LowOrTopTowardPartnersShortHonours(Done, f, p))
        return;
    if (SuitContract && !f.TrumpsAccounted && DrawLastTrumpsForLongSuit()) {
        DecideHeldTop(Done);
        return;
    }
    if (TrumpBeforeTheQueenSuit(Done, f)) return;
    if (LowFromKingFifth(Done, f) || TopOfTheTouchingSuit(Done, f)) return;
    LowTowardPartnersEntry(Done, f);
}

// Neither noted suit rules: with no plan or development suit and one more
// trick defeating the contract, cash the master of the suit in hand over
// partner's singleton; else low or top in the caller's suit.
void CashOrTheCallersSuit(bool& Done, const F& f, i32 p)
{
    if (p == 0 && DevSuit == 0 && TrumpsDrawnOrNotrump(f) && IsSuit(CurSuit) && HasMasterCard() && HasTwoTopWinners() &&
        PartnerHeldCount(CurSuit) == 1 && !PartnerTopIsUnruffedMaster() && OppsDefeatWith(1, false)) {
        ChosenSuit = CurSuit;
        DecideHeldTop(Done);
        return;
    }
    CurSuit = f.SavedCurSuit;
    if (IsSuit(CurSuit) && ChooseLowOrTopCd() != 0) Done = true;
}

// The plan suit is the development suit: low toward partner's sure winner,
// else its top card.
void LeadTheDevelopmentSuit(bool& Done, i32 p)
{
    CurSuit = p;
    if (PartnerTopIsWinner(false) && ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    ChosenSuit = CurSuit;
    DecideHeldTop(Done);
}

} // namespace

LaterStep LaterTwoCardOpeningSteps(bool& Done, TLaterLeadFacts& f)
{
    if (Done) return LaterStep::Next;
    const i32 p = PlanSuits[0], t = f.TrumpSuit;
    // Trumps the long plan suit with the king second or partner's king on
    // top: the plan is held, nothing decided.
    if (SuitContract && !Prefs.Basic && IsSuit(CurSuit) && CombinedSuitLen() >= 9 && IsSuit(p) && p == t &&
        (Mine(CurSuit, 2) == kKing || PartnerTop(CurSuit, 1) == kKing)) {
        PlanHoldF = true;
        return LaterStep::Next;
    }
    if (SuitContract && Level() >= '6' && RuffPlanF && IsSuit(CurSuit) && CombinedSuitLen() < 7 && p != t) {
        DecideHeldTop(Done);
        return LaterStep::Next;
    }
    if (MainListApplies(f, p))
        MainList(Done, f, p);
    else if (p != DevSuit || p == 0)
        CashOrTheCallersSuit(Done, f, p);
    else
        LeadTheDevelopmentSuit(Done, p);
    return LaterStep::Next;
}

} // namespace kestrix
