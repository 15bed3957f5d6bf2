// The rest of the nine-card trump fit block: drawing trumps from the top or
// the bottom by the two hands' trump honours, the leads toward partner's
// winners and void suits, the sub-group with the trump ace in hand (whose
// ruffing plan, when it fails, leaves the lead to the closing rules), and
// the last rules for nine trumps.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/lead_chains/lead_dispatcher_finders.h"
#include "play/notrump/entries.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/third_hand/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;

i32 LowestTrump(const Facts& f) { return Mine(f.Trumps, BidSeatTrumpLen()); }
bool TopsKingUp(const Facts& f) { return Pard(f, f.Trumps, 1) >= kKing && Mine(CurSuit, 1) >= kKing; }
bool WinnerMemoOnOwnTrumps(const Facts& f)
{
    return WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == f.Trumps && !WinnerMemo.Flag;
}
bool OppsFirstBidAtLeast(char level)
{
    TCallRec first;
    OppFirstBid(first);
    return first.Level >= level && first.Level <= '7';
}
// A void side suit (FindVoidSideSuit) that partner is void in too.
bool BothVoidSideSuit(const Facts& f) { return FindVoidSideSuit() && !PardHolds(f, ChosenSuit, 1); }

// How a group's rule ends the cascade's own course: a ruffing plan whose
// guard fails leaves the lead to the closing rules.
struct DrawFacts {
    Facts& F;
    bool ToClosing = false;
};

// --- Group C.

bool TopTrumpPartnerMatchesLength(bool& Done, Facts& f)
{
    if (PlayedAtLeast(f.Trumps, 2) || Pard(f, f.Trumps, 1) < kQueen || Mine(CurSuit, 1) == kAce || !SolidTrumps) return false;
    if (IHold(f.Trumps, 3) || !PartnerMatchesLength() || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool CashKingOfPartnersOtherSuit(bool& Done, Facts& f)
{
    if (Pard(f, f.Trumps, 1) < kJack || f.TrumpsGone || Mine(CurSuit, 1) == kAce || SolidTrumps || SideTrumpLen != 9) return false;
    if (DealtCountOf(f.Trumps) > 2 || !PartnerTrumpsAndOneSuit(f.Suit2)) return false;
    const i32 s = f.Suit2;
    if (Mine(s, 2) != kKing || PardHolds(f, s, 2) || PlayedAtLeast(s, 5) || OppOutOfSuitOf(s) || IsGameReached()) return false;
    if (!SideHasMasterCard()) return false;
    return LeadTopOf(s, Done);
}

bool DeclarerKJxxLowTowardPartnersKing(bool& Done, Facts& f)
{
    const i32 c = CurSuit;
    if (ContractLevelChar() >= '6' || !f.IsDecl || Pard(f, f.Trumps, 1) != kAce || DealtCountOf(c) != 4) return false;
    if (DealtRankOf(c, 1) != kKing || DealtRankOf(c, 2) != kJack || PlayedAtLeast(c, 1) || SolidTrumps || CountAces() != 2)
        return false;
    if (!PartnerLacksMasterOutside(c, false) || !FindJTDoubletonUnderPartnerKing()) return false;
    return LeadLowInChosen(Done);
}

bool TopTrumpAfterRhoOpened(bool& Done, Facts& f)
{
    if (!TopsKingUp(f) || Pard(f, f.Trumps, 2) < kTen || Mine(CurSuit, 2) < kTen || RankAccountedFor(kQueen)) return false;
    if (!OppFirstBidByRHO()) return false;
    return LeadTopOf(ChosenSuit, Done);
}

bool TopTrumpAfterDealerOnRightShowedStrength(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || Pard(f, f.Trumps, 1) < kJack || Mine(CurSuit, 1) < kJack || HasMasterCard()) return false;
    if (WinnerMemo.Suit != 0 || SolidTrumps || !PartnerTopIsWinner(true) || Auction.Dealer != RhoOf(CurSeat)) return false;
    if (OppFirstBidByRHO() || PointsShownBy(RhoLetter()) < 10) return false;
    return LeadTopOf(ChosenSuit, Done);
}

bool TopTrumpWithSidesMaster(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SideHasMasterCard() || CurSuit != t || SideTrumpLen < 9 || WinnerMemo.Suit != 0 || Mine(t, 1) < kJack) return false;
    if (ContractLevelChar() >= '6' || !PartnerTopIsWinner(true) || HasTwoTopWinners() || !OppTopTrumpJackPlus()) return false;
    if (SideTrumpHonourCount() != 4) return false;
    if (!SolidTrumps && NoTrumpPlayed(f) && !IsBlankCallLetter(OppOvercaller()) && OppFirstBidByLHO()) return false;
    return LeadTopOf(ChosenSuit, Done);
}

