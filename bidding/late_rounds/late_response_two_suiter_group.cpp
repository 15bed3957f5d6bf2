// The cascade's two-suiters: with a second long suit and no fit agreed the
// hand shows its other suit, raises the side's suit, shows a long suit or
// passes at game. Once the group's guard holds it always ends the cascade.
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {


// Partner's last bid lies close above our fourth bid: one level in a higher
// strain, two in a lower one; the same strain never.
bool PartnerBidCloseAboveFourth(const LateResponseCascadeFrame& f)
{
    // The side's last call is partner's when the seat acts after it.
    const TCallRec& partner = f.OwnLastCall;
    if (!MadeByPartner(partner) || partner.Strain == f.OwnFourthBid.Strain) return false;
    const i32 levels = partner.Level - f.OwnFourthBid.Level;
    return partner.Strain > f.OwnFourthBid.Strain ? levels <= 1 : levels <= 2;
}

bool GroupGuard(const LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || !NoAgreedSuit(f) || !f.SideFlag) return false;
    if (f.LongSuitLen <= 6 && CallIs(f.OwnLastCall, '3', 't') && !HasVoid()) return false;
    if (!HandIsTwoSuiter(f)) return false;
    if (CallIs(f.OwnFourthBid, '3', 't') && f.OwnLastCall.Strain >= 'h' && IsGameReached()) return false;
    if (FirstThirdLastAlike(f) && f.OwnLastCall.Strain >= 'h' && f.LastCallSuitLen >= 1 && f.LongSuitLen < 7 && IsGameReached())
        return false;
    if (f.OwnLastCall.Strain == 't' && ContractLevelChar() == '3' && PartnerHoldsContract()) return false;
    if (IsGameReached() && f.PartnerJumpShiftF && f.LastCallSuitLen >= 1 && StrainIsBlank(f.OwnFirstBid) &&
        f.OwnThirdBid.Strain == f.OwnLastCall.Strain)
        return false;
    return true;
}

// Partner's jump shift, our suit raised at the four level with a short suit
// and an ace: agree it and ask for aces.
bool AceAskAfterJumpShift(LateResponseCascadeFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (last.Strain != f.OwnFirstBid.Strain || !f.PartnerJumpShiftF) return false;
    if (f.OwnThirdBid.Strain == 't' || f.OwnThirdBid.Strain <= last.Strain) return false;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && LastSuitCard(1) >= kQueen)) || last.Strain == 't') return false;
    if (ContractLevelChar() != '4' || IsGameReached() || CountAces() < 1 || last.Strain <= 'c' || AdjPts < 14) return false;
    if (!PartnerBidCloseAboveFourth(f) || !HasSingleton() || !ForcingNotrumpOn() || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(last.Strain);
    f.AskForAces();
    return true;
}

