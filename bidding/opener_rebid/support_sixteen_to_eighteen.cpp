// The rebid of a hand with four or more cards in partner's suit and 16 to
// 18 points below the three level: a first stage that may propose an ace
// ask or a new suit, a second stage that settles the call; then three
// short rules for slam and game over the opponents' bidding.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/help_suit_tries.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/opener_rebid/sixteen_to_eighteen.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using sixteen_terms::JumpBy;
using sixteen_terms::LastCallSuit;
using sixteen_terms::TheyBid;
using sixteen_terms::KingOnTopOfLastSuit;

// ---- Stage 1: an ace ask, or a new suit.
bool AceAskWithQueenThirdAndShortness(RebidState& r)
{
    const RebidValues& v = r.V;
    if (IsConvOn("SplinterF") || AdjPts < 21 || v.AgreedStrain != 'b' || RankIn(v.OwnLast.Strain, 3) != kQueen) return false;
    if (!HasSingleton() || SuitOfLength(1) != v.OppLastStrain || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(v.OwnLast.Strain);
    AskForAcesHere(r);
    return true;
}

bool AceAskWithAcesAndSingleton(RebidState& r)
{
    const RebidValues& v = r.V;
    if (AdjPts < 22 || v.AgreedStrain != 'b' || !HasSingleton() || HasSingletonKQJ()) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && v.OwnLast.Strain != 'c' && KingOnTopOfLastSuit()))) return false;
    if (AceAskUnsuitable()) return false;
    SetSideAgreedSuit(v.OwnLast.Strain);
    AskForAcesHere(r);
    return true;
}

void NewSuitProposal(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!(IsMinorStrain(v.AgreedStrain) || (v.AgreedStrain == 'b' && !IsMajorStrain(v.OwnLast.Strain)))) return;
    if (!PickUnbidSuit(v.OwnFirst.Strain, r.Strain)) return;
    if (v.OwnLast.Level == '2' && IsMinorStrain(v.AgreedStrain) && v.AgreedStrain < r.Strain) return;
    if (v.LongLen >= 6 && IsMajorSuit(v.LongSuit) && v.AgreedStrain == 'b' && v.OwnLast.Strain < 'h' &&
        r.Strain == v.OwnLast.Strain && (SuitOfLength(1) == v.OppLastStrain || SuitOfLength(0) == v.OppLastStrain))
        return;
    r.Decided = true;
    if (r.Strain != v.OwnLast.Strain) return;
    SetSideAgreedSuit(r.Strain);
    const bool values = AdjPts >= 19 || (AdjPts >= 16 && (IsMajorStrain(v.OwnLast.Strain) || v.OwnLast.Strain == 't'));
    const bool theyBidHigh = v.OppFirst.Level >= '2' || (v.OppFirst.Level == '1' && v.OwnLast.Level == '2');
    if (v.AgreedStrain == 'b' && PartnerIsPassedHand() && values && theyBidHigh)
        SetCallLevel(v.OwnLast.Strain > 'd' ? '4' : '5');
}

void StageOne(RebidState& r)
{
    if (AceAskWithQueenThirdAndShortness(r)) return;
    if (AceAskWithAcesAndSingleton(r)) return;
    NewSuitProposal(r);
}

// ---- Stage 2: the first rule that applies settles the call.
bool GameInAgreedMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Strain > 'd' || !IsMajorStrain(v.AgreedStrain) || AdjPts < 20 || v.OwnLast.Level != '2' || ContractLevelChar() >= '4')
        return false;
    r.Strain = v.AgreedStrain;
    if (!BidderIsIntervener() || AdjPts >= 22 || (v.LongLen >= 6 && HasVoid())) {
        SetCallLevel('4');
        if (ContractLevelChar() == '2') MarkSideJumpBid();
    }
    r.Decided = true;
    return true;
}

bool JumpShiftOverPartnersMinor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || v.OwnLast.Strain > 'd' || r.Strain <= v.OwnLast.Strain || r.Strain < 'h') return false;
    JumpBy(1);
    MarkJumpShift(r.Strain);
    r.Decided = true;
    return true;
}

