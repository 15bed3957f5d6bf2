// The competitive fourth call below game with the side's flag set: the
// first rule that applies decides, then the strain partner bid second is
// agreed when nothing was.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/other_four_card_suit.h"
#include "bidding/responder_rebid/competitive_fourth_call_frame.h"
#include "core/cue_bids.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = CompetitiveFourthCallFrame;

// Weak hands leave a three-level contest in their new suit.
bool WeakHandPasses(Frame& f)
{
    if (HCP > 12 || AdjPts > 14 || ContractLevelChar() < '3' || f.OppLastSuit == ' ' || f.OppLastSuit == f.Last.Strain ||
        PartnerJumpShifted() || SideJumpBid() || HasJumpShifted() || !(f.Agreed > 'g' || f.Agreed == 'b'))
        return false;
    f.Pass();
    return true;
}

// After the side's takeout double, four cards in a major partner named:
// game values raise, 24 points with six cards raise (to six with a long,
// strong, agreed suit and three aces), else the pass.
bool AfterOwnTakeoutDouble(Frame& f)
{
    if (!SideMadeTakeoutDbl() || f.LastLen < 4 || f.Last.Strain < 'h') return false;
    if (AdjPts >= 25) {
        f.AgreeAndBid(f.Last.Strain);
        return true;
    }
    if (AdjPts == 24 && FirstByThisSeat(f) && PartnerHoldsContract() && f.LastLen >= 6) {
        if (f.LongLen >= 8 && f.Agreed == f.LongLetter && LongSuitQuality() + f.LongLen >= 12 && CountAces() >= 3)
            Auction.NewLevel = '6';
        f.AgreeAndBid(f.Last.Strain);
        return true;
    }
    f.Pass();
    return true;
}

// Over their takeout double with a six-card suit: another suit than theirs.
bool OverTheirTakeoutDouble(Frame& f)
{
    if (!OppMadeTakeoutDbl() || !PartnerHoldsContract() || f.Last.Strain != f.OppLastSuit || f.LongLen < 6) return false;
    const WideChar otherFive = OtherFiveCardSuit();
    const WideChar second = SecondSuitChar();
    if (f.LongLetter != f.OppLastSuit) {
        f.Bid(f.LongLetter);
    } else if (otherFive != 'b') {
        f.Bid(otherFive);
    } else if (second != 'b' && second != f.OppLastSuit) {
        f.Bid(second);
    } else if (StopsOppSuit(false) && !HasVoid()) {
        f.Bid('t');
    } else {
        f.Bid(f.LongLetter);
    }
    return true;
}

bool PartnersPenaltyDoubleStands(Frame& f)
{
    if (ContractLevelChar() < '3' || !ContractDoubled() || f.Last.By != 'D' || !PartnerPenaltyDoubled()) return false;
    f.Pass();
    return true;
}

bool RedoubledAfterPartnersSplinter(const Frame& f)
{
    return f.Last.By == 'Z' && IsPartnerLetter(SplinterBid.Bidder) && FirstByThisSeat(f) && OppPenaltyDoubled();
}

// Redoubled after partner's splinter: the ace ask with the values and the
// aces, unless the hand is unsuited to it.
bool AceAskAfterSplinter(Frame& f)
{
    const i32 aces = CountAces();
    if (!Prefs.Advanced || !RedoubledAfterPartnersSplinter(f) || f.OppFirst.Level < '3' || f.Agreed == 'b' || AdjPts < 19 ||
        !(aces >= 2 || (aces == 1 && HasTrumpKing())))
        return false;
    if (AceAskUnsuitable()) {
        f.Bid(f.Agreed);
    } else {
        StartAceAsk(f.BidReady, f.Strain);
    }
    return true;
}

bool MajorAfterSplinter(Frame& f)
{
    if (f.Agreed < 'h' || !RedoubledAfterPartnersSplinter(f)) return false;
    f.Bid(f.Agreed);
    return true;
}

// After partner's splinter with the cue-bid mark: a cue bid at or below the
// agreed strain, else the agreed strain.
bool CueBidAfterSplinter(Frame& f)
{
    if (!IsPartnerLetter(SplinterBid.Bidder) || !FirstByThisSeat(f) || !SideCueBid()) return false;
    WideChar cue = ChooseCueBid(false, true);
    if (cue == '0' || cue > f.Agreed) cue = f.Agreed;
    f.Bid(cue);
    return true;
}

