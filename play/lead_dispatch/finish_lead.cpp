// The end of every computer lead: a lead when no rule chose one, a defender's
// cash withdrawn when it would set up dummy's long suit, a trump when one more
// trick beats the contract; and the notes made once the card is played.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/discards/entries.h"

namespace kestrix {


void ClearSideSuitMemo()
{
    if (CurSeat >= 1 && CurSeat <= 4) SideSuitMemo[SideOf(CurSeat)] = 0;
}

namespace {
// Whether every trump was accounted for when the lead was chosen; the notes
// made after the card is played read it.
bool gAllTrumpsAtLead = false;
} // namespace

bool FinishLead(bool& Done, bool* closingChose)
{
    // Whether an earlier rule's card is still the one chosen.
    bool rulesCard = Done;
    i32 t = DealState.TrumpSuit;
    bool allTrumps = TrumpsAllAccounted();
    gAllTrumpsAtLead = allTrumps;
    i32 leader = SavedSeat;

    // One suit left.
    if (!Done && HoldsOnlyOneSuit()) {
        CurSuit = ChosenSuit;
        const SuitSlots& row = Hands[CurSeat][CurSuit];
        if (HasMasterCard()) ChooseTopCd(Done);
        else if (IsOneOfTopFiveOut(CurSuit) && HeldCount(CurSeat, CurSuit) >= 2 &&
                 AreRanksEquivalent(row[1].Rank, row[2].Rank))
            ChooseTopCd(Done);
        else if (ChooseLowestCd()) Done = true;
    } else if (Done && BidSeatIsDefender() && IsSuit(ChosenSuit) && HasMasterIn(ChosenSuit)) {
        // Do not cash a master that sets up dummy's long suit.
        i32 d = DummySeat();
        if (HeldCount(d, ChosenSuit) > 0 &&
            AreRanksEquivalentIn(Hands[CurSeat][ChosenSuit][1].Rank, Hands[d][ChosenSuit][1].Rank, ChosenSuit) &&
            DummyShape.LongSuit > 0 && DummyShape.LongSuit == AvoidSuit && HeldCount(d, DummyShape.LongSuit) > 0) {
            Done = false;
            rulesCard = false;
        }
    }

    // The low-card rules, then a trump when one more trick beats the contract.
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

    // The card chosen goes into the cursors for the leader; the deal flow's
    // commit point guards and plays it.
    if (Done && ChosenSuit != 0) CurSuit = ChosenSuit;
    if (Done) CurCardIdx = ChosenCardIdx;
    CurSeat = leader;
    const bool chosen = Done && CurCardIdx != 0;
    if (closingChose) *closingChose = chosen && !rulesCard;
    return chosen;
}

void AfterLeadPlayed()
{
    if (RememberedSuitForSide() != 0 && gAllTrumpsAtLead) ClearSideSuitMemo();
    if (gAllTrumpsAtLead) PlanHoldF = false;
}

} // namespace kestrix