bool AgreedMinorOverTheirBid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsMinorStrain(v.AgreedStrain) || v.OppFirst.Strain == ' ' || ContractLevelChar() != '2' || ContractStrain() == 't') return false;
    if (v.LongLen >= 6 || HasVoid() || HasSingleton()) return false;
    const bool acol = IsConvOn("ACOLF");
    if (StopsOppSuit(true) && v.LastSuitLen < 5 && ((!acol && (HCP == 18 || HCP == 19)) || (acol && !IsConvOn("NegDblF")))) {
        r.Strain = 't';
    } else if (IsConvOn("VelInvMinorR") && v.OwnLast.Level == '2' && OppOvercaller() != ' ' && !StopsOppSuit(true) &&
               HCP >= 16) {
        r.Strain = v.OppLastStrain;
        r.CallFlagWanted = true;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else {
        r.Strain = v.AgreedStrain;
    }
    SetCallLevel('1');
    r.Decided = true;
    return true;
}

bool IntervenerRaisesMinorOverPasses(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsMinorStrain(v.OwnLast.Strain) || !BidderIsIntervener() || !LhoIsPassedHand() || !RhoIsPassedHand() ||
        !PartnerIsPassedHand())
        return false;
    if (r.Strain != v.OwnLast.Strain || PartnerHoldsContract() || AdjPts >= 22) return false;
    r.Bid(v.OwnLast.Strain, '1');
    SetSideAgreedSuit(v.OwnLast.Strain);
    const bool aces = CountAces() >= 2 || (v.OwnLast.Strain == 'd' && CountAces() == 1 && HasTrumpKing());
    if (AdjPts >= 19 && HasSingleton() && !HasSingletonKQJ() && aces && !AceAskUnsuitable()) {
        AskForAcesHere(r);
    } else if (AdjPts >= 19 && HasVoid() && (v.OppLastStrain == ' ' || SuitOfLength(0) == v.OppLastStrain)) {
        SetCallLevel('5');
    } else if (AdjPts >= 16 && ContractLevelChar() < '3') {
        JumpBy(2);
        MarkSideJumpBid();
    }
    return true;
}

// Two of their suit with a weak holding, a king doubleton and ten half
// losers after partner's two-level raise: no raise on this rule.
bool WeakOverTheirTwoLevelOvercall(const RebidValues& v)
{
    const i32 theirs = OppFirstBidSuit();
    return PartnerHoldsContract() && ContractLevelChar() == '2' && OppOvercaller() != ' ' && v.OppFirst.Level >= '2' &&
           HandSuitLen(theirs) >= 2 && RankAt(theirs, 2) < kQueen && KingDoubletonSuit() != '0' && v.LosersX2 == 10;
}

bool AgreePartnersSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool proposed = r.Strain == v.OwnLast.Strain &&
                          (!TheyBid(v) || (r.Strain > v.OppFirst.Strain && !PartnerHoldsContract()));
    const bool majorFit = IsMajorStrain(v.AgreedStrain) && ContractLevelChar() <= '2' && v.LosersX2 <= 10 &&
                          !WeakOverTheirTwoLevelOvercall(v);
    if (!proposed && !majorFit) return false;
    if (IsMajorStrain(v.AgreedStrain) && v.LosersX2 <= 11) r.Strain = v.AgreedStrain;
    SetSideAgreedSuit(r.Strain);
    SetCallLevel('1');
    const bool jump = v.OppFirst.Level == '2' || (AdjPts >= 19 && v.LongLen >= 6) ||
                      (AdjPts >= 19 && v.LongLen == 5 && IsMajorStrain(v.AgreedStrain) && RankAt(v.LongSuit, 2) >= kJack) ||
                      (v.OwnFirst.Strain != v.OwnLast.Strain && v.OppFirst.By == ' ');
    if (jump) {
        JumpBy(2);
        MarkSideJumpBid();
    }
    r.Decided = true;
    return true;
}

bool RaiseAgreedMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (TheyBid(v) || !IsMajorStrain(v.AgreedStrain) || v.LosersX2 > 11) return false;
    r.Strain = v.AgreedStrain;
    r.Decided = true;
    if (AdjPts >= 19 && v.LongLen >= 6) {
        MarkSideJumpBid();
        SetCallLevel('4');
        return true;
    }
    if (IsConvOn("HelpSuitGF") && SideOvercaller() == ' ' && !OppMadeTakeoutDbl() && v.LosersX2 == 11 && AdjPts >= 19 &&
        (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.AgreedStrain)))
        PickHelpSuitTry(r.Strain);
    SetCallLevel('1');
    return true;
}

bool JumpWithSixInPartnersSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b' || v.LastSuitLen < 6 || AdjPts < 16) return false;
    r.Strain = v.AgreedStrain;
    r.Decided = true;
    if (!Prefs.Advanced || IsMajorStrain(v.AgreedStrain)) {
        MarkSideJumpBid();
        JumpBy(TheyBid(v) && r.Strain > v.OppFirst.Strain && ContractStrain() < r.Strain ? 1 : 2);
        r.CallFlagWanted = true;
        return true;
    }
    if (ContractLevelChar() <= '2' && PartnerIsPassedHand() && RhoIsPassedHand() && v.OppSecond.By != ' ' &&
        OppOvercaller() != ' ' && r.Strain < v.OppSecond.Strain && ContractStrain() > r.Strain) {
        JumpBy(2);
        MarkSideJumpBid();
    } else {
        SetCallLevel('1');
    }
    return true;
}

bool ThreeNotrumpOverMinorFit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!Prefs.Advanced || SideJumpBid() || CountStoppedSuits(false) != 3 || !IsMinorStrain(v.AgreedStrain) ||
        v.AgreedStrain >= r.Strain || v.OppLastStrain != ' ' || TotalPts >= 17 || !IsBalanced())
        return false;
    r.Bid('t', '3');
    return true;
}

bool LongMinorSupport(const RebidValues& v)
{
    return (v.OwnLast.Strain == 'd' && v.LastSuitLen >= 4) || (v.OwnLast.Strain == 'c' && v.LastSuitLen >= 5);
}

bool JumpInInvertedMinor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!SideCallFlag() || !IsConvOn("VelInvMinorR") || !IsMinorStrain(v.AgreedStrain) || v.AgreedStrain >= r.Strain ||
        v.OppLastStrain != ' ' || AdjPts < 16 || !LongMinorSupport(v))
        return false;
    MarkSideJumpBid();
    JumpBy(TheyBid(v) && r.Strain > v.OppFirst.Strain ? 1 : 2);
    r.Strain = v.AgreedStrain;
    r.CallFlagWanted = true;
    r.Decided = true;
    return true;
}

// Writes a level and a jump mark but leaves the decided flag as it stood.
bool JumpInProposedPartnersSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Strain == v.OwnFirst.Strain || AdjPts < 16 || r.Strain != v.OwnLast.Strain || ContractLevelChar() != '1') return false;
    SetCallLevel('3');
    MarkSideJumpBid();
    SetSideAgreedSuit(r.Strain);
    return true;
}

bool PassMinorFitBelowProposal(RebidState& r)
{
    const RebidValues& v = r.V;
    if (Prefs.Advanced || SideJumpBid() || !IsMinorStrain(v.AgreedStrain) || v.AgreedStrain >= r.Strain ||
        v.OppLastStrain != ' ' || !LongMinorSupport(v))
        return false;
    r.PassAtOnce();
    return true;
}

bool NotrumpWithFlatEighteen(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b' || v.OwnLast.Level != '2' || v.OppFirst.By != ' ' || r.SuitsToStop != 3 ||
        r.StoppersHeld != 3 || TotalPts != 18 || !IsConvOn("T15_17") || IsNot5332() || IsConvOn("Forcing1NTF"))
        return false;
    r.BidNoLevel('t');
    return true;
}

bool LowSingletonOrVoid()
{
    if (HasVoid()) return true;
    return HasSingleton() && RankIn(SuitOfLength(1), 1) < kKing;
}

bool SplinterInPartnersMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsConvOn("SplinterF") || IsConvOn("GerberF") || v.AgreedStrain != 'b' || r.Decided || SideOpenedWeakTwo())
        return false;
    if (v.OwnLast.Level > '2' || ContractLevelChar() > '2' || !IsMajorStrain(v.OwnLast.Strain) || SideMadeTakeoutDbl()) return false;
    if (v.LosersX2 > 11 || AdjPts < 19 || v.OppLastStrain != ' ' || !LowSingletonOrVoid()) return false;
    if (AdjPts < 22 && PartnerIsPassedHand()) return false;
    TrySplinterBid(r.Decided, r.Strain);
    return true;
}