bool SupportForPartnersMajor(Frame& f)
{
    if ((f.SecondSuit != kSpades && f.SecondSuit != kHearts) || !HoldsCards(f.Second.Strain, 3) ||
        f.Second.Strain == f.OppFirst.Strain)
        return false;
    f.Bid(f.Second.Strain);
    return true;
}

// A solid seven-card minor with their suit stopped: five of it.
bool MinorGameWithStopper(Frame& f)
{
    if (!StopsOppSuit(false) || ContractLevelChar() > '4' || !IsMinorSuit(f.LongSuit) || f.LongLen < 7 ||
        RankAt(f.LongSuit, 3) < kTen)
        return false;
    f.BidAt('5', f.LongLetter);
    return true;
}

bool NotrumpWithStopper(Frame& f)
{
    const bool minorClubs = (f.Agreed == 'c' || f.Agreed == 'd') && IsBalanced() && f.Second.Strain == 'c' &&
                            HasFirmStopper(true);
    if (ContractLevelChar() >= '4' || !(StopsOppSuit(false) || minorClubs)) return false;
    f.Bid('t');
    return true;
}

// Six cards in the minor rebid over their suit: the other five-card suit.
bool OtherFiveCardSuitBesideMinor(Frame& f)
{
    if (!IsMinorSuit(f.SecondSuit) || !HoldsCards(f.Second.Strain, 6) || f.Last.Strain != f.OppLastSuit ||
        f.Second.Strain != f.First.Strain || f.Second.By != f.First.By)
        return false;
    const WideChar other = OtherFiveCardSuit();
    if (other == 'b') return false;
    f.Bid(other);
    return true;
}

bool SupportForSecondMinor(Frame& f)
{
    if (!IsMinorSuit(f.SecondSuit) || !HoldsCards(f.Second.Strain, 4)) return false;
    f.Bid(f.Second.Strain);
    return true;
}

// After the side's strong two: raise partner's four-card suit, to six with
// the values, three aces and a void.
bool RaiseAfterStrongTwo(Frame& f)
{
    if (f.LastLen < 4 || !SideFirstBidStrongTwo() || !SideStrongTwoAuction()) return false;
    if (f.LastLen >= 5 && AdjPts >= 25 && CountAces() == 3 && HasVoid()) Auction.NewLevel = '6';
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

// No longest suit: partner's jump shift is raised when the other four-card
// suit is theirs, else that suit is bid.
bool RaiseJumpShiftWithoutOwnSuit(Frame& f)
{
    if (f.LongSuit != 0) return false;
    const WideChar other = OtherFourCardSuit();
    if ((other != f.OppFirst.Strain && other != f.OppLastSuit) || !PartnerJumpShifted()) return false;
    f.AgreeAndBid(f.Last.Strain);
    return true;
}

bool OtherFourCardSuitWithoutLongSuit(Frame& f)
{
    if (f.LongSuit != 0) return false;
    f.Bid(OtherFourCardSuit());
    return true;
}

bool LongSuit(Frame& f)
{
    f.Bid(f.LongLetter);
    return true;
}

using Rule = bool (*)(Frame&);
constexpr Rule kRules[] = {
    WeakHandPasses,        AfterOwnTakeoutDouble,   OverTheirTakeoutDouble,      PartnersPenaltyDoubleStands,
    AceAskAfterSplinter,   MajorAfterSplinter,      CueBidAfterSplinter,         SupportForPartnersMajor,
    MinorGameWithStopper,  NotrumpWithStopper,      OtherFiveCardSuitBesideMinor, SupportForSecondMinor,
    RaiseAfterStrongTwo,   RaiseJumpShiftWithoutOwnSuit, OtherFourCardSuitWithoutLongSuit, LongSuit,
};

} // namespace

bool CompetitiveBelowGameRules(CompetitiveFourthCallFrame& f)
{
    Auction.NewLevel = '1';
    for (Rule rule : kRules)
        if (rule(f)) break;
    if (f.Agreed == 'b' && !MadeByBidder(f.Second) && f.Strain == f.Second.Strain) SetSideAgreedSuit(f.Strain);
    // The pass stands as well: the caller reads the pass first.
    f.BidReady = true;
    return true;
}

} // namespace kestrix::responder_rebid
