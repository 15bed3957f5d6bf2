// The rebid after a response that is not two-over-one: two-suiters, the
// notrump jump, new suits and reverses, jump shifts, the rebids after
// partner's splinter and the side's strong two, and the strong
// single-suiters.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/new_suit_rebid_choosers.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool RebidStrength(const RebidValues& v)
{
    return TotalPts >= 17 || (v.LongLen >= 6 && v.LosersX2 <= 10 && TotalPts >= 13) || (v.LosersX2 <= 8 && TotalPts >= 12);
}
bool OneNotrumpContract() { return ContractLevelChar() == '1' && ContractStrain() == 't'; }

// ---- Two-suiters, notrump and new suits without an agreed suit.
void MinorTwoSuiterGameJump(RebidState& r)
{
    const RebidValues& v = r.V;
    const WideChar second = SecondSuitChar();
    const WideChar longTwo = TwoSuiterLongSuit();
    if (r.Decided || v.AgreedStrain != 'b' || (longTwo != 'c' && longTwo != 'd') || v.OwnFirst.Level != '1') return;
    if (ContractLevelChar() > '2' || TotalPts < 16 || TotalPts > 21 || !IsMajorStrain(second)) return;
    if (RankAt(v.LongSuit, 2) != kKing || RankIn(second, 2) != kKing || OppMadeTakeoutDbl()) return;
    if (HalfPlayingTricks(true) > (IsSideVul() ? 8 : 7)) return;
    const WideChar suit = NewFourCardSuit();
    const bool jump = ContractLevelChar() == '2' && suit < ContractStrain();
    r.Bid(suit, '4');
    if (jump) MarkJumpShift(suit);
}

void NotrumpJumpWithStoppers(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain != 'b' || v.LongLen >= 5 || v.TopLongLetter != '0' || v.LastSuitLen >= 4) return;
    if (r.SuitsToStop != 2 || r.StoppersHeld != 2 || ContractLevelChar() != '1' || !IsBalanced()) return;
    bool band = false;
    if (IsConvOn("T12_14"))
        band = HCP == 17 || HCP == 18;
    else if (IsConvOn("T15_17"))
        band = HCP == 18 || HCP == 19;
    else if (IsConvOn("T16_18"))
        band = HCP == 19 || HCP == 20;
    if (!band) return;
    r.Bid('t', '2');
    MarkJumpShift('t');
}

void LongMinorAfterTakeoutDouble(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain != 'b' || v.OwnFirst.Level != '1' || !RebidStrength(v) || ContractLevelChar() > '2') return;
    if (!OppMadeTakeoutDbl() || v.OwnFirst.Strain > 'd' || (SpadeLen < 4 && HeartLen < 4) || v.LongLen < 5) return;
    if (!IsMinorSuit(v.LongSuit) || RankAt(v.LongSuit, 2) < kJack) return;
    const WideChar second = SecondSuitChar();
    if (v.LongLen >= 6 && v.LosersX2 <= 8 && TotalPts >= 19 && IsMajorStrain(second) && RankIn(second, 2) >= kQueen)
        return;
    r.BidNoLevel(v.LongLetter);
}

void ThreeNotrumpWithShortnessInTheirSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain != 'b' || v.OwnFirst.Level != '1' || r.SuitsToStop < 3 || r.StoppersHeld < 3)
        return;
    if (!IsMinorSuit(v.LongSuit) || v.LongLen >= 6 || TotalPts < 18 || TotalPts > 19) return;
    if (!PartnerHoldsContract() || !OneNotrumpContract() || OppOvercaller() == ' ' || v.LosersX2 > 8) return;
    const bool shortThere = (HasVoid() && SuitOfLength(0) == v.OppFirst.Strain) ||
                            (HasSingleton() && SuitOfLength(1) == v.OppFirst.Strain &&
                             !HasStopper(OppFirstBidSuit()));
    if (!shortThere) return;
    r.Bid('t', '3');
    MarkSideJumpBid();
}

void FourCardSuitOverOneNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain != 'b' || HCP < 16 || HCP > 18 || v.OwnFirst.Level != '1' || v.LongSuit == 0) return;
    if (TotalPts >= 19 || !OneNotrumpContract()) return;
    const WideChar suit = LowestJackUpFourCardSuit();
    if (suit == 'b' || suit == v.OppLastStrain) return;
    r.BidNoLevel(suit);
}

