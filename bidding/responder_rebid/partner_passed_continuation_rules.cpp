// The fourth call after partner's pass in competition: partner's major
// raised over their takeout double, penalty doubles of their high rescue,
// long suits rebid, the pass over their double, the overcaller's partner's
// own suits, and partner's major raised after the side's notrump.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/responder_rebid/partner_passed_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/double_predicates.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = PartnerPassedFrame;

bool PartnersMajorBid(const Frame& f)
{
    return IsMajorStrain(f.Second.Strain) && f.Second.Strain != f.OppLastSuit && MadeByPartner(f.Second);
}
// The contract is theirs, neither doubled nor redoubled.
bool TheirsUndoubled() { return OpponentsHoldUndoubled(); }
// The contract is theirs and not doubled (a redouble allowed).
bool TheirsNotDoubled() { return OpponentsHoldUndoubledOrRedoubled(); }

// Their takeout double of partner's major and their agreed suit: with
// support headed by the queen and shortness in their suit, the major.
// Its first tests met without the support, the later rules are tried.
bool RaisePartnersMajorOverTheirFit(Frame& f)
{
    const WideChar theirs = OppAgreedSuit();
    if (f.Agreed != 'b' || AdjPts < 16 || !PartnersMajorBid(f) || !OppMadeTakeoutDbl() || ContractLevelChar() != '2' ||
        ContractDoubled() || BidderHoldsContract() || Intervener != '0' || theirs == 'b')
        return false;
    if (!ShortIn(theirs) || LenInSideSecondBidSuit() < 3 || RankAt(f.SecondSuit, 2) < kQueen) return false;
    f.AgreeAndBid(0, f.Second.Strain);
    return true;
}

bool DoubleTheirHighContract(Frame& f)
{
    if (!OppMadeTakeoutDbl() || HCP < 16 || ContractLevelChar() < '4' || !MadeByPartner(f.Second) ||
        !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain())
        return false;
    f.PenaltyDouble();
    return true;
}

bool VeryLongStrongSuit(Frame& f)
{
    if (!OppMadeTakeoutDbl() || AdjPts < 22 || f.LongLen < 8 || LongSuitQuality() + f.LongLen < 11 ||
        ContractLevelChar() > '4' || !TheirsNotDoubled() || !MadeByPartner(f.Second))
        return false;
    f.Bid(f.LongStrain);
    return true;
}

bool AgreedSuitWithShortnessInTheirs(Frame& f)
{
    if (f.Agreed == 'b' || f.OppLastSuit == f.Agreed || f.OppLastSuit == 't' || !OppMadeTakeoutDbl() || AdjPts < 21 ||
        f.LongLen < 6 || LongSuitQuality() + f.LongLen < 9 || ContractLevelChar() > '3' || !TheirsNotDoubled() ||
        !MadeByPartner(f.Second) || !ShortIn(f.OppLastSuit) || IsSideVul())
        return false;
    f.Bid(f.Agreed);
    return true;
}

// After the side's takeout double and their penalty double: partner's
// major over the suit partner named later.
bool PartnersMajorAfterTheirPenaltyDouble(Frame& f)
{
    if (!SideMadeTakeoutDbl() || ContractLevelChar() > '4' || !ContractDoubled() || !PartnersMajorBid(f) ||
        f.Second.Strain <= f.Third.Strain || !HoldsCardsIn(f.Second.Strain, 4) || !OppPenaltyDoubled())
        return false;
    f.AgreeAndBid(0, f.Second.Strain);
    return true;
}

bool OwnMajorAfterMinorRebid(Frame& f)
{
    if (!OppMadeTakeoutDbl() || ContractLevelChar() > '2' || !TheirsUndoubled() || f.Third.Strain != f.First.Strain ||
        !IsMinorStrain(f.First.Strain) || f.Third.By != f.First.By || !IsMajorStrain(f.Second.Strain) ||
        !MadeByBidder(f.Second) || f.Second.Strain == f.OppLastSuit || f.LongStrain != f.Second.Strain ||
        LongSuitQuality() + f.LongLen < 9 || IsSideVul())
        return false;
    f.Bid(f.LongStrain);
    return true;
}

// The suit opened and rebid, seven long: again, with a jump to four when
// it is strong.
bool LongSuitRebidAgain(Frame& f)
{
    const i32 strength = LongSuitQuality() + f.LongLen;
    if (!OppMadeTakeoutDbl() || f.LongLen < 7 || f.LongStrain == f.OppLastSuit || f.First.Strain != f.Third.Strain ||
        f.Third.Strain != f.LongStrain || !TheirsUndoubled() || ContractLevelChar() > '2' || strength < 9)
        return false;
    if (strength >= 10) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    f.Bid(f.LongStrain);
    return true;
}

