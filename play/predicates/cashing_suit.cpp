#include "play/predicates/cashing_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/finesse.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The state of one choice: the classified suits, the loser count, the
// block flag that, once set, stays for the rest of the call, and CurSuit
// as it was on entry.
struct TCashChoice {
    i32 E = 0;
    bool T = false;
    i32 V1 = 0, V2 = 0, M1 = 0, M2 = 0;
    i32 C = 0;
    bool Block = false;
};

// Cashing S would block partner (or partner's winners in the current
// suit block CurSeat). CurSuit is left on S when CurSeat holds its master
// and partner holds S, else put back to the entry suit.
bool MasterSuitBlockCheck(TCashChoice& ch, i32 s)
{
    const i32 q = CurSuit, p = CurPartner();
    bool result = false;
    auto c = [](i32 suit, i32 k) { return RankOf(CurSeat, suit, k); };
    auto r = [p](i32 suit, i32 k) { return RankOf(p, suit, k); };
    if (IsSuit(s) && r(s, 1) == c(s, 1) - 1 && c(s, 2) == c(s, 1) - 2 && PartnerHoldsAtLeast(s, 2)) {
        result = true;
        ch.Block = true;
    } else if (PartnerTopIsWinner(false) && r(q, 1) == c(q, 1) + 1 && OwnHoldsAtLeast(q, 2) && PartnerHoldsAtLeast(q, 2)) {
        ch.Block = true;
    } else if (PartnerTopIsWinner(false) && r(q, 2) == r(q, 1) - 1 && c(q, 1) == r(q, 2) - 1 && OwnHoldsAtLeast(q, 3) &&
               PartnerHoldsAtLeast(q, 3)) {
        ch.Block = true;
    }
    CurSuit = s;
    if (HasMasterCard() && PartnerHoldsAtLeast(s, 1)) return true;
    CurSuit = ch.E;
    return result;
}

bool KeepMasterSuitTest(const TCashChoice& ch)
{
    CurSuit = ch.M1;
    return CombinedSuitLen() < 6 || (IsSuit(ch.M1) && BidHand[ch.M1][3].Rank == kQueen) || IsCurSuitSideLong();
}

bool PartnerTrumpsAllAbove()
{
    const i32 t = DealState.TrumpSuit, p = CurPartner();
    if (!OwnHoldsAtLeast(t, 1) || !PartnerHoldsAtLeast(t, 1)) return false;
    const i32 l = IsDeclarer() ? DummyTrumpLen() : PartnerTrumpCount();
    return RankOf(p, t, l) > RankOf(CurSeat, t, 1);
}

bool OppTrumpLengthBeatsTop()
{
    const i32 t = DealState.TrumpSuit;
    if (!OwnHoldsAtLeast(t, 1) || HasMasterTrump()) return false;
    const i32 l = CurSeat == DummySeat() ? DummyTrumpLen() : BidSeatTrumpLen();
    if (l < 1) return false;
    const i32 first = IsNorthSouth(CurSeat) ? kWest : kNorth, second = IsNorthSouth(CurSeat) ? kEast : kSouth;
    const i32 top = RankOf(CurSeat, t, 1);
    if (RankOf(first, t, l) > top) return true;
    return RankOf(second, t, l) > top;
}

bool FindEquivalentTopsPartnerEntry(i32 excluded)
{
    CursorScope keep(CurSuit, ChosenSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == excluded) continue;
        CurSuit = s;
        if (PartnerTopIsWinner(false) && RankOf(p, s, PartnerSuitLenCounted(false)) < RankOf(CurSeat, s, 1) &&
            AreRanksEquivalent(RankOf(p, s, 1), RankOf(CurSeat, s, 1)) && FindPartnerEntry(false))
            return true;
    }
    return false;
}

void Classify(TCashChoice& ch)
{
    const i32 t = DealState.TrumpSuit, p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (ch.T && SuitContract && s == t) continue;
        if (!HasMasterCard()) continue;
        if (PartnerTopIsWinner(false) && PartnerHoldsAtLeast(s, 2) && HoldsExactly(CurSeat, s, 1) &&
            AreRanksEquivalent(RankOf(CurSeat, s, 1), RankOf(p, s, 1)))
            continue;
        if (SuitContract && !ch.T && OppOutOfCurSuit()) continue;
        if (!PartnerHoldsAtLeast(s, 1) && ch.V1 == 0) ch.V1 = s;
        else if (!PartnerHoldsAtLeast(s, 1) && ch.V2 == 0) ch.V2 = s;
        else if (ch.M1 == 0) ch.M1 = s;
        else ch.M2 = s;
    }
}

