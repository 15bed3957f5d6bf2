// The cascade's rules that turn on the side's jumps at the sixth call,
// nothing agreed yet: weak preferences and passes without a jump, a long
// major shown, notrump and slam moves after partner's 2NT, 3NT or 4NT, and
// Gerber after a reverse.
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

bool Open(const LateResponseCascadeFrame& f) { return SixthCall(f) && NoAgreedSuit(f); }
bool NoJumps(const LateResponseCascadeFrame& f) { return !f.JumpBidF && !f.PartnerJumpShiftF; }
// Partner's third-bid suit repeated, different from the side's first.
bool ThirdRepeatedNotFirst(const LateResponseCascadeFrame& f)
{
    return f.OwnLastCall.Strain == f.OwnThirdBid.Strain && f.OwnLastCall.Strain != f.OwnFirstBid.Strain;
}
bool GoodLongMajor(const LateResponseCascadeFrame& f, i32 length)
{
    return f.LongSuitLen >= length && LongSuitIsMajor(f) && LongSuitQualityScore(f) >= 10;
}
// Partner's 2NT third bid raised to 4NT in a two-over-one auction after our
// jump, no Blackwood asked.
bool QuantitativeFourNotrump(const LateResponseCascadeFrame& f)
{
    return Open(f) && CallIs(CurrentContract(), '4', 't') && f.JumpBidF && f.TwoOverOneF && IsTwoNotrump(f.OwnThirdBid) &&
           f.OwnThirdBid.Strain == f.OwnLastCall.Strain && BlackwoodAsker == 'b';
}

// A weak hand, our minor back after partner's 1NT: pass.
bool PassMinorOverOneNotrump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || AdjPts >= 13 || !NoJumps(f) || f.OwnFirstBid.Strain > 'd' || f.OwnFirstBid.Strain != f.OwnLastCall.Strain) return false;
    if (!IsOneNotrump(f.OwnFourthBid) || f.LastCallSuitLen >= 3) return false;
    f.WantPass();
    return true;
}

// A weak hand with more of partner's first suit than the repeated lower
// one: back to the first suit.
bool WeakPreferenceToFirstSuit(LateResponseCascadeFrame& f)
{
    if (!Open(f) || TotalPts >= 11 || !NoJumps(f) || f.LastCallSuitLen > f.FirstSuitLen) return false;
    if (f.OwnLastCall.Strain != f.OwnThirdBid.Strain || f.OwnLastCall.Strain >= f.OwnFirstBid.Strain) return false;
    if (f.SideFlag && !IsGameReached()) return false;
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.Bid(f.OwnFirstBid.Strain);
    return true;
}

// Partner's notrump repeated, a solid seven-card major and the aces:
// Gerber.
bool GerberWithLongMajorOverNotrump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || !OpponentsSilent(f) || f.FirstSuitLen >= 2 || f.LastCallSuitLen >= 3 || AdjPts < 20 || !NoJumps(f)) return false;
    if (f.OwnLastCall.Strain != 't' || f.OwnThirdBid.Strain != 't' || f.OwnFirstBid.Strain == 't') return false;
    if (!GoodLongMajor(f, 7) || ContractLevelChar() >= '4' || CountAces() < 2) return false;
    SwitchSideToGerber();
    ClearSideNTAuction();
    f.AskForAces();
    return true;
}

// Little for partner's suits and a good seven-card major: show it.
bool ShowTheLongMajor(LateResponseCascadeFrame& f)
{
    if (!Open(f) || f.FirstSuitLen >= 2 || f.LastCallSuitLen >= 3 || AdjPts < 10 || !NoJumps(f)) return false;
    if (!ThirdRepeatedNotFirst(f) || !GoodLongMajor(f, 7)) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// A weak hand with support for partner's repeated suit: pass.
bool PassPartnersRepeatedSuit(LateResponseCascadeFrame& f)
{
    if (!Open(f) || TotalPts >= 11 || !NoJumps(f) || f.LastCallSuitLen < 2 || !ThirdRepeatedNotFirst(f)) return false;
    if (f.SideFlag && !IsGameReached()) return false;
    f.WantPass();
    return true;
}

// Partner's jump shift, 3NT over our hearts, an unbalanced hand: notrump.
bool NotrumpAfterJumpShiftUnbalanced(LateResponseCascadeFrame& f)
{
    if (!Open(f) || TotalPts < 15 || f.JumpBidF || f.OwnThirdBid.Strain != 't' || !f.PartnerJumpShiftF) return false;
    if (!CallIs(f.OwnLastCall, '3', 't') || f.OwnFourthBid.Strain != 'h' || IsBalanced()) return false;
    f.Bid('t');
    return true;
}

// Partner's 2NT after our minor repeated, our second suit long beside it:
// show it again.
bool SecondSuitOverTwoNotrump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || TotalPts < 13 || ContractLevelChar() != '2' || f.JumpBidF || f.PartnerJumpShiftF) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Strain > 'd' || !IsTwoNotrump(f.OwnLastCall)) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    if (!(second >= 'h' || second >= f.OwnFourthBid.Strain) || TwoSuiterLongSuit() != second) return false;
    f.Bid(second);
    return true;
}

