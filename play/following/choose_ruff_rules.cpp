// Which trump a seat void in the suit led plays once it ruffs: the top
// trump, the second or third, the cheapest over a trump already played, or
// the lowest. The list always ends with a trump named and the trick's
// winner brought up to date for it.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

struct Ruff {
    i32 S = 0;  // the suit led
    i32 T = 0;  // trumps
    bool Decl = false;
    i32 Partner = 0;
    bool TAA = false;

    // The slot of the lowest trump: read from the seat's own cards, since
    // the held counters hold the declarer's lengths while the dummy plays.
    i32 LowSlot() const { return HeldCount(CurSeat, T); }
    i32 Low() const { return OwnRank(T, LowSlot()); }
    i32 Played(i32 suit) const { return PlayedCountOf(suit); }
};

Ruff R;

void End(bool& Done)
{
    CurSuit = R.T;
    UpdateTrickWinner();
    Done = true;
}

void Slot(bool& Done, i32 k)
{
    CurSuit = R.T;
    CurCardIdx = k;
    End(Done);
}

bool AllTrumpsOut(bool& Done)
{
    if (!R.TAA || !PartnerShorterInSuit() || OwnRank(R.T, 2) == 0) return false;
    const i32 dTrumps = DummyTrumpLen();
    if (!R.Decl && HoldsAtLeast(DummySeat(), R.T, 1) && RankOf(R.Partner, R.T, 1) > OwnRank(R.T, dTrumps)) return Slot(Done, 1), true;
    if (R.Decl && HoldsAtLeast(CurSeat, R.T, 1) && R.Low() < RankOf(R.Partner, R.T, 1)) return Slot(Done, 1), true;
    return false;
}

// After the top trump is recorded, the first of these names the trump.
i32 TopTrumpRuffSlot()
{
    CurSuit = R.T;
    const i32 l = ContractLevel();
    const i32 s = R.S;
    const i32 trumpsPlayed = R.Played(R.T);
    const bool oppOut = OppOutOfSuitOf(s), slotIs = OppSuitSlotIs(s);
    const i32 low = R.LowSlot();
    if (!SolidTrumps && trumpsPlayed < 2 && l >= 6 && CombinedChosenSuitLen() < 6 && R.Played(s) < 11 && !oppOut &&
        !slotIs)
        return low;
    if (SolidTrumps && SideTrumpLen == 7 && TrickMargin > 0 && IsGameReached() && trumpsPlayed < 2 && l < 6 &&
        CombinedChosenSuitLen() < 6 && R.Played(s) < 10 && !LhoShowedOutOfSuit() && !oppOut && slotIs &&
        R.Low() < kJack)
        return low;
    if (!PlanKeepF && l < 6 && OwnRank(R.T, 1) >= kJack && SolidTrumps && RankAccountedFor(kJack) && SideTrumpLen >= 9 &&
        !oppOut && !slotIs && OppFirstBidByRHO() && OppFirstBidSuit() == s && OppsFirstBidThreePlus())
        return 1;
    CurSuit = R.T;
    if (CombinedChosenSuitLen() < 6 && R.Played(s) < 10 && !oppOut && !slotIs && ChooseLowestInCurSuit() != 0) {
        const i32 dummyLong = DummyShape.LongSuit;
        CurSuit = R.T;
        if (l < 6 && R.Decl && IsSuit(dummyLong) && dummyLong != R.T && PartnerLacksMasterOutside(dummyLong, false) &&
            R.Low() < RankOf(R.Partner, R.T, 1))
            return 1;
        return low;
    }
    CurSuit = R.T;
    if (!IsGameReached() && !RhoOutOfTrumps() && trumpsPlayed < 11) return low;
    if (OwnRank(R.T, 2) == kKing && HeldCount(CurSeat, R.T) >= 6 && !PlanKeepF && R.Decl && trumpsPlayed == 0 &&
        SideTrumpLen == 8 && OwnRank(R.T, 3) >= kTen && RankOf(R.Partner, R.T, 1) >= kTen &&
        !RankAccountedFor(kQueen) && PartnerShorterInSuit())
        return 3;
    CurSuit = R.T;
    if (OwnRank(R.T, 2) != 0 &&
        (OwnRank(R.T, 2) == OwnRank(R.T, 1) - 1 || (OwnRank(R.T, 2) == kQueen && !RankAccountedFor(kKing))))
        return 2;
    const i32 led = CurrentTrick[1].Suit;
    if (!SolidTrumps && !PlanKeepF && l < 6 && R.Played(led) < 10 && !HoldsAtLeast(CurSeat, led, 1) &&
        !HoldsAtLeast(R.Partner, led, 2) && !OppOutOfSuitOf(led))
        return low;
    if (R.Played(s) < 10 && OwnRank(R.T, 2) >= kJack && CombinedChosenSuitLen() < 6 && !oppOut && trumpsPlayed == 0 &&
        !SolidTrumps && SideDealtTopHonours(R.T, true))
        return 2;
    return 1;
}

