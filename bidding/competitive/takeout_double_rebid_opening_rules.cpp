// The first rule groups of the takeout-double rebid: the doubler after both
// of the side's doubles and passed-hand partner's bid, the answers to
// partner's 2NT over the opponents' suit, and the notrump and raise rebids
// in the strain of the side's second bid.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_rebid_frame.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {

namespace {

using Rule = RuleOf<TkOutDblRebidFrame>;


bool AgreeAndBidPartnersStrain(TkOutDblRebidFrame& f)
{
    SetSideAgreedSuit(f.PartnerLast.Strain);
    return f.BidKept(f.PartnerLast.Strain);
}

// ---- Group A: this seat doubled first, the side's second bid stands
// doubled and partner, a passed hand, has bid since.
bool AfterBothDoublesGuard(const TkOutDblRebidFrame& f)
{
    return f.ThisSeatDoubledFirst() && !f.PartnerPassedLast() && f.PartnerBidLast() && PartnerIsPassedHand() &&
           f.SecondBidMarkedDoubled() && !SideJumpBid();
}

bool RaiseLongFitBelowThree(TkOutDblRebidFrame& f)
{
    if (!AfterBothDoublesGuard(f) || AdjPts < 22 || f.AgreedSuit != 'b' || f.PartnerSuitLen < 6) return false;
    const WideChar level = Auction.Contract.Level;
    const bool roomBelow = level < '3' || (level == '3' && Auction.Contract.Strain < f.PartnerLast.Strain);
    if (!roomBelow || TotalPts < 19) return false;
    return AgreeAndBidPartnersStrain(f);
}

bool RaiseShortnessAtTwoLevel(TkOutDblRebidFrame& f)
{
    if (!AfterBothDoublesGuard(f) || Auction.Contract.Level != '2' || AdjPts < 24 || f.PartnerSuitLen < 4 ||
        TotalPts < 21 || !(HasSingleton() || HasVoid()) || !StopsOppSuit(true))
        return false;
    return AgreeAndBidPartnersStrain(f);
}

// Not enough for the raises: pass the fit, and the side's round still counts.
bool PassFitBelowRaise(TkOutDblRebidFrame& f)
{
    if (!AfterBothDoublesGuard(f) || AdjPts >= 25 || f.PartnerSuitLen < 4 || TotalPts < 19) return false;
    f.Pass();
    IncSideRound();
    return true;
}

constexpr Rule kAfterBothDoubles[] = {RaiseLongFitBelowThree, RaiseShortnessAtTwoLevel, PassFitBelowRaise};

// ---- Group B: partner answered 2NT over the opponents' suit that the
// side's second bid named; one of its rules always decides.
bool OverTwoNotrumpGuard(const TkOutDblRebidFrame& f)
{
    return f.PartnerLast.Level == '2' && f.PartnerLast.Strain == 't' && OppLastSuit() == f.SideSecond.Strain;
}

bool NotrumpWhenTheyBidTwoSuits(TkOutDblRebidFrame& f)
{
    if (!f.ThisSeatDoubledFirst() || PartnerLetter() != ModernTkOutResponder || !f.SecondBidMarkedDoubled() ||
        Auction.Contract.Level >= '3' || NegDoubler != ' ' || HCP < 19 || HasVoid())
        return false;
    TCallRec oppSecond = kEmptyCall;
    OppSecondBid(oppSecond);
    TCallRec oppFirst = kEmptyCall;
    OppFirstBid(oppFirst);
    if (oppSecond.By == ' ' || oppSecond.Strain == 't' || oppSecond.Strain == oppFirst.Strain) return false;
    return f.BidAt('1', 't');
}

bool ThreeNotrumpWithNoLongestSuit(TkOutDblRebidFrame& f)
{
    if (f.Longest != 0) return false;
    return f.BidAt('3', 't');
}

bool SecondSuitOverTwoNotrump(TkOutDblRebidFrame& f)
{
    if (f.SecondSuit == 0) return false;
    return f.BidAt('1', SuitToLetter(f.SecondSuit));
}

bool LongestSuitOverTwoNotrump(TkOutDblRebidFrame& f) { return f.BidAt('1', f.LongestLetter); }

constexpr Rule kOverTwoNotrump[] = {NotrumpWhenTheyBidTwoSuits, ThreeNotrumpWithNoLongestSuit,
                                    SecondSuitOverTwoNotrump, LongestSuitOverTwoNotrump};

// ---- Group C: partner's last strain is the side's second-bid strain and
// the hand holds 19 HCP or more.
bool NotrumpWithShortFitAtThree(TkOutDblRebidFrame& f)
{
    if (Auction.Contract.Level != '3' || f.PartnerSuitLen > 3 || PartnerJumpShifted() || SideJumpBid() ||
        !IsBalanced() || !StopsOppSuit(true))
        return false;
    return f.BidKept('t');
}

// The ace ask needs all of: partner's jump shift, 22 adjusted points,
// enough aces (two, or one with the trump king outside clubs) and a hand
// fit for asking; the list is read as one conjunction, as the strong hand
// that asks here must also have the aces to stop short of a bad slam.
bool WantsAceAsk(const TkOutDblRebidFrame& f)
{
    const i32 aces = CountAces();
    const bool enoughAces = aces >= 2 || (aces == 1 && f.PartnerLast.Strain != 'c' && HasTrumpKing());
    return PartnerJumpShifted() && AdjPts >= 22 && enoughAces && !AceAskUnsuitable();
}

bool RaiseWithSupportNoShortness(TkOutDblRebidFrame& f)
{
    if (Auction.Contract.Level >= '4') return false;
    const bool support = f.PartnerSuitLen >= 3 || (f.PartnerSuitLen == 2 && CurSuitRank(1) >= 11);
    if (!support || HasVoid() || HasSingleton()) return false;
    SetSideAgreedSuit(f.PartnerLast.Strain);
    f.Strain = f.PartnerLast.Strain;
    if (WantsAceAsk(f)) StartAceAsk(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

constexpr Rule kInSecondBidStrain[] = {NotrumpWithShortFitAtThree, RaiseWithSupportNoShortness};

} // namespace

void RebidAfterBothDoubles(TkOutDblRebidFrame& f) { RunWhileOpen(f, FrameOpen, kAfterBothDoubles); }

void RebidOverPartnersTwoNotrump(TkOutDblRebidFrame& f)
{
    if (OverTwoNotrumpGuard(f)) RunWhileOpen(f, FrameOpen, kOverTwoNotrump);
}

void RebidInPartnersSecondBidStrain(TkOutDblRebidFrame& f)
{
    if (f.PartnerLast.Strain == f.SideSecond.Strain && HCP >= 19) RunWhileOpen(f, FrameOpen, kInSecondBidStrain);
}

} // namespace kestrix::competitive
