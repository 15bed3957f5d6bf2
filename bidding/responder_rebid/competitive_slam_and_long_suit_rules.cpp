// The competitive fourth call's main chain, second part, second group:
// notrump over partner's three-level rebid of the second suit, the long
// suit over partner's calls and after the side's strong two, game in an
// agreed major, and the slam hands: six of partner's suit, the cue bid of
// their suit, the ace asks, notrump with the aces and the raises with a
// singleton.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/responder_rebid/competitive_main_chain_second_part.h"
#include "core/auction_tests.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "bidding/common/reads.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = CompetitiveFourthCallFrame;

// A singleton that is not the king, queen or jack, with the ace ask fit to
// be made.
bool SmallSingletonForAceAsk() { return HasSingletonNotHonour() && !AceAskUnsuitable(); }

// Partner rebid the second suit at the three level, a minor this seat holds
// short in: 3NT with their suit held.
bool NotrumpOverPartnersRebidMinor(Frame& f)
{
    const bool shortInIt = (f.Second.Strain == 'd' && DiamondLen <= 3) || (f.Second.Strain == 'c' && ClubLen <= 2);
    const bool theirSuitHeld = (CallIsBlank(f.OppSecond) && StopsOppSuit(true)) ||
                               (OppAgreedSuit() != 'b' && HasFirmStopper(true));
    if (f.Second.By == f.First.By || f.Second.Strain != f.Last.Strain || !shortInIt || ContractLevelChar() > '3' ||
        !MadeByPartner(f.Last) || !FirstByThisSeat(f) || f.Last.Strain == f.First.Strain || f.Last.Level != '3' ||
        HCP < 12 || !NoShortSuit() || f.OppLastSuit == ' ' || !theirSuitHeld)
        return false;
    f.Bid('t');
    return true;
}

// A good long minor of this seat's own while they penalty-doubled partner's
// new suit: the pass.
bool PassWhenTheyDoubledPartnersNewSuit(Frame& f)
{
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    if (f.LongLen < 6 || LongSuitScore(f.LongLen) < 10 || f.LongLetter > 'g' || f.LongLetter == f.First.Strain ||
        !MadeByPartner(f.Last) || !FirstByThisSeat(f) || f.Last.Strain == f.First.Strain ||
        oppThird.Strain != f.Second.Strain || !OppPenaltyDoubled())
        return false;
    f.Pass();
    return true;
}

