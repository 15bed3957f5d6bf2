// The decider of the partnership's eleventh and later calls: the grand slam
// force answered or followed up, the agreed suit after a cue bid, the trump
// queen's grand slam, the ace ask continued, or a pass.
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/turn_reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_round_calls.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"

namespace kestrix {

namespace late_rounds {

namespace {

struct Round10PlusFrame : LateRoundCalls {
    WideChar Stage = ' ';
    WideChar Agreed = 'b';
    i32 AgreedNum = 0;
    TCallRec First{};
    i32 CallsAtEntry = 0;

    bool SuitAgreed() const { return IsSuitStrain(Agreed); }
};

void LoadRound10PlusValues(Round10PlusFrame& f)
{
    LoadBidderPoints();
    f.Stage = SideSlamStage();
    f.Agreed = SideAgreedSuit();
    f.AgreedNum = LetterToSuit(f.Agreed);
    SideFirstBid(f.First);
}

bool ForceCanBeFollowed(const Round10PlusFrame& f)
{
    return IsBlankLetter(f.Stage) && !TransferDoneF && ContractByLetter() != BidLetter && f.SuitAgreed();
}

// After the slam convention's continuation: a turn it decided stands when
// the newest call is this seat's; otherwise the seat passes, unless its
// pass is already the newest call.
void SlamClosing(Round10PlusFrame& f)
{
    const RecordedCall* newest = LastRecordedCall();
    // A call the service made without marking the turn decided decides it:
    // a second call would be illegal.
    if (RecordedCallCount() > f.CallsAtEntry) f.Decided = true;
    if (!f.Decided) {
        if (SeatJustPassed()) return;
    } else if (!newest || newest->By == BidLetter) {
        return;
    }
    PassBid();
    CountPass();
}

bool PartnersGrandSlamForceAnswered(Round10PlusFrame& f)
{
    if (!ForceCanBeFollowed(f) || !IsPartnerLetter(GrandSlamForceBidder) || !ContractIs('5', 't')) return false;
    GrandSlamForceReply(f.Strain, f.Decided);
    f.Decided = true;
    return true;
}

bool GrandSlamForceFollowedUp(Round10PlusFrame& f)
{
    if (!ForceCanBeFollowed(f) || f.Agreed == ContractStrain()) return false;
    if (GrandSlamForceBidder != BidLetter && !IsPartnerLetter(GrandSlamForceBidder)) return false;
    ContinueAfterSixLevel();
    f.Decided = true;
    return true;
}

bool BackToAgreedSuitAfterCue(Round10PlusFrame& f)
{
    if (!f.SuitAgreed() || !SideCueBid() || SideLastCallNow().Strain == f.Agreed) return false;
    f.BidAt('1', f.Agreed);
    return true;
}

bool GrandWithTrumpQueenAndKings(Round10PlusFrame& f)
{
    if (f.First.By != BidLetter || !IsPartnerLetter(BlackwoodAsker) || !EitherSideSlamStageIs('3')) return false;
    if (!f.SuitAgreed() || !ContractIs('6', f.Agreed)) return false;
    const bool trumpQueen =
        RankAt(f.AgreedNum, 2) == kQueen || (RankAt(f.AgreedNum, 1) == kQueen && CountAces() == 3);
    const i32 kings = CountKings();
    const bool kingsEnough = kings >= 3 || (kings == 2 && (HasSingleton() || HasVoid()));
    if (!trumpQueen || !kingsEnough || AdjPts < 20) return false;
    f.BidKept(f.Agreed);
    SetSideLevel4();
    return true;
}

bool BlackwoodAskContinued(Round10PlusFrame& f)
{
    if (!IsConvOn("BlackWoodF") || SlamConvUsedF) return false;
    if (f.Stage != '0' && f.Stage != '1' && f.Stage != '2') return false;
    ContinueSlamConv(f.Decided);
    SlamClosing(f);
    return true;
}

bool SlamSequenceContinued(Round10PlusFrame& f)
{
    const bool strainKnown = f.SuitAgreed() || (IsConvOn("GerberF") && f.First.Strain == 't');
    if (!strainKnown || f.Stage < '1' || f.Stage > '9') return false;
    ContinueSlamConv(f.Decided);
    SlamClosing(f);
    return true;
}

bool AgreedSuitRaisedWithTrumpJack(Round10PlusFrame& f)
{
    if (!f.SuitAgreed() || !SideCueBid() || SideLastCallNow().Strain != f.Agreed || !ContractAt('5')) return false;
    const WideChar strain = ContractStrain();
    if (strain != 'h' && strain != 's' && strain != 't') return false;
    if (RankAt(f.AgreedNum, 3) < kJack) return false;
    f.BidAt('1', f.Agreed);
    return true;
}

bool GerberAskContinued(Round10PlusFrame& f)
{
    if (!IsConvOn("GerberF") || (f.Stage != '1' && f.Stage != '2') || SlamConvUsedF) return false;
    ContinueSlamConv(f.Decided);
    SlamClosing(f);
    return true;
}

} // namespace

} // namespace late_rounds

void Round10PlusDecider()
{
    using namespace late_rounds;
    Round10PlusFrame f;
    const i32 callsAtStart = RecordedCallCount();
    f.CallsAtEntry = callsAtStart;
    LoadRound10PlusValues(f);

    static constexpr RuleOf<Round10PlusFrame> kRules[] = {
        PartnersGrandSlamForceAnswered, GrandSlamForceFollowedUp, BackToAgreedSuitAfterCue,
        GrandWithTrumpQueenAndKings,    BlackwoodAskContinued,    SlamSequenceContinued,
        AgreedSuitRaisedWithTrumpJack,  GerberAskContinued};
    TryUntilOneFires(f, kRules);
    // The seat calls once: a turn no rule or service called ends in a pass.
    if (RecordedCallCount() == callsAtStart) {
        PassBid();
        CountPass();
    }
}

} // namespace kestrix
