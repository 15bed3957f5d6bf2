// The overcaller's rebid after the side's defence to an opposing 1NT.
#include "bidding/notrump/def1nt_rebids.h"
#include "bidding/notrump/entries.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TDefRebid {
    bool* Decided = nullptr;
    bool* PassNow = nullptr;
    WideChar* Strain = nullptr;
    TCallRec Own, Partner;
    i32 Support = 0;
    i32 LongLen = 0;
    i32 Long = 0;
    i32 Quality = 0;
    bool Weak = false;  // the opponents play the 12-14 notrump
};
TDefRebid D;

bool GameAgreedInPartnersSuit() { return PartnerHoldsContract() && SideAgreedSuit() == D.Partner.Strain && IsGameReached(); }

void JumpBid(WideChar level)
{
    SetCallLevel(level);
    MarkSideJumpBid();
}
void JumpShift(WideChar level)
{
    SetCallLevel(level);
    MarkJumpShift(*D.Strain);
}

// ---- Landy ----

void LandyBlock()
{
    const WideChar eq = TopOfEqualLongSuits();
    if (D.Partner.Strain == 'c' && D.Partner.Level == '3' && PartnerHoldsContract()) {
        *D.Strain = SpadeLen >= HeartLen ? 's' : 'h';
    } else if (eq != '0' && LengthOfStrain(eq) >= 6 && D.Partner.Strain == 't' && ContractLevelChar() <= '3') {
        if (AdjPts >= 15) SetCallLevel('4');
        *D.Strain = eq;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.LongLen >= 6 && D.Partner.Strain == 't' && ContractLevelChar() <= '3') {
        *D.Strain = SuitToLetter(D.Long);
        if (AdjPts >= 16 && IsMajorSuit(D.Long) && D.Quality >= 10 && ContractLevelChar() == '2') JumpShift('4');
    } else if (D.Partner.Level == '2' && D.Partner.Strain == 't' && ContractLevelChar() <= '3' && !(PartnerHoldsContract() && ContractStrain() == 't') &&
               !HasVoid() && TotalPts >= 15) {
        *D.Strain = 't';
    } else if (D.Support >= 6 && D.Partner.Strain >= 'h' && D.Partner.Strain != 't' && AdjPts >= 22 && !GameAgreedInPartnersSuit()) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (PartnerJumpShifted() && AdjPts >= 13 && ContractLevelChar() == '3') {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.Partner.Level == '2' && IsMajorStrain(D.Partner.Strain) && D.Partner.Strain != D.Own.Strain && D.Own.Strain != 'c' && ContractLevelChar() <= '3' &&
               !(PartnerHoldsContract() && ContractStrain() == 't') && AdjPts >= 10) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (SideAgreedSuit() == D.Partner.Strain && AdjPts >= 15 && ContractLevelChar() == '3') {
        *D.Strain = D.Partner.Strain;
    } else if ((AdjPts >= 22 || (AdjPts >= 19 && D.Weak)) && PartnerHoldsContract() && D.Support >= 6) {
        if (D.Weak && SideAgreedSuit() == D.Partner.Strain && IsGameReached()) {
            *D.PassNow = true;
        } else {
            *D.Strain = D.Partner.Strain;
            JumpBid('4');
            SetSideAgreedSuit(*D.Strain);
        }
    } else {
        *D.PassNow = true;
    }
}

// ---- Ripstra and Becker: the rules set Decided themselves ----

void RipstraBlock()
{
    *D.Decided = true;
    if (IsMinorStrain(D.Own.Strain) && D.Support >= 6 && D.Partner.Strain >= 'h' && D.Partner.Strain != 't' && (AdjPts >= 16 || (D.Weak && AdjPts >= 13))) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.Own.Strain >= 'h' && !GameAgreedInPartnersSuit() && D.Support >= 6 && D.Partner.Strain >= 'h' && D.Partner.Strain != 't' &&
               AdjPts >= 19) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.Partner.Level == '2' && D.Partner.Strain == 't') {
        const WideChar s = NewBiddableSuit();
        if (s != 'b') {
            *D.Strain = s;
        } else {
            *D.Strain = D.Own.Strain;
            if (AdjPts >= 16 && IsMajorSuit(D.Long) && D.Quality >= 10) JumpShift('4');
        }
    } else if (SideAgreedSuit() == D.Partner.Strain && AdjPts >= 15 && ContractLevelChar() == '3') {
        *D.Strain = D.Partner.Strain;
    } else {
        *D.Decided = false;
        *D.PassNow = true;
    }
}

