// The late calls of the side's Stayman auctions: minor-suit slam tries and
// slams, passes, the slam after partner's club ask, the second major shown,
// notrump returns and the raises of the agreed major.
#include "bidding/late_rounds/late_call_rules.h"

#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using Rule = void (*)(LateAuctionFrame&);

bool MinorAgreed(const LateAuctionFrame& f) { return f.AgreedSuit == 'c' || f.AgreedSuit == 'd'; }
bool MajorAgreed(const LateAuctionFrame& f) { return f.AgreedSuit == 'h' || f.AgreedSuit == 's'; }
// A strain not above diamonds: a minor, or a pass.
bool NotAboveDiamonds(WideChar s) { return s <= 'd'; }

// ---- A minor agreed after Stayman ----

void MinorSlamAfterStayman(LateAuctionFrame& f)
{
    if (!MinorAgreed(f) || !AtLeastByRange(AdjPts, 20, 17, 16) || StaymanClubsF || !f.StaymanUsedF) return;
    if (!NotAboveDiamonds(f.OwnLastCall.Strain) || f.OwnLastCall.Level < '4') return;
    if (ContractLevelChar() <= '4' && !AceAskUnsuitable()) {
        AskForAces(f);
        return;
    }
    if (AdvancedLevel()) f.BidAt('6', f.AgreedSuit);
    else f.ChoosePass();
}

// Partner's minor at the five level over our quantitative 4NT.
void MinorSlamOverQuantitativeAnswer(LateAuctionFrame& f)
{
    if (!AdvancedLevel() || ContractLevelChar() != '5' || !PartnerHoldsContract() || f.AgreedSuit != 'b') return;
    if (!CallIs(f.OwnFourthBid, '4', 't') || StaymanClubsF || !f.StaymanUsedF) return;
    if (!NotAboveDiamonds(f.OwnLastCall.Strain) || f.Round != 5 || !NoAceAskUnderWay()) return;
    if (!AtLeastByRange(AdjPts, 20, 17, 16)) return;
    if (f.LastCallSuitLen >= 4) {
        f.BidKept(f.OwnLastCall.Strain);
        SetSideAgreedSuit(f.OwnLastCall.Strain);
    } else if (ClubLen >= 4 || DiamondLen >= 4) {
        f.BidKept(f.OwnLastCall.Strain != 'c' ? 'c' : 'd');
    }
}

// Partner's penalty double, or partner's minor after Stayman: pass.
void PassOfPenaltyDoubleOrMinor(LateAuctionFrame& f)
{
    if (StaymanClubsF || !NoAceAskUnderWay()) return;
    const bool partnersPenalty = CallFlags[3] && LastDoubler == PartnerLetter();
    const bool minorAfterStayman = f.StaymanUsedF && NotAboveDiamonds(f.OwnLastCall.Strain);
    if (partnersPenalty || minorAfterStayman) f.ChoosePass();
}

// ---- Slam after our Stayman club ask ----

bool ClubAskGroupHolds(const LateAuctionFrame& f)
{
    return TotalPts >= 16 && NotTheDoubler() && f.StaymanUsedF && f.OwnFourthBid.Strain == 'c';
}

void SixNotrumpOverMajorFit(LateAuctionFrame& f)
{
    if (!ClubAskGroupHolds(f) || !IsOneNotrump(f.OwnFirstBid) || !MajorAgreed(f)) return;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.Round != 5 || f.LastCallSuitLen >= 5) return;
    if ((HasTrumpKing() && HasTrumpQueen()) || HasVoid()) return;
    f.BidAt('6', 't');
    // The decider ends here: no common exit, no sixth bid recorded.
    f.ReturnNow = true;
}