// Partner's 2NT after our minor repeated, a strong hand with the suits
// stopped and three aces: four notrump.
bool FourNotrumpOverTwoNotrump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || HCP < 18 || !OpponentsSilent(f) || f.JumpBidF || f.PartnerJumpShiftF) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Strain > 'd' || !IsTwoNotrump(f.OwnLastCall)) return false;
    if (CountStoppedSuits(false) < 3 || CountAces() < 3) return false;
    f.BidAt('4', 't');
    return true;
}

// Partner's suit bid twice after our jump, and ours: raise it.
bool RaiseAfterOurJump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || f.OwnThirdBid.By == f.OwnFirstBid.By || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    const WideChar third = f.OwnThirdBid.Strain;
    if (third != f.OwnSecondBid.Strain || third != f.OwnLastCall.Strain || f.LastCallSuitLen < 1 || IsGameReached() || !f.JumpBidF)
        return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// Partner's 3NT after our jump and 1NT, the unbid suits stopped: pass.
// Looking for a stopped unbid suit leaves the suit cursor where the search
// ended (on diamonds when it finds none).
bool PassThreeNotrumpWithStoppers(LateResponseCascadeFrame& f)
{
    if (!Open(f) || TotalPts >= 16 || ContractLevelChar() != '3' || !f.JumpBidF) return false;
    if (!IsOneNotrump(f.OwnThirdBid) || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || !CallIs(f.OwnLastCall, '3', 't')) return false;
    if (!(f.OwnSecondBid.Strain == 't' || f.OwnSecondBid.Strain < 'h') || f.LongSuitLen > 6 || !PartnerHoldsContract()) return false;
    if (FirstUnbidStoppedSuit() == '0') return false;
    f.WantPass();
    return true;
}

// Partner's 3NT after our jump, a good six-card major: show it.
bool LongMajorOverThreeNotrumpAfterJump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || AdjPts < 12 || ContractLevelChar() > '4' || !f.JumpBidF || !ThirdRepeatedNotFirst(f)) return false;
    if (!CallIs(f.OwnLastCall, '3', 't') || !GoodLongMajor(f, 6)) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// Partner's quantitative 4NT, exactly fifteen, a good club suit and two
// aces with neither major stopped: six clubs.
bool SixClubsOverQuantitative(LateResponseCascadeFrame& f)
{
    if (!QuantitativeFourNotrump(f) || TotalPts != 15 || !f.SideFlag) return false;
    if (f.LongSuitLen < 6 || f.LongSuit != kClubs || LongSuitQualityScore(f) < 10 || CountAces() < 2) return false;
    if (HasStopper(kSpades) || HasStopper(kHearts)) return false;
    f.BidAt('6', f.LongSuitLetter);
    return true;
}

// Partner's quantitative 4NT, a long minor and two aces: six notrump.
bool SixNotrumpOverQuantitative(LateResponseCascadeFrame& f)
{
    if (!QuantitativeFourNotrump(f) || TotalPts < 15 || !f.SideFlag) return false;
    if (f.LongSuitLen < 5 || !LongSuitIsMinor(f) || CountAces() < 2 || HasVoid()) return false;
    MarkSideJumpBid();
    f.BidAt('6', 't');
    return true;
}

// At the Advanced level, partner's quantitative 4NT with two aces: five
// notrump.
bool FiveNotrumpOverQuantitative(LateResponseCascadeFrame& f)
{
    if (!AdvancedLevel() || !QuantitativeFourNotrump(f) || TotalPts < 15 || !f.SideFlag) return false;
    if (f.LongSuitLen >= 7 || CountAces() < 2 || HasVoid()) return false;
    ConsultManualIfOn();
    f.Bid('t');
    return true;
}

// Partner's 4NT after diamonds, 2NT and a major: six clubs with six of them.
bool SixClubsOverPartnersFourNotrump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || AdjPts < 13 || !CallIs(CurrentContract(), '4', 't') || !f.JumpBidF || !IsTwoNotrump(f.OwnThirdBid)) return false;
    if (f.OwnFirstBid.Strain != 'd' || BlackwoodAsker != 'b' || !f.SideFlag || !CallIs(f.OwnLastCall, '4', 't')) return false;
    if (!IsMajorStrain(f.OwnFourthBid.Strain) || !PartnerHoldsContract()) return false;
    if (f.LongSuitLen != 6 || f.LongSuit != kClubs || !f.TwoOverOneF || !ForcingNotrumpOn()) return false;
    f.BidAt('6', f.LongSuitLetter);
    return true;
}

