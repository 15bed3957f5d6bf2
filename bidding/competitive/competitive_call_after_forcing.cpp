// The competitive call after a forcing or cue-bid sequence: the side is
// committed to bidding on, so the seat names a suit. Two equal long suits
// first; without a fresh five-card suit a stopper for notrump, an unbid
// major, a four-card or three-card suit (checked against the suits they
// have shown when they have bid twice); with one, the fresh suit (game in
// a good major). The group always ends in a call: a pass when no suit is
// found.
#include "bidding/competitive/competitive_call_reads.h"
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "bidding/common/four_card_suit.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/slam_calls.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

bool PartnerInTheirStrain(const Frame& f)
{
    return f.PartnerStrain == f.TheirFirst.Strain || f.PartnerStrain == f.TheirSecond.Strain;
}
// Their first bid in a minor, or in no strain at all.
bool TheirFirstMinorOrNone(const Frame& f) { return IsMinorStrain(f.TheirFirst.Strain) || LetterIsNone(f.TheirFirst.Strain); }
// Spades with four or more of them, else hearts.
WideChar SpadesWhenFour() { return SpadeLen >= 4 ? 's' : 'h'; }

// ---- They have bid twice: a suit for the forcing auction, checked below.
bool NotrumpOverTheirRebid(Frame& f)
{
    if (f.TheirFirst.Strain != f.TheirSecond.Strain || !ContractAtMost('3')) return false;
    return Frame::StopperInTheirLast() && Shape4333Or4432() && f.BidAt('1', 't');
}

bool UnbidMajor(Frame& f)
{
    const bool spades = SpadeLen >= 4 && f.TheirFirst.Strain != 's' && f.TheirSecond.Strain != 's';
    const bool hearts = HeartLen >= 4 && f.TheirFirst.Strain != 'h' && f.TheirSecond.Strain != 'h';
    return (spades || hearts) && f.BidAt('1', SpadesWhenFour());
}

bool FourOrThreeCardSuit(Frame& f)
{
    Auction.NewLevel = '1';
    bool done = false;
    WideChar strain = FourCardSuitToBid(true, done);
    if (!done) strain = PickThreeCardSuit(done);
    if (done) f.BidLevelKept(strain);
    return true;
}

const RuleOf<Frame> kTwoBidRules[] = {NotrumpOverTheirRebid, UnbidMajor, FourOrThreeCardSuit};

// The choice is checked against the suits they have shown: a minor or a
// major of its own replaces a call in their last suit, and a call still in
// their last suit gives way to the pass.
void CheckAgainstTheirSuits(Frame& f)
{
    const bool partnerInTheirs = PartnerInTheirStrain(f);
    bool settled = false;
    if (!f.Decided && f.TheyHaveSecondBid() && partnerInTheirs && f.LongSuit == 0 && BetterMinorVsMajors(f)) {
        f.BidAt('1', SuitToLetter(ChosenSuit));
        settled = true;
    }
    // Their second bid in a major and their first in a minor both have to
    // hold for the major picker to choose; as the entry reads, it never does.
    if (!settled && f.Decided && f.TheirSecond.Strain >= 'h' && OppLastSuit() == f.Strain && partnerInTheirs &&
        BetterMajorVsMinors(f)) {
        f.Strain = SuitToLetter(ChosenSuit);
        settled = true;
    }
    if (!settled && f.Decided && f.TheyHaveSecondBid() && OppLastSuit() == f.Strain && partnerInTheirs &&
        BetterMinorVsMajors(f))
        f.Strain = SuitToLetter(ChosenSuit);
    if (f.Decided && f.TheyHaveSecondBid() && f.Strain == OppLastSuit()) {
        f.Decided = false;
        f.Pass();
    }
}

// ---- They have bid once (or not at all): a major, else a four-card suit.
bool MinorBesideFourCardMajor(Frame& f)
{
    if (!TheirFirstMinorOrNone(f) || (SpadeLen != 4 && HeartLen != 4)) return false;
    const WideChar minor = NewBiddableSuit();
    return IsMinorStrain(minor) && f.BidLevelKept(minor);
}

bool FourCardMajor(Frame& f)
{
    if (!TheirFirstMinorOrNone(f) || (SpadeLen < 4 && HeartLen < 4)) return false;
    return f.BidAt('1', SpadeLen == HeartLen ? 'h' : SpadesWhenFour());
}

bool FourCardOrBiddableSuit(Frame& f)
{
    Auction.NewLevel = '1';
    bool done = false;
    const WideChar four = FourCardSuitToBid(true, done);
    if (done) return f.BidLevelKept(four);
    const WideChar biddable = NewBiddableSuit();
    if (biddable != 'b') return f.BidLevelKept(biddable);
    return f.Pass();
}

const RuleOf<Frame> kOneBidRules[] = {MinorBesideFourCardMajor, FourCardMajor, FourCardOrBiddableSuit};

// ---- A fresh five-card suit: game in a good major, notrump with a flat
// minor over their weak two when partner cue-bid it.
void FreshSuitOrGame(Frame& f)
{
    const bool goodMajor = f.LongestIsMajor() && (RankAt(f.LongSuit, 3) >= kJack || f.LongLen >= 6);
    const WideChar level = goodMajor ? '4' : '1';
    if (f.PartnerStrain == f.TheirFirst.Strain && IsEnemyConvOn("TwoWeakBidF") && f.TheirFirst.Level == '2' &&
        ContractAtMost('3') && Frame::StopperInTheirLast() && f.LongestIsMinor() && Shape5332()) {
        f.BidAt(level, 't');
        return;
    }
    f.BidAt(level, f.FreshSuit);
}

} // namespace

void CompetitiveAfterForcingRules(CompetitiveTkOutDblFrame& f)
{
    ClearSideCallFlag();
    const WideChar top = TopOfEqualLongSuits();
    if (top != '0') {
        f.BidAt('1', top);
        return;
    }
    if (f.FreshSuit != '0') {
        FreshSuitOrGame(f);
        return;
    }
    if (!StrainIsBlank(f.TheirFirst) && !StrainIsBlank(f.TheirSecond)) {
        RunWhileOpen(f, FrameOpen, kTwoBidRules);
        CheckAgainstTheirSuits(f);
        return;
    }
    RunWhileOpen(f, FrameOpen, kOneBidRules);
}

} // namespace kestrix::competitive
