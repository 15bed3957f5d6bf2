// The later calls of Michaels auctions: the advancer's calls after his
// first answer, the opening side's fourth call, the advancer's major after
// partner's four-level answer and the Michaels bidder's third call.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/michaels_rebids.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/michaels_tests.h"
#include "bidding/common/strain_length.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TLater {
    bool* Decided = nullptr;
    bool* PassWanted = nullptr;
    WideChar* Strain = nullptr;
    TCallRec Partner, OppFirst, OppSecond, Second, First, Third;
    i32 Fit = 0;
    i32 Long = 0;
    i32 LongLen = 0;
};
TLater L;

WideChar Opening() { return L.OppFirst.Strain; }
WideChar OwnBid() { return L.Second.Strain; }

void Load(bool& decided, bool& passWanted, WideChar& strain)
{
    L = TLater{};
    L.Decided = &decided;
    L.PassWanted = &passWanted;
    L.Strain = &strain;
    SideLastCall(L.Partner);
    SideFirstBid(L.First);
    SideSecondBid(L.Second);
    SideThirdBid(L.Third);
    OppFirstBid(L.OppFirst);
    OppSecondBid(L.OppSecond);
    LenInSideLastCallSuit(L.Fit);
    if (L.Fit < 0) L.Fit = 0;
    L.Long = LongestSuit();
    L.LongLen = LongestSuitLen();
}

void Decide(WideChar s)
{
    *L.Strain = s;
    *L.Decided = true;
}
void Bid(WideChar level, WideChar s)
{
    Auction.NewLevel = level;
    Decide(s);
}
bool SecondBidByOpener() { return L.Second.By == L.First.By; }
// The other major of the side's major opening, 0 after a minor opening.
i32 OpeningOtherMajorSuit() { return L.First.Strain == 'h' ? kSpades : L.First.Strain == 's' ? kHearts : 0; }

// ---- The advancer's later calls ----

bool AnswerOwnTwoNTAsk()
{
    if (!(ContractLevelChar() < '5' && IsMinorStrain(Opening()) && IsTwoNotrump(L.Second) && L.Partner.Level == '3')) return false;
    Auction.NewLevel = '1';
    WideChar s;
    switch (L.Partner.Strain) {
    case 'c': s = SpadeLen < 3 && SpadeLen < HeartLen ? 'h' : 's'; break;
    case 'd': s = HeartLen < 3 && HeartLen < SpadeLen ? 's' : 'h'; break;
    case 'h':
    case 's':
        s = SpadeLen < 3 ? 'h' : 's';
        if ((L.Partner.Strain == 'h' && AdjPts >= 19) || (L.Partner.Strain == 's' && AdjPts >= 16)) Auction.NewLevel = '4';
        break;
    default: s = 'c'; break;
    }
    Decide(s);
    if (s != 'c' && s != 'd') SetSideAgreedSuit(s);
    return true;
}

bool AnswerOwnFourNT()
{
    if (!(ContractLevelChar() < '6' && L.Second.Level == '4' && L.Second.Strain == 't' && L.Partner.Level == '5' &&
          IsMinorStrain(L.Partner.Strain)))
        return false;
    if (L.Fit >= 5) {
        *L.PassWanted = true;
        return true;
    }
    *L.Decided = true;
    if (L.Partner.Strain == 'c' && ClubLen < 4 && DiamondLen >= 5) *L.Strain = 'd';
    else *L.PassWanted = true;
    return true;
}

