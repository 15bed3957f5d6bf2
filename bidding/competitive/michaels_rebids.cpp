// The opener's rebid after a Michaels cue bid over the side's minor or
// major opening.
#include "bidding/competitive/michaels_rebids.h"
#include "bidding/competitive/entries.h"

#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/michaels_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TRebid {
    bool* Decided = nullptr;
    bool* PassWanted = nullptr;
    WideChar* Strain = nullptr;
    TCallRec Opening, Partner;
    i32 Fit = 0;
    i32 Long = 0;
    WideChar OppLast = ' ';
};
TRebid B;

bool PartnerMadeLast() { return B.Partner.By != BidLetter; }
bool PartnerCallDoubled() { return B.Partner.By == 'D'; }
bool Stops(i32 suit) { return HasStopper(suit); }
bool LongSuitGood(i32 quality) { return LongestSuitLen() >= 6 && LongestSuitLen() + LongSuitQuality() >= quality; }
void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    *B.Strain = strain;
    *B.Decided = true;
}
void BidStrain(WideChar strain)
{
    *B.Strain = strain;
    *B.Decided = true;
}

void Load(bool& decided, bool& passWanted, WideChar& strain)
{
    B = TRebid{};
    B.Decided = &decided;
    B.PassWanted = &passWanted;
    B.Strain = &strain;
    passWanted = false;
    SideFirstBid(B.Opening);
    SideLastCall(B.Partner);
    LenInSideLastCallSuit(B.Fit);
    B.Long = LongestSuit();
    B.OppLast = OppLastSuit();
}

// ---- Over a minor opening ----

bool MinorSuitResponse()
{
    if (PartnerMadeLast() && AdjPts >= 16 && ContractLevelChar() <= '3' && B.Partner.Level == '2' && IsMinorStrain(B.Partner.Strain) &&
        B.Partner.Strain != B.Opening.Strain && B.Fit >= 3) {
        Bid('1', B.Partner.Strain);
        SetSideAgreedSuit(B.Partner.Strain);
        return true;
    }
    if (PartnerMadeLast() && AdjPts >= 18 && IsConvOn("VelInvMinorR") && PartnerCallDoubled() && B.Partner.Level == '2' &&
        B.Partner.Strain == B.Opening.Strain && ContractLevelChar() < '3' && LongSuitGood(9) && LongestSuitLen() >= 7) {
        Bid('1', B.Opening.Strain);
        return true;
    }
    const bool partnersRaise = B.Partner.Strain == B.Opening.Strain && !PartnerCallDoubled() && PartnerMadeLast();
    if (partnersRaise && (AdjPts >= 18 || (IsConvOn("VelInvMinorR") && B.Partner.Level == '2' && AdjPts >= 14)) &&
        ContractLevelChar() <= '3') {
        bool stopped = false;
        {
            CurSuit = kSpades;
            const bool spades = CurSuitStopped();
            CurSuit = kHearts;
            stopped = spades && CurSuitStopped();
        }
        CurSuit = LetterToSuit(B.Partner.Strain);
        if (stopped) {
            Bid('1', 't');
            return true;
        }
    }
    if (partnersRaise) {
        const i32 ps = LetterToSuit(B.Partner.Strain);
        if (HandSuitLen(LetterToSuit(B.Opening.Strain)) >= 6 && ContractLevelChar() <= '4') {
            Bid('1', B.Opening.Strain);
            SetSideAgreedSuit(B.Opening.Strain);
        } else if (B.Partner.Level == '3' && HandSuitLen(ps) >= 3 && AdjPts >= 10 &&
                   ((ContractLevelChar() <= '3' && IsPassedHand()) || (ContractLevelChar() == '4' && AdjPts >= 13))) {
            BidStrain(B.Partner.Strain);
            SetSideAgreedSuit(B.Partner.Strain);
            if (ContractLevelChar() == '3' && AdjPts >= 16) {
                Auction.NewLevel = '5';
                MarkSideJumpBid();
            } else {
                Auction.NewLevel = '1';
            }
        } else if ((HandSuitLen(ps) >= 5 || RankAt(ps, 4) == kJack) && IsMinorSuit(B.Long) && ContractLevelChar() == '4' &&
                   ContractStrain() == B.Partner.Strain && OpponentsHoldUndoubled()) {
            Bid('1', B.Partner.Strain);
            SetSideAgreedSuit(B.Partner.Strain);
        } else {
            *B.PassWanted = true;
        }
        return true;
    }
    if (B.Fit < 4 && ContractLevelChar() < '3' && OpponentsHoldUndoubled() && LongSuitGood(9) && LhoIsPassedHand()) {
        BidStrain(SuitToLetter(B.Long));
        return true;
    }
    return false;
}

bool AcesForMinor(WideChar strain) { return CountAces() >= 3 || (strain == 'd' && CountAces() >= 2); }

