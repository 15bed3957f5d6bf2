// The round-four rules of a seat that overcalled: the pass after a finished
// slam sequence, the answer after its penalty double of a notrump opening,
// a very long suit with nothing agreed, and the overcaller's own rules,
// which always end the turn: an ace reply or slam step, a slam try, a
// raise, notrump with their suit stopped, the long suit, a pass, and last
// the choice between partner's suit and the side's second-bid suit.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_call_steps.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/two_suiter_tests.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;


bool PartnerPassed(const Frame& f) { return f.Last.Level == '0' && f.Last.Strain == 'b'; }
bool PartnerDoubled(const Frame& f) { return f.Last.By == 'D'; }
// The side's third call was a redouble at the one level.
bool ThirdWasOneLevelRedouble(const Frame& f) { return f.Third.By == 'Z' && f.Third.Level == '1'; }

// Four cards or more, or three headed by the jack or better.
bool SupportIn(WideChar strain)
{
    if (!IsSuitStrain(strain)) return false;
    const i32 len = LengthOfStrain(strain);
    return len >= 4 || (len == 3 && CardOfStrain(strain, 1) >= kJack);
}

// The longest suit's second card is the jack or better.
bool LongSuitSecondCardJackUp(const Frame& f) { return RankAt(f.LongSuit, 2) >= kJack; }

bool RaiseAndAgree(Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.BidAt('1', strain);
}

// A call that names no strain (a pass, an empty cell) is no bid: the seat
// passes rather than enter a call without one.
bool BidOrPass(Frame& f, WideChar strain, bool agree)
{
    if (!NamesABidStrain(strain)) return f.Pass();
    if (agree) SetSideAgreedSuit(strain);
    return f.BidAt('1', strain);
}

// ---- The overcaller's penalty double of their notrump opening.

void PenaltyDoubleOfNotrumpAnswer(Frame& f)
{
    if (!IsOvercaller() || !HasPenaltyDoubled() || f.OppFirst.Strain != 't' || f.Third.Strain != 't') return;
    Auction.NewLevel = '1';
    f.Decided = true;
    if (SupportIn(f.Second.Strain)) {
        RaiseAndAgree(f, f.Second.Strain);
        return;
    }
    if (SupportIn(f.Last.Strain)) {
        RaiseAndAgree(f, f.Last.Strain);
        return;
    }
    f.Pass();
}

// ---- A suit of eight cards or more with nothing agreed.

void VeryLongSuit(Frame& f)
{
    if (f.SuitAgreed() || f.LongLen < 8 || (AdjPts < 23 && f.Losers > 3)) return;
    if (f.SideCue || IsGameReached() || !IsOvercaller() || f.First.By != BidLetter) return;
    if (f.First.Strain != f.OppFirst.Strain || f.Second.Strain == f.Last.Strain) return;
    f.BidKept(f.LongLetter);
}

// ---- The overcaller's rules, slam tries first.

// In their first-bid suit the ace on top, or the king with a second card,
// and fewer than three cards.
bool TheirSuitControlledShort(const Frame& f)
{
    const WideChar s = f.OppFirst.Strain;
    const i32 len = LengthOfStrain(s);
    if (len >= 3) return false;
    return CardOfStrain(s, 1) == kAce || (CardOfStrain(s, 1) == kKing && len >= 2);
}

bool AgreedPartnerSuitAfterTheirSuit(const Frame& f)
{
    return AdvancedLevel() && !IsGameReached() && f.Agreed == f.Last.Strain && OppLastSuit() == f.Second.Strain;
}

