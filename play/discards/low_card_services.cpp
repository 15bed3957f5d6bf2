#include "play/discards/low_card_services.h"

#include <utility>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/discards/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool OnlyOneSuitLacksTopThree()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 count = 0, other = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        bool found = false;
        if (!HoldsAtLeast(CurSeat, s, 1) || SideHoldsAKQ(false, found)) ++count;
        else other = s;
    }
    if (count != 3) return false;
    ChosenSuit = other;
    return true;
}

bool KeepGuardDiscardLowest()
{
    if (SuitContract && !TrumpsAllAccounted()) return false;
    const i32 s = ChosenSuit;
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (SideHasMasterCard() || !HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) < kJack || HoldsAtLeast(CurPartner(), s, 2) ||
        PlayedCountOf(s) + SideSuitLenOf(s) >= 11)
        return false;
    i32 best = 0, bestRank = kAce + 1;
    for (i32 o = 1; o <= 4; ++o) {
        if (o == s) continue;
        const i32 low = LowestSlotOf(CurSeat, o);
        if (low != 0 && OwnRank(o, low) < bestRank) {
            best = o;
            bestRank = OwnRank(o, low);
        }
    }
    if (best == 0) return false;
    ChosenSuit = best;
    CurCardIdx = LowestSlotOf(CurSeat, best);
    return true;
}

bool ProtectChosenSuit(bool& flag)
{
    flag = false;
    const i32 savedCur = CurSuit, savedChosen = ChosenSuit;
    auto fail = [&]() {
        CurSuit = savedCur;
        ChosenSuit = savedChosen;
        return false;
    };
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b)) {
        const i32 x = a == ChosenSuit ? b : a;
        const i32 y = x == a ? b : a;
        const bool singletonHonour = (HoldsExactly(CurSeat, x, 1) && OwnRank(x, 1) >= kQueen && CurPartnerRank(x, 2) >= kQueen) ||
                                     (HoldsExactly(CurPartner(), x, 1) && CurPartnerRank(x, 1) >= kQueen && OwnRank(x, 2) >= kQueen);
        CurSuit = x;
        if (singletonHonour && !RankAccountedFor(kJack) && CombinedSuitLen() < 7 && PlayedCountOf(x) < 8) {
            CurSuit = ChosenSuit;
            if (!SideHasMasterCard()) return fail();
            const i32 seen = PlayedCount(false) + SideSuitLen();
            if (seen >= 11 && OwnRank(CurSuit, 2) >= kJack && !OppOutOfCurSuit()) return true;
            if (seen >= 12 && OwnRank(CurSuit, 2) != 0) return true;
            return fail();
        }
        CurSuit = y;
        if (!SideHasMasterCard()) return fail();
        if (HasTwoTopWinners() && HeldCount(CurSeat, y) <= 2) {
            flag = true;
            CurSuit = x;
            return true;
        }
        if (!HasTwoTopWinners() || !HasThreeTopWinners() || HeldCount(CurSeat, y) >= 4) return fail();
        flag = true;
        CurSuit = x;
        return true;
    }
    CurSuit = ChosenSuit;
    if (!IsSuit(CurSuit)) return fail();
    const bool honours = (OwnRank(CurSuit, 2) == kQueen && OwnRank(CurSuit, 3) != 0) || (OwnRank(CurSuit, 1) == kKing && OwnRank(CurSuit, 2) != 0);
    if (!RankAccountedFor(kAce) && CombinedSuitLen() < 7 && honours &&
        !(RankAccountedFor(kJack) && RankAccountedFor(kTen)))
        return true;
    return fail();
}

bool FindGuardedKingDoubleton()
{
    ChosenSuit = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) != kKing) continue;
        const bool aceFirst = PlayedRankOf(s, 1) == kAce;
        if (ChosenSuit == 0) {
            if (!aceFirst) ChosenSuit = s;
            continue;
        }
        if (aceFirst ? OwnRank(ChosenSuit, 2) == kQueen : OwnRank(s, 2) < OwnRank(ChosenSuit, 2)) ChosenSuit = s;
    }
    return ChosenSuit != 0;
}

bool LeadOrPartnerWinsShort()
{
    if (TrickPos == 1) return true;
    const i32 saved = ChosenSuit;
    if (NotrumpOrTrumpsAccounted() && WinningCard.Seat == CurPartner() && PartnerWinsTrick() && !HasWinnersForContract(1)) return true;
    ChosenSuit = saved;
    return false;
}

