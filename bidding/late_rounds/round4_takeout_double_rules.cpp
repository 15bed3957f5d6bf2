// The round-four rules after the side's take-out or negative double, when
// partner bid last: raises, notrump and preferences for the doubler or the
// opener, the cue bids, the passes, and the hand-overs to the competitive
// deciders. Every path ends the turn. Then the pass chosen after this
// seat's own take-out double.
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/two_bids/entries.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

bool PartnerOpened(const Round4Frame& f) { return MadeByPartner(f.First); }
bool DoubleWasSecondCall(const Round4Frame& f) { return f.Second.By == 'D'; }
bool ThisSeatMadeThird(const Round4Frame& f) { return MadeByBidder(f.Third); }
bool NoThirdBid(const Round4Frame& f) { return StrainIsBlank(f.Third); }
bool NoNegDoubler() { return IsBlankLetter(NegDoubler); }
// Partner opened, doubled as the side's second call, and this seat made the
// third bid.
bool OpenedDoubledRebid(const Round4Frame& f)
{
    return PartnerOpened(f) && DoubleWasSecondCall(f) && ThisSeatMadeThird(f);
}
bool PartnerSuitTopAtLeastQueen(const Round4Frame& f) { return RankAt(f.PartnerSuit, 1) >= kQueen; }

bool AgreeAndEnd(Round4Frame& f, WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.BidAtAndEnd(level, strain);
}

bool SplinterAceAsk(Round4Frame& f)
{
    if (SplinterBid.Bidder != BidLetter || !NoNegDoubler() || !ContractAt('4') || !f.PartnerCallIsContract()) return false;
    if (!f.SuitAgreed() || AdjPts < 23 || !HasVoid() || SuitOfLength(0) != f.OppFirst.Strain) return false;
    if (AceAskUnsuitable()) return false;
    StartAceAsk(f.Decided, f.Strain);
    MakeBid(f.Strain);
    f.Exit = Round4Exit::EndNow;
    return true;
}

bool SplinterGamePass(Round4Frame& f)
{
    const bool splinter = SplinterBid.Bidder == PartnerLetter() || SplinterBid.Bidder == BidLetter;
    return splinter && IsGameReached() && f.Pass();
}

bool OwnLongMajor(Round4Frame& f)
{
    if (!PartnerOpened(f) || !ContractAtMost('2') || f.Last.Strain == f.First.Strain) return false;
    if (!DoubleWasSecondCall(f) || !ThisSeatMadeThird(f) || !f.FirstIsRealBid()) return false;
    if (f.PartnerSuitLen >= 3 || f.LongLen < 6 || !IsMajorStrain(f.LongLetter)) return false;
    return f.BidAtAndEnd('1', f.LongLetter);
}

bool NotrumpOverPartnerNotrump(Round4Frame& f)
{
    if (!PartnerOpened(f) || !f.PartnerCallIsContract() || !ContractAtMost('3')) return false;
    if (CallIs(Auction.Contract, '3', 't')) return false;
    if (f.Last.Strain != 't' || !IsSuitStrain(f.First.Strain) || !DoubleWasSecondCall(f) || !ThisSeatMadeThird(f)) return false;
    if (!IsBalanced() || LenInSideFirstBidSuit() >= 3 || TotalPts < 6) return false;
    return f.BidAtAndEnd('1', 't');
}

bool BackToFirstSuit(Round4Frame& f)
{
    if (!OpenedDoubledRebid(f) || !f.PartnerCallIsContract() || !ContractAtMost('2')) return false;
    if (f.Last.Strain == f.First.Strain || !f.FirstIsRealBid()) return false;
    if (f.PartnerSuitLen < 1 || f.PartnerSuitLen > 2 || f.LongLen >= 6) return false;
    if (LengthOfStrain(f.First.Strain) < f.PartnerSuitLen) return false;
    return AgreeAndEnd(f, '1', f.First.Strain);
}

bool RaiseJumpShiftMajor(Round4Frame& f)
{
    if (!OpenedDoubledRebid(f) || IsGameReached() || !PartnerJumpShifted() || !f.FirstIsRealBid()) return false;
    if (!IsMajorStrain(f.Last.Strain) || f.Last.Strain == f.First.Strain) return false;
    if (AdjPts < 6 || f.PartnerSuitLen < 4) return false;
    return AgreeAndEnd(f, '1', f.Last.Strain);
}

