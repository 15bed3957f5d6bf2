// The rebid's game moves (an ace ask after partner's cue bid, notrump after
// 1NT, a strong-two style jump, a major game with 19) and the rebids below
// 19 total points: games after interference, the answer to partner's
// redouble, long suits after 1NT, raises over their three-level bids, and
// the minimum-range new-suit block, whose first stage may replace the suit
// proposed, withdraw the decision or pass, and whose second stage settles
// the call.
#include "bidding/common/hand_tests.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/opener_rebid/sixteen_to_eighteen.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

using namespace sixteen_terms;

namespace {

bool Silent(const RebidValues& v) { return v.OppFirst.By != ' ' ? false : true; }
void Agree(RebidState& r, WideChar strain)
{
    r.Strain = strain;
    SetSideAgreedSuit(strain);
}
void JumpTo(WideChar level)
{
    SetCallLevel(level);
    MarkSideJumpBid();
}

// ---- Four independent game moves, each while nothing has decided.
void AceAskAfterCueBidOfTheirThreeLevelSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.OppLastStrain == ' ' || v.AgreedStrain == 'b' || v.LongLen < 6) return;
    if (v.OwnLast.Strain != v.OppFirst.Strain || v.OppFirst.Level != '3' || !HasSingleton()) return;
    if (AdjPts < 17 || (HasSingletonKQJ() && AdjPts < 18) || !IsConvOn("BlackWoodF")) return;
    if (!(CountAces() >= 2 || (CountAces() == 1 && v.AgreedStrain > 'c' && HasTrumpKing()))) return;
    StartAceAsk(r.Decided, r.Strain);
}

void NotrumpAfterPartnersOneNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !RhoHasPassed() || HCP < 16 || !IsOneNotrump(v.OwnLast) || !IsBalanced()) return;
    r.Bid('t', HCP >= 19 && ContractLevelChar() <= '3' ? '3' : '1');
}

void StrongJumpFacingPassedPartner(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !IsConvOn("TwoStrongBidF") || TotalPts < 16 || QuickTricks < 8 || !PartnerIsPassedHand()) return;
    if (SideFirstBidSuit() != v.LongSuit || v.FirstSuitLen < 6 || v.OppSecond.Level != ' ' ||
        v.OppFirst.Strain >= v.OwnLast.Strain)
        return;
    const bool major = IsMajorSuit(v.LongSuit) && ContractLevelChar() <= '2';
    const bool minor = IsMinorSuit(v.LongSuit) && TotalPts < 22 && ContractLevelChar() <= '3';
    if (!major && !minor) return;
    JumpBy(2);
    MarkSideJumpBid();
    r.BidNoLevel(v.OwnFirst.Strain);
}

void MajorGameWithNineteen(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.OppSecond.By != ' ' || HCP < 19 || SideJumpBid() || !IsMajorStrain(v.AgreedStrain) || ContractLevelChar() > '4')
        return;
    r.Bid(v.AgreedStrain, '4');
}

// ---- Below 19: the first rule that fires ends the section.
bool RaiseOverTheirGame(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool fit = v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && v.OwnLast.Strain >= 'h' && !IsConvOn("ACOLF"));
    if (v.OppSecond.By != ' ' || !fit || AdjPts < 19 || SideJumpBid() || v.AgreedStrain != 'b') return false;
    if (!(ContractLevelChar() == '4' || (ContractLevelChar() == '5' && ContractStrain() < v.OwnLast.Strain))) return false;
    r.Bid(v.OwnLast.Strain, '1');
    SetSideAgreedSuit(v.OwnLast.Strain);
    return true;
}

bool NotrumpAfterPartnersRedouble(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OwnLast.By != ' ' || ContractLevelChar() != '1' || v.OwnFirst.Strain >= 'h' || v.LongLen != 0 || HCP < 10) return false;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    if (!OppMadeTakeoutDbl() || second.By != 'Z' || DoubledContract.Strain != v.OwnFirst.Strain ||
        v.AgreedStrain != 'b' || SuitOfLength(1) != v.OwnFirst.Strain)
        return false;
    const i32 stopped = CountStoppedSuits(true);
    if (!(stopped == 4 || (stopped == 3 && !HasStopper(SideFirstBidSuit())))) return false;
    r.BidNoLevel('t');
    return true;
}

