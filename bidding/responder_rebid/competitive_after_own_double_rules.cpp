// The competitive fourth call after the side's second call was a double and
// partner bid since: a long major, raises of partner's suit, notrump with
// their suit held, the cue bid of a big hand, or the pass; then, for the
// hands that reach neither, a short chain for hands without one long suit
// and a strain chain with its jump step for the rest. The chain always
// decides; four weak passes end the turn at once.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/responder_rebid/competitive_fourth_call_frame.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/auction_tests.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = CompetitiveFourthCallFrame;

bool LastIsMajor(const Frame& f) { return f.Last.Strain >= 'h'; }
bool DoubledSecondStrain(const Frame& f) { return DoubledContract.Strain == f.Second.Strain; }
i32 OppFirstSuitCards() { return LengthOf(OppFirstBidSuit()); }

// The long suit is worth keeping against their one-level strength: six to
// the jack, short in their suit, the values, room below game.
bool LongSuitWorthKeeping(const Frame& f, bool withTheirSilence)
{
    const WideChar level = ContractLevelChar();
    return f.LongSuit != 0 && RankAt(f.LongSuit, 4) == kJack && HoldsCards(f.LongLetter, 6) && OppFirstSuitCards() <= 2 &&
           AdjPts >= 21 && (level < '4' || (level == '4' && ContractStrain() < f.LongLetter)) &&
           (!withTheirSilence || CallIsBlank(f.OppSecond));
}

// The first rules: each bids or passes.

bool LongMajorAfterOwnDouble(Frame& f)
{
    if (!FirstIsOwnDouble(f) || f.OppSecond.Strain == f.LongLetter || !IsMajorSuit(f.LongSuit) || f.Last.Strain > 'd' ||
        ContractLevelChar() > '4')
        return false;
    f.Bid(f.LongLetter);
    return true;
}

bool TheirSuitRebidAfterPassedPartner(Frame& f)
{
    if (!PartnerIsPassedHand() || !RhoIsPassedHand() || f.Second.Level <= f.OppFirst.Level ||
        f.Second.Strain != f.OppFirst.Strain || f.OppSecond.By != f.OppFirst.By)
        return false;
    f.Pass();
    return true;
}

// Four aces and a big fit: the cue bid of their last suit.
bool CueBidWithFourAces(Frame& f)
{
    const bool values = HCP >= 23 || AdjPts >= 28 || (AdjPts >= 25 && LastIsMajor(f));
    if (!FirstIsOwnDouble(f) || !NamesABidStrain(f.OppLastSuit) || CountAces() != 4 || LastSuitRank(f, 2) < kQueen ||
        ContractLevelChar() >= '3' || f.LastLen < 4 || !values)
        return false;
    f.Bid(f.OppLastSuit);
    SetSideCallFlag();
    ConsultManualIfOn();
    return true;
}

bool PassedPartnersThreeLevelBidAfterOwnDouble(Frame& f)
{
    const bool modest = LastIsMajor(f) ? AdjPts <= 21 : AdjPts <= 24;
    if (!PartnerIsPassedHand() || !PartnerHoldsContract() || !FirstIsOwnDouble(f) || ContractLevelChar() < '3' ||
        f.LastLen < 4 || f.OppLastSuit == ' ' || !modest)
        return false;
    f.Pass();
    return true;
}

bool PassedPartnerOverTheirJumpShift(Frame& f)
{
    const bool modest = LastIsMajor(f) ? AdjPts <= 22 : AdjPts <= 25;
    if (!PartnerIsPassedHand() || !PartnerHoldsContract() || Intervener == '0' || Intervener == BidLetter ||
        IsPartnerLetter(Intervener) || ContractLevelChar() < '3' || !FirstByThisSeat(f) || f.LastLen < 4 || !modest ||
        !OppJumpShifted())
        return false;
    f.Pass();
    return true;
}

