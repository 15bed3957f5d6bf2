// The mid-play cascade's ruff and trump rules, tried when the opponents do
// not hold exactly two trumps: a lead for partner's ruff, a trump after a
// singleton, the ace or a low card toward partner's shortness, dummy's long
// suit planned, the trump-drawing chain, a finesse placed from the points
// shown, the trumps at game with the queen out, a top trump from solid
// trumps, and partner's void handed to the cash-and-ruff leads.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_lead_frame.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using lead_terms::HeHolds;
using lead_terms::His;

bool HeHoldsTrumps(Fact& f) { return HeHolds(f.Trumps, 1); }
bool AceKingOfTrumpsDealt(Fact& f) { return SideDealtTopHonours(f.Trumps, true); }
i32 RhoPointsShown() { return OppsPointsShown() - LhoPointsShown(); }

// Two ranks equal in value, read in CurSuit.
bool RanksEquivalent(i32 a, i32 b) { return a >= b ? AreRanksEquivalent(a, b) : AreRanksEquivalent(b, a); }

// Partner asked for the suit with a double: with the trump king second in
// a short trump holding, the trumps planned and handed to the later leads.
bool RuffTheDoubledSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || !NothingPlayedInSuit(t) || HeHolds(t, 4) || His(t, 2) != kKing) return false;
    if (DealtRankOf(t, 1) == 0 || !LdForPartnerRuff() || ChosenSuit == t || !PlayedAtLeast(ChosenSuit, 8)) return false;
    if (ChosenSuit != LeadDirDblBid.Suit || SideTrumpLen >= 9) return false;
    PlanSuits[0] = t;
    PlanHoldF = true;
    LaterLeadRules(Done);
    return true;
}

// A suit partner is void in, our top card there not the master: the card
// the ruff finder picked; with length on both sides the plan is noted.
bool LeadForPartnersRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SkipLongFitF || !NothingPlayedInSuit(t) || HeHolds(t, 4) || !LdForPartnerRuff()) return false;
    const i32 s = ChosenSuit;
    if (HasMasterIn(s) || s == t || SideTrumpLen >= 9) return false;
    if (OwnHoldsAtLeast(s, 2) && HeHolds(t, 2)) SetDeclarerLeadPlan(CurSeat, s, true);
    Done = true;
    return true;
}

// The two singleton rules: the leader's low singleton of the suit just won
// below game, and partner's winner there with length but not two top
// winners, the suit short for the side and nobody out of it.
bool LowSingletonOfSuitJustWon(Fact& f)
{
    const i32 p = f.PrevWinSuit;
    return !PlayedAtLeast(p, 5) && !OwnHoldsAtLeast(p, 2) && OwnRankChecked(p, 1) <= kNine && !IsGameReached();
}

bool PartnersWinnerOverSingleton(Fact& f)
{
    const i32 p = f.PrevWinSuit;
    if (!FindSideSingleton() || ChosenSuit != p || !PartnerTopIsWinner(true)) return false;
    if (!HeHolds(p, 2) || PartnerHasTwoTopWinnersInChosenSuit() || SideSuitLenOf(p) >= 7) return false;
    return !OppOutOfSuitOf(p);
}

// Partner's one trump level with the leader's top trump: a low trump first.
bool TrumpAfterSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!NothingPlayedInSuit(t) || !LowSingletonOfSuitJustWon(f)) return false;
    if (HeHolds(t, 2) || AceKingOfTrumpsDealt(f) || SideTrumpLen >= 8 || !PartnersWinnerOverSingleton(f)) return false;
    if (!RanksEquivalent(OwnRank(t, 1), His(t, 1))) return false;
    ChosenSuit = t;
    if (ChooseLowestCd()) Done = true;
    return true;
}

// The singleton itself, to partner's winner, with a trump of the eight up.
bool SingletonToPartnersWinner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!NothingPlayedInSuit(t) || !LowSingletonOfSuitJustWon(f)) return false;
    if (His(t, 2) < kEight && OwnRankInCurSuit(2) < kEight) return false;
    if (AceKingOfTrumpsDealt(f) || SideTrumpLen >= 9 || !PartnersWinnerOverSingleton(f)) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Early, the trump ace out in an eight-card fit, the weak suit just won:
