// The completion decider's rules while the side's call flag is clear: the
// ace ask after partner's jump preference, notrump with the opponents' suit
// stopped, a raise of the second suit, spades with equal long suits, and
// notrump over a minor preference with the unbid suits covered.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

bool FlagsClear(const CompleteOpen3Frame& f) { return !f.CallFlag && !f.SideFlag; }
// Partner's preference for the second suit after the third bid named a new
// strain, with nothing agreed.
bool PlainPreference(const CompleteOpen3Frame& f)
{
    return BackToSecondSuit(f) && ThirdBidNewStrain(f) && NothingAgreed(f);
}
// Partner back to the side's second suit, a minor, with at most two cards
// held there, uncontested and nothing agreed.
bool ShortMinorPreference(const CompleteOpen3Frame& f)
{
    return f.LastCallSuitLen <= 2 && IsMinorStrain(f.OwnLastCall.Strain) && NoEnemyLastSuit(f) &&
           f.OwnSecondBid.Strain == f.OwnLastCall.Strain && ThirdBidNewStrain(f) && NothingAgreed(f);
}

bool AceAskAfterJumpPreference(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!FlagsClear(f) || ContractLevelChar() != '3' || f.LastCallSuitLen < 1 || LastSuitCard(f, 1) < kQueen) return false;
    if (f.OwnThirdBid.Level != '1' || !BackToSecondSuit(f) || !NothingAgreed(f) || AdjPts < 22) return false;
    if (f.LongSuitLen >= 6 || !SideJumpBid() || !HasSingleton()) return false;
    const bool kingFirstOrSecond = LastSuitCard(f, 1) == kKing || LastSuitCard(f, 2) == kKing;
    if (!(CountAces() >= 2 || (CountAces() == 1 && last != 'c' && kingFirstOrSecond))) return false;
    if (AceAskUnsuitable()) return false;
    SetSideAgreedSuit(last);
    StartAceAsk(f.AskScratch, f.BidStrain);
    MakeBid(f.BidStrain);
    return true;
}

bool NotrumpOverJumpPreference(CompleteOpen3Frame& f)
{
    if (!FlagsClear(f) || ContractLevelChar() > '3' || CallIs(CurrentContract(), '3', 't')) return false;
    if (f.LastCallSuitLen >= 2 || !BackToSecondSuit(f) || !NothingAgreed(f) || TotalPts < 15) return false;
    if (f.LongSuitLen >= 6 || !SideJumpBid()) return false;
    return f.BidAt('1', 't');
}

bool NotrumpWithFirmStopper(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || !FlagsClear(f) || !ShortInLastCallSuit(f) || NoEnemyLastSuit(f)) return false;
    if (!PlainPreference(f) || TotalPts < 15 || IsNot5422() || !HasFirmStopper(false)) return false;
    f.BidAt('1', 't');
    // Over the opponents' weak notrump the call ends the seat's turn for
    // its caller too.
    if (f.EnemyFirstBid.Strain == 't' && HCP >= 15 && f.OwnFirstBid.By == 'D' && IsEnemyConvOn("T12_14"))
        f.Decided = true;
    return true;
}

bool RaiseWithHonourDoubleton(CompleteOpen3Frame& f)
{
    if (!FlagsClear(f) || IsGameReached() || f.LastCallSuitLen != 2 || LastSuitCard(f, 1) < kQueen) return false;
    if (!PlainPreference(f) || AdjPts < 15 || !SideJumpBid() || NoEnemyLastSuit(f)) return false;
    const i32 inTheirSuit = LengthOf(OppFirstBidSuit());
    const bool shortThere = inTheirSuit <= 1;
    const bool longAndStopped = inTheirSuit >= 4 && OppAgreedSuit() != 'b' && StopsOppSuit(true);
    if (!shortThere && !longAndStopped) return false;
    f.BidAt('1', f.OwnLastCall.Strain);
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return true;
}

