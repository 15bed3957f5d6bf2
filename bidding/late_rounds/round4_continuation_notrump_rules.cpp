// The round-four continuation in the side's notrump auction: after a
// Stayman 3NT, after a completed or pending transfer, Lebensohl against the
// opponents' defence to the notrump opening, their double of notrump, and
// partner's quantitative or slam-going notrump bids.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_round_fallback_calls.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "bidding/notrump/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/doubler.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

bool OppsCalledAStrain(const F& f) { return IsCallStrainLetter(f.OppFirst.Strain); }
bool Stopped(i32 suit) { return IsSuit(suit) && HasStopper(suit); }
bool PartnersContractIs(WideChar level, WideChar strain) { return PartnerHoldsContract() && CallIs(CurrentContract(), level, strain); }
bool PartnersSuitContractAt(WideChar level)
{
    return PartnerHoldsContract() && ContractAt(level) && IsSuitStrain(ContractStrain());
}
bool SideFifthBidIsThreeNotrump()
{
    TCallRec r = kEmptyCall;
    SideFifthBid(r);
    return CallIs(r, '3', 't');
}

// ---- A Stayman 3NT and the transfers completed ----

bool HeartGameOverStaymanNotrump(F& f)
{
    if (AdjPts < 10 || !ContractAtMost('3') || !OppsCalledAStrain(f) || !f.StaymanUsed || !CallIs(f.Last, '3', 't'))
        return false;
    if (f.Third.By != BidLetter || f.Third.Strain != 's') return false;
    if (HeartLen < 5 || RankAt(kHearts, 1) < kQueen || RankAt(kHearts, 2) < kTen) return false;
    return f.DecideAt('4', 'h');
}

// The agreed strain is cleared first, so a lower strain can replace it.
bool StrainAfterTransferAndNotrump(F& f)
{
    if (!TransferDoneF || !OppsSilent(f) || !SideFifthBidIsThreeNotrump()) return false;
    if (NothingAgreed(f) || f.Agreed == f.Last.Strain || f.Last.Strain == 'c') return false;
    CurSuit = LetterToSuit(f.Third.Strain);
    const WideChar fourth = SideFourthBidNow().Strain;
    const i32 len = f.LongSuit == 0 ? 0 : f.LongLen;
    const bool partners = fourth == f.Last.Strain &&
                          ((len > 0 && len < f.LastLen) ||
                           (f.LongSuit == PartnerLastCallSuit() && len >= 5 && f.Agreed != fourth) ||
                           (len == 0 && LengthOfStrain(f.Third.Strain) < f.LastLen));
    const WideChar strain = partners ? f.Last.Strain : f.Agreed;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(strain);
    return f.DecideKept(strain);
}

bool AfterPartnersTwoBids(F& f)
{
    if (f.First.By != f.Second.By || !PartnerHoldsContract()) return false;
    if (TotalPts >= 10 && IsTwoNotrump(f.Last) && NoShortSuit()) return f.DecideKept('t');
    if (!ContractBelow('3') || f.Last.Strain == 't' || f.LastLen < 4) return f.Pass();
    return f.DecideAndAgreeKept(f.Last.Strain);
}

// ---- Lebensohl against the opponents' defence ----

bool Lebensohl(const F& f) { return IsTwoNotrump(f.Second) && IsConvOn("LebensohlF"); }

bool TheirDefenceIsKnown(const F& f)
{
    const WideChar s = f.OppFirst.Strain;
    return IsEnemyConvOn("BrozelF") || IsEnemyConvOn("AstroF") || (IsEnemyConvOn("RpstraF") && IsMinorStrain(s)) ||
           (IsEnemyConvOn("BeckerF") && s == 'd') || (IsEnemyConvOn("LandyF") && s == 'c') ||
           (IsEnemyConvOn("CappellettiF") && IsCallStrainLetter(s) && s > 'd');
}