bool EarlyTopTrumpPlanningAceDoubleton(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 3 || ContractLevelChar() >= '6' || !TopsKingUp(f) || CurSuit != t || SideTrumpLen < 9 || !SolidTrumps) return false;
    if (SideTrumpHonourCount() < 4 || !PartnerLacksMasterOutside(CurSuit, false) || CountAces() < 3) return false;
    if (!FindAxOppositeQJx()) return false;
    const i32 s = ChosenSuit;
    PlanSuits[0] = s;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, s, true);
    ChosenSuit = t;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool LowTrumpUnlessPartnerAlreadyWins(bool& Done, Facts& f)
{
    if (Pard(f, f.Trumps, 1) < kJack || Mine(CurSuit, 1) == kAce || !(SideHasMasterCard() || TwoTopTrumpsF)) return false;
    if (RhoOutOfTrumps() && WinnerMemoOnOwnTrumps(f) && PartnerTopIsWinner(true)) return false;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// The declarer's early or late lead toward partner's length in the short
// weak suit, the leader void there.
bool DeclarerTowardWeakSuitLength(const Facts& f)
{
    const i32 w = ShortWeakSuit;
    if (!f.IsDecl || !TopsKingUp(f) || !PartnerShorterInSuit() || !PartnerLacksMasterOutside(CurSuit, false)) return false;
    if (ContractLevelChar() >= '6' || FindShortAKQTripletonSuit() || SideTrumpLen <= 8) return false;
    return IsSuit(w) && !IHold(w, 1) && PardHolds(f, w, 3) && !PartnerHasMasterIn(w);
}

bool DeclarerEarlyTowardLoneMaster(bool& Done, Facts& f)
{
    if (f.CardsPlayed >= 4 || !DeclarerTowardWeakSuitLength(f) || !FindLoneMasterSuit()) return false;
    return LeadLowInChosen(Done);
}

bool DeclarerLateSingletonForPartnersRuff(bool& Done, Facts& f)
{
    if (f.CardsPlayed <= 5 || PlayedAtLeast(f.Trumps, 4) || !DeclarerTowardWeakSuitLength(f)) return false;
    if (!FirstSingletonPartnerVoid()) return false;
    return LeadLowInChosen(Done);
}

bool DeclarerLowestTrumpUnlessLongTrumpsWait(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (!f.IsDecl || !TopsKingUp(f)) return false;
    const bool wait = c == t && !PlayedAtLeast(c, 1) && DealtCountOf(c) >= 4 && PardHolds(f, c, 5) &&
                      !RankAccountedForInSuit(t, kQueen) && IHold(t, 2) && Pard(f, t, 2) >= kJack && PartnerMatchesLength() &&
                      PartnerLacksMasterOutside(c, false) && ContractLevelChar() < '6';
    if (wait || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

bool SecondTrickCashAfterLhosJackLead(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.CardsPlayed != 1 || f.LedSuit == f.Trumps || !IsTrumpSideLongSuit() || !SideHasMasterCard() || SideTrumpLen > 10)
        return false;
    if (RankAccountedFor(kKing) || Mine(f.Trumps, 1) != kAce || PlayedAtLeast(f.Trumps, 4)) return false;
    if (OpeningLd.Seat != LhoOf(CurSeat) || OpeningLd.Rank != kJack || Pard(f, o, 1) < kKing) return false;
    if (DummyLongSuit() != o || !HoldsExactly(CurSeat, o, 1) || LastTrick[4].Rank < kKing) return false;
    if (!LeadTopOf(f.LedSuit, Done)) return false;
    PlanSuits[0] = f.LedSuit;
    return true;
}

// --- The sub-group with the trump ace in hand.

bool DummyLeadsLongSuitLowest(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (ContractLevelChar() >= '6' || f.LedSuit == t || f.IsDecl || f.CardsPlayed >= 4 || SideTrumpLen < 9) return false;
    if (RankAccountedForInSuit(t, kKing) || !NoTrumpPlayed(f) || !FindVoidSideSuit() || ChosenSuit != ShortWeakSuit) return false;
    if (!IsSuit(l) || l == t || l == f.LedSuit || !IHold(l, 6) || Mine(l, 1) < kQueen || Pard(f, l, 1) < kQueen) return false;
    if (SideDealtTopHonours(l, true) || !HoldsTopTrump(false)) return false;
    return LeadLowestOf(l, Done);
}

// Passes on when no card is found.
bool LowTowardPartnersEntry(bool& Done, Facts&)
{
    return FindPartnerEntry(true) && LeadLowInChosen(Done);
}

// Passes on when no card is found.
bool LowTowardPartnersQueenDoubleton(bool& Done, Facts& f)
{
    if (!FindAceSuitPartnerQueenDoubleton() || !PardHolds(f, ChosenSuit, 2)) return false;
    if (!f.TrumpsGone && !PardHolds(f, f.Trumps, 1)) return false;
    return LeadLowInChosen(Done);
}

// The opponents' second bid named a strain other than the suit their
// left-hand player led at trick one.
bool OppsTwoSuitedBidding(const Facts&)
{
    TCallRec second;
    OppSecondBid(second);
    const i32 s = SuitOfStrainLetter(second.Strain);
    const bool strain = IsSuit(s) || second.Strain == 't';
    return OppFirstBidByLHO() && strain && OpeningLd.Seat == LhoOf(CurSeat) && s != OpeningLd.Suit;
}

bool RuffingPlanAfterTwoSuitedBidding(bool& Done, DrawFacts& d)
{
    Facts& f = d.F;
    const i32 t = f.Trumps, c = ChosenSuit;
    if (ContractLevelChar() >= '6' || !NoTrumpPlayed(f) || SideTrumpHonourCount() < 4 || Pard(f, t, 1) >= kTen || SideTrumpLen < 9 ||
        HasMasterIn(c) || !PartnerTopIsWinner(true) || !PartnerLacksMasterOutside(c, false) || !OppsTwoSuitedBidding(f)) {
        d.ToClosing = true;
        return true;
    }
    PlanHoldF = RuffPlanF = true;
    RuffPlanSuit = t;
    TrumpLeadRules(Done);
    return true;
}

// The trump ace with the leader, trumps the side's long suit with its
// master, the king out: the first rule of the sub-group that holds.
bool TrumpAceSubGroup(bool& Done, DrawFacts& d)
{
    Facts& f = d.F;
    if (!IsTrumpSideLongSuit() || !SideHasMasterCard() || SideTrumpLen > 10 || RankAccountedFor(kKing)) return false;
    if (Mine(f.Trumps, 1) != kAce || PlayedAtLeast(f.Trumps, 4)) return false;
    if (DummyLeadsLongSuitLowest(Done, f) || LowTowardPartnersEntry(Done, f) || LowTowardPartnersQueenDoubleton(Done, f))
        return true;
    return RuffingPlanAfterTwoSuitedBidding(Done, d);
}

bool BothOneTrumpLowInWeakSideSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || !SideHasMasterCard() || PlayedCount(true) + SideSuitLen() != 11) return false;
    if (!HoldsExactly(CurSeat, t, 1) || !HoldsExactly(f.Partner, t, 1) || !OppOutOfCurSuit() || !FindWeakSideSuit()) return false;
    return LeadLowInChosen(Done);
}

