// The round-four extra decider's last rules: the minor opener's notrump or
// pass after its 1NT, the pass after our penalty double was taken out, a
// long suit after partner's jump shift, penalty doubles at the four level,
// the side overcaller's next call, the opener after a reverse and partner's
// 2NT, and the opener's answers to new minor forcing and to partner's
// quantitative notrump raises.
#include "bidding/common/hand_tests.h"
#include "bidding/common/penalty_double_now.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<Round4ExtraFrame>;

bool NewMinorForcingOn() { return IsConvOn("NwMinorF"); }

// ---- The minor opener after its 1NT; our double taken out; partner's
// jump shift; their four-level bid.

bool MinorThenOneNotrumpOverANewStrain(const Round4ExtraFrame& f)
{
    return IsMinorStrain(f.OwnFirstBid.Strain) && f.OwnLastCall.Strain != f.OwnSecondBid.Strain && IsOneNotrump(f.OwnThirdBid);
}

bool NotrumpAfterOurJump(Round4ExtraFrame& f)
{
    if (!AdvancedLevel() || !MinorThenOneNotrumpOverANewStrain(f)) return false;
    if (ContractLevelChar() > '3' || CallIs(CurrentContract(), '3', 't')) return false;
    if (HCP < 13 || !SideJumpBid() || !IsBalanced()) return false;
    return f.BidKept('t');
}

bool PassOfPartnersLongerSuit(Round4ExtraFrame& f)
{
    if (!MinorThenOneNotrumpOverANewStrain(f) || TotalPts >= 15 || f.LastCallSuitLen <= f.SecondSuitLen) return false;
    if (f.CallFlag || PartnerJumpShifted()) return false;
    return f.Pass();
}

bool PassAfterOurPenaltyDoubleTakenOut(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (f.OwnThirdBid.By != 'D' || f.OwnThirdBid.Level < '3' || f.LastCallSuitLen >= 4 || !HasPenaltyDoubled()) return false;
    if (!NamesABidStrain(last.Strain) || last.Strain == f.OwnThirdBid.Strain) return false;
    return f.Pass();
}

bool NotAForcingTwo(const Round4ExtraFrame& f)
{
    const bool forcingTwo = CallIs(f.OwnFirstBid, '2', 'c') || (IsConvOn("BenjF") && f.OwnFirstBid.Strain == 'd');
    return !SideOpenedWeakTwo() || (IsConvOn("TwoWeakBidF") && !forcingTwo);
}

bool LongSuitAfterPartnersJumpShift(Round4ExtraFrame& f)
{
    if (!PartnerJumpShifted() || f.OwnLastCall.Strain == 't' || !NotAForcingTwo(f) || !f.CallFlag) return false;
    if (f.LongSuitLen < 7 || RankAt(f.LongSuit, 2) < kTen || f.AgreedSuit != 'b') return false;
    if (f.LastCallSuitLen >= 2 || f.SecondSuitLen >= 2) return false;
    return f.BidAt('1', f.LongSuitLetter);
}

bool PenaltyDoubleOfTheirFourLevelSuit(Round4ExtraFrame& f)
{
    if (PartnerHoldsContract() || BidderHoldsContract() || ContractDoubledOrRedoubled()) return false;
    if (ContractLevelChar() < '4' || IsBlankLetter(f.EnemyLastSuit)) return false;
    const i32 theirs = LetterToSuit(f.EnemyLastSuit);
    if (LengthOf(theirs) < 5 || RankAt(theirs, 1) < kJack) return false;
    if (!PenaltyDoubleNow()) return f.Pass();
    f.Decided = true;
    return true;
}

// ---- The side's overcaller, partner holding the contract.

bool OvercallerOverPartnersContract() { return PartnerHoldsContract() && IsOvercaller(); }