bool NotrumpOverAstroWithStoppers(F& f)
{
    if (!Lebensohl(f) || !CallIs(f.OppFirst, '2', 'c') || !ContractAt('3')) return false;
    if (!IsEnemyConvOn("AstroF") && !IsEnemyConvOn("BrozelF")) return false;
    if (!CallIs(f.Last, '3', 'd') || HCP < 14 || !HasStopper(kHearts) || !HasStopper(kClubs)) return false;
    return f.DecideKept('t');
}

bool PassOfLebensohlRelay(F& f)
{
    if (!Lebensohl(f) || TransferDoneF || !CallIs(f.Third, '3', 'c') || !OppsHaveBid(f) || f.First.Level != '1')
        return false;
    if (!CallIs(f.Last, '3', 'd') || !TheirDefenceIsKnown(f)) return false;
    return f.Pass();
}

bool MajorOrNotrumpOverTheirDefence(F& f)
{
    if (!Lebensohl(f) || TransferDoneF || !ContractBelow('4') || CallIs(CurrentContract(), '3', 't') || HasVoid())
        return false;
    if (!OppsHaveBid(f) || f.First.Level != '1' || !TheirDefenceIsKnown(f)) return false;
    if (Stopped(CurSuit) && HasFourCardMajor() && AtLeastForTheRange(HCP, 13, 16, 15)) {
        const WideChar major = HeartLen < 4 ? 's' : 'h';
        if (major == f.Last.Strain) return f.DecideAndAgreeKept(major);
        return f.DecideKept(major);
    }
    return f.DecideKept('t');
}

// ---- Their double of notrump, and the transfers still pending ----

bool PartnersSuitOverTheirDoubleOfNotrump(F& f)
{
    if (f.First.By != PartnerLetter() || !f.GameForce || !PartnerHoldsContract() || !ContractAt('3') ||
        ContractStrain() == 't')
        return false;
    if (f.OppFirst.By != 'D' || f.OppFirst.Strain != 't') return false;
    if (!IsEnemyConvOn("BrozelF") && !IsEnemyConvOn("D_O_N_TF")) return false;
    if (f.LastLen < 4) return f.DecideKept('t');
    return f.DecideAndAgreeKept(f.Last.Strain);
}