bool OtherOfTwoSuitsHeld(bool useTrumps)
{
    if (useTrumps) ChosenSuit = DealState.TrumpSuit;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    if (a == ChosenSuit) {
        ChosenSuit = b;
        return true;
    }
    if (b == ChosenSuit) {
        ChosenSuit = a;
        return true;
    }
    return false;
}

bool FindSuitDummyVoidTwoSuits()
{
    ChosenSuit = 0;
    i32 held[2] = {0, 0}, n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HeldLenRef(s) > 0) {
            if (n < 2) held[n] = s;
            ++n;
        }
    if (n != 2) return false;
    // The suit CurSeat holds and the dummy's counted hand is void in, while
    // the dummy holds the other one.
    for (i32 i = 0; i < 2; ++i) {
        const i32 s = held[i], other = held[1 - i];
        if (CountedLenRef(s) == 0 && CountedLenRef(other) > 0) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool MasterInDummySuit()
{
    if (!FindSuitDummyVoidTwoSuits() && !DummyHoldsNSuits(1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    const i32 d = DummySeat();
    return IsSuit(CurSuit) && HoldsAtLeast(d, CurSuit, 1) && NotrumpOrTrumpsAccounted() && HasMasterCard();
}

bool TwoDoubletonsVsDummy()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !HoldsExactly(CurSeat, a, 2) || !HoldsExactly(CurSeat, b, 2)) return false;
    const i32 d = DummySeat();
    i32 dummySuits = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(d, s, 1)) ++dummySuits;
    if (dummySuits != 2 || !HoldsAtLeast(d, a, 1) || !HoldsAtLeast(d, b, 1)) return false;
    ChosenSuit = CurrentTrick[1].Suit == a ? a : b;
    return true;
}

bool FindSuitAllOthersPlayed()
{
    i32 a = 0, b = 0;
    const bool twoSuits = FindTwoSuitsHeld(a, b);
    for (i32 s = 1; s <= 4; ++s) {
        const i32 len = HeldCount(CurSeat, s);
        if (len == 0 || PlayedCountOf(s) + len != 13) continue;
        bool othersLow = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && OwnRank(o, 1) > kTen) othersLow = false;
        if (othersLow || twoSuits) {
            ChosenSuit = s;
            CurCardIdx = len;
            return true;
        }
    }
    return false;
}

// The defenders' discard rules are the discard rule set the following play
// shares: its card is taken into the cursors.
void DefenderDiscardChoice(bool&, bool& chosen)
{
    chosen = false;
    const i32 led = CurrentTrick[1].Suit;
    if (IsSuit(led) && HoldsAtLeast(CurSeat, led, 1)) return;
    if (!ChooseDiscard()) return;
    if (!IsSuit(ChosenSuit) || RankOf(CurSeat, ChosenSuit, ChosenCardIdx) == 0) return;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    chosen = true;
}

bool DeclPairEndgameSuit()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 saved = CurSuit;
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        CurSuit = x;
        if (!HasMasterCard() || HasTwoTopWinners() || !HoldsAtLeast(CurSeat, x, 2) || !HoldsAtLeast(CurPartner(), x, 1))
            continue;
        if (PlayedCountOf(y) + SideSuitLenOf(y) != 12 || !HoldsAtLeast(CurSeat, y, 1) || !HoldsAtLeast(CurPartner(), y, 1))
            continue;
        CurSuit = y;
        const i32 tricks = HeldCount(CurSeat, y) + PartnerTrumpCount();
        const bool partnerMaster = PartnerHoldsMasterIn(y);
        const bool sideLacks = !SideHasMasterCard();
        if ((partnerMaster && MakesContractWith(tricks)) || (sideLacks && MakesContractWith(tricks + 1))) {
            CurSuit = x;
            CurCardIdx = 2;
            return true;
        }
    }
    CurSuit = saved;
    return false;
}

void PlayCurCardDone(bool& Done)
{
    FinishDiscardWithSecondCard(Done);
    UpdateTrickWinner();
}

void RestoreLedMarksAndPlay(bool markS, bool markH, bool markD, bool markC, bool& Done)
{
    RestoreLedMarksAndFinish(markS, markH, markD, markC, Done);
    UpdateTrickWinner();
}

} // namespace kestrix
