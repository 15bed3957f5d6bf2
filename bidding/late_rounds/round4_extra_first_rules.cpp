// The round-four extra decider's first rules: the pass after our negative
// double of their minor, the pass when they redouble our notrump defence,
// and the side's notrump opening met by interference and answered with 2C,
// which always ends the decision.
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "bidding/notrump/entries.h"
#include "core/auction_record.h"
#include "core/double_predicates.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<Round4ExtraFrame>;

// ---- Group A.

bool PassAfterNegativeDoubleOfTheirMinor(Round4ExtraFrame& f)
{
    if (ContractLevelChar() != '2' || f.OwnSecondBid.By != BidLetter || f.OwnLastCall.By != f.OwnFirstBid.By) return false;
    if (f.OwnThirdBid.By != 'D' || !SideMadeTakeoutDbl() || !IsMinorStrain(f.EnemyLastSuit)) return false;
    if (f.OwnFirstBid.By != PartnerLetter() || !IsMinorStrain(f.OwnFirstBid.Strain) || !IsConvOn("NegDblF")) return false;
    return f.Pass();
}

// With DONT a strong major fit, completed by a transfer, with their suit
// unstopped, plays on over their redouble.
bool DontFitPlaysOn(const Round4ExtraFrame& f)
{
    return AdjPts >= 22 && IsMajorStrain(f.AgreedSuit) && TransferDoneF && StopsOppSuit(false);
}

bool PassWhenTheyRedoubleOurDefence(Round4ExtraFrame& f)
{
    if (f.EnemyFirstBid.Strain != 't') return false;
    if (!(IsConvOn("BrozelF") || (IsConvOn("D_O_N_TF") && !DontFitPlaysOn(f)))) return false;
    if (f.OwnLastCall.Level != '3' || !PartnerHoldsContract() || OppSecondBidNow().By != 'Z') return false;
    return f.Pass();
}

// ---- Group B: partner's notrump, their call, our 2C.

bool EntersTwoClubsOverInterference(const Round4ExtraFrame& f)
{
    const TCallRec& first = f.OwnFirstBid;
    return first.Strain == 't' && first.By != 'D' && first.By != BidLetter && HasCall(f.EnemyFirstBid) &&
           CallIs(f.OwnSecondBid, '2', 'c') && f.OwnThirdBid.By != first.By;
}

bool LongSuitOverPartnersNotrump(Round4ExtraFrame& f)
{
    if (f.OwnLastCall.Strain != 't' || f.LongSuitLen < 6 || ContractLevelChar() > '3' || AdjPts < 10) return false;
    return f.BidAt('1', f.LongSuitLetter);
}

bool NotrumpWithOpeningValues(Round4ExtraFrame& f)
{
    if (f.OwnLastCall.Strain != 't' || ContractLevelChar() > '3' || !AtLeastByRange(HCP, 14, 11, 10) || HasVoid()) return false;
    if (f.OwnSecondBid.By == 'D' && ContractLevelChar() == '3' && SideUsedStayman()) return false;
    return f.BidAt('1', 't');
}

bool AgreedSuitWithFiveCards(Round4ExtraFrame& f)
{
    if (f.AgreedSuit == 'b' || f.LastCallSuitLen < 5 || ContractLevelChar() != '3' || AdjPts < 10) return false;
    return f.BidAt('1', f.AgreedSuit);
}

bool DontContinuation(Round4ExtraFrame& f)
{
    if (!IsConvOn("D_O_N_TF")) return false;
    const i32 callsBefore = RecordedCallCount();
    Def1NTFifthCall(f.PassWanted, f.BidStrain);
    if (f.PassWanted) return true;
    // The defence rules answer partner's Blackwood themselves: that call
    // ends the turn, and no pass may follow it.
    if (RecordedCallCount() != callsBefore) {
        f.TurnDone = true;
        return true;
    }
    // The cheapest level, whatever level the defence rules wrote.
    SetCallLevel('1');
    if (f.BidStrain == 'b') return f.Pass();
    return f.BidKept(f.BidStrain);
}

constexpr Rule kTwoClubsOverInterference[] = {LongSuitOverPartnersNotrump, NotrumpWithOpeningValues,
                                              AgreedSuitWithFiveCards, DontContinuation};

void TwoClubsOverInterference(Round4ExtraFrame& f)
{
    if (!f.Open() || !EntersTwoClubsOverInterference(f)) return;
    for (Rule rule : kTwoClubsOverInterference)
        if (rule(f)) return;
    f.Pass();
}

} // namespace

void Round4ExtraFirstRules(Round4ExtraFrame& f)
{
    if (f.Open()) PassAfterNegativeDoubleOfTheirMinor(f);
    if (f.Open()) PassWhenTheyRedoubleOurDefence(f);
    TwoClubsOverInterference(f);
}

} // namespace kestrix::late_rounds
