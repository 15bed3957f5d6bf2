// The last sections of the rebid before the completion: a long suit after
// partner's notrump, an unbalanced 13 to 15 after partner's 1NT, the
// answer to the opponents' take-out double and the competitive raises of
// an agreed suit, the raise after the side's pre-empt, and six cards or
// more in partner's suit with a strain agreed.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/sixteen_to_eighteen.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

using namespace sixteen_terms;

namespace {

// The side's last call as a 1NT bid of its own. When partner doubled their
// 1NT, the side's last call holds that contract marked doubled: it is not
// partner's notrump, and the rebids after partner's 1NT do not apply.
bool OneNotrump(const TCallRec& c) { return c.Level == '1' && c.Strain == 't' && c.By != 'D' && c.By != 'Z'; }
bool ContractIsOneNotrump() { return ContractLevelChar() == '1' && ContractStrain() == 't'; }
bool HonourSingletonIn(WideChar strain)
{
    const i32 top = RankIn(strain, 1);
    return LenIn(strain) == 1 && top >= kJack && top <= kKing;
}
bool NoCardsInStrain(WideChar strain) { return IsSuitStrain(strain) && LenIn(strain) == 0; }

// A control cue bid; false when the hand has none to show.
bool CueBidControl(RebidState& r)
{
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return false;
    r.Strain = cue;
    if (cue != r.V.AgreedStrain) MarkSideCueBid();
    return true;
}

// ---- A long suit after partner's notrump.
void LongSuitAfterPartnersNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.LongLen < 6 || TotalPts < 16 || SideJumpBid() || v.AgreedStrain != 'b' || ContractLevelChar() > '2' ||
        v.OwnLast.Strain != 't')
        return;
    r.Decided = true;
    const WideChar other = OtherFiveCardSuit();
    if (SuitOfLength(0) == OppAgreedSuit() && other != 'b') {
        r.Strain = other;
        return;
    }
    r.Strain = v.LongLetter;
    if (v.OppSecond.Level == ' ' && HCP >= 19) {
        MarkSideJumpBid();
        JumpBy(2);
    } else {
        SetCallLevel('1');
    }
}

// ---- An unbalanced 13 to 15 after partner's 1NT.
bool LongFirstSuitAfterOneNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    const WideChar good = GoodUnbidFiveCardSuit();
    if (good != 'b') {
        r.Strain = good;
        if (AdjPts >= 19) {
            SetCallLevel('3');
            MarkJumpShift(r.Strain);
        } else {
            SetCallLevel('1');
        }
        r.CallFlagWanted = true;
        r.Decided = true;
    } else if (v.OwnFirst.Strain == 'd' && PartnerHoldsContract() && ContractIsOneNotrump() && ClubLen >= 4 &&
               RankAt(kClubs, 1) >= kJack) {
        r.Bid('c', '1');
    } else if (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < v.OwnFirst.Strain)) {
        r.Bid(v.OwnFirst.Strain, '1');
    }
    return true;
}

bool PassesWithNewSuit(RebidState& r, WideChar found)
{
    const RebidValues& v = r.V;
    const bool partners = PartnerHoldsContract();
    if (OppsOvercalled() && ((RhoHasPassed() && ContractIsOneNotrump() && found > v.OwnFirst.Strain) ||
                         (!partners && ContractLevelChar() >= '2' && found < ContractStrain())))
        return true;
    if (v.OppSecond.By != ' ' && ContractLevelChar() == '2' && found < ContractStrain()) return true;
    return false;
}

void NewSuitAfterOneNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!PickUnbidSuit(v.OwnFirst.Strain, r.Strain)) return;
    const WideChar found = r.Strain;
    r.Decided = true;
    if (PassesWithNewSuit(r, found)) {
        r.PassAtOnce();
        return;
    }
    if (v.LongLen >= 5 && ContractIsOneNotrump() && found > v.OwnFirst.Strain && IsConvOn("ACOLF")) {
        r.Bid(v.OwnFirst.Strain, '1');
        return;
    }
    if (ContractIsOneNotrump() && found > v.OwnFirst.Strain) {
        r.PassAtOnce();
        return;
    }
    const bool afterNegativeDouble = NegDoubler != ' ' && OppMadeTakeoutDbl() && v.OppFirst.Strain < 'h' &&
                                     (v.OppSecond.Strain == 'h' || v.OppSecond.Strain == 's') && found != OtherMajor();
    const bool theyCompete = OppsOvercalled() && !RhoHasPassed() &&
                             ((ContractLevelChar() == '2' && ContractStrain() != 't' && found > v.OwnFirst.Strain) ||
                              (!PartnerHoldsContract() && ContractLevelChar() >= '2' && v.SideMark)) &&
                             HCP < 13;
    if (afterNegativeDouble || theyCompete) r.PassAtOnce();
}

void UnbalancedAfterOneNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || TotalPts < 13 || TotalPts > 15 || !OneNotrump(v.OwnLast)) return;
    if (!IsNot5332() || !IsNot4333() || !IsNot4432()) return;
    if (v.OppSecond.By != ' ' && ContractLevelChar() >= '3') {
        r.PassAtOnce();
        return;
    }
    if (v.FirstSuitLen >= 6)
        LongFirstSuitAfterOneNotrump(r);
    else
        NewSuitAfterOneNotrump(r);
}

// ---- The opponents' take-out double, and competitive raises.
bool TheirOnlyCallIsADouble(const RebidValues& v)
{
    return OppMadeTakeoutDbl() && v.OppFirst.By != ' ' && v.OppFirst.Strain == ' ' && v.OppSecond.By == ' ';
}

void AfterTheirTakeoutDouble(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!r.Decided && ContractLevelChar() <= '2' && v.AgreedStrain != 'b' && HCP >= 17 && TheirOnlyCallIsADouble(v) &&
        !InvertedMinorRaiseAgreed() && IsBalanced()) {
        r.Bid('t', '1');
        return;
    }
    if (!r.Decided && v.AgreedStrain != 'b' && LhoIsPassedHand() && AdjPts < 19 && TheirOnlyCallIsADouble(v) &&
        !InvertedMinorRaiseAgreed())
        r.PassAtOnce();
}

bool BelowGameInAgreed(const RebidValues& v)
{
    return ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain);
}

void OvercallerRaisesAgreedMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || PartnerHoldsContract() || !IsOvercaller() || AdjPts < 18 || SideJumpBid() || OppJumpBid()) return;
    if (!IsMajorStrain(v.AgreedStrain) || !BelowGameInAgreed(v)) return;
    r.Bid(v.AgreedStrain, OppAgreedSuit() != 'b' || AdjPts >= 19 ? '4' : '1');
}

bool GoodLastSuit() { return RankAt(CurSuit, 1) >= kJack || HandSuitLen(CurSuit) >= 6; }
bool TheirContractUndoubled() { return !ContractDoubled() && Auction.Contract.By != BidLetter; }

void GameInAgreed(RebidState& r)
{
    r.Strain = r.V.AgreedStrain;
    SetCallLevel('4');
    MarkSideJumpBid();
}

void StrongRaiseOfAgreedSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || PartnerHoldsContract() || AdjPts < 19 || SideJumpBid() || v.AgreedStrain == 'b' || !BelowGameInAgreed(v))
        return;
    SetCallLevel(OppAgreedSuit() != 'b' ? '4' : '1');
    r.Decided = true;
    const i32 inTheirs = LenIn(v.OppLastStrain);
    const bool singletonHonourInTheirs = AdjPts <= 19 && HonourSingletonIn(v.OppFirst.Strain);
    if (ContractLevelChar() == '3' && IsMajorStrain(v.AgreedStrain) && GoodLastSuit() && v.OwnLast.Level == '2' &&
        PartnerIsPassedHand()) {
        GameInAgreed(r);
    } else if (OppAgreedSuit() != 'b' && GoodLastSuit() && v.OwnLast.Level == '2' && v.AgreedStrain == v.OwnLast.Strain &&
               ContractLevelChar() < '3' && (inTheirs <= 2 || (inTheirs == 3 && StopsOppSuit(true)))) {
        GameInAgreed(r);
    } else if (SuitOfLength(0) == v.OppLastStrain && v.OwnLast.Level >= '3' && v.LongLen >= 5 && v.LongSuit == CurSuit &&
               RankAt(v.LongSuit, 2) >= kJack &&
               ((CountAces() >= 2 && v.AgreedStrain > 'c') || CountAces() >= 3) && CueBidControl(r)) {
        // the control cue bid is the call
    } else if (ContractLevelChar() == '3' && TheirContractUndoubled() && v.OppLastStrain != ' ' && inTheirs <= 2 &&
               IsMajorStrain(v.AgreedStrain) &&
               !(AdjPts <= 19 && HasSingleton() && HasSingletonKQJ() && SuitOfLength(1) == v.OppFirst.Strain)) {
        GameInAgreed(r);
    } else if (ContractLevelChar() == '3' && TheirContractUndoubled() && v.AgreedStrain == v.OwnLast.Strain &&
               IsMinorStrain(v.AgreedStrain) && OppAgreedSuit() >= 'h' && OppJumpBid() && PartnerIsPassedHand() &&
               inTheirs <= 2 && !singletonHonourInTheirs) {
        r.Strain = v.AgreedStrain;
        SetCallLevel('5');
    } else if (Prefs.Advanced && v.OwnLast.Level == '3' && v.OwnLast.Level > v.OppFirst.Level && v.OppLastStrain != ' ' &&
               v.OwnLast.Strain == v.OppFirst.Strain && AdjPts >= 21 && TheirContractUndoubled() && HasVoid() &&
               IsMajorStrain(v.AgreedStrain) && CountAces() >= 2 && v.LongLen >= 6 && RankAt(v.LongSuit, 1) >= kKing &&
               RankAt(v.LongSuit, 3) >= kEight && FirstDoubletonSuit() != '0' &&
               RankIn(FirstDoubletonSuit(), 2) >= kQueen) {
        r.Strain = v.AgreedStrain;
        SetCallLevel('6');
    } else {
        r.Strain = v.AgreedStrain;
    }
}

// ---- After the side's pre-emptive opening.
void RaiseAfterSidePreempt(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || IsGameReached() || v.OwnFirst.Level < '3' || v.OwnFirst.Strain == 't') return;
    if (!(AdjPts >= 9 || (AdjPts >= 6 && v.OwnLast.Strain >= 'h')) || v.LastSuitLen < 1 || SideOvercaller() != ' ') return;
    if ((OppMadeTakeoutDbl() && v.OwnFirst.Level != '3') || OppPenaltyDoubled()) return;
    r.Bid(v.OwnLast.Strain, '1');
    SetSideAgreedSuit(v.OwnLast.Strain);
}