bool NoAceNewSuitPass(Round4Frame& f)
{
    if (!OpenedDoubledRebid(f) || f.Last.Strain == f.First.Strain || !f.FirstIsRealBid()) return false;
    return CountAces() == 0 && f.Pass();
}

bool AcolMajorGame(Round4Frame& f)
{
    if (IsGameReached() || !OpenedDoubledRebid(f) || f.First.Level != '2' || !f.PartnerCallIsContract()) return false;
    if (!IsMajorStrain(f.Agreed) || !SideHasNoOvercaller() || !IsConvOn("ACOLF") || BenjaminTwosOn()) return false;
    if (IsSideVul() || AdjPts < 6) return false;
    return f.BidAtAndEnd('4', f.Agreed);
}

bool WeakAgreedPass(Round4Frame& f)
{
    if (IsGameReached() || !OpenedDoubledRebid(f) || !f.FirstIsRealBid() || !f.SuitAgreed()) return false;
    if (!f.PartnerCallIsContract() || f.Last.Strain == f.OppFirst.Strain) return false;
    return ((IsPassedHand() && OppMadeTakeoutDbl()) || TotalPts <= 8) && f.Pass();
}

bool WeakMisfitPass(Round4Frame& f)
{
    if (IsGameReached() || !ContractAtMost('3') || !OpenedDoubledRebid(f) || !f.FirstIsRealBid()) return false;
    if (f.SuitAgreed() || !f.PartnerCallIsContract()) return false;
    return TotalPts <= 9 && f.PartnerSuitLen < 3 && f.Pass();
}

bool PartnerSuitPreference(Round4Frame& f)
{
    if (IsGameReached() || !OpenedDoubledRebid(f) || !f.FirstIsRealBid() || IsPassedHand()) return false;
    if (f.PartnerSuitLen < 2) return false;
    if (CountAces() == 0 && f.Last.Strain != f.First.Strain) return false;
    return AgreeAndEnd(f, '1', f.Last.Strain);
}

// The negative doubler's second call.
bool NegDoublerWeakPass(Round4Frame& f)
{
    if (!IsNegDoubler() || !PartnerOpened(f) || !DoubleWasSecondCall(f) || !NoThirdBid(f)) return false;
    if (f.Last.Strain == f.OppFirst.Strain) return false;
    return f.PartnerSuitLen < 5 && TotalPts < 12 && f.Pass();
}

bool NegDoublerNotrump(Round4Frame& f)
{
    if (!IsNegDoubler() || !ContractAtMost('3') || !DoubleWasSecondCall(f) || !NoThirdBid(f)) return false;
    if (f.PartnerSuitLen >= 4 || HCP < 13 || !StopsOppSuit(true) || CountStoppedSuits(false) < 3) return false;
    if (HasVoid() || f.LongLen >= 6) return false;
    return f.BidAtAndEnd('1', 't');
}

bool NegDoublerMajorRaise(Round4Frame& f)
{
    if (!ContractBelow('4') || !IsNegDoubler() || !PartnerOpened(f) || !DoubleWasSecondCall(f) || !NoThirdBid(f)) return false;
    if (!IsMajorStrain(f.Agreed) || f.Agreed == f.First.Strain) return false;
    if (f.PartnerSuitLen < 5 || !PartnerSuitTopAtLeastQueen(f) || AdjPts < 9) return false;
    if (AdjPts < 13) return f.BidAtAndEnd('1', f.Agreed);
    MarkSideJumpBid();
    return f.BidAtAndEnd('4', f.Agreed);
}

bool NegDoublerNotrumpRaise(Round4Frame& f)
{
    if (!ContractAt('2') || !IsNegDoubler() || !PartnerOpened(f) || !DoubleWasSecondCall(f) || !NoThirdBid(f)) return false;
    if (f.SuitAgreed() || !CallIs(f.Last, '2', 't') || TotalPts < 14 || !NoShortSuit()) return false;
    return f.BidKeptAndEnd('t');
}

