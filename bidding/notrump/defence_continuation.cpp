// The side's later calls after its conventional defence to an opposing 1NT:
// the prologue that reads the auction once, the two rules before the
// groups, and the Landy, Ripstra, Becker and Astro groups. The Brozel,
// DONT, transfer and Cappelletti groups have files of their own.
#include "bidding/notrump/defence_continuation.h"

#include "bidding/notrump/entries.h"
#include "bidding/responses/entries.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace nt_continuation {

bool IsLast(const Frame& f, WideChar level, WideChar strain) { return f.Last.Level == level && f.Last.Strain == strain; }

void StandardFinish(Frame& f, WideChar strain, bool fixed)
{
    *f.Strain = strain;
    if (fixed) LevelFixedF = true;
    MakeBid(*f.Strain);
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
}

namespace {
// Set while the continuation hands the call to the advance routine, which
// may hand it back here: a second entry asks for a pass instead of going
// round again.
bool AdvanceInProgress = false;
}

void Advance(Frame& f, bool save)
{
    AdvanceInProgress = true;
    AnswerOvercall(*f.Strain);
    AdvanceInProgress = false;
    if (save && !PassChosenF) SaveLastBid();
}

void SetNoCall(Frame& f) { *f.NoCall = true; }

void MakeOnce(Frame& f, WideChar strain)
{
    *f.Strain = strain;
    MakeBid(*f.Strain);
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
}

WideChar CheapMajorAnswer(Frame& f)
{
    if ((f.Last.Strain == 'c' || f.Last.Strain == 'd') && HeartLen >= 3) {
        const bool cheap = (HeartLen < 6 && AdjPts < 6 && ContractLevel() < 3 && !IsEnemyConvOn("LebensohlF")) ||
                           (HeartLen < 6 && IsConvOn("BrozelF") && IsPassedHand());
        Auction.NewLevel = cheap ? '1' : HeartLen == 3 ? '3' : '4';
        return 'h';
    }
    if (f.Last.Strain == 'h' && SpadeLen >= 3) {
        if (SpadeLen == 4 && AdjPts < 11) {
            SetNoCall(f);
            return 'b';
        }
        Auction.NewLevel = SpadeLen == 3 ? '3' : '4';
        return 's';
    }
    return 'b';
}

} // namespace nt_continuation

using namespace nt_continuation;