bool NewSuitWithHonourSingleton(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.LastSuitLen >= 3 || v.LongLen >= 7 || HCP >= 15 || v.OppFirst.Level != ' ' || v.AgreedStrain != 'b' ||
        ContractLevelChar() != '1')
        return false;
    const WideChar other = NewBiddableSuit();
    if (!HasSingleton() || !HasSingletonKQJ() || other <= ContractStrain()) return false;
    r.BidNoLevel(other);
    return true;
}

bool LongSuitWithShortness(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.LastSuitLen >= 5 || v.LongLen < 6 || RankAt(v.LongSuit, 3) != kQueen || AdjPts < 16 || TotalPts >= 19) return false;
    if (v.OppFirst.Level != ' ' || SideJumpBid() || v.AgreedStrain != 'b' || ContractLevelChar() > '2' || !(HasVoid() || HasSingleton()))
        return false;
    const WideChar other = NewBiddableSuit();
    r.Strain = ContractLevelChar() == '1' && other > ContractStrain() ? other : v.LongLetter;
    if (ContractLevelChar() == '1' && r.Strain == v.LongLetter && HCP >= 16) JumpTo('3');
    r.Decided = true;
    return true;
}

bool HeartGameWithSpadesAndHearts(RebidState& r)
{
    const RebidValues& v = r.V;
    if (Prefs.Basic || !IsOneNotrump(v.OwnLast) || v.OppSecond.By != ' ' || v.OwnFirst.Strain != 's' || AdjPts < 19) return false;
    if (!(TwoSuiterLongSuit() != '0' || TopOfEqualLongSuits() != '0') || SecondFiveCardSuit() != 'h') return false;
    r.Bid('h', '4');
    return true;
}

bool GameInLongFirstSuitAfterOneNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsOneNotrump(v.OwnLast) || v.OppSecond.By != ' ') return false;
    const bool values = (AdjPts >= 20 && v.LongSuit <= 2) || (AdjPts >= 23 && (v.LongSuit == 3 || v.LongSuit == 4));
    if (!values || SideJumpBid() || v.AgreedStrain != 'b' || ContractLevelChar() > '4' || v.FirstSuitLen < 6) return false;
    r.Bid(v.OwnFirst.Strain, v.LongSuit <= 2 ? '4' : '5');
    return true;
}

bool AgainstTheirThreeLevelOpening(const RebidValues& v, i32 minAdj, bool exactlyThree)
{
    if (IsGameReached() || AdjPts < minAdj || SideJumpBid() || v.AgreedStrain != 'b' || ContractLevelChar() > '4') return false;
    return exactlyThree ? v.OppFirst.Level == '3' : v.OppFirst.Level >= '3';
}

// The suit picker writes its suit and level even when the rule goes no
// further; they stay for the rules after it.
bool AceAskOverTheirPreempt(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!AgainstTheirThreeLevelOpening(v, 19, true)) return false;
    if (!PickUnbidSuit(v.OwnFirst.Strain, r.Strain) || r.Strain != v.OwnLast.Strain || v.LastSuitLen < 4) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (CountAces() < 3 || doubleton != v.OppLastStrain || RankIn(v.OppLastStrain, 1) < kKing || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(r.Strain);
    StartAceAsk(r.Decided, r.Strain);
    return true;
}

bool GameOverTheirPreempt(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!AgainstTheirThreeLevelOpening(v, 16, false)) return false;
    if (!PickUnbidSuit(v.OwnFirst.Strain, r.Strain) || r.Strain != v.OwnLast.Strain || v.LastSuitLen < 4) return false;
    if (IsMinorStrain(v.OwnLast.Strain) && ContractLevelChar() == '3')
        JumpTo('5');
    else
        SetCallLevel('4');
    Agree(r, v.OwnLast.Strain);
    r.Decided = true;
    return true;
}

bool NotrumpOverTheirThreeLevelBid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (IsConvOn("SupportDbF") || HCP < 13 || v.OwnFirst.By != PartnerLetter() || ContractLevelChar() != '3') return false;
    if (Auction.Contract.By == BidLetter || PartnerHoldsContract() || v.OwnLast.Strain == 'b' || !IsBalanced() ||
        !HasFirmStopper(false))
        return false;
    r.Bid('t', '1');
    return true;
}