bool LongSuitOverPartnersThreeNotrump(Round4ExtraFrame& f)
{
    if (!OvercallerOverPartnersContract() || AdjPts < 19 || !CallIs(f.OwnLastCall, '3', 't')) return false;
    if (f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 10 || !HasVoid()) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool ReverseSuitOverPartnersThreeNotrump(Round4ExtraFrame& f)
{
    if (!OvercallerOverPartnersContract() || f.AgreedSuit != 'b' || !ReverseMade || HCP >= 13 || AdjPts < 19) return false;
    if (!IsTwoNotrump(f.OwnSecondBid) || !CallIs(f.OwnLastCall, '3', 't') || !NamesABidStrain(f.OwnThirdBid.Strain)) return false;
    return f.BidKept(f.OwnThirdBid.Strain);
}

bool OvercallerPassesPartnersNotrump(Round4ExtraFrame& f)
{
    if (!OvercallerOverPartnersContract() || HCP >= 13 || f.OwnLastCall.Strain != 't') return false;
    return f.Pass();
}

// ---- After our reverse and partner's 2NT: always a bid or a pass.

WideChar CallAfterReverseAndTwoNotrump(const Round4ExtraFrame& f)
{
    const TCallRec& first = f.OwnFirstBid;
    const TCallRec& second = f.OwnSecondBid;
    const WideChar third = f.OwnThirdBid.Strain;
    const bool minorLong = f.LongSuit == kClubs || f.LongSuit == kDiamonds;
    const bool oneLevelAnswer = second.Level == '1';
    const bool thirdIsNewBiddable = third != first.Strain && third == NewBiddableSuit();
    if (minorLong && oneLevelAnswer && HCP <= 17 && f.LongSuitLen < 6 && !HasVoid() && SuitOfLength(1) == second.Strain)
        return 'b';
    if (BalancedOr5422() && (f.LongSuitLen < 5 || minorLong) && HCP >= 16) return 't';
    if (TotalPts >= 19 && f.LongSuitLen < 6 && second.Strain == 't' && !HasVoid()) return 't';
    if (first.Strain == 'd' && f.LongSuitLen >= 6 &&
        (RankAt(f.LongSuit, 2) == kKing || (RankAt(kDiamonds, 3) >= kTen && HCP < 16)) && ClubLen <= 2)
        return 'd';
    if (f.LongSuitLen >= 6 && IsOneNotrump(second) && RankAt(f.LongSuit, 1) >= kJack) return f.LongSuitLetter;
    if (TwoSuiterLongSuit() != '0' && AdjPts >= 22) return third;
    if (TotalPts >= 17 && IsNot5422() && f.LongSuit == kSpades && RankAt(kSpades, 2) >= kJack && SpadeLen == 5 &&
        HeartLen == 4)
        return third;
    if (oneLevelAnswer && HCP <= 15 && f.LongSuitLen < 6 && NoShortSuit()) return 'b';
    if (oneLevelAnswer && TotalPts >= 17 && f.LongSuitLen >= 6 && thirdIsNewBiddable) return first.Strain;
    if (oneLevelAnswer && HCP >= 17 && !HasVoid() && thirdIsNewBiddable && ClubLen <= 1) return 't';
    if (oneLevelAnswer && IsBetween(HCP, 18, 21) && !HasVoid() && thirdIsNewBiddable && minorLong && f.LongSuitLen < 6)
        return 't';
    if (IsOneNotrump(second) && TotalPts >= 19 && HasVoid() && third != first.Strain && !minorLong &&
        f.LongSuitLen == 5 && FirstUnshownSuitStopped())
        return 't';
    return 'c';
}

bool AfterReverseAndPartnersTwoNotrump(Round4ExtraFrame& f)
{
    if (!ReverseMade || !IsTwoNotrump(f.OwnLastCall) || HCP >= 20) return false;
    const WideChar strain = CallAfterReverseAndTwoNotrump(f);
    if (!NamesABidStrain(strain)) {
        f.ReturnNow = true;
        return f.Pass();
    }
    return f.BidAt('1', strain);
}

bool NotrumpAfterOurCueBid(Round4ExtraFrame& f)
{
    if (f.OwnFirstBid.By != PartnerLetter() || !IsTwoNotrump(f.OwnLastCall) || !f.SideFlag) return false;
    if (f.OwnThirdBid.Strain != f.EnemyLastSuit || f.OwnThirdBid.By != BidLetter || HCP >= 20) return false;
    const bool minorLong = f.LongSuit == kClubs || f.LongSuit == kDiamonds;
    if (!(f.LongSuitLen < 6 || (f.LongSuitLen == 6 && minorLong)) || HasVoid()) return false;
    return f.BidAt('1', 't');
}

// ---- New minor forcing and the opener's notrump answers, the opponents
// silent.

bool QuietAndOpenedBySeat(const Round4ExtraFrame& f) { return f.TheyHaveNotCalled() && f.OwnFirstBid.By == BidLetter; }

// Our minor, partner's major, our 1NT, partner's two of a minor.
bool MinorOneNotrumpThenTwoLevelMinor(const Round4ExtraFrame& f)
{
    return f.OwnLastCall.Level == '2' && f.OwnLastCall.Strain < 'h' && IsOneNotrump(f.OwnThirdBid) &&
           f.AgreedSuit == 'b' && IsMajorStrain(f.OwnSecondBid.Strain);
}

// A minimum without a fit: a 4-3-3-3 hand of 13 points and at most 15 HCP,
// another shape than 4-3-3-3 and 4-4-3-2 with 13 to 15 HCP, or a 4-4-3-2
// hand with 14 or 15.
bool MinimumNotrumpShape()
{
    return (Shape4333() && TotalPts >= 13 && HCP <= 15) || (IsNot4333() && IsNot4432() && IsBetween(HCP, 13, 15)) ||
           (!IsNot4432() && IsBetween(HCP, 14, 15));
}

bool DiamondsOverNewMinorClubs(Round4ExtraFrame& f)
{
    if (!QuietAndOpenedBySeat(f) || f.OwnFirstBid.Strain != 'd' || !CallIs(f.OwnLastCall, '2', 'c')) return false;
    if (!IsOneNotrump(f.OwnThirdBid) || !IsBetween(DiamondLen, 5, 6) || !IsMajorStrain(f.OwnSecondBid.Strain)) return false;
    if ((HCP >= 13 || AdjPts >= 13) && f.SecondSuitLen >= 3) return false;
    if (!NewMinorForcingOn()) return false;
    return f.BidKept('d');
}

bool JumpShiftedMinorOpener(const Round4ExtraFrame& f)
{
    return IsMinorStrain(f.OwnFirstBid.Strain) && IsTwoNotrump(f.OwnThirdBid) && IsMajorStrain(f.OwnSecondBid.Strain) &&
           HasJumpShifted() && NewMinorForcingOn() && IsBalanced();
}

bool SevenNotrumpOverFiveNotrump(Round4ExtraFrame& f)
{
    if (!QuietAndOpenedBySeat(f) || HCP < 19 || !CallIs(f.OwnLastCall, '5', 't') || !JumpShiftedMinorOpener(f)) return false;
    return f.BidAt('7', 't');
}

bool SixNotrumpOverFourNotrump(Round4ExtraFrame& f)
{
    if (!QuietAndOpenedBySeat(f) || HCP < 18 || !CallIs(f.OwnLastCall, '4', 't') || !JumpShiftedMinorOpener(f)) return false;
    if (f.LongSuitLen == 0 && HCP == 18) {
        // A minimum with no long suit: notrump at the cheapest level.
        ConsultManualIfOn();
        return f.BidKept('t');
    }
    return f.BidAt('6', 't');
}

bool SixNotrumpWithLongMinorAndAces(Round4ExtraFrame& f)
{
    const TCallRec& second = f.OwnSecondBid;
    if (!QuietAndOpenedBySeat(f) || HCP < 20 || !IsMajorStrain(second.Strain)) return false;
    const i32 aces = CountAces();
    if (!(aces == 4 || (aces == 3 && RankAt(LetterToSuit(second.Strain), 1) != kAce))) return false;
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || !CallIs(f.OwnLastCall, '4', 't') || BlackwoodAsker != 'b') return false;
    if (!HasJumpShifted() || !IsConvOn("ACOLF") || f.LongSuitLen < 7) return false;
    if (f.LongSuit != kClubs && f.LongSuit != kDiamonds) return false;
    return f.BidAt('6', 't');
}

