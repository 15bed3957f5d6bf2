// Singletons, ruffs for partner and unblocking leads of the lead rules for
// suit contracts.
#include <cstdlib>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

i32 TrumpsOrNone() { return SuitContract ? DealState.TrumpSuit : 0; }
bool PartnerHoldsTrumps() { return IsSuit(TrumpsOrNone()) && PartnerHoldsAtLeast(TrumpsOrNone(), 1); }
bool OwnHoldsTrumps() { return IsSuit(TrumpsOrNone()) && OwnHoldsAtLeast(TrumpsOrNone(), 1); }

// Partner holds the master of suit s in some other side suit.
bool PartnerMasterOutside(i32 s)
{
    for (i32 o = 1; o <= 4; ++o)
        if (o != s && !TrumpSuitIs(o) && PartnerHasMasterIn(o)) return true;
    return false;
}

} // namespace

bool FindSingletonMasterAfterAce()
{
    if (!IsSeat(CurSeat)) return false;
    const bool declaringSide = !BidSeatIsDefender();
    return ChooseFirstSuit(
        [declaringSide](i32 s) {
            if (!RankPlayedIn(s, kAce) || !HoldsExactly(CurSeat, s, 1)) return false;
            if (HasMasterCard()) return true;
            const i32 top = CurPartnerRank(s, 1), own = OwnRank(s, 1);
            return declaringSide && PartnerHoldsAtLeast(s, 2) && PartnerHasMasterIn(s) && top > own &&
                   AreRanksEquivalent(top, own) && PartnerMasterOutside(s);
        },
        ScanSuits::SideOnly);
}

bool FindSingletonToPartnerWinnerWithTrumps()
{
    if (!IsSeat(CurSeat) || !OwnHoldsTrumps()) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return HoldsExactly(CurSeat, s, 1) && PartnerHoldsAtLeast(s, 2) && PartnerTopIsWinner(false) &&
                   CurPartnerRank(s, 2) < kTen;
        },
        ScanSuits::SideOnly);
}

bool FindSuitForPartnerLowRuff()
{
    if (!IsSeat(CurSeat) || !PartnerHoldsTrumps()) return false;
    const i32 t = TrumpsOrNone(), p = CurPartner();
    const bool trumpsKnown = TrumpsAllAccounted();
    if (!trumpsKnown && RankOf(p, t, HeldCount(p, t)) >= kTen) return false;
    return ChooseFirstSuit(
        [trumpsKnown](i32 s) {
            return OwnHoldsAtLeast(s, 2) && !PartnerHoldsAtLeast(s, 1) && MasterAfterTopCovered(false) &&
                   (trumpsKnown || !OppOutOfCurSuit());
        },
        ScanSuits::SideOnly);
}

bool FindUnblockSuitToPartner(bool singletonOnly)
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [singletonOnly](i32 s) {
            const i32 own = OwnRank(s, 1), top = CurPartnerRank(s, 1);
            if (own < kTen || HasMasterCard() || !PartnerTopIsWinner(false)) return false;
            if (!AreRanksEquivalent(std::max(own, top), std::min(own, top))) return false;
            if (PlayedAtLeast(s, 8) || (SuitContract && OppOutOfCurSuit())) return false;
            return !singletonOnly || HoldsExactly(CurSeat, s, 1);
        },
        ScanSuits::SideOnly);
}

bool FindUnblockSingletonNoEntry()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 entry = ChosenSuit;
    const bool trumpsKnown = TrumpsAllAccounted();
    const i32 s = FirstSuitPassing(
        [trumpsKnown](i32 t) {
            if (!HoldsExactly(CurSeat, t, 1) || !PartnerHoldsAtLeast(t, 2)) return false;
            if (!trumpsKnown && OppOutOfCurSuit()) return false;
            const bool touches = PartnerTopIsWinner(false) && std::abs(OwnRank(t, 1) - CurPartnerRank(t, 1)) == 1;
            if (!HasMasterCard() && !touches) return false;
            // Partner's entries are looked for outside this suit.
            ChosenSuit = t;
            return !FindPartnerEntry(true);
        },
        ScanSuits::SideOnly);
    ChosenSuit = s != 0 ? s : entry;
    return s != 0;
}

void LeadInDoubleVoidSuit(i32 suit, bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(suit) || !OwnHoldsAtLeast(suit, 1)) return;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    if (ChooseLowOrTopCd() != 0) Done = true;
}

bool SingletonRuffPairTest()
{
    const i32 t = TrumpsOrNone(), c = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t) || !IsSuit(c) || c == t || !OwnHoldsTrumps() || !OwnHoldsAtLeast(c, 1))
        return false;
    // The lengths the lead dispatcher counted for the seat to play: the
    // pair is ChosenSuit to lead later and a singleton of another side
    // suit to lead now and ruff after.
    if (HeldLenRef(c) == 1) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && s != c && HeldLenRef(s) == 1) return true;
    return false;
}

} // namespace kestrix
