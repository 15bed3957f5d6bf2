// The round-four extra decider's game tries and notrump rebids: the answer
// to partner's help-suit try, passes over their high interference and over
// partner's five of a major, the slam-convention continuation, our 1NT
// doubled for penalty, the minor opener's notrump and preference rebids
// after its 1NT, and two cue bids.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<Round4ExtraFrame>;

bool NoJumpsOnEitherSide() { return !SideJumpBid() && !HasJumpShifted() && !PartnerJumpShifted(); }

// ---- Help-suit game try, their interference, partner's five of a major.

bool AnswerHelpSuitTry(Round4ExtraFrame& f)
{
    const TCallRec& first = f.OwnFirstBid;
    const TCallRec& last = f.OwnLastCall;
    if (ReverseMade || f.SideFlag || !IsConvOn("HelpSuitGF") || AdjPts < 13 || !f.TheyHaveNotCalled()) return false;
    if (!NoJumpsOnEitherSide() || first.Strain == 't' || SideCueBid() || !IsMajorStrain(f.AgreedSuit)) return false;
    // The try is a suit bid: any other last call is no try to answer.
    if (!IsSuitStrain(last.Strain)) return false;
    const bool threeLevelTry = ContractAt('3') && last.Level == '3';
    const bool twoLevelAfterMinor = ContractAt('2') && IsMinorStrain(first.Strain);
    if (!threeLevelTry && !twoLevelAfterMinor) return false;
    if (f.AgreedSuit == first.Strain || f.AgreedSuit == last.Strain || first.Strain == last.Strain) return false;
    if (!(IsConvOn("TwoStrongBidF") || (IsConvOn("TwoWeakBidF") && !CallIs(first, '2', 'c')))) return false;
    // The answer writes its own level; with no strain chosen the chain
    // goes on.
    const WideChar answer = HelpSuitTryAnswer();
    if (!NamesABidStrain(answer)) return false;
    return f.BidKept(answer);
}

bool PassOfPartnersReRaiseWithSixLosers(Round4ExtraFrame& f)
{
    if (f.SideFlag || !IsConvOn("HelpSuitGF") || !IsMajorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnFirstBid.Strain) return false;
    if (f.LosersX2 != 12 || f.OwnSecondBid.Level != '2' || f.OwnSecondBid.Strain != f.AgreedSuit) return false;
    if (f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain != f.AgreedSuit) return false;
    const WideChar third = f.OwnThirdBid.Strain;
    if (third == 'h' || third == 's' || third == 't' || !SideHasNoOvercaller()) return false;
    return f.Pass();
}

bool PassOverTheirFourLevelOvercall(Round4ExtraFrame& f)
{
    const TCallRec& theirs = f.EnemyFirstBid;
    if (!OppsOvercalled() || theirs.Level != '4' || !(theirs.Strain == 't' || f.InAgreedSuit(theirs))) return false;
    if (!f.InAgreedSuit(f.OwnLastCall)) return false;
    return f.Pass();
}

bool PassOfFiveAfterPartnersSplinter(Round4ExtraFrame& f)
{
    if (!f.PartnerIsSplinterBidder() || f.OwnFirstBid.Strain != 't' || f.SlamStage != ' ') return false;
    if (f.OwnLastCall.Level != '5' || !f.InAgreedSuit(f.OwnLastCall) || !StrainIsBlank(f.EnemyFirstBid)) return false;
    return f.Pass();
}

bool SlamValuesByRange()
{
    return TotalPts >= 18 || (RangeIs12To14() && TotalPts >= 14) || (RangeIs15To17() && TotalPts >= 17);
}

bool OverPartnersFiveOfAMajor(Round4ExtraFrame& f)
{
    if (f.SlamStage != ' ' || !NoAceAskUnderWay() || !AdvancedLevel() || f.OwnThirdBid.Level >= '4') return false;
    if (f.OwnLastCall.Level != '5' || !IsMajorStrain(f.OwnLastCall.Strain) || f.AgreedSuit == 'b') return false;
    if (!f.TheyHaveNotCalled() || !SlamValuesByRange()) return false;
    if (FirstUnshownSuitStopped()) return f.BidAt('1', f.AgreedSuit);
    return f.Pass();
}

