// The later lead rules with two or more cards of the plan suit, first half:
// the second card toward partner's ace in notrump, a duck toward partner's
// A-K-9 of trumps, cashing, a singleton for partner to ruff, the ace-first
// unblocks toward partner's entry, a fresh pass for another marked suit,
// and the finesses against an opponent who opened a weak two-bid. The
// rules work on CurSuit (normally the plan suit) and are tried in order
// until one decides; only when none decides or ends the group do the
// long-suit rules after them run.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

// Notrump, partner running the long suit the side plans on: the leader's
// second card of CurSuit toward partner's ace, keeping the way back.
bool SecondCardTowardPartnersAce(bool& Done, F& f)
{
    const i32 s = CurSuit, fs = FinesseSuit;
    if (SuitContract || !IsSuit(fs) || fs == s || LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != fs) return false;
    if (DummyShape.LongSuit != fs || !HeHolds(fs, 5) || PartnerEntryOutsideSuit(false)) return false;
    if (!SideDealtTopHonours(s, false) || CombinedSuitLen() <= 7 || Mine(s, 2) == 0) return false;
    if (Mine(s, 2) >= His(s, 2) || Mine(s, 3) >= His(s, 3) || His(s, 1) != kAce) return false;
    ChosenSuit = s;
    ChosenCardIdx = 2;
    Done = true;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = s;
    return true;
}

// Eight trumps with partner's third trump the nine and both tops king or
// better, the right-hand opponent the first bidder, and the leader's one
// side suit mastered opposite partner: a duck in CurSuit.
bool DuckTowardPartnersTrumpNine(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || Level() > '5' || f.TrumpsAccounted || SideTrumpLen != 8 || SolidTrumps || PlanHoldF) return false;
    if (His(t, 3) != kNine || His(t, 1) < kKing || Mine(t, 1) < kKing || !OppFirstBidByRHO()) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !HeHolds(ChosenSuit, 1) || !HasMasterIn(ChosenSuit)) return false;
    return !RankAccountedFor(kTen) && LowOrTopInCurSuit(Done);
}

bool CashAnotherSuit(bool& Done, F& f)
{
    if (!TrumpsDrawnOrNotrump(f) || !ChooseCashingSuit(false) || ChosenSuit == PlanSuits[0]) return false;
    return DecideHeldTop(Done);
}

// The declarer's side singleton where partner, void, can ruff with a low trump.
bool SingletonForPartnerToRuff(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || !f.LeaderIsDeclarer || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (!HeIsVoid(s) || !HeHolds(t, 1) || PlayedCountOf(s) >= 9 || OppOutOfSuitOf(s)) return false;
    const i32 low = PartnerTrumpCount();
    if (low < 1 || His(t, low) > kNine) return false;
    return DecideLowestCard(Done);
}

// A-x opposite the queen; A-K-J opposite two or more small; A-Q opposite
// anything but the king on top.
bool AceFirstPattern(i32 s)
{
    if (IHold(s, 2) && Mine(s, 2) != kKing && His(s, 1) == kQueen) return true;
    if (Mine(s, 2) == kKing && Mine(s, 3) == kJack && His(s, 1) != kQueen && HeHolds(s, 2)) return true;
    return Mine(s, 2) == kQueen && His(s, 1) != kKing;
}

bool AceFirstTowardPartnersEntry(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!f.TrumpsAccounted && !(!SuitContract && Level() <= '5')) return false;
    if (!NothingPlayedInSuit(s) || Mine(s, 1) != kAce || !AceFirstPattern(s)) return false;
    if (!FindPartnerEntry(false) || !DecideLowestCard(Done)) return false;
    PlanRecFlag = true;
    return true;
}

// Late in notrump, the opening leader's suit gone from both hands and the
// king of CurSuit fallen: another suit marked where the opponents hold the
// jack becomes the plan suit and the rules run again for it.
bool ReenterForAnotherMarkedSuit(bool& Done, F& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit;
    if (SuitContract || !LeadRuleLatch || f.TricksPlayed <= 5) return false;
    if (PlayedRankOf(s, 2) != kKing || PlayedRankOf(s, 3) >= kQueen || SideHasMasterCard()) return false;
    if (!IsSuit(o) || IHold(o, 1) || !HeIsVoid(o) || PlayedCountOf(o) >= 11) return false;
    if (!FindOtherMarkedSuitOppsHoldRank(kJack)) return false;
    PlanSuits[0] = ChosenSuit;
    // The nested pass is held by the cascade's depth bound.
    LaterLeadRules(Done);
    return true;
}

// Short trumps as the plan suit, partner's bare jack under the leader's
// K-x and the queen still out: low toward the jack or the king.
bool TowardPartnersBareJack(bool& Done, F& f)
{
    const i32 s = CurSuit, p = PlanSuits[0], t = f.TrumpSuit;
    if (f.TrumpsAccounted || !SuitContract || p != t || SideTrumpLen >= 8 || PlayedCountOf(t) >= 2) return false;
    if (OppOutOfSuitOf(p) || !HeHoldsExactly(s, 1) || His(s, 1) != kJack || Mine(s, 2) != kKing) return false;
    if (RankAccountedFor(kQueen) || OppsDefeatWith(1, false)) return false;
    return LowOrTopInCurSuit(Done);
}