bool DealtKxxTenAfterTheAceFell(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || !SideHasMasterCard() || !RhoOutOfTrumps() || !IsTrumpSideLongSuit() || SolidTrumps) return false;
    if (DealtRankOf(t, 2) != kKing || DealtRankOf(t, 4) != kTen || Mine(t, 1) < kKing) return false;
    if (PlayedRankOf(t, 1) < kKing || PlayedRankOf(t, 2) >= kTen || PlayedAtLeast(t, 5) || !PardHolds(f, t, 2)) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    // The third card, when the leader still holds one there.
    if (IHold(ChosenSuit, 3)) ChosenCardIdx = 3;
    return true;
}

bool BothVoidTowardPartnersSequence(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SideHasMasterCard() || !OppsHoldTrumpCount(1) || !BothVoidSideSuit(f) || !PardHolds(f, t, 1)) return false;
    if (IHold(t, 1) && LowestTrump(f) >= Pard(f, t, 1)) return false;
    if (!FindPartnerSeqOverDoubleton()) return false;
    return LeadLowInChosen(Done);
}

bool PreviousSuitAgainForPartnersRuff(bool& Done, Facts& f)
{
    const i32 l = f.LedSuit;
    if (ContractLevelChar() >= '6' || !NoTrumpPlayed(f) || !SideHasMasterCard() || !FindSideSuitPartnerVoid() || ChosenSuit != l) return false;
    if (l == f.Trumps || PlayedAtLeast(l, 9) || SideTrumpLen < 9 || HasMasterIn(l) || OppOutOfSuitOf(l)) return false;
    return LeadLowInChosen(Done);
}

bool TowardPartnersKingSecondLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SideHasMasterCard() || TwoTopTrumpsF || SideTrumpLen != 9 || SolidTrumps || !SideDealtTopHonours(t, true)) return false;
    if (PlayedAtLeast(CurSuit, 1) || PardHolds(f, t, 3) || LowestTrump(f) >= Pard(f, t, 1) || !FindVoidSideSuit()) return false;
    if (!PardHolds(f, ChosenSuit, 6) || Pard(f, ChosenSuit, 2) != kKing || !PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    return LowOrTopInCurSuit(Done);
}

bool FourthTrumpAfterOneTrumpTrick(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (PlayedCountOf(c) != 1 || f.LedSuit != t || !PardHolds(f, c, 3) || Mine(c, BidSeatTrumpLen()) >= Pard(f, c, 1)) return false;
    if (Mine(c, 2) != kKing || DealtCountOf(c) < 6 || ContractLevelChar() >= '6' || SideTrumpLen <= 8 || !BothVoidSideSuit(f)) return false;
    if (!FindPartnerEntry(false)) return false;
    const i32 s = ChosenSuit;
    if (s == c || PlayedAtLeast(s, 1) || !(IsChosenSuitSideLong() || FirstSolidMidFitSuit() == s) || SolidTrumps) return false;
    if (SideTrumpHonourCount() != 4 || !SideDealtTopHonours(s, false) || Mine(s, 2) < kJack || IHold(s, 3)) return false;
    if (!IHold(t, 4)) return false;
    Done = true;
    ChosenSuit = t;
    ChosenCardIdx = 4;
    return true;
}

// --- Group D.

bool ThirdTrickLowAKSuitThirdCard(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SideHasMasterCard() || !OppsFirstBidAtLeast('4') || f.CardsPlayed != 2 || SolidTrumps || SideTrumpLen != 9) return false;
    if (!LhoOutOfTrumps() || !SideDealtTopHonours(t, true) || !PartnerLacksMasterOutside(t, false) || !FindVoidSideSuit())
        return false;
    if (!FindAKNoQTenHighSevenFit() || !LeadLowInChosen(Done)) return false;
    if (IHold(ChosenSuit, 3)) ChosenCardIdx = 3;
    return true;
}