void BeckerBlock()
{
    *D.Decided = true;
    const bool majorAnswer = D.Partner.Strain >= 'h' && D.Partner.Strain != 't';
    if (IsMinorStrain(D.Own.Strain) && D.Support >= 6 && majorAnswer && (AdjPts >= 16 || (D.Weak && AdjPts >= 13))) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
        if ((AdjPts >= 22 || (AdjPts >= 19 && D.Weak)) && PartnerHoldsContract()) JumpBid('4');
    } else if (ContractLevelChar() < '4' && D.Support >= 5 && D.Partner.Strain == D.Own.Strain && majorAnswer && AdjPts >= 15) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.Own.Strain == 'd' && D.Support >= 5 && majorAnswer && AdjPts >= 19) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
        JumpBid('4');
    } else if (D.Weak && D.Support >= 4 && D.Own.Strain == 'd' && D.Partner.Level == '2' && majorAnswer && PartnerHoldsContract()) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
        if (AdjPts >= 22) JumpBid('4');
    } else if (D.Own.Level == '2' && D.Own.Strain == 'c' && D.Support >= 5 && D.LongLen >= 6 && D.Quality >= 9 &&
               AdjPts >= 19) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else {
        *D.Decided = false;
        *D.PassNow = true;
    }
}

// ---- Astro ----

void AstroBlock()
{
    const WideChar s = NewBiddableSuit();
    if (IsGameReached()) {
        *D.PassNow = true;
    } else if (D.Partner.Level == '3' && IsMajorStrain(D.Partner.Strain) && D.Partner.Strain != D.Own.Strain && AdjPts >= 13) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.Partner.Level == '2' && D.Partner.Strain == 't' && s != 'b') {
        *D.Strain = s;
    } else if (D.Support >= 5 && AdjPts >= 22) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
        if (D.Support >= 6 && D.Partner.Strain >= 'h' && D.Partner.Strain != 't' && (ContractLevelChar() == '2' || (ContractLevelChar() == '3' && D.Partner.Strain > ContractStrain())))
            JumpBid('4');
    } else if (D.Own.Strain == 't' && D.Support >= 5 && D.LongLen >= 6 && D.Quality >= 9 && AdjPts >= 19) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.Support >= 5) {
        *D.PassNow = true;
    } else if (D.Own.Strain == 'c' && HeartLen >= 5) {
        *D.Strain = 'h';
    } else if (D.Own.Strain == 'd' && SpadeLen >= 5) {
        *D.Strain = 's';
    } else if (TotalPts >= 14 && s != 'b' && LengthOfStrain(s) >= 6) {
        *D.Strain = s;
    } else {
        *D.PassNow = true;
    }
}

// ---- Brozel ----

void BrozelBlock()
{
    const i32 aces = CountAces();
    if (IsGameReached()) {
        *D.PassNow = true;
    } else if (PartnerHoldsContract() && D.Own.Level == '3' && D.Support >= 4 && AdjPts >= 22) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (PartnerHoldsContract() && D.Own.Level == '3') {
        *D.PassNow = true;
    } else if (IsMinorStrain(D.Partner.Strain) && D.Own.Strain >= 'h' && D.Support < 4) {
        *D.Strain = D.Own.Strain;
    } else if ([] {
                   TCallRec second;
                   OppSecondBid(second);
                   return D.Own.Level == '3' && D.Support >= 4 && Auction.Contract.By == 'D' && second.By == 'D' &&
                          second.Level == '3' && second.Strain != ContractStrain() && OppPenaltyDoubled();
               }()) {
        *D.PassNow = true;
    } else if (IsMinorStrain(D.Partner.Strain) && D.Own.Strain >= 'h' && D.Support >= 4 && AdjPts >= 15) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
        if (AdjPts >= 18 && D.Support >= 5) {
            if ((AdjPts >= 22 || HasSingletonNotHonour()) && (aces >= 3 || (aces == 2 && D.Partner.Strain != 'c')) &&
                !AceAskUnsuitable())
                StartAceAsk(*D.Decided, *D.Strain);
            else
                SetCallLevel('5');
        }
    } else if (D.Own.Strain == D.Partner.Strain && D.Partner.Strain >= 'h' && D.Partner.Strain != 't' && D.Support >= 4 &&
               (AdjPts >= 16 || (D.Weak && AdjPts >= (PartnerIsPassedHand() ? 14 : 13))) && !IsGameReached()) {
        *D.Strain = D.Partner.Strain;
        const bool slam = !PartnerIsPassedHand() && (AdjPts >= 22 || (AdjPts >= 18 && D.Support >= 5 && HasSingletonNotHonour())) &&
                          (aces >= 2 || (aces == 1 && HasTrumpKing())) && !AceAskUnsuitable();
        if (slam) StartAceAsk(*D.Decided, *D.Strain);
        else if (D.Support < 5 && ContractLevelChar() == '3' && (!D.Weak || PartnerIsPassedHand()) && AdjPts <= 19) *D.PassNow = true;
    } else {
        *D.PassNow = true;
    }
}

