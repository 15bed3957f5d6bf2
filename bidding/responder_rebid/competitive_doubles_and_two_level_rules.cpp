// The competitive fourth call's main chain, second part, first group:
// the answers to partner's negative double, the double of their high
// contract after this seat's splinter, the side's two-level sequences
// (the raise of partner's repeated major, the passes of a minimum hand,
// the weak-two raises), slam moves with an agreed strain, and the raise or
// notrump over their suit in a support-double sequence.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/response_marks.h"
#include "bidding/common/rule_module.h"
#include "bidding/responder_rebid/competitive_main_chain_second_part.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/double_predicates.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = CompetitiveFourthCallFrame;

bool SameBidderFirstAndSecond(const Frame& f) { return f.First.By == f.Second.By; }
// Partner's negative double of their two-level suit after the side's
// double: the double this seat now answers.
bool PartnersNegativeDoubleAtTwo(const Frame& f)
{
    return IsPartnerLetter(NegDoubler) && f.Last.Level == '2' && f.Last.By == 'D' && SideMadeTakeoutDbl() &&
           f.Second.By == 'D';
}

// Their doubled two-level minor contract: a three-card major, spades first
// when not shorter than hearts; else the pass, which stands.
bool MajorOverTheirDoubledMinor(Frame& f)
{
    if (!PartnersNegativeDoubleAtTwo(f) || !ContractDoubled() || f.OppFirst.Strain > 'd') return false;
    if (SpadeLen >= 3 && SpadeLen >= HeartLen && f.OppLastSuit != 's') {
        f.Bid('s');
    } else if (HeartLen >= 3 && f.OppLastSuit != 'h') {
        f.Bid('h');
    } else {
        f.PassAndEnd();
    }
    return true;
}

// The answer to partner's negative double is the call, except over their
// conventional 2NT.
bool AnswerNegativeDoubleAtTwo(Frame& f)
{
    if (!PartnersNegativeDoubleAtTwo(f) ||
        (IsEnemyConvOn("ModernTkOutResponseF") && CallIs(f.OppSecond, '2', 't')))
        return false;
    return AnswerNegativeDoubleAsTheCall(f);
}

// After this seat's splinter they outbid the side above game: the penalty
// double. Only their undoubled contract is doubled: partner's is never, and
// a doubled one would be redoubled.
bool DoubleTheirContractAfterSplinter(Frame& f)
{
    if (ContractLevelChar() <= '4' || !OpponentsHoldUndoubled() || SplinterBid.Bidder != BidLetter) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    StoreSideFourthBid();
    f.BidReady = true;
    f.CallMade = true;
    return true;
}