void MinorOverMajorResponse()
{
    const WideChar s = B.Partner.Strain == 's' ? 'd' : 'c';
    BidStrain(s);
    if (SideAgreedSuit() == s && AdjPts >= 19 && HasSingleton() && (AdjPts >= 21 || !HasSingletonKQJ()) &&
        AcesForMinor(s) && !AceAskUnsuitable()) {
        StartAceAsk(*B.Decided, *B.Strain);
        return;
    }
    SetSideAgreedSuit(s);
    const bool aces = CountAces() >= 3 || (B.Opening.Strain == 'd' && CountAces() >= 2);
    if (ContractLevelChar() < '5' && aces && HasSingleton() && !HasSingletonKQJ()) {
        StartAceAsk(*B.Decided, *B.Strain);
        return;
    }
    if (B.Partner.Strain == 'h' && B.Partner.Level > '2' && ContractLevelChar() < '5' && ContractStrain() == 'h' && !RhoHasPassed() &&
        RankAt(kSpades, 1) == kAce) {
        *B.Strain = 's';
        MarkSuitCueBid('s');
        MarkSideCueBid();
        return;
    }
    const bool majors = Stops(kSpades) && Stops(kHearts) && LongestSuitLen() <= 6 && !HasVoid();
    const bool minorSide = (B.Partner.Strain == 's' && DiamondLen <= 2 && Stops(kClubs)) ||
                           (B.Partner.Strain == 'h' && ClubLen <= 2 && Stops(kDiamonds));
    if (HCP >= 13 && majors && ((ContractLevelChar() <= '3' && minorSide) || ContractLevelChar() == '2')) {
        *B.Strain = 't';
        SetSideAgreedSuit('b');
        return;
    }
    const bool sideFit = (B.Partner.Strain == 's' && DiamondLen <= 2 && Stops(kClubs)) ||
                         (B.Partner.Strain == 'h' && ((s == 'c' && ClubLen >= 6) || (s == 'd' && DiamondLen >= 5)) &&
                          Stops(kDiamonds));
    const bool aces5 = CountAces() >= 3 || (s == B.Opening.Strain && CountAces() >= 2);
    if (SideAgreedSuit() == s && AdjPts >= 19 && HasSingleton() && (AdjPts >= 21 || !HasSingletonKQJ()) && aces5 &&
        sideFit) {
        Auction.NewLevel = '5';
    } else if (!IsGameReached() && AdjPts >= 19 && B.Opening.Strain == 'c' && B.Partner.Strain == 'h' && !PartnerHoldsContract() &&
               ClubLen >= 5) {
        Bid('5', 'c');
    } else if (ContractLevelChar() == '2' && AdjPts >= 15 && B.Opening.Strain == 'd' && B.Partner.Strain == 's' && PartnerHoldsContract() && DiamondLen >= 5) {
        Auction.NewLevel = '4';
        MarkJumpShift(*B.Strain);
    } else if (IsEnemyConvOn("Michaels2HigherF") && ContractLevelChar() == '2' && ((B.Opening.Strain == 'd' && B.Partner.Strain == 's') || (B.Opening.Strain == 'c' && B.Partner.Strain == 'h')) &&
               PartnerHoldsContract() && B.Fit >= 4) {
        if (AdjPts < 15) {
            *B.PassWanted = true;
        } else {
            *B.Strain = B.Partner.Strain;
            SetSideAgreedSuit(B.Partner.Strain);
        }
    }
}

void OtherMajorOrNotrumpResponse()
{
    const bool flat = !IsNot4333();
    const bool points = TotalPts >= 15 || (TotalPts == 14 && flat);
    const bool high = TotalPts >= 18 || (TotalPts == 17 && flat);
    if (points && (B.Partner.Strain == 't' || (ContractLevelChar() == '3' && high)) && StopsOtherMajorOfSideCall()) {
        Bid('1', 't');
    } else if (B.Partner.Strain != 't' && AdjPts >= 16 && ContractLevelChar() <= '2' && !StopsOtherMajorOfSideCall()) {
        Bid('1', B.Opening.Strain);
    } else if (LongestSuitLen() >= 6 && RankAt(B.Long, 1) >= kQueen && RankAt(B.Long, 2) >= kTen &&
               !(B.Long == kClubs && B.Partner.Strain == 'h') && !(B.Long == kDiamonds && B.Partner.Strain == 's') && AdjPts >= 18) {
        Bid('1', SuitToLetter(B.Long));
    } else if (AdjPts >= 15 && ContractLevelChar() <= '3' && B.Fit < 4 && !(ClubLen == 5 && DiamondLen == 4) &&
               SideAgreedSuit() == 'd') {
        Bid('4', 'd');
    } else if (LongestSuitLen() >= 8 && LongestSuitLen() + LongSuitQuality() >= 11 && B.Partner.Strain == 't' && AdjPts >= 19 &&
               ((HasSingleton() && (HasTwoSingletons() || HasVoid())) || HasTwoVoids()) &&
               IsEnemyConvOn("Michaels2HigherF")) {
        Bid('1', SuitToLetter(B.Long));
    } else {
        *B.PassWanted = true;
    }
}

