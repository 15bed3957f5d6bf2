// Run B's game block: once the side has reached game, the hands that let
// the later runs decide, the penalty double of their game or slam, and the
// last competitive raises; with none of them the seat passes.
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/continuation_calls.h"
#include "core/auction_tests.h"

namespace kestrix::fourth_call {

namespace {

using namespace continuation;

// The block ends without a call; the later runs decide.
bool LeaveToLaterRuns(Frame&) { return true; }

bool TheirOpeningSuitShort(i32 k) { return RankAt(OppFirstBidSuit(), k) == 0; }
bool NotByPartnerNotDoubledNotSelf()
{
    return !PartnerHoldsContract() && !ContractDoubled() && !BidderHoldsContract();
}

bool MinorPartnerRaisedToGameAfterTheirRaise(Frame& f)
{
    if (f.First.Strain == f.Last.Strain || f.First.Strain >= 'h' || ContractLevelChar() != '4' || AdjPts < 13 ||
        OppSecondBidNow().Level != '4' || !PartnerHoldsContract())
        return false;
    return LeaveToLaterRuns(f);
}

bool LongSuitOverTheirPreempt(Frame& f)
{
    if (f.First.Level != '1' || f.LongLen < 6 || LongSuitScore(f.LongLen) < 10 || f.OppFirst.Level < '3' ||
        f.Third.Level < '3' || !LevelAtMostOrAboveIn('4', f.LongLetter))
        return false;
    return LeaveToLaterRuns(f);
}

bool SlamValuesOverTheirPreempt(Frame& f)
{
    if (f.OppFirst.Level != '3' || AdjPts < 18 || f.Agreed == 'b' || f.LastLen < 4 || !OppsOvercalled() ||
        f.LongLen >= 7 || ContractLevelChar() >= '6' || f.First.By == BidLetter || WeakJumpOvercaller != ' ' ||
        HCP < 13 || IsConvOn("ACOLF") || !TheirOpeningSuitShort(2) || CountAces() < 2 || OppAgreedSuit() != 'b')
        return false;
    return LeaveToLaterRuns(f);
}

bool StrongMinorRebidShortInTheirSuit(Frame& f)
{
    if (f.Agreed != 'b' || ContractLevelChar() != '4' || f.FirstLen < 5 || f.Last.Strain != f.First.Strain ||
        f.First.Strain >= 'h' || (f.First.Strain == 'c' && !IsConvOn("ACOLF")) || AdjPts < 16 || !OppsOvercalled() ||
        !TheirOpeningSuitShort(2) || IsConvOn("SupportDbF"))
        return false;
    return LeaveToLaterRuns(f);
}

// Their slam or their game at the four or five level: doubled for
// penalty. The double is made and recorded at once.
bool PenaltyDoubleOfTheirContract(Frame& f)
{
    const WideChar level = ContractLevelChar();
    const bool slam = level == '6' && !ContractDoubled() && f.Last.Level == '6' && HCP >= 10;
    const bool game = f.First.By == PartnerLetter() && level >= '4' && level < '6' && HCP >= 13 &&
                      HasGoodHoldingInBidSuit() && HasLengthInContractStrain();
    // Only the opponents' undoubled contract can be doubled: a doubled or
    // redoubled contract, or the seat's own, is passed over here.
    if (PartnerHoldsContract() || !(slam || game) || !OpponentsHoldUndoubled()) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    StoreSideFourthBid();
    f.StopNow = true;
    return true;
}

bool RaiseOverTheirGame(Frame& f)
{
    if (ContractLevelChar() != '4' || AdjPts < 11 || ContractStrain() == f.LongLetter ||
        !NotByPartnerNotDoubledNotSelf() || f.LastLen < 3 || f.First.Strain != f.Last.Strain ||
        f.Last.Level != '4' || !OppsOvercalled() || OppAgreedSuit() == 'b')
        return false;
    ChooseFixed(f, 0, f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool AceAskWithTheirSuitsAce(Frame& f)
{
    if (f.OppFirst.Level != '1' || ContractLevelChar() != '4' || HCP < 13 || !PartnerHoldsContract() ||
        f.LastLen < 3 || f.First.Strain != f.Last.Strain || f.Last.Level != '4' || SideHasNoOvercaller() ||
        RankAt(OppFirstBidSuit(), 1) != kAce || OppSecondBidNow().By != ' ' ||
        (Intervener == PartnerLetter() && IsPassedHand()))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return AskForAces(f);
}

bool LongMajorOverTheirTwoNotrump(Frame& f)
{
    if (f.Agreed < 'h' || !CallIs(f.OppFirst, '2', 't') || !LevelAtMostOrAboveIn('5', f.Agreed) ||
        ContractLevelChar() < '4' || AdjPts < 14 || !NotByPartnerNotDoubledNotSelf() || f.LastLen < 7 ||
        f.First.Strain == f.Last.Strain || !OppsOvercalled() || ClubLen >= 3 || DiamondLen >= 3 ||
        !(HasStopper(4) || HasStopper(3)))
        return false;
    return Choose(f, 0, f.Agreed);
}

bool MinorOverPartnersNotrumpAfterWeakTwo(Frame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (!CallIs(CurrentContract(), '3', 't') || !PartnerHoldsContract() || HCP < 15 || AdjPts < 18 ||
        SideOvercaller() != PartnerLetter() || OppSecondBidNow().By != ' ' || !OppOpenedWeakTwo() || f.LongLen < 6 ||
        LongSuitScore(f.LongLen) < 9 || OppsFirstBidStrongTwo() || f.LongSuit < 3 || unbid == 'b' || unbid >= 'h')
        return false;
    return Choose(f, 0, unbid);
}

bool AgreedSuitOverTheirRaiseAfterDouble(Frame& f)
{
    if (!Prefs.Advanced || f.OppFirst.Level != '2' || ContractLevelChar() != '4' || HCP < 6 ||
        PartnerHoldsContract() || ContractDoubled() || f.Agreed == 'b' || f.LastLen < 3 ||
        f.First.Strain == f.Last.Strain || f.Last.By != 'D' || f.Last.Level != '3' || !OppsOvercalled() ||
        OppAgreedSuit() != ContractStrain() || IsOppVul() || f.Agreed <= ContractStrain())
        return false;
    return Choose(f, 0, f.Agreed);
}

bool GrandSlamAfterSplinter(Frame& f)
{
    if (ContractLevelChar() != '5' || AdjPts < 19 || !PartnerHoldsContract() || f.Agreed < 'h' || f.LastLen < 5 ||
        f.Agreed != f.First.Strain || f.Last.Level != '5' || !OppsOvercalled() || OppSecondBidNow().Level != '4' ||
        CountAces() < 2 || !TheirOpeningSuitShort(2) || SplinterBid.Bidder != BidLetter)
        return false;
    const i32 top = RankAt(OppFirstBidSuit(), 1);
    if (f.LastLen >= 6 && HasTrumpQueen() && (top == 0 || top == kAce)) return Choose(f, '7', f.Agreed);
    return Choose(f, 0, f.Agreed);
}

bool SlamOverTheirWeakTwo(Frame& f)
{
    if (ContractLevelChar() != '4' || AdjPts < 18 || !PartnerHoldsContract() || f.Agreed < 'h' || f.LastLen < 6 ||
        f.Agreed == f.First.Strain || SideOvercaller() != PartnerLetter() || CountAces() < 2 ||
        RankAt(OppFirstBidSuit(), 1) != kAce || !OppOpenedWeakNotStrongTwo())
        return false;
    Choose(f, '6', f.Agreed);
    MarkSideJumpBid();
    return true;
}

constexpr Rule kGameBlock[] = {
    MinorPartnerRaisedToGameAfterTheirRaise, LongSuitOverTheirPreempt, SlamValuesOverTheirPreempt,
    StrongMinorRebidShortInTheirSuit,        PenaltyDoubleOfTheirContract, RaiseOverTheirGame,
    AceAskWithTheirSuitsAce,                 LongMajorOverTheirTwoNotrump, MinorOverPartnersNotrumpAfterWeakTwo,
    AgreedSuitOverTheirRaiseAfterDouble,     GrandSlamAfterSplinter,       SlamOverTheirWeakTwo,
};

} // namespace

bool continuation::ContinuationGameBlock(Frame& f)
{
    if (f.Decided || !IsGameReached()) return false;
    if (TryInOrder(f, kGameBlock)) return true;
    return WantPass(f);
}

} // namespace kestrix::fourth_call
