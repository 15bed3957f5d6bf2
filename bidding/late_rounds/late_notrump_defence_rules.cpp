// Lebensohl after Stayman over their overcall, and the later calls after
// the side's defence to their 1NT.
#include <iterator>

#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_second_chain_groups.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool LebensohlGameOrNotrump(LateAuctionFrame& f)
{
    if (!IsConvOn("LebensohlF") || !f.StaymanUsedF || !IsOneNotrump(f.OwnFirstBid) || ContractLevelChar() > '3') return false;
    if (f.OwnLastCall.Strain < 'h' || f.EnemyLastSuit >= 'h' || f.OwnThirdBid.Strain != 'c' || !PartnerHoldsContract())
        return false;
    if (IsBlankLetter(OppOvercaller()) || f.OwnFourthBid.Strain != f.EnemyLastSuit || IsGameReached() ||
        f.OwnSecondBid.Strain != 't')
        return false;
    if (f.LastCallSuitLen < 4) {
        LevelFixedF = true;
        f.BidKept('t');
        return true;
    }
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    LevelFixedF = true;
    f.BidAt('4', f.OwnLastCall.Strain);
    return true;
}

bool RaiseAfterDontDouble(LateAuctionFrame& f)
{
    if (f.AgreedSuit < 'h' || f.AgreedSuit == f.OwnThirdBid.Strain || ContractLevelChar() >= '4' || AdjPts < 16) return false;
    if (f.EnemyFirstBid.Level != '1' || f.OwnFirstBid.By != 'D' || !IsBlankLetter(OppOvercaller())) return false;
    if (f.EnemyFirstBid.Strain != 't' || !MadeByPartner(f.OwnLastCall) || !IsConvOn("D_O_N_TF")) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool AnyDefenceToOneNotrump()
{
    return IsConvOn("AstroF") || IsConvOn("BrozelF") || IsConvOn("RpstraF") || IsConvOn("BeckerF") ||
           IsConvOn("CappellettiF") || IsConvOn("LandyF") || IsConvOn("D_O_N_TF") || IsConvOn("Transf_overF");
}

bool DefenceContinues(LateAuctionFrame& f)
{
    if (!IsOneNotrump(f.EnemyFirstBid) || f.EnemyFirstBid.By == 'D') return false;
    if (!MadeByPartner(f.OwnFirstBid) || !MadeByPartner(f.OwnLastCall) || !IsBlankLetter(OppOvercaller())) return false;
    if (!AnyDefenceToOneNotrump()) return false;
    if (CallIs(f.OwnLastCall, '4', 't') && BlackwoodAsker == PartnerLetter()) BlackwoodReply(f.BidStrain);
    else DefenceContinuation(f.PassWanted);
    if (f.PassWanted) {
        f.ChoosePass();
        return true;
    }
    // Landy, Ripstra, Becker, or transfers below the five level, name no
    // strain here: the seat passes rather than bid nothing.
    if (f.BidStrain == 'b') {
        f.ChoosePass();
        return true;
    }
    LevelFixedF = true;
    f.BidKept(f.BidStrain);
    return true;
}

constexpr Rule kRules[] = {LebensohlGameOrNotrump, RaiseAfterDontDouble, DefenceContinues};

} // namespace

bool NotrumpDefenceRules(LateAuctionFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