bool AdvancerRules()
{
    const WideChar by = Auction.Contract.By;
    if (ContractLevelChar() < '6' && IsTwoNotrump(L.Second) && L.Partner.Level >= '4' && IsMinorStrain(L.Partner.Strain) && AdjPts >= 9 && L.Fit >= 5) {
        Bid(AdjPts >= 16 ? '7' : AdjPts >= 13 ? '6' : '5', L.Partner.Strain);
        SetSideAgreedSuit(L.Partner.Strain);
    } else if (IsMajorStrain(OwnBid()) && L.Partner.Strain == OwnBid() && AdjPts >= 9 && SideJumpBid()) {
        Bid('1', OwnBid());
    } else if (IsMinorStrain(Opening()) && AdjPts >= 16 && L.Partner.Strain == OwnBid() && !IsGameReached()) {
        Bid('5', OwnBid());
    } else if (CallFlags[2] && Doubler == PartnerLetter() && by == 'Z') {
        Bid('1', StrongMinorOrNotrump());
    } else if (IsMinorStrain(Opening()) && AdjPts >= 11 && L.Partner.Strain == 'b' && L.Second.By == BidLetter && ContractLevelChar() < '6' &&
               (L.Long == kSpades || L.Long == kHearts || L.Long == 0) && L.LongLen >= 6 &&
               ((ContractLevelChar() < '5' && (ContractLevelChar() < '4' || AdjPts >= 16)) || by != 'D' || !OppPenaltyDoubled())) {
        Bid('1', OwnBid());
    } else if (IsMajorStrain(Opening()) && AdjPts >= 12 && PartnerJumpShifted() && L.Fit >= 3 && IsTwoNotrump(L.Second) &&
               L.Partner.Level == '4' && IsMinorStrain(L.Partner.Strain) && L.Second.By == BidLetter && ContractLevelChar() < '5') {
        Bid('1', L.Partner.Strain);
        SetSideAgreedSuit(L.Partner.Strain);
    } else if (IsTwoNotrump(L.Second) && L.Fit < 5 && ContractLevelChar() < '4' && (TotalPts >= 17 || (TotalPts == 16 && HasFirmStopper(true))) &&
               (CountStoppedSuits(true) >= 3 ||
                (CountStoppedSuits(true) == 2 && !HasStopper(LetterToSuit(OtherMajor())))) &&
               (IsBalanced() || !IsNot5422())) {
        Bid('3', 't');
    } else {
        return false;
    }
    return true;
}

bool SlamAfterPartnersJump()
{
    const i32 ps = LetterToSuit(L.Partner.Strain);
    const i32 aces = CountAces();
    if (!(PartnerJumpShifted() && IsMajorStrain(L.Partner.Strain) && IsMinorStrain(Opening()) && OwnBid() == Opening() &&
          (aces >= 2 || (aces == 1 && (RankAt(ps, 1) == kKing || RankAt(ps, 2) == kKing))) &&
          (AdjPts >= 23 || (AdjPts >= 19 && (HasVoid() || HasSingleton())))))
        return false;
    SetSideAgreedSuit(L.Partner.Strain);
    if (AdjPts < 23 && !AceAskUnsuitable()) StartAceAsk(*L.Decided, *L.Strain);
    else Bid('6', L.Partner.Strain);
    *L.Decided = true;
    return true;
}