bool RaisePartnersThreeLevelBid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (AdjPts < 16 || AdjPts > 18 || v.OppSecond.By != ' ' || v.OppFirst.Level != '1' || v.AgreedStrain != 'b') return false;
    if (!PartnerHoldsContract() || ContractLevelChar() != '3' || v.LastSuitLen < 3) return false;
    r.BidNoLevel(v.OwnLast.Strain);
    SetSideAgreedSuit(v.OwnLast.Strain);
    return true;
}

// ---- The minimum-range new-suit block, stage 1.
bool WithdrawCheapNewSuit(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (prop <= v.OwnFirst.Strain || HCP >= 17 || prop == v.OwnLast.Strain || SideOvercaller() != ' ') return false;
    const bool placed = (prop < ContractStrain() && ContractLevelChar() == '1') || (prop > ContractStrain() && ContractLevelChar() == '2') ||
                        (ContractLevelChar() == '1' && ContractStrain() == 't');
    if (!placed) return false;
    const bool flagged = Silent(v) && ContractLevelChar() == '1' && TotalPts < 16 && SecondSuitChar() > v.OwnFirst.Strain &&
                         SideCallFlag();
    const bool aboveTheirs = v.OwnFirst.Strain < v.OwnLast.Strain && v.OwnFirst.Strain > v.OppFirst.Strain &&
                             v.OwnLast.Strain > v.OppFirst.Strain && v.OppFirst.Level < '3';
    if (flagged || aboveTheirs) return false;
    r.Decided = false;
    return true;
}

bool LongFirstSuitAfterNotrump(RebidState& r, const WideChar&)
{
    const RebidValues& v = r.V;
    if (v.LongLen < 6 || v.OwnLast.Strain != 't') return false;
    const bool above = v.OwnFirst.Strain > v.OppFirst.Strain && v.OppFirst.Level >= '3' && ContractLevelChar() < '5';
    const bool below = v.OwnFirst.Strain < v.OppFirst.Strain && v.OppFirst.Level == '3';
    if (!above && !below) return false;
    r.Strain = v.OwnFirst.Strain;
    if (IsMinorStrain(v.OwnFirst.Strain) && AdjPts >= 22 && ContractLevelChar() < '5') SetCallLevel('5');
    return true;
}

bool ForcingSecondSuit(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (TotalPts < 16 || v.OppLastStrain != ' ' || v.OppFirst.Level != ' ' || SecondSuitChar() != prop) return false;
    r.CallFlagWanted = true;
    return true;
}

bool FirstSuitAfterPartnersPass(RebidState& r, const WideChar&)
{
    const RebidValues& v = r.V;
    if (v.OwnLast.Strain != 'b' || v.OwnFirst.By != PartnerLetter() || v.LongLen < 6 || RankAt(v.LongSuit, 4) < kTen) return false;
    if (v.LongLetter == v.OppLastStrain || TotalPts < 16 || SuitOfLength(0) != v.OppLastStrain ||
        TwoSuiterLongSuit() == '0')
        return false;
    if (v.FirstSuitLen != 5 || RankAt(SideFirstBidSuit(), 1) < kKing || IsConvOn("SupportDbF")) return false;
    r.Bid(v.OwnFirst.Strain, '1');
    SetSideAgreedSuit(v.OwnFirst.Strain);
    return true;
}

// The proposal stands.
bool GoodFiveCardSuitBelowTheirs(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    return TotalPts >= 16 && prop < v.OppFirst.Strain && v.OppFirst.Level == '3' && GoodUnbidFiveCardSuit() == prop;
}

bool PassBelowTheirPreempt(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (prop >= v.OppFirst.Strain || v.OppFirst.Level < '3') return false;
    const WideChar second = SecondSuitChar();
    const bool intermediate = ContractLevelChar() == '3' && OppsOvercalled() && IsEnemyConvOn("int_OvercallF") && HCP >= 16 &&
                              second != 'b' && second != v.OppLastStrain;
    const bool voidInTheirs = ContractLevelChar() <= '4' && v.OwnLast.Strain >= 'h' && prop < 'h' && AdjPts >= 21 &&
                              SuitOfLength(0) == v.OppFirst.Strain;
    if (intermediate || voidInTheirs) return false;
    r.PassAtOnce();
    return true;
}

