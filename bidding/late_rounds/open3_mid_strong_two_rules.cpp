// The middle decider after its minor-suit groups: the continuation of the
// side's strong two-bid (slam tries, ace asks, small and grand slams), then
// the hand with a second long suit, which picks a working strain, refines
// it (a pass, a penalty double or a slam may still come of it) and bids it.
#include <iterator>

#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/auction_predicates.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "bidding/late_rounds/open3_mid_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Open3MidFrame>;

// The second long suit of the hand: with two equal suits of five or more,
// another six-card suit (so 6-6 names one, 5-5 none); with a strictly
// longest six-card suit, the first five-card suit; 'b' otherwise.
WideChar SecondLongSuit()
{
    const i32 lens[] = {SpadeLen, HeartLen, ClubLen, DiamondLen};
    const WideChar equalTop = TopOfEqualLongSuits();
    auto firstOfLength = [&](i32 len, WideChar skip) {
        for (i32 s = 1; s <= 4; ++s)
            if (lens[s - 1] == len && SuitToLetter(s) != skip) return SuitToLetter(s);
        return static_cast<WideChar>('b');
    };
    if (equalTop != '0') return firstOfLength(6, equalTop);
    if (LongestSuitLen() == 6) return firstOfLength(5, 'b');
    return 'b';
}

bool HerbertNextSuitUp() { return IsConvOn("HerbF") && IsNextSuitUpResponse(); }

// ---- The strong two-bid's continuation (every rule needs it).

bool FirstSuitAgainWithSecondLongSuit(Open3MidFrame& f)
{
    if (!IsBlankLetter(f.OwnSecondBid.Level) || SecondLongSuit() == 'b') return false;
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain) return false;
    // Straight to six with the aces and shortness in the opponents' suit.
    const i32 oppLen = LenInOppFirstBidSuit(f);
    const i32 aces = CountAces();
    const bool slam = AdvancedLevel() && oppLen >= 0 && ((aces == 3 && oppLen == 0) || (aces == 4 && oppLen <= 1));
    f.BidAt(slam ? '6' : '1', f.OwnFirstBid.Strain);
    return true;
}