bool AdvancerLaterRules()
{
    const WideChar by = Auction.Contract.By;
    const WideChar om = OtherMajor();
    const WideChar agreed = SideAgreedSuit();
    const bool theirContract = by != PartnerLetter() && by != 'D' && by != BidLetter && by != 'Z';
    if (theirContract && ContractLevelChar() < '5' && IsMajorStrain(Opening()) && ContractStrain() < om && LengthOfStrain(om) >= 5 && L.Second.By == 'Z') {
        Bid('1', om);
        SetSideAgreedSuit(om);
    } else if (PartnerHoldsContract() && L.Second.By == 'Z' && L.Long != 0) {
        const WideChar s = SuitToLetter(L.Long);
        Decide(s);
        if ((Opening() == 's' && s == 'h') || (Opening() == 'h' && s == 's')) {
            SetSideAgreedSuit(s);
            if (LengthOfStrain(s) >= 5) Auction.NewLevel = '4';
        }
    } else if (L.Partner.Strain == OwnBid() && L.Partner.Level == '3' && IsMajorStrain(L.Partner.Strain) && L.Fit >= 3 &&
               (L.OppSecond.By == ' ' || L.OppSecond.By == 0) && AdjPts >= 6 && ContractLevelChar() < '4' && PartnerHoldsContract()) {
        Decide(L.Partner.Strain);
    } else if (((Opening() == 's' && DiamondLen <= HeartLen) || (Opening() == 'h' && DiamondLen <= SpadeLen)) &&
               OwnBid() == 'c' && L.Partner.Strain == 'd' && ContractLevelChar() < '6') {
        Decide(Opening() == 's' ? 'h' : 's');
    } else if (IsMinorStrain(agreed) && agreed == L.Partner.Strain && L.Fit >= 6 && !IsGameReached()) {
        Bid('5', L.Partner.Strain);
        LevelFixedF = true;
    } else if (agreed == 'b' && ContractLevelChar() < '5' && L.Partner.Strain == Opening() && L.LongLen >= 6) {
        Auction.NewLevel = '1';
        WideChar s;
        if (ContractLevelChar() < '4' && !HasVoid() && StopsOppSuit(false)) s = 't';
        else s = UnbidBiddableSuit() != 'b' ? UnbidBiddableSuit() : OwnBid();
        Decide(s);
        LevelFixedF = true;
    } else if (agreed == L.Partner.Strain && agreed != 'b' && ContractLevelChar() < '5' && HCP >= 4 && AdjPts >= 6 && by != 'D' &&
               !PartnerHoldsContract() && IsOppVul() && !IsSideVul() && L.OppSecond.By == L.OppFirst.By && LengthOfStrain(agreed) >= 5) {
        Decide(agreed);
        LevelFixedF = true;
    } else if (theirContract && ContractLevelChar() == '4' && IsMajorStrain(Opening()) && LengthOfStrain(Opening() == 's' ? 'h' : 's') >= 6 &&
               L.Partner.Strain == 'b' && L.OppSecond.By == L.OppFirst.By) {
        Decide(Opening() == 's' ? 'h' : 's');
    } else if (PartnerHoldsContract() && ContractLevelChar() == '3' && Intervener == PartnerLetter() && CountAces() > 0 &&
               ((L.Fit == 3 && IsMajorStrain(Opening()) && RankAt(LetterToSuit(SideCallOtherMajor()), 1) >= kQueen) ||
                (L.Fit >= 4 && AdjPts >= 9))) {
        Decide(L.Partner.Strain);
        SetSideAgreedSuit(L.Partner.Strain);
    } else if (PartnerHoldsContract() && ContractLevelChar() == '3' && Intervener == PartnerLetter() && L.Partner.Strain == Opening() &&
               LengthOfStrain(OwnBid()) >= 4) {
        Decide(OwnBid());
        SetSideAgreedSuit(OwnBid());
        if (OwnBid() > ContractStrain()) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
    } else if (PartnerHoldsContract() && ContractStrain() == Opening()) {
        WideChar s;
        if (IsMinorSuit(L.Long) && SuitToLetter(L.Long) != OwnBid() && IsMinorStrain(Opening())) s = SuitToLetter(L.Long);
        else s = UnbidBiddableSuit() != 'b' ? UnbidBiddableSuit() : OwnBid();
        Decide(s);
        LevelFixedF = true;
    } else if (ContractLevelChar() < '3' && agreed == 'b' && AdjPts >= 10 && PartnerHoldsContract() && Intervener == '0' &&
               L.Partner.Strain != Opening() && IsMinorStrain(Opening()) && L.Fit >= 3 && TopAndBottomCueBids()) {
        Decide(L.Partner.Strain);
        SetSideAgreedSuit(L.Partner.Strain);
    } else {
        *L.PassWanted = true;
    }
    return true;
}

// ---- The opening side's fourth call ----

