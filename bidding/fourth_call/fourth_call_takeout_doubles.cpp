// The fourth call after the side's takeout double: the doubler's partner's
// new suits, the doubler's rebids over partner's answer, the passes of weak
// hands and the hand-overs to the takeout-double rules. Every rule of the
// group ends the turn.
#include "bidding/common/longer_other_suit.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "bidding/responses/entries.h"
#include "bidding/common/response_marks.h"
#include "bidding/common/strain_length.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"

namespace kestrix::fourth_call {

namespace {


constexpr WideChar kPassWished = 'P';  // the strain chooser asked for a pass

RunEnd TakeoutDoubleLaterCall()
{
    TkOutDblFourthCall();
    return RunEnd::Return;
}

RunEnd FirstSuitAfterDoubledThreeLevel(FourthCallFrame& f)
{
    if (f.Last.By != 'D' || !ContractDoubled() || f.Last.Level != '3' || OppOvercaller() == ' ' ||
        !IsPassedHand() || f.FirstLen < 4)
        return RunEnd::GoOn;
    return f.AgreeAndCallNow(kLevelKept, f.First.Strain, true);
}

RunEnd AnswerPartnersDouble(FourthCallFrame& f)
{
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    const bool theyCompeteAtThree =
        oppThird.Level == '3' && OppOvercaller() != ' ' && ContractLevelChar() == '3';
    if (f.Last.By != 'D' && !theyCompeteAtThree) return RunEnd::GoOn;
    AnswerPartnerTkOutDbl();
    return RunEnd::Return;
}

// The strain over partner's forcing answer to their suit, first that holds;
// 'b' leaves the hand-over to the takeout-double rules.
WideChar StrainOverForcingAnswer(FourthCallFrame& f)
{
    if (TopOfEqualLongSuits() != '0') return OtherFourCardSuitOrNT();
    const WideChar major = NewSuitMajorFour();
    if (major != 'b') return major;
    if (f.OppFirst.Level == '3' && IsPassedHand()) return kPassWished;
    const bool theirWeakTwo = f.OppFirst.Strain != 'c' && OppOpenedWeakTwo() &&
                              !(f.OppFirst.Strain == 'd' && IsEnemyConvOn("BenjF"));
    if (theirWeakTwo) {
        const WideChar four = FourCardSuitToBid(true, f.Decided);
        if (IsSuitStrain(four) && four != f.Second.Strain) return four;
        const bool otherMajorFits = f.OppFirst.Strain == 'd' && ContractLevelChar() < '4' && PartnerHoldsContract() &&
                                    IsMajorStrain(f.Second.Strain) && OppOpenedWeakTwo();
        const WideChar other = f.Second.Strain == 'h' ? 's' : 'h';
        if (otherMajorFits && (LengthOfStrain(other) >= 3 || CardOfStrain(other, 1) >= kQueen)) return other;
        bool found = false;
        const WideChar longer = LongerOtherSuit(found);
        // With no pair of suits left to compare the next choices are tried:
        // a call with no strain is never made.
        if (longer != 'b') return longer;
    }
    const i32 theirSuit = OppFirstBidSuit();
    if ((f.LongSuit == kSpades || f.LongSuit == kHearts) && f.LongSuit != theirSuit) {
        ClearSideCallFlag();
        return f.LongLetter;
    }
    if (f.LongSuit > 0 && ContractLevelChar() >= '4' && PartnerHoldsContract() && f.LongLen >= 6 &&
        RankAt(f.LongSuit, 3) >= kTen && f.LongSuit != theirSuit)
        return f.LongLetter;
    if (StopsOppSuit(true)) return 't';
    if ((f.LongSuit == kClubs || f.LongSuit == kDiamonds) && f.LongSuit != theirSuit) return f.LongLetter;
    return f.Strain;
}

RunEnd NewSuitOverTheirSuitForcing(FourthCallFrame& f)
{
    if (!Prefs.Advanced || f.OppFirst.Strain != f.Third.Strain || !f.GameForce || f.Agreed != 'b')
        return RunEnd::GoOn;
    const WideChar strain = StrainOverForcingAnswer(f);
    if (strain == kPassWished) {
        // The pass is made through the call maker, which enters no strain.
        f.MarkPassChosen();
        LevelFixedF = true;
        return f.CallNow(kLevelKept, 'b');
    }
    if (strain == 'b') return TakeoutDoubleLaterCall();
    LevelFixedF = true;
    return f.CallNow(kLevelKept, strain);
}

RunEnd LongSuitOverPartnersNotrump(FourthCallFrame& f)
{
    if (f.Second.Strain != ' ' || !CallIs(f.Last, '1', 't') || OppOvercaller() == ' ') return RunEnd::GoOn;
    if (f.LongLen < 5) return FourthCallFrame::PassNow();
    LevelFixedF = true;
    return f.CallNow(kLevelKept, f.LongLetter);
}

RunEnd MajorOverTheirDiamondWeakTwo(FourthCallFrame& f)
{
    if (!PartnerHoldsContract() || f.Agreed < 'h' || SideOvercaller() != BidLetter || ContractLevelChar() > '3' ||
        !OppOpenedWeakTwo() || f.OppFirst.Strain != 'd' || OppAgreedSuit() != 'd' || f.Last.Strain == 'b')
        return RunEnd::GoOn;
    if (AdjPts >= 22 && f.Last.Strain != 't') return f.CallNow(kLevelKept, f.Agreed);
    return FourthCallFrame::PassNow();
}

// The doubler short in partner's suit with four spades after partner's hearts.
bool SpadesOverPartnersHearts(const FourthCallFrame& f)
{
    return TotalPts >= 19 && f.OppSuit != 's' && f.OppFirst.Strain <= 'd' && f.Last.Strain == 'h' &&
           CardOfStrain('s', 4) != 0;
}

bool DoublerShortInPartnersSuit(const FourthCallFrame& f)
{
    return TotalPts < 25 && f.Second.By == 'D' && f.LastLen < 4 && !SideJumpBid() && !PartnerJumpShifted();
}

RunEnd DoublerShortOverTheirContract(FourthCallFrame& f)
{
    if (!DoublerShortInPartnersSuit(f) || PartnerHoldsContract()) return RunEnd::GoOn;
    if (!SpadesOverPartnersHearts(f)) return FourthCallFrame::PassNow();
    LevelFixedF = true;
    return f.CallNow(kLevelKept, 's');
}

RunEnd DoublerShortOverPartnersContract(FourthCallFrame& f)
{
    if (!DoublerShortInPartnersSuit(f) || !PartnerHoldsContract() || !SpadesOverPartnersHearts(f))
        return RunEnd::GoOn;
    LevelFixedF = true;
    return f.CallNow(kLevelKept, 's');
}

RunEnd WeakAnswererPasses(FourthCallFrame& f)
{
    if (AdjPts >= 9 || f.Agreed != f.Last.Strain || ModernTkOutResponder != BidLetter || f.Second.By != 'D' ||
        !IsPartnerLetter(f.First.By))
        return RunEnd::GoOn;
    return FourthCallFrame::PassNow();
}

// Partner's two suits after the double: the longer, or by honours.
RunEnd PreferenceBetweenPartnersSuits(FourthCallFrame& f)
{
    if (f.Second.By != 'D' || !IsPartnerLetter(f.First.By) || !IsCallStrainLetter(f.First.Strain) ||
        !IsCallStrainLetter(f.Last.Strain) || f.First.Strain == f.Last.Strain || !ContSuitCheckF ||
        !PartnerHoldsContract() || SideJumpBid() || PartnerJumpShifted())
        return RunEnd::GoOn;
    WideChar strain = f.First.Strain;
    if (f.FirstLen >= f.LastLen) {
        strain = f.First.Strain;
    } else if (f.LastLen >= f.FirstLen + 2) {
        strain = f.Last.Strain;
    } else {
        CurSuit = LetterToSuit(f.Last.Strain);
        const i32 lastHonours = CurSuitHCP();
        CurSuit = LetterToSuit(f.First.Strain);
        if (lastHonours > CurSuitHCP()) strain = f.Last.Strain;
    }
    return f.AgreeAndCallNow(kLevelKept, strain, true);
}

RunEnd SlamOverTheirMinorPreempt(FourthCallFrame& f)
{
    if (!OppsFirstBidThreePlus() || f.Second.Strain != f.OppFirst.Strain || ContractLevelChar() > '5' ||
        f.OppFirst.Level != '3' || f.Last.Strain <= 'd' || f.Last.Strain == 't' || f.OppFirst.Strain > 'd' ||
        !PartnerJumpShifted() || !StopsOppSuit(true))
        return RunEnd::GoOn;
    return f.AgreeAndCallNow('6', f.Last.Strain, false);
}

RunEnd MinorOverTheirMajorPreempt(FourthCallFrame& f)
{
    if (!OppsFirstBidThreePlus() || f.Second.Strain == f.OppFirst.Strain || f.OppFirst.Level < '3' ||
        f.OppFirst.Strain < 'h' || f.Last.Strain == 't')
        return RunEnd::GoOn;
    i32 minor = 0;
    const i32 major = PickMinorByOppSuit(minor);
    if (StrainLength(SuitToLetter(major), 0) <= f.LastLen) return FourthCallFrame::PassNow();
    return f.CallNow(kLevelKept, SuitToLetter(minor));
}

RunEnd AceAskWithSingletonAceInTheirs(FourthCallFrame& f)
{
    if (!OppsFirstBidThreePlus() || f.Second.Strain != f.OppFirst.Strain || ContractLevelChar() != '4' ||
        !PartnerHoldsContract() || f.OppFirst.Level != '3' || f.OppFirst.Strain >= 'h' || f.Last.Strain < 'h' ||
        f.Last.Strain == 't' || f.LastLen < 6 || AdjPts < 14 || LengthOfStrain(f.OppFirst.Strain) != 1 ||
        CardOfStrain(f.OppFirst.Strain, 1) != kAce || CountAces() < 2 || AceAskUnsuitable())
        return RunEnd::GoOn;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Decided, f.Strain);
    f.MakeFourthCall();
    return RunEnd::Return;
}

RunEnd CueOfTheirMinorForWeakJumpOvercaller(FourthCallFrame& f)
{
    if (f.Agreed < 'h' || f.OppFirst.Level != '1' || !IsMinorStrain(f.OppSuit) || f.TwoOverOne ||
        f.Second.By != 'D' || OppAgreedSuit() > 'd' || !IsPartnerLetter(SideOvercaller()) || !IsPartnerLetter(WeakJumpOvercaller))
        return RunEnd::GoOn;
    f.CallNow(kLevelKept, f.Second.Strain);
    ConsultManualIfOn();
    SetSideCallFlag();
    SetSideFlag(true);
    return RunEnd::Return;
}

constexpr FourthCallRule kTakeoutDoubleGroup[] = {
    FirstSuitAfterDoubledThreeLevel,  AnswerPartnersDouble,           NewSuitOverTheirSuitForcing,
    LongSuitOverPartnersNotrump,      MajorOverTheirDiamondWeakTwo,   DoublerShortOverTheirContract,
    DoublerShortOverPartnersContract, WeakAnswererPasses,             PreferenceBetweenPartnersSuits,
    SlamOverTheirMinorPreempt,        MinorOverTheirMajorPreempt,     AceAskWithSingletonAceInTheirs,
    CueOfTheirMinorForWeakJumpOvercaller,
};

} // namespace

bool TakeoutDoubleGroupApplies(const FourthCallFrame& f)
{
    const WideChar splinterer = SplinterBid.Bidder;
    return !f.Decided && splinterer != PartnerLetter() && splinterer != BidLetter && SideMadeTakeoutDbl() &&
           !PartnerPenaltyDoubled();
}

RunEnd FourthCallTakeoutDoubleGroup(FourthCallFrame& f)
{
    const RunEnd end = TryFourthCallRules(kTakeoutDoubleGroup, f);
    return end != RunEnd::GoOn ? end : TakeoutDoubleLaterCall();
}

} // namespace kestrix::fourth_call