bool AceAskWithHerbertAndShortness(Open3MidFrame& f)
{
    if (AdjPts < 25 || f.AgreedSuit == 'c' || f.OwnSecondBid.Strain == 't') return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || CountAces() < 2 || !HerbertNextSuitUp()) return false;
    if (!HasSingleton() || HasSingletonKQJ() || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AceAskWithTwentyFour(Open3MidFrame& f)
{
    if (AdjPts < 24 || f.AgreedSuit == 'c' || f.OwnSecondBid.Strain == 't') return false;
    if (f.OwnSecondBid.Strain == f.AgreedSuit || HerbertNextSuitUp() || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AceAskOppositePassedHand(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (!PartnerIsPassedHand() || second >= 'h' || StrainIsBlank(f.OwnSecondBid) || second == f.AgreedSuit)
        return false;
    if (HerbertNextSuitUp() || CountAces() < 2) return false;
    return AceAsk(f);
}

bool SlamInAgreedSuit(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (PartnerIsPassedHand() || second == 't' || StrainIsBlank(f.OwnSecondBid) || second == f.AgreedSuit) return false;
    if (HerbertNextSuitUp()) return false;
    const bool grand = f.LongSuitLen >= 6 && f.AgreedSuit == f.LongSuitLetter && HasVoid() &&
                       FirstDoubletonSuit() == second && CardOfStrain(second, 1) == kKing && CountAces() == 2 &&
                       CountKings() == 3 && AdjPts >= 26 && HasTrumpQueen();
    f.BidAt(grand ? '7' : '6', f.AgreedSuit);
    return true;
}

constexpr Row kStrongTwo[] = {FirstSuitAgainWithSecondLongSuit, AceAskWithHerbertAndShortness, AceAskWithTwentyFour,
                              AceAskOppositePassedHand, SlamInAgreedSuit};
static_assert(std::size(kStrongTwo) == 5);

// ---- The second long suit.

// The working strain of the two-suiter: an ace ask, a cue bid, the agreed
// suit or the second suit, or a pass. True when the decider's run ends here
// (a pass wished).
bool ShouldAskForAces()
{
    if (AdjPts < 22 || AceAskUnsuitable()) return false;
    // Two singletons, one of them a bare honour, keep a modest hand from
    // asking.
    const i32 second = SecondSingletonNum();
    const i32 secondTop = RankAt(second, 1);
    const bool honourSingleton = HasSingletonKQJ() || secondTop == kQueen || secondTop == kKing;
    const bool modest = HasSingleton() && TwoOrMoreSingletons() && HCP < 18 && CountAces() < 2 && honourSingleton;
    return !modest;
}

bool ChooseWorkingStrain(Open3MidFrame& f, bool& asked)
{
    if (SideJumpBid()) {
        if (ShouldAskForAces()) {
            StartAceAsk(f.Decided, f.BidStrain);
            asked = true;
        } else if (AdjPts >= 26 && HasVoid() && ContractLevelChar() <= '4' && ChooseCueBid(false, true) != '0') {
            f.BidStrain = ChooseCueBid(true, true);
            MarkSideCueBid();
        } else if (!IsGameReached()) {
            f.BidStrain = f.AgreedSuit;
        } else {
            f.PassWanted = true;
        }
        return false;
    }
    if (OppMadeMichaels()) return f.WantPass();
    const WideChar second = SecondLongSuit();
    if (f.OwnLastCall.Strain == 'b' && OpponentsHoldUndoubledOrRedoubled() && second < 'h' && AdjPts < 22 &&
        PartnerIsPassedHand() && ContractAt('4') && f.AgreedSuit < ContractStrain())
        return f.WantPass();
    if (f.AgreedSuit == f.OwnLastCall.Strain && OpponentsHoldUndoubledOrRedoubled() && second != f.AgreedSuit &&
        AdjPts < 18 && ContractLevelChar() >= '5')
        return f.WantPass();
    f.BidStrain = second;
    return false;
}

// ---- The tail: each rule ends the decider's run when it applies.

bool SlamInLongSuitOverTheirPreempt(Open3MidFrame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.PassWanted || f.BidStrain == f.LongSuitLetter) return false;
    if (last != f.EnemyFirstBid.Strain || f.EnemyFirstBid.Level < '3' || f.EnemyFirstBid.Level > '7') return false;
    if (ContractByLetter() != f.OwnLastCall.By || !ContractAt('4')) return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || !PartnerOpened(f) || !LongSuitGood(f, 6) || CountAces() < 2) return false;
    if (f.LastCallSuitLen != 0 || AdjPts < 20 || f.AgreedSuit >= f.LongSuitLetter) return false;
    SetSideAgreedSuit(f.LongSuitLetter);
    f.BidAt('6', f.LongSuitLetter);
    return true;
}

bool PassInOwnGameContract(Open3MidFrame& f)
{
    if (!IsGameReached() || f.OwnLastCall.Strain != f.BidStrain || ContractStrain() != f.BidStrain) return false;
    if (ContractLevelChar() != f.OwnLastCall.Level) return false;
    return f.WantPass();
}

// Their contract at four or more in our agreed suit (or ours doubled): the
// double stands only over their undoubled contract.
bool DoubleTheirBidInAgreedSuit(Open3MidFrame& f)
{
    if (f.PassWanted || ContractLevelChar() < '4' || ContractStrain() != f.AgreedSuit) return false;
    if (BidderHoldsContract() || PartnerHoldsContract()) return false;
    return PenaltyDouble(f);
}

bool OvercallerPassesHigh(Open3MidFrame& f)
{
    if (ContractLevelChar() < '4' || !IsOvercaller() || TotalPts >= 16) return false;
    return f.WantPass();
}

bool OpenerLastCalledHigh(Open3MidFrame& f)
{
    if (ContractLevelChar() < '4' || f.OwnLastCall.By != f.OwnFirstBid.By || AdjPts >= 19) return false;
    return f.WantPass();
}

bool GameAfterOneNotrumpResponse(Open3MidFrame& f)
{
    if (!IsGameReached() || f.OwnFirstBid.Strain != f.OwnLastCall.Strain || !IsOneNotrump(f.OwnSecondBid)) return false;
    return f.WantPass();
}

bool PartnersMajorGameOverMinorSuit(Open3MidFrame& f)
{
    if (!MajorIsAgreed(f) || !IsGameReached() || !PartnerHoldsContract() || f.BidStrain > 'd') return false;
    return f.WantPass();
}

bool FirstSuitAgainAfterOneNotrump(Open3MidFrame& f)
{
    if (f.OwnFirstBid.Strain != f.OwnLastCall.Strain || !IsOneNotrump(f.OwnSecondBid) || AdjPts >= 19) return false;
    return f.WantPass();
}

bool PassedHighAfterOneNotrump(Open3MidFrame& f)
{
    if (ContractLevelChar() < '4' || f.OwnLastCall.Strain != 'b' || !IsOneNotrump(f.OwnSecondBid) || AdjPts >= 17)
        return false;
    return f.WantPass();
}

bool PartnersMajorGameAfterRebid(Open3MidFrame& f)
{
    if (!MajorIsAgreed(f) || !IsGameReached() || !PartnerHoldsContract() || ContractStrain() != f.AgreedSuit) return false;
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || AdjPts >= 18) return false;
    return f.WantPass();
}