bool NotrumpOverTwoLevelPreference(CompleteOpen3Frame& f)
{
    if (f.CallFlag || f.OwnLastCall.Level != '2' || ContractLevelChar() != '2' || !ShortInLastCallSuit(f)) return false;
    if (!PlainPreference(f) || HCP < 16 || !NoEnemyLastSuit(f) || f.LongSuitLen >= 6) return false;
    if (HasVoid() || HasSingleton() || !FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool SpadesWithEqualLongSuits(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || !FlagsClear(f) || !ShortInLastCallSuit(f) || !BackToSecondSuit(f)) return false;
    if (f.OwnThirdBid.Strain != 's' || f.OwnFirstBid.Strain != 'c' || !NothingAgreed(f) || HCP >= 16) return false;
    if (ContractLevelChar() > '2' || TopOfEqualLongSuits() == '0' || IsConvOn("Forcing1NTF")) return false;
    return f.BidKept('s');
}

bool NotrumpWithGoodStopper(CompleteOpen3Frame& f)
{
    if (!FlagsClear(f) || !ShortMinorPreference(f) || TotalPts < 15) return false;
    if (f.LongSuitLen < 1 || f.LongSuitLen > 5) return false;
    const WideChar stopped = UnbidStoppedSuit(f);
    if (!IsSuitStrain(stopped) || RankAt(LetterToSuit(stopped), 2) < kQueen) return false;
    if (PartnerAskedAtFourLevel() || !SideJumpBid() || HasVoid()) return false;
    return f.BidKept('t');
}

bool NotrumpAfterOwnJumpShift(CompleteOpen3Frame& f)
{
    if (!FlagsClear(f) || ContractLevelChar() != '3' || !IsSuitStrain(ContractStrain()) || !f.JumpShiftF) return false;
    if (f.LastCallSuitLen > 2 || !IsMinorStrain(f.OwnFirstBid.Strain) || !NoEnemyLastSuit(f)) return false;
    if (f.OwnSecondBid.Strain != f.OwnLastCall.Strain || !ThirdBidNewStrain(f) || !NothingAgreed(f)) return false;
    if (TotalPts < 16 || f.LongSuitLen < 1 || f.LongSuitLen > 5) return false;
    if (!IsSuitStrain(UnbidStoppedSuit(f)) || PartnerAskedAtFourLevel() || HasVoid()) return false;
    return f.BidKept('t');
}

bool NotrumpAfterClubJumpPreference(CompleteOpen3Frame& f)
{
    if (!FlagsClear(f) || f.LastCallSuitLen > 2 || !IsMinorStrain(f.OwnLastCall.Strain) || !NothingAgreed(f)) return false;
    if (!CallIsBlank(f.EnemyFirstBid) || f.OwnFirstBid.Strain != 'c' || f.OwnThirdBid.Level != '1') return false;
    if (!BackToSecondSuit(f) || !SideJumpBid() || !ThirdBidNewStrain(f) || HasVoid() || HasSingleton()) return false;
    if (ContractLevelChar() != '3' || !IsSuitStrain(UnbidStoppedSuit(f)) || HCP < 12 || !IsMinorSuit(f.LongSuit))
        return false;
    return f.BidKept('t');
}

constexpr Row kCallFlagClear[] = {
    AceAskAfterJumpPreference,     NotrumpOverJumpPreference, NotrumpWithFirmStopper,
    RaiseWithHonourDoubleton,      NotrumpOverTwoLevelPreference, SpadesWithEqualLongSuits,
    NotrumpWithGoodStopper,        NotrumpAfterOwnJumpShift,  NotrumpAfterClubJumpPreference,
};
static_assert(std::size(kCallFlagClear) == 9);

} // namespace

bool CompleteOpen3CallFlagClearRules(CompleteOpen3Frame& f)
{
    for (const Row row : kCallFlagClear)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