// ---- Over a major opening ----

i32 LongOrHigherEqual()
{
    const WideChar eq = TopOfEqualLongSuits();
    return eq != '0' ? LetterToSuit(eq) : B.Long;
}

bool OverPartnersTwoNT()
{
    const WideChar shortV = SuitOfLength(0), shortS = SuitOfLength(1);
    const bool lastSet = B.OppLast != ' ' && B.OppLast != 'b' && B.OppLast != 0;
    const bool shortness = lastSet && (shortV == B.OppLast ||
                                       (shortV == 'b' && shortS == B.OppLast && RankAt(LetterToSuit(shortS), 1) < kKing));
    if (IsConvOn("SplinterF") && !IsConvOn("GerberF") && B.Fit >= 3 && !*B.Decided && AdjPts >= 13 && !SideOpenedWeakTwo() &&
        ContractLevelChar() < '4' && B.Partner.Level < '4' && !PartnerCallDoubled() && shortness) {
        TrySplinterBid(*B.Decided, *B.Strain);
        if (*B.Decided) return true;
    }
    const i32 ls = LongOrHigherEqual();
    if (TotalPts >= 19 && IsSuit(ls)) {
        Bid(IsMinorSuit(ls) ? '4' : '3', SuitToLetter(ls));
        SetSideFlag(true);
        SetSideCallFlag();
    } else if (TotalPts >= 16 && SecondSuitChar() != 'b') {
        Bid('1', SecondSuitChar());
    } else {
        Bid(AdjPts >= 15 ? '4' : '1', B.Opening.Strain);
    }
    return true;
}

bool LevelsByLength(i32 suit, WideChar strain)
{
    const i32 len = HandSuitLen(suit);
    Bid(TotalPts >= 22 && len >= 7 ? '5' : len >= 7 ? '4' : '1', strain);
    return true;
}

