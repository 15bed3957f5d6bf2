// The round-four extra decider after the side's notrump: the major over
// partner's 4D when we redoubled, the pass or cue bid once a transfer has
// set the suit, partner's new suit at the four level; then the call when
// partner has doubled their take-out double.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/doubles.h"
#include "bidding/common/strain_length.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

bool MajorOverPartnersFourDiamonds(Round4ExtraFrame& f)
{
    if (f.OwnFirstBid.Strain != 't' || !CallIs(f.OwnLastCall, '4', 'd') || !PartnerHoldsContract()) return false;
    if (f.OwnThirdBid.By != 'Z' || f.EnemyFirstBid.Strain == 't') return false;
    return f.BidAt('1', HeartLen >= 4 && f.EnemyFirstBid.Strain != 'h' ? 'h' : 's');
}

// Our notrump, a completed transfer and a suit agreed; the seat opened and
// partner holds the contract.
bool TransferFitByOpener(const Round4ExtraFrame& f)
{
    return f.OwnFirstBid.Strain == 't' && TransferDoneF && f.AgreedSuit != 'b' && f.OwnFirstBid.By == BidLetter &&
           PartnerHoldsContract();
}

bool PassOfGameInTheAgreedSuit(Round4ExtraFrame& f)
{
    if (!TransferFitByOpener(f) || f.OwnLastCall.Level != '4' || f.OwnLastCall.Strain != f.AgreedSuit) return false;
    if (!NoAceAskUnderWay()) return false;
    return f.Pass();
}

bool CueBidWithMinorAgreed(Round4ExtraFrame& f)
{
    if (!TransferFitByOpener(f) || !IsMinorStrain(f.AgreedSuit) || f.OwnLastCall.Strain == f.AgreedSuit) return false;
    if (!SideCueBid()) return false;
    const WideChar cue = ChooseCueBid(true, true);
    return f.BidKept(cue == '0' ? f.AgreedSuit : cue);
}

bool PartnersNewSuitAtTheFourLevel(Round4ExtraFrame& f)
{
    if (!TransferFitByOpener(f) || f.OwnLastCall.Level != '4' || f.OwnLastCall.Strain == f.AgreedSuit) return false;
    if (!NoAceAskUnderWay() || SideCueBid()) return false;
    const WideChar last = f.OwnLastCall.Strain;
    if (IsMinorStrain(last) && f.LastCallSuitLen >= 4 && StrainLength(f.AgreedSuit, 0) <= 2) {
        // Partner's minor becomes the agreed suit in place of ours.
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(last);
        return f.BidKept(last);
    }
    if (IsMajorStrain(last) && last == f.OwnThirdBid.Strain && f.LastCallSuitLen >= 2 && IsMinorStrain(f.AgreedSuit) &&
        StrainLength(f.AgreedSuit, 0) <= 4) {
        f.ReturnNow = true;
        return f.Pass();
    }
    return f.BidKept(f.AgreedSuit);
}

// ---- Partner doubled their take-out double.

bool SlamValuesInTheAgreedSuit(const Round4ExtraFrame& f)
{
    if (f.AgreedSuit == 'b' || f.LastCallSuitLen < 6 || AdjPts < 19) return false;
    const i32 aces = CountAces();
    // The agreed suit above clubs takes two aces, or 22 points, or one ace
    // with the trump king.
    const bool controls =
        aces >= 3 || (f.AgreedSuit > 'c' && (aces >= 2 || AdjPts >= 22 || (aces == 1 && HasTrumpKing())));
    return controls && VoidOrSmallSingleton();
}

bool AfterPartnersRedouble(Round4ExtraFrame& f)
{
    if (!TkOutDblMade || Doubler != PartnerLetter() || IsGameReached() || !OppMadeTakeoutDbl()) return false;
    if (SlamValuesInTheAgreedSuit(f)) {
        if (!AceAskUnsuitable()) {
            StartAceAsk(f.Decided, f.BidStrain);
        } else {
            const WideChar cue = AceControlCueBid();
            if (cue != '0') MarkSideCueBid();
            f.BidStrain = cue == '0' ? f.AgreedSuit : cue;
        }
        f.Decided = true;
    } else if (PartnerHoldsContract() && ContractStrain() == 't') {
        if (f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 10) {
            f.ReturnNow = true;
            return f.Pass();
        }
        f.BidStrain = f.OwnFirstBid.Strain;
        f.Decided = true;
    } else {
        CompetitiveRebidDecision(f.Decided, f.TurnDone, f.BidStrain);
    }
    if (f.TurnDone) return true;
    if (f.Decided) MakeBid(f.BidStrain);
    return true;
}

using Rule = RuleOf<Round4ExtraFrame>;
constexpr Rule kTransferAndCueRules[] = {MajorOverPartnersFourDiamonds, PassOfGameInTheAgreedSuit,
                                         CueBidWithMinorAgreed, PartnersNewSuitAtTheFourLevel,
                                         AfterPartnersRedouble};

} // namespace

void Round4ExtraTransferAndCueRules(Round4ExtraFrame& f)
{
    for (Rule rule : kTransferAndCueRules)
        if (!f.Open() || rule(f)) return;
}

} // namespace kestrix::late_rounds