// the ace opposite partner's low singleton, the suit planned.
bool AceOppositeLowSingletonPlanned(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 3 || PlayedAtLeast(t, 2) || RankAccountedForInSuit(t, kAce) || SideTrumpLen != 8) return false;
    if (!FindWeakSideSuit() || ChosenSuit != f.PrevWinSuit) return false;
    const i32 ak = FindAceKingSuitBothHold(f.PrevWinSuit);
    if (!IsSuit(ak) || DealtCountOf(ak) != 2 || !HeHolds(ak, 4)) return false;
    if (!LastPartnerSideSingleton(CurSeat) || OwnRank(ChosenSuit, 1) != kAce || His(ChosenSuit, 1) > kTen) return false;
    if (HasTwoTopWinnersInChosenSuit()) return false;
    ChooseTopCd(Done);
    PlanHoldF = false;
    SuitMemo = t;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    PlanSuits[0] = ChosenSuit;
    return true;
}

// Early, trumps untouched: a low card of partner's void suit for the ruff.
bool LowInPartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || f.CardsPlayed >= 3 || !NothingPlayedInSuit(t) || !HeHoldsTrumps(f)) return false;
    if (!FindSideSuitPartnerVoid() || OwnRank(ChosenSuit, 1) > kTen || HasMasterIn(ChosenSuit) || ChosenSuit == t)
        return false;
    if (AceKingOfTrumpsDealt(f) || SideTrumpLen >= 9 || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Partner's singleton in an untouched suit headed by our ace with length:
// low to partner's bare king, otherwise the ace with the suit planned.
bool AceOppositePartnersSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || f.CardsPlayed >= 3 || PlayedAtLeast(t, 2) || !HeHoldsTrumps(f)) return false;
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (!NothingPlayedInSuit(s) || OwnRank(s, 1) != kAce || OwnRank(s, 2) >= kJack || !OwnHoldsAtLeast(s, 3)) return false;
    if (s == t || AceKingOfTrumpsDealt(f) || SideTrumpLen >= 9) return false;
    if (His(s, 1) == kKing && ChooseLowestCd()) {
        Done = true;
        return true;
    }
    ChosenSuit = s;
    ChooseTopCd(Done);
    PlanHoldF = false;
    SuitMemo = t;
    SetDeclarerLeadPlan(CurSeat, s, true);
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

// Declarer with dummy's long suit in partner's hand as the side's longest:
// the suit planned and handed to the later leads.
bool DummysLongSuitPlanned(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (PlayedAtLeast(t, 2) || f.CardsPlayed <= 3 || AceKingOfTrumpsDealt(f) || SideTrumpLen >= 9 || !f.DeclarerF)
        return false;
    if (!IsSuit(l) || l == t || !HeHolds(l, 5) || LongestSideLongSuit(true) != l) return false;
    if (!PartnerLacksMasterOutside(l, false) || CombinedSuitLenOf(l) >= 9) return false;
    PlanHoldF = false;
    PlanSuits[0] = l;
    LaterLeadRules(Done);
    return true;
}

// Trumps of the eight up and no plan of the suit memo already under way:
// the trump-drawing chain.
bool DrawTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlayedAtLeast(t, 2) || (His(t, 2) < kEight && OwnRankInCurSuit(2) < kEight)) return false;
    if (AceKingOfTrumpsDealt(f) || SideTrumpLen >= 9) return false;
    if (SuitMemo == t && !PlanHoldF && PlanSuits[0] != 0 && PlanSuits[0] == LeadPlan.DeclSuit) return false;
    PlanHoldF = true;
    DrawTrumpRules(Done);
    return true;
}

// Partner's A-Q of trumps over the leader's lower trumps, the queen not yet
// beaten and nothing to cash: wait, the group ends undecided.
bool WaitWithPartnersAceQueen(bool&, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsKnown || His(t, 1) != kAce || His(t, 2) != kQueen) return false;
    if (OwnRank(t, 1) == 0 || OwnRank(t, 1) >= kQueen || PlayedRankOf(t, 1) >= kQueen) return false;
    return FindSuitToCash(t) == 0;
}

// Late, the points shown place the missing honours with a passed right-hand
// opponent: a finesse toward partner, the top card from the ten up.
bool FinesseFromThePoints(bool& Done, Fact& f)
{
    if (f.CardsPlayed <= 5 || !f.MoreTrumps || SideTrumpLen >= 9 || OppsHoldTopTrump()) return false;
    if (SideHCPOfCurSeat() + OppsPointsShown() <= 36 || RhoPointsShown() <= 10 || !RhoIsPassedHand()) return false;
    if (!IsBlankCallLetter(OppLastSuit()) || !FindFinesseTowardPartner(false)) return false;
    if (OwnRankInCurSuit(1) >= kTen && ChooseTopCard(true) != 0) Done = true;
    else if (ChooseLowOrTopCd() != 0) Done = true;
    FinesseSuit = CurSuit;
    return true;
}