// A doubleton facing at most one card whose tops are equal in rank with
// one of the top five still out: unblock.
bool UnblockEqualTops(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!TrumpsDrawnOrNotrump(f) || PartnerHeldCount(s) > 1 || !OwnHoldsExactly(s, 2) || SideHasMasterCard()) return false;
    if (!IsOneOfTopFiveOut(s)) return false;
    if (!AreRanksEquivalent(Mine(s, 1), His(s, 1)) && !AreRanksEquivalent(His(s, 1), Mine(s, 1))) return false;
    return LowOrTopInCurSuit(Done);
}

// Three notrump with a strong hand and partner's long suit planned: the
// way to partner's entry. The lowest card of the entry suit goes, so the
// lead always names a card the leader holds.
bool NotrumpEntryToPartner(bool& Done, F& f)
{
    const i32 s = CurSuit, p = PlanSuits[0];
    if (SuitContract || Level() != '3' || !IsSuit(p) || PlayedCountOf(p) < 4 || PlayedRankOf(p, 1) < kKing) return false;
    if (Mine(s, 1) < kKing || HCP <= 18 || !SideDealtTopHonours(s, true) || LongSuitNT != s) return false;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != s || !LeadPlan.DeclMark || !HeHolds(s, 1)) return false;
    return FindPartnerEntry(false) && DecideLowestCard(Done);
}

bool PlanSuitRunTaken(const F& f)
{
    const i32 s = CurSuit, p = PlanSuits[0];
    if (SuitContract && !f.TrumpsAccounted && IsSuit(p) && (PlayedCountOf(p) >= 6 || OppOutOfSuitOf(p))) return true;
    if (PartnerHeldCount(s) <= 1 && IHold(s, 2) && PartnerTopIsWinner(false)) return true;
    return !IHold(s, 1);
}

// Nine or more trumps with the plan in a side suit: its top when it is
// mastered and one hand holds only trumps and one side suit; the top of
// the side's longest suit dealt with its top honours; else low or top.
bool RunThePlanSuit(bool& Done, F& f)
{
    const i32 s = CurSuit, p = PlanSuits[0], t = f.TrumpSuit;
    const bool sideSuitPlan = SuitContract && !f.TrumpsAccounted && PlanActiveF && IsSuit(p) && p != t;
    if (sideSuitPlan && SideTrumpLen == 9 && HasMasterIn(p) && EitherHandTrumpsAndOneSideSuit()) return DecideHeldTop(Done);
    if (sideSuitPlan && SideTrumpLen > 8 && IHold(p, 1)) {
        if (HeHolds(t, 1) && LongestSideLongSuit(true) == p && SideDealtTopHonours(p, false) && !OppOutOfSuitOf(p) &&
            Top(s, Done)) {
            if (PartnerHeldCount(s) <= 1 && IHold(s, 2) && !HasTwoTopWinners()) SetDeclarerLeadPlan(CurSeat, s, true);
            return true;
        }
    }
    if (sideSuitPlan && SideTrumpLen == 9 && IHold(p, 1) && (HeHolds(p, 1) || HeHolds(t, 1))) return LowOrTopInCurSuit(Done);
    return false;
}

bool UnblockUnderThePlayedAce(bool& Done)
{
    const i32 s = CurSuit, top = Mine(s, 1);
    if (top < kTen || PlayedRankOf(s, 1) != kAce || SideHasMasterCard() || !AreRanksEquivalent(kAce, top + 1)) return false;
    return DecideLowestCard(Done);
}

// The right-hand opponent opened a weak two and has shown enough points
// to hold the missing trump ace: low or top through it.
bool FinesseAgainstWeakTwo(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || CurSuit != t || BidHand[t][1].Rank < kQueen || His(t, 1) < kQueen) return false;
    if (RankAccountedForInSuit(t, kAce) || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo() || OppAgreedSuit() == 'b')
        return false;
    const i32 rhoPoints = OppsPointsShown() - LhoPointsShown();
    if (rhoPoints < 8 && !(rhoPoints == 7 && OpeningLd.Rank >= kSix && OpeningLd.Rank <= kNine)) return false;
    return OppFirstBidByRHO() && LowOrTopInCurSuit(Done);
}

} // namespace

LaterStep LaterTwoCardFinesses(bool& Done, TLaterLeadFacts& f)
{
    f.TwoCardLongSuitRulesDue = false;
    if (Done) return LaterStep::Next;
    if (SecondCardTowardPartnersAce(Done, f) || DuckTowardPartnersTrumpNine(Done, f)) return LaterStep::Next;
    if (CashAnotherSuit(Done, f) || SingletonForPartnerToRuff(Done, f) || AceFirstTowardPartnersEntry(Done, f))
        return LaterStep::Next;
    if (ReenterForAnotherMarkedSuit(Done, f)) return LaterStep::Next;
    if (TowardPartnersBareJack(Done, f) || UnblockEqualTops(Done, f) || NotrumpEntryToPartner(Done, f))
        return LaterStep::Next;
    if (PlanSuitRunTaken(f)) {
        RunThePlanSuit(Done, f);
        return LaterStep::Next;
    }
    ChosenSuit = CurSuit;
    if (UnblockUnderThePlayedAce(Done) || FinesseAgainstWeakTwo(Done, f)) return LaterStep::Next;
    f.TwoCardLongSuitRulesDue = true;
    return LaterStep::Next;
}

} // namespace kestrix