bool PenaltyDoublerPass(Round4Frame& f)
{
    if (!ContractAt('4') || !NoNegDoubler() || !MadeByBidder(f.First) || !IsMinorStrain(f.First.Strain)) return false;
    if (!DoubleWasSecondCall(f) || !NoThirdBid(f) || f.SuitAgreed() || !PartnerIsPassedHand()) return false;
    if (!OppsOvercalled() || !IsMajorStrain(OppAgreedSuit()) || f.Last.Strain != OtherMajor()) return false;
    if (!SideMadeTakeoutDbl() || !HasPenaltyDoubled()) return false;
    return AdjPts < 24 && f.Pass();
}

bool CompetitiveHandOver(Round4Frame& f)
{
    if (!NamesABidStrain(f.First.Strain) || !NoThirdBid(f)) return false;
    CompetitiveTkOutDblCall();
    return f.HandOver();
}

bool GameForceAceAsk(Round4Frame& f)
{
    if (!AdvancedLevel() || f.SuitAgreed() || !IsSuitStrain(f.Last.Strain) || !f.SideFlag) return false;
    if (f.OppFirst.Strain != f.Third.Strain) return false;
    if (f.Losers > 4 || f.PartnerSuitLen < 5 || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Decided, f.Strain);
    MakeBid(f.Strain);
    f.Exit = Round4Exit::EndNow;
    return true;
}

bool NegDoublerRaisesRebidMajor(Round4Frame& f)
{
    if (!IsNegDoubler() || !PartnerOpened(f) || !IsMajorStrain(f.First.Strain) || f.SuitAgreed()) return false;
    if (f.Last.Strain != f.First.Strain || f.First.Strain == f.Third.Strain || ContractDoubled()) return false;
    if (!ContractBelow('4') && !(ContractAt('4') && ContractStrain() < f.Last.Strain)) return false;
    if (AdjPts < 9 || f.PartnerSuitLen < 2 || !PartnerSuitTopAtLeastQueen(f)) return false;
    return AgreeAndEnd(f, '1', f.Last.Strain);
}

// Partner opened a minor and moved on over the opponents' agreed major.
bool AfterMinorOverTheirMajor(const Round4Frame& f)
{
    if (!NoNegDoubler() || !PartnerOpened(f) || !IsMinorStrain(f.First.Strain) || f.SuitAgreed()) return false;
    if (!IsMajorStrain(OppAgreedSuit()) || f.Last.Strain == f.First.Strain || f.First.Strain == f.Third.Strain) return false;
    return !ContractDoubled() && ContractBelow('3');
}

bool CueTheirMajor(Round4Frame& f)
{
    if (!AfterMinorOverTheirMajor(f) || AdjPts < 16 || f.PartnerSuitLen >= 3) return false;
    ConsultManualIfOn();
    SetSideCallFlag();
    return f.BidKeptAndEnd(OppAgreedSuit());
}

bool StrongFitPass(Round4Frame& f) { return AfterMinorOverTheirMajor(f) && AdjPts >= 16 && f.Pass(); }

bool WeakShortPass(Round4Frame& f)
{
    return AfterMinorOverTheirMajor(f) && AdjPts < 16 && f.PartnerSuitLen < 5 && f.Pass();
}

bool RaiseLongPartnerSuit(Round4Frame& f)
{
    if (!AfterMinorOverTheirMajor(f) || AdjPts >= 16 || f.PartnerSuitLen < 5) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return f.BidKeptAndEnd(f.Last.Strain);
}

bool NotOpenerPass(Round4Frame& f)
{
    if (MadeByBidder(f.First) || f.Last.Strain == f.OppFirst.Strain || f.CallFlag) return false;
    return f.Pass();
}

bool ShortAgreedPass(Round4Frame& f)
{
    if (!f.SuitAgreed() || f.Second.Strain != f.OppFirst.Strain || IsGameReached()) return false;
    if (!f.PartnerCallIsContract() || ContractStrain() != f.Agreed || SideJumpBid() || PartnerJumpShifted()) return false;
    return LengthOfStrain(f.Agreed) < 4 && f.Pass();
}

bool RaiseMinorOverWeakTwo(Round4Frame& f)
{
    if (!ContractAt('4') || !f.PartnerCallIsContract() || f.SuitAgreed() || !OppOpenedWeakNotStrongTwo()) return false;
    if (f.Last.Level != '4' || !IsMinorStrain(f.Last.Strain) || f.Third.Strain != f.OppFirst.Strain) return false;
    if (!OppHasNoSecondBid() || !SideMadeTakeoutDbl()) return false;
    if (f.PartnerSuitLen < 5 || AdjPts < 19) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return f.BidKeptAndEnd(f.Last.Strain);
}