bool LongSuitOverWeakMinor(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (v.LongLen < 6 || v.LastSuitLen >= 4 || ContractLevelChar() != '2' || PartnerHoldsContract() || AdjPts < 16) return false;
    if (RankAt(v.LongSuit, 3) != kQueen || prop > 'd' || RankIn(prop, 2) >= kJack || !TheyBid(v)) return false;
    r.Strain = v.LongLetter;
    return true;
}

bool WithdrawSecondFiveCardSuit(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (!(v.LongLen == 5 || v.LongLen == 6) || v.LastSuitLen >= 3 || !PartnerHoldsContract() || ContractLevelChar() != '1') return false;
    if (!Silent(v) || prop >= v.OwnFirst.Strain || SecondFiveCardSuit() != prop) return false;
    r.Decided = false;
    return true;
}

bool RebidGoodLongSuit(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (v.LongLen < 6 || v.LastSuitLen >= 4 || !PartnerHoldsContract() || ContractLevelChar() != '1' || HCP >= 16) return false;
    if (RankAt(v.LongSuit, 2) < kQueen || prop > 'd' || !Silent(v)) return false;
    r.Strain = v.LongLetter;
    return true;
}

bool RaiseFourLevelMinor(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (v.OwnLast.Level != '4' || prop == v.OwnLast.Strain || v.LastSuitLen < 3 || v.OppFirst.Level < '3' ||
        v.OwnLast.Strain >= 'h' || AdjPts < 19)
        return false;
    Agree(r, v.OwnLast.Strain);
    return true;
}

bool LongSuitOverTheirTwoLevelBid(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (v.LongLen < 6 || !IsOneNotrump(v.OwnLast) || ContractLevelChar() != '2' || ContractStrain() <= prop || PartnerHoldsContract() ||
        ContractDoubled() || HCP >= 15)
        return false;
    r.Strain = v.LongLetter;
    return true;
}

bool PassOverTheirPreemptiveRaise(RebidState& r, const WideChar&)
{
    const RebidValues& v = r.V;
    if (v.LastSuitLen >= 3 || v.OwnFirst.Level != '1' || ContractLevelChar() < '3') return false;
    if (PreemptBidder == ' ' || PreemptBidder == BidLetter || PreemptBidder == PartnerLetter() || HCP >= 15 ||
        !OppsOvercalled())
        return false;
    r.PassAtOnce();
    return true;
}

bool RaisePartnersThreeLevelMajor(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (v.LongLen >= 6 || v.LastSuitLen < 3 || ContractLevelChar() > '3' || v.OwnLast.Level != '3' || !IsMajorStrain(v.OwnLast.Strain))
        return false;
    // Their notrump has no holding of ours to count: it counts as short.
    if (v.OwnLast.Strain == v.OppFirst.Strain || prop > 'd' || !TheyBid(v) || ContractDoubled() || PartnerJumpShifted() ||
        LenIn(v.OppFirst.Strain) >= 2)
        return false;
    Agree(r, v.OwnLast.Strain);
    return true;
}

bool RaiseWithThreeGoodTrumps(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (v.LongLen >= 6 || v.LongLetter != v.OwnFirst.Strain || v.LastSuitLen != 3 || ContractLevelChar() != '1') return false;
    if (v.OwnLast.Strain <= v.OwnFirst.Strain || v.OwnLast.Strain < 'h' || prop >= v.OwnFirst.Strain || !Silent(v)) return false;
    if (RankAt(v.LastSuitNum, 1) < kJack || RankAt(v.LongSuit, 2) >= kTen || HCP >= 15 || IsConvOn("ACOLF")) return false;
    Agree(r, v.OwnLast.Strain);
    return true;
}