// After the side's strong two, partner passed their call: the good long
// suit, jumping to four over their two-level bid.
bool LongSuitAfterStrongTwo(Frame& f)
{
    const WideChar by = ContractByLetter();
    if (f.LongLen < 6 || AdjPts < 23 || LongSuitScore(f.LongLen) < 10 || ContractLevelChar() > '3' ||
        f.Last.Strain != 'b' || !FirstByThisSeat(f) || !SideFirstBidStrongTwo() || by == 'D' || by == BidLetter)
        return false;
    if (ContractLevelChar() == '2') {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    f.Bid(f.LongLetter);
    return true;
}

bool GoodLongSuitAbovePartners(Frame& f)
{
    if (f.LongLen < 6 || LongSuitScore(f.LongLen) < 10 || f.LongLetter <= f.Last.Strain) return false;
    f.Bid(f.LongLetter);
    return true;
}

// Partner holds the contract in the agreed major (or notrump).
bool PartnersAgreedMajor(const Frame& f) { return f.Agreed >= 'h' && PartnerHoldsContract(); }

bool GameInAgreedMajor(Frame& f)
{
    if (HCP < 19 || !PartnersAgreedMajor(f) || IsGameReached()) return false;
    f.BidAt('4', f.Agreed);
    return true;
}

// Partner's two-level contract in the agreed strain, five cards in it.
bool PartnersTwoLevelAgreedContract(const Frame& f)
{
    return PartnersAgreedMajor(f) && f.Agreed == ContractStrain() && ContractLevelChar() == '2' && f.LastLen >= 5;
}

// Partner answered the takeout double over theirs: the jump to game.
bool GameAfterPartnersTakeoutDouble(Frame& f)
{
    if (!PartnersTwoLevelAgreedContract(f) || AdjPts < 15 || !IsPartnerLetter(Doubler) || !OppMadeTakeoutDbl() ||
        !IsConvOn("ModernTkOutResponseF"))
        return false;
    f.BidAt('4', f.Agreed);
    MarkSideJumpBid();
    return true;
}

bool RaiseAgreedTwoLevelContract(Frame& f)
{
    if (!PartnersTwoLevelAgreedContract(f) || AdjPts < 16) return false;
    f.Bid(f.Agreed);
    return true;
}

// A huge hand with three aces and a void in their suit: six of partner's
// suit.
bool SixOfPartnersSuitWithVoidInTheirs(Frame& f)
{
    if (f.Agreed != 'b' || AdjPts < 29 || f.LongLen < 6 || f.LastLen < 3 || RankAt(f.LongSuit, 3) != kQueen ||
        CountAces() != 3 || !HasVoid() || SuitOfLength(0) != f.OppLastSuit)
        return false;
    Auction.NewLevel = '6';
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// The opener's agreed suit over their preempt: the cue bid of their suit
// with the aces of both, else the agreed strain below game, else the pass,
// which stands.
bool CueBidOrAgreedOverTheirPreempt(Frame& f)
{
    if (f.Agreed != f.First.Strain || f.OppFirst.Level <= '2' || f.Agreed != f.Last.Strain || AdjPts < 13 ||
        f.LastLen > 4)
        return false;
    const bool acesForCue = LastSuitRank(f, 2) < kQueen && LastSuitRank(f, 1) == kAce && TopRankOfStrain(f.OppFirst.Strain) == kAce;
    if (acesForCue) {
        // Their suit is no strain to bid when they have none: the rule
        // decides nothing then.
        if (!NamesABidStrain(f.OppLastSuit)) return false;
        f.Bid(f.OppLastSuit);
        ConsultManualIfOn();
        SetSideCallFlag();
    } else if (!IsGameReached()) {
        f.Bid(f.Agreed);
    } else {
        f.PassAndEnd();
    }
    return true;
}

bool AceAskInAgreedFourLevelSuit(Frame& f)
{
    if (f.Agreed != f.Last.Strain || AdjPts < 25 || f.Last.Level != '4' || f.Agreed <= 'c' || CountAces() < 2 ||
        !SmallSingletonForAceAsk())
        return false;
    StartAceAsk(f.BidReady, f.Strain);
    return true;
}

// Partner's four-level rebid of the second suit: the ace ask with three
// aces, or two and its king; the suit is agreed when partner holds it.
bool AceAskOverPartnersRebidSuit(Frame& f)
{
    const i32 aces = CountAces();
    const bool kingHeld = LastSuitRank(f, 1) == kKing || LastSuitRank(f, 2) == kKing;
    if (f.Agreed != 'b' || f.OppLastSuit == ' ' || f.OppLastSuit == f.Last.Strain || AdjPts < 19 ||
        f.Last.Level != '4' || f.LastLen < 3 || f.Last.Strain != f.Second.Strain || !(aces >= 3 || (aces == 2 && kingHeld)) ||
        !SmallSingletonForAceAsk())
        return false;
    StartAceAsk(f.BidReady, f.Strain);
    if (f.Last.Strain != 't' && PartnerHoldsContract()) SetSideAgreedSuit(f.Last.Strain);
    return true;
}

// Partner's agreed three-level minor after their overcall, the others
// silent: 3NT with their suit firmly held and the aces.
bool NotrumpWithAcesOverAgreedMinor(Frame& f)
{
    if (f.Agreed != f.Last.Strain || f.LastLen > 4 || ContractLevelChar() != '3' || HCP < 19 || f.Last.Level != '3' ||
        f.Agreed >= 'h' || CountAces() < 3 || !HasSingletonNotHonour() || !OppsOvercalled() ||
        HasCall(f.OppSecond) || !FirstByThisSeat(f) || HasVoid() || f.LongLen != 0 || !RhoIsPassedHand() ||
        !LhoIsPassedHand() || !HasFirmStopper(true))
        return false;
    f.Bid('t');
    return true;
}

bool RaiseAgreedThreeLevelSuitWithAces(Frame& f)
{
    if (f.Agreed != f.Last.Strain || f.LastLen < 4 || AdjPts < 20 || f.Last.Level != '3' || f.Agreed <= 'c' ||
        CountAces() < 3 || !HasSingletonNotHonour() || !SideHasNoOvercaller() || !FirstByThisSeat(f))
        return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

bool LongSuitOverPartnersFourLevelBid(Frame& f)
{
    if (f.Agreed != 'b' || f.LongLen < 6 || LongSuitScore(f.LongLen) < 9 || f.LastLen > 2 || AdjPts < 20 ||
        f.Last.Level != '4' || f.Last.Strain >= f.LongLetter || !HasSingletonNotHonour() || !SideHasNoOvercaller() ||
        !FirstByThisSeat(f))
        return false;
    f.Bid(f.LongLetter);
    return true;
}

// Partner's four-level new suit below the second suit, short in it, the
// second suit longer: back to partner's second suit, agreed.
bool BackToPartnersSecondSuit(Frame& f)
{
    if (!NoSplinterBid() || f.Agreed != 'b' || !PartnerHoldsContract() || f.LongLen > 6 ||
        LenInSideSecondBidSuit() <= f.LastLen + 1 || !MadeByPartner(f.Second) || f.Last.Strain >= f.Second.Strain ||
        f.LastLen > 2 || AdjPts < 13 || f.Last.Level != '4' || !HasSingletonNotHonour() || !SideHasNoOvercaller() ||
        !FirstByThisSeat(f) || !NoAceAskUnderWay() || SideCueBid())
        return false;
    f.AgreeAndBid(f.Second.Strain);
    return true;
}

// Partner's 3NT over their two-level overcall, a solid long minor and
// shortness in their suit: the Gerber ask.
bool GerberWithLongMinorOverPartnersNotrump(Frame& f)
{
    const bool shortInTheirs = (HasSingleton() && SuitOfLength(1) == f.OppFirst.Strain) ||
                               (HasVoid() && SuitOfLength(0) == f.OppFirst.Strain);
    if (f.Agreed != 'b' || f.LongLen < 7 || HCP < 13 || ContractStrain() != 't' || !PartnerHoldsContract() ||
        !IsMinorSuit(f.LongSuit) || RankAt(f.LongSuit, 1) != kAce || !CallIs(f.Last, '3', 't') ||
        ContractLevelChar() != '3' || LongSuitScore(f.LongLen) < 11 || f.OppFirst.Level != '2' ||
        f.OppSecond.By != f.OppFirst.By || !shortInTheirs || !OppsOvercalled())
        return false;
    SwitchSideToGerber();
    StartAceAsk(f.BidReady, f.Strain);
    return true;
}

// Partner's three-level agreed contract over their takeout double, a long
// major to the ace and shortness in their second suit: the agreed strain.
bool AgreedStrainWithShortnessInTheirSecondSuit(Frame& f)
{
    const bool shortInTheirs = (HasSingleton() && SuitOfLength(1) == f.OppSecond.Strain) ||
                               (HasVoid() && SuitOfLength(0) == f.OppSecond.Strain);
    if (f.Agreed == 'b' || f.LongLen < 6 || HCP < 13 || f.Agreed != ContractStrain() || !PartnerHoldsContract() ||
        !IsMajorSuit(f.LongSuit) || RankAt(f.LongSuit, 1) != kAce || f.Last.Strain == 't' ||
        ContractLevelChar() != '3' || !OppMadeTakeoutDbl() || !shortInTheirs)
        return false;
    f.Bid(f.Agreed);
    return true;
}

using Rule = RuleOf<Frame>;
constexpr Rule kRules[] = {
    NotrumpOverPartnersRebidMinor,
    PassWhenTheyDoubledPartnersNewSuit,
    LongSuitAfterStrongTwo,
    GoodLongSuitAbovePartners,
    GameInAgreedMajor,
    GameAfterPartnersTakeoutDouble,
    RaiseAgreedTwoLevelContract,
    SixOfPartnersSuitWithVoidInTheirs,
    CueBidOrAgreedOverTheirPreempt,
    AceAskInAgreedFourLevelSuit,
    AceAskOverPartnersRebidSuit,
    NotrumpWithAcesOverAgreedMinor,
    RaiseAgreedThreeLevelSuitWithAces,
    LongSuitOverPartnersFourLevelBid,
    BackToPartnersSecondSuit,
    GerberWithLongMinorOverPartnersNotrump,
    AgreedStrainWithShortnessInTheirSecondSuit,
};

} // namespace

bool CompetitiveSlamAndLongSuitRules(CompetitiveFourthCallFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::responder_rebid