bool RaisePassedPartnersMajor(Open3MidFrame& f)
{
    if (f.PassWanted || !MajorIsAgreed(f) || f.BidStrain >= 'h' || IsGameReached()) return false;
    if (!PartnerHoldsContract() || ContractStrain() != f.AgreedSuit || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain)
        return false;
    if (AdjPts >= 22 || f.AgreedSuit != f.LongSuitLetter || !PartnerIsPassedHand()) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool PassWithoutStopperAfterTheirOvercall(Open3MidFrame& f)
{
    if (IsConvOn("NegDblF") || IsGameReached() || !OppsOvercalled()) return false;
    if (CardOfStrain(f.OwnLastCall.Strain, 1) >= kJack || f.OwnFirstBid.Strain != f.OwnLastCall.Strain) return false;
    if (f.OwnSecondBid.Level != '2' || f.OwnSecondBid.Strain >= 't' || AdjPts >= 17 || StopsOppSuit(true)) return false;
    return f.WantPass();
}

bool PassAlreadyWished(Open3MidFrame& f) { return f.PassWanted; }

constexpr Row kTail[] = {
    SlamInLongSuitOverTheirPreempt, PassInOwnGameContract,         DoubleTheirBidInAgreedSuit,
    OvercallerPassesHigh,           OpenerLastCalledHigh,          GameAfterOneNotrumpResponse,
    PartnersMajorGameOverMinorSuit, FirstSuitAgainAfterOneNotrump, PassedHighAfterOneNotrump,
    PartnersMajorGameAfterRebid,    RaisePassedPartnersMajor,      PassWithoutStopperAfterTheirOvercall,
    PassAlreadyWished,
};
static_assert(std::size(kTail) == 13);

// The strain the final step bids: a cue bid with a void and slam values,
// the agreed suit below game, or the agreed suit again in a competitive
// four-level auction; else the working strain stands.
void RefineStrain(Open3MidFrame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (agreed != f.BidStrain && f.OwnSecondBid.Level == '1' && f.OwnFirstBid.Strain == f.OwnLastCall.Strain &&
        f.OwnLastCall.Strain == agreed && AdjPts >= 26 && HasVoid() && ContractLevelChar() <= '4' &&
        ChooseCueBid(false, false) != '0') {
        f.BidStrain = ChooseCueBid(true, true);
        MarkSideCueBid();
        return;
    }
    if (agreed != f.BidStrain && !IsGameReached()) {
        f.BidStrain = agreed;
        return;
    }
    if (MajorIsAgreed(f) && f.BidStrain < 'h' && agreed != f.OwnFirstBid.Strain && agreed == f.OwnSecondBid.Strain &&
        agreed == f.OwnThirdBid.Strain && f.OwnThirdBid.Level == '3' && ContractAt('4') && OppsOvercalled() &&
        OpponentsHoldUndoubledOrRedoubled() && AdjPts >= 19 && f.OwnLastCall.Strain == 'b' &&
        agreed == f.LongSuitLetter && IsGameReached())
        f.BidStrain = agreed;
}

// The Blackwood ask's own marks are taken back before the final step's
// bid: the bidder's letter as the asker, the alert, the side's call flag
// and SideFlag.
void DropAskMarks()
{
    BlackwoodAsker = 'b';
    BlackwoodAlert = false;
    ClearSideCallFlag();
    SetSideFlag(false);
}

// A run that ends in another call or a pass after the ask of the first step
// takes back the marks that ask recorded (Blackwood or Gerber), or partner
// would answer an ask never made.
void TakeBackAsk()
{
    if (BlackwoodAsker == BidLetter) {
        BlackwoodAsker = 'b';
        BlackwoodAlert = false;
    }
    if (GerberAsker == BidLetter) {
        GerberAsker = 'b';
        GerberAlert = false;
    }
    ClearSideCallFlag();
    SetSideFlag(false);
}

bool SecondLongSuitRules(Open3MidFrame& f)
{
    // The skip test compares the agreed suit with the working strain, which
    // nothing has written yet: it counts as no strain, so the group stands
    // aside whenever the agreed suit is the contract's strain at game.
    if (Prefs.Basic || SecondLongSuit() == 'b') return false;
    if (f.AgreedSuit == ContractStrain() && f.AgreedSuit != f.BidStrain && IsGameReached()) return false;
    Auction.NewLevel = '1';
    bool asked = false;
    if (ChooseWorkingStrain(f, asked)) return true;
    for (const Row row : kTail) {
        if (!row(f)) continue;
        if (asked) TakeBackAsk();
        return true;
    }
    RefineStrain(f);
    if (BlackwoodAsker == BidLetter) DropAskMarks();
    f.BidKept(f.BidStrain);
    return true;
}

} // namespace

bool Open3MidStrongTwoRules(Open3MidFrame& f)
{
    if (SideOpenedStrongTwo())
        for (const Row row : kStrongTwo)
            if (row(f)) return true;
    return SecondLongSuitRules(f);
}

} // namespace kestrix::late_rounds