bool MajorSlamTry(bool needPassedRho)
{
    const WideChar agreed = SideAgreedSuit();
    const bool points = needPassedRho ? AdjPts >= 16 && (HasSingleton() || HasTwoSingletons())
                                      : AdjPts >= 19 || (AdjPts >= 16 && (HasSingleton() || HasTwoSingletons()));
    const bool rho = !needPassedRho || (!LhoHasPassed() && RhoHasPassed() && RhoIsPassedHand());
    if (!(points && IsMajorStrain(agreed) && IsConvOn("BlackWoodF") && ContractLevelChar() < '5' && ShortInPartnersSuit() &&
          IsMajorStrain(L.Partner.Strain) && LengthOfStrain(L.Partner.Strain) >= 8 && L.OppFirst.Strain == L.Second.Strain && rho))
        return false;
    StartAceAsk(*L.Decided, *L.Strain);
    return true;
}

void FourthMajorRules()
{
    const WideChar by = Auction.Contract.By;
    const i32 openingOther = OpeningOtherMajorSuit();
    if (MajorSlamTry(false) || MajorSlamTry(true)) return;
    if (!PartnerHoldsContract() && TotalPts >= 10 && (ContractLevelChar() < '5' || (ContractLevelChar() == '5' && ContractStrain() < L.Partner.Strain)) && ShortInPartnersSuit() &&
        AdjPts >= 12 && IsMajorStrain(L.Partner.Strain) && LengthOfStrain(L.Partner.Strain) >= 7) {
        Bid('1', L.Partner.Strain);
    } else if (!PartnerHoldsContract() && by != 'Z' && TotalPts >= 10 && ShortInPartnersSuit() && HasLengthInOtherMajor() &&
               HasGoodHoldingInOtherMajor() && !(ContractLevelChar() == '5' && IsMinorStrain(ContractStrain())) &&
               !(by == 'D' && PartnerPenaltyDoubled()) && by != BidLetter && by != 'D') {
        MarkPenaltyDbl();
        MakeDoubleCall();
        *L.Decided = true;
    } else if (!PartnerHoldsContract() && L.Second.By == 'D' && L.Partner.Level == '4' && ContractLevelChar() < '5' && by != 'Z' &&
               L.First.By == BidLetter && SideAgreedSuit() != 'b' && AdjPts >= 15 && IsSuit(openingOther) &&
               HandSuitLen(openingOther) <= 1) {
        Bid('1', L.Partner.Strain);
    } else if (AdjPts >= 14 && ShortInPartnersSuit() && HasLengthInOtherMajor() && HasGoodHoldingInOtherMajor() &&
               ContractLevelChar() == '5' && ContractStrain() < L.First.Strain && by == 'D' && PartnerPenaltyDoubled() &&
               LenInSideFirstBidSuit() >= 5 && !IsConvOn("ACOLF")) {
        Bid('1', L.First.Strain);
        SetSideAgreedSuit(L.First.Strain);
    } else if (AdjPts >= 18 && HasLengthInOtherMajor() && HasGoodHoldingInOtherMajor() && ContractLevelChar() <= '3' &&
               PartnerHoldsContract() && PartnerPenaltyDoubled() && L.Fit >= 4 && !IsConvOn("ACOLF")) {
        *L.Decided = true;
        SetSideAgreedSuit(L.Partner.Strain);
        WideChar shortSuit = SuitOfLength(0);
        if (shortSuit == 'b') shortSuit = SuitOfLength(1);
        if (IsConvOn("SplinterF") && shortSuit != 'b' && shortSuit > ContractStrain()) {
            Bid('4', shortSuit);
            SplinterBid.Bidder = BidLetter;
            SplinterBid.Strain = shortSuit;
            if (Prefs.ASplintB) SplinterAlert = true;
            SetSideFlag(true);
        } else {
            Bid('5', L.Partner.Strain);
            MarkSideJumpBid();
        }
    } else if (PartnerLetter() == LastDoubler || L.First.By == BidLetter) {
        *L.PassWanted = true;
    } else if (AdjPts < 16 && PartnerHoldsContract()) {
        const bool longMinor = L.LongLen >= 7 && L.LongLen + LongSuitQuality() >= 11 && !HasVoid() &&
                               !TwoOrMoreSingletons();
        if (SideAgreedSuit() == 'b' && L.Partner.Strain != L.First.Strain && L.Fit < 3) {
            if (L.Fit <= LenInSideFirstBidSuit()) {
                Bid('1', L.First.Strain);
                SetSideAgreedSuit(L.First.Strain);
            } else {
                *L.PassWanted = true;
            }
        } else if (L.Partner.Strain == 't' && L.Partner.Level == '3' && IsMinorSuit(L.Long) && longMinor) {
            Bid('5', SuitToLetter(L.Long));
            SetSideAgreedSuit(SuitToLetter(L.Long));
            if (L.Second.Level == '3') MarkSideJumpBid();
        } else {
            *L.PassWanted = true;
        }
    } else {
        *L.PassWanted = true;
    }
}