// ---- Six cards or more in partner's suit with a strain agreed.
bool SixCardFitRules(RebidState& r)
{
    const RebidValues& v = r.V;
    const WideChar other = OtherFiveCardSuit();
    if (v.OppLastStrain == ' ' && !Prefs.Advanced && (!IsConvOn("VelInvMinorR") || v.OwnLast.Strain >= 'h') &&
        SideJumpBid() && (CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())) && (VoidOrSmallSingleton() || AdjPts >= 19) &&
        CueBidControl(r))
        return true;
    const bool otherMajorOverDouble = OppMadeTakeoutDbl() && ((v.OwnFirst.Strain == 'h' && other == 's') ||
                                                              (v.OwnFirst.Strain == 's' && other == 'h'));
    if (other != 'b' && other != v.AgreedStrain && v.AgreedStrain < 'h' && !otherMajorOverDouble) {
        r.Strain = other;
        return true;
    }
    if (!Prefs.Advanced && SideJumpBid() && (HasVoid() || HasSingleton()) && CountAces() >= 1 && CueBidControl(r)) return true;
    const bool aces = CountAces() >= 3 ||
                      (v.AgreedStrain > 'c' && (CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())));
    if (TwoSuiterLongSuit() == v.AgreedStrain && other != 'b' && RankIn(other, 2) == kKing && AdjPts >= 19 && aces &&
        !AceAskUnsuitable()) {
        StartAceAsk(r.Decided, r.Strain);
        return true;
    }
    const WideChar biddable = NewBiddableSuit();
    if (PartnerHoldsContract() && ContractLevelChar() <= '2' && biddable != 'b' && biddable < ContractStrain() && v.LongLen >= 6 &&
        LongScore(v) >= 10) {
        r.Strain = biddable;
        return true;
    }
    return false;
}

void RaiseWithSixInPartnersSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    r.Strain = v.OwnLast.Strain;
    const bool partners = PartnerHoldsContract();
    if (AdjPts >= 18 && v.OppLastStrain != ' ' && !OppMadeTakeoutDbl() && HandSuitLen(OppFirstBidSuit()) <= 1 &&
        (v.AgreedStrain > ContractStrain() || (partners && ContractLevelChar() == '3' && IsMinorStrain(ContractStrain()))) && !SideJumpBid()) {
        MarkSideJumpBid();
        JumpBy(partners ? 2 : 1);
    } else if (AdjPts >= 19 && v.OppLastStrain == ' ' && OppMadeTakeoutDbl() && partners && ContractLevelChar() == '2' &&
               IsMajorStrain(ContractStrain()) && !SideJumpBid() && v.LongLen >= 6 &&
               ((v.LongSuit == kSpades && HasStopper(kHearts)) || (v.LongSuit == kHearts && HasStopper(kSpades)))) {
        MarkSideJumpBid();
        SetCallLevel('4');
    } else if (AdjPts >= 17 && LhoIsPassedHand() && OppsOvercalled() && StopsOppSuit(true) && !partners && ContractLevelChar() == '2' &&
               !SideJumpBid() && v.LongLen >= 6 && IsMajorSuit(v.LongSuit) && VoidOrSmallSingleton()) {
        MarkSideJumpBid();
        SetCallLevel('4');
    } else if (IsMinorSuit(v.LongSuit) && IsMinorStrain(v.AgreedStrain) && SideAgreedSuitNum() == v.LongSuit &&
               (OppAgreedSuit() == 'b' || NoCardsInStrain(v.OppFirst.Strain)) && RankAt(v.LongSuit, 2) >= kTen && ContractLevelChar() < '5' &&
               (v.LongSuit == kDiamonds || v.LongLen >= 7 || !IsConvOn("ACOLF"))) {
        SetCallLevel('5');
    }
}

void SixInPartnersSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.LastSuitLen < 6 || v.AgreedStrain == 'b' || v.OwnLast.By == BidLetter || AdjPts < 17 ||
        ContractLevelChar() > '3')
        return;
    SetCallLevel('1');
    if (!SixCardFitRules(r)) RaiseWithSixInPartnersSuit(r);
    r.Decided = true;
}

} // namespace

void LastSectionsOfRebid(RebidState& r)
{
    LongSuitAfterPartnersNotrump(r);
    UnbalancedAfterOneNotrump(r);
    if (r.Ended) return;
    AfterTheirTakeoutDouble(r);
    if (r.Ended) return;
    OvercallerRaisesAgreedMajor(r);
    StrongRaiseOfAgreedSuit(r);
    RaiseAfterSidePreempt(r);
    SixInPartnersSuit(r);
}

} // namespace kestrix