bool PendingTransferHandedOver(F& f)
{
    if (!TransferPendingF || TransferDoneF) return false;
    const bool theirTwoSuiter = (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF")) && Doubler == PartnerLetter();
    if (!RhoHasPassed() && !PenaltyDblFlag && LeadDirDblBid.Suit <= 0 && !theirTwoSuiter) return false;
    if (CallIs(f.Last, '4', 't') && BlackwoodAsker == 'b') return false;
    if (IsEnemyConvOn("BrozelF") && f.OppFirst.By == 'D' && !LhoIsPassedHand() && CallIs(OppSecondBidNow(), '3', 'c'))
        return false;
    if (f.Agreed >= 'h' && f.Agreed == f.Last.Strain && IsGameReached() && PartnerHoldsContract()) return false;
    const i32 before = RecordedCallCount();
    NTAuctionDecider();
    f.Decided = true;
    return f.EndAfterHandOver(before);
}

bool HeartsWithBothMajorsOverTheirDouble(F& f)
{
    if (f.OppFirst.By != 'D' || ThisSeatOpened(f) || !PartnersContractIs('3', 't')) return false;
    if (SpadeLen < 5 || HeartLen < 5 || !IsEnemyConvOn("D_O_N_TF")) return false;
    return f.DecideKept('h');
}

// ---- Partner's notrump slam moves after this seat's opening ----

bool QuietOwnOpening(const F& f) { return OppsSilent(f) && ThisSeatOpened(f); }

bool StoppersForSixNotrump(const F& f)
{
    const WideChar second = f.Second.Strain;
    if (!TransferDoneF) {
        const TCallRec fourth = SideFourthBidNow();
        return Stopped(LetterToSuit(second)) && Stopped(LetterToSuit(fourth.Strain)) && fourth.Strain != second;
    }
    return (second == 'd' && HasStopper(kSpades)) || (second == 'h' && HasStopper(kHearts));
}

bool AnswerToFiveNotrump(F& f)
{
    if (!QuietOwnOpening(f) || !PartnersContractIs('5', 't') || !SideFifthBidIsThreeNotrump()) return false;
    if (f.LongSuit > 0 && !(IsMinorSuit(f.LongSuit) && f.LongLen < 7 && TransferDoneF))
        return f.DecideKept(f.LongLetter);
    if (StoppersForSixNotrump(f) && FirstUnshownSuitStopped() && NoShortSuit()) return f.DecideKept('t');
    if (TransferDoneF) {
        const WideChar honour = UnbackedHonourSuit();
        if (honour != '0') return f.DecideKept(honour);
    }
    return f.DecideKept('t');
}

bool MajorOverPartnersMinorAfterTransfer(F& f)
{
    if (!QuietOwnOpening(f) || !PartnersSuitContractAt('4') || !TransferDoneF || f.Third.Strain == f.Last.Strain)
        return false;
    if (!IsMinorStrain(f.Last.Strain) || f.LastLen >= 4) return false;
    if (!IsMajorStrain(f.Third.Strain) || LengthOfStrain(f.Third.Strain) < 3) return false;
    return f.DecideAndAgreeKept(f.Third.Strain);
}

bool MajorAgainAtFiveWithSupport(F& f)
{
    if (!QuietOwnOpening(f) || !PartnersSuitContractAt('5') || f.Third.Strain != f.Last.Strain) return false;
    if (!IsMajorStrain(f.Third.Strain) || f.LastLen < 3 || CurSuitRank(1) < kQueen || !f.StaymanUsed) return false;
    return f.DecideAndAgreeKept(f.Third.Strain);
}

bool MajorOrNotrumpOverJumpShiftFiveNotrump(F& f)
{
    if (!QuietOwnOpening(f) || !NoAceAskUnderWay() || f.SideCue || !PartnersContractIs('5', 't')) return false;
    if (!IsMajorStrain(f.Third.Strain) || !TransferDoneF || !NothingAgreed(f) || !PartnerJumpShifted()) return false;
    if (LengthOfStrain(f.Third.Strain) >= 3) return f.DecideAndAgreeKept(f.Third.Strain);
    return f.DecideKept('t');
}

// ---- After a two-level notrump opening with Stayman ----

bool StaymanOverTwoNotrumpAtFour(const F& f)
{
    return f.First.Level == '2' && f.StaymanUsed && NoAceAskUnderWay() && f.Last.Level == '4';
}

bool SixNotrumpWithLongMinorAndAces(F& f)
{
    if (!StaymanOverTwoNotrumpAtFour(f) || Prefs.Basic || !CallIs(f.Last, '4', 't')) return false;
    if (!LongMinor(f, 5) || CountAces() < 3 || TotalPts < 22) return false;
    f.DecideAt('6', 't');
    MarkSideJumpBid();
    return true;
}

bool AceAskWithLongMinorAndSupport(F& f)
{
    if (!StaymanOverTwoNotrumpAtFour(f) || !IsSuitStrain(f.Last.Strain) || !LongMinor(f, 6)) return false;
    if (CountAces() < 3 || TotalPts < 22) return false;
    if (f.LastLen < 2 || (f.LastLen == 2 && CurSuitRank(1) < kQueen) || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return f.DecidingAceAsk();
}

} // namespace

void Round4ContinuationNotrumpRules(Round4ContinuationFrame& f)
{
    static constexpr RuleOf<Round4ContinuationFrame> kRules[] = {
        HeartGameOverStaymanNotrump,
        StrainAfterTransferAndNotrump,
        AfterPartnersTwoBids,
        NotrumpOverAstroWithStoppers,
        PassOfLebensohlRelay,
        MajorOrNotrumpOverTheirDefence,
        PartnersSuitOverTheirDoubleOfNotrump,
        PendingTransferHandedOver,
        HeartsWithBothMajorsOverTheirDouble,
        AnswerToFiveNotrump,
        MajorOverPartnersMinorAfterTransfer,
        MajorAgainAtFiveWithSupport,
        MajorOrNotrumpOverJumpShiftFiveNotrump,
        SixNotrumpWithLongMinorAndAces,
        AceAskWithLongMinorAndSupport,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix::late_rounds
