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

WideChar PS() { return D.Partner.Strain; }
WideChar OS() { return D.Own.Strain; }
WideChar LongLetter() { return SuitToLetter(D.Long); }
bool GameAgreedInPartnersSuit() { return PartnerHoldsContract() && SideAgreedSuit() == PS() && IsGameReached(); }

void Bid(WideChar strain) { *D.Strain = strain; }
void Agree() { SetSideAgreedSuit(*D.Strain); }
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
void PassNow() { *D.PassNow = true; }
void AceAsk() { StartAceAsk(*D.Decided, *D.Strain); }

// ---- Landy ----

void LandyBlock()
{
    const WideChar eq = TopOfEqualLongSuits();
    if (PS() == 'c' && D.Partner.Level == '3' && PartnerHoldsContract()) {
        Bid(SpadeLen >= HeartLen ? 's' : 'h');
    } else if (eq != '0' && LengthOfStrain(eq) >= 6 && PS() == 't' && ContractLevelChar() <= '3') {
        if (AdjPts >= 15) SetCallLevel('4');
        Bid(eq);
        Agree();
    } else if (D.LongLen >= 6 && PS() == 't' && ContractLevelChar() <= '3') {
        Bid(LongLetter());
        if (AdjPts >= 16 && IsMajorSuit(D.Long) && D.Quality >= 10 && ContractLevelChar() == '2') JumpShift('4');
    } else if (D.Partner.Level == '2' && PS() == 't' && ContractLevelChar() <= '3' && !(PartnerHoldsContract() && ContractStrain() == 't') &&
               !HasVoid() && TotalPts >= 15) {
        Bid('t');
    } else if (D.Support >= 6 && PS() >= 'h' && PS() != 't' && AdjPts >= 22 && !GameAgreedInPartnersSuit()) {
        Bid(PS());
        Agree();
    } else if (PartnerJumpShifted() && AdjPts >= 13 && ContractLevelChar() == '3') {
        Bid(PS());
        Agree();
    } else if (D.Partner.Level == '2' && IsMajorStrain(PS()) && PS() != OS() && OS() != 'c' && ContractLevelChar() <= '3' &&
               !(PartnerHoldsContract() && ContractStrain() == 't') && AdjPts >= 10) {
        Bid(PS());
        Agree();
    } else if (SideAgreedSuit() == PS() && AdjPts >= 15 && ContractLevelChar() == '3') {
        Bid(PS());
    } else if ((AdjPts >= 22 || (AdjPts >= 19 && D.Weak)) && PartnerHoldsContract() && D.Support >= 6) {
        if (D.Weak && SideAgreedSuit() == PS() && IsGameReached()) {
            PassNow();
        } else {
            Bid(PS());
            JumpBid('4');
            Agree();
        }
    } else {
        PassNow();
    }
}

// ---- Ripstra and Becker: the rules set Decided themselves ----

void RipstraBlock()
{
    *D.Decided = true;
    if (IsMinorStrain(OS()) && D.Support >= 6 && PS() >= 'h' && PS() != 't' && (AdjPts >= 16 || (D.Weak && AdjPts >= 13))) {
        Bid(PS());
        Agree();
    } else if (OS() >= 'h' && !GameAgreedInPartnersSuit() && D.Support >= 6 && PS() >= 'h' && PS() != 't' &&
               AdjPts >= 19) {
        Bid(PS());
        Agree();
    } else if (D.Partner.Level == '2' && PS() == 't') {
        const WideChar s = NewBiddableSuit();
        if (s != 'b') {
            Bid(s);
        } else {
            Bid(OS());
            if (AdjPts >= 16 && IsMajorSuit(D.Long) && D.Quality >= 10) JumpShift('4');
        }
    } else if (SideAgreedSuit() == PS() && AdjPts >= 15 && ContractLevelChar() == '3') {
        Bid(PS());
    } else {
        *D.Decided = false;
        PassNow();
    }
}