// Partner repeated the second suit, a major, at the three level: the raise.
bool RaisePartnersRepeatedMajor(Frame& f)
{
    const bool theyDoubledIt =
        ContractStrain() == f.Last.Strain && ContractDoubled() && OppPenaltyDoubled();
    if (AdjPts < 13 || f.Agreed != 'b' || f.Last.Level != '3' || !SameBidderFirstAndSecond(f) || f.LastLen < 2 ||
        f.Last.Strain < 'h' || f.Second.Strain != f.Last.Strain || f.Second.By != f.Last.By || theyDoubledIt)
        return false;
    Auction.NewLevel = '1';
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// The passed partner's 2NT over their overcall of the side's second suit:
// a minimum without a long suit or a void passes.
bool PassPartnersTwoNotrump(Frame& f)
{
    if (f.OppFirst.Strain != f.Second.Strain || !SameBidderFirstAndSecond(f) || !PartnerIsPassedHand() ||
        !OppsOvercalled() || !CallIs(f.Last, '2', 't') || ContractLevelChar() != '2' || !PartnerHoldsContract() ||
        HCP > 22 || f.LongLen > 6 || HasVoid())
        return false;
    f.Pass();
    return true;
}

bool PassPartnersTwoLevelSuit(Frame& f)
{
    if (!SameBidderFirstAndSecond(f) || !PartnerIsPassedHand() || !LhoIsPassedHand() || !OppsOvercalled() ||
        !HasCall(f.OppSecond) || f.Last.Level != '2' || f.Last.Strain >= 't' || ContractLevelChar() != '2' ||
        !PartnerHoldsContract() || HCP > 18 || f.LongLen > 6 || HasVoid())
        return false;
    f.Pass();
    return true;
}

// The passed partner's two-level raise over their takeout double, a third
// seat having entered: the pass without game values.
bool PassRaiseOverTheirTakeoutDouble(Frame& f)
{
    if (!IsConvOn("TwoWeakBidF") || f.Agreed != f.Last.Strain || !PartnerIsPassedHand() || !OppMadeTakeoutDbl() ||
        Intervener == '0' || Intervener == BidLetter || IsPartnerLetter(Intervener) || f.Last.Level != '2' ||
        ContractLevelChar() > '2' || AdjPts > 21)
        return false;
    f.Pass();
    return true;
}

// The passed partner's two-level major: game with a big hand over partner's
// weak two, else the raise.
bool RaisePassedPartnersTwoLevelMajor(Frame& f)
{
    if (!IsConvOn("TwoWeakBidF") || !PartnerIsPassedHand() || !SideHasNoOvercaller() || f.Last.Strain < 'h' ||
        f.Last.Level != '2' || ContractLevelChar() > '3' || AdjPts < 19)
        return false;
    if (AdjPts >= 22 && ContractLevelChar() == '2' && MadeByPartner(f.First)) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// At game after partner's splinter, redoubled: six cards in the agreed major
// go on.
bool AgreedMajorAfterRedoubledSplinter(Frame& f)
{
    if (ContractLevelChar() >= '5' || !IsGameReached() || !f.SideFlag || f.Agreed < 'h' || f.Last.By != 'Z' ||
        !IsPartnerLetter(SplinterBid.Bidder) || !FirstByThisSeat(f) || RankAt(SideAgreedSuitNum(), 6) == 0)
        return false;
    f.Bid(f.Agreed);
    return true;
}

// A long suit, or two equal ones with six in the first bid, a fine new suit
// beside it and the aces: six of the agreed strain.
bool SixWithTwoLongSuitsAndAces(Frame& f)
{
    const i32 firstSuit = SideFirstBidSuit();
    const bool length = f.LongLen == 7 || (TopOfEqualLongSuits() != '0' && IsSuit(firstSuit) && HandSuitLen(firstSuit) >= 6);
    if (!AcesForSlamWithTrumpKing() || f.Agreed == 'b' || !length) return false;
    const WideChar newSuit = NewBiddableSuit();
    if (newSuit == 'b' || newSuit == f.Second.Strain || !HoldsCards(newSuit, 5)) return false;
    f.BidAt('6', f.Agreed);
    return true;
}

// Partner's splinter with a lead-directing double in force and the cue-bid
// mark: the cheapest cue bid at or below the agreed strain.
bool CueBidAfterSplinterAndLeadDouble(Frame& f)
{
    if (!IsPartnerLetter(SplinterBid.Bidder) || !LeadDirDbl || f.Agreed == f.Last.Strain || !SideCueBid()) return false;
    WideChar cue = ChooseCueBid(false, true);
    if (cue == '0' || cue > f.Agreed) cue = f.Agreed;
    // With no agreed strain to fall back on the cue bid names nothing: the
    // rule decides nothing then.
    if (!NamesABidStrain(cue)) return false;
    f.BidAt('1', cue);
    return true;
}

// After this seat's takeout double, the passed partner's four-level minor:
// a big hand with six of it goes on.
bool RaisePassedPartnersFourLevelMinor(Frame& f)
{
    if (!PartnerHoldsContract() || f.Agreed != ContractStrain() || ContractLevelChar() != '4' || f.Agreed >= 'e' ||
        AdjPts < 25 || f.LastLen < 6 || !PartnerIsPassedHand() || !FirstIsOwnDouble(f) || !SideMadeTakeoutDbl())
        return false;
    f.Bid(f.Agreed);
    return true;
}

// This seat bid two suits, the second at the two level, and partner raised:
// the side's two suits, agreed since.
bool OwnTwoSuitsAgreed(const Frame& f)
{
    return f.First.Strain != f.Second.Strain && SameBidderFirstAndSecond(f) && f.Agreed != 'b' &&
           f.Second.Level == '2';
}

// A singleton in their first suit, the values and the aces: the ace ask.
bool AceAskWithSingletonInTheirSuit(Frame& f)
{
    const i32 aces = CountAces();
    const bool acesHeld = aces >= 2 || (aces == 1 && f.Agreed != 'c' && HasTrumpKing());
    if (!OwnTwoSuitsAgreed(f) || f.LastLen < 5 || AdjPts < 19 || f.OppLastSuit == ' ' ||
        SuitOfLength(1) != f.OppFirst.Strain || !(AdjPts >= 22 || (!HasSingletonKQJ() && !PartnerIsPassedHand())) ||
        !acesHeld || HasVoid() || ContractLevelChar() > '4' || !(!SideMadeTakeoutDbl() || CallIsBlank(f.OppSecond)))
        return false;
    StartAceAsk(f.BidReady, f.Strain);
    return true;
}

// Partner's two-level raise of the minor, their suit stopped: 3NT, marked
// as a jump shift.
bool ThreeNotrumpOverRaisedMinor(Frame& f)
{
    if (f.First.Strain == f.Second.Strain || !SameBidderFirstAndSecond(f) || (f.Agreed != 'c' && f.Agreed != 'd') ||
        f.Second.Level != '2' || f.LastLen > 6 || HCP < 19 || ContractLevelChar() != '2' || HasCall(f.OppSecond) ||
        !PartnerHoldsContract() || f.Agreed != ContractStrain() || ContSuitCheckF || !StopsOppSuit(true) || HasVoid())
        return false;
    MarkJumpShift('t');
    f.BidAt('3', 't');
    return true;
}

// The hands that hold back in the agreed strain: a minimum over their suit
// after the side's long suit over 1NT, or the passed partner's minor raise
// over their takeout double, with neither of their suits stopped.
bool AgreedStrainHeldBack(const Frame& f)
{
    const bool afterLongSuitOverNotrump = AdjPts <= 18 && ContSuitCheckF && f.OppFirst.Strain != f.OppLastSuit;
    const bool passedPartnersMinor = PartnerIsPassedHand() && AdjPts <= 15 && f.Agreed != f.Second.Strain &&
                                     f.Second.Strain < 'h' && f.First.Strain > 'g' && OppMadeTakeoutDbl();
    return PartnerHoldsContract() && f.Agreed == ContractStrain() && (afterLongSuitOverNotrump || passedPartnersMinor) &&
           !StopsOppSuit(true) && !StopsOppSuit(false);
}

// Partner raised one of this seat's two suits, five cards in partner's
// last suit: on to the agreed strain with the values, below game.
bool AgreedStrainWithValues(Frame& f)
{
    const bool values = f.Agreed >= 'h' ? AdjPts >= 15 : AdjPts >= 18;
    const bool theyOutbidSecondSuit =
        AdjPts <= 15 && f.OppSecond.Strain == f.Second.Strain && f.OppSecond.Level < f.Second.Level;
    if (!OwnTwoSuitsAgreed(f) || f.LastLen < 5 || !values || IsGameReached() || theyOutbidSecondSuit ||
        AgreedStrainHeldBack(f))
        return false;
    f.Bid(f.Agreed);
    return true;
}

// Over their weak two, pushed to four of their suit: the agreed strain.
bool AgreedStrainOverTheirWeakTwo(Frame& f)
{
    const WideChar by = ContractByLetter();
    if (AdjPts < 17 || !OppOpenedWeakTwo() || f.Agreed == 'b' || by == 'D' || by == BidLetter || IsPartnerLetter(by) ||
        ContractLevelChar() != '4')
        return false;
    f.Bid(f.Agreed);
    return true;
}

// Four cards in partner's last suit and the values, low in the auction:
// the raise, agreed.
bool RaisePartnersSuitLow(Frame& f)
{
    if (f.Agreed != 'b' || f.LastLen < 4 || ContractLevelChar() >= '3' || AdjPts < 15 ||
        !(ContractStrain() != f.OppLastSuit || !PartnerHoldsContract()))
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// Partner's cue bid of their one- or two-level suit, this seat's suit
// repeated by the side since, without support doubles.
bool CueBidOfTheirSuitAfterRepeat(const Frame& f, const TCallRec& third)
{
    return f.Last.Strain == f.OppFirst.Strain && f.OppFirst.Level < '3' && CallIsBlank(f.OppSecond) &&
           !IsConvOn("SupportDbF") && third.By == f.Second.By && third.Strain == f.Last.Strain;
}

// The opener's own suit, agreed, with a minimum: the pass.
bool MinimumOpenerOfAgreedSuit(const Frame& f)
{
    return f.Last.Strain == f.First.Strain && f.Agreed == f.First.Strain && FirstByThisSeat(f);
}

bool PassMinimumOverPartnersCueBid(Frame& f)
{
    TCallRec third = kEmptyCall;
    SideThirdBid(third);
    const bool minimum = f.Agreed >= 'h' ? AdjPts <= 12 : AdjPts <= 15;
    if (!CueBidOfTheirSuitAfterRepeat(f, third) || !MinimumOpenerOfAgreedSuit(f) || !minimum) return false;
    f.Pass();
    return true;
}

// Otherwise over partner's cue bid: notrump with their first suit stopped,
// else the side's second strain, agreed.
bool NotrumpOrSecondStrainOverPartnersCueBid(Frame& f)
{
    TCallRec third = kEmptyCall;
    SideThirdBid(third);
    if (!CueBidOfTheirSuitAfterRepeat(f, third) || (MinimumOpenerOfAgreedSuit(f) && AdjPts <= 15)) return false;
    if (StopsOppSuit(true)) {
        f.Bid('t');
        return true;
    }
    // A second call that names no strain gives no bid: the rule decides
    // nothing then.
    if (!NamesABidStrain(f.Second.Strain)) return false;
    f.AgreeAndBid(f.Second.Strain);
    return true;
}

// Partner's 3NT facing this seat's long suit with a void, the passed
// partner's game: the long suit, unless one of the two hands that leave it.
bool LongSuitLeftInNotrump(const Frame& f)
{
    const i32 theirSuit = OppFirstBidSuit();
    const bool shortWithoutAce = LengthOf(theirSuit) <= 1 && RankAt(theirSuit, 1) != kAce;
    const bool majorOverTheirOneLevel = f.LongLen == 6 && HCP >= 16 && f.OppFirst.Level == '1' &&
                                        CallIsBlank(f.OppSecond) && SideJumpBid() && f.First.Strain >= 'h' &&
                                        OppsOvercalled() && shortWithoutAce;
    if (majorOverTheirOneLevel) return true;
    if (f.LongLen != 6 || HCP > 18 || f.OppFirst.Level < '2' || !CallIsBlank(f.OppSecond) ||
        f.First.Strain > 'g' || !OppsOvercalled() || f.OppFirst.Strain < 'h' || !shortWithoutAce)
        return false;
    const WideChar four = NewFourCardSuit();
    return four != 'b' && four != f.First.Strain && four <= 'g';
}

bool LongSuitOverPartnersThreeNotrump(Frame& f)
{
    if (f.Second.By != f.First.By || !MadeByPartner(f.Last) || !FirstByThisSeat(f) || !CallIs(f.Last, '3', 't') ||
        AdjPts < 20 || f.LongLen < 6 || RankAt(f.LongSuit, 1) < kJack || !HasVoid() || !PartnerIsPassedHand() ||
        LongSuitLeftInNotrump(f))
        return false;
    f.Bid(f.LongLetter);
    return true;
}

using Rule = RuleOf<Frame>;
constexpr Rule kRules[] = {
    MajorOverTheirDoubledMinor,
    AnswerNegativeDoubleAtTwo,
    DoubleTheirContractAfterSplinter,
    RaisePartnersRepeatedMajor,
    PassPartnersTwoNotrump,
    PassPartnersTwoLevelSuit,
    PassRaiseOverTheirTakeoutDouble,
    RaisePassedPartnersTwoLevelMajor,
    AgreedMajorAfterRedoubledSplinter,
    SixWithTwoLongSuitsAndAces,
    CueBidAfterSplinterAndLeadDouble,
    RaisePassedPartnersFourLevelMinor,
    AceAskWithSingletonInTheirSuit,
    ThreeNotrumpOverRaisedMinor,
    AgreedStrainWithValues,
    AgreedStrainOverTheirWeakTwo,
    RaisePartnersSuitLow,
    PassMinimumOverPartnersCueBid,
    NotrumpOrSecondStrainOverPartnersCueBid,
    LongSuitOverPartnersThreeNotrump,
};

} // namespace

bool CompetitiveDoublesAndTwoLevelRules(CompetitiveFourthCallFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::responder_rebid
