// The later lead rules with two or more cards of the plan suit, second
// half: the top of a long suit held with honours on both sides, a duck
// toward partner's length, the lead from dummy's long suit or into
// partner's singleton at slam level, the early-trick plays that depend on
// the opponents' first bid and the side's take-out double or overcall, and
// at the end the top card of the working suit. They run only when the
// first half reached them without deciding; ChosenSuit is CurSuit then.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/double_predicates.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

bool NothingPlayedInPlan() { return !IsSuit(PlanSuits[0]) || NothingPlayedInSuit(PlanSuits[0]); }
bool LeadPlanIs(i32 seat, i32 suit) { return LeadPlan.DeclSeat == seat && LeadPlan.DeclSuit == suit; }

// A low card of `s` at the slot of the dummy's counted length there. The
// counted length can run past the cards the leader still holds; then the
// lowest card held goes, so no card is named from an empty slot.
bool LowAtCountedSlot(i32 s, bool& Done)
{
    if (!IsSuit(s) || !IHold(s, 1)) return false;
    ChosenSuit = s;
    const i32 slot = DummyChosenSuitLen();
    ChosenCardIdx = slot >= 1 && slot <= 13 && Mine(s, slot) != 0 ? slot : OwnHeld(s);
    Done = true;
    return true;
}

// Three cards headed by two honours opposite partner's honours and trump
// control: the top card, and the plan noted for the leader.
bool TopOfThreeWithTrumpControl(bool& Done, F& f)
{
    const i32 s = CurSuit, t = f.TrumpSuit;
    if (!SuitContract || s == t || SolidTrumps || SideTrumpLen >= 9 || !NothingPlayedInPlan()) return false;
    if (His(t, 1) < kQueen || !HeHolds(t, 3) || !SideDealtTopHonours(s, false)) return false;
    if (!OwnHoldsExactly(s, 3) || Mine(s, 2) < kJack || His(s, 2) < kJack || LongFitSuit != s || !PartnerMatchesLength())
        return false;
    if (!PartnerLacksMasterOutside(s, false) || !Top(s, Done)) return false;
    PlanHoldF = false;
    SetDeclarerLeadPlan(CurSeat, s, false);
    return true;
}

bool TopOfFourOppositeLength(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!NotTheTrumpSuit(s) || !TrumpsDrawnOrNotrump(f) || !NothingPlayedInPlan() || !SideDealtTopHonours(s, false))
        return false;
    if (!IHold(s, 4) || Mine(s, 2) < kQueen || Mine(s, 3) <= His(s, 2) || His(s, 2) <= Mine(s, 4)) return false;
    if (His(s, 1) < kQueen || !HeHolds(s, 2) || !PartnerMatchesLength() || CountedLongestSuitForSeat() != s) return false;
    return Top(s, Done);
}

// The holdings where the duck gives way to the rules after it.
bool DuckHeldBack(const F& f, i32 s)
{
    const i32 bidLen3 = BidHand[s][3].Rank, bidLen4 = BidHand[s][4].Rank;
    if (bidLen3 >= kTen && bidLen4 == 0 && His(s, 2) >= kTen && PartnerTopIsWinner(false) && PartnerMatchesLength())
        return true;
    if (TrumpsDrawnOrNotrump(f) && Mine(s, 2) == kKing && IHold(s, 3) && His(s, 1) == kQueen && HeHolds(s, 6) &&
        PartnerLacksMasterOutside(s, false))
        return true;
    if (TrumpsDrawnOrNotrump(f) && OwnHoldsExactly(s, 3) && (Mine(s, 2) == kKing || (Mine(s, 2) == kQueen && His(s, 1) == kAce)) &&
        HeHolds(s, 5))
        return true;
    return !SuitContract && SlamContract() && OwnHeld(s) <= 3 && f.TricksPlayed <= 2 && PartnerMatchesLength() &&
           CountedLongestSuitForSeat() == s && FindShortFitTopWinnerSuit() && NothingPlayedInSuit(ChosenSuit);
}