bool NotrumpJumpWithTheirSuitStopped(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Strain >= 'h' || v.OppSecond.By != ' ' || HCP < 16 || v.OwnLast.Level != '2' || !TheyBid(v)) return false;
    if (!StopsOppSuit(true) || HasVoid() || v.LongLen > 5 || v.LastSuitLen > 4) return false;
    r.Bid('t', '3');
    MarkJumpShift('t');
    SetSideAgreedSuit('b');
    return true;
}

void StageTwo(RebidState& r)
{
    using Rule = RuleOf<RebidState>;
    static constexpr Rule kRules[] = {
        GameInAgreedMajor,          JumpShiftOverPartnersMinor, AgreedMinorOverTheirBid,
        IntervenerRaisesMinorOverPasses, AgreePartnersSuit,     RaiseAgreedMajor,
        JumpWithSixInPartnersSuit,  ThreeNotrumpOverMinorFit,   JumpInInvertedMinor,
        JumpInProposedPartnersSuit, PassMinorFitBelowProposal,  NotrumpWithFlatEighteen,
        SplinterInPartnersMajor,    NotrumpJumpWithTheirSuitStopped,
    };
    for (Rule rule : kRules)
        if (rule(r)) return;
}

void FourCardSupport(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.LastSuitLen < 4 || TotalPts < 16 || TotalPts > 18 || ContractLevelChar() >= '3') return;
    StageOne(r);
    StageTwo(r);
}

// ---- Three short rules.
void SlamInPartnersMajorOverTheirGame(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || TotalPts < 17 || AdjPts < 22 || r.Decided || v.OppFirst.Level != '2' ||
        v.OppSecond.Level < '4')
        return;
    if (v.OwnFirst.Strain > 'd' || v.OwnLast.Strain < 'h' || v.LastSuitLen < 4) return;
    if (!(ContractLevelChar() < '6' || (ContractLevelChar() == '6' && ContractStrain() < v.OwnLast.Strain))) return;
    r.Bid(v.OwnLast.Strain, '6');
    SetSideAgreedSuit(v.OwnLast.Strain);
}

void CheapRebidOverTheirThreeLevelOvercall(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || OppOvercaller() == ' ' || v.OppFirst.Level < '3' || !v.SideMark || TotalPts < 15) return;
    if (v.OwnLast.Strain == v.OppLastStrain || v.AgreedStrain != 'b') return;
    SetCallLevel('1');
    r.Decided = true;
    if (v.LongLen < 6 && v.LastSuitLen >= 4) {
        r.Strain = v.OwnLast.Strain;
        SetSideAgreedSuit(r.Strain);
        return;
    }
    const WideChar other = NewBiddableSuit();
    r.Strain = other > ContractStrain() ? other : v.OwnFirst.Strain;
}

void FourOfOpenedMinorWithMajorSupport(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !Prefs.Advanced || ContractLevelChar() != '1' || v.OwnFirst.Strain >= 'h' || v.OppFirst.By != ' ') return;
    if (!IsMajorStrain(v.OwnLast.Strain) || v.LastSuitLen < 4 || RankAt(LastCallSuit(), 2) < kJack) return;
    const bool longClubs = ClubLen >= 6 && RankAt(kClubs, 3) >= kJack;
    const bool longDiamonds = DiamondLen >= 6 && RankAt(kDiamonds, 3) >= kJack;
    if (!(longClubs || longDiamonds) || HCP < 14 || HCP > 16) return;
    r.Bid(v.OwnFirst.Strain, '4');
}

} // namespace

void SupportWithSixteenToEighteen(RebidState& r)
{
    FourCardSupport(r);
    if (r.Ended) return;
    SlamInPartnersMajorOverTheirGame(r);
    CheapRebidOverTheirThreeLevelOvercall(r);
    FourOfOpenedMinorWithMajorSupport(r);
}

} // namespace kestrix
