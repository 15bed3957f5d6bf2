// The continuation's run D entry and its 2NT block. After the side's 2NT
// rebid the block tries a long suit, a pass, support for the first suit or
// notrump; otherwise run D opens with the notrump or long-suit call after
// the side's jump, then its chains.
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/continuation_calls.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/cursor_scope.h"

namespace kestrix::fourth_call {

namespace {

using namespace continuation;


bool LongMajorUnderPartnersNotrump(Frame& f)
{
    if (f.Agreed != 'b' || !CallIs(f.Last, '2', 't') || ContractLevelChar() != '2' || f.FirstLen > 4 ||
        f.First.Strain >= 'h' || f.OppSuit == ' ' || f.LongLen < 5 || f.LongSuit >= 3 || f.OppSuit == f.LongLetter ||
        HCP < 10 || !IsConvOn("ACOLF"))
        return false;
    return Choose(f, 0, f.LongLetter);
}

bool PassWithMinorFit(Frame& f)
{
    const bool minorLength = (f.FirstLen >= 5 && (IsConvOn("ACOLF") || f.First.Strain == 'd')) ||
                             (f.FirstLen < 6 && f.First.Strain == 'c');
    if (f.Agreed != 'b' || f.OppSuit == ' ' || !minorLength || f.First.Strain >= 'h' || HCP < 10 || f.LongSuit < 3 ||
        HasVoid() || f.LongLen > 5 || HCP >= 13)
        return false;
    return WantPass(f);
}

bool SupportForFirstMajor(Frame& f)
{
    const TCallRec& c = CurrentContract();
    const bool major = f.First.Strain >= 'h';
    const bool support = (major && f.FirstLen >= 3 && !IsConvOn("ACOLF")) ||
                         (f.FirstLen >= 4 && major && (HasVoid() || HasSingleton() || HCP < 12));
    const bool balancedMinorValues = f.LongSuit >= 3 && !HasVoid() && f.LongLen <= 5 && HCP >= 13 && HCP < 16 &&
                                     f.OppSuit != ' ';
    const bool room = AdjPts >= 16 || c.Level < '3' || c.Strain <= f.First.Strain || PartnerHoldsContract() ||
                      BidderHoldsContract() || ContractDoubled();
    if (f.Agreed != 'b' || !support || balancedMinorValues || !room) return false;
    const WideChar strain = f.First.Strain;
    SetSideAgreedSuit(strain);
    const bool game = AdjPts >= 13 && (f.Last.Strain != 't' || !IsConvOn("GerberF"));
    return Choose(f, game ? '4' : 0, strain);
}

bool NotrumpRaiseUncontested(Frame& f)
{
    if (ContractLevelChar() >= '3' || f.Last.Strain != 't' || !NoShortSuit() || HCP < 12 || f.OppSuit != ' ')
        return false;
    return Choose(f, 0, 't');
}

bool LongMajorOverPartnersTwoLevel(Frame& f)
{
    if (f.Agreed != 'b' || ContractLevelChar() != '2' || !PartnerHoldsContract() || f.LongLen < 6 ||
        LongSuitScore(f.LongLen) < 10 || f.LongSuit >= 3 || !NoShortSuit() || HCP < 13 ||
        !(f.OppSuit == ' ' || StopsOppSuit(true)))
        return false;
    if (AdjPts >= 15) {
        Choose(f, '4', f.LongLetter);
        MarkSideJumpBid();
        return true;
    }
    return Choose(f, 0, f.LongLetter);
}

// Their 1NT doubled for penalty, the seat short of a stopper in their suit.
bool UnbidSuitAfterPenaltyDouble(Frame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (ContractLevelChar() >= '3' || f.OppFirst.Strain != 't' || !NoShortSuit() || HCP < 16 || f.OppSuit == ' ' ||
        !HasPenaltyDoubled() || StopsOppSuit(false) || f.Second.By != BidLetter || f.First.By != ' ' || unbid == 'b')
        return false;
    return Choose(f, 0, unbid);
}

bool NotrumpWithTheirSuitStopped(Frame& f)
{
    if (ContractLevelChar() >= '3' || !NoShortSuit() || HCP < 13 || !(f.OppSuit == ' ' || StopsOppSuit(true)))
        return false;
    return Choose(f, 0, 't');
}

constexpr Rule kTwoNotrumpBlock[] = {
    LongMajorUnderPartnersNotrump, PassWithMinorFit,            SupportForFirstMajor,        NotrumpRaiseUncontested,
    LongMajorOverPartnersTwoLevel, UnbidSuitAfterPenaltyDouble, NotrumpWithTheirSuitStopped,
};

// After the side's jump with no fit and no seven-card suit: notrump with
// the unshown suits stopped, or the six-card suit above partner's.
void CallAfterTheSidesJump(Frame& f)
{
    const bool applies =
        SideJumpBid() && f.Agreed == 'b' && ContractLevelChar() <= '3' && f.SevenSuit == '0';
    if (applies) {
        f.Decided = true;
        Auction.NewLevel = '1';
        if (CountStoppedUnshownSuits() == 2) f.Strain = 't';
        else if (f.LongLen >= 6 && f.Second.Strain > f.Last.Strain) f.Strain = f.LongLetter;
        else f.Decided = false;  // the level stays at one for the rules that keep it
    }
    // From here on the run reads the suit of the side's second bid. It is
    // set after a call too, as the rules that may replace the call read it.
    CurSuit = SuitOfCallOrNone(f.Second);
}

} // namespace

void FourthCallContinuationRunD(FourthCallContinuationFrame& f)
{
    // The run points the suit cursor at the side's second bid; the caller
    // gets it back as it was, since its own later rules read it.
    CursorScope keep(CurSuit);
    CallAfterTheSidesJump(f);
    RunDFirstChain(f);
    if (f.Decided) return;
    if (RunDSecondChain(f)) return;
    if (SuitLenOfCurSuit() >= 6) RunDSixCardChain(f);
    else RunDClosingRules(f);
}

void FourthCallContinuation2NTBlock(FourthCallContinuationFrame& f)
{
    TryInOrder(f, kTwoNotrumpBlock);
}

} // namespace kestrix::fourth_call
