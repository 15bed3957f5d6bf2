// The round-nine decider: the partnership's tenth call, near the end of a
// slam auction. It continues an ace ask, answers the grand slam force,
// settles the slam from the controls and cue bids, or passes.
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/side_suit_ace_king.h"
#include "bidding/common/suit_hcp.h"
#include "bidding/common/turn_reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_round_calls.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/cue_bids.h"
#include "core/first_bid_tests.h"

namespace kestrix {

namespace late_rounds {

namespace {

struct Round9Frame : LateRoundCalls {
    WideChar Stage = ' ';
    WideChar Agreed = 'b';
    TCallRec Last{};  // partner's latest call; its strain holds for the turn
    TCallRec First{};

    bool SuitAgreed() const { return IsSuitStrain(Agreed); }
    bool LastInAgreed() const { return Last.Strain == Agreed; }
};

void LoadRound9Values(Round9Frame& f)
{
    f.Decided = false;
    LoadBidderPoints();
    f.Stage = SideSlamStage();
    f.Agreed = SideAgreedSuit();
    SideLastCall(f.Last);
    SideFirstBid(f.First);
}

TCallRec FifthBid()
{
    TCallRec c{};
    SideFifthBid(c);
    return c;
}
bool StageIsAskStep(WideChar stage) { return stage == '0' || stage == '1' || stage == '2'; }
// Three aces, or two with the king of trumps.
bool ThreeAcesOrTwoWithTrumpKing() { return CountAces() >= 3 || (CountAces() == 2 && HasTrumpKing()); }

bool BlackwoodAnswered(Round9Frame& f)
{
    if (!CallIs(f.Last, '4', 't') || !IsConvOn("BlackWoodF")) return false;
    f.Answer(BlackwoodReply);
    return true;
}

// The rule names no agreed suit; an unagreed side would bid no strain, so
// it asks for a suit as well.
bool AgreedSuitWithAcesAfterCues(Round9Frame& f)
{
    if (!f.SuitAgreed() || !f.LastInAgreed() || !ContractAtMost('4') || CountAces() < 3) return false;
    if (f.First.Strain != f.Agreed || !(SideTwoOverOne() || HasJumpShifted()) || !SideCueBid()) return false;
    f.BidKept(f.Agreed);
    return true;
}

bool FiveNotrumpSignOffWithShownSingleton(Round9Frame& f)
{
    if (f.Stage != '0' || !ContractIs('5', 't') || !f.SuitAgreed() || AdjPts >= 19 || CountAces() >= 2) return false;
    if (!HasSingleton() || !NoJumpBySide()) return false;
    const TCallRec third = SideThirdBidNow();
    if (FirstSingletonStrain() != third.Strain || third.Strain == f.Agreed) return false;
    TCallRec opp{};
    OppFirstBid(opp);
    if (!IsBlankLetter(opp.By)) return false;
    f.BidKept(f.Agreed);
    return true;
}

// Ends the decider whether or not the ask's continuation made a call.
bool AskSequenceContinued(Round9Frame& f)
{
    if (!StageIsAskStep(f.Stage) || SlamConvUsedF) return false;
    ContinueSlamConv(f.Decided);
    return true;
}

bool OwnGrandSlamForceAfterFourthSuit(Round9Frame& f)
{
    if (FourthSuitBidder != BidLetter || !IsBlankLetter(f.Stage) || GrandSlamForceBidder != BidLetter) return false;
    if (TransferDoneF || ContractByLetter() == BidLetter) return false;
    if (!f.SuitAgreed() || f.Agreed == ContractStrain()) return false;
    ContinueAfterSixLevel();
    f.Decided = true;
    return true;
}

bool GrandSlamForceAnswered(Round9Frame& f)
{
    if (!IsBlankLetter(SideSlamStage()) || !f.SuitAgreed()) return false;
    if (GrandSlamForceBidder != BidLetter && !IsPartnerLetter(GrandSlamForceBidder)) return false;
    GrandSlamForceReply(f.Strain, f.Decided);
    f.Decided = true;
    return true;
}

bool GrandFromControlsAfterNotrumpCue(Round9Frame& f)
{
    if (!f.SuitAgreed() || !SideCueBid() || AdjPts < 19 || f.LastInAgreed()) return false;
    if (!CallIs(FifthBid(), '3', 't') || RankAt(PartnerLastCallSuit(), 1) != kAce) return false;
    if (!HasSingleton() && !HasVoid()) return false;
    if (ExtraCallMade && HasAceForCueBid() && SideSuitAceKing()) {
        if (CardOfStrain(f.Agreed, 2) >= kQueen && CountKings() >= 2) {
            f.BidAt('7', f.Agreed);
            return true;
        }
        if (ContractAt('5') && CardOfStrain(f.Agreed, 1) >= kQueen) {
            // The grand slam force: notrump at the level the last call left.
            GrandSlamForceBidder = BidLetter;
            if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
            f.BidKept('t');
            return true;
        }
    }
    f.BidKept(f.Agreed);
    return true;
}

bool MajorSwitchedToStrongerSideSuit(Round9Frame& f)
{
    if (!f.SuitAgreed() || !ContractBelow('6') || f.First.Strain != f.Agreed) return false;
    if (f.Agreed != 'h' && f.Agreed != 's') return false;
    const TCallRec third = SideThirdBidNow();
    if (third.Strain >= f.First.Strain || !SideCueBid() || AdjPts < 19 || f.LastInAgreed()) return false;
    if (!AllSuitsCueBid() || !SideTwoOverOne() || HasSingleton() || HasVoid()) return false;
    const WideChar contract = ContractStrain();
    if (!IsSuitStrain(contract) || contract != third.Strain || contract != FifthBid().Strain) return false;
    if (SuitHCP(LetterToSuit(contract)) <= SuitHCP(LetterToSuit(f.First.Strain))) return false;
    f.BidKept(f.Last.Strain);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool BackToAgreedSuitAfterCue(Round9Frame& f)
{
    if (!f.SuitAgreed() || !SideCueBid() || f.LastInAgreed()) return false;
    if (ContractIs('6', 't') && f.Last.Strain == 't' && f.First.Level == '1' && HasVoid()) return false;
    f.BidAt('1', f.Agreed);
    return true;
}

bool KeyCardsRaiseBelowSix(Round9Frame& f)
{
    if (!IsConvOn("RKCF") || !ContractBelow('6') || f.Stage != '1' || !SlamConvUsedF) return false;
    if (!f.SuitAgreed() || !f.LastInAgreed() || !IsPartnerLetter(BlackwoodAsker)) return false;
    if (!ThreeAcesOrTwoWithTrumpKing()) return false;
    f.BidAt('1', f.Agreed);
    return true;
}

bool GerberSixNotrumpRaised(Round9Frame& f)
{
    if (!IsConvOn("GerberF") || f.Stage != '3' || f.SuitAgreed() || !ContractIs('6', 't')) return false;
    if (f.Last.Strain != 't' || !IsPartnerLetter(GerberAsker) || HCP < 14) return false;
    if (!SideFirstBidStrongTwo() || !HoldsQueen()) return false;
    f.BidKept('t');
    return true;
}

bool KeyCardsMinorToNotrump(Round9Frame& f)
{
    if (!IsConvOn("RKCF") || !ContractAt('6') || f.Stage != '2' || !SlamConvUsedF) return false;
    if (!f.LastInAgreed() || (f.Agreed != 'c' && f.Agreed != 'd')) return false;
    if (LongestSuitLen() >= 6 || HasSingleton() || BlackwoodAsker != BidLetter) return false;
    TCallRec seventh{};
    SideSeventhBid(seventh);
    if (seventh.Strain != f.Agreed) return false;
    const bool oneAceWithMajorKing = CountAces() == 1 && KingDoubletonSuit() >= 'h' && SideThirdBidNow().Strain == 't';
    if (!ThreeAcesOrTwoWithTrumpKing() && !oneAceWithMajorKing) return false;
    f.BidKept('t');
    return true;
}

} // namespace

} // namespace late_rounds

void Round9Decider()
{
    using namespace late_rounds;
    Round9Frame f;
    const i32 callsAtStart = RecordedCallCount();
    LoadRound9Values(f);

    static constexpr RuleOf<Round9Frame> kRules[] = {
        BlackwoodAnswered,           AgreedSuitWithAcesAfterCues,      FiveNotrumpSignOffWithShownSingleton,
        AskSequenceContinued,        OwnGrandSlamForceAfterFourthSuit, GrandSlamForceAnswered,
        GrandFromControlsAfterNotrumpCue, MajorSwitchedToStrongerSideSuit, BackToAgreedSuitAfterCue,
        KeyCardsRaiseBelowSix,       GerberSixNotrumpRaised,           KeyCardsMinorToNotrump};
    TryUntilOneFires(f, kRules);

    // A turn with nothing called ends in a pass. A service that made its
    // call without marking the turn decided has decided it all the same, and
    // a bid the call maker refused may have entered the pass already: the
    // seat calls once.
    if (RecordedCallCount() == callsAtStart) {
        PassBid();
        CountPass();
    }
}

} // namespace kestrix