// The side's major bid three times and our second suit a minor: raise it.
bool RaiseTheSidesMajor(LateResponseCascadeFrame& f)
{
    if (!FirstThirdLastAlike(f) || f.OwnLastCall.Strain < 'h' || f.LastCallSuitLen < 1 || f.BidStrain >= 'h' || IsGameReached()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// At game in partner's first major, our second suit lower: pass.
bool PassAtGameInPartnersMajor(LateResponseCascadeFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (last <= f.BidStrain || last < 'h' || f.BidStrain >= 'h' || f.LastCallSuitLen < 1 || last != f.OwnFirstBid.Strain) return false;
    if (!(f.LongSuitLen < 6 || (f.LongSuitLen == 6 && LongSuitIsMinor(f))) || !IsGameReached()) return false;
    f.WantPass();
    return true;
}

// A good seven-card suit and little for partner's last suit: show it.
bool ShowTheSevenCardSuit(LateResponseCascadeFrame& f)
{
    if (f.LastCallSuitLen >= 2 || f.LongSuitLen < 7 || f.OwnSecondBid.Strain == f.LongSuitLetter) return false;
    if (LongSuitQualityScore(f) < 11 || f.OwnLastCall.Strain == f.OwnThirdBid.Strain || IsGameReached()) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// A weak hand back in partner's first suit: the third bid's or the last
// call's strain, whichever we hold more of.
bool WeakPreference(LateResponseCascadeFrame& f)
{
    if (f.LongSuitLen >= 7 || f.OwnLastCall.Strain == f.OwnThirdBid.Strain || HCP >= 9) return false;
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || IsGameReached()) return false;
    ThirdOrLastCallStrain(f.BidStrain);
    f.Bid(f.BidStrain);
    return true;
}

// At game in the side's major bid three times: pass.
bool PassAtGameInTheSidesMajor(LateResponseCascadeFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (last <= f.BidStrain || last < 'h' || f.BidStrain >= 'h' || !FirstThirdLastAlike(f) || !IsGameReached()) return false;
    f.WantPass();
    return true;
}

// Two over one, partner's minor rebid over our major: back to the major.
bool BackToOurMajor(LateResponseCascadeFrame& f)
{
    if (!f.TwoOverOneF || AdjPts < 16 || f.OwnThirdBid.Strain != f.OwnLastCall.Strain || f.OwnLastCall.Strain >= 'h') return false;
    if (f.OwnFirstBid.Strain < 'h' || IsGameReached() || f.FirstSuitLen < 2 || f.FirstSuitLen < f.LastCallSuitLen) return false;
    f.Bid(f.OwnFirstBid.Strain);
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    return true;
}

// Two over one, partner back in the first suit: raise it with an honour
// singleton.
bool RaiseWithHonourSingleton(LateResponseCascadeFrame& f)
{
    if (!f.TwoOverOneF || AdjPts < 16 || f.OwnThirdBid.Strain == f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.Strain != f.OwnFirstBid.Strain || IsGameReached() || f.FirstSuitLen != 1) return false;
    if (RankAt(LetterToSuit(f.OwnFirstBid.Strain), 1) < kQueen) return false;
    f.Bid(f.OwnFirstBid.Strain);
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    return true;
}

// Partner's strong two raised to game with nothing to add: pass.
bool PassStrongTwoGame(LateResponseCascadeFrame& f)
{
    if (!FirstThirdLastAlike(f) || f.OwnLastCall.Strain < 'h' || HCP >= 10 || CountAces() >= 2 || f.LongSuitLen >= 7) return false;
    if (!SideOpenedStrongTwo() || !IsGameReached() || ContractStrain() != f.OwnFirstBid.Strain) return false;
    f.WantPass();
    return true;
}

// Two over one with clubs beside diamonds and partner's major rebid:
// show the long suit.
bool LongSuitBesideDiamonds(LateResponseCascadeFrame& f)
{
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || !f.TwoOverOneF || f.BidStrain != 'c') return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || HCP < 14 || CountAces() >= 3 || TwoSuiterLongSuit() != 'd') return false;
    if (f.OwnLastCall.Strain < 'h' || f.LastCallSuitLen >= 2 || f.FirstSuitLen >= 2) return false;
    if (ContractLevelChar() >= '5' || ContractStrain() != f.OwnFirstBid.Strain) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

const CascadeRule kTwoSuiterRules[] = {
    AceAskAfterJumpShift,    RaiseTheSidesMajor,       PassAtGameInPartnersMajor, ShowTheSevenCardSuit,
    WeakPreference,          PassAtGameInTheSidesMajor, BackToOurMajor,            RaiseWithHonourSingleton,
    PassStrongTwoGame,       LongSuitBesideDiamonds,
};

} // namespace

bool LateResponseTwoSuiterGroup(LateResponseCascadeFrame& f)
{
    if (f.Done() || !GroupGuard(f)) return f.Done();
    f.BidStrain = SecondFiveCardSuit();
    if (RunCascadeRules(f, kTwoSuiterRules)) return true;
    // None of the group's rules applies: the second suit.
    f.Bid(f.BidStrain);
    return true;
}

} // namespace kestrix::late_rounds