bool ShortWithHonourSingleton(Frame& f)
{
    if (!PartnerIsPassedHand() || ContractLevelChar() < '3' || !FirstByThisSeat(f) || f.LastLen > 3 || HCP > 19 ||
        !HasSingletonKQJ())
        return false;
    f.Pass();
    return true;
}

// The cheap raise of partner's major: the two-level contest with a three-card
// or a modest fit.
bool RaiseStaysLow(const Frame& f)
{
    const bool part = IsOvercaller() || BidderIsIntervener();
    return ContractLevelChar() == '2' &&
           (f.LastLen == 3 || (part && PartnerIsPassedHand() && PartnerHoldsContract())) && f.OppLastSuit != ' ' &&
           AdjPts <= 24 && !HasFirmStopper(false) && (LastSuitRank(f, 2) < kQueen || AdjPts <= 20);
}

// A fit for partner's major with game values: game, or the cheap raise.
bool RaisePartnersMajor(Frame& f)
{
    const bool fit = f.LastLen >= 4 || (f.LastLen == 3 && LastSuitRank(f, 2) >= kJack);
    if (!fit || AdjPts < 22 || !LastIsMajor(f) || ContractLevelChar() > '3') return false;
    Auction.NewLevel = RaiseStaysLow(f) ? '1' : '4';
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// Over their major, with partner's minor and their suit stopped.
bool NotrumpOverTheirMajor(Frame& f)
{
    if (!PartnerIsPassedHand() || TotalPts < 19 || ContractLevelChar() > '3' || f.OppFirst.Strain < 'h' ||
        f.First.Strain > 'd' || f.Agreed != 'b' || f.Last.Strain > 'd' || !HasFirmStopper(false) || !NoJumpBySide() ||
        !BalancedOr5422() || CountStoppedSuits(false) < 3)
        return false;
    f.Bid('t');
    return true;
}

bool NotrumpWithTheirFirstSuitStopped(Frame& f)
{
    if (!PartnerIsPassedHand() || f.OppFirst.Strain < 'h' || !NoJumpBySide() || HCP < 18 || HasCall(f.OppSecond) ||
        f.LastLen > 2 || f.First.Strain > 'd' || f.Agreed != 'b' || f.Last.Strain > 'd' || HasVoid() ||
        !StopsOppSuit(true) || CountStoppedSuits(false) < 3)
        return false;
    f.Bid('t');
    return true;
}

// Partner's clubs over their major, their first suit not held: back to
// the side's diamonds with a fair five-card suit.
bool DiamondsOverPartnersClubs(Frame& f)
{
    if (!PartnerIsPassedHand() || !PartnerHoldsContract() || f.OppFirst.Strain < 'h' || !NoJumpBySide() ||
        TotalPts < 16 || CallIsBlank(f.OppSecond) || f.LastLen > 2 || f.First.Strain != 'd' || f.Agreed != 'b' ||
        f.Last.Strain != 'c' || f.LongLen != 5 || RankAt(f.LongSuit, 3) < kTen || HasVoid() || HasFirmStopper(true))
        return false;
    f.Bid('d');
    return true;
}

// After the side's takeout double of their first suit: the doubled strain
// in common, this seat's own first call elsewhere.
bool TakeoutDoubleOfSecondStrain(const Frame& f)
{
    return SideMadeTakeoutDbl() && DoubledSecondStrain(f) && DoubledContract.Strain != f.First.Strain;
}

bool OwnLongSuitAfterTakeoutDouble(Frame& f)
{
    const bool roomOrNoPreempt = f.OppFirst.Level < '3' || PreemptBidder != f.OppFirst.By;
    if (NegDoubler != ' ' || f.LongLen < 6 || LongSuitScore(f.LongLen) < 9 || !PartnerIsPassedHand() ||
        f.OppFirst.Strain < 'h' || !NoJumpBySide() || !IsBetween(HCP, 16, 18) || HasCall(f.OppSecond) ||
        f.LastLen > 3 || f.Agreed != 'b' || !FirstByThisSeat(f) || !TakeoutDoubleOfSecondStrain(f) || !roomOrNoPreempt)
        return false;
    f.Bid(f.LongLetter);
    return true;
}

bool CueBidWithKingSecondLongSuit(Frame& f)
{
    const WideChar oppAgreed = OppAgreedSuit();
    if (NegDoubler != ' ' || !PartnerIsPassedHand() || f.OppFirst.Strain < 'h' || !NoJumpBySide() || AdjPts < 21 ||
        oppAgreed == 'b' || oppAgreed == f.LongLetter || RankAt(f.LongSuit, 2) != kKing ||
        !HoldsCards(f.LongLetter, 5) || OppFirstSuitCards() > 1 || ContractLevelChar() >= '4' ||
        !TakeoutDoubleOfSecondStrain(f) || f.OppFirst.Level != '1' || !NamesABidStrain(f.OppLastSuit))
        return false;
    ConsultManualIfOn();
    SetSideCallFlag();
    f.Bid(f.OppLastSuit);
    return true;
}

bool GameInPartnersSuitOverTheirRaise(Frame& f)
{
    if (!PartnerIsPassedHand() || !PartnerHoldsContract() || ContractLevelChar() != '2' || f.OppFirst.Strain < 'h' ||
        !NoJumpBySide() || AdjPts < 19 || !SideMadeTakeoutDbl() || f.LastLen < 4 || OppAgreedSuit() == 'b' ||
        OppFirstSuitCards() > 1 || NegDoubler != ' ' || f.First.Strain > 'g' || !DoubledSecondStrain(f) ||
        !OppsOvercalled() || f.OppFirst.Level != '1')
        return false;
    Auction.NewLevel = '4';
    f.AgreeAndBid(f.Last.Strain);
    MarkSideJumpBid();
    return true;
}

bool PassedPartnerOverTheirMajor(Frame& f)
{
    if (!PartnerIsPassedHand() || f.OppFirst.Strain < 'h' || !NoJumpBySide() || AdjPts > 21 ||
        LongSuitWorthKeeping(f, true))
        return false;
    f.Pass();
    return true;
}

bool PassedPartnerOverTheirNotrump(Frame& f)
{
    if (!PartnerIsPassedHand() || f.OppFirst.Strain == 'b' || f.Last.Strain > 'g' || !NoJumpBySide() || AdjPts > 21 ||
        LongSuitWorthKeeping(f, false) || !IsOneNotrump(f.OppSecond) || f.Agreed != ContractStrain())
        return false;
    f.Pass();
    return true;
}

// Partner's unforced bid over the overcall after the side's takeout double:
// with no fit and no extra values, it stands.
bool UnforcedBidStands(const Frame& f)
{
    return OppAgreedSuit() == 'b' && ContractLevelChar() >= '2' && NegDoubler == ' ' && PartnerHoldsContract() &&
           f.Agreed == 'b' && SideMadeTakeoutDbl();
}

bool PartnersBidStandsOverTheOvercall(Frame& f)
{
    if (f.LastLen > 4 || !IsCallStrainLetter(f.First.Strain) || !OppsOvercalled() || AdjPts > 21 || IsGameReached() ||
        !UnforcedBidStands(f) || !(HasCall(f.OppSecond) || f.OppFirst.Level == '2'))
        return false;
    f.Pass();
    return true;
}

bool PartnersBidStandsWithBothSuitsHeld(Frame& f)
{
    if (!PartnerIsPassedHand() || AdjPts > 21 || !UnforcedBidStands(f) || CallIsBlank(f.OppSecond) ||
        !FirstIsOwnDouble(f) || !DoubledSecondStrain(f) || !StopsOppSuit(true) || !StopsOppSuit(false))
        return false;
    f.Pass();
    return true;
}

bool PartnersBidStandsAfterOwnDouble(Frame& f)
{
    if (!PartnerIsPassedHand() || !FirstIsOwnDouble(f) || AdjPts > 21 || !UnforcedBidStands(f) ||
        CallIsBlank(f.OppSecond) || !DoubledSecondStrain(f) || f.LastLen > 4)
        return false;
    f.Pass();
    return true;
}

bool PartnersOneLevelMajorStands(Frame& f)
{
    if (!PartnerIsPassedHand() || NegDoubler != ' ' || AdjPts > 15 || OppAgreedSuit() != 'b' ||
        ContractLevelChar() != '1' || !PartnerHoldsContract() || f.Agreed != 'b' || HasCall(f.OppSecond) ||
        !FirstByThisSeat(f) || !SideMadeTakeoutDbl() || !DoubledSecondStrain(f) || f.First.Strain > 'g' ||
        !LastIsMajor(f) || f.LastLen > 5)
        return false;
    f.Pass();
    return true;
}

// Four cards in partner's suit raise it unless the hand is weak and the
// auction high or partner's negative double was minimal; five of a minor
// with 25 points.
bool RaiseWithFourCards(Frame& f)
{
    if (f.LastLen < 4) return false;
    const bool weak = AdjPts <= 18 || IsGameReached();
    const bool minimalNegativeDouble =
        IsPartnerLetter(NegDoubler) && AdjPts <= 14 && PartnerHoldsContract() && f.Agreed == ContractStrain();
    if (weak && (ContractLevelChar() >= '3' || minimalNegativeDouble)) return false;
    if (AdjPts >= 25 && (f.Last.Strain == 'c' || f.Last.Strain == 'd')) Auction.NewLevel = '5';
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// Strong with an unbid major: notrump with their suit held, else the
// major, by a jump.
bool JumpInUnbidMajor(Frame& f)
{
    const bool spades = SpadeLen >= 4 && f.OppLastSuit != 's';
    const bool hearts = HeartLen >= 4 && f.OppLastSuit != 'h';
    if (!PartnerIsPassedHand() || TotalPts < 19 || f.LongLen > 5 || f.First.Strain > 'd' || ContractLevelChar() > '2' ||
        f.LastLen > 3 || f.OppLastSuit == ' ' || !(spades || hearts))
        return false;
    WideChar strain = 's';
    if (IsBalanced() && SpadeLen < 5 && HeartLen < 5 && HasFirmStopper(false)) {
        strain = 't';
    } else if (SpadeLen < 4 || f.OppLastSuit == 's') {
        strain = 'h';
    }
    f.BidAt(ContractLevelPlus(strain > ContractStrain() ? 1 : 2), strain);
    MarkJumpShift(strain);
    return true;
}

bool RaiseAfterNegativeDouble(Frame& f)
{
    if (!IsPartnerLetter(NegDoubler) || f.Agreed != 'b' || f.LastLen < 3 || ContractLevelChar() >= '3' ||
        !PartnerHoldsContract() || AdjPts < 13)
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

bool NotrumpWithMinorAndStopper(Frame& f)
{
    if (f.LongLen > 6 || !IsMinorSuit(f.LongSuit) || ContractLevelChar() >= '3' || !StopsOppSuit(true)) return false;
    f.Bid('t');
    return true;
}

bool RaisePartnersJumpShift(Frame& f)
{
    const bool values =
        (AdjPts >= 15 && LastIsMajor(f) && f.LastLen >= 3) || (AdjPts >= 18 && !LastIsMajor(f) && f.LastLen >= 4);
    if (f.Last.Level != '3' || f.Agreed != 'b' || f.LongLen > 5 || !PartnerJumpShifted() || !values ||
        ContractLevelChar() >= '6')
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

bool WeakHandLeavesPassedPartner(Frame& f)
{
    const bool noLongSuitToShow =
        f.LongLen <= 5 || (f.LastLen >= 3 && RankAt(f.LongSuit, 2) < kJack);
    if (TotalPts > 15 || !noLongSuitToShow || !PartnerIsPassedHand()) return false;
    f.Pass();
    return true;
}

bool NotrumpWithAllSuitsHeld(Frame& f)
{
    if (!PartnerIsPassedHand() || TotalPts < 19 || ContractLevelChar() > '3' || f.Agreed != 'b' || f.Last.Strain > 'd' ||
        !NoJumpBySide() || !BalancedOr5422() || CountStoppedSuits(true) != 4)
        return false;
    f.Bid('t');
    return true;
}

bool GameInPartnersLongSuitStands(Frame& f)
{
    if ((TopOfEqualLongSuits() != f.Last.Strain && SecondFiveCardSuit() != f.Last.Strain) || !IsGameReached())
        return false;
    f.Pass();
    return true;
}

bool RaiseMajorOverTheirPreempt(Frame& f)
{
    const bool fit = f.LastLen >= 4 || (f.LastLen == 3 && RankAt(f.LongSuit, 1) >= kQueen);
    if (!IsMinorSuit(f.LongSuit) || f.OppFirst.Level != '3' || !fit || !LastIsMajor(f) || f.LongLen > 5 ||
        AdjPts < 22 || !OppsOvercalled())
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

bool PartnersThreeNotrumpStands(Frame& f)
{
    if (f.First.Strain == ' ' || NegDoubler != ' ' || !FirstByThisSeat(f) || f.Second.Level != '2' ||
        !CallIs(f.Last, '3', 't') || !IsBetween(HCP, 16, 21) || !PartnerIsPassedHand() || !OppsOvercalled() ||
        HasCall(f.OppSecond) || HasVoid() || HasSingleton() || IsMajorSuit(f.LongSuit))
        return false;
    f.Pass();
    return true;
}

bool NotrumpWithOwnFiveCardSuit(Frame& f)
{
    const bool held = (f.OppFirst.Strain == ' ' && HasCall(f.OppFirst) && StopsOppSuit(false)) ||
                      (f.OppFirst.Strain != ' ' && StopsOppSuit(true));
    if (f.LongLen != 5 || NegDoubler != ' ' || ContractLevelChar() >= '4' || TotalPts < 19 ||
        f.First.Strain != f.LongLetter || !held || HasVoid() || HasSingleton())
        return false;
    f.Bid('t');
    return true;
}

bool PartnersFiveLevelBidOverWeakTwo(Frame& f)
{
    if (!FirstIsOwnDouble(f) || NegDoubler != ' ' || !OppOpenedWeakNotStrongTwo() || f.Last.Level != '5' ||
        f.LastLen < 3)
        return false;
    f.Pass();
    return true;
}

bool PartnersThreeLevelBidStands(Frame& f)
{
    if (f.First.Strain == 'b' || !FirstByThisSeat(f) || NegDoubler != ' ' || f.Second.Level != '1' ||
        f.Last.Level != '3' || ContractStrain() <= f.Last.Strain || HCP > 21 || !PartnerIsPassedHand() ||
        !OppsOvercalled() || CallIsBlank(f.OppSecond) || HasVoid() || HasSingleton() || IsMajorSuit(f.LongSuit))
        return false;
    f.Pass();
    return true;
}

// Hands without one long suit, or weak ones at the three level.

bool SpadesAfterNegativeDouble(Frame& f)
{
    if (!IsPartnerLetter(NegDoubler) || f.First.Strain > 'd' || f.OppFirst.Strain > 'd' || f.Last.Strain != 'h' ||
        f.LastLen > 2 || SpadeLen < 3 || f.OppLastSuit == 's')
        return false;
    f.Bid('s');
    return true;
}

bool MajorOverTheirMajorAfterNegativeDouble(Frame& f)
{
    if (!IsPartnerLetter(NegDoubler) || ContractLevelChar() >= '4' || f.First.Strain > 'd' || f.OppFirst.Strain <= 'd' ||
        f.Last.Strain >= f.First.Strain || f.LastLen > 2 || LenInSideFirstBidSuit() < 4)
        return false;
    f.AgreeAndBid(f.OppFirst.Strain == 'h' ? 's' : 'h');
    return true;
}

bool RaiseAgreedAfterNegativeDouble(Frame& f)
{
    if (!IsPartnerLetter(NegDoubler) || f.Agreed == 'b' || !FirstByThisSeat(f) || f.Last.Level != '3' ||
        f.LastLen < 4 || ContractLevelChar() >= '4' || !PartnerHoldsContract() || AdjPts < 12 ||
        f.OppFirst.Strain != f.OppSecond.Strain)
        return false;
    f.Bid(f.Last.Strain);
    return true;
}

bool CueBidTheirSuitWithFit(Frame& f)
{
    const bool fit = f.LastLen >= 4 || (f.LastLen == 3 && LastSuitRank(f, 1) >= kQueen);
    if (IsGameReached() || NegDoubler != ' ' || f.Agreed != 'b' || !FirstByThisSeat(f) || f.Last.Level != '3' || !fit ||
        !PartnerHoldsContract() || !NamesABidStrain(f.OppFirst.Strain) || AdjPts < 20 || f.LongLen > 5 ||
        HasCall(f.OppSecond) || !StopsOppSuit(true))
        return false;
    f.Bid(f.OppFirst.Strain);
    SetSideCallFlag();
    SetSideFlag(true);
    ConsultManualIfOn();
    return true;
}

bool OtherMajorAfterNegativeDouble(Frame& f)
{
    const WideChar other = OtherMajor();
    if (IsGameReached() || !IsPartnerLetter(NegDoubler) || f.Agreed != 'b' || !FirstByThisSeat(f) ||
        f.Last.Level != '4' || f.LastLen > 3 || !PartnerHoldsContract() || f.OppFirst.Strain != f.OppSecond.Strain ||
        ContractStrain() >= f.OppFirst.Strain || f.OppFirst.Strain < 'h' || AdjPts < 13 || f.LongLen > 5 ||
        !StopsOppSuit(true) || StrainLength(other, 0) < 4)
        return false;
    f.Bid(other);
    return true;
}

bool NoLongSuitPasses(Frame& f)
{
    f.Pass();
    return true;
}

// The strain chain for the rest: a strain is chosen, or one of the weak
// passes ends the turn.
enum class Choice { None, Strain, PassEnds };

Choice NotrumpWithSecondMinor(Frame& f, WideChar& s)
{
    const WideChar second = SecondFiveCardSuit();
    if (second == '0' || second > 'g' || LenInSideFirstBidSuit() >= 6 || f.Second.Level != '2' ||
        ContractLevelChar() > '2' || HCP < (IsConvOn("ACOLF") ? 17 : 18) || HasCall(f.OppSecond) ||
        !HasFirmStopper(true) || HasVoid() || !PartnerIsPassedHand() || !OppsOvercalled())
        return Choice::None;
    s = 't';
    return Choice::Strain;
}

Choice SecondFiveCardSuitChosen(Frame&, WideChar& s)
{
    const WideChar second = SecondFiveCardSuit();
    if (second == '0') return Choice::None;
    s = second;
    return Choice::Strain;
}

Choice NewSuitAfterStrongTwo(Frame&, WideChar& s)
{
    if (!IsConvOn("ACOLF") || !SideOpenedStrongTwo()) return Choice::None;
    const WideChar suit = NewBiddableSuit();
    if (suit == 'b') return Choice::None;
    s = suit;
    return Choice::Strain;
}

Choice NotrumpWithLongMinorOverTheirDouble(Frame& f, WideChar& s)
{
    const bool held = StopsOppSuit(false) || !HoldsCards(f.OppSecond.Strain, 3);
    if (TotalPts < 22 || !FirstByThisSeat(f) || f.First.Strain != f.LongLetter || f.Second.Level != '2' ||
        !OppMadeTakeoutDbl() || NegDoubler != ' ' || HasVoid() || HasSingleton() || !IsMinorSuit(f.LongSuit) ||
        !IsBetween(f.LongLen, 6, 7) || CallIsBlank(f.OppSecond) || f.OppSecond.Strain == 't' || !held)
        return Choice::None;
    s = 't';
    return Choice::Strain;
}

Choice TheirHighContractStands(Frame& f, WideChar&)
{
    const WideChar by = ContractByLetter();
    if (ContractLevelChar() <= '4' || IsPartnerLetter(by) || by == 'D' || by == BidLetter || HCP > 17 ||
        by != f.OppSecond.By)
        return Choice::None;
    return Choice::PassEnds;
}

// Partner's major stands over the side's takeout double when this seat's
// long suit is a minor and their suit is another.
bool PartnersMajorAfterTakeoutDouble(const Frame& f)
{
    return PartnerHoldsContract() && IsMinorSuit(f.LongSuit) && ContractStrain() != f.OppLastSuit && LastIsMajor(f) &&
           SideMadeTakeoutDbl() && NegDoubler == ' ' && f.OppFirst.Strain != f.Last.Strain;
}

Choice PartnersFourLevelMajorStands(Frame& f, WideChar&)
{
    if (ContractLevelChar() != '4' || HCP > 17 || f.OppSecond.Level >= '4' || f.LastLen < 4 ||
        !PartnersMajorAfterTakeoutDouble(f))
        return Choice::None;
    return Choice::PassEnds;
}

Choice PartnersMajorWithoutFitStands(Frame& f, WideChar&)
{
    if (ContractLevelChar() < '3' || HCP > 16 || HasCall(f.OppSecond) || f.LastLen > 3 ||
        !PartnersMajorAfterTakeoutDouble(f))
        return Choice::None;
    return Choice::PassEnds;
}

Choice TheirGameOverPassedPartnerStands(Frame& f, WideChar&)
{
    if (!PartnerIsPassedHand() || ContractLevelChar() < '4' || PartnerHoldsContract() || AdjPts > 22 ||
        CallIsBlank(f.OppSecond) || LastIsMajor(f) || f.LastLen > 3 || !OppsOvercalled() || NegDoubler != ' ' ||
        f.OppFirst.Strain == f.Last.Strain)
        return Choice::None;
    return Choice::PassEnds;
}

Choice OvercallersMajorRaised(Frame& f, WideChar& s)
{
    const bool fit = f.LastLen >= 4 || (f.LastLen == 3 && LastSuitRank(f, 1) >= kQueen);
    const bool held = StopsOppSuit(false) || !HoldsCards(f.OppSecond.Strain, 3);
    if (!fit || !PartnerIsPassedHand() || ContractLevelChar() != '2' || !PartnerHoldsContract() || AdjPts < 19 ||
        !LastIsMajor(f) || !IsMinorSuit(f.LongSuit) || f.LongLen > 7 || !IsOvercaller() || !SideMadeTakeoutDbl() ||
        NegDoubler != ' ' || f.OppFirst.Strain != f.OppSecond.Strain || f.OppFirst.By != f.OppSecond.By || !held)
        return Choice::None;
    SetSideAgreedSuit(f.Last.Strain);
    s = f.Last.Strain;
    return Choice::Strain;
}

Choice LongSuitChosen(Frame& f, WideChar& s)
{
    s = f.LongLetter;
    return Choice::Strain;
}

using StrainRule = Choice (*)(Frame&, WideChar&);
constexpr StrainRule kStrainRules[] = {
    NotrumpWithSecondMinor,           SecondFiveCardSuitChosen,        NewSuitAfterStrongTwo,
    NotrumpWithLongMinorOverTheirDouble, TheirHighContractStands,      PartnersFourLevelMajorStands,
    PartnersMajorWithoutFitStands,    TheirGameOverPassedPartnerStands, OvercallersMajorRaised,
    LongSuitChosen,
};

// A strong hand jumps below game: a level above the cheapest counted from
// partner's strain, marked as a jump shift in notrump and a jump bid else.
void BidChosenStrain(Frame& f, WideChar strain)
{
    if (TotalPts >= 21 && ContractLevelChar() <= '3') {
        Auction.NewLevel = ContractLevelPlus(strain > f.Last.Strain ? 1 : 2);
        if (strain == 't') {
            MarkJumpShift(strain);
        } else {
            MarkSideJumpBid();
        }
    }
    f.Bid(strain);
}

// Returns true when a weak pass ends the turn.
bool StrainChain(Frame& f)
{
    for (StrainRule rule : kStrainRules) {
        WideChar strain = 'b';
        const Choice c = rule(f, strain);
        if (c == Choice::PassEnds) {
            f.Pass();
            return true;
        }
        if (c == Choice::Strain) {
            BidChosenStrain(f, strain);
            return false;
        }
    }
    return false;
}

using Rule = RuleOf<Frame>;
constexpr Rule kFirstRules[] = {
    LongMajorAfterOwnDouble,
    TheirSuitRebidAfterPassedPartner,
    CueBidWithFourAces,
    PassedPartnersThreeLevelBidAfterOwnDouble,
    PassedPartnerOverTheirJumpShift,
    ShortWithHonourSingleton,
    RaisePartnersMajor,
    NotrumpOverTheirMajor,
    NotrumpWithTheirFirstSuitStopped,
    DiamondsOverPartnersClubs,
    OwnLongSuitAfterTakeoutDouble,
    CueBidWithKingSecondLongSuit,
    GameInPartnersSuitOverTheirRaise,
    PassedPartnerOverTheirMajor,
    PassedPartnerOverTheirNotrump,
    PartnersBidStandsOverTheOvercall,
    PartnersBidStandsWithBothSuitsHeld,
    PartnersBidStandsAfterOwnDouble,
    PartnersOneLevelMajorStands,
    RaiseWithFourCards,
    JumpInUnbidMajor,
    RaiseAfterNegativeDouble,
    NotrumpWithMinorAndStopper,
    RaisePartnersJumpShift,
    WeakHandLeavesPassedPartner,
    NotrumpWithAllSuitsHeld,
    GameInPartnersLongSuitStands,
    RaiseMajorOverTheirPreempt,
    PartnersThreeNotrumpStands,
    NotrumpWithOwnFiveCardSuit,
    PartnersFiveLevelBidOverWeakTwo,
    PartnersThreeLevelBidStands,
};

constexpr Rule kNoLongSuitRules[] = {
    SpadesAfterNegativeDouble, MajorOverTheirMajorAfterNegativeDouble, RaiseAgreedAfterNegativeDouble,
    CueBidTheirSuitWithFit,    OtherMajorAfterNegativeDouble,         NoLongSuitPasses,
};

template <std::size_t N>
bool FirstThatDecides(const Rule (&rules)[N], Frame& f)
{
    for (Rule rule : rules)
        if (rule(f)) return true;
    return false;
}

} // namespace

bool AfterOwnSecondDoubleRules(CompetitiveFourthCallFrame& f)
{
    Auction.NewLevel = '1';
    if (FirstThatDecides(kFirstRules, f)) return false;
    const bool noLongSuit = f.LongSuit == 0 && TopOfEqualLongSuits() == '0';
    if (noLongSuit || (TotalPts <= 15 && ContractLevelChar() >= '3')) {
        FirstThatDecides(kNoLongSuitRules, f);
        return false;
    }
    return StrainChain(f);
}

} // namespace kestrix::responder_rebid