bool PassedHandBacksPartnersMinor(Frame& f)
{
    if (!OppMadeTakeoutDbl() || !MadeByPartner(f.First) || !IsPassedHand() || ContractLevelChar() > '2' ||
        !TheirsUndoubled() || f.Third.Strain != f.First.Strain || !IsMinorStrain(f.First.Strain) ||
        !MadeByPartner(f.Third) || f.Second.Strain != 't' || !MadeByBidder(f.Second) || f.OppLastSuit == 't' ||
        f.Agreed != 'b' || IsSideVul() || !IsOpponentSeat(Intervener, '0') || !HoldsCardsIn(f.First.Strain, 4) ||
        AdjPts < 9)
        return false;
    LevelFixedF = true;
    f.AgreeAndBid(0, f.First.Strain);
    return true;
}

bool PassOverTheirDouble(Frame& f)
{
    if (!OppMadeTakeoutDbl() && !CallFlags[3]) return false;
    f.Pass();
    return true;
}

bool OvercallersSuitWithTheirSuitStopped(Frame& f)
{
    if (!PartnerOvercalled() || f.Agreed != 'b' || f.First.Strain != f.Third.Strain || f.First.Strain < 'h' ||
        !TheirsUndoubled() || ContractLevelChar() != '3' || !HasFirmStopper(true) || ContractStrain() >= f.First.Strain ||
        f.Second.Strain != f.OppFirst.Strain || f.Second.Level <= f.OppFirst.Level || AdjPts < 12 ||
        !MadeByPartner(f.Third) || !PartnerIsPassedHand() || !MadeByBidder(f.Second) ||
        !IsOpponentSeat(Intervener, '0') || !HoldsCardsIn(f.First.Strain, 3))
        return false;
    f.AgreeAndBid(0, f.First.Strain);
    return true;
}

// The overcaller's partner with no fit: a penalty double when the usual
// test makes one; else the later rules.
bool OvercallersPartnerDoubles(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (!PartnerOvercalled() || f.Agreed != 'b' || !(level < '5' || (level < '6' && IsMinorStrain(ContractStrain()))))
        return false;
    ConsiderPenaltyDouble(f.DoubleMade);
    if (!f.DoubleMade) return false;
    // The double is booked; a trap pass is complete as it stands.
    if (CallFlags[0]) FinishCall();
    return true;
}

bool AgreedSuitWhenBothOpponentsPassed(Frame& f)
{
    if (!Prefs.Advanced || ContractLevelChar() != '2' || f.Agreed == 'b' || OppAgreedSuit() != 'b' || !LhoIsPassedHand() ||
        !RhoIsPassedHand())
        return false;
    f.BidAgreedCheapest();
    return true;
}

bool RaisePartnersMajorWithValues(Frame& f)
{
    if (f.Second.By == 'D' || f.Agreed != 'b' || ContractLevelChar() >= '4' || BidderHoldsContract() ||
        ContractStrain() >= f.Second.Strain || IsGameReached() || !IsMajorStrain(f.Second.Strain) ||
        !HoldsCardsIn(f.Second.Strain, 3) || AdjPts < 16)
        return false;
    f.AgreeAndBid('1', f.Second.Strain);
    return true;
}

bool RaisePartnersMajorAfterOwnNotrump(Frame& f)
{
    if (f.Second.By == 'D' || ContractLevelChar() >= '3' || ContractStrain() == 't' || ContractStrain() >= f.Second.Strain ||
        BidderHoldsContract() || !IsMajorStrain(f.Second.Strain) || !IsOneNotrump(f.Third) || !MadeByBidder(f.Third) ||
        !HoldsCardsIn(f.Second.Strain, 3))
        return false;
    f.AgreeAndBid('1', f.Second.Strain);
    return true;
}

using Rule = bool (*)(Frame&);
constexpr Rule kRules[] = {
    RaisePartnersMajorOverTheirFit,      DoubleTheirHighContract,        VeryLongStrongSuit,
    AgreedSuitWithShortnessInTheirs,     PartnersMajorAfterTheirPenaltyDouble, OwnMajorAfterMinorRebid,
    LongSuitRebidAgain,                  PassedHandBacksPartnersMinor,   PassOverTheirDouble,
    OvercallersSuitWithTheirSuitStopped, OvercallersPartnerDoubles,      AgreedSuitWhenBothOpponentsPassed,
    RaisePartnersMajorWithValues,        RaisePartnersMajorAfterOwnNotrump,
};

} // namespace

bool PartnerPassedContinuationRules(PartnerPassedFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::responder_rebid