void BeckerBlock()
{
    *D.Decided = true;
    const bool majorAnswer = PS() >= 'h' && PS() != 't';
    if (IsMinorStrain(OS()) && D.Support >= 6 && majorAnswer && (AdjPts >= 16 || (D.Weak && AdjPts >= 13))) {
        Bid(PS());
        Agree();
        if ((AdjPts >= 22 || (AdjPts >= 19 && D.Weak)) && PartnerHoldsContract()) JumpBid('4');
    } else if (ContractLevelChar() < '4' && D.Support >= 5 && PS() == OS() && majorAnswer && AdjPts >= 15) {
        Bid(PS());
        Agree();
    } else if (OS() == 'd' && D.Support >= 5 && majorAnswer && AdjPts >= 19) {
        Bid(PS());
        Agree();
        JumpBid('4');
    } else if (D.Weak && D.Support >= 4 && OS() == 'd' && D.Partner.Level == '2' && majorAnswer && PartnerHoldsContract()) {
        Bid(PS());
        Agree();
        if (AdjPts >= 22) JumpBid('4');
    } else if (D.Own.Level == '2' && OS() == 'c' && D.Support >= 5 && D.LongLen >= 6 && D.Quality >= 9 &&
               AdjPts >= 19) {
        Bid(PS());
        Agree();
    } else {
        *D.Decided = false;
        PassNow();
    }
}

// ---- Astro ----

void AstroBlock()
{
    const WideChar s = NewBiddableSuit();
    if (IsGameReached()) {
        PassNow();
    } else if (D.Partner.Level == '3' && IsMajorStrain(PS()) && PS() != OS() && AdjPts >= 13) {
        Bid(PS());
        Agree();
    } else if (D.Partner.Level == '2' && PS() == 't' && s != 'b') {
        Bid(s);
    } else if (D.Support >= 5 && AdjPts >= 22) {
        Bid(PS());
        Agree();
        if (D.Support >= 6 && PS() >= 'h' && PS() != 't' && (ContractLevelChar() == '2' || (ContractLevelChar() == '3' && PS() > ContractStrain())))
            JumpBid('4');
    } else if (OS() == 't' && D.Support >= 5 && D.LongLen >= 6 && D.Quality >= 9 && AdjPts >= 19) {
        Bid(PS());
        Agree();
    } else if (D.Support >= 5) {
        PassNow();
    } else if (OS() == 'c' && HeartLen >= 5) {
        Bid('h');
    } else if (OS() == 'd' && SpadeLen >= 5) {
        Bid('s');
    } else if (TotalPts >= 14 && s != 'b' && LengthOfStrain(s) >= 6) {
        Bid(s);
    } else {
        PassNow();
    }
}

// ---- Brozel ----

void BrozelBlock()
{
    const i32 aces = CountAces();
    if (IsGameReached()) {
        PassNow();
    } else if (PartnerHoldsContract() && D.Own.Level == '3' && D.Support >= 4 && AdjPts >= 22) {
        Bid(PS());
        Agree();
    } else if (PartnerHoldsContract() && D.Own.Level == '3') {
        PassNow();
    } else if (IsMinorStrain(PS()) && OS() >= 'h' && D.Support < 4) {
        Bid(OS());
    } else if ([] {
                   TCallRec second;
                   OppSecondBid(second);
                   return D.Own.Level == '3' && D.Support >= 4 && Auction.Contract.By == 'D' && second.By == 'D' &&
                          second.Level == '3' && second.Strain != ContractStrain() && OppPenaltyDoubled();
               }()) {
        PassNow();
    } else if (IsMinorStrain(PS()) && OS() >= 'h' && D.Support >= 4 && AdjPts >= 15) {
        Bid(PS());
        Agree();
        if (AdjPts >= 18 && D.Support >= 5) {
            if ((AdjPts >= 22 || HasSingletonNotHonour()) && (aces >= 3 || (aces == 2 && PS() != 'c')) &&
                !AceAskUnsuitable())
                AceAsk();
            else
                SetCallLevel('5');
        }
    } else if (OS() == PS() && PS() >= 'h' && PS() != 't' && D.Support >= 4 &&
               (AdjPts >= 16 || (D.Weak && AdjPts >= (PartnerIsPassedHand() ? 14 : 13))) && !IsGameReached()) {
        Bid(PS());
        const bool slam = !PartnerIsPassedHand() && (AdjPts >= 22 || (AdjPts >= 18 && D.Support >= 5 && HasSingletonNotHonour())) &&
                          (aces >= 2 || (aces == 1 && HasTrumpKing())) && !AceAskUnsuitable();
        if (slam) AceAsk();
        else if (D.Support < 5 && ContractLevelChar() == '3' && (!D.Weak || PartnerIsPassedHand()) && AdjPts <= 19) PassNow();
    } else {
        PassNow();
    }
}