namespace {

bool LongMinorOrNone(const Frame& f) { return f.Long == 0 || IsMinorSuit(f.Long); }
WideChar MajorOfLong(const Frame& f) { return f.Long == kSpades ? 's' : 'h'; }
// The long suit is not a good six-card major worth showing now.
bool NoGoodSixCardMajor(const Frame& f)
{
    return f.LongLen < 6 || ContractLevel() > 2 || f.LongL == f.Last.Strain || LongMinorOrNone(f) || f.Quality + f.LongLen < 10;
}
void SaveUnlessPassed()
{
    if (!PassChosenF) SaveLastBid();
}

// Partner's penalty double of their transfer stands.
bool PassOverPartnersPenaltyDouble(const Frame& f)
{
    if (!(TransferDoneF && Intervener == PartnerLetter() && PartnerIsPassedHand() && ContractDoubledOrRedoubled() && f.Last.By == 'D' &&
          PartnerPenaltyDoubled()))
        return false;
    PassChosenF = true;
    return true;
}

// Partner's 2NT asks for the better minor.
bool AnswerPartnersTwoNT(Frame& f)
{
    if (!(IsConvOn("AstroF") || IsConvOn("CappellettiF") || IsConvOn("Transf_overF")) || !IsLast(f, '2', 't') || !PartnerHoldsContract())
        return false;
    WideChar s = 'c';
    if (DiamondLen >= 4) {
        s = 'd';
    } else if (DiamondLen == 3) {
        CursorScope keep(CurSuit);
        CurSuit = kDiamonds;
        const i32 diamonds = CurSuitHCP();
        CurSuit = kClubs;
        s = diamonds < CurSuitHCP() ? 'c' : 'd';
    }
    StandardFinish(f, s);
    return true;
}

// ---- Landy ----

void LandyAfterTwoClubs(Frame& f)
{
    WideChar s = 'b';
    if (SpadeLen == HeartLen && SpadeLen >= 3) {
        SetSideCallFlag();
        s = 'c';
    } else if (SpadeLen < 3 && HeartLen < 3) {
        if (TotalPts >= 10 && DiamondLen >= 6 && ContractLevel() <= 2) {
            Auction.NewLevel = '3';
            s = 'd';
        } else if (TotalPts >= 10 && IsBalanced() && ContractLevel() <= 2) {
            s = 't';
        } else if (TotalPts < 10 && DiamondLen >= 5) {
            s = 'd';
        } else {
            SetNoCall(f);
            return;
        }
    } else {
        s = SpadeLen < HeartLen ? 'h' : 's';
        const i32 len = LengthOfStrain(s);
        if (len >= 5) Auction.NewLevel = '4';
        if (TotalPts >= 10 && ContractLevel() == 2 && Auction.NewLevel < '4') {
            if (HCP >= 20 && len >= 4 && RankAt(LetterToSuit(s), 2) >= kJack) {
                Auction.NewLevel = '4';
            } else if (HCP < 13) {
                Auction.NewLevel = '1';
            } else {
                Auction.NewLevel = '3';
                MarkJumpShift(s);
            }
        }
    }
    StandardFinish(f, s);
}

void LandyOtherCalls(Frame& f)
{
    if (ContractLevel() < 4 && TotalPts >= 15 && f.LastLen < 3 && (f.Long == kSpades || f.Long == kHearts) && f.LongLen >= 5 &&
        RankAt(f.Long, 1) >= kQueen && RankAt(f.Long, 2) >= kTen && f.LongL > f.Last.Strain) {
        *f.Strain = f.LongL;
        MakeBid(*f.Strain);
        StoreSideSecondBid(Auction.Contract);
        SaveUnlessPassed();
        return;
    }
    if (NoGoodSixCardMajor(f)) {
        if (f.Last.Strain < 'h' || f.LastLen < 4) {
            Advance(f);
        } else {
            SetSideAgreedSuit(f.Last.Strain);
            StandardFinish(f, f.Last.Strain, false);
        }
    } else {
        StandardFinish(f, MajorOfLong(f), false);
    }
    SaveUnlessPassed();
}

// ---- Ripstra ----

bool RipstraShowsMajor(WideChar major)
{
    const i32 suit = LetterToSuit(major);
    return HandSuitLen(suit) >= 5 || (HandSuitLen(suit) >= 4 && RankAt(suit, 2) >= kJack && HCP >= 20);
}

void RipstraAfterMinor(Frame& f)
{
    WideChar s = 'b';
    const bool shortMinors = ClubLen <= 4 && DiamondLen <= 4;
    if (SpadeLen < 3 && HeartLen < 3) {
        SetNoCall(f);
        return;
    }
    if (SpadeLen >= HeartLen && shortMinors) {
        s = 's';
        if (RipstraShowsMajor('s')) Auction.NewLevel = '4';
    } else if (HeartLen >= SpadeLen && shortMinors) {
        s = 'h';
        if (RipstraShowsMajor('h')) Auction.NewLevel = '4';
    } else if (f.Last.Strain == 'd' && DiamondLen >= 5) {
        if (DiamondLen == 5) return SetNoCall(f);
        Auction.NewLevel = '4';
        s = 'd';
    } else if (f.Last.Strain == 'c' && ClubLen >= 5) {
        if (ClubLen == 5) return SetNoCall(f);
        Auction.NewLevel = '4';
        s = 'c';
    } else if (f.Entry == 'b') {
        const i32 minorLen = f.Last.Strain == 'c' ? ClubLen : DiamondLen;
        if (SpadeLen >= HeartLen && SpadeLen >= minorLen) s = 's';
        else if (HeartLen > SpadeLen && HeartLen >= minorLen) s = 'h';
        else return SetNoCall(f);
    } else {
        s = f.Entry;
    }
    // The strain the caller left may name no call: then there is none to make.
    if (!IsSuitStrain(s) && s != 't') return SetNoCall(f);
    StandardFinish(f, s);
}

// ---- Becker ----

void BeckerAfterMinor(Frame& f)
{
    Auction.NewLevel = '1';
    if (f.Last.Strain == 'd') return StandardFinish(f, SpadeLen < HeartLen ? 'h' : 's');
    if (ClubLen >= 4 || DiamondLen >= 4) return StandardFinish(f, DiamondLen < ClubLen ? 'c' : 'd');
    SetNoCall(f);
}

void BeckerOtherCalls(Frame& f)
{
    const bool partnersOrBelow = PartnerHoldsContract() || (ContractLevel() == 3 && ContractStrain() < f.Last.Strain);
    if (partnersOrBelow && f.LastLen >= 3 && AdjPts >= 10 && f.Last.Strain >= 'h') {
        SetSideAgreedSuit(f.Last.Strain);
        if (PartnerHoldsContract() && f.LastLen >= 5) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        StandardFinish(f, f.Last.Strain, false);
    } else if (NoGoodSixCardMajor(f)) {
        Advance(f);
    } else {
        StandardFinish(f, MajorOfLong(f), false);
    }
    SaveUnlessPassed();
}

// ---- Astro ----

bool AstroAfterDouble(Frame& f)
{
    if (!(f.Last.By == 'D' && !PartnerPenaltyDoubled() && (SpadeLen > 0 || HeartLen > 0))) return false;
    const WideChar s = HeartLen < SpadeLen ? 's' : 'h';
    Auction.NewLevel = '1';
    SetSideAgreedSuit(s);
    StandardFinish(f, s, false);
    return true;
}

// The answer to partner's Astro minor: the major it shows, by support and strength.
WideChar AstroMajorSupport(WideChar major)
{
    const i32 len = LengthOfStrain(major);
    if (AdjPts >= 15 && len >= 4) Auction.NewLevel = '4';
    else if (len >= 4 && AdjPts >= 12) Auction.NewLevel = '3';
    else if (len == 3 && AdjPts >= 10 && ContractLevel() == 2) {
        Auction.NewLevel = '2';
        return 't';
    } else Auction.NewLevel = '1';
    return major;
}

void AstroLowCall(Frame& f)
{
    WideChar s = 'b';
    if (f.Last.Level < '3' && PartnerHoldsContract()) {
        if (f.Last.Strain == 'c' && SpadeLen >= 3) s = AstroMajorSupport('s');
        else if (f.Last.Strain == 'd' && HeartLen >= 3) s = AstroMajorSupport('h');
        else if (TotalPts >= 15 && IsBalanced()) s = 't';
        else if (f.Last.Strain == 'c' && DiamondLen >= 2) s = 'd';
        else if (f.Last.Strain == 'd' && HeartLen >= 2) s = 'h';
        else if (LongMajorJumpLevel()) s = f.LongL;
        else return SetNoCall(f);
    } else if (f.Last.Level < '3') {
        if (LongMajorJumpLevel()) {
            s = f.LongL;
        } else {
            s = CheapMajorAnswer(f);
            if (s == 'b') return SetNoCall(f);
        }
    } else {
        if (f.LastLen < 3 || AdjPts < 17 || IsSideVul()) return SetNoCall(f);
        Auction.NewLevel = '5';
        SetSideAgreedSuit(f.Last.Strain);
        MakeOnce(f, f.Last.Strain);
        return;
    }
    StandardFinish(f, s);
}

bool AstroAfterHearts(Frame& f)
{
    if (!(f.Last.Strain == 'h' && (IsEnemyConvOn("T12_14") || HeartLen >= 3))) return false;
    const bool weak = (SpadeLen <= HeartLen && AdjPts < 10) ||
                      (IsPassedHand() && HeartLen < 4 && SpadeLen <= HeartLen && HCP < 10 && LhoIsPassedHand());
    const bool poorSupport = f.LastLen < 4 || RankAt(CurSuit, 1) < kQueen;
    if (weak && poorSupport) {
        SetNoCall(f);
        return true;
    }
    const WideChar s = HeartLen < SpadeLen ? 's' : 'h';
    const i32 suit = LetterToSuit(s);
    LevelFixedF = true;
    if (AdjPts >= 20 && HandSuitLen(suit) >= 4 && RankAt(suit, 2) >= kJack) Auction.NewLevel = '4';
    *f.Strain = s;
    MakeBid(*f.Strain);
    StoreSideSecondBid(Auction.Contract);
    SetSideAgreedSuit(s);
    SaveLastBid();
    return true;
}

bool AstroRaiseSpades(Frame& f)
{
    if (!(ContractLevel() < 4 && AdjPts >= 10 && f.LastLen >= 3 && f.Last.Strain == 's' && !IsEnemyConvOn("T12_14")))
        return false;
    if (AdjPts >= 16) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    LevelFixedF = true;
    *f.Strain = 's';
    MakeBid(*f.Strain);
    StoreSideSecondBid(Auction.Contract);
    SetSideAgreedSuit('s');
    SaveLastBid();
    return true;
}

void AstroOtherCalls(Frame& f)
{
    if (OppUsedStayman() && IsPassedHand()) return SetNoCall(f);
    const bool above = f.LongL > ContractStrain() || (ContractLevel() == 2 && ContractStrain() > f.LongL);
    if (f.Last.Strain >= 'd' && f.Entry == 'b' && f.LongLen >= 7 && f.Quality >= 2 && above) {
        *f.Strain = f.LongL;
        MakeBid(*f.Strain);
        StoreSideSecondBid(Auction.Contract);
        SaveUnlessPassed();
        return;
    }
    if (f.OppSuit == ' ' || f.Last.Strain < 'e') {
        Advance(f);
        return;
    }
    PassChosenF = true;
}

void AstroGroups(Frame& f)
{
    if (AstroAfterDouble(f)) return;
    if (f.Last.Strain < 'h') return AstroLowCall(f);
    if (AstroAfterHearts(f) || AstroRaiseSpades(f)) return;
    AstroOtherCalls(f);
}

bool LastIsTwoLevelMinor(const Frame& f) { return f.Last.Level == '2' && (f.Last.Strain == 'c' || f.Last.Strain == 'd'); }

} // namespace