bool RebidLongMajor(RebidState& r, const WideChar& prop)
{
    const RebidValues& v = r.V;
    if (v.LongLen < 6 || v.LastSuitLen >= 2 || !PartnerHoldsContract() || ContractLevelChar() != '1' || !Silent(v)) return false;
    if (prop >= v.OwnFirst.Strain || v.OwnLast.Strain <= v.OwnFirst.Strain || !IsMajorSuit(v.LongSuit) || LongScore(v) < 9 ||
        HCP >= 15)
        return false;
    r.Strain = v.LongLetter;
    return true;
}

// ---- Stage 2 when the call is partner's suit: the jump raises.

void JumpRaiseOfPartner(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool atOne = ContractLevelChar() == '1' && v.LastSuitLen >= 4;
    const bool negDbl = IsConvOn("NegDblF");
    if (negDbl && AdjPts >= 18 && atOne && TheyBid(v) && v.OppFirst.Strain == 'h' && v.OwnLast.Strain == 's' && OppsOvercalled() &&
        RankAt(kHearts, 1) == kAce && HeartLen <= 3) {
        JumpTo('3');
    } else if (negDbl && AdjPts >= 17 && v.LosersX2 <= 10 && atOne && OppsOvercalled() && v.OppFirst.Strain == 'h' &&
               v.OwnLast.Strain == 's' && HeartLen <= 2) {
        JumpTo('3');
    } else if (OppsOvercalled() && atOne && v.OwnLast.Strain >= 'h' && v.OwnLast.Strain != v.OppFirst.Strain &&
               IsSuitStrain(v.OppFirst.Strain) && LenIn(v.OppFirst.Strain) == 0 && LhoIsPassedHand()) {
        SetCallLevel('4');
    } else if (AdjPts >= 18 && atOne && Silent(v) && CountAces() >= 2 && VoidOrSmallSingleton() && !IsConvOn("SplinterF")) {
        JumpTo('3');
    } else if (v.OwnLast.Strain >= 'h' && v.OwnFirst.Strain < 'h' && AdjPts >= 18 && atOne && Silent(v) &&
               CountAces() >= 1 && VoidOrSmallSingleton() && PartnerIsPassedHand()) {
        JumpTo('3');
    } else if (v.OwnLast.Strain >= 'h' && AdjPts >= 18 && v.LastSuitLen >= 5 && ContractLevelChar() == '1' && Silent(v) &&
               (HasVoid() || HasSingleton()) && (TwoOrMoreSingletons() || TwoOrMoreVoids()) && !PartnerIsPassedHand()) {
        JumpTo('3');
    } else if (v.OwnLast.Strain >= 'h' && v.OwnFirst.Strain < 'h' && AdjPts >= 17 && atOne && Silent(v) &&
               CountAces() >= 1 && (HasVoid() || HasSingleton()) && !PartnerIsPassedHand()) {
        JumpTo('3');
    }
}

// ---- Stage 2 otherwise: the first rule that applies.
// A new suit above the first with a minimum that cannot be bid at the one
// level: the first suit, partner's major, notrump or the long suit, else
// a pass unless both the side's suits outrank the opponents'.
bool MinimumAboveFirstSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool partners = PartnerHoldsContract();
    const bool silent = Silent(v);
    if (r.Strain <= v.OwnFirst.Strain || TotalPts >= 16) return false;
    if (!(r.Strain > ContractStrain() && ContractLevelChar() == '1')) {
        const WideChar by = Auction.Contract.By;
        if (by != PartnerLetter() && by != BidLetter && v.AgreedStrain == 'b' && v.LongLen >= 6 && LongScore(v) >= 10) {
            r.Strain = v.OwnFirst.Strain;
        } else if (silent && partners && v.AgreedStrain == 'b' && v.LongLen > 0 && SideCallFlag() &&
                   IsMinorSuit(v.LongSuit) && v.OwnLast.Strain >= 'h' && v.LastSuitLen >= 4 && HCP < 13) {
            Agree(r, v.OwnLast.Strain);
        } else if (silent && partners && HCP >= 12 && HCP <= 14 && v.AgreedStrain == 'b' && IsMinorSuit(v.LongSuit) &&
                   !IsNot5422() && SideCallFlag() && !IsConvOn("ACOLF")) {
            r.Strain = 't';
        } else if (silent && partners && v.AgreedStrain == 'b' && v.LongLen > 0 && SideCallFlag()) {
            r.Strain = v.LongLetter;
        } else if (!(v.OwnFirst.Strain < v.OwnLast.Strain && v.OwnFirst.Strain > v.OppFirst.Strain &&
                     v.OwnLast.Strain > v.OppFirst.Strain && v.OppFirst.Level < '3' && TheyBid(v))) {
            r.PassAtOnce();
        }
        return true;
    }
    return false;
}