bool ContinueTheSlamConvention(Round4ExtraFrame& f)
{
    if (NoAceAskUnderWay() || f.SlamStage == ' ') return false;
    ContinueSlamConv(f.Decided);
    return !f.Open();
}

bool OurOneNotrumpDoubledForPenalty(Round4ExtraFrame& f)
{
    if (!IsOneNotrump(f.OwnFirstBid) || IsConvOn("JTBF") || !OppPenaltyDoubled() || LeadDirDbl) return false;
    NTOpenerAfterPenaltyDbl(f.Decided, f.PassWanted, f.BidStrain);
    if (!f.PassWanted && NamesABidStrain(f.BidStrain)) f.BidKept(f.BidStrain);
    return !f.Open();
}

bool PreferenceAfterPartnersHearts(Round4ExtraFrame& f)
{
    if (!ContractAt('2') || AdjPts >= 15 || f.AgreedSuit != 'b' || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (SideJumpBid() || PartnerJumpShifted() || f.OwnSecondBid.Strain != 's' || f.OwnLastCall.Strain != 'h') return false;
    const i32 hearts = f.LastCallSuitLen;
    const i32 spades = f.SecondSuitLen;
    if (hearts < 4 && (spades == hearts - 1 || (spades >= 3 && spades >= hearts)) && f.EnemyFirstBid.Strain != 's')
        return f.AgreeAndBid('s');
    if (HCP < 16 && hearts == 0 && f.OwnFirstBid.By == PartnerLetter()) {
        f.ReturnNow = true;
        return f.Pass();
    }
    return f.AgreeAndBid('h');
}

// ---- The minor opener after its 1NT rebid.

bool MinorThenOneNotrump(const Round4ExtraFrame& f)
{
    return IsMinorStrain(f.OwnFirstBid.Strain) && f.AgreedSuit == 'b' && IsOneNotrump(f.OwnThirdBid) && !SideJumpBid() &&
           !PartnerJumpShifted();
}

bool NotTheirStrain(const Round4ExtraFrame& f, WideChar strain)
{
    return strain != f.EnemyLastSuit && strain != f.EnemyFirstBid.Strain;
}

bool NotrumpOverPartnersTwoNotrump(Round4ExtraFrame& f)
{
    if (!MinorThenOneNotrump(f) || !IsBlankLetter(f.EnemyLastSuit) || ContractLevelChar() > '3') return false;
    if (!IsBalanced() || !IsTwoNotrump(f.OwnLastCall) || HCP < 15 || !FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool NotrumpWithTheirSuitStopped(Round4ExtraFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!MinorThenOneNotrump(f) || IsBlankLetter(f.EnemyLastSuit) || ContractLevelChar() > '2') return false;
    if (!NotTheirStrain(f, last) || last == 't' || last == f.OwnSecondBid.Strain) return false;
    if (HCP < 13 || !IsBalanced() || !StopsOppSuit(true)) return false;
    return f.BidKept('t');
}

bool NotrumpOppositePassedHand(Round4ExtraFrame& f)
{
    if (!MinorThenOneNotrump(f) || f.CallFlag || !NotTheirStrain(f, f.OwnLastCall.Strain)) return false;
    if (!CallIs(CurrentContract(), '2', 't') || AdjPts >= 15 || !IsBetween(HCP, 14, 16)) return false;
    if (!f.TheyHaveNotCalled() || !PartnerIsPassedHand() || !IsBalanced()) return false;
    return f.BidKept('t');
}

bool PartnersMajorOverTwoNotrump(Round4ExtraFrame& f)
{
    if (!MinorThenOneNotrump(f) || f.CallFlag || !IsMajorStrain(f.OwnSecondBid.Strain) || !f.TheyHaveNotCalled()) return false;
    if (!CallIs(CurrentContract(), '2', 't') || HCP < 14 || f.SecondSuitLen < 3 || IsConvOn("NwMinorF")) return false;
    return f.AgreeAndBid(f.OwnSecondBid.Strain);
}

bool PassOfPartnersTwoLevelCall(Round4ExtraFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!MinorThenOneNotrump(f) || f.CallFlag || !NotTheirStrain(f, last) || !ContractAt('2') || AdjPts >= 15) return false;
    // With three of partner's minor and as many of partner's major the
    // hand goes on.
    if (last < 'h' && IsMajorStrain(f.OwnSecondBid.Strain) && f.SecondSuitLen >= f.LastCallSuitLen &&
        f.LastCallSuitLen >= 3)
        return false;
    return f.Pass();
}

// ---- Further rules.

bool AfterTheirLeadDirectingDouble(Round4ExtraFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.OwnFirstBid.Strain != 't' || !IsConvOn("JTBF") || !TransferDoneF) return false;
    if (!LeadDirDbl || ContractLevelChar() > '4' || !StrainIsBlank(f.OwnThirdBid)) return false;
    if (StrainLength(f.AgreedSuit, 0) >= 3) return f.AskForAces();
    if (f.AgreedSuit != ContractStrain()) return f.BidKept(f.AgreedSuit);
    // Already in the agreed major: the call would carry no strain, so the
    // seat passes.
    return f.Pass();
}

