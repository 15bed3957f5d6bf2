// The defenders' small switches and returns: back to the opening lead's
// suit, a low card through the dummy's long suit, on with the suit or over
// to the queen suit, a switch to a suit the dummy cannot ruff or an early
// trump, and the side suit where the leader's second card beats the dummy.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/entries.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

void ReturnOpeningLdSuit(bool& Done)
{
    CurSuit = OpeningLd.Suit;
    if (!LowOrTopInCurSuit(Done)) return;
    LeadPlan.DefSuit = LeadCard.Suit;
    LeadPlan.DefSeat = CurPartner();
}

void LeadLowThroughDummyLongSuit(bool& Done)
{
    const i32 d = DummySeat(), longSuit = DummyLongSuit();
    const i32 s = FirstSuitPassing(
        [&](i32 x) {
            if (IsAuctionSuit(x) || !OwnHoldsAtLeast(x, 1) || OwnRank(x, 1) >= kTen || PlayedAtLeast(x, 4) ||
                RankOf(d, x, 1) >= kKing)
                return false;
            return longSuit != 0 ? x == longSuit : DummyStartSuitLenOf(x) >= 4;
        },
        ScanSuits::SideOnly);
    if (s != 0) DecideHeldSlot(s, OwnLowestSlot(s), Done);
}

void ContinueSuitOrQueenSuitLead(bool& Done)
{
    const i32 c = CurSuit;
    if (SideAgreedSuitNum() > 0) {
        if (OwnRank(c, 1) >= kJack) DecideTopOf(c, Done);
        else LowOrTopInCurSuit(Done);
        return;
    }
    const i32 a = AvoidSuit, top = OwnRank(c, 1);
    if (!IsSuit(a) || top == 0 || DummyRank(c, 1) != top - 1 || !DummyHoldsSuit(a) || DummyRank(a, 1) >= kQueen ||
        !OwnHoldsAtLeast(a, 2) || OwnRank(a, 1) != kQueen)
        return;
    CurSuit = a;
    if (!LowOrTopInCurSuit(Done)) return;
    PlanSuits[1] = a;
    AvoidSuit = 0;
}

namespace {

// A side suit to switch to: not AvoidSuit, not the dummy's counted longest
// suit, and one the dummy cannot ruff.
bool SwitchSuitCandidate(i32 s)
{
    return NotTheTrumpSuit(s) && s != AvoidSuit && s != CountedHandLongestSuit() && !DummyCanRuffSuit(s);
}

// Early in the play, the dummy's long suit no longer than four and the
// leader's three or more low trumps untouched: the lowest trump.
void LowTrumpEarly(bool& Done)
{
    const i32 t = DealState.TrumpSuit, d = DummySeat(), l = DummyLongSuit();
    if (!Prefs.Advanced || CardsPlayedByCurSeat() >= 5 || l == 0 || HeldCount(d, l) > 4 || OwnRank(t, 1) >= kKing ||
        !OwnHoldsAtLeast(t, 3) || !NothingPlayedInSuit(t))
        return;
    DecideHeldSlot(t, OwnLowestSlot(t), Done);
}

} // namespace

bool DefSwitchSignalOrTrumpLead(bool& Done)
{
    bool reached = false;
    if (ReverseSignalsOn()) {
        const i32 s = FirstSuitPassing([](i32 x) { return SwitchSuitCandidate(x) && OwnHoldsAtLeast(x, 1); });
        if (s != 0) {
            CurSuit = s;
            ChooseSignalCard(Done);
            if (Done) {
                ChosenSuit = s;
                ChosenCardIdx = CurCardIdx;
            }
        }
    }
    if (!Done)
        for (i32 s = 1; s <= 4; ++s) {
            if (!SwitchSuitCandidate(s)) continue;
            reached = true;
            CurSuit = s;
            if (LowOrTopInCurSuit(Done)) break;
        }
    LowTrumpEarly(Done);
    return reached;
}

bool FindSuitAboveDummyTop()
{
    const i32 d = DummySeat();
    const i32 s = FirstSuitPassing(
        [&](i32 x) { return x != AvoidSuit && DummyHoldsSuit(x) && OwnRank(x, 2) > RankOf(d, x, 1); },
        ScanSuits::SideOnly);
    if (s == 0) return false;
    ChosenSuit = s;
    const TCardRec& first = LastTrick[1];
    const bool partnerLowLead = first.Seat == CurPartner() && first.Suit == s && first.Rank <= kFour;
    const bool masterAfterPartnersLow = HasMasterIn(s) && partnerLowLead && RankOf(d, s, 1) < kTen &&
                                        PlayedExactly(s, 4) && !OppOutOfSuitOf(s);
    const i32 top = OwnRank(s, 1);
    const bool freshTouchingHonours = NothingPlayedInSuit(s) && top >= kJack && OwnRank(s, 2) == top - 1;
    ChosenCardIdx = masterAfterPartnersLow || freshTouchingHonours ? 1 : 2;
    return true;
}

} // namespace kestrix