void OtherRebid(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool partners = PartnerHoldsContract();
    const bool silent = Silent(v);
    const bool aboveFirst = r.Strain > v.OwnFirst.Strain;
    const bool partnersLast = Auction.Contract.By == v.OwnLast.By;
    if (v.LastSuitLen >= 5 && v.OwnFirst.Strain != v.OwnLast.Strain && v.OwnFirst.By != v.OwnLast.By && ContractLevelChar() >= '2' &&
        !IsGameReached() && partners && OppsOvercalled()) {
        Agree(r, v.OwnLast.Strain);
    } else if (v.LastSuitLen >= 4 && v.OwnLast.Strain >= 'h' && v.OwnFirst.Level == '1' && IsMinorStrain(v.OwnFirst.Strain) &&
               BidderMadeFirstBid(v) && ContractLevelChar() == '3' && v.OppFirst.Level == '3' && PreemptBidder != ' ' &&
               PreemptBidder != PartnerLetter()) {
        Agree(r, v.OwnLast.Strain);
    } else if (aboveFirst && TotalPts >= 13 && HCP < 16 && partners && ContractLevelChar() == '1' && v.AgreedStrain == 'b' &&
               v.LastSuitLen < 3 && v.LongLen >= 5 && CheapestNewSuit() != 'b') {
        r.Strain = CheapestNewSuit();
    } else if (aboveFirst && TotalPts >= 15 && HCP < 16 && AdjPts >= 16 && partners && ContractLevelChar() == '1' &&
               v.AgreedStrain == 'b' && v.LastSuitLen < 3 && v.LongLen >= 6 && LongScore(v) >= 9) {
        r.Strain = v.OwnFirst.Strain;
    } else if (aboveFirst && TotalPts >= 13 && IsFiveFourFourVoid() && v.LastSuitLen == 0 && silent) {
        r.CallFlagWanted = true;
        ReverseMade = true;
        if (Prefs.AReverseF) ReverseBidAlert = true;
    } else if (MinimumAboveFirstSuit(r)) {
        // settled there
    } else if (IsOneNotrump(v.OwnLast) && partnersLast && v.LongLen < 6 && HCP < 15 && !HasVoid() && PartnerIsPassedHand()) {
        r.PassAtOnce();
    } else if (r.Strain <= 'd' && IsMajorStrain(v.OwnLast.Strain) && v.OwnLast.Strain > v.OwnFirst.Strain && partnersLast &&
               v.LastSuitLen >= 4 && v.AgreedStrain == 'b') {
        Agree(r, v.OwnLast.Strain);
    } else if (IsOneNotrump(v.OwnLast) && r.Strain < ContractStrain() && !partnersLast && v.LongLen < 6 && HCP < 15 && !HasVoid() &&
               OppsOvercalled() && v.OppFirst.Level >= '2') {
        r.PassAtOnce();
    } else if (v.OwnLast.Strain == 'b' && Auction.Contract.By != BidLetter && v.LongLen < 8 && HCP < 18 && !HasVoid() &&
               OppsOvercalled() && v.OppFirst.Level >= '4') {
        r.PassAtOnce();
    } else if (AdjPts >= 19 && r.Strain <= 'd' && OppsOvercalled() && IsMajorStrain(v.OwnLast.Strain) &&
               v.OwnLast.Strain > v.OwnFirst.Strain && !partnersLast && !ContractDoubled() && ContractLevelChar() == '3' &&
               v.LastSuitLen >= 4 && v.AgreedStrain == 'b') {
        r.Strain = v.OppFirst.Strain;
        SetSideCallFlag();
        SetSideFlag(true);
        SetSideAgreedSuit(v.OwnLast.Strain);
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else if (r.Strain == 's' && ContractLevelChar() == '1' && SpadeLen < 5 && v.OwnLast.Strain == 'h' && v.LastSuitLen >= 4) {
        Agree(r, 'h');
        if (HCP < 13)
            SetCallLevel('1');
        else
            JumpTo('3');
    } else if (silent && v.AgreedStrain == 'b' && PartnerIsPassedHand() && ContractLevelChar() == '1' && ContractStrain() >= 'h' &&
               v.LastSuitLen < 3 && v.LongLen < 6 && r.Strain < 'h' && !HasVoid() && r.SuitsToStop >= 2 &&
               r.StoppersHeld >= 2 && OtherTwoSuitsStopped() && HCP < 15) {
        r.Strain = 't';
    } else if (TheyBid(v) && v.OppFirst.Strain != v.OwnLast.Strain && v.AgreedStrain == 'b' && ContractLevelChar() == '2' &&
               ContractStrain() != 't' && v.LastSuitLen >= 3 && v.OwnLast.Strain >= 'h' && v.LongLen <= 6 &&
               IsMinorSuit(v.LongSuit) && RankAt(v.LongSuit, 1) < kKing && RankAt(v.LastSuitNum, 1) >= kQueen) {
        Agree(r, v.OwnLast.Strain);
    } else if (silent && v.AgreedStrain == 'b' && ContractLevelChar() == '1' && v.LastSuitLen < 3 && v.LongLen >= 6 &&
               IsMajorSuit(v.LongSuit) && RankAt(v.LongSuit, 1) >= kQueen && r.Strain < 'h' && !HasVoid() && HCP < 14 &&
               RankAt(v.LastSuitNum, 2) < kQueen) {
        r.Strain = v.LongLetter;
    }
}

void MinimumRangeNewSuitBlock(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || TotalPts >= 19 || v.OppSecond.Level != ' ' || AdjPts < 17 || SideJumpBid() || v.AgreedStrain != 'b' ||
        ContractLevelChar() > '4')
        return;
    if (!PickUnbidSuit(v.OwnFirst.Strain, r.Strain) || PartnerPenaltyDoubled()) return;
    r.Decided = true;
    const WideChar prop = r.Strain;
    using Rule = RuleOf<RebidState, const WideChar>;
    static constexpr Rule kStageOne[] = {
        WithdrawCheapNewSuit,      LongFirstSuitAfterNotrump,  ForcingSecondSuit,          FirstSuitAfterPartnersPass,
        GoodFiveCardSuitBelowTheirs, PassBelowTheirPreempt,    LongSuitOverWeakMinor,      WithdrawSecondFiveCardSuit,
        RebidGoodLongSuit,         RaiseFourLevelMinor,        LongSuitOverTheirTwoLevelBid, PassOverTheirPreemptiveRaise,
        RaisePartnersThreeLevelMajor, RaiseWithThreeGoodTrumps, RebidLongMajor,
    };
    for (Rule rule : kStageOne)
        if (rule(r, prop)) break;
    if (r.Ended) return;
    if (r.Strain == v.OwnLast.Strain) {
        SetSideAgreedSuit(r.Strain);
        JumpRaiseOfPartner(r);
    } else {
        OtherRebid(r);
    }
}

bool BelowNineteen(RebidState& r)
{
    using Rule = RuleOf<RebidState>;
    static constexpr Rule kRules[] = {
        RaiseOverTheirGame,     NotrumpAfterPartnersRedouble,     NewSuitWithHonourSingleton,
        LongSuitWithShortness,  HeartGameWithSpadesAndHearts,     GameInLongFirstSuitAfterOneNotrump,
        AceAskOverTheirPreempt, GameOverTheirPreempt,             NotrumpOverTheirThreeLevelBid,
        RaisePartnersThreeLevelBid,
    };
    for (Rule rule : kRules) {
        if (r.Decided) return false;
        if (rule(r)) return true;
    }
    return false;
}

} // namespace

void GameMovesAndMinimumNewSuit(RebidState& r)
{
    AceAskAfterCueBidOfTheirThreeLevelSuit(r);
    NotrumpAfterPartnersOneNotrump(r);
    StrongJumpFacingPassedPartner(r);
    MajorGameWithNineteen(r);
    if (BelowNineteen(r)) return;
    MinimumRangeNewSuitBlock(r);
}

} // namespace kestrix