// The strain of the slam after the club ask; an ace ask may take its place.
WideChar ClubAskSlamStrain(LateAuctionFrame& f, bool& asked)
{
    const WideChar last = f.OwnLastCall.Strain, third = f.OwnThirdBid.Strain;
    const bool notrumpValues = (HCP >= 17 && RangeIs16To18()) || (HCP >= 18 && RangeIs15To17()) || HCP >= 21;
    if (last == 't' && notrumpValues) return 't';
    if (IsSuit(CurSuit) && f.LastCallSuitLen < 5 && LastSuitTopCard() < kTen && third != 't' && third != last &&
        f.LongSuitLen < 6 && !HasVoid() && FirstUnshownSuitStopped())
        return 't';
    if (f.AgreedSuit >= 'h') return f.AgreedSuit;
    if (third != 'd' && third != last && MajorOrNotrumpStrain(last) && f.LastCallSuitLen >= 4) {
        SetSideAgreedSuit(last);
        return last;
    }
    if (MajorOrNotrumpStrain(third) && third == last && f.LastCallSuitLen >= 4 && ClubLen < 5) {
        SetSideAgreedSuit(last);
        ClearSideNTAuction();
        StaymanClubsF = true;
        asked = true;
        return 'b';
    }
    return 'c';
}

void SlamAfterClubAsk(LateAuctionFrame& f)
{
    if (!ClubAskGroupHolds(f)) return;
    const bool grand = (TotalPts >= 19 && !RangeIs12To14()) || TotalPts >= 23;
    bool asked = false;
    const WideChar strain = ClubAskSlamStrain(f, asked);
    if (asked) {
        AskForAces(f);
        return;
    }
    f.BidAt(grand ? '7' : '6', strain);
}

// ---- Majors and notrump after Stayman ----

void SpadesOverHeartsAfterNotrump(LateAuctionFrame& f)
{
    if (IsGameReached() || !AtLeastByRange(TotalPts, 13, 10, 9) || !NotTheDoubler() || !f.StaymanUsedF) return;
    if (f.OwnThirdBid.Strain != 'h' || f.OwnLastCall.Strain != 's' || f.OwnFourthBid.Strain != 't') return;
    f.BidKept('s');
}

void MinorSlamTryWithCues(LateAuctionFrame& f)
{
    if (!f.StaymanUsedF || StageBlank(f) || !IsMinorSuit(f.LongSuit) || f.OwnThirdBid.Strain != 'd') return;
    if (AllSuitsCueBid()) {
        f.BidAt('6', f.LongSuitLetter);
        return;
    }
    if ((f.LongSuit == kClubs && f.OwnLastCall.Strain == 'c') || (f.LongSuit == kDiamonds && f.OwnLastCall.Strain == 'd'))
        f.ChoosePass();
    else
        f.BidAt('1', f.LongSuitLetter);
}

// The second five-card major of a two-suiter.
WideChar SecondMajorOfTwoSuiter()
{
    if (TopOfEqualLongSuits() == '0') return 'b';
    const WideChar second = SecondFiveCardSuit();
    return IsMajorStrain(second) ? second : 'b';
}

void SecondMajorAtFive(LateAuctionFrame& f)
{
    if (f.OwnLastCall.Strain != 't' || !AtLeastByRange(AdjPts, 20, 17, 16) || !NotTheDoubler()) return;
    if (!f.StaymanUsedF || !StageBlank(f)) return;
    const WideChar major = SecondMajorOfTwoSuiter();
    if (major == 'b') return;
    if (ContractLevelChar() <= '3') MarkJumpShift(major);
    f.BidAt('5', major);
}

void SecondMajorCheapest(LateAuctionFrame& f)
{
    if (IsConvOn("JTBF") || f.OwnLastCall.Strain != 't') return;
    if (!(TotalPts >= 14 || (AdjPts >= 11 && RangeIs15To17()) || (TotalPts >= 10 && RangeIs16To18()))) return;
    if (!NotTheDoubler() || !f.StaymanUsedF || !StageBlank(f)) return;
    const WideChar major = SecondMajorOfTwoSuiter();
    if (major == 'b') return;
    f.BidAt('1', major);
}

