// The round-four rules for a strong hand (21 or more total points) that has
// itself jump-shifted, the side having made no take-out or negative double:
// a second five-card suit of equal length, or a slam block whose bids are
// made at the six level unless a rule names another level.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/slam/entries.h"
#include "bidding/two_bids/entries.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

bool StrongJumpShifter(const Frame& f)
{
    return !SideDblF && f.JumpShifted && TotalPts >= 21 && f.Last.Strain != f.First.Strain && !LacksSupportForSecondBid();
}

bool StrictlyLongest(const Frame& f) { return f.LongSuit != 0; }
bool SecondBidAtOneNoJump(const Frame& f) { return f.Second.Level == '1' && !SideJumpBid(); }
bool PartnerRepeatedThirdStrain(const Frame& f) { return f.Last.Strain == f.Third.Strain; }
bool AcesForPartnersStrain(const Frame& f)
{
    const i32 aces = CountAces();
    return aces >= 3 || (aces == 2 && f.Last.Strain > 'c');
}

bool ShowSecondFiveCardSuit(Frame& f)
{
    if (!StrongJumpShifter(f) || TopOfEqualLongSuits() == '0' || StrictlyLongest(f)) return false;
    if (f.PartnerSuitLen >= 2 && AdjPts >= 26) return false;
    // Equal long suits of four cards hold no second five-card suit to show.
    const WideChar second = SecondFiveCardSuit();
    if (second == '0') return false;
    return f.BidAt('1', second);
}

// ---- The slam block; Auction.NewLevel holds '6' from its second step on.

bool PassPartnersThreeNotrump(Frame& f)
{
    return CallIs(f.Last, '3', 't') && TotalPts <= 25 && f.Pass();
}