// ---- Cappelletti ----

void CappellettiOneSuiter()
{
    if (Auction.Contract.By == 'Z') {
        if (AdjPts >= 15) {
            *D.Strain = SuitToLetter(D.Long);
            if (AdjPts >= 18) SetCallLevel('4');
        } else {
            *D.PassNow = true;
        }
    } else if (D.Partner.Strain == 't') {
        *D.Strain = SuitToLetter(D.Long);
        if (AdjPts >= 15) SetCallLevel('4');
    } else if (IsMajorStrain(D.Partner.Strain)) {
        bool raise = true;
        if ((SpadeLen >= 3 && D.Partner.Strain == 's') ||
            (ContractLevelChar() == '2' && SpadeLen >= 6 && RankAt(kSpades, 3) == kQueen && RankAt(kSpades, 1) == kAce &&
             RankAt(kSpades, 2) == kKing && D.Partner.Strain == 'h' && HeartLen < 4)) {
            *D.Strain = 's';
        } else if (HeartLen >= 3 && D.Partner.Strain == 'h') {
            *D.Strain = 'h';
        } else if (ContractLevelChar() == '2' && PartnerHoldsContract() && SpadeLen >= 5 && HeartLen < 2 && RankAt(kSpades, 3) >= kJack &&
                   D.Partner.Strain == 'h') {
            *D.Strain = 's';
            *D.Decided = true;
            return;
        } else if (D.LongLen >= 6 && PartnerHoldsContract() && ContractLevelChar() < '3' && D.Support < 3 && RankAt(D.Long, 1) >= kQueen &&
                   RankAt(D.Long, 2) >= kTen) {
            *D.Strain = SuitToLetter(D.Long);
        } else {
            *D.PassNow = true;
            raise = false;
        }
        if (raise && AdjPts >= 15 && *D.Strain >= 'h' && *D.Strain == D.Partner.Strain) SetCallLevel('4');
    } else if (D.Partner.Strain == 'd') {
        const bool q = D.LongLen >= 5 && (D.Quality >= 9 || (D.Weak && D.Quality >= 8));
        if (DiamondLen >= 4 && !PartnerHoldsContract()) {
            *D.Strain = 'd';
            SetSideAgreedSuit(*D.Strain);
        } else if (PartnerHoldsContract() && AdjPts >= 16 && DiamondLen >= 6 && D.Quality >= 9) {
            *D.Strain = 'd';
            SetSideAgreedSuit(*D.Strain);
        } else if (SuitToLetter(D.Long) > ContractStrain() && D.Long != 0 && ContractLevelChar() == '2') {
            *D.Strain = SuitToLetter(D.Long);
            if (SuitToLetter(D.Long) >= 'h' && HCP >= 16 && D.LongLen >= 6 && D.Quality >= 9) JumpShift('3');
        } else if (Auction.Contract.By == 'D' && D.Long != 0) {
            *D.Strain = SuitToLetter(D.Long);
        } else if (PartnerHoldsContract() && ContractStrain() == 'd' && D.Support < 3 && D.Long != 0) {
            *D.Strain = SuitToLetter(D.Long);
        } else if (PartnerHoldsContract() && ContractStrain() == 'd' && D.Long != 0 && SuitToLetter(D.Long) != ContractStrain() &&
                   (q || (D.LongLen >= 6 && D.Quality >= 8))) {
            *D.Strain = SuitToLetter(D.Long);
        } else if (PartnerHoldsContract() && ContractStrain() == 'd' && ContractLevelChar() == '3' && IsMajorSuit(D.Long) && D.LongLen >= 5 &&
                   D.Quality >= 8 && D.Weak) {
            *D.Strain = SuitToLetter(D.Long);
        } else {
            *D.PassNow = true;
        }
    } else if (D.Partner.Strain == 'c') {
        if ((Auction.Contract.By == 'D' && OppPenaltyDoubled()) || D.Long == 0) *D.PassNow = true;
        else *D.Strain = SuitToLetter(D.Long);
    } else {
        *D.PassNow = true;
    }
}

