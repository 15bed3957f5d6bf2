// The nine-card trump fit block with three trump honours, below a slam:
// its entry (not entered, the rest of the block is passed) and its first
// two groups, trump leads toward partner's honours, the long trumps' top
// cards and finesses, then the leads that draw trumps or set up the short
// weak suit.
#include "core/hand_shape.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/lead_chains/lead_dispatcher_finders.h"
#include "play/predicates/all_honours_ours_or_played.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;

// The leader's lowest trump (by its held trump count).
i32 LowestTrump(const Facts& f) { return Mine(f.Trumps, BidSeatTrumpLen()); }

// --- Group A.

// Hands over to group B with the suit led last.
bool LhoOutOfTrumpsEarly(bool&, Facts& f)
{
    if (f.CardsPlayed >= 5 || AllHonoursOursOrPlayed() || !LhoOutOfSuit()) return false;
    CurSuit = f.LedSuit;
    return true;
}

// Passes on when no card is found.
bool DeclarerLowestTrumpTowardPartner(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || !IHold(t, 1) || Mine(t, OwnLowestSlot(t)) >= Pard(f, t, 1) || !PlanActiveF) return false;
    if (!PlanOnSideSuit(f) || !HoldsAtLeast(f.Dummy, Plan(), 1) || OppsHoldTopTrump()) return false;
    const i32 lowestRank = Mine(t, OwnLowestSlot(t));
    if (!LeadLowInChosen(Done)) return false;
    // The lowest trump was shown already: the next one up instead.
    if (NotedCd.Seat == CurSeat && NotedCd.Suit == CurSuit && NotedCd.Rank == lowestRank && FindSuitToCash(CurSuit) == 0 &&
        PartnerLacksMasterOutside(CurSuit, false) && ChosenCardIdx > 1)
        --ChosenCardIdx;
    return true;
}

bool DummyTowardPlanSuit(bool& Done, Facts& f)
{
    if (f.IsDecl || !PlanActiveF || !PlanOnSideSuit(f) || OppsHoldTopTrump() || !IHold(Plan(), 1)) return false;
    if (!PardHolds(f, f.Trumps, 1)) return false;
    CurSuit = Plan();
    LowOrTopInCurSuit(Done);
    return true;
}

bool TenTrumpsCashPartnersSingletonSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (Mine(t, 1) < kKing || PlayedRankOf(t, 1) < kKing || PlayedAtLeast(t, 5)) return false;
    if (RankAccountedForInSuit(t, kQueen) || !RankAccountedForInSuit(t, kJack) || SideTrumpLen < 10) return false;
    if (PlayedRankOf(t, 1) != kAce || !LhoOutOfTrumps() || !OppsDefeatWith(1, false) || !IHold(t, 2) || !PardHolds(f, t, 3))
        return false;
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (!IHold(s, 2) || !(HasMasterIn(s) || PartnerTopIsWinner(true)) || !LeadTopOf(s, Done)) return false;
    SetDeclarerLeadPlan(CurSeat, s, true);
    PlanSuits[0] = s;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

// Leads the top card of ChosenSuit: trumps unless an earlier test of the
// group moved it.
bool TenTrumpsPlayTheKing(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen < 10 || !(Mine(t, 2) == kKing || (Mine(t, 1) == kKing && PlayedRankOf(t, 1) == kAce))) return false;
    return LeadTopOf(ChosenSuit, Done);
}

bool CashTopTrumpBothHighTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (Prefs.Basic || Pard(f, t, 1) < kKing || Mine(t, 1) < kKing || Pard(f, t, 2) < kTen || Mine(t, 2) >= kTen) return false;
    if (SideTrumpLen < 10 || f.CardsPlayed >= 5) return false;
    return LeadTopOf(ChosenSuit, Done);
}

bool TrumpFinesseTowardPartnersAce(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (Prefs.Basic || TrickMargin <= 0 || PlayedRankOf(t, 1) >= kQueen || Pard(f, t, 1) != kAce) return false;
    if ((Pard(f, t, 2) != kJack && Pard(f, t, 2) != kTen) || (Mine(t, 1) != kJack && Mine(t, 1) != kTen)) return false;
    if (IHold(t, 3) || !PardHolds(f, t, 3) || !f.MoreTrumps) return false;
    FinesseSuit = t;
    return LeadTopOf(ChosenSuit, Done);
}