// At game in an eight-card fit, two rounds of trumps gone with the queen
// out: low toward partner's K-J or A-J, low when the points and the dealer
// place the queen on the right, otherwise the top trump.
bool TrumpsAtGameQueenOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen != 8 || !IsGameReached() || !PlayedAtLeast(t, 4) || PlayedAtLeast(t, 6)) return false;
    if (PlayedRankOf(t, 1) < kKing || OwnRank(t, 1) == 0 || His(t, 1) < kKing) return false;
    if ((His(t, 2) != kJack && OwnRank(t, 1) != kJack) || OppOutOfSuitOf(t) || RankAccountedForInSuit(t, kQueen))
        return false;
    if (OppFirstBidByLHO()) return false;
    ChosenSuit = t;
    if (His(t, 2) == kJack && ChooseLowestCd()) {
        Done = true;
        return true;
    }
    ChosenSuit = t;
    if (!RankAccountedForInChosen(kQueen) && RankAccountedForInChosen(kJack) && RhoPointsShown() > 9 &&
        LhoPointsShown() < 2 && SeatToLetter(Auction.Dealer) == RhoLetter() && !OppFirstBidByRHO() && ChooseLowestCd()) {
        Done = true;
        return true;
    }
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

// Defending dummy's long suit with the opponents' last trump out and
// partner's other suit short of winners: the top trump, dummy's suit
// planned.
bool TrumpTowardDummysLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!BelowSlamContract() || f.DeclarerF || OwnRank(t, 1) == 0 || !IsSuit(l)) return false;
    if (!OwnHoldsAtLeast(l, 2) || OwnRank(l, 1) < kTen || PlayedRankOf(l, 3) < kJack || !OppsHoldTrumpCount(1)) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    if (s == l || !HeHolds(s, 2) || PartnerHasTwoTopWinnersInChosenSuit()) return false;
    if (OwnRankChecked(s, 1) == 0 || HasMasterIn(s) || FindSuitToCash(t) != 0) return false;
    SetDeclarerLeadPlan(CurSeat, l, true);
    PlanSuits[0] = l;
    PlanActiveF = true;
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

// Solid trumps dealt from the queen up, the leader with one trump left: the
// top trump, a ruffing plan held. A leader without a trump has no card for it.
bool TopTrumpFromSolidTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsKnown || !NothingPlayedInSuit(t) || OwnHoldsAtLeast(t, 2) || !SolidTrumps) return false;
    if (DealtRankOf(t, 1) < kQueen || SideTrumpLen <= 7 || !BelowSlamContract()) return false;
    ChosenSuit = t;
    if (!DecideHeldTop(Done)) return false;
    PlanHoldF = true;
    RuffPlanF = true;
    return true;
}

// Late, a hand down to trumps and the short weak suit, partner void there
// with trumps: the leader's master of it.
bool CashShortSuitMaster(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || f.CardsPlayed <= 5 || f.TrumpsKnown || PlayedAtLeast(t, 8) || SuitMemo != t) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || ChosenSuit != ShortWeakSuit || !IsSuit(ChosenSuit)) return false;
    if (His(ChosenSuit, 1) != 0 || !HeHoldsTrumps(f) || !HasMasterIn(ChosenSuit)) return false;
    ChooseTopCd(Done);
    return true;
}

constexpr RuleFn<Fact> kToClosingRules[] = {
    RuffTheDoubledSuit,
    LeadForPartnersRuff,
    TrumpAfterSingleton,
    SingletonToPartnersWinner,
    AceOppositeLowSingletonPlanned,
    LowInPartnersVoid,
    AceOppositePartnersSingleton,
    DummysLongSuitPlanned,
    DrawTrumps,
    WaitWithPartnersAceQueen,
    FinesseFromThePoints,
    TrumpsAtGameQueenOut,
    TrumpTowardDummysLongSuit,
    TopTrumpFromSolidTrumps,
    CashShortSuitMaster,
};

} // namespace

MidStep MidRuffAndTrumpRules(bool& Done, Fact& f)
{
    // The cascade reaches this group with the lead open; a lead decided
    // before it stands and goes straight to the closing rules.
    if (Done) return MidStep::ToClosing;
    if (FirstThatFires(kToClosingRules, Done, f)) return MidStep::ToClosing;
    // Partner's void: the cash-and-ruff leads; the revision rules follow.
    if (HeHoldsTrumps(f) && SuitMemo != f.Trumps && FindSideSuitPartnerVoid()) CashAndRuffLeadRules(Done);
    return MidStep::Next;
}

} // namespace kestrix
