// The fourth call after partner's pass when the opponents made a takeout
// double: a long suit rebid, penalty doubles of their rescue, the pass of
// partner's doubled forcing 1NT, notrump over their 1NT.
#include "bidding/common/doubles.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/responder_rebid/partner_passed_frame.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = PartnerPassedFrame;

bool PartnersOneNotrump(const Frame& f) { return IsOneNotrump(f.Second) && MadeByPartner(f.Second); }
bool PartnersNotrump(const Frame& f) { return f.Second.Strain == 't' && MadeByPartner(f.Second); }

bool LongSuitWithAShortOne(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (TotalPts < 17 || !HasShortSuit() || f.LongLen < 7 || !IsCallStrainLetter(f.Second.Strain) || PartnerHoldsContract() ||
        !(level < '4' || (level == '4' && ContractStrain() < f.LongStrain)))
        return false;
    f.BidAt('1', f.LongStrain);
    return true;
}

// Four of their last suit headed by the jack: their game is doubled.
bool DoubleTheirGameInTheirSuit(Frame& f)
{
    if (!IsGameReached() || !OpponentsHoldUndoubled() || !MadeByBidder(f.First) || !MadeByPartner(f.Second) || HCP < 14 ||
        f.OppLastSuit == ' ' || !HoldsCardsIn(f.OppLastSuit, 4) || RankAt(LetterToSuit(f.OppLastSuit), 1) < kJack)
        return false;
    f.PenaltyDouble();
    return true;
}

bool LeavePartnersDoubledOneNotrump(Frame& f)
{
    if (!ContractDoubled() || ContractLevelChar() != '2' || !IsOpponentSeat(Intervener, '0') || !PartnersOneNotrump(f) ||
        !IsConvOn("Forcing1NTF") || !MadeByBidder(f.First) || f.LongLen > 6 || HCP > 15 || CountNinesAndTens() != 0)
        return false;
    f.Pass();
    return true;
}

bool DoubleWithAGoodSuitAndStoppers(Frame& f)
{
    if (!ContractDoubled() || !IsOpponentSeat(Intervener, '0') || ContractLevelChar() != '2' || f.LongLen < 6 ||
        LongSuitQuality() + f.LongLen < 8 || !PartnersNotrump(f) || !MadeByBidder(f.First) || HCP < 14 ||
        CountStoppedSuits(false) < 2)
        return false;
    f.Double();
    return true;
}

// Written with either test: their takeout double of the side's contract,
// or an opponent's entry over the opening.
bool StrongLongSuitOverPartnersNotrump(Frame& f)
{
    const bool theirDouble = OppMadeTakeoutDbl() && ContractDoubled();
    if (!(theirDouble || IsOpponentSeat(Intervener, '0')) || ContractLevelChar() > '2' || f.LongLen < 6 ||
        !PartnersNotrump(f) || !MadeByBidder(f.First) || AdjPts < 16)
        return false;
    f.BidAt('1', f.LongStrain);
    return true;
}

bool LongSuitWithAVoid(Frame& f)
{
    if (ContractLevelChar() != '2' || ContractDoubled() || BidderHoldsContract() || Intervener != '0' || f.LongLen < 7 ||
        LongSuitQuality() + f.LongLen < 11 || !HasVoid())
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool NotrumpOverTheirOneNotrump(Frame& f)
{
    if (!CallIs(CurrentContract(), '1', 't') || !MadeByPartner(f.Second) || !ContractUndoubled() || BidderHoldsContract() ||
        HCP < 16 || !IsBalanced())
        return false;
    f.Bid('t');
    return true;
}

} // namespace

bool PartnerPassedTakeoutDoubleRules(PartnerPassedFrame& f)
{
    // Each rule but the strong long suit over partner's notrump is for their
    // takeout double only.
    if (OppMadeTakeoutDbl() && (LongSuitWithAShortOne(f) || DoubleTheirGameInTheirSuit(f) ||
                                LeavePartnersDoubledOneNotrump(f) || DoubleWithAGoodSuitAndStoppers(f)))
        return true;
    if (StrongLongSuitOverPartnersNotrump(f)) return true;
    return OppMadeTakeoutDbl() && (LongSuitWithAVoid(f) || NotrumpOverTheirOneNotrump(f));
}

} // namespace kestrix::responder_rebid