void Def1NTContinuation(bool& noCall, WideChar& strain)
{
    if (AdvanceInProgress) {
        noCall = true;
        return;
    }
    Frame f;
    f.NoCall = &noCall;
    f.Strain = &strain;
    f.Entry = strain;
    SideFirstBid(f.First);
    SideLastCall(f.Last);
    f.OppSuit = OppLastSuit();
    LenInSideLastCallSuit(f.LastLen);
    f.Long = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.LongL = f.Long == 0 ? 't' : SuitToLetter(f.Long);
    f.Quality = LongSuitQuality();

    if (PassOverPartnersPenaltyDouble(f) || AnswerPartnersTwoNT(f)) return;
    if (IsConvOn("LandyF")) {
        if (IsLast(f, '2', 'c') && ContractLevel() < 3) return LandyAfterTwoClubs(f);
        return LandyOtherCalls(f);
    }
    if (IsConvOn("RpstraF")) {
        if (LastIsTwoLevelMinor(f)) return RipstraAfterMinor(f);
        if (f.OppSuit == ' ') return Advance(f);
    }
    if (IsConvOn("BeckerF")) {
        if (LastIsTwoLevelMinor(f)) return BeckerAfterMinor(f);
        return BeckerOtherCalls(f);
    }
    if (IsConvOn("AstroF")) return AstroGroups(f);
    if (IsConvOn("BrozelF")) return BrozelGroup(f);
    if (!IsConvOn("CappellettiF")) return DONTOrTransferGroup(f);
    CappellettiGroup(f);
}

} // namespace kestrix