bool AceAskWithLongSuit(Frame& f)
{
    if (!AgreedPartnerSuitAfterTheirSuit(f) || (f.Agreed != 'd' && !IsMajorStrain(f.Agreed))) return false;
    if (f.LongLen < 6 || AdjPts < 19 || !AcesForSlamWithTrumpKing() || !TheirSuitControlledShort(f)) return false;
    if (!HasSingletonNotHonour() || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool RaiseAgreedWithLongSuit(Frame& f)
{
    if (!AgreedPartnerSuitAfterTheirSuit(f) || !f.SuitAgreed() || f.LongLen < 6 || AdjPts < 15) return false;
    return f.BidAt('1', f.Agreed);
}

bool ControlCueAfterOwnSplinter(Frame& f)
{
    if (!IsGameReached() || !f.SuitAgreed() || SplinterBid.Bidder != BidLetter) return false;
    if (f.Second.Level != '3' || f.Second.Strain == f.First.Strain) return false;
    if (f.PartnerSuitLen >= 6 || f.SecondSuitLen < 4 || CountAces() < 1) return false;
    return CueNextAceControl(f);
}

bool VeryLongAgreedSuit(Frame& f)
{
    if (!IsGameReached() || !ContractAtMost('5') || !f.SuitAgreed()) return false;
    if (AdjPts < 21 || f.LongLen < 9 || !LongSuitSecondCardJackUp(f)) return false;
    return f.BidAt('1', f.Agreed);
}

bool SlamInSecondSuitOverTheirSuit(Frame& f)
{
    if (f.SuitAgreed() || !HasCall(f.OppFirst) || f.Third.Level <= '4' || f.Third.Strain != f.OppFirst.Strain) return false;
    if (!ContractAtMost('5') || PartnerPassed(f) || AdjPts < 19 || !HasShortSuit()) return false;
    if (f.Last.Strain == f.First.Strain || f.SecondSuitLen < 3 || CardOfStrain(f.Second.Strain, 2) < kTen)
        return f.Pass();
    SetSideAgreedSuit(f.Second.Strain);
    return f.BidAt('6', f.Second.Strain);
}

bool PassOverTheirJumpsOrAtGame(Frame& f)
{
    if (f.Last.Strain == f.OppFirst.Strain) return false;
    if (IsGameReached() || OppJumpShifted() || OppJumpBid()) return f.Pass();
    if (!f.SuitAgreed() || SideJumpBid() || !RhoHasPassed()) return false;
    const bool minimum = AdjPts < 15 || (AdjPts < 16 && (f.Second.Level != '2' || f.Agreed == f.Second.Strain ||
                                                         IsMinorStrain(f.Agreed)));
    return minimum && f.Pass();
}

bool LongSuitOutOfTheirDouble(Frame& f)
{
    if (f.First.By != f.Second.By || !ContractDoubled() || !PartnerPassed(f)) return false;
    if (!f.SuitAgreed() && f.LongLen >= 6 && LongSuitSecondCardJackUp(f) && f.LongLetter != ContractStrain())
        return f.BidAt('1', f.LongLetter);
    return f.Pass();
}

// Partner's own major, not their suit.
bool PartnersNewMajor(const Frame& f)
{
    return IsMajorStrain(f.Second.Strain) && f.Second.Strain != f.OppFirst.Strain && f.Second.By != f.First.By;
}

bool PassPartnersDoubledMajor(Frame& f)
{
    if (!PartnersNewMajor(f) || !ContractDoubled() || !OppPenaltyDoubled() || f.SecondSuitLen > 4) return false;
    return f.Pass();
}

bool RaisePartnersMajor(Frame& f)
{
    if (!PartnersNewMajor(f) || !SupportIn(f.Second.Strain)) return false;
    return RaiseAndAgree(f, f.Second.Strain);
}

bool PassMinorAfterTheirSuitRebid(Frame& f)
{
    if (f.OppFirst.Strain != f.Third.Strain || !IsMinorStrain(f.Agreed) || f.Agreed != f.Last.Strain) return false;
    return AdjPts < 22 && f.Pass();
}

bool PassAfterTransferOverDouble(Frame& f)
{
    if (!ContractAtMost('3') || !HasPenaltyDoubled() || !IsOneNotrump(f.First) || !TransferDoneF) return false;
    if (!StopsOppSuit(true) || f.LongLen > 6 || !SupportIn(f.Last.Strain)) return false;
    return f.Pass();
}


bool NotrumpWithTheirSuitStopped(Frame& f)
{
    if (!AdvancedLevel() || !ContractAtMost('3') || f.First.Strain < 'h' || !SecondBidInTheirStrain(f)) return false;
    if (!StopsOppSuit(true) || f.LongLen > 6) return false;
    if (AdjPts >= 15 && f.PartnerSuitLen >= 5 && CardOfStrain(f.Last.Strain, 2) >= kJack && !IsBalanced())
        return false;
    return f.BidAt('1', 't');
}

bool PassPartnersDoubleUnstopped(Frame& f)
{
    if (IsGameReached() || !ContractAt('3') || !PartnerDoubled(f) || !SecondBidInTheirStrain(f)) return false;
    return HCP < 16 && !StopsOppSuit(true) && f.Pass();
}

bool PassPassedPartnersBidUnstopped(Frame& f)
{
    if (IsGameReached() || !ContractAt('3') || f.Last.By != PartnerLetter() || !SecondBidInTheirStrain(f)) return false;
    if (!PartnerIsPassedHand() || f.LongLen >= 6 || HCP >= 12 || StopsOppSuit(true) || f.PartnerSuitLen < 4)
        return false;
    return f.Pass();
}

bool SuitWithTheirSuitUnstopped(Frame& f)
{
    if (IsGameReached() || !ContractAtMost('3') || f.First.Strain < 'h' || !SecondBidInTheirStrain(f)) return false;
    if (StopsOppSuit(true)) return false;
    if (f.LongLen < 6 && f.PartnerSuitLen > 0) return RaiseAndAgree(f, f.Last.Strain);
    return f.BidAt('1', f.First.Strain);
}

bool CueBidForMajorAfterMinorDouble(Frame& f)
{
    if (!IsMajorStrain(f.Agreed) || f.Agreed == f.First.Strain) return false;
    const bool doubledTheirMinor = f.Second.By == 'D' && f.Second.Level == f.OppFirst.Level &&
                                   f.Second.Strain == f.OppFirst.Strain && IsMinorStrain(f.OppFirst.Strain);
    if (!doubledTheirMinor || AdjPts < 16) return false;
    const WideChar cue = ChooseCueBid(false, false);
    if (cue == '0' || (cue == f.Second.Strain && !HasVoid())) return false;
    WideChar strain = 'b';
    if (HasVoid()) {
        strain = SuitOfLength(0);
        MarkSuitCueBid(strain);
    } else {
        strain = ChooseCueBid(true, true);
    }
    MarkSideCueBid();
    return f.BidKept(strain);
}

bool PassThirdSuitAgreed(Frame& f)
{
    if (!f.SuitAgreed() || f.Agreed == f.First.Strain || f.Agreed == f.Second.Strain) return false;
    const bool majorOverNotrump = IsMajorStrain(f.Agreed) && AdjPts >= 17 && f.Second.Strain == 't';
    return AdjPts < 19 && !majorOverNotrump && f.Pass();
}

bool LongSuitOutOfRedoubledNotrump(Frame& f)
{
    if (f.SuitAgreed() || !IsOneNotrump(f.First) || !ThirdWasOneLevelRedouble(f) || !OppPenaltyDoubled()) return false;
    if (!PartnerIsPassedHand() || !ContractBelow('3') || !f.PartnerCallIsContract()) return false;
    if (f.PartnerSuitLen >= 3 || f.LongLen < 5 || f.LongLetter == f.OppFirst.Strain) return false;
    return f.BidAt('1', f.LongLetter);
}

bool PassAfterRedoubledNotrump(Frame& f)
{
    if (f.SuitAgreed() || f.First.Strain != 't' || !ThirdWasOneLevelRedouble(f) || f.PartnerSuitLen >= 4) return false;
    return f.Pass();
}

bool SupportPartnersSuit(Frame& f)
{
    if (f.SuitAgreed() || !SupportIn(f.Last.Strain)) return false;
    return RaiseAndAgree(f, f.Last.Strain);
}

bool SupportSecondBidSuit(Frame& f)
{
    if (f.SuitAgreed() || !SupportIn(f.Second.Strain)) return false;
    return RaiseAndAgree(f, f.Second.Strain);
}

// Partner rebid the side's second-bid suit and holds the contract, with
// nothing agreed.
bool PartnerRebidSecondSuitAsContract(const Frame& f)
{
    return PartnerRebidSecondSuit(f) && !f.SuitAgreed() && f.PartnerCallIsContract();
}

bool RaiseOnSingletonHonour(Frame& f)
{
    if (IsGameReached() || !PartnerRebidSecondSuitAsContract(f)) return false;
    if (f.PartnerSuitLen != 1 || CurSuitRank(1) < kKing || AdjPts < 18) return false;
    return RaiseAndAgree(f, f.Last.Strain);
}

bool NotrumpOverPassedPartnersRebid(Frame& f)
{
    if (!ContractAtMost('3') || !PartnerRebidSecondSuitAsContract(f) || !PartnerIsPassedHand()) return false;
    if (f.PartnerSuitLen > 1 || HCP < 15 || !HasFirmStopper(true) || HasVoid()) return false;
    return f.BidAt('1', 't');
}

bool ReverserShowsThirdSuit(Frame& f)
{
    if (!ContractAtMost('3') || !ReverseMade || !PartnerRebidSecondSuitAsContract(f)) return false;
    if (TwoSuiterLongSuit() == '0' || f.PartnerSuitLen > 1 || !NamesABidStrain(f.Third.Strain)) return false;
    return f.BidAt('1', f.Third.Strain);
}

bool VeryLongSuitOverPartnersMinor(Frame& f)
{
    const bool room = ContractAtMost('3') || (ContractAt('4') && ContractStrain() < f.LongLetter);
    if (!room || !IsMinorStrain(f.Last.Strain) || !PartnerRebidSecondSuitAsContract(f)) return false;
    if (f.LongLen < 8 || LongSuitScore(f.LongLen) < 11 || f.PartnerSuitLen > 1 || AdjPts < 15) return false;
    if (LengthOfStrain(f.OppFirst.Strain) >= 3) return false;
    return f.BidAt('1', f.LongLetter);
}

bool PassShortInPartnersRebid(Frame& f)
{
    if ((!IsGameReached() && f.SideFlag) || !PartnerRebidSecondSuitAsContract(f)) return false;
    return f.PartnerSuitLen <= 1 && f.Pass();
}

bool PassPartnersHigherRebid(Frame& f)
{
    if (!PartnerRebidSecondSuitAsContract(f) || f.Last.Strain <= f.First.Strain) return false;
    if (f.First.Strain != f.Third.Strain || ContractBelow('3')) return false;
    return f.Pass();
}

bool MinorGameWithStoppers(Frame& f)
{
    if (!AdvancedLevel() || !IsMinorStrain(f.Agreed) || f.Agreed == f.Last.Strain || IsGameReached()) return false;
    if (TotalPts < 16 || CountStoppedSuits(true) < 3) return false;
    return f.BidAt(ContractAt('5') ? '1' : '5', f.Agreed);
}

bool LongSuitShortInPartnersRebid(Frame& f)
{
    if (!PartnerRebidSecondSuit(f) || f.PartnerSuitLen > 1 || f.LongLen < 7 || !LongSuitSecondCardJackUp(f)) return false;
    return f.BidAt('1', f.LongLetter);
}

bool HigherLongSuit(Frame& f)
{
    if (f.LongLen < 6 || f.LongLetter <= f.Last.Strain || LongSuitScore(f.LongLen) < 10) return false;
    if (f.SecondSuitLen < f.PartnerSuitLen) return false;
    return f.BidAt('1', f.LongLetter);
}

bool PassTheirPenaltyDoubleAtGame(Frame& f)
{
    if (ContractBelow('4') || !ContractDoubled() || !PartnerPassed(f) || !OppPenaltyDoubled()) return false;
    return f.Pass();
}

bool PassPassedPartnerInFirstSuit(Frame& f)
{
    if (!f.SuitAgreed() || f.Agreed != f.First.Strain || f.Agreed == f.Second.Strain || ContractAtMost('3')) return false;
    if (!PartnerIsPassedHand() || !PartnerPassed(f)) return false;
    return AdjPts < 19 && f.Pass();
}

bool PassTheirPenaltyDouble(Frame& f)
{
    if (!ContractDoubled() || !OppPenaltyDoubled() || f.SecondSuitLen >= 4) return false;
    return f.Pass();
}

// ---- With fewer cards in the second-bid suit than in partner's suit.

bool PassPartnersPenaltyDouble(Frame& f) { return PartnerDoubled(f) && PartnerPenaltyDoubled() && f.Pass(); }

// Partner repeated the side's one-level first bid, in the agreed suit.
bool PartnerRepeatedFirstBid(const Frame& f)
{
    return f.Last.Strain == f.First.Strain && f.First.Level == '1' && f.Agreed == f.Last.Strain;
}

bool PassFirstSuitOverTwoNotrump(Frame& f)
{
    if (!PartnerRepeatedFirstBid(f) || !IsTwoNotrump(f.Second) || !f.PartnerCallIsContract()) return false;
    return f.LongLen < 6 && TopOfEqualLongSuits() == '0' && AdjPts < 22 && f.Pass();
}

bool PassFirstSuitMinimum(Frame& f)
{
    if (f.SideFlag || !f.SuitAgreed() || f.Agreed == f.Third.Strain || !PartnerRepeatedFirstBid(f)) return false;
    if (f.Last.Strain == f.Second.Strain) return false;
    return f.PartnerSuitLen <= 5 && AdjPts < 19 && f.Pass();
}

// The agreed suit is the side's first, third and partner's last strain.
bool AgreedThroughout(const Frame& f) { return f.SuitAgreed() && PartnerRepeatedFirstBid(f) && f.Agreed == f.Third.Strain; }

bool PassAfterTheirFourthBid(Frame& f)
{
    if (f.SideFlag || !AgreedThroughout(f) || !IsOneNotrump(f.Second) || ContractBelow('4')) return false;
    if (CallIsBlank(OppSecondBidNow())) return false;
    TCallRec theirFourth = kEmptyCall;
    OppFourthBid(theirFourth);
    if (theirFourth.Level < '2') return false;
    return f.PartnerSuitLen <= 6 && AdjPts < 15 && f.Pass();
}

// Both minors of four cards or more, each headed by the queen or better.
bool GoodMinorsFiveFourTwoTwo()
{
    return !IsNot5422() && LengthOf(kClubs) >= 4 && LengthOf(kDiamonds) >= 4 && RankAt(kClubs, 1) >= kQueen &&
           RankAt(kDiamonds, 1) >= kQueen;
}

bool NotrumpWithMinorsAndStoppers(Frame& f)
{
    if (f.SideFlag || !IsMinorStrain(f.Agreed) || f.Agreed == f.Third.Strain || f.Agreed != f.Last.Strain) return false;
    if (f.Agreed != f.First.Strain || f.First.Level != '2') return false;
    if (f.Second.Strain == 't' || f.Second.Level > '2' || !ContractAt('3') || ContractStrain() == 't') return false;
    if (HasCall(OppSecondBidNow()) || PartnerIsPassedHand()) return false;
    if (AdjPts >= 20 || HCP <= 16 || !IsMinorStrain(f.LongLetter) || !GoodMinorsFiveFourTwoTwo()) return false;
    if (!StopsOppSuit(true) || !HasStopper(kSpades) || !HasStopper(kHearts) || TwoSuiterHonoursInside(true))
        return false;
    return f.BidAt('1', 't');
}

bool PassAgreedThroughout(Frame& f)
{
    if (f.SideFlag || !AgreedThroughout(f) || f.Last.Strain == f.Second.Strain) return false;
    return f.PartnerSuitLen <= 6 && AdjPts < 17 && f.Pass();
}

bool CueBidWithDiamondsAgreed(Frame& f)
{
    if (!AdvancedLevel() || f.Agreed != 'd' || AdjPts < 19 || !AcesForSlamWithTrumpKing()) return false;
    if (!HasVoid() && !(HasSingleton() && !(HCP < 18 && HasSingletonKQJ()))) return false;
    return CueNextAceControl(f);
}

bool PartnersSuit(Frame& f) { return BidOrPass(f, f.Last.Strain, true); }

const RuleOf<Frame> kOvercallerRules[] = {
    AceAskWithLongSuit,
    RaiseAgreedWithLongSuit,
    ControlCueAfterOwnSplinter,
    VeryLongAgreedSuit,
    SlamInSecondSuitOverTheirSuit,
    PassOverTheirJumpsOrAtGame,
    LongSuitOutOfTheirDouble,
    PassPartnersDoubledMajor,
    RaisePartnersMajor,
    PassMinorAfterTheirSuitRebid,
    PassAfterTransferOverDouble,
    NotrumpWithTheirSuitStopped,
    PassPartnersDoubleUnstopped,
    PassPassedPartnersBidUnstopped,
    SuitWithTheirSuitUnstopped,
    CueBidForMajorAfterMinorDouble,
    PassThirdSuitAgreed,
    LongSuitOutOfRedoubledNotrump,
    PassAfterRedoubledNotrump,
    SupportPartnersSuit,
    SupportSecondBidSuit,
    RaiseOnSingletonHonour,
    NotrumpOverPassedPartnersRebid,
    ReverserShowsThirdSuit,
    VeryLongSuitOverPartnersMinor,
    PassShortInPartnersRebid,
    PassPartnersHigherRebid,
    MinorGameWithStoppers,
    LongSuitShortInPartnersRebid,
    HigherLongSuit,
    PassTheirPenaltyDoubleAtGame,
    PassPassedPartnerInFirstSuit,
    PassTheirPenaltyDouble,
};

const RuleOf<Frame> kShorterSecondSuitRules[] = {
    PassPartnersPenaltyDouble,
    PassFirstSuitOverTwoNotrump,
    PassFirstSuitMinimum,
    PassAfterTheirFourthBid,
    NotrumpWithMinorsAndStoppers,
    PassAgreedThroughout,
    CueBidWithDiamondsAgreed,
    PartnersSuit,
};

// The group's rules run while no call is made: the group set the decided
// flag before its first rule, so the frame's exit is what is read.

void OvercallerOwnRules(Frame& f)
{
    if (f.StaymanUsed || f.SideCue || !IsOvercaller()) return;
    Auction.NewLevel = '1';
    f.Decided = true;
    if (IsConvOn("BlackWoodF") && CallIs(f.Last, '4', 't')) {
        BlackwoodReply(f.Strain);
        f.BidKept(f.Strain);
        return;
    }
    if (!NoSlamStep()) {
        ContinueSlamConvEx(false, f.Decided);
        // The group decided before the slam step: the closing step follows
        // whatever the step did.
        f.Decided = true;
        f.Exit = Round4Exit::Close;
        return;
    }
    RunWhileOpen(f, NoCallYet, kOvercallerRules);
    if (!NoCallYet(f)) return;
    if (f.SecondSuitLen >= f.PartnerSuitLen) {
        BidOrPass(f, f.Second.Strain, true);
        return;
    }
    RunWhileOpen(f, NoCallYet, kShorterSecondSuitRules);
}

} // namespace

void Round4SlamSequenceDone(Round4Frame& f)
{
    if (f.Open() && SlamConvDoneF) PassChosenF = true;
}

void Round4OvercallerRules(Round4Frame& f)
{
    if (f.Open()) PenaltyDoubleOfNotrumpAnswer(f);
    if (f.Open()) VeryLongSuit(f);
    if (f.Open()) OvercallerOwnRules(f);
}

} // namespace kestrix::late_rounds
