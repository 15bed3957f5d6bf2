// The competitive fourth call's main chain, second part, last group:
// partner's notrump and new suits over their interference, the preference
// at the four level, the opener's minor back over partner's double, the
// raises of partner's minor over their intermediate overcall, the other
// major after the side's double, the side's strong two over their bids,
// and the last raises, notrump bids and slam bids over their overcall.
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/rule_module.h"
#include "bidding/responder_rebid/competitive_main_chain_second_part.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "bidding/common/reads.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = CompetitiveFourthCallFrame;

bool LastIsMinor(const Frame& f) { return f.Last.Strain == 'c' || f.Last.Strain == 'd'; }

// Partner's notrump over their suit, the others held: notrump, jumping to
// three over a one-level contract.
bool NotrumpOverPartnersNotrump(Frame& f)
{
    if (f.Agreed != 'b' || TotalPts < 19 || f.Last.Strain != 't' || f.Last.Level == '3' || !PartnerHoldsContract() ||
        f.OppLastSuit == ' ' || !OtherMajorMinorStopped() || HasVoid())
        return false;
    if (ContractLevelChar() == '1') {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    f.Bid('t');
    return true;
}

// Partner's four-level new suit below game, the other suits held: the long
// suit, else partner's second suit (a major with three cards over a minor)
// or this seat's first, else partner's new suit; agreed unless the long suit.
bool ChoiceOverPartnersFourLevelNewSuit(Frame& f)
{
    if (f.Agreed != 'b' || f.Last.By != f.Second.By || f.Last.Strain == f.Second.Strain || f.Second.Strain == 't' ||
        HCP < 13 || f.Last.Level != '4' || IsGameReached() || !PartnerHoldsContract() || f.OppLastSuit == ' ' ||
        !OtherMajorMinorStopped() || HasVoid())
        return false;
    if (f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 10 && f.LongLetter > f.Last.Strain) {
        f.Bid(f.LongLetter);
        return true;
    }
    WideChar strain = f.Last.Strain;
    if (LenInSideSecondBidSuit() > f.LastLen - 2)
        strain = LastIsMinor(f) && f.Second.Strain >= 'h' && HoldsCards(f.Second.Strain, 3) ? f.Second.Strain
                                                                                           : f.First.Strain;
    // This seat's first call a double names no strain: the rule decides
    // nothing then.
    if (!NamesABidStrain(strain)) return false;
    f.AgreeAndBid(strain);
    return true;
}

// Partner's two-level new major, the passed partner: the raise with four.
bool RaisePassedPartnersNewMajor(Frame& f)
{
    if (f.Agreed != 'b' || f.Last.Strain < 'h' || f.Last.By != f.Second.By || f.Last.Strain == f.Second.Strain ||
        f.Second.Strain == 't' || HCP < 13 || f.Last.Level >= '3' || !PartnerHoldsContract() || f.LastLen < 4 ||
        !PartnerIsPassedHand())
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// Partner's new minor over their three-level raise: back to partner's
// second suit, a major, with support.
bool PreferenceToPartnersMajorOverTheirRaise(Frame& f)
{
    const bool support = HoldsCards(f.Second.Strain, 3) ||
                         (LengthOfStrain(f.Second.Strain) == 2 && TopRankOfStrain(f.First.Strain) >= kQueen);
    if (f.Agreed != 'b' || f.Last.Strain >= 'h' || f.OppSecond.Level != '3' || f.Last.Strain == f.OppSecond.Strain ||
        OppAgreedSuit() == 'b' || f.Last.By != f.Second.By || f.Last.Strain == f.Second.Strain ||
        f.Second.Strain == 't' || HCP < 13 || f.Last.Level >= '5' || !PartnerHoldsContract() || f.LastLen > 4 ||
        f.Second.Strain < 'h' || !support || PartnerIsPassedHand())
        return false;
    f.AgreeAndBid(f.Second.Strain);
    return true;
}

// The passed partner's agreed major over their takeout double and their
// three-level bid, partner outbid: the agreed major with a big hand.
bool AgreedMajorOverTheirThreeLevelBid(Frame& f)
{
    if (f.Agreed < 'h' || f.Agreed != f.Last.Strain || f.OppSecond.Level != '3' ||
        f.Last.Strain == f.OppSecond.Strain || OppAgreedSuit() != 'b' || f.Last.By == f.Second.By ||
        f.Last.Strain == f.Second.Strain || f.Second.Strain == 't' || AdjPts < 22 || f.Last.Level > '3' ||
        PartnerHoldsContract() || f.LastLen < 5 || !PartnerIsPassedHand() || !OppMadeTakeoutDbl())
        return false;
    f.Bid(f.Agreed);
    return true;
}

// Partner's own new call, holding the contract, after this seat's first.
bool PartnersContractAfterOwnFirst(const Frame& f)
{
    return MadeByPartner(f.Last) && FirstByThisSeat(f) && PartnerHoldsContract();
}

// Partner doubled and then bid their suit: the opener's long minor.
bool OpenersMinorOverPartnersCueBid(Frame& f)
{
    if (f.LongLen < 5 || f.LongLetter > 'g' || f.LongLetter != f.First.Strain || !MadeByPartner(f.Last) ||
        !FirstByThisSeat(f) || f.Last.Strain == f.First.Strain || OppPenaltyDoubled() || !PartnerHoldsContract() ||
        !IsPartnerLetter(Doubler) || !(f.Last.Strain == f.OppSecond.Strain || f.Last.Strain == f.OppLastSuit))
        return false;
    f.Bid(f.LongLetter);
    return true;
}

// Partner's four-level minor, headed by the queen or better here, over
// their bids after this seat's first suit.
bool PartnersFourLevelMinor(const Frame& f)
{
    return PartnersContractAfterOwnFirst(f) && !OppPenaltyDoubled() && f.First.Strain != f.Second.Strain &&
           ContractLevelChar() == '4' && f.Last.Strain < 'h' && LastSuitRank(f, 1) >= kQueen;
}

// The same over their intermediate overcall of this seat's major, partner
// a passed hand.
bool PassedPartnersMinorOverIntermediateOvercall(const Frame& f)
{
    return PartnerIsPassedHand() && f.First.Strain >= 'h' && PartnersFourLevelMinor(f) &&
           IsEnemyConvOn("int_OvercallF");
}

bool RaisePassedPartnersMinorWithValues(Frame& f)
{
    if (!PassedPartnersMinorOverIntermediateOvercall(f) || AdjPts < 22 || f.LastLen < 3 || HasCall(f.OppSecond) ||
        f.OppFirst.Level != '3')
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

bool RaisePassedPartnersMinorWithFive(Frame& f)
{
    if (!PassedPartnersMinorOverIntermediateOvercall(f) || AdjPts < 20 || f.LastLen < 5 ||
        f.OppSecond.By != f.OppFirst.By)
        return false;
    f.Bid(f.Last.Strain);
    return true;
}

// They bid the side's second suit above it: partner's four-level minor
// raised with five.
bool RaisePartnersMinorOverTheirSecondSuitBid(Frame& f)
{
    if (PartnerIsPassedHand() || AdjPts < 16 || f.LastLen < 5 || f.OppSecond.Strain != f.Second.Strain ||
        f.Second.Level >= f.OppSecond.Level || !PartnersFourLevelMinor(f) || !OppsOvercalled())
        return false;
    f.Bid(f.Last.Strain);
    return true;
}

// Partner's double of their two-level major over their overcall: the other
// major with a fit for the side's second suit.
bool OtherMajorAfterPartnersDouble(Frame& f)
{
    const TCallRec& c = CurrentContract();
    const bool sameCell = c.Level == f.Last.Level && c.Strain == f.Last.Strain && c.By == f.Last.By;
    const WideChar other = OtherMajor();
    if (NegDoubler != ' ' || f.Last.Level > '2' || AdjPts < 15 || !FirstByThisSeat(f) || f.Last.By != 'D' ||
        f.Last.Strain < 'h' || !OppsOvercalled() || !(sameCell || (c.Level == '3' && c.Strain < other)) ||
        !HoldsCards(f.Second.Strain, 2) || TopRankOfStrain(f.Second.Strain) < kKing)
        return false;
    f.Bid(other);
    return true;
}

// The side's strong two, their suit raised past partner's: a big hand's
// second five-card suit, or its next biddable suit.
bool TheirContractOverStrongTwo(const Frame& f)
{
    const WideChar by = ContractByLetter();
    return !PartnerHoldsContract() && by != BidLetter && by != 'D' && AdjPts >= 25 &&
           f.OppSecond.Strain == f.OppFirst.Strain;
}

bool SecondFiveCardSuitOverTheirRaise(Frame& f)
{
    if (!TheirContractOverStrongTwo(f) || ContractLevelChar() > '5' ||
        (TwoSuiterLongSuit() == '0' && TopOfEqualLongSuits() == '0'))
        return false;
    const WideChar second = SecondFiveCardSuit();
    if (second == '0' || ContractStrain() <= second || !SideFirstBidStrongTwo()) return false;
    f.Bid(second);
    return true;
}

bool NextBiddableSuitOverTheirRaise(Frame& f)
{
    if (!TheirContractOverStrongTwo(f) || ContractLevelChar() >= '6' || f.LongSuit == 0 ||
        LengthOfStrain(ContractStrain()) > 1)
        return false;
    const WideChar next = NextBiddableSuit();
    if (next == 'b' || RankAt(LetterToSuit(next), 3) != kQueen || next == ContractStrain() || !SideFirstBidStrongTwo())
        return false;
    f.Bid(next);
    return true;
}

// Partner bid their suit over their overcall: the long suit, not theirs.
bool LongSuitOverPartnersCueBid(Frame& f)
{
    if (!PartnerHoldsContract() || ContractLevelChar() >= '6' || !OppsOvercalled() ||
        f.LongLetter == f.OppFirst.Strain || f.LongLetter == f.OppSecond.Strain ||
        !(f.Last.Strain == f.OppFirst.Strain || f.Last.Strain == f.OppSecond.Strain) || f.Last.Strain == 't')
        return false;
    f.Bid(f.LongLetter);
    return true;
}

// They doubled the side low after partner's overcall: notrump when balanced
// with their suit held, else a long suit not theirs, else no call of this
// rule (the closing step decides).
bool RunFromTheirDoubleAfterPartnersOvercall(Frame& f)
{
    if (!ContractDoubled() || ContractLevelChar() >= '3' || !OppsOvercalled() || HasCall(f.OppSecond) ||
        !IsPartnerLetter(Intervener) || !FirstByThisSeat(f))
        return false;
    if (IsBalanced() && StopsOppSuit(true)) {
        f.Bid('t');
    } else if (f.LongSuit != 0 && f.LongLetter != f.OppFirst.Strain) {
        f.Bid(f.LongLetter);
    }
    return true;
}

// Partner's four-level minor over their takeout double and jump shift, the
// long minor agreed with a void: on in it.
bool LongAgreedMinorOverTheirJumpShift(Frame& f)
{
    if (!PartnerHoldsContract() || f.Agreed >= 'h' || ContractLevelChar() != '4' || !OppMadeTakeoutDbl() ||
        f.LongLetter == f.OppSecond.Strain || f.Agreed != f.Last.Strain || f.Last.Strain != f.LongLetter ||
        f.Agreed == f.Second.Strain || f.LongLen < 6 || LongSuitScore(f.LongLen) < 9 || !HasVoid() ||
        !OppJumpShifted())
        return false;
    f.Bid(f.LongLetter);
    return true;
}

// Partner holds the contract over their overcall, nothing agreed.
bool PartnersContractOverOvercallUnagreed(const Frame& f)
{
    return PartnerHoldsContract() && f.Agreed == 'b' && OppsOvercalled();
}

// Partner's notrump second call over their overcall, a flat hand with the
// unshown suits held: 3NT, marked as a jump shift from the two level.
bool ThreeNotrumpOverPartnersNotrump(Frame& f)
{
    if (!PartnerHoldsContract() || f.Agreed != 'b' || HCP < 15 || f.LastLen > 2 || ContractLevelChar() >= '4' ||
        !OppsOvercalled() || HasCall(f.OppSecond) || f.LongSuit != 0 || f.Second.Strain != 't' || HasVoid() ||
        !FirstUnshownSuitStopped() || !StopsOppSuit(true))
        return false;
    if (ContractLevelChar() == '2') MarkJumpShift('t');
    f.BidAt('3', 't');
    return true;
}

// Partner's four-level suit after the forcing 1NT over their raised
// overcall: the raise below game, agreed.
bool RaiseAfterForcingNotrump(Frame& f)
{
    if (!PartnersContractOverOvercallUnagreed(f) || AdjPts < 16 || f.LastLen < 3 || ContractLevelChar() != '4' ||
        IsGameReached() || !IsOneNotrump(f.Second) || f.OppSecond.Strain != f.OppFirst.Strain ||
        !ForcingNotrumpOn())
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// Partner bid their overcalled suit above it, this seat void or short in
// partner's suit with their suit unstopped: the long suit of a big hand.
bool LongSuitOverPartnersJumpInTheirSuit(Frame& f)
{
    if (!PartnerHoldsContract() || f.Agreed != 'b' || HCP < 22 || f.LastLen > 1 || ContractLevelChar() >= '4' ||
        !OppsOvercalled() || f.Second.Strain != f.OppFirst.Strain || f.OppFirst.Level >= f.Second.Level ||
        f.OppFirst.Level >= '3' || HasCall(f.OppSecond) || !FirstUnshownSuitStopped() || StopsOppSuit(true) ||
        f.LongLen < 5 || RankAt(f.LongSuit, 3) != kQueen)
        return false;
    f.Bid(f.LongLetter);
    return true;
}

// Partner's four-level suit over their raised overcall, the second suit
// headed A-Q: six of it, agreed.
bool SlamInSecondSuit(Frame& f)
{
    const i32 second = LetterToSuit(f.Second.Strain);
    if (!PartnersContractOverOvercallUnagreed(f) || HCP < 13 || f.LastLen > 2 || ContractLevelChar() != '4' ||
        f.OppSecond.Strain != f.OppFirst.Strain || f.Second.Strain == 't' || !HoldsCards(f.Second.Strain, 3) ||
        RankAt(second, 1) != kAce || RankAt(second, 2) < kQueen)
        return false;
    Auction.NewLevel = '6';
    f.AgreeAndBid(f.Second.Strain);
    return true;
}

// Partner's three-level minor over their raised overcall: back to the
// second suit, a major held with three to the queen.
bool SecondMajorOverPartnersThreeLevelMinor(Frame& f)
{
    if (!PartnersContractOverOvercallUnagreed(f) || AdjPts < 13 || f.LastLen > 4 || ContractLevelChar() != '3' ||
        ContractStrain() >= 'h' || f.OppSecond.Strain != f.OppFirst.Strain ||
        (f.Second.Strain != 'h' && f.Second.Strain != 's') || !HoldsCards(f.Second.Strain, 3) ||
        TopRankOfStrain(f.Second.Strain) < kQueen || LengthOf(OppFirstBidSuit()) > 2)
        return false;
    f.AgreeAndBid(f.Second.Strain);
    return true;
}

// Partner's three-level agreed major over their overcall, six cards in it:
// on in partner's suit.
bool RaiseAgreedMajorWithSix(Frame& f)
{
    if (!PartnerHoldsContract() || f.Agreed <= 'g' || AdjPts < 19 || f.LastLen < 6 || ContractLevelChar() != '3' ||
        !OppsOvercalled() || f.Agreed == f.Second.Strain || !StrainIsBlank(f.OppSecond))
        return false;
    f.Bid(f.Last.Strain);
    return true;
}

// Partner rebid the major over their 1NT overcall at the three level: the
// raise, agreed.
bool RaiseRebidMajorOverTheirNotrump(Frame& f)
{
    if (!PartnersContractOverOvercallUnagreed(f) || AdjPts < 13 || f.LastLen < 3 || ContractLevelChar() != '3' ||
        f.OppFirst.Strain != 't' || f.OppFirst.Level >= '3' || f.Second.Strain <= 'g' ||
        f.Second.Strain != f.Last.Strain || !StrainIsBlank(f.OppSecond))
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// The Michaels bidder's agreed minor at the five level, a void and two aces:
// on in it.
bool MichaelsBiddersMinorWithVoid(Frame& f)
{
    if (!PartnerHoldsContract() || (f.Agreed != 'c' && f.Agreed != 'd') || AdjPts < 25 || f.LastLen < 5 ||
        ContractLevelChar() != '5' || MichaelsBidder != BidLetter || f.Agreed != f.Second.Strain ||
        OppAgreedSuit() <= 'g' || f.Second.By != f.First.By || !HasVoid() || CountAces() < 2)
        return false;
    f.Bid(f.Agreed);
    return true;
}

using Rule = RuleOf<Frame>;
constexpr Rule kRules[] = {
    NotrumpOverPartnersNotrump,
    ChoiceOverPartnersFourLevelNewSuit,
    RaisePassedPartnersNewMajor,
    PreferenceToPartnersMajorOverTheirRaise,
    AgreedMajorOverTheirThreeLevelBid,
    OpenersMinorOverPartnersCueBid,
    RaisePassedPartnersMinorWithValues,
    RaisePassedPartnersMinorWithFive,
    RaisePartnersMinorOverTheirSecondSuitBid,
    OtherMajorAfterPartnersDouble,
    SecondFiveCardSuitOverTheirRaise,
    NextBiddableSuitOverTheirRaise,
    LongSuitOverPartnersCueBid,
    RunFromTheirDoubleAfterPartnersOvercall,
    LongAgreedMinorOverTheirJumpShift,
    ThreeNotrumpOverPartnersNotrump,
    RaiseAfterForcingNotrump,
    LongSuitOverPartnersJumpInTheirSuit,
    SlamInSecondSuit,
    SecondMajorOverPartnersThreeLevelMinor,
    RaiseAgreedMajorWithSix,
    RaiseRebidMajorOverTheirNotrump,
    MichaelsBiddersMinorWithVoid,
};

} // namespace

bool CompetitiveOverInterferenceRules(CompetitiveFourthCallFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::responder_rebid