// Partner's spades over our hearts, with four spades.
void SpadeFitOverHearts(LateAuctionFrame& f)
{
    if (!LetterIsNone(f.EnemyLastSuit) || ContractLevelChar() > '3' || !f.StaymanUsedF) return;
    if (f.OwnLastCall.Strain != 's' || f.OwnThirdBid.Strain != 'h' || SpadeLen < 4) return;
    Auction.NewLevel = '1';
    const bool goodSpades = HandRank(kSpades, 1) >= kJack;
    if (AtLeastByRange(AdjPts, 24, 21, 20) && goodSpades && f.AgreedSuit == 's') {
        AskForAces(f);
        return;
    }
    if (AtLeastByRange(AdjPts, 13, 10, 9) && goodSpades) {
        f.BidAt(AtLeastByRange(AdjPts, 21, 18, 17) ? '6' : '1', 's');
        SetSideAgreedSuit('s');
        return;
    }
    if (AdjPts <= 12 && RangeIs12To14()) {
        PassBid();
        CountPass();
        // The pass is made here and the decider ends without its exit. The
        // turn counts as decided, so that a later-round decider that called
        // this one as its fallback makes no second call.
        f.Decided = true;
        f.ReturnNow = true;
        return;
    }
    if (AdjPts < 10) {
        if ((AdjPts >= 8 && RangeIs15To17()) || (AdjPts >= 7 && RangeIs16To18())) {
            f.BidAt('1', 's');
            SetSideAgreedSuit('s');
        } else {
            f.BidAt('1', 't');
        }
        return;
    }
    f.BidAt('1', 's');
    SetSideAgreedSuit('s');
}

void SlamOverPartnersJumpShift(LateAuctionFrame& f)
{
    if (!NotTheDoubler() || !f.PartnerJumpShiftF || !f.StaymanUsedF || !StageBlank(f)) return;
    if (f.OwnFourthBid.Strain == f.OwnThirdBid.Strain || !IsGameReached()) return;
    if (ContractStrain() != f.OwnThirdBid.Strain || !AtLeastByRange(AdjPts, 18, 15, 14)) return;
    f.BidAt('6', f.OwnThirdBid.Strain);
}

void QuantitativeWith5422(LateAuctionFrame& f)
{
    if (!NotTheDoubler() || !StageBlank(f) || TotalPts < 15 || !f.StaymanUsedF || f.AgreedSuit != 'b') return;
    if (f.OwnLastCall.Strain != 't' || ContractLevelChar() > '4' || !IsGameReached() || IsNot5422()) return;
    f.BidAt('4', 't');
}

void NotrumpWithoutSpadeFit(LateAuctionFrame& f)
{
    const bool low = ContractLevelChar() < '3' || (ContractLevelChar() == '3' && IsSuitStrain(ContractStrain()));
    if (!low || !NotTheDoubler() || !f.StaymanUsedF || !StageBlank(f)) return;
    if (f.OwnFourthBid.Strain != 't' || f.OwnLastCall.Strain != 's' || f.OwnThirdBid.Strain != 'h') return;
    if (f.LastCallSuitLen >= 4) return;
    f.BidAt('1', 't');
}

void SpadesOverHeartGame(LateAuctionFrame& f)
{
    if (!NotTheDoubler() || !f.StaymanUsedF || !StageBlank(f)) return;
    if (!CallIs(f.OwnLastCall, '4', 'h') || !PartnerHoldsContract()) return;
    if (f.OwnThirdBid.Strain != 's' || !MadeByPartner(f.OwnThirdBid) || HeartLen > SpadeLen) return;
    f.BidAt('1', 's');
    SetSideAgreedSuit('s');
}