// Honours in both hands: a duck toward partner's length.
bool DuckTowardPartnersLength(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!NotTheTrumpSuit(s) || !NothingPlayedInPlan() || !SideDealtTopHonours(s, false)) return false;
    if (!IHold(s, 3) || Mine(s, 2) < kQueen || His(s, 1) < kQueen) return false;
    if (PartnerHeldCount(s) <= 1 && FindSuitToCash(s) == 0) return false;
    if (DuckHeldBack(f, s)) return false;
    return LowOrTopInCurSuit(Done);
}

bool LowTowardPartnersShortWinner(bool& Done, F& f)
{
    if (!TrumpsDrawnOrNotrump(f) || !HeHoldsExactly(CurSuit, 2) || !PartnerShorterInSuit() || !HasMasterCard()) return false;
    return PartnerTopIsWinner(false) && DecideLowestCard(Done);
}

// Notrump, K-T or better second and third under partner's ten or better,
// the queen out: the third card.
bool ThirdCardUnderKing(bool& Done)
{
    const i32 s = CurSuit;
    if (Level() > '5' || SuitContract || Mine(s, 2) != kKing || Mine(s, 3) < kTen || His(s, 1) < kTen) return false;
    if (RankAccountedFor(kQueen)) return false;
    return DecideHeldSlot(ChosenSuit, 3, Done);
}

// The dummy on lead in a notrump game, the right-hand opponent out of the
// plan suit: over to the dummy's own long suit.
bool TowardDummysLongSuit(bool& Done, F& f)
{
    const i32 p = PlanSuits[0], l = DummyShape.LongSuit;
    if (Level() > '5' || SuitContract || f.LeaderOnDefence || f.LeaderIsDeclarer || !IsSuit(p) || !IsSuit(l)) return false;
    if (CombinedSuitLenOf(p) >= 9 || !OppOutOfSuitOf(p) || LhoOutOfSuitOf(p) || PlayedCountOf(p) >= 4) return false;
    if (Mine(p, 2) >= kTen || His(p, 2) >= kTen || PlayedRankOf(p, 2) >= kTen || !IsGameReached()) return false;
    if (!SideDealtTopHonours(p, false) || PartnerHeldCount(l) > 2 || SideDealtTopHonours(l, true)) return false;
    if (!IHold(l, 5) || Mine(l, 2) < kTen || His(l, 2) < kTen || FindSuitToCash(l) == 0) return false;
    CurSuit = l;
    LowOrTopInCurSuit(Done);
    PlanSuits[0] = l;
    return Done;
}

// A small slam with the trumps drawn: the master singleton where partner
// is void, when partner's own singleton suit holds no winner.
bool SlamSingletonIntoPartnersVoid(bool& Done, F& f)
{
    if (!f.TrumpsAccounted || Level() != '6' || f.LeaderOnDefence || !LastPartnerSideSingleton(CurSeat)) return false;
    if (HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true) || !FindMasterSingletonSideSuit()) return false;
    return HeIsVoid(ChosenSuit) && DecideLowestCard(Done);
}

// ---- The early-trick chain ----

bool DefenceDoubledFourLevelRun(bool& Done, F& f)
{
    const i32 s = CurSuit, t = f.TrumpSuit, p = PlanSuits[0], l = DummyShape.LongSuit;
    if (f.TrumpsAccounted || f.TricksPlayed <= 4 || !SuitContract || !SolidTrumps || SideTrumpLen <= 8 || !PlanKeepF)
        return false;
    if (!IsSuit(l) || l == s || f.LeaderIsDeclarer || !HeIsVoid(l) || !IHold(l, 1) || !HeHolds(t, 1)) return false;
    if (!IsSuit(p) || !HasMasterIn(p) || !HeHolds(p, 1) || !WinnerMemoNamesLeaderIn(s)) return false;
    TCallRec oppBid;
    OppFirstBid(oppBid);
    if (oppBid.Level != '4' || !SideMadeTakeoutDbl() || FindSideSuitToCash(s) != 0 || !OppsHoldTrumpCount(2)) return false;
    if (!HoldsTopTrump(false) || !HoldsTopTrump(true)) return false;
    return LowAtCountedSlot(l, Done);
}