// After our jump, partner's new suit repeated: a good minor of six is shown.
bool LongMinorAfterJump(LateResponseCascadeFrame& f)
{
    if (!SixthCall(f) || f.LastCallSuitLen >= 3 || !NoAgreedSuit(f) || AdjPts < 16 || ContractLevelChar() > '4') return false;
    if (!f.JumpBidF || !ThirdRepeatedNotFirst(f) || f.FirstSuitLen >= 3 || f.OwnLastCall.Strain == 't') return false;
    if (!PartnerHoldsContract() || f.OwnFirstBid.Strain > 'd') return false;
    if (f.LongSuitLen < 6 || !LongSuitIsMinor(f) || LongSuitQualityScore(f) < 10) return false;
    f.Bid(f.LongSuitLetter);
    return true;
}

// A weak hand after our jump, partner's major repeated over a first-bid
// minor: pass.
bool PassPartnersMajorAfterJump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || AdjPts >= 10 || ContractLevelChar() >= '4' || !f.JumpBidF || !ThirdRepeatedNotFirst(f)) return false;
    if (f.FirstSuitLen > f.LastCallSuitLen || f.OwnLastCall.Strain == 't' || !PartnerHoldsContract()) return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.OwnLastCall.Strain < 'h') return false;
    f.WantPass();
    return true;
}

// After our jump, at least as many cards of partner's first suit as of the
// repeated one: back to the first suit.
bool BackToFirstSuitAfterJump(LateResponseCascadeFrame& f)
{
    if (!Open(f) || AdjPts < 6 || ContractLevelChar() > '4' || !f.JumpBidF || !ThirdRepeatedNotFirst(f)) return false;
    if (f.FirstSuitLen < f.LastCallSuitLen) return false;
    const bool partnersNotrump = f.OwnLastCall.Strain == 't' && PartnerHoldsContract();
    if (partnersNotrump && f.OwnFirstBid.Strain == 'c') return false;
    if (partnersNotrump && f.OwnFirstBid.Strain <= 'd' && f.FirstSuitLen == 0) return false;
    if (GoodLongMajor(f, 6)) return false;
    if (CallIs(f.OwnLastCall, '3', 't') && PartnerHoldsContract() && f.OwnFirstBid.Strain < 'h' && !HasVoid()) return false;
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.Bid(f.OwnFirstBid.Strain);
    return true;
}

// Our 3NT answered at the five level in partner's suit: raise it.
bool RaiseAtTheFiveLevel(LateResponseCascadeFrame& f)
{
    if (!Open(f) || !CallIs(f.OwnFourthBid, '3', 't') || f.LastCallSuitLen < 2 || AdjPts < 14 || f.LongSuitLen >= 7) return false;
    if (ContractLevelChar() != '5' || f.OwnThirdBid.Strain > 'd' || f.OwnFirstBid.Strain < 'h') return false;
    if (!(f.FirstSuitLen + 1 == f.LastCallSuitLen || f.FirstSuitLen >= f.LastCallSuitLen)) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    f.Bid(f.OwnLastCall.Strain);
    return true;
}

// Partner's 3NT after a reverse, a strong hand: Gerber.
bool GerberAfterReverse(LateResponseCascadeFrame& f)
{
    if (!Open(f) || !CallIs(f.OwnLastCall, '3', 't') || !ReverseMade || TotalPts < 16) return false;
    SwitchSideToGerber();
    ClearSideNTAuction();
    f.AskForAces();
    return true;
}

const CascadeRule kJumpRules[] = {
    PassMinorOverOneNotrump,
    WeakPreferenceToFirstSuit,
    GerberWithLongMajorOverNotrump,
    ShowTheLongMajor,
    PassPartnersRepeatedSuit,
    NotrumpAfterJumpShiftUnbalanced,
    SecondSuitOverTwoNotrump,
    FourNotrumpOverTwoNotrump,
    RaiseAfterOurJump,
    PassThreeNotrumpWithStoppers,
    LongMajorOverThreeNotrumpAfterJump,
    SixClubsOverQuantitative,
    SixNotrumpOverQuantitative,
    FiveNotrumpOverQuantitative,
    SixClubsOverPartnersFourNotrump,
    LongMinorAfterJump,
    PassPartnersMajorAfterJump,
    BackToFirstSuitAfterJump,
    RaiseAtTheFiveLevel,
    GerberAfterReverse,
};

} // namespace

bool LateResponseJumpRules(LateResponseCascadeFrame& f) { return RunCascadeRules(f, kJumpRules); }

} // namespace kestrix::late_rounds