bool DummysLongSuitPlannedForPartner(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    TCallRec first;
    OppFirstBid(first);
    if (!SideHasMasterCard() || (first.Level >= '1' && first.Level <= '7') || f.CardsPlayed != 1 || SolidTrumps) return false;
    if (SideTrumpLen != 9 || !SideDealtTopHonours(t, true) || f.IsDecl || !IsSuit(l) || l == t) return false;
    if (DealtCountOf(l) < 5 || Mine(l, 1) < kKing || Pard(f, l, 1) < kKing || !PardHolds(f, l, 2)) return false;
    if (RankAccountedForInSuit(l, kQueen) || !PartnerLacksMasterOutside(l, false) || !LastPartnerSideSingleton(CurSeat)) return false;
    if (ChosenSuit != f.LedSuit || HasMasterIn(f.LedSuit) || PartnerTopIsWinner(true)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    LaterLeadRules(Done);
    LeadPlan.DeclSuit = PlanSuits[0];
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

bool TopCardUnlessPartnerShouldWin(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SideHasMasterCard() && !TwoTopTrumpsF) return false;
    if (CurSuit == t && LhoOutOfTrumps() && WinnerMemoOnOwnTrumps(f) && Mine(t, 2) >= kJack && PardHolds(f, t, 1) &&
        !HasTwoTopWinners() && FindPartnerEntry(false) && OppTopTrumpJackPlus())
        return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool TenHighTrumpsUnderPartnersQueen(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || Mine(t, 1) != kTen || Pard(f, t, 1) < kQueen || Mine(t, 2) >= kJack || Pard(f, t, 2) >= kJack) return false;
    return LeadTopOf(t, Done);
}

constexpr RuleFn<Facts> kGroupCFirst[] = {
    TopTrumpPartnerMatchesLength,
    CashKingOfPartnersOtherSuit,
    DeclarerKJxxLowTowardPartnersKing,
    TopTrumpAfterRhoOpened,
    TopTrumpAfterDealerOnRightShowedStrength,
    TopTrumpWithSidesMaster,
    EarlyTopTrumpPlanningAceDoubleton,
    LowTrumpUnlessPartnerAlreadyWins,
    DeclarerEarlyTowardLoneMaster,
    DeclarerLateSingletonForPartnersRuff,
    DeclarerLowestTrumpUnlessLongTrumpsWait,
    SecondTrickCashAfterLhosJackLead,
};

constexpr RuleFn<Facts> kGroupCLast[] = {
    BothOneTrumpLowInWeakSideSuit,
    DealtKxxTenAfterTheAceFell,
    BothVoidTowardPartnersSequence,
    PreviousSuitAgainForPartnersRuff,
    TowardPartnersKingSecondLongSuit,
    FourthTrumpAfterOneTrumpTrick,
};

constexpr RuleFn<Facts> kGroupD[] = {
    ThirdTrickLowAKSuitThirdCard,
    DummysLongSuitPlannedForPartner,
    TopCardUnlessPartnerShouldWin,
    TenHighTrumpsUnderPartnersQueen,
};

} // namespace

CascadeStep NineCardFitDrawOrRuff(bool& Decided, TLeadFacts& f)
{
    if (Decided) return CascadeStep::Next;
    ChosenSuit = f.Trumps;
    DrawFacts d{f};
    if (!FirstThatFires(kGroupCFirst, Decided, f) && !TrumpAceSubGroup(Decided, d))
        FirstThatFires(kGroupCLast, Decided, f);
    if (d.ToClosing) return CascadeStep::ToClosing;
    if (Decided) return CascadeStep::Next;
    ChosenSuit = f.Trumps;
    if (!FirstThatFires(kGroupD, Decided, f)) CurSuit = f.LedSuit;
    return CascadeStep::Next;
}

} // namespace kestrix