// Passes on when no card is found.
bool SecondTrickFinesseTowardKingTen(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || f.CardsPlayed != 1 || !FindKTxOppositeJxFinesse()) return false;
    return LeadLowInChosen(Done);
}

bool NineTrumpsQueenOutTowardLongSuitAce(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (!AdvancedLevel() || f.TrumpsGone || PlayedTrumpsPlusSideLen() != 11 || SideTrumpLen != 9 || !IsTrumpSideLongSuit())
        return false;
    if (RankAccountedFor(kQueen) || !PlayedAtLeast(t, 4) || PlayedAtLeast(t, 5) || PlayedRankOf(t, 1) != kKing) return false;
    if (Pard(f, c, 1) != kAce || !IHold(c, 1) || !PlanAKLongSuitTenFourth()) return false;
    return LeadTopOf(ChosenSuit, Done);
}

// Passes on when no card is found.
bool OneSuitedLowOrTopTowardPartner(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!EitherHandTrumpsAndOneSideSuit() || HasMasterIn(ChosenSuit)) return false;
    const bool lowUnderPartner = BidSeatTrumpLen() > 0 && LowestTrump(f) < Pard(f, t, 1);
    if (!lowUnderPartner && !(BidSeatTrumpLen() == 0 && PardHolds(f, t, 1))) return false;
    if (!OppsHoldTrumpCount(1) || !PartnerTopIsWinner(false) || PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    return LowOrTopInCurSuit(Done);
}

// Hands over to the later lead rules on the side's long suit; group B runs
// after it.
bool HandOverToSidesLongSuit(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || !FindVoidSideSuit() || !FindSharedSuitLackingMaster(false) || f.TrumpsGone) return false;
    if (PlayedTrumpsPlusSideLen() != 11 || SideTrumpLen < 9 || !SideHasMasterCard() || !PardHolds(f, CurSuit, 1)) return false;
    if (!OppTopTrumpJackPlus() || !OppOutOfSuitOf(f.Trumps)) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!IHold(l, 2) || !PardHolds(f, l, 2) || !SideDealtTopHonours(l, false) || OppOutOfSuitOf(l)) return false;
    CurSuit = l;
    PlanSuits[0] = l;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

constexpr RuleFn<Facts> kGroupA[] = {
    LhoOutOfTrumpsEarly,
    DeclarerLowestTrumpTowardPartner,
    DummyTowardPlanSuit,
    TenTrumpsCashPartnersSingletonSuit,
    TenTrumpsPlayTheKing,
    CashTopTrumpBothHighTrumps,
    TrumpFinesseTowardPartnersAce,
    SecondTrickFinesseTowardKingTen,
    NineTrumpsQueenOutTowardLongSuitAce,
    OneSuitedLowOrTopTowardPartner,
    HandOverToSidesLongSuit,
};

// --- Group B.

bool DrawWithTheAceOrTowardPartnersAce(bool& Done, Facts& f)
{
    const i32 c = CurSuit;
    if (!AdvancedLevel() || f.TrumpsGone || PlayedTrumpsPlusSideLen() < 11 || SideTrumpLen < 9) return false;
    if (Mine(c, 1) != kAce && !(Pard(f, c, 1) == kAce && IHold(c, 1))) return false;
    return LeadTopOf(ChosenSuit, Done);
}

bool TowardPartnersAceQueenOfTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (Pard(f, t, 1) != kAce || Pard(f, t, 2) != kQueen || Mine(CurSuit, 2) != kTen || RankAccountedFor(kKing)) return false;
    return LeadTopOf(ChosenSuit, Done);
}

