// The end of every computer lead: a lead when no rule chose one, a defender's
// cash withdrawn when it would set up dummy's long suit, a trump when one more
// trick beats the contract, and the play of the card.
#include "core/play_state.h"
#include "core/seats.h"
#include "flow/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/second_hand/second_hand.h"

namespace kestrix {


void ClearSideSuitMemo()
{
    if (CurSeat >= 1 && CurSeat <= 4) SideSuitMemo[SideOf(CurSeat)] = 0;
}

void FinishLeadAndPlay(bool& Done)
{
    i32 t = DealState.TrumpSuit;
    bool allTrumps = TrumpsAllAccounted();
    i32 leader = SavedSeat;

    // 1. One suit left.
    if (!Done && HoldsOnlyOneSuit()) {
        CurSuit = ChosenSuit;
        const SuitSlots& row = Hands[CurSeat][CurSuit];
        if (HasMasterCard()) ChooseTopCd(Done);
        else if (IsOneOfTopFiveOut(CurSuit) && HeldCount(CurSeat, CurSuit) >= 2 &&
                 AreRanksEquivalent(row[1].Rank, row[2].Rank))
            ChooseTopCd(Done);
        else if (ChooseLowestCd()) Done = true;
    } else if (Done && BidSeatIsDefender() && IsSuit(ChosenSuit) && HasMasterIn(ChosenSuit)) {
        // 2. Do not cash a master that sets up dummy's long suit.
        i32 d = DummySeat();
        if (HeldCount(d, ChosenSuit) > 0 &&
            AreRanksEquivalentIn(Hands[CurSeat][ChosenSuit][1].Rank, Hands[d][ChosenSuit][1].Rank, ChosenSuit) &&
            DummyShape.LongSuit > 0 && DummyShape.LongSuit == AvoidSuit && HeldCount(d, DummyShape.LongSuit) > 0)
            Done = false;
    }

    // 3. The low-card rules, then a trump when one more trick beats the contract.
    if (!Done) {
        LowCardOrDiscardRules(Done);
        i32 partner = PartnerOf(CurSeat);
        bool beaten = OppsDefeatWith(1, false);
        bool keep = SuitContract && allTrumps && CurSuit == DummyShape.LongSuit && IsSuit(CurSuit) &&
                    HeldCount(DummySeat(), CurSuit) >= 4 &&
                    (Hands[CurSeat][CurSuit][1].Rank >= kJack || Hands[partner][CurSuit][1].Rank >= kJack) && CurSuit != t &&
                    !HasMasterCard() && beaten;
        if (!keep && SuitContract && IsSuit(CurSuit) && CurSuit != t && !HasMasterCard() && beaten &&
            HeldCount(CurSeat, t) > 0) {
            CurSuit = t;
            i32 q = PlanSuits[0];
            if (IsSuit(q) && PartnerMatchesLength() && PartnerTopIsWinner(false) && HeldCount(CurSeat, q) == 0 &&
                HeldCount(CurSeat, t) >= 2 && HeldCount(partner, q) > 0 && ChooseLowOrTopCd() != 0)
                Done = true;
            else if (PartnerShorterInSuit() && PartnerTopIsWinner(false) && ChooseLowOrTopCd() != 0)
                Done = true;
            else {
                ChosenSuit = t;
                ChooseTopCd(Done);
            }
        }
    }

    // 4. Play the card; the guard makes sure it is a card the leader holds.
    if (Done && ChosenSuit != 0) CurSuit = ChosenSuit;
    if (Done) CurCardIdx = ChosenCardIdx;
    CurSeat = leader;
    if (GuardSeatCard(leader, Done && CurCardIdx != 0)) {
        Done = true;
        SetWinningCard();
        PlayCurrentCard();
        ShowPlayedCard();
    }

    // 5.
    if (RememberedSuitForSide() != 0 && allTrumps) ClearSideSuitMemo();
    if (allTrumps) PlanHoldF = false;
}

} // namespace kestrix