bool GameOverWeakTwoPass(Round4Frame& f)
{
    if (!OppOpenedWeakTwo() || f.Last.Level < '4') return false;
    if (f.OppFirst.Strain == 'c' || f.OppFirst.Strain != f.Third.Strain || !OppHasNoSecondBid()) return false;
    if (CallIs(f.OppFirst, '2', 'd') && IsEnemyConvOn("BenjF")) return false;
    return f.Pass();
}

bool TwoOpeningHandOver(Round4Frame& f)
{
    const bool weakClubs = SideOpenedWeakTwo() && f.First.Strain == 'c';
    if (!weakClubs && !(CallIs(f.First, '2', 'd') && BenjaminTwosOn())) return false;
    BidAfterTwoOpening();
    return f.HandOver();
}

// After this seat's weak jump overcall and partner's double of their minor:
// a cue bid with a major agreed. The decided flag stays clear.
bool WeakJumpOvercallCue(Round4Frame& f)
{
    if (SideOpenedWeakTwo() || !IsMajorStrain(f.Agreed) || f.Agreed == f.First.Strain) return false;
    if (!DoubleWasSecondCall(f) || f.Second.Strain != f.OppFirst.Strain || f.Second.Level != f.OppFirst.Level) return false;
    if (!IsMinorStrain(f.OppFirst.Strain) || WeakJumpOvercaller != BidLetter || OppAgreedSuit() != f.OppFirst.Strain) return false;
    if (AdjPts < 16) return false;
    const WideChar cue = ChooseCueBid(false, false);
    if (cue == '0' || (cue == f.Second.Strain && !HasVoid())) return false;
    if (HasVoid()) {
        f.Strain = SuitOfLength(0);
        MarkSuitCueBid(f.Strain);
    } else {
        f.Strain = ChooseCueBid(true, true);
    }
    MarkSideCueBid();
    MakeBid(f.Strain);
    f.Exit = Round4Exit::EndNow;
    return true;
}

bool TheirRebidMinorGamePass(Round4Frame& f)
{
    if (!ContractAt('4') || !f.PartnerCallIsContract() || f.SuitAgreed()) return false;
    if (!OppsOvercalled() || OppHasNoSecondBid() || !IsMinorStrain(f.Last.Strain)) return false;
    return f.Pass();
}

bool RebidHandOver(Round4Frame& f)
{
    TkOutDblRebidCall();
    return f.HandOver();
}

bool InTakeoutDoubleAuction(const Round4Frame& f)
{
    return NegDoubler != PartnerLetter() && SideDblF && MadeByPartner(f.Last) && !f.SideCue && SideMadeTakeoutDbl();
}

} // namespace

void Round4TakeoutDoubleRules(Round4Frame& f)
{
    if (!f.Open() || !InTakeoutDoubleAuction(f)) return;
    static constexpr RuleOf<Round4Frame> kRules[] = {
        SplinterAceAsk,
        SplinterGamePass,
        OwnLongMajor,
        NotrumpOverPartnerNotrump,
        BackToFirstSuit,
        RaiseJumpShiftMajor,
        NoAceNewSuitPass,
        AcolMajorGame,
        WeakAgreedPass,
        WeakMisfitPass,
        PartnerSuitPreference,
        NegDoublerWeakPass,
        NegDoublerNotrump,
        NegDoublerMajorRaise,
        NegDoublerNotrumpRaise,
        PenaltyDoublerPass,
        CompetitiveHandOver,
        GameForceAceAsk,
        NegDoublerRaisesRebidMajor,
        CueTheirMajor,
        StrongFitPass,
        WeakShortPass,
        RaiseLongPartnerSuit,
        NotOpenerPass,
        ShortAgreedPass,
        RaiseMinorOverWeakTwo,
        GameOverWeakTwoPass,
        TwoOpeningHandOver,
        WeakJumpOvercallCue,
        TheirRebidMinorGamePass,
        RebidHandOver,
    };
    RunWhileOpen(f, Round4Open, kRules);
}

void Round4OwnTakeoutDoublePass(Round4Frame& f)
{
    if (!f.Open()) return;
    if (SideDblF && MadeByBidder(f.Second) && SideMadeTakeoutDbl()) PassChosenF = true;
}

} // namespace kestrix::late_rounds