// Passes on when no card is found.
bool KingTowardPartnersTrumpJack(bool& Done, Facts& f)
{
    if (Pard(f, f.Trumps, 1) != kJack || Mine(CurSuit, 1) != kKing || !SideHasMasterCard() || RankAccountedFor(kQueen)) return false;
    if (FindPartnerEntry(true) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool SecondTrickKnockOutAceShortFit(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || f.CardsPlayed != 1 || !FindSuitToKnockOutAceShortFit()) return false;
    return LeadTopOf(ChosenSuit, Done);
}

bool DeclarerCashesSingletonSuitTop(bool& Done, Facts& f)
{
    if (ContractLevelChar() >= '6' || SideTrumpLen < 9 || !f.IsDecl || PlayedAtLeast(f.Trumps, 2) || FindPartnerEntry(false)) return false;
    if (!DummyTopTrumpOverLowTrump() || !FindVoidSideSuit() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (Mine(s, 1) < kQueen || Pard(f, s, 2) < kQueen) return false;
    return LeadTopOf(s, Done);
}

// Three cards of the short weak suit between the hands, low in the
// auction, with trumps not solid.
bool ShortWeakSuitOfThree(i32 w, i32 maxTricks, const Facts& f)
{
    return ContractLevelChar() < '4' && f.CardsPlayed < maxTricks && SideTrumpLen < 10 && !SolidTrumps && IsSuit(w) &&
           CombinedSuitLenOf(w) == 3;
}

// Ends the group also when no card is found.
bool PlayShortWeakSuitOfThree(bool& Done, Facts& f)
{
    const i32 w = ShortWeakSuit;
    if (!ShortWeakSuitOfThree(w, 4, f)) return false;
    const bool mineMaster = HasMasterIn(w) && IHold(w, 2);
    if (!mineMaster && !PartnerHasMasterIn(w)) return false;
    ChosenSuit = w;
    if (mineMaster) LeadTopOf(w, Done);
    else LeadLowInChosen(Done);
    return true;
}

bool PlanPartnersOtherSuitAfterWeakSuitGone(bool& Done, Facts& f)
{
    const i32 w = ShortWeakSuit;
    if (!ShortWeakSuitOfThree(w, 6, f) || IHold(w, 1) || PardHolds(f, w, 1) || !PartnerTrumpsAndOneSuit(f.Suit2)) return false;
    const i32 s = f.Suit2;
    if (!PardHolds(f, s, 1) || HasMasterIn(s) || PartnerHasMasterIn(s) || !OppsDefeatWith(CurSeatSuitLenOf(s), false)) return false;
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool CashShortWeakSuitMasterAndPlanIt(bool& Done, Facts& f)
{
    const i32 w = ShortWeakSuit, t = f.Trumps;
    if (ContractLevelChar() >= '6' || !IsSuit(w) || !HasMasterIn(w) || !PlayedAtLeast(w, 4) || OppOutOfSuitOf(w)) return false;
    if (SideTrumpLen < 9 || f.TrumpsGone || !PardHolds(f, t, 1) || !IsTrumpSideLongSuit() || !SideHasMasterCard()) return false;
    if (!LhoOutOfTrumps() || HasMasterIn(t) || !PartnerLacksMasterOutside(t, false) || !LeadTopOf(w, Done)) return false;
    if (IHold(w, 2) && !PardHolds(f, w, 2)) {
        PlanHoldF = false;
        PlanSuits[0] = w;
        PlanActiveF = true;
        SetDeclarerLeadPlan(CurSeat, w, true);
    }
    return true;
}

constexpr RuleFn<Facts> kGroupB[] = {
    DrawWithTheAceOrTowardPartnersAce,
    TowardPartnersAceQueenOfTrumps,
    KingTowardPartnersTrumpJack,
    SecondTrickKnockOutAceShortFit,
    DeclarerCashesSingletonSuitTop,
    PlayShortWeakSuitOfThree,
    PlanPartnersOtherSuitAfterWeakSuitGone,
    CashShortWeakSuitMasterAndPlanIt,
};

} // namespace

CascadeStep NineCardFitEntryGroups(bool& Decided, TLeadFacts& f)
{
    if (Decided || LeadPlan.DeclSeat == CurSeat || !NineFitTopTrumpsF || f.TrumpsGone || ContractLevelChar() >= '6')
        return CascadeStep::PastNineCardFit;
    ChosenSuit = CurSuit = f.Trumps;
    FirstThatFires(kGroupA, Decided, f);
    // Group B starts again from the trumps; a card group A chose keeps its
    // suit, or its slot would name a card of the trump suit.
    if (!Decided) {
        ChosenSuit = f.Trumps;
        FirstThatFires(kGroupB, Decided, f);
    }
    return CascadeStep::Next;
}

} // namespace kestrix