void SlamAfterTwoNotrumpOpening(LateAuctionFrame& f)
{
    if (ContractLevelChar() != '4' || !MajorAgreed(f) || f.AgreedSuit != f.OwnLastCall.Strain) return;
    if (f.LastCallSuitLen < 5 || !LetterIsNone(Doubler) || !f.StaymanUsedF || !StageBlank(f)) return;
    if (!IsTwoNotrump(f.OwnFirstBid) || !LetterIsNone(f.EnemyLastSuit) || IsConvOn("JTBF")) return;
    f.BidAt('6', f.AgreedSuit);
}

// ---- Partner's repeated agreed suit, five cards held ----

bool AgreedRepeatHolds(const LateAuctionFrame& f)
{
    return f.AgreedSuit != 'b' && f.AgreedSuit == f.OwnLastCall.Strain && f.LastCallSuitLen >= 5 && NotTheDoubler() &&
           f.StaymanUsedF && StageBlank(f);
}

// The two-level opening's thresholds: a strong two, or a weak two by
// Benjamin and the range.
bool TwoLevelOpeningValues(i32 strong, i32 lowWeak, i32 highWeak)
{
    if (AdjPts >= strong && IsConvOn("TwoStrongBidF")) return true;
    if (!IsConvOn("TwoWeakBidF")) return false;
    const bool benj = IsConvOn("BenjF");
    return (AdjPts >= lowWeak && (benj || RangeIs16To18())) ||
           (AdjPts >= highWeak && (RangeIs12To14() || RangeIs15To17()) && !benj);
}

void AceAskOverAgreedRepeat(LateAuctionFrame& f)
{
    if (!AgreedRepeatHolds(f) || CallIs(f.OwnThirdBid, '2', 'd') || ContractLevelChar() > '4') return;
    const WideChar level = f.OwnFirstBid.Level;
    const bool values =
        (level == '1' && ((HCP >= 15 && RangeIs16To18()) || (AdjPts >= 16 && RangeIs15To17()) || AdjPts >= 19)) ||
        (level == '2' && TwoLevelOpeningValues(11, 10, 11));
    if (!values) return;
    AskForAces(f);
    ClearSideNTAuction();
}

void RaiseOfAgreedRepeat(LateAuctionFrame& f)
{
    if (!AgreedRepeatHolds(f) || ContractLevelChar() >= '4' || HasJumpShifted()) return;
    const bool values = AdjPts >= 8 || (AdjPts >= 5 && RangeIs15To17()) ||
                        (AdjPts >= 4 && RangeIs16To18() && f.OwnFirstBid.Level == '2');
    if (!values) return;
    f.BidAt('1', f.AgreedSuit);
}

void RaiseOfAgreedRepeatByOpening(LateAuctionFrame& f)
{
    if (!AgreedRepeatHolds(f) || ContractLevelChar() >= '4' || HasJumpShifted()) return;
    const WideChar level = f.OwnFirstBid.Level;
    const bool values =
        (level == '1' && ((HCP >= 8 && RangeIs16To18()) || (AdjPts >= 9 && RangeIs15To17()) || AdjPts >= 12)) ||
        (level == '2' && TwoLevelOpeningValues(3, 4, 5));
    if (!values) return;
    f.BidAt('1', f.AgreedSuit);
}

constexpr Rule kRules[] = {
    MinorSlamAfterStayman,      MinorSlamOverQuantitativeAnswer, PassOfPenaltyDoubleOrMinor,
    SixNotrumpOverMajorFit,     SlamAfterClubAsk,                SpadesOverHeartsAfterNotrump,
    MinorSlamTryWithCues,       SecondMajorAtFive,               SecondMajorCheapest,
    SpadeFitOverHearts,         SlamOverPartnersJumpShift,       QuantitativeWith5422,
    NotrumpWithoutSpadeFit,     SpadesOverHeartGame,             SlamAfterTwoNotrumpOpening,
    AceAskOverAgreedRepeat,     RaiseOfAgreedRepeat,             RaiseOfAgreedRepeatByOpening,
};

} // namespace

void LateStaymanRules(LateAuctionFrame& f)
{
    RunWhileOpen(f, FrameOpen, kRules);
}

} // namespace kestrix::late_rounds