bool TopTrumpInLongFit(bool& Done)
{
    CurSuit = R.T;
    if (R.TAA || LhoOutOfTrumps()) return false;
    const bool partnerHoldsS = HoldsAtLeast(R.Partner, R.S, 1);
    if (!(partnerHoldsS || RankOf(R.Partner, R.T, 1) < kTen || PlanKeepF)) return false;
    if (!(PartnerShorterInSuit() || (PlanKeepF && PartnerSameLenInSuit()))) return false;
    CurSuit = R.T;
    if (R.Played(R.S) < 8 || !IsTrumpSideLongSuit() || OwnRank(R.T, 1) < kQueen) return false;
    const i32 led = CurrentTrick[1].Suit;
    if (ContractLevel() >= 6 && led != R.T && WinningCard.Suit != R.T && CombinedSuitLenOf(led) < 5 &&
        R.Played(led) < 10 && !LhoShowedOutOfSuit() && TrickMargin > 0)
        return false;
    CurSuit = R.T;
    PlayTopCardDone(Done);
    const i32 slot = TopTrumpRuffSlot();
    Slot(Done, slot);
    return true;
}

bool SecondTrumpBesideMasters(bool& Done)
{
    CurSuit = R.T;
    if (R.TAA || !HasTopTwoTrumpsInOneHand() || !RhoOutOfTrumps() || OppsHoldTopTrump() ||
        R.Low() >= RankOf(R.Partner, R.T, 1))
        return false;
    // The top two trumps may be partner's: a seat with one trump has no
    // second to play.
    if (OwnRank(R.T, 2) == 0) return false;
    if (!HasTrumpsAndOneSideSuit(false) || HasMasterInAnySuit(true) || !HasMasterInOtherSideSuit(true, false))
        return false;
    return Slot(Done, 2), true;
}

bool OverRuffs(bool& Done)
{
    CurSuit = R.T;
    if (R.TAA && !PartnerWinningIn(R) && WinningCard.Suit == R.T && WinningCard.Rank < OwnRank(R.T, 1)) {
        PlayTopCardDone(Done);
        return End(Done), true;
    }
    const i32 led = CurrentTrick[1].Suit;
    if (!PartnerWinningIn(R) && WinningCard.Suit == R.T && led != R.T) {
        CurSuit = R.T;
        if (FindCheapestBeatIdx()) return End(Done), true;
    }
    return false;
}

bool SlamTopTrumpPlan(bool& Done)
{
    const i32 led = CurrentTrick[1].Suit;
    CurSuit = R.T;
    if (ContractLevel() < 6 || !PlanKeepF || R.TAA || led == R.T || !RhoOutOfTrumps() || PartnerWinningIn(R) ||
        WinningCard.Suit == R.T || OwnRank(R.T, 2) < kJack || RankOf(R.Partner, R.T, 1) < kQueen ||
        R.Low() >= RankOf(R.Partner, R.T, 1))
        return false;
    CurSuit = R.T;
    PlayTopCardDone(Done);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = R.T;
    LeadPlan.DeclMark = false;
    return End(Done), true;
}

bool SolidTopTrump(bool& Done)
{
    const i32 led = CurrentTrick[1].Suit;
    CurSuit = R.T;
    if (ContractLevel() >= 6 || PlanKeepF || R.TAA || led == R.T || LhoOutOfTrumps() || PartnerWinningIn(R) ||
        WinningCard.Suit == R.T || HoldsAtLeast(R.Partner, R.T, 1) || LongestSuit() != R.T)
        return false;
    const i32 honours = SideTrumpHonourCount();
    const bool played = (honours >= 4 && PlayedRankOf(R.T, 1) >= kTen) || (honours >= 3 && PlayedRankOf(R.T, 2) >= kTen);
    if (!played || SideTrumpLen < 8 || R.Played(led) < 5 || !SolidTrumps) return false;
    CurSuit = R.T;
    PlayTopCardDone(Done);
    return End(Done), true;
}

bool SecondTrumpOverLowOverruff(bool& Done)
{
    CurSuit = R.T;
    if (ContractLevel() >= 6 || R.TAA || PartnerWinningIn(R) || OwnRank(R.T, 2) == 0 || HoldsAtLeast(CurSeat, R.S, 1) ||
        WinningCard.Suit == R.T || OppsHoldTopTrump())
        return false;
    TCardRec low{};
    low.Suit = R.T;
    low.Rank = R.Low();
    if (!OppCanBeatCard(low)) return false;
    if (!OppOutOfSuitOf(R.S) && SideSuitLenOf(R.S) + PlayedCountOf(R.S) < 12) return false;
    CurSuit = R.T;
    if (HasTopTwoTrumpsInOneHand()) return Slot(Done, 2), true;
    return false;
}

} // namespace

void ChooseRuffRules(bool& Done)
{
    R = Ruff{};
    R.S = CurSuit;
    ChosenSuit = R.S;
    R.T = DealState.TrumpSuit;
    CurSuit = R.T;
    R.Decl = IsDeclarer();
    R.Partner = IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0;
    R.TAA = TrumpsAllAccounted();
    if (!IsSeat(CurSeat) || !IsSuit(R.T) || !HoldsAtLeast(CurSeat, R.T, 1)) return;

    using Rule = RuleFn<>;
    static constexpr Rule rules[] = {AllTrumpsOut,  TopTrumpInLongFit, SecondTrumpBesideMasters,
                                     OverRuffs,     SlamTopTrumpPlan,  SolidTopTrump,
                                     SecondTrumpOverLowOverruff};
    for (Rule r : rules) {
        CurSuit = R.T;
        if (r(Done)) return;
    }
    CurSuit = R.T;
    CurCardIdx = ChooseLowestInCurSuit();
    End(Done);
}

} // namespace kestrix
