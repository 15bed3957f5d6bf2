// The later calls of the side whose takeout double is under way. Once the
// side is in this group the turn ends here, with or without a call: the
// decider runs neither its closing steps nor its common exit after it.
#include <iterator>

#include "bidding/common/rule_module.h"
#include "bidding/common/turn_reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/late_second_chain_groups.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/double_predicates.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool SeatMadeFirstBid(const LateAuctionFrame& f) { return MadeByBidder(f.OwnFirstBid); }
bool PartnerContractAtMost(WideChar level) { return PartnerHoldsContract() && ContractLevelChar() <= level; }
i32 AgreedLen(const LateAuctionFrame& f) { return LengthOfStrain(f.AgreedSuit); }

// A pass is made through the call maker with no strain.
bool PassHere(LateAuctionFrame& f)
{
    f.ChoosePass();
    MakeBid(f.BidStrain);
    return true;
}
bool BidHere(LateAuctionFrame& f, WideChar level, WideChar strain)
{
    f.BidAt(level, strain);
    return true;
}

bool SlamWithLongSuitAndAces(LateAuctionFrame& f)
{
    if (f.LongSuitLen < 6 || f.AgreedSuit == 'b' || !f.SideFlag || !IsGameReached()) return false;
    if (CountAces() < 3 || HCP < 18 || AdjPts < 20) return false;
    return BidHere(f, '6', f.AgreedSuit);
}

bool PassPassedPartnersContract(LateAuctionFrame& f)
{
    if (f.LongSuitLen >= 9 || f.AgreedSuit == 'b' || !PartnerHoldsContract() || !SeatMadeFirstBid(f)) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain || f.SideFlag || !PartnerIsPassedHand() || AdjPts >= 22) return false;
    return PassHere(f);
}

bool PassPartnersPenaltyDouble(LateAuctionFrame& f)
{
    if (f.AgreedSuit != 'b' || !ContractDoubled() || !SeatMadeFirstBid(f) || f.SideFlag || AdjPts >= 22) return false;
    if (!PartnerPenaltyDoubled()) return false;
    return PassHere(f);
}

bool PassFourOfMinorWhenTheyAgreed(LateAuctionFrame& f)
{
    if (!MinorOrBelow(f.AgreedSuit) || !PartnerContractAt('4') || SeatMadeFirstBid(f) || f.SideFlag) return false;
    if (AdjPts >= 12 || AgreedLen(f) >= 5 || !OppsAgreedAStrain()) return false;
    return PassHere(f);
}

bool PassedHandPassesFourOfMinor(LateAuctionFrame& f)
{
    if (!MinorOrBelow(f.AgreedSuit) || !IsPassedHand() || CallIsBlank(f.OwnFirstBid) || !PartnerContractAt('4')) return false;
    if (SeatMadeFirstBid(f) || f.SideFlag || AdjPts >= 6 || AgreedLen(f) >= 6 || OppsAgreedAStrain()) return false;
    return PassHere(f);
}

bool PassShortInAgreedSuit(LateAuctionFrame& f)
{
    if (f.AgreedSuit == 'b' || CallIsBlank(f.OwnFirstBid) || IsBlankLetter(OppOvercaller())) return false;
    if (!SeatMadeFirstBid(f) || !PartnerContractAtMost('4') || f.SideFlag || AdjPts >= 15) return false;
    if (AgreedLen(f) >= 3 || !OppsAgreedAStrain()) return false;
    return PassHere(f);
}

bool NotrumpWithTheirSuitStopped(LateAuctionFrame& f)
{
    if (f.AgreedSuit != 'b' || CallIsBlank(f.OwnFirstBid) || IsBlankLetter(OppOvercaller()) || !SideCallFlag()) return false;
    if (!SeatMadeFirstBid(f) || !PartnerContractAtMost('3') || f.SideFlag || HCP < 13 || !OppsAgreedAStrain()) return false;
    if (HasShortSuit() || !StopsOppSuit(true) || OppAgreedSuit() != f.OwnLastCall.Strain) return false;
    f.BidKept('t');
    return true;
}

constexpr Rule kRoundFiveRules[] = {SlamWithLongSuitAndAces,       PassPassedPartnersContract,
                                    PassPartnersPenaltyDouble,     PassFourOfMinorWhenTheyAgreed,
                                    PassedHandPassesFourOfMinor,   PassShortInAgreedSuit,
                                    NotrumpWithTheirSuitStopped};

// Round six or later: the agreed suit, at six with the aces and the trump
// king for a minor slam, or no call when there is nothing to bid.
void RaiseAgreedSuitLate(LateAuctionFrame& f)
{
    if (f.AgreedSuit == 'b' || !f.SideFlag || IsGameReached()) return;
    const bool aces = CountAces() == 4 ||
                      (CountAces() == 3 && HasVoid() && RankAt(LetterToSuit(f.AgreedSuit), 1) == kAce);
    const bool minorSlam = MinorOrBelow(f.AgreedSuit) && f.AgreedSuit == f.OwnLastCall.Strain && aces &&
                           HasTrumpKing() && AdjPts >= 22;
    if (minorSlam) Auction.NewLevel = '6';
    f.BidKept(f.AgreedSuit);
}

} // namespace

bool TakeoutDoublerRules(LateAuctionFrame& f)
{
    if (!SideDblF || SideCueBid() || !SideMadeTakeoutDbl()) return false;
    f.ReturnNow = true;
    if (!IsConvOn("ModernTkOutResponseF") && CallIs(f.OwnLastCall, '4', 't') && f.AgreedSuit != 'b') {
        BlackwoodReply(f.BidStrain);
        f.BidKept(f.BidStrain);
        return true;
    }
    if (!IsBlankLetter(f.SlamStage)) {
        ContinueSlamConv(f.Decided);
        // After the ace reply partner may place the contract with nothing
        // left for the slam steps to say: the seat passes rather than make
        // no call at all.
        if (!CalledThisTurn()) PassHere(f);
        return true;
    }
    if (f.Round >= 6) {
        RaiseAgreedSuitLate(f);
        return true;
    }
    if (f.Round == 5) {
        for (Rule rule : kRoundFiveRules)
            if (rule(f)) return true;
        LateTkOutDblCall();
    }
    return true;
}

} // namespace kestrix::late_rounds
