// A defender's lead in the suit it continues (CurSuit): the top card
// through the dummy, the count card from three or five, the top card after
// partner's king and the ace, a long suit the dummy is void in, else the
// lowest card; and the suit-preference card by the strain.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/signal_card.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool TopThroughTheDummy(bool& Done)
{
    if (!SeatIsDummyRho() || ChooseTopCard(true) == 0 || !HoldsAtLeast(DummySeat(), CurSuit, 2)) return false;
    Done = true;
    return true;
}

// The count from a dealt three (second card below the queen) or five,
// partner's suit now four cards down and the dummy short: high-low as the
// side signals, the lowest card with reverse signals.
bool CountCard(bool& Done)
{
    const i32 s = CurSuit;
    const bool three = BidHand[s][3].Rank != 0 && BidHand[s][4].Rank == 0 && BidHand[s][2].Rank < kQueen;
    const bool five = BidHand[s][5].Rank != 0 && BidHand[s][6].Rank == 0;
    if (LeadCard.Suit != s || LastTrick[3].Seat != CurSeat || !(three || five)) return false;
    if (PlayedCountOf(s) != 4 || HoldsAtLeast(DummySeat(), s, 2)) return false;
    ChosenSuit = s;
    if (!ReverseSignalsOn()) {
        const i32 slot = three ? 1 : BidHand[s][2].Rank < kQueen ? 2 : 3;
        // No card is named from a slot CurSeat no longer fills.
        if (!IHold(s, slot)) return false;
        ChosenCardIdx = slot;
        Done = true;
        CurCardIdx = ChosenCardIdx;
        RecordSuitCardPlayed();
        return true;
    }
    if (!IHold(s, 1)) return false;
    CurCardIdx = OwnHeld(s);
    RecordSuitCardPlayed();
    ChosenCardIdx = CurCardIdx;
    Done = true;
    return true;
}

bool TopAfterPartnersKingAndTheAce(bool& Done)
{
    const i32 s = CurSuit;
    if (SeatIsDummyRho() || s == OpeningLd.Suit || OpeningLd.Leader != PartnerLetter()) return false;
    if (!HoldsAtLeast(DummySeat(), s, 1) || PlayedCountOf(s) >= 5) return false;
    const auto& second = AllTricks.Tricks[2];
    if (second[1].Seat != CurSeat || second[1].Rank != kKing || second[4].Rank != kAce) return false;
    if (Mine(s, 1) == kQueen || RankPlayedIn(s, kQueen) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool LongSuitDummyVoid(bool& Done)
{
    const i32 s = CurSuit;
    if (HoldsAtLeast(DummySeat(), s, 1) || LongestSuit() != s || !IHold(s, 1)) return false;
    if (BidHand[s][6].Rank == 0 || BidHand[s][1].Rank < kTen || ChooseLowOrTopCd() == 0) return false;
    PlanSuits[1] = s;
    if (HasMasterCard()) ChosenCardIdx = 1;
    Done = true;
    return true;
}

} // namespace

void ContinueSuitSignalRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    if (TopThroughTheDummy(Done) || CountCard(Done) || TopAfterPartnersKingAndTheAce(Done) || LongSuitDummyVoid(Done)) return;
    LowestOfCurSuit(Done);
}

void ContinueSuitSignalIfHeld(bool& Done)
{
    if (IHold(CurSuit, 1) && !PartnerShowedOutOfCurSuit()) ContinueSuitSignalRules(Done);
}

void SignalSuitByStrainRule(bool& Done)
{
    const i32 led = CurSuit, t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(led) || !IsSuit(t) || led == t) return;
    const i32 x = PickHonourSuitToLead();
    if (!IsSuit(x) || x == t || x == led) return;
    // The other side suit; of the two the higher-ranking (spades, hearts,
    // diamonds, clubs) is asked for with the signal card.
    i32 other = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (s != led && s != t && s != x) other = s;
    auto rankOrder = [](i32 s) { return s == kSpades ? 4 : s == kHearts ? 3 : s == kDiamonds ? 2 : 1; };
    CurSuit = led;
    if (rankOrder(x) > rankOrder(other)) {
        ChooseSignalCard(Done);
        if (!Done) return;
        // The card is named in the suit led, not in the suit asked for.
        ChosenSuit = led;
        ChosenCardIdx = CurCardIdx;
        return;
    }
    LowestOfCurSuit(Done);
}

} // namespace kestrix