bool AceAskWithFourAces(Frame& f)
{
    if (!PartnerRepeatedThirdStrain(f) || !f.SuitAgreed() || !SecondBidAtOneNoJump(f) || AdjPts < 22) return false;
    if (CountAces() < 4 || !(HasSingleton() || AdjPts >= 26) || AceAskUnsuitable()) return false;
    StartAceAsk(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

bool LongSuitOverPartnersRepeat(Frame& f)
{
    if (!PartnerRepeatedThirdStrain(f) || !StrictlyLongest(f) || f.SecondSuitLen > 3 || !SecondBidAtOneNoJump(f)) return false;
    if (AdjPts > 25) return false;
    return f.BidAt('1', f.LongLetter);
}

bool PartnersSuitFitsLongSuit(const Frame& f)
{
    return PartnerRebidSecondSuit(f) && f.LongLen <= 6 && f.SecondSuitLen >= 3 && SecondBidAtOneNoJump(f) &&
           AcesForPartnersStrain(f);
}

bool AceAskInPartnersSuit(Frame& f)
{
    if (!PartnersSuitFitsLongSuit(f)) return false;
    if (!(AdjPts >= 26 || (IsBetween(AdjPts, 22, 25) && HasSingleton() && !HasSingletonKQJ())) || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

bool SlamInPartnersSuitWithSingleton(Frame& f)
{
    if (!PartnersSuitFitsLongSuit(f) || CardOfStrain(f.Last.Strain, 3) < kJack || AdjPts < 19 || !HasSingleton())
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return f.BidAt('6', f.Last.Strain);
}

bool LongSuitWithVoid(Frame& f)
{
    if (HasCall(f.OppFirst) || !PartnerRebidSecondSuit(f) || f.PartnerSuitLen > 3 || !StrictlyLongest(f) || f.LongLen < 7)
        return false;
    if (TotalPts > 26 || !HasVoid() || SecondSuitChar() != 'b' || CountAces() > 2 || SideJumpBid()) return false;
    return f.BidAt('1', f.LongLetter);
}

bool LongSuitOverPartnersMinor(Frame& f)
{
    if (f.SuitAgreed() || !ContractAt('4') || f.Last.Strain >= 'h' || f.Last.Strain >= f.Third.Strain) return false;
    if (f.First.Strain == f.Third.Strain || !StrictlyLongest(f) || f.LongLen < 6 || f.SecondSuitLen > 3) return false;
    if (!SecondBidAtOneNoJump(f) || AdjPts > 25) return false;
    return f.BidAt('1', f.LongLetter);
}

bool RaisePartnersHigherSuit(Frame& f)
{
    if (f.SuitAgreed() || !ContractAtMost('4') || f.First.Strain == f.Third.Strain || !StrictlyLongest(f) || f.LongLen > 6)
        return false;
    if (f.Last.Strain <= f.Third.Strain || !PartnerRebidSecondSuit(f) || f.SecondSuitLen > 3) return false;
    if (!SecondBidAtOneNoJump(f) || f.PartnerSuitLen < 3 || AdjPts > 27) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return f.BidAt('1', f.Last.Strain);
}

bool PassFiveOfAgreedMinor(Frame& f)
{
    if (!IsMinorStrain(f.Agreed) || ContractStrain() != f.Agreed || !ContractAt('5')) return false;
    if (f.First.Strain == f.Third.Strain || !StrictlyLongest(f) || f.LongLen > 6) return false;
    if (!PartnerRepeatedThirdStrain(f) || PartnerRebidSecondSuit(f) || f.SecondSuitLen > 3) return false;
    if (f.Second.Level != '1' || !SideJumpBid() || f.PartnerSuitLen > 2 || AdjPts > 21) return false;
    return f.Pass();
}

bool NoLongestSuit(Frame& f)
{
    if (StrictlyLongest(f)) return false;
    if (PartnerRebidSecondSuit(f) && f.PartnerSuitLen >= 3 && AdjPts >= 26) {
        SetSideAgreedSuit(f.Last.Strain);
        return f.BidKept(f.Last.Strain);
    }
    if (PartnerRebidSecondSuit(f) && f.PartnerSuitLen >= 2) {
        SetSideAgreedSuit(f.Last.Strain);
        return f.BidAt(IsMinorStrain(f.Last.Strain) ? '5' : '4', f.Last.Strain);
    }
    // No fit found and no longer suit to name: with this much strength
    // after partner's jump shift the seat bids the small slam in notrump
    // rather than leave the call without a strain.
    return f.BidKept('t');
}

bool SlamInLongestSuit(Frame& f)
{
    const i32 aces = CountAces();
    const bool weakMinor = (f.LongLetter == 'd' && aces <= 1) || (f.LongLetter == 'c' && aces <= 2);
    if (AdjPts <= 22 && ContractBelow('4') && RankAt(f.LongSuit, 2) < kKing && weakMinor) return f.BidAt('1', f.LongLetter);
    if (PartnerRebidSecondSuit(f) && f.PartnerSuitLen >= 3 && AdjPts >= 23 && f.LongLen <= 5) {
        SetSideAgreedSuit(f.Last.Strain);
        return f.BidKept(f.Last.Strain);
    }
    return f.BidKept(f.LongLetter);
}

const RuleOf<Frame> kSlamSteps[] = {
    PassPartnersThreeNotrump,
    AceAskWithFourAces,
    LongSuitOverPartnersRepeat,
    AceAskInPartnersSuit,
    SlamInPartnersSuitWithSingleton,
    LongSuitWithVoid,
    LongSuitOverPartnersMinor,
    RaisePartnersHigherSuit,
    PassFiveOfAgreedMinor,
    NoLongestSuit,
    SlamInLongestSuit,
};

bool SlamBlock(Frame& f)
{
    if (!StrongJumpShifter(f) || !ContractBelow('6') || f.Third.Strain == 't' || f.PartnerSuitLen > 4) return false;
    if (f.PartnerSuitLen <= 1 && !StrictlyLongest(f)) return false;
    if (StrongTwoClubOpening()) {
        BidAfterTwoOpening();
        f.Exit = Round4Exit::Close;
        return true;
    }
    Auction.NewLevel = '6';
    RunWhileOpen(f, Round4Open, kSlamSteps);
    return true;
}

} // namespace

void Round4StrongJumpShifterRules(Round4Frame& f)
{
    static constexpr RuleOf<Frame> kRules[] = {
        ShowSecondFiveCardSuit,
        SlamBlock,
    };
    RunWhileOpen(f, Round4Open, kRules);
}

} // namespace kestrix::late_rounds