void StrongMinorRebid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain != 'b' || v.OwnFirst.Level != '1' || v.OwnLast.Strain >= 't' ||
        v.OwnLast.Level != '1')
        return;
    if (r.SuitsToStop < 2 || r.StoppersHeld < 2 || !IsMinorSuit(v.LongSuit)) return;
    if (!((v.LongLen == 7 && v.LosersX2 <= 7) || (v.LongLen >= 5 && v.LosersX2 <= 8 && !IsConvOn("T15_17")))) return;
    if (HoldsCard(v.LastSuitNum, 2) || TotalPts < 19 || TotalPts > 21 || !PartnerHoldsContract() || ContractLevelChar() != '1')
        return;
    const WideChar second = SecondSuitChar();
    if (v.OppFirst.By == ' ' && second != 'b') {
        r.BidNoLevel(second);
        if (second > v.OwnFirst.Strain) {
            SetSideCallFlag();
            ReverseMade = true;
            if (Prefs.AReverseF) ReverseBidAlert = true;
        }
        return;
    }
    r.Bid('t', '3');
}

void NewSuitOrJumpShift(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain != 'b' || v.OwnFirst.Level != '1' || v.LongSuit == 0 || TotalPts < 17) return;
    if (ContractLevelChar() > '2') return;
    if (TotalPts < 19 && v.LongLen >= 6 && v.OppLastStrain == ' ' && HasVoid() && SuitOfLength(0) == v.OwnLast.Strain)
        return;
    bool found = false;
    ChooseFourCardSuitRebid(found, r.Decided, r.Strain);
    if (!r.Decided) return;
    const bool strongEnough = r.Strain == 's' ? HCP >= 19 : (HCP >= 19 || AdjPts >= 22);
    if (r.Strain > ContractStrain() && ContractLevelChar() <= '2' && strongEnough) {
        Auction.NewLevel = ContractLevelChar() == '1' ? '2' : '3';
        MarkJumpShift(r.Strain);
        ReverseBidAlert = false;
        ReverseMade = false;
        SetSideFlag(true);
    } else if (r.Strain == 's' && SpadeLen == 4 && HeartLen == 4 && v.OwnFirst.Strain < 'h' && ContractLevelChar() == '1' &&
               v.OppLastStrain == ' ') {
        r.Strain = 'h';
    }
}

// ---- After partner's splinter and the side's strong two.
void SplinterAndStrongTwo(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!r.Decided && v.AgreedStrain != 'b' && SplinterBid.Bidder == PartnerLetter() && ContractLevelChar() <= '4' &&
        AdjPts >= 19 && v.OppFirst.Level >= '3' && (HasVoid() || HasSingleton()) && v.OwnLast.Level >= '3' &&
        v.OwnLast.Strain == v.OwnFirst.Strain && IsMajorStrain(v.OwnLast.Strain) && !AceAskUnsuitable())
        StartAceAsk(r.Decided, r.Strain);
    const WideChar second = SecondSuitChar();
    if (!r.Decided && SideOpenedStrongTwo() && second != 'b') {
        r.Bid(second, '1');
        if (second == v.OwnLast.Strain) SetSideAgreedSuit(second);
    }
    if (!r.Decided && SideOpenedStrongTwo() && TotalPts >= 19 && !OppMadeTakeoutDbl() && v.FirstSuitLen >= 6)
        r.Bid(v.OwnFirst.Strain, '1');
}

// ---- Strong single-suiters and competitive strong hands.
void LongMinorSlamMoves(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool queenThird = RankAt(v.LongSuit, 3) == kQueen;
    if (AdjPts >= 22 && v.OwnLast.Strain == 't' && queenThird) {
        r.Bid(v.OwnFirst.Strain, '5');
        return;
    }
    if (queenThird && HCP < 22 && v.LongLen == 7 && !HasVoid()) {
        Auction.NewLevel = '3';
        r.Strain = 't';
        MarkJumpShift('t');
        r.Decided = true;
        MakeBid(r.Strain);
        r.CallMadeF = true;
        r.Ended = true;
        return;
    }
    const bool solid = LongScore(v) >= 11 && RankAt(v.LongSuit, 3) >= kJack && SecondSuitChar() == 'b';
    const bool aceShape = CountAces() >= 3 && HasSingleton() && RankIn(SuitOfLength(1), 1) == kAce &&
                          FindAceDoubletonSideSuit();
    if (AdjPts >= 22 && v.OwnLast.Strain != 't' && (solid || aceShape)) {
        r.Strain = ThirdSuitForRebid();
        Auction.NewLevel = ContractLevelPlus(r.Strain < v.OwnLast.Strain ? 2 : 1);
        MarkJumpShift(r.Strain);
        r.Decided = true;
        SetSideCallFlag();
        SetSideFlag(true);
        MakeBid(r.Strain);
        r.CallMadeF = true;
        r.Ended = true;
        return;
    }
    r.Bid(v.OwnFirst.Strain, '3');
    MarkSideJumpBid();
}