bool SlamLowInDummysLongSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (Level() != '6' || f.TricksPlayed >= 3 || !SuitContract || SideTrumpHonourCount() != 5) return false;
    if (c != DummyShape.LongSuit || !IsSuit(c) || HasMasterIn(c) || PartnerTopIsWinner(true)) return false;
    if (!LeadPlanIs(CurSeat, c) || !LeadPlan.DeclMark || f.LeaderIsDeclarer || PlanHoldF) return false;
    return DecideLowestCard(Done);
}

// The second trick of a part score, the declarer with the trumps: the
// common ground of the two rules after an opponent's first bid.
bool SecondTrickTrumpsBase(const F& f)
{
    const i32 t = f.TrumpSuit, p = PlanSuits[0];
    if (f.TrumpsAccounted || f.TricksPlayed != 1 || Level() > '3' || CurSuit != t || !SuitContract) return false;
    if (SideTrumpLen >= 9 || PlanKeepF || !f.LeaderIsDeclarer || !HeHolds(t, 2)) return false;
    return IsSuit(p) && HasMasterIn(p) && WinnerMemo.Suit == 0;
}

bool LowTowardVoidAfterOvercall(bool& Done, F& f)
{
    if (!SecondTrickTrumpsBase(f) || !SolidTrumps || DummyShape.LongSuit != 0) return false;
    TCallRec oppBid;
    OppFirstBid(oppBid);
    if (oppBid.Level != '1' || IsBlankCallLetter(SideOvercaller()) || FindSideSuitToCash(CurSuit) != 0) return false;
    if (!HoldsTopTrump(false) || !HoldsTopTrump(true) || !FindSideSuitPartnerVoid()) return false;
    if (!IHold(ChosenSuit, 2) || Mine(ChosenSuit, 1) >= kJack || PlanHoldF) return false;
    return DecideLowestCard(Done);
}

bool SingletonIntoDummysLongSuit(bool& Done, F& f)
{
    const i32 l = DummyShape.LongSuit;
    if (!SecondTrickTrumpsBase(f) || SolidTrumps || !IsSuit(l)) return false;
    TCallRec oppBid;
    OppFirstBid(oppBid);
    if (IsBlankCallLetter(oppBid.By) || !IsBlankCallLetter(SideOvercaller()) || FindSideSuitToCash(CurSuit) != 0)
        return false;
    if (HoldsTopTrump(true) || PlanHoldF || FindPartnerEntry(false)) return false;
    if (!FindSideSingleton() || ChosenSuit != l || Mine(l, 1) >= kAce || His(l, 3) < kNine || !NothingPlayedInSuit(l))
        return false;
    if (FindPartnerEntry(true) || !PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    return DecideLowestCard(Done);
}

// The dummy on lead with partner's suit mastered: the top of the dummy's
// long suit, now the plan suit, when the dummy holds a lone master beside it.
bool TopOfDummysLongSuit(bool& Done, F& f)
{
    const i32 l = DummyShape.LongSuit;
    if (!TrumpsDrawnOrNotrump(f) || f.LeaderOnDefence || PlanKeepF || LeadPlan.DeclSuit != 0) return false;
    if (!PartnerHasMasterIn(CurSuit) || !PartnerMatchesLength() || f.LeaderIsDeclarer) return false;
    if (!IsSuit(l) || BidHand[l][3].Rank != kQueen || !FindSideSuitPartnerVoid()) return false;
    if (!HasMasterIn(ChosenSuit) || !OwnHoldsExactly(ChosenSuit, 1)) return false;
    PlanSuits[0] = l;
    ChosenSuit = l;
    return DecideHeldTop(Done);
}

bool LowTrumpAfterPartnersPlan(bool& Done, F& f)
{
    const i32 s = CurSuit, t = f.TrumpSuit;
    if (Level() > '5' || f.TricksPlayed != 2 || !SuitContract || s == t || SideTrumpHonourCount() != 5) return false;
    if (SideTrumpLen != 8 || DummyShape.LongSuit != 0 || HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true)) return false;
    if (LeadPlan.DeclMark || !LeadPlanIs(f.Partner, ChosenSuit) || f.LeaderIsDeclarer || !PlanHoldF) return false;
    if (!HeHolds(t, 6) || !IHold(t, 1) || Mine(t, 1) > kEight || Mine(s, 1) < kQueen || !HeHoldsExactly(s, 1)) return false;
    if (PlayedRankOf(s, 1) < kQueen || RankAccountedFor(kAce) || FindSuitToCash(t) == 0) return false;
    return LowAtCountedSlot(t, Done);
}

bool SecondCardOfDummysLongSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!TrumpsDrawnOrNotrump(f) || f.LeaderOnDefence || PlanKeepF || LeadPlan.DeclSuit != 0 || !f.LeaderIsDeclarer)
        return false;
    if (DummyShape.LongSuit != s || Mine(s, 1) != kAce || !HeHolds(s, 5)) return false;
    if (!IsSuit(ChosenSuit) || Mine(ChosenSuit, 2) < kTen || !IHold(ChosenSuit, 3) || CountSideNinesUp(ChosenSuit) != 4)
        return false;
    return DecideHeldSlot(s, 2, Done);
}

bool UnderleadTheAceForTrumpPlan(bool& Done, F& f)
{
    const i32 s = CurSuit, t = f.TrumpSuit;
    if (Level() > '5' || f.TricksPlayed >= 4 || !SuitContract || !NotTheTrumpSuit(ChosenSuit) || !SolidTrumps) return false;
    if (SideTrumpLen <= 8 || !LeadPlanIs(CurSeat, ChosenSuit) || !LeadPlan.DeclMark || !f.LeaderIsDeclarer || PlanHoldF)
        return false;
    if (Mine(t, 1) != kQueen || Mine(s, 1) != kAce || His(s, 2) != kJack || !NothingPlayedInSuit(s)) return false;
    if (RankAccountedFor(kKing) || !PartnerLacksMasterOutside(s, false) || CountAces() <= 2) return false;
    if (!DecideHeldSlot(s, 2, Done)) return false;
    SetDeclarerLeadPlan(CurSeat, t, false);
    PlanHoldF = true;
    return true;
}

bool LowInPartnersVoidSuit(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (f.TrumpsAccounted || f.LeaderOnDefence || Level() > '5' || f.TricksPlayed >= 4 || !SuitContract) return false;
    if (ChosenSuit != t || SolidTrumps || SideTrumpLen <= 7 || LeadPlan.DeclSuit != 0 || PlanHoldF) return false;
    const i32 low = PartnerTrumpCount();
    if (!HeHolds(t, 2) || low < 1 || His(t, low) >= kTen || !PartnerLacksMasterOutside(CurSuit, false)) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit) || !DecideLowestCard(Done)) return false;
    if (IHold(ChosenSuit, 2)) PlanSuits[0] = 0;
    return true;
}

} // namespace

LaterStep LaterTwoCardLongSuitLeads(bool& Done, TLaterLeadFacts& f)
{
    if (Done || !f.TwoCardLongSuitRulesDue) return LaterStep::Next;
    f.TwoCardLongSuitRulesDue = false;
    if (TopOfThreeWithTrumpControl(Done, f) || TopOfFourOppositeLength(Done, f) || DuckTowardPartnersLength(Done, f))
        return LaterStep::Next;
    if (LowTowardPartnersShortWinner(Done, f) || ThirdCardUnderKing(Done) || TowardDummysLongSuit(Done, f) ||
        SlamSingletonIntoPartnersVoid(Done, f))
        return LaterStep::Next;
    if (DefenceDoubledFourLevelRun(Done, f) || SlamLowInDummysLongSuit(Done, f) || LowTowardVoidAfterOvercall(Done, f) ||
        SingletonIntoDummysLongSuit(Done, f) || TopOfDummysLongSuit(Done, f) || LowTrumpAfterPartnersPlan(Done, f) ||
        SecondCardOfDummysLongSuit(Done, f) || UnderleadTheAceForTrumpPlan(Done, f) || LowInPartnersVoidSuit(Done, f))
        return LaterStep::Next;
    DecideHeldTopOf(CurSuit, Done);
    return LaterStep::Next;
}

} // namespace kestrix