void FourthMinorRules()
{
    const WideChar agreed = SideAgreedSuit();
    if (!(IsMinorStrain(L.Partner.Strain) && L.Fit >= 2 && agreed == 'b')) {
        if (ContractLevelChar() == '3' && !BothMajorsStopped() && HCP >= 10 && IsMinorStrain(L.Partner.Strain) && IsBalanced()) {
            WideChar s = 'b';
            if (HasStopper(kSpades) && !HasStopper(kHearts)) s = 'h';
            else if (HasStopper(kHearts) && !HasStopper(kSpades)) s = 's';
            if (s != 'b' && s > ContractStrain()) {
                Decide(s);
                SetSideCallFlag();
            } else {
                *L.PassWanted = true;
            }
        } else if (IsMinorStrain(agreed) && ContractLevelChar() == '4' && SideCueBid()) {
            Decide(agreed);
            if ((L.First.Strain == 'c' && RankAt(kDiamonds, 1) == kAce) ||
                (L.First.Strain == 'd' && RankAt(kClubs, 1) == kAce))
                Auction.NewLevel = '6';
        } else if (L.Partner.Strain == 't' && L.Partner.Level == '3' && L.LongLen < 8 && !HasVoid()) {
            *L.PassWanted = true;
        } else {
            const i32 otherMinor = L.First.Strain == 'c' ? kDiamonds : kClubs;
            if (HasStopper(otherMinor) && IsTwoNotrump(L.Partner) && ContractLevelChar() == '2' && HCP >= 12 && IsBalanced()) Decide('t');
        }
        return;
    }
    const i32 aces = CountAces();
    if (!SecondBidByOpener() && AdjPts >= 15 && (HasVoid() || (HasSingleton() && !HasSingletonKQJ())) &&
        ((aces >= 2 && L.Partner.Strain == 'd') || aces >= 3)) {
        SetSideAgreedSuit(L.Partner.Strain);
        StartAceAsk(*L.Decided, *L.Strain);
    } else if (L.Partner.Strain != L.First.Strain && L.Fit <= LenInSideFirstBidSuit()) {
        Decide(L.First.Strain);
        SetSideAgreedSuit(L.First.Strain);
    } else if (!SecondBidByOpener() && ContractLevelChar() < '5') {
        Decide(L.Partner.Strain);
        SetSideAgreedSuit(L.Partner.Strain);
        if (L.Fit >= 5 && AdjPts >= 16 && ContractLevelChar() == '3') {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
    } else {
        *L.PassWanted = true;
    }
}

} // namespace

void ContinueAdvancingMichaels(bool& decided, bool& passWanted, WideChar& strain)
{
    Load(decided, passWanted, strain);
    passWanted = false;
    if (AnswerOwnTwoNTAsk() || AnswerOwnFourNT() || AdvancerRules() || SlamAfterPartnersJump()) return;
    AdvancerLaterRules();
}

void FourthCallOverMichaelsMajor(bool& decided, bool& passWanted, WideChar& strain)
{
    Load(decided, passWanted, strain);
    passWanted = false;
    strain = 'b';
    FourthMajorRules();
}

void FourthCallOverMichaelsMinor(bool& decided, bool& passWanted, WideChar& strain)
{
    Load(decided, passWanted, strain);
    FourthMinorRules();
}