void StrongSingleSuiters(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool oneNotrump = v.OwnLast.Level == '1' && v.OwnLast.Strain == 't';
    if (!r.Decided && TotalPts >= 20 && IsMajorSuit(v.LongSuit) && oneNotrump && v.LongLen >= 7 && !OppMadeTakeoutDbl())
        r.Bid(v.OwnFirst.Strain, '4');
    if (!r.Decided && SideOvercaller() == BidLetter && AdjPts >= 21 && PreemptBidder != ' ' && v.OwnFirst.Level < '3' &&
        !OppMadeTakeoutDbl() && v.LastSuitLen >= 1) {
        r.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(v.OwnLast.Strain);
        if (AdjPts >= 28) {
            Auction.NewLevel = '6';
        } else if (ContractLevelChar() <= '3' && RhoHasPassed()) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '4';
        }
    }
    if (!r.Decided && TotalPts >= 19 && !OppMadeTakeoutDbl() && !PartnerHoldsContract() && v.OppFirst.Level >= '4') {
        if (v.OwnLast.Level <= '2' && HoldsCard(OppFirstBidSuit(), 1)) {
            MarkPenaltyDbl();
            r.Decided = true;
            MakeDoubleCall();
            if (CallFlags[0]) FinishCall();
            r.CallMadeF = true;
            r.Ended = true;
            return;
        }
        if (v.LastSuitLen >= 4) {
            r.Bid(v.OwnLast.Strain, '1');
            SetSideAgreedSuit(v.OwnLast.Strain);
        } else if (v.LongLen >= 6) {
            r.Bid(v.OwnFirst.Strain, '1');
        }
    }
    const bool oneLevelQuiet = v.OppLastStrain == ' ' && ContractLevelChar() == '1' && v.LastSuitLen < 3 && v.LongLen >= 7 &&
                               !OppMadeTakeoutDbl();
    if (!r.Decided && oneLevelQuiet && LongScore(v) >= 12 && RankAt(v.LongSuit, 1) >= kKing &&
        RankAt(v.LongSuit, 2) >= kJack && TotalPts >= 20 &&
        (CountAces() >= 3 || (CountAces() == 2 && v.LongLetter > 'c')) && !AceAskUnsuitable()) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        StartAceAsk(r.Decided, r.Strain);
    }
    if (!r.Decided && oneLevelQuiet && IsMinorSuit(v.LongSuit) && RankAt(v.LongSuit, 1) >= kKing &&
        RankAt(v.LongSuit, 2) >= kJack && TotalPts >= 19) {
        LongMinorSlamMoves(r);
        if (r.Ended) return;
    }
    if (!r.Decided && v.LongLen == 6 && IsMinorSuit(v.LongSuit) && v.OppLastStrain != ' ' && ContractLevelChar() == '1' &&
        v.OwnLast.Strain != v.OppFirst.Strain && RankAt(v.LongSuit, 2) >= kJack && (HCP == 16 || HCP == 17) &&
        OppOvercaller() != ' ' && v.LastSuitLen < 2 && !HasVoid() && StopsOppSuit(true)) {
        r.Bid(v.LongLetter, '3');
        MarkSideJumpBid();
    }
}

} // namespace

void NewSuitsReversesAndJumps(RebidState& r)
{
    MinorTwoSuiterGameJump(r);
    NotrumpJumpWithStoppers(r);
    LongMinorAfterTakeoutDouble(r);
    ThreeNotrumpWithShortnessInTheirSuit(r);
    FourCardSuitOverOneNotrump(r);
    StrongMinorRebid(r);
    NewSuitOrJumpShift(r);
    SplinterAndStrongTwo(r);
    StrongSingleSuiters(r);
}

} // namespace kestrix
