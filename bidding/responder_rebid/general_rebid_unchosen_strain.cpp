#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/hand_tests.h"

namespace kestrix::responder_rebid {

namespace {

// A good six-card major after partner's minor or pass, in range for the level.
bool RebidGoodSixCardMajor(GeneralRebidFrame& f)
{
    if (f.Last.Strain > 'd' || f.LongLen < 6 || !f.LongSuitMajor()) return false;
    const WideChar level = ContractLevelChar();
    if (!((IsBetween(TotalPts, 9, 11) && level <= '2') || (TotalPts >= 12 && level <= '3'))) return false;
    if (f.LongCard(1) < kJack) return false;
    f.Strain = f.LongStrain;
    LevelFixedF = true;
    return true;
}

// Four-card support for partner's new major at the one level; a jump to
// three with 10 points.
bool RaiseNewMajor(GeneralRebidFrame& f)
{
    if (f.LastLen < 4 || f.First.Strain == f.Last.Strain || (f.Last.Strain != 'h' && f.Last.Strain != 's') ||
        ContractLevelChar() != '1')
        return false;
    f.Strain = f.Last.Strain;
    if (HCP >= 10) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return true;
}

// Notrump in place of the fourth suit (spades): a jump with 13, one notrump
// for a passed hand (decided at once), else two.
bool NotrumpForFourthSuit(GeneralRebidFrame& f)
{
    if (!Prefs.Advanced || ContractLevelChar() != '1' || HCP < 11 || ContractStrain() == 't' ||
        FourthSuitStrain(f.JumpShifted) != 's')
        return false;
    f.Strain = 't';
    if (TotalPts <= 12 && IsPassedHand()) {
        Auction.NewLevel = '1';
        f.Done = true;
        ClearJumpShift();
        f.Returned = true;
        return true;
    }
    Auction.NewLevel = TotalPts >= 13 ? '3' : '2';
    MarkJumpShift(f.Strain);
    JumpShiftAlert = false;
    SetSideFlag(false);
    return true;
}

// A passed hand jumps in its own first suit over partner's new suit.
bool PassedHandJumpInFirstSuit(GeneralRebidFrame& f)
{
    if (f.LastLen > 2 || f.Last.Strain == 't' || f.Last.Strain == f.First.Strain || ContractLevelChar() != '1' ||
        LenInSideSecondBidSuit() > 5 || f.FirstLen < 4 || AdjPts < 10 || !IsPassedHand())
        return false;
    Auction.NewLevel = '3';
    f.Strain = f.First.Strain;
    MarkSideJumpBid();
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

// Two minors bid by the side: the second with five cards and no better fit.
bool BackToSecondMinor(GeneralRebidFrame& f)
{
    const bool minors = (f.Second.Strain == 'c' || f.Second.Strain == 'd') &&
                        (f.First.Strain == 'c' || f.First.Strain == 'd');
    if (!minors || TotalPts < 9 || LenInSideSecondBidSuit() < 5 || f.FirstFit > 7 || f.LastFit > 6) return false;
    if (!(f.LastLen >= 3 || f.FirstLen <= 3)) return false;
    f.Strain = f.Second.Strain;
    return true;
}

constexpr std::array<GeneralRebidRule, 6> kUnchosenRows = {
    RebidGoodSixCardMajor,     BidFourthSuitInSpades,  RaiseNewMajor, NotrumpForFourthSuit,
    PassedHandJumpInFirstSuit, BackToSecondMinor,
};

// Their takeout double and a three-level raise: pass.
bool PassOverTheirThreeLevelRaise(GeneralRebidFrame& f)
{
    if (!OppMadeTakeoutDbl() || OppSecondBidNow().Level < '3') return false;
    DecidePass(f.Done);
    return true;
}

bool PassTwoOverOneWithoutFit(GeneralRebidFrame& f)
{
    if (f.First.Strain != f.Last.Strain || SideJumpBid() || !SideTwoOverOne() || f.LastLen > 2 || TotalPts > 11)
        return false;
    DecidePass(f.Done);
    return true;
}

bool SupportRebidSuit(GeneralRebidFrame& f)
{
    if (f.First.Strain != f.Last.Strain) return false;
    if (!(f.LastLen >= 3 || (f.LastLen == 2 && f.LastCard(1) >= kJack))) return false;
    f.Strain = f.Last.Strain;
    return true;
}

bool SupportLastSuit(GeneralRebidFrame& f)
{
    const bool major = f.Last.Strain == 'h' || f.Last.Strain == 's';
    const bool minor = f.Last.Strain == 'c' || f.Last.Strain == 'd';
    const bool held = f.LastLen >= 4 || (f.LastLen == 3 && major && (!IsConvOn("ACOLF") || f.LastCard(1) >= kJack)) ||
                      (f.LastLen == 3 && minor && f.LastCard(1) >= kJack);
    if (!held) return false;
    f.Strain = f.Last.Strain;
    return true;
}

constexpr std::array<GeneralRebidRule, 4> kOneSuitFitRows = {
    PassOverTheirThreeLevelRaise, PassTwoOverOneWithoutFit, SupportRebidSuit, SupportLastSuit,
};

} // namespace

std::span<const GeneralRebidRule> UnchosenStrainRows() { return kUnchosenRows; }
std::span<const GeneralRebidRule> OneSuitFitRows() { return kOneSuitFitRows; }

} // namespace kestrix::responder_rebid
