// The cascade's fit rules at the sixth call, nothing agreed yet: a slam or
// a raise in the side's repeated suit, preferences back to the side's first
// suit, notrump with the opponents' suit stopped, the long major after a
// reverse, and the weak-hand passes of a two-over-one auction.
#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {


// Sixth call, nothing agreed, below game and at most the three level.
bool OpenThreeLevel(const LateResponseCascadeFrame& f)
{
    return SixthCall(f) && NoAgreedSuit(f) && !IsGameReached() && ContractLevelChar() <= '3';
}

bool SingletonOutside(WideChar strain)
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1 && SuitToLetter(s) != strain) return true;
    return false;
}

// Both partners' suits repeated, support and shortness with a big hand:
// the small slam.
bool SlamInTheRepeatedSuit(LateResponseCascadeFrame& f)
{
    if (!OpenThreeLevel(f) || CountAces() < 1 || !f.SideFlag || !FirstThirdLastAlike(f)) return false;
    if (f.OwnSecondBid.Strain != f.OwnFourthBid.Strain || f.LastCallSuitLen < 2 || AdjPts < 20) return false;
    if (!(HasVoid() || SingletonOutside(f.OwnFirstBid.Strain))) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.BidAt('6', f.OwnLastCall.Strain);
    return true;
}

// Two over one, partner's minor repeated, three-card support: agree it and
// ask for aces with a slam hand, else raise.
bool RaisePartnersRepeatedMinor(LateResponseCascadeFrame& f)
{
    if (!OpenThreeLevel(f) || AdjPts < 15 || !f.SideFlag || !f.TwoOverOneF) return false;
    const WideChar last = f.OwnLastCall.Strain;
    if (last != f.OwnThirdBid.Strain || last == f.OwnFirstBid.Strain || last > 'd' || f.LastCallSuitLen < 3) return false;
    Auction.NewLevel = '1';
    SetSideAgreedSuit(last);
    const i32 aces = CountAces();
    const bool trumps = f.LastCallSuitLen >= 4 || (f.LastCallSuitLen == 3 && LastSuitCard(1) >= kQueen);
    if (trumps && AdjPts >= 20 && (aces >= 3 || (aces == 2 && last > 'c')) && !AceAskUnsuitable()) f.AskForAces();
    else f.Bid(last);
    f.Decided = true;
    return true;
}

// Two over one after our spades, partner's hearts repeated: raise them.
bool RaisePartnersHearts(LateResponseCascadeFrame& f)
{
    if (!OpenThreeLevel(f) || !f.TwoOverOneF || f.OwnFirstBid.Strain != 's') return false;
    if (f.OwnLastCall.Strain != 'h' || f.OwnThirdBid.Strain != 'h' || !f.SideFlag) return false;
    if (f.LastCallSuitLen < 3 || f.FirstSuitLen >= 3) return false;
    Auction.NewLevel = '1';
    SetSideAgreedSuit('h');
    f.Bid('h');
    return true;
}

// Partner's major repeated at three after our 2NT, little support and a
// weak hand: pass; with a doubleton jack or better and quiet opponents the
// rule stands aside.
bool PassPartnersThreeLevelMajor(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || IsGameReached() || ContractLevelChar() != '3') return false;
    if (f.OwnFourthBid.Strain != 't' || !f.TwoOverOneF || TotalPts >= 13 || f.LastCallSuitLen >= 3) return false;
    if (!FirstThirdLastAlike(f) || f.OwnLastCall.Strain < 'h') return false;
    if (f.LastCallSuitLen == 2 && LastSuitCard(1) >= kJack && IsMajorSuit(CurSuit) && OpponentsSilent(f)) return false;
    f.WantPass();
    return true;
}

// A passed hand's jump, partner's new suit repeated at three: notrump.
bool PassedHandNotrump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !f.JumpBidF || !PartnerMadeFirstBid(f) || f.OwnThirdBid.Strain != f.OwnLastCall.Strain) return false;
    if (f.FirstSuitLen >= 4 || !NoAgreedSuit(f)) return false;
    const WideChar last = f.OwnLastCall.Strain;
    if (last == f.OwnSecondBid.Strain || last == f.OwnFourthBid.Strain || !OpponentsSilent(f) || f.TwoOverOneF) return false;
    if (HCP < 9 || ContractLevelChar() != '3' || (ContractStrain() == 't' && HCP < 16)) return false;
    if (f.OwnFirstBid.Strain == last || f.OwnFirstBid.Strain >= 'h' || f.LastCallSuitLen >= 2) return false;
    if (!IsPassedHand() || HasVoid()) return false;
    f.Bid('t');
    return true;
}

