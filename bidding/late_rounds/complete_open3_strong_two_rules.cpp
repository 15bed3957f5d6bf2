// The completion decider's strong-two group: after the side's strong two and
// partner's negative answer, game in a fitting strain, the ace ask, notrump
// or a new agreement; once the group is entered it always calls.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/auction_predicates.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

// Four cards in the last-call suit, or three headed by the jack or better.
bool FitInLastCallSuit(const CompleteOpen3Frame& f)
{
    return f.LastCallSuitLen >= 4 || (f.LastCallSuitLen == 3 && LastSuitCard(f, 1) >= kJack);
}

bool StrongTwoAuction(const CompleteOpen3Frame& f)
{
    return SideOpenedStrongTwo() && (IsTwoNotrump(f.OwnSecondBid) || (IsConvOn("HerbF") && IsNextSuitUpResponse()));
}

bool PassAtGameInFirstSuit(CompleteOpen3Frame& f)
{
    if (f.OwnLastCall.Strain != f.OwnFirstBid.Strain || !IsGameReached()) return false;
    return f.DoPassBid();
}

bool LongMajorGame(CompleteOpen3Frame& f)
{
    if (f.LongSuitLen < 6 || !IsMajorSuit(f.LongSuit)) return false;
    return f.BidAt('4', f.OwnFirstBid.Strain);
}

bool AcolAceAskWithFit(CompleteOpen3Frame& f)
{
    if (!IsConvOn("ACOLF") || AdjPts < 25 || CountAces() < 3 || !HasSingleton() || !FitInLastCallSuit(f)) return false;
    if (AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    StartAceAsk(f.AskScratch, f.BidStrain);
    MakeBid(f.BidStrain);
    return true;
}

bool GameRaiseWithFit(CompleteOpen3Frame& f)
{
    if (!FitInLastCallSuit(f)) return false;
    const WideChar last = f.OwnLastCall.Strain;
    Auction.NewLevel = IsMinorStrain(last) ? '5' : '4';
    SetSideAgreedSuit(last);
    return f.BidKept(last);
}

bool NotrumpWithoutSupport(CompleteOpen3Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (ContractLevelChar() > '3' || second == 't' || second != f.OwnLastCall.Strain) return false;
    if (f.LastCallSuitLen >= 2 || HasVoid() || f.LongSuitLen >= 6) return false;
    return f.BidKept('t');
}

bool HerbertSupportForNewSuit(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    const WideChar second = f.OwnSecondBid.Strain;
    if (ContractLevelChar() != '3' || last < 'h' || f.AgreedSuit != 'b' || AdjPts < 23) return false;
    if (second == 't' || second == last) return false;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && LastSuitCard(f, 1) >= kQueen))) return false;
    if (HasVoid() || f.LongSuitLen >= 6 || !IsConvOn("HerbF") || !IsStepResponseToTwoBid()) return false;
    f.BidKept(last);
    SetSideAgreedSuit(last);
    return true;
}

constexpr Row kStrongTwo[] = {
    PassAtGameInFirstSuit, LongMajorGame,           AcolAceAskWithFit, GameRaiseWithFit,
    NotrumpWithoutSupport, HerbertSupportForNewSuit, PassToEndTheGroup,
};
static_assert(std::size(kStrongTwo) == 7);

} // namespace

bool CompleteOpen3StrongTwoRules(CompleteOpen3Frame& f)
{
    if (!StrongTwoAuction(f)) return false;
    for (const Row row : kStrongTwo)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