bool NewMinorWithDoubletonMajor(Round4ExtraFrame& f)
{
    if (!QuietAndOpenedBySeat(f) || f.SecondSuitLen != 2 || !MinorOneNotrumpThenTwoLevelMinor(f)) return false;
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || HCP > 13 || DiamondLen >= 5 || HasJumpShifted() || HasVoid()) return false;
    if (!NewMinorForcingOn()) return false;
    if (TotalPts >= 13 && f.LongSuit != 0) return f.BidKept('t');
    return f.BidKept(f.OwnSecondBid.Strain == 's' ? 'h' : 's');
}

bool NewMinorMinimumNotrump(Round4ExtraFrame& f)
{
    if (!QuietAndOpenedBySeat(f) || f.SecondSuitLen >= 3 || !MinorOneNotrumpThenTwoLevelMinor(f)) return false;
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || !MinimumNotrumpShape() || DiamondLen >= 5) return false;
    if (HasJumpShifted() || HasVoid() || !NewMinorForcingOn()) return false;
    return f.BidKept('t');
}

bool ThreeCardSupportForPartnersMajor(Round4ExtraFrame& f)
{
    const TCallRec& first = f.OwnFirstBid;
    const TCallRec& last = f.OwnLastCall;
    if (!QuietAndOpenedBySeat(f) || f.SecondSuitLen != 3) return false;
    const bool otherMinor = (CallIs(last, '2', 'd') && first.Strain == 'c') || (CallIs(last, '2', 'c') && first.Strain == 'd');
    if (!otherMinor || !IsOneNotrump(f.OwnThirdBid) || !IsMajorStrain(f.OwnSecondBid.Strain) || !NewMinorForcingOn())
        return false;
    return f.AgreeAndBid(f.OwnSecondBid.Strain);
}