void CappellettiBothMajors()
{
    if (IsMajorStrain(D.Partner.Strain)) {
        if (OppPenaltyDoubled() || AdjPts < 15 ||
            (AdjPts <= 15 && PartnerIsPassedHand() && ContractLevelChar() >= '3' && LengthOfStrain(D.Partner.Strain) < 6)) {
            *D.PassNow = true;
            return;
        }
        *D.Strain = D.Partner.Strain == 's' ? 's' : 'h';
        if ((AdjPts >= 22 || (AdjPts >= 19 && D.Weak)) && PartnerHoldsContract() && D.LongLen >= 6) JumpBid('4');
    } else if (D.Partner.Strain == 't') {
        *D.Strain = DiamondLen >= ClubLen ? 'd' : 'c';
    } else if (D.Partner.Strain == 'c' && D.Support >= 3) {
        *D.Strain = 'c';
        SetSideAgreedSuit(*D.Strain);
    } else {
        *D.PassNow = true;
    }
}

void CappellettiOtherOwnBids()
{
    const WideChar by = Auction.Contract.By;
    if (D.Support >= 4 && !PartnerHoldsContract() && by != 'D') {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.Support < 4 && D.Partner.Level == '2' && D.Partner.Strain == 't' && PartnerHoldsContract()) {
        *D.Strain = DiamondLen >= ClubLen ? 'd' : 'c';
    } else if (ContractLevelChar() == '3' && SideAgreedSuit() == D.Own.Strain && AdjPts >= 18) {
        if (CountAces() >= 2 && AdjPts >= 22 && D.Weak && !AceAskUnsuitable()) StartAceAsk(*D.Decided, *D.Strain);
        else *D.Strain = D.Partner.Strain;
    } else if (D.Support == 0 && D.LongLen >= 6 && D.Quality >= 9) {
        *D.Strain = D.Own.Strain;
    } else if (D.Own.Strain == 't' && D.Support >= 5 && D.LongLen >= 6 && D.Quality >= 9 && AdjPts >= 19) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (D.Own.Strain > D.Partner.Strain && D.Support == 0 && D.LongLen >= 6 && PartnerHoldsContract() && D.Quality >= 8 &&
               AdjPts >= 19) {
        *D.Strain = D.Own.Strain;
    } else {
        *D.PassNow = true;
    }
}

void CappellettiBlock()
{
    if (IsGameReached()) *D.PassNow = true;
    else if (D.Own.Strain == 'c') CappellettiOneSuiter();
    else if (D.Own.Strain == 'd') CappellettiBothMajors();
    else CappellettiOtherOwnBids();
}

// ---- DONT ----

void DontBlock()
{
    if (IsGameReached()) {
        *D.PassNow = true;
    } else if ((D.Own.Strain == 'c' || D.Own.Strain == 'd' || D.Own.Strain == 'h') && D.Support < 4) {
        if ((D.Partner.Strain > 'd' && D.Own.Strain == 'c') || (D.Partner.Strain > 'h' && D.Own.Strain == 'd')) *D.PassNow = true;
        else if (SpadeLen >= 5) *D.Strain = 's';
        else if (HeartLen >= 5) *D.Strain = 'h';
        else if (DiamondLen >= 5 && D.Own.Strain == 'c') *D.Strain = 'd';
        else if (HeartLen >= 4) *D.Strain = 'h';
        else if (SpadeLen >= 4) *D.Strain = 's';
        // No suit to show: the seat passes rather than book a call with no
        // strain.
        else *D.PassNow = true;
    } else if (D.Partner.Level == '2' && D.Support >= 4 && D.Weak) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
        if (AdjPts >= 22 && ContractLevelChar() < '3') JumpBid('4');
    } else if ((D.Own.Strain == 'c' || D.Own.Strain == 'd') && D.Support >= 4) {
        *D.Strain = D.Partner.Strain;
        SetSideAgreedSuit(*D.Strain);
    } else if (ContractLevelChar() == '2' && HeartLen >= 4 && RankAt(kHearts, 3) >= kJack && SpadeLen >= 4 &&
               RankAt(kSpades, 3) >= kJack && HCP >= 20) {
        *D.Strain = 'h';
    } else {
        *D.PassNow = true;
    }
}