void PickMajorAfterFourLevelAnswer(bool& decided, bool& passWanted, WideChar& strain)
{
    Load(decided, passWanted, strain);
    passWanted = false;
    if (PartnerHoldsContract() && ContractLevelChar() == '4' && IsTwoNotrump(L.Second) && IsMinorStrain(Opening()) && SideAgreedSuit() == 'b') {
        const WideChar s = L.Partner.Strain == 'd' && HeartLen >= SpadeLen && HeartLen >= 2 ? 'h' : 's';
        SetSideAgreedSuit(s);
        Decide(s);
        LevelFixedF = true;
    } else {
        *L.PassWanted = true;
    }
}

void MichaelsBidderThirdCall(bool& decided, bool& passWanted, WideChar& strain)
{
    Load(decided, passWanted, strain);
    passWanted = false;
    const WideChar second = SecondSuitChar();
    // The card tests below read partner's suit, where the entry left the
    // suit cursor.
    const bool redoubleAsked = PartnerHoldsContract() && CallFlags[2] && Doubler == BidLetter;
    if (PartnerHoldsContract() && ContractLevelChar() == '4' && ContractStrain() == 'c' && IsTwoNotrump(L.Second) && IsMinorStrain(Opening())) {
        Bid('1', SpadeLen < 6 ? 'd' : 'h');
        LevelFixedF = true;
    } else if (redoubleAsked && IsMinorStrain(L.Partner.Strain) && L.Partner.Strain != second) {
        *L.PassWanted = true;
    } else if (redoubleAsked && IsMinorStrain(L.Partner.Strain) && L.Partner.Strain == second) {
        Bid('5', L.Partner.Strain);
        LevelFixedF = true;
        SetSideAgreedSuit(L.Partner.Strain);
    } else if (redoubleAsked && L.Partner.Strain == 't') {
        if (DiamondLen >= 5) Bid('1', 'd');
        else if (ClubLen >= 5) Bid('1', 'c');
        else *L.PassWanted = true;
        if (*L.Decided) LevelFixedF = true;
    } else if (!IsGameReached() && L.Partner.Strain == L.Second.Strain && AdjPts >= 22 && LengthOfStrain(L.Partner.Strain) >= 2) {
        Bid('1', L.Partner.Strain);
        SetSideAgreedSuit(L.Partner.Strain);
    } else if (!IsGameReached() && PartnerHoldsContract() && ContractLevelChar() == '4' && IsMinorStrain(ContractStrain()) && L.Second.Strain == 't' &&
               AdjPts >= 20 && Intervener == BidLetter && SideAgreedSuit() == L.Partner.Strain) {
        Decide(L.Partner.Strain);
    } else if (PartnerHoldsContract() && ContractStrain() != L.Second.Strain && L.Third.Strain == L.OppFirst.Strain) {
        const WideChar s = StrainLength(L.Partner.Strain, 0) > StrainLength(L.Second.Strain, 0) ? L.Partner.Strain : L.Second.Strain;
        Decide(s);
        if (AdjPts >= 28 && IsMinorStrain(s)) Auction.NewLevel = '5';
        else if (AdjPts >= 25) Auction.NewLevel = '4';
        SetSideAgreedSuit(s);
    } else if (PartnerHoldsContract() && ContractStrain() == L.Second.Strain && L.Third.Strain == L.OppFirst.Strain && AdjPts >= 25 &&
               CountAces() >= 2 && HasTwoSingletons() && RankAt(LetterToSuit(L.Partner.Strain), 3) == kQueen && !AceAskUnsuitable()) {
        SetSideAgreedSuit(ContractStrain());
        StartAceAsk(*L.Decided, *L.Strain);
    } else if (PartnerHoldsContract() && Intervener == '0' && IsMajorStrain(SideAgreedSuit()) && !IsGameReached() &&
               IsMinorStrain(Opening()) && L.Third.Strain != L.Second.Strain && AdjPts >= 19 && TopAndBottomCueBids()) {
        Decide(SideAgreedSuit());
    }
}

} // namespace kestrix