bool SupportAfterOurJumpToTwoNotrump(Round4ExtraFrame& f)
{
    if (!f.TheyHaveNotCalled() || f.AgreedSuit != 'b' || !NewMinorForcingOn() || f.OwnLastCall.Strain > 'd') return false;
    if (!IsTwoNotrump(f.OwnThirdBid) || f.OwnFirstBid.Strain < 'h' || !IsMajorStrain(f.OwnSecondBid.Strain)) return false;
    if (f.SecondSuitLen < 3 || !HasJumpShifted()) return false;
    return f.AgreeAndBid(f.OwnSecondBid.Strain);
}

bool DoubletonSupportForPartnersMajor(Round4ExtraFrame& f)
{
    if (!QuietAndOpenedBySeat(f) || f.SecondSuitLen != 2 || f.OwnFirstBid.Strain != 'd' || !CallIs(f.OwnLastCall, '2', 'c'))
        return false;
    if (!IsOneNotrump(f.OwnThirdBid) || !IsMajorStrain(f.OwnSecondBid.Strain) || TotalPts > 13 || !NewMinorForcingOn())
        return false;
    return f.AgreeAndBid(f.OwnSecondBid.Strain);
}

bool AceAskAfterPartnersGameRaise(Round4ExtraFrame& f)
{
    const WideChar major = f.AgreedSuit;
    if (ReverseMade || !IsMajorStrain(major) || f.OwnFirstBid.Strain != major || f.OwnSecondBid.Strain != major) return false;
    if (f.OwnLastCall.Strain != major || f.OwnThirdBid.Strain == major || f.OwnThirdBid.Level > '3' || f.SideFlag) return false;
    if (!IsConvOn("HelpSuitGF") || AdjPts < 22 || !f.TheyHaveNotCalled() || !SideJumpBid()) return false;
    if (HasJumpShifted() || PartnerJumpShifted() || SideCueBid()) return false;
    if (!ContractAt('4') || f.OwnLastCall.Level != '4' || AceAskUnsuitable() || CountAces() < 2) return false;
    return f.AskForAces();
}

bool NewMinorAfterHeartsAndSpades(Round4ExtraFrame& f)
{
    if (!QuietAndOpenedBySeat(f) || f.SecondSuitLen != 2 || f.OwnFirstBid.Strain != 'h' || f.OwnSecondBid.Strain != 's')
        return false;
    if (!MinorOneNotrumpThenTwoLevelMinor(f) || !MinimumNotrumpShape() || DiamondLen >= 5) return false;
    if (HasJumpShifted() || HasVoid() || !NewMinorForcingOn()) return false;
    return f.BidKept('t');
}

constexpr Rule kReverseRules[] = {
    NotrumpAfterOurJump,
    PassOfPartnersLongerSuit,
    PassAfterOurPenaltyDoubleTakenOut,
    LongSuitAfterPartnersJumpShift,
    PenaltyDoubleOfTheirFourLevelSuit,
    LongSuitOverPartnersThreeNotrump,
    ReverseSuitOverPartnersThreeNotrump,
    OvercallerPassesPartnersNotrump,
    AfterReverseAndPartnersTwoNotrump,
    NotrumpAfterOurCueBid,
    DiamondsOverNewMinorClubs,
    SevenNotrumpOverFiveNotrump,
    SixNotrumpOverFourNotrump,
    SixNotrumpWithLongMinorAndAces,
    NewMinorWithDoubletonMajor,
    NewMinorMinimumNotrump,
    ThreeCardSupportForPartnersMajor,
    SupportAfterOurJumpToTwoNotrump,
    DoubletonSupportForPartnersMajor,
    AceAskAfterPartnersGameRaise,
    NewMinorAfterHeartsAndSpades,
};

} // namespace

void Round4ExtraReverseRules(Round4ExtraFrame& f)
{
    for (Rule rule : kReverseRules)
        if (!f.Open() || rule(f)) return;
}

} // namespace kestrix::late_rounds