// Partner's major repeated over a first-bid minor, three cards of the
// minor: agree the minor.
bool BackToTheFirstMinor(LateResponseCascadeFrame& f)
{
    if (AdjPts < 15 || !OpenThreeLevel(f) || f.LongSuitLen > 6 || f.OwnLastCall.Strain == 't') return false;
    if (f.OwnFirstBid.Strain > 'd' || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (f.OwnThirdBid.Strain != f.OwnLastCall.Strain || f.OwnLastCall.Strain < 'h' || f.FirstSuitLen < 3) return false;
    Auction.NewLevel = '1';
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.Bid(f.OwnFirstBid.Strain);
    return true;
}

// The opponents' suit stopped, or partner's minor repeated into 3NT-range
// with their last suit ours: notrump, without a void or (two over one at
// the three level) a singleton.
bool NotrumpWithTheirSuitStopped(LateResponseCascadeFrame& f)
{
    if (!OpenThreeLevel(f) || !f.SideFlag) return false;
    const bool stopped = !OpponentsSilent(f) && StopsOppSuit(true);
    const bool minorRebid = OppLastSuit() == f.OwnFourthBid.Strain && f.LongSuitLen < 6 && f.OwnLastCall.Strain == 't' &&
                            f.OwnFirstBid.Strain <= 'd' && f.OwnFirstBid.Strain == f.OwnThirdBid.Strain;
    if (!stopped && !minorRebid) return false;
    if (f.TwoOverOneF && ContractLevelChar() == '3' && HasSingleton()) return false;
    if (HasVoid()) return false;
    f.Bid('t');
    return true;
}

// After a reverse, back in partner's first minor: a six-card major headed
// down to the jack fourth is shown.
bool LongMajorAfterReverse(LateResponseCascadeFrame& f)
{
    if (!ReverseMade || IsGameReached() || f.LongSuitLen < 6 || !LongSuitIsMajor(f) || RankAt(f.LongSuit, 4) != kJack) return false;
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.SideFlag) return false;
    if (f.OwnFirstBid.Strain > 'd' || f.OwnFirstBid.Strain != f.OwnLastCall.Strain || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain)
        return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// After our take-out double and partner's cue bid, partner's suit with
// three cards and their suit unstopped: agree it.
bool RaiseAfterTakeoutDouble(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || IsGameReached() || !f.SideFlag || !StrainIsBlank(f.OwnFirstBid)) return false;
    if (!SideMadeTakeoutDbl() || f.OwnThirdBid.Strain != f.EnemyFirstBid.Strain || f.LongSuitLen != 0) return false;
    if (f.LastCallSuitLen < 3 || StopsOppSuit(true)) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// Their suit unstopped: a minor of the side with support.
bool MinorWithTheirSuitUnstopped(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || IsGameReached() || !f.SideFlag || StopsOppSuit(true) || SideMadeTakeoutDbl()) return false;
    const WideChar first = f.OwnFirstBid.Strain, third = f.OwnThirdBid.Strain;
    if (!(first <= 'd' || third <= 'd') || f.EnemyFirstBid.Strain == f.OwnLastCall.Strain) return false;
    WideChar strain = 'b';
    if (first <= 'd' && first == third && LenInSideFirstBidSuit() >= 1) strain = first;
    else if (first <= 'd' && LenInSideFirstBidSuit() >= 3) strain = first;
    else if (LenInSideThirdBidSuit() >= 3) strain = third;
    if (strain == 'b') {
        // No minor to support and their suit unstopped: no call to make, so
        // the seat passes (the rule as given enters no bid and ends the
        // cascade).
        f.WantPass();
        return true;
    }
    SetSideAgreedSuit(strain);
    f.Bid(strain);
    return true;
}

// After a reverse and partner's new suit repeated: the longer of partner's
// two suits, or a pass at game.
bool PreferenceAfterReverse(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !ReverseMade) return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || f.OwnThirdBid.Strain != f.OwnLastCall.Strain || ContractLevelChar() >= '5')
        return false;
    if (f.FirstSuitLen >= f.LastCallSuitLen) {
        SetSideAgreedSuit(f.OwnFirstBid.Strain);
        f.Bid(f.OwnFirstBid.Strain);
    } else if (!IsGameReached()) {
        SetSideAgreedSuit(f.OwnLastCall.Strain);
        f.Bid(f.OwnLastCall.Strain);
    } else {
        f.WantPass();
    }
    return true;
}

const CascadeRule kFitRules[] = {
    SlamInTheRepeatedSuit,     RaisePartnersRepeatedMinor, RaisePartnersHearts,      PassPartnersThreeLevelMajor,
    PassedHandNotrump,         BackToTheFirstMinor,        NotrumpWithTheirSuitStopped, LongMajorAfterReverse,
    RaiseAfterTakeoutDouble,   MinorWithTheirSuitUnstopped, PreferenceAfterReverse,
};

} // namespace

bool LateResponseFitRules(LateResponseCascadeFrame& f) { return RunCascadeRules(f, kFitRules); }

} // namespace kestrix::late_rounds