// ---- Cappelletti ----

void CappellettiOneSuiter()
{
    if (Auction.Contract.By == 'Z') {
        if (AdjPts >= 15) {
            Bid(LongLetter());
            if (AdjPts >= 18) SetCallLevel('4');
        } else {
            PassNow();
        }
    } else if (PS() == 't') {
        Bid(LongLetter());
        if (AdjPts >= 15) SetCallLevel('4');
    } else if (IsMajorStrain(PS())) {
        bool raise = true;
        if ((SpadeLen >= 3 && PS() == 's') ||
            (ContractLevelChar() == '2' && SpadeLen >= 6 && RankAt(kSpades, 3) == kQueen && RankAt(kSpades, 1) == kAce &&
             RankAt(kSpades, 2) == kKing && PS() == 'h' && HeartLen < 4)) {
            Bid('s');
        } else if (HeartLen >= 3 && PS() == 'h') {
            Bid('h');
        } else if (ContractLevelChar() == '2' && PartnerHoldsContract() && SpadeLen >= 5 && HeartLen < 2 && RankAt(kSpades, 3) >= kJack &&
                   PS() == 'h') {
            Bid('s');
            *D.Decided = true;
            return;
        } else if (D.LongLen >= 6 && PartnerHoldsContract() && ContractLevelChar() < '3' && D.Support < 3 && RankAt(D.Long, 1) >= kQueen &&
                   RankAt(D.Long, 2) >= kTen) {
            Bid(LongLetter());
        } else {
            PassNow();
            raise = false;
        }
        if (raise && AdjPts >= 15 && *D.Strain >= 'h' && *D.Strain == PS()) SetCallLevel('4');
    } else if (PS() == 'd') {
        const bool q = D.LongLen >= 5 && (D.Quality >= 9 || (D.Weak && D.Quality >= 8));
        if (DiamondLen >= 4 && !PartnerHoldsContract()) {
            Bid('d');
            Agree();
        } else if (PartnerHoldsContract() && AdjPts >= 16 && DiamondLen >= 6 && D.Quality >= 9) {
            Bid('d');
            Agree();
        } else if (LongLetter() > ContractStrain() && D.Long != 0 && ContractLevelChar() == '2') {
            Bid(LongLetter());
            if (LongLetter() >= 'h' && HCP >= 16 && D.LongLen >= 6 && D.Quality >= 9) JumpShift('3');
        } else if (Auction.Contract.By == 'D' && D.Long != 0) {
            Bid(LongLetter());
        } else if (PartnerHoldsContract() && ContractStrain() == 'd' && D.Support < 3 && D.Long != 0) {
            Bid(LongLetter());
        } else if (PartnerHoldsContract() && ContractStrain() == 'd' && D.Long != 0 && LongLetter() != ContractStrain() &&
                   (q || (D.LongLen >= 6 && D.Quality >= 8))) {
            Bid(LongLetter());
        } else if (PartnerHoldsContract() && ContractStrain() == 'd' && ContractLevelChar() == '3' && IsMajorSuit(D.Long) && D.LongLen >= 5 &&
                   D.Quality >= 8 && D.Weak) {
            Bid(LongLetter());
        } else {
            PassNow();
        }
    } else if (PS() == 'c') {
        if ((Auction.Contract.By == 'D' && OppPenaltyDoubled()) || D.Long == 0) PassNow();
        else Bid(LongLetter());
    } else {
        PassNow();
    }
}

void CappellettiBothMajors()
{
    if (IsMajorStrain(PS())) {
        if (OppPenaltyDoubled() || AdjPts < 15 ||
            (AdjPts <= 15 && PartnerIsPassedHand() && ContractLevelChar() >= '3' && LengthOfStrain(PS()) < 6)) {
            PassNow();
            return;
        }
        Bid(PS() == 's' ? 's' : 'h');
        if ((AdjPts >= 22 || (AdjPts >= 19 && D.Weak)) && PartnerHoldsContract() && D.LongLen >= 6) JumpBid('4');
    } else if (PS() == 't') {
        Bid(DiamondLen >= ClubLen ? 'd' : 'c');
    } else if (PS() == 'c' && D.Support >= 3) {
        Bid('c');
        Agree();
    } else {
        PassNow();
    }
}