// ---- Transfers ----

void TransferBlock()
{
    const WideChar by = Auction.Contract.By;
    const bool neither = by != PartnerLetter() && by != BidLetter;
    const WideChar eq = TopOfEqualLongSuits();
    const WideChar second = SecondFiveCardSuit();
    const bool overcaller = SideOvercaller() == BidLetter;
    if (neither && (ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < D.Partner.Strain)) && AdjPts >= 15) {
        *D.Strain = D.Partner.Strain;
    } else if (AdjPts >= 12 && SideAgreedSuit() == 'b' && ContractLevelChar() <= '2' && overcaller && eq != '0' && second != '0' &&
               second < eq) {
        *D.Strain = second;
    } else if (HCP < 12 && SideAgreedSuit() == 'b' && (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && !PartnerHoldsContract())) &&
               overcaller && D.Support == 5) {
        *D.PassNow = true;
    } else if (D.Own.Strain == 'c' && D.Support >= 6 && D.LongLen >= 6 && D.Long == kDiamonds && ClubLen >= 5 &&
               RankAt(kClubs, 2) >= kTen && D.Quality >= 9 && AdjPts >= 19) {
        *D.Strain = 'c';
    } else if ((AdjPts >= 18 || (D.Partner.Strain >= 'h' && D.Partner.Strain != 't' && AdjPts >= 15)) && !PartnerIsPassedHand() &&
               D.Support >= 5 && ContractLevelChar() < '3') {
        *D.Strain = D.Partner.Strain;
        if ((AdjPts >= 22 || (AdjPts >= 19 && D.Weak)) && PartnerHoldsContract() && D.Support >= 6) JumpBid('4');
    } else if (D.Weak && PartnerHoldsContract() && D.Partner.Strain >= 'h' && D.Partner.Strain != 't' && D.Own.Level == '3' && AdjPts >= 22 &&
               D.Support >= 4) {
        *D.Strain = D.Partner.Strain;
    } else {
        *D.PassNow = true;
    }
    if (!*D.PassNow) SetSideAgreedSuit(*D.Strain);
}

// The common step of the blocks that leave it to the frame.
void CommonExit()
{
    if (*D.PassNow || *D.Decided) return;
    LevelFixedF = true;
    *D.Decided = true;
}

} // namespace

void Def1NTOvercallerRebid(bool& decided, bool& passNow, WideChar& strain)
{
    D = TDefRebid{};
    D.Decided = &decided;
    D.PassNow = &passNow;
    D.Strain = &strain;
    SideFirstBid(D.Own);
    SideLastCall(D.Partner);
    LenInSideLastCallSuit(D.Support);
    if (D.Support < 0) D.Support = 0;
    D.LongLen = LongestSuitLen();
    D.Long = LongestSuit();
    D.Quality = LongSuitQuality() + D.LongLen;
    D.Weak = IsEnemyConvOn("T12_14");
    // The rules name a strain; the call maker then takes the cheapest legal
    // level unless a rule jumps.
    Auction.NewLevel = '1';

    if ((IsConvOn("AstroF") || IsConvOn("CappellettiF")) && D.Own.Level == '2' && D.Own.Strain == 't' && AdjPts < 19) {
        *D.PassNow = true;
        return;
    }
    if (IsConvOn("LandyF")) {
        LandyBlock();
        CommonExit();
    } else if (IsConvOn("RpstraF")) {
        RipstraBlock();
    } else if (IsConvOn("BeckerF")) {
        BeckerBlock();
    } else if (IsConvOn("AstroF")) {
        AstroBlock();
        CommonExit();
    } else if (IsConvOn("BrozelF")) {
        BrozelBlock();
        CommonExit();
    } else if (IsConvOn("CappellettiF")) {
        CappellettiBlock();
        CommonExit();
    } else if (IsConvOn("D_O_N_TF")) {
        DontBlock();
        CommonExit();
    } else if (IsConvOn("Transf_overF")) {
        TransferBlock();
        CommonExit();
    }
}

} // namespace kestrix