bool RaiseOverTheirRaisedSuit(Round4ExtraFrame& f)
{
    if (!LetterIsNone(NegDoubler) || !CallIs(f.OwnFirstBid, '1', 'c') || f.SlamStage != ' ' || !AdvancedLevel()) return false;
    if (!ContractAt('3') || AdjPts >= 19) return false;
    const WideChar theirs = OppAgreedSuit();
    if (!((f.AgreedSuit == 'h' && theirs == 'd') || (f.AgreedSuit == 's' && theirs == 'h'))) return false;
    if (f.OwnLastCall.By == 'D' && AdjPts >= 9) {
        MarkSideJumpBid();
        return f.BidAt('4', f.AgreedSuit);
    }
    return f.Pass();
}

bool CueBidOfTheirSuitWithVoid(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    const TCallRec& theirs = f.EnemyFirstBid;
    const TCallRec& third = f.OwnThirdBid;
    if (AdjPts < 20 || f.SlamStage != ' ' || last.Level != '3' || last.Strain != f.OwnSecondBid.Strain) return false;
    if (last.By != PartnerLetter() || f.LastCallSuitLen < 3) return false;
    const i32 top = RankAt(LetterToSuit(last.Strain), 1);
    if (top != kQueen && top != kKing) return false;
    if (SuitOfLength(0) != theirs.Strain || !SideHasNoOvercaller()) return false;
    if (f.OwnSecondBid.Level != '1' || !IsMajorStrain(f.OwnSecondBid.Strain)) return false;
    if (CallIsBlank(theirs) || theirs.Level >= '3' || f.OwnFirstBid.By != BidLetter) return false;
    if (third.Strain == theirs.Strain && third.Level > theirs.Level) return false;
    f.BidKept(f.EnemyLastSuit);
    ConsultManualIfOn();
    SetSideFlag(true);
    return true;
}

constexpr Rule kGameTryRules[] = {
    AnswerHelpSuitTry,
    PassOfPartnersReRaiseWithSixLosers,
    PassOverTheirFourLevelOvercall,
    PassOfFiveAfterPartnersSplinter,
    OverPartnersFiveOfAMajor,
    ContinueTheSlamConvention,
    OurOneNotrumpDoubledForPenalty,
    PreferenceAfterPartnersHearts,
    NotrumpOverPartnersTwoNotrump,
    NotrumpWithTheirSuitStopped,
    NotrumpOppositePassedHand,
    PartnersMajorOverTwoNotrump,
    PassOfPartnersTwoLevelCall,
    AfterTheirLeadDirectingDouble,
    RaiseOverTheirRaisedSuit,
    CueBidOfTheirSuitWithVoid,
};

} // namespace

void Round4ExtraGameTryRules(Round4ExtraFrame& f)
{
    for (Rule rule : kGameTryRules)
        if (!f.Open() || rule(f)) return;
}

} // namespace kestrix::late_rounds