bool OverOtherCalls()
{
    const i32 ps = LetterToSuit(B.Partner.Strain);
    if (PartnerJumpShifted() && IsMajorStrain(B.Partner.Strain) && LhoIsPassedHand() && B.Fit >= 4) {
        Bid('1', B.Partner.Strain);
        SetSideAgreedSuit(B.Partner.Strain);
        if (AdjPts >= 13 && CountAces() >= 1 && !AceAskUnsuitable()) StartAceAsk(*B.Decided, *B.Strain);
        return true;
    }
    if (B.Partner.Level == '2' && IsMajorStrain(B.Partner.Strain) && B.Partner.Strain != B.Opening.Strain && !PartnerCallDoubled()) {
        const bool stops = (B.Partner.Strain == 's' && Stops(kSpades)) || (B.Partner.Strain == 'h' && Stops(kHearts));
        Bid('1', stops ? 't' : B.Opening.Strain);
        return true;
    }
    const i32 firstVoid = LetterToSuit(SuitOfLength(0));
    if (B.Partner.Strain == B.Opening.Strain && IsMajorStrain(B.Partner.Strain) && AdjPts >= 23 && !IsGameReached() && IsSuit(firstVoid) &&
        SuitToLetter(firstVoid) == OtherMajor() && CountAces() >= 2) {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') {
            Bid('1', B.Partner.Strain);
        } else {
            Bid('1', cue);
            MarkSideCueBid();
        }
        return true;
    }
    if (PartnerHoldsContract() && (SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0) && B.Partner.Level == '3' &&
        B.Partner.Strain == B.Opening.Strain && AdjPts < 17) {
        *B.PassWanted = true;
        return true;
    }
    const bool doubledCue = PartnerCallDoubled() && PartnerPenaltyDoubled() && ContractLevelChar() < '3' && IsMajorStrain(B.Opening.Strain);
    if (doubledCue && AdjPts >= 20 && OtherFiveCardSuit() != 'b') {
        BidStrain(OtherFiveCardSuit());
        return true;
    }
    if (doubledCue && AdjPts >= 16 && FindUnbidSuitToShow() != 'b') {
        if (TopOfEqualLongSuits() != '0') Bid('1', FindUnbidSuitToShow());
        else *B.PassWanted = true;
        return true;
    }
    if (B.Partner.Strain == B.Opening.Strain && AdjPts < 24 && !IsGameReached() &&
        ((IsMajorStrain(B.Opening.Strain) && AdjPts >= 15) || (IsMinorStrain(B.Opening.Strain) && AdjPts >= 18)) &&
        Auction.Contract.By != 'D') {
        Bid('1', B.Opening.Strain);
        return true;
    }
    if (B.Partner.Strain == B.Opening.Strain && AdjPts >= 24 && ContractLevelChar() < '5' && !HasVoid() && CountAces() >= 3) {
        StartAceAsk(*B.Decided, *B.Strain);
        return true;
    }
    if (PartnerCallDoubled() && LastDoubler == PartnerLetter() && RhoHasPassed()) {
        *B.PassWanted = true;
        return true;
    }
    if (B.Partner.Strain == 'h' && LhoIsPassedHand() && ClubLen >= 5 && ContractLevelChar() < '3') return LevelsByLength(kClubs, 'c');
    if (B.Partner.Strain == 's' && LhoIsPassedHand() && DiamondLen >= 5 && ContractLevelChar() < '3') return LevelsByLength(kDiamonds, 'd');
    if (IsMinorStrain(B.Partner.Strain) && !PartnerMadeLast() && IsMajorStrain(B.Opening.Strain) && B.Fit <= LenInSideFirstBidSuit() + 1) {
        Bid('1', B.Opening.Strain);
        SetSideAgreedSuit(B.Opening.Strain);
        return true;
    }
    if (IsMinorStrain(B.Partner.Strain) && (B.Fit >= 4 || (B.Fit == 3 && RankAt(ps, 1) >= kJack))) {
        Bid('1', B.Partner.Strain);
        SetSideAgreedSuit(B.Partner.Strain);
        return true;
    }
    if (B.Partner.Strain == 't' && B.Partner.Level == '3' && AdjPts >= 13 && LongestSuitLen() >= 6 && RankAt(B.Long, 2) >= kTen &&
        OpponentsHoldUndoubled()) {
        Bid('1', SuitToLetter(B.Long));
        SetSideAgreedSuit(SuitToLetter(B.Long));
        return true;
    }
    if (LhoIsPassedHand() && ContractStrain() == B.Opening.Strain &&
        ((B.OppLast == 's' && HeartLen >= 4 && RankAt(kHearts, 2) >= kTen) ||
         (B.OppLast == 'h' && SpadeLen >= 4 && RankAt(kSpades, 2) >= kTen))) {
        *B.PassWanted = true;
        return true;
    }
    if (IsMajorStrain(SideAgreedSuit()) && B.Partner.Level == '3' && IsConvOn("LmtRF") && IsMajorStrain(B.Opening.Strain) &&
        B.Partner.Strain == OtherMajor() && SideCallFlag()) {
        Bid(AdjPts >= 15 ? '4' : '1', B.Opening.Strain);
        return true;
    }
    if (AdjPts <= 14 && SideAgreedSuit() != 'b' && B.Fit <= 6) *B.PassWanted = true;
    return true;
}

} // namespace

void RebidOverMichaelsMinor(bool& decided, bool& passWanted, WideChar& strain)
{
    Load(decided, passWanted, strain);
    if (PartnerCallDoubled() && Auction.Contract.By == 'Z') {
        *B.PassWanted = true;
        return;
    }
    if (HCP < 17 && B.Partner.Level == '2' && B.Partner.Strain == 't' && Stops(kSpades) && Stops(kHearts) && IsBalanced()) {
        BidStrain('t');
        return;
    }
    if ((TotalPts < 17 && B.Fit < 4 && ClubLen == 5 && DiamondLen == 4 && SideAgreedSuit() == 'd') ||
        (TotalPts == 17 && B.Partner.Level == '2' && IsMajorStrain(B.Partner.Strain) && B.Opening.Strain == 'd' && ClubLen >= 5 &&
         DiamondLen == 4 && CountNinesAndTens() == 0)) {
        BidStrain('c');
        return;
    }
    if (B.Partner.Level < '2' || B.Partner.Strain < 'h') {
        if (MinorSuitResponse()) return;
    }
    if (IsMinorStrain(B.Opening.Strain) && IsMajorStrain(B.Partner.Strain) &&
        (AdjPts >= 18 || (AdjPts >= 15 && B.Partner.Level > '2') || PartnerHoldsContract())) {
        MinorOverMajorResponse();
        return;
    }
    if (B.Partner.Level >= '2' && B.Partner.Strain >= 'h') OtherMajorOrNotrumpResponse();
}

void RebidOverMichaelsMajor(bool& decided, bool& passWanted, WideChar& strain)
{
    Load(decided, passWanted, strain);
    if (PartnerCallDoubled() && Auction.Contract.By == 'Z') {
        *B.PassWanted = true;
        return;
    }
    if (B.Partner.Level == '2' && B.Partner.Strain == 't' && !PartnerCallDoubled()) {
        OverPartnersTwoNT();
        return;
    }
    OverOtherCalls();
}

} // namespace kestrix