// The loser count of one suit s; true when the choice is made at once.
bool CountSuit(TCashChoice& ch, i32 s, bool countLoneTrump)
{
    const i32 t = DealState.TrumpSuit;
    CurSuit = s;
    auto noTrumpsHeld = [t]() { return !OwnHoldsAtLeast(t, 1); };
    if (ch.T && SuitContract && s == t) return false;
    if (s == ch.M1 && SuitContract && ContractLevel() >= 6 && ch.M2 == 0 && ch.V1 == 0 && ch.V2 == 0 &&
        HoldsExactly(CurPartner(), ch.M1, 1) && OwnHoldsAtLeast(CurSuit, 2)) {
        if (!MasterSuitBlockCheck(ch, ch.M1) && !ch.Block && HasMasterCard() && noTrumpsHeld()) {
            ChosenSuit = ch.M1;
            return true;
        }
    }
    if (s != ch.M1 && ch.M1 != 0 && !PartnerHoldsAtLeast(ch.M1, 1)) {
        if (!OwnHoldsAtLeast(CurSuit, 1)) {
            ++ch.C;
            return false;
        }
        if (!MasterSuitBlockCheck(ch, ch.M1) && !ch.Block && !HasMasterCard() &&
            (!SuitContract || noTrumpsHeld() || PartnerTrumpsAllAbove())) {
            ++ch.C;
            return false;
        }
    }
    if (s == ch.M1 && ch.V1 != 0 && ch.V2 == 0 && MasterSuitBlockCheck(ch, ch.M1) && !ch.Block) return false;
    if (s != ch.V1 && ch.V1 != 0) {
        if (!OwnHoldsAtLeast(CurSuit, 1)) {
            ++ch.C;
            return false;
        }
        if (!MasterSuitBlockCheck(ch, ch.V1) && !ch.Block && !HasMasterCard() &&
            (!SuitContract || noTrumpsHeld() || PartnerTrumpsAllAbove() || (s == t && SkipLongFitF))) {
            ++ch.C;
            return false;
        }
    }
    if (s != ch.V2 && ch.V2 != 0) {
        if (!OwnHoldsAtLeast(CurSuit, 1)) {
            ++ch.C;
            return false;
        }
        if (!MasterSuitBlockCheck(ch, ch.V2) && !ch.Block && !HasMasterCard() &&
            (!SuitContract || noTrumpsHeld() || PartnerTrumpsAllAbove())) {
            ++ch.C;
            return false;
        }
    }
    if (SuitContract && s == t && countLoneTrump && HoldsExactly(CurSeat, t, 1)) {
        ++ch.C;
        return false;
    }
    if (SuitContract && s == t && !ch.T && OppTrumpLengthBeatsTop()) {
        ++ch.C;
        return false;
    }
    if (s == t || s == ch.V1 || s == ch.V2 || s == ch.M1) return false;
    if (PartnerHoldsAtLeast(s, 1) && (PartnerHoldsAtLeast(s, 2) || RankOf(CurPartner(), s, 1) >= RankOf(CurSeat, s, 1))) return false;
    if (!OwnHoldsAtLeast(CurSuit, 1)) return false;
    if (!MasterSuitBlockCheck(ch, s) && !ch.Block && !HasMasterCard()) ++ch.C;
    return false;
}

bool FinalRules(TCashChoice& ch)
{
    const bool tOrNt = ch.T || !SuitContract;
    const i32 p = CurPartner();
    auto pick = [](i32 s) {
        ChosenSuit = s;
        return true;
    };
    if (tOrNt && ch.M1 && ch.M2 && !PartnerHoldsAtLeast(ch.M1, 1) && !KeepMasterSuitTest(ch)) return false;
    if (tOrNt && ch.C == 1 && !ch.M2 && !ch.M1 && ch.V1 && ch.V2 && !PartnerHoldsAtLeast(ch.V1, 1) && !PartnerHoldsAtLeast(ch.V2, 1)) return pick(ch.V1);
    if (tOrNt && ch.V1 && ch.M1 && ch.V1 != ch.M1 && (PartnerHoldsAtLeast(ch.M1, 1) || PartnerHoldsAtLeast(ch.V1, 1))) return false;
    if (ch.C == 2 && ((ch.V1 && !ch.V2) || (!ch.V1 && ch.V2)) && ch.M1 && MasterSuitBlockCheck(ch, ch.M1) && !ch.Block)
        return false;
    if (tOrNt && ch.V1 && !ch.V2 && !ch.M1 && FindEquivalentTopsPartnerEntry(ch.V1)) return false;
    if (ch.C == 3 || (ch.C == 2 && (ch.V1 || ch.V2))) return pick(ch.V2 ? ch.V2 : ch.V1 ? ch.V1 : ch.M1);
    if (tOrNt && ch.C == 0 && !ch.V1 && !ch.V2 && ch.M1 &&
        ((TrickPos > 1 && !PartnerHoldsAtLeast(ch.M1, 2)) || (TrickPos == 1 && !PartnerHoldsAtLeast(ch.M1, 1))) && !KeepMasterSuitTest(ch) &&
        !MasterPlusOtherWinner())
        return pick(ch.M1);
    if (tOrNt && !ch.V1 && !ch.V2 && !ch.M2 && ch.M1 && !KeepMasterSuitTest(ch) && !FindPartnerEntry(false) &&
        !MasterSuitBlockCheck(ch, ch.M1) && !ch.Block)
        return pick(ch.M1);
    if (SuitContract && !ch.T && OwnHoldsAtLeast(DealState.TrumpSuit, 1)) return false;
    if (ch.V1 && !ch.M2) {
        const bool m1Ok = !ch.M1 || (TrickPos > 1 && CurrentTrick[1].Suit == ch.M1 && !PartnerHoldsAtLeast(ch.M1, 2));
        if (m1Ok && !ch.V2 && !HoldsAtLeast(p, ch.V1, 1) && !MasterSuitBlockCheck(ch, ch.V1) && !ch.Block)
            return pick(ch.V1);
    }
    return false;
}

} // namespace

bool ChooseCashingSuit(bool countLoneTrump)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    TCashChoice ch;
    ch.E = CurSuit;
    ch.T = TrumpsAllAccounted();
    Classify(ch);
    if (ch.V1 || ch.V2 || ch.M1)
        for (i32 s = 1; s <= 4; ++s)
            if (CountSuit(ch, s, countLoneTrump)) return true;
    return FinalRules(ch);
}

bool CashElsewhereBeforeFinesse()
{
    if (CurCardIdx < 2 || CurCardIdx > 13) return false;
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    if (!FindFinesseTowardPartner(false) || CurSuit != entry) return false;
    return ChooseCashingSuit(false) && ChosenSuit != entry;
}

} // namespace kestrix