void CappellettiOtherOwnBids()
{
    const WideChar by = Auction.Contract.By;
    if (D.Support >= 4 && !PartnerHoldsContract() && by != 'D') {
        Bid(PS());
        Agree();
    } else if (D.Support < 4 && D.Partner.Level == '2' && PS() == 't' && PartnerHoldsContract()) {
        Bid(DiamondLen >= ClubLen ? 'd' : 'c');
    } else if (ContractLevelChar() == '3' && SideAgreedSuit() == OS() && AdjPts >= 18) {
        if (CountAces() >= 2 && AdjPts >= 22 && D.Weak && !AceAskUnsuitable()) AceAsk();
        else Bid(PS());
    } else if (D.Support == 0 && D.LongLen >= 6 && D.Quality >= 9) {
        Bid(OS());
    } else if (OS() == 't' && D.Support >= 5 && D.LongLen >= 6 && D.Quality >= 9 && AdjPts >= 19) {
        Bid(PS());
        Agree();
    } else if (OS() > PS() && D.Support == 0 && D.LongLen >= 6 && PartnerHoldsContract() && D.Quality >= 8 &&
               AdjPts >= 19) {
        Bid(OS());
    } else {
        PassNow();
    }
}

void CappellettiBlock()
{
    if (IsGameReached()) PassNow();
    else if (OS() == 'c') CappellettiOneSuiter();
    else if (OS() == 'd') CappellettiBothMajors();
    else CappellettiOtherOwnBids();
}

// ---- DONT ----

void DontBlock()
{
    if (IsGameReached()) {
        PassNow();
    } else if ((OS() == 'c' || OS() == 'd' || OS() == 'h') && D.Support < 4) {
        if ((PS() > 'd' && OS() == 'c') || (PS() > 'h' && OS() == 'd')) PassNow();
        else if (SpadeLen >= 5) Bid('s');
        else if (HeartLen >= 5) Bid('h');
        else if (DiamondLen >= 5 && OS() == 'c') Bid('d');
        else if (HeartLen >= 4) Bid('h');
        else if (SpadeLen >= 4) Bid('s');
        // No suit to show: the seat passes rather than book a call with no
        // strain.
        else PassNow();
    } else if (D.Partner.Level == '2' && D.Support >= 4 && D.Weak) {
        Bid(PS());
        Agree();
        if (AdjPts >= 22 && ContractLevelChar() < '3') JumpBid('4');
    } else if ((OS() == 'c' || OS() == 'd') && D.Support >= 4) {
        Bid(PS());
        Agree();
    } else if (ContractLevelChar() == '2' && HeartLen >= 4 && RankAt(kHearts, 3) >= kJack && SpadeLen >= 4 &&
               RankAt(kSpades, 3) >= kJack && HCP >= 20) {
        Bid('h');
    } else {
        PassNow();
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
    if (neither && (ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < PS())) && AdjPts >= 15) {
        Bid(PS());
    } else if (AdjPts >= 12 && SideAgreedSuit() == 'b' && ContractLevelChar() <= '2' && overcaller && eq != '0' && second != '0' &&
               second < eq) {
        Bid(second);
    } else if (HCP < 12 && SideAgreedSuit() == 'b' && (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && !PartnerHoldsContract())) &&
               overcaller && D.Support == 5) {
        PassNow();
    } else if (OS() == 'c' && D.Support >= 6 && D.LongLen >= 6 && D.Long == kDiamonds && ClubLen >= 5 &&
               RankAt(kClubs, 2) >= kTen && D.Quality >= 9 && AdjPts >= 19) {
        Bid('c');
    } else if ((AdjPts >= 18 || (PS() >= 'h' && PS() != 't' && AdjPts >= 15)) && !PartnerIsPassedHand() &&
               D.Support >= 5 && ContractLevelChar() < '3') {
        Bid(PS());
        if ((AdjPts >= 22 || (AdjPts >= 19 && D.Weak)) && PartnerHoldsContract() && D.Support >= 6) JumpBid('4');
    } else if (D.Weak && PartnerHoldsContract() && PS() >= 'h' && PS() != 't' && D.Own.Level == '3' && AdjPts >= 22 &&
               D.Support >= 4) {
        Bid(PS());
    } else {
        PassNow();
    }
    if (!*D.PassNow) Agree();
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

    if ((IsConvOn("AstroF") || IsConvOn("CappellettiF")) && D.Own.Level == '2' && OS() == 't' && AdjPts < 19) {
        PassNow();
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
