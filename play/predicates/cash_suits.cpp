#include "play/predicates/cash_suits.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

namespace {

i32 Top(i32 seat, i32 suit) { return RankOf(seat, suit, 1); }

// The cards of CurSuit still out are all the side's (a defender counts its
// own hand only).
bool AllOurs(bool def)
{
    return PlayedCount(false) + (def ? BidSeatCurSuitLen() : SideSuitLen()) == 13;
}

// The cashing test of CurSuit: CurSeat's master, or for the declaring side
// tops that stand together; and partner's cards do not block it.
bool CashesWithoutBlocking(bool def)
{
    const i32 p = CurPartner(), s = CurSuit;
    bool ok = HasMasterCard();
    if (!ok && !def)
        ok = HoldsAtLeast(p, s, 2) && HoldsAtLeast(CurSeat, s, 2) && PartnerTopIsWinner(false) &&
             AreRanksEquivalent(Top(p, s), Top(CurSeat, s));
    if (!ok) return false;
    const i32 n = HeldCount(p, s);
    return n == 0 || RankOf(p, s, n) <= Top(CurSeat, s);
}

i32 FirstSuitToCash(i32 exceptA, i32 exceptB, bool skipTrumps)
{
    CursorScope keep(CurSuit);
    const bool def = BidSeatIsDefender();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptA || s == exceptB || (skipTrumps && s == DealState.TrumpSuit)) continue;
        CurSuit = s;
        if (CashesWithoutBlocking(def)) return s;
    }
    return 0;
}

bool KingDoubletonUnderAce(i32 kingSeat, i32 aceSeat, i32 suit)
{
    return HoldsExactly(kingSeat, suit, 2) && RankOf(kingSeat, suit, 1) == kKing && RankOf(aceSeat, suit, 1) == kAce &&
           HoldsAtLeast(aceSeat, suit, 2);
}

} // namespace

i32 FindDummyMasterSuit(i32 exceptSuit)
{
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit) continue;
        CurSuit = s;
        if (HasMasterCard()) return s;
    }
    return 0;
}

i32 FindSuitToCash(i32 exceptSuit) { return FirstSuitToCash(exceptSuit, exceptSuit, false); }
i32 FindSideSuitToCash(i32 exceptSuit) { return FirstSuitToCash(exceptSuit, exceptSuit, true); }
i32 FindSuitToCashExcept2(i32 exceptA, i32 exceptB) { return FirstSuitToCash(exceptA, exceptB, false); }

i32 FindPartnerWinnerSuitExcept(i32 exceptA, i32 exceptB)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptA || s == exceptB) continue;
        CurSuit = s;
        if (PartnerTopIsWinner(false)) return s;
    }
    return 0;
}

bool FindPartnerMasterSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 me = CurSeat;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(me);
    for (i32 s = 4; s >= 1; --s) {
        CurSuit = s;
        if (HasMasterCard() && HoldsAtLeast(me, s, 1)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

// A master suit found in the last pass is taken at once by a defender and
// in a suit contract; in notrump the declaring side passes over the suit
// remembered for it until it has played six cards, and looks further.
bool FindSuitAllOursToCash()
{
    CursorScope keep(CurSuit);
    ChosenSuit = 0;
    bool result = false;
    const bool def = BidSeatIsDefender();
    const bool claim = TrumpsAllAccounted();
    const i32 t = DealState.TrumpSuit;
    if (Prefs.Advanced && (!SuitContract || claim)) {
        for (i32 s = 1; s <= 4 && !result; ++s) {
            if (!HoldsAtLeast(CurSeat, s, 1)) continue;
            CurSuit = s;
            if (AllOurs(def) || (def && BothOppsOutOfSuit())) {
                ChosenSuit = s;
                result = true;
            }
        }
        if (result && SuitContract && claim && ChosenSuit == t) {
            for (i32 s = 1; s <= 4; ++s) {
                CurSuit = s;
                const bool ok = def ? (AllOurs(def) || BothOppsOutOfSuit())
                                    : (s != t && HoldsAtLeast(CurSeat, s, 1) &&
                                       (AllOurs(def) || HasMasterCard() || PartnerTopIsWinner(false)));
                if (ok) {
                    ChosenSuit = s;
                    break;
                }
            }
        }
    }
    if (ChosenSuit == 0)
        for (i32 s = 1; s <= 4; ++s) {
            if (!HoldsAtLeast(CurSeat, s, 1)) continue;
            CurSuit = s;
            if (!HasMasterCard()) continue;
            if (def || SuitContract || CardsPlayedByCurSeat() >= 6 || s != RememberedSuitForSide()) {
                ChosenSuit = s;
                return true;
            }
        }
    return result;
}

bool TouchingTopsBothLong()
{
    const i32 c = Top(CurSeat, CurSuit), p = Top(CurPartner(), CurSuit);
    return c != 0 && p != 0 && (c == p + 1 || p == c + 1) && HoldsAtLeast(CurSeat, CurSuit, 2) &&
           HoldsAtLeast(CurPartner(), CurSuit, 2);
}

bool FindAllOursOrTouchingSuit()
{
    CursorScope keep(CurSuit);
    ChosenSuit = 0;
    const bool def = BidSeatIsDefender();
    if (Prefs.Advanced && (!SuitContract || TrumpsAllAccounted()))
        for (i32 s = 1; s <= 4; ++s) {
            if (!HoldsAtLeast(CurSeat, s, 1)) continue;
            CurSuit = s;
            if (AllOurs(def) || (def && BothOppsOutOfSuit())) {
                ChosenSuit = s;
                return true;
            }
        }
    if (def) return false;
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        const bool mineTouch = RankOf(CurSeat, s, 1) == RankOf(CurSeat, s, 2) + 1 && RankOf(CurSeat, s, 2) != 0;
        const bool hisTouch = RankOf(p, s, 1) == RankOf(p, s, 2) + 1 && RankOf(p, s, 2) != 0;
        if (SideHasMasterCard() && (mineTouch || hisTouch || TouchingTopsBothLong())) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindSuitToPartnerWinner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const bool claim = TrumpsAllAccounted();
    const i32 partner = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        const i32 p = Top(partner, s), c1 = RankOf(CurSeat, s, 1), c2 = RankOf(CurSeat, s, 2);
        const bool gate = claim || !BothOppsOutOfSuit();
        const bool holds = c1 != 0;
        auto gone = [c1](i32 r) { return IsRankPlayed(r) || c1 == r; };
        const bool hit = (p == kQueen && c2 == kKing && (gate || !SuitContract)) || (p == kAce && holds && gate) ||
                         (p == kKing && holds && (IsRankPlayed(kAce) || c1 == kAce) && gate) ||
                         (p == kQueen && holds && gone(kKing) && gone(kAce) && gate) ||
                         (p == kJack && holds && gone(kKing) && gone(kAce) && gone(kQueen) && gate) ||
                         (p == kTen && holds && gone(kKing) && gone(kAce) && gone(kQueen) && gone(kJack) && gate);
        if (hit) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool CanReachPartnerWhileVoid()
{
    const i32 p = CurPartner();
    bool voidSuit = false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != DealState.TrumpSuit && !HoldsAtLeast(CurSeat, s, 1) && HoldsAtLeast(p, s, 1)) voidSuit = true;
    return voidSuit && FindSuitToPartnerWinner() && HoldsAtLeast(CurSeat, ChosenSuit, 1);
}

bool PartnerSoleWinnerSuitVoid()
{
    CursorScope keep(CurSuit);
    i32 a = 0, winners = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) continue;
        ++winners;
        if (!HoldsAtLeast(CurSeat, s, 1)) a = s;
    }
    return a != 0 && winners == 1;
}

bool FindDummySingletonMaster()
{
    const i32 entry = CurSuit, d = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HoldsExactly(d, s, 1) && HasMasterCard()) return true;
    }
    CurSuit = entry;
    return false;
}

bool FindMasterPartnerVoid()
{
    const i32 entry = CurSuit, p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HoldsAtLeast(CurSeat, s, 1) && !HoldsAtLeast(p, s, 1) && HasMasterCard()) return true;
    }
    CurSuit = entry;
    return false;
}

bool SingletonMasterNotBothOut(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return HasMasterCard() && HoldsExactly(CurSeat, suit, 1) && !BothOppsOutOfSuit();
}

bool PlanPartnerMasterLead()
{
    if (!IsSeat(CurSeat)) return false;
    SavedSeat = CurSeat;
    const i32 p = PartnerOf(CurSeat);
    CurSeat = p;
    bool found = false;
    for (i32 s = 1; s <= 4 && !found; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HasMasterCard() || Top(p, s) == kAce) {
            LeadPlan.DeclSeat = p;
            LeadPlan.DeclSuit = s;
            found = true;
        }
    }
    CurSeat = SavedSeat;
    return found;
}

bool KingDoubletonUnderPartnerAce() { return KingDoubletonUnderAce(CurSeat, CurPartner(), CurSuit); }

bool FindPartnerEntrySuit()
{
    if (!IsSeat(CurSeat)) return false;
    TCallRec bid;
    SideBidSuitLetter(bid);
    const i32 s0 = LetterToSuit(bid.Strain);
    const i32 me = CurSeat, p = PartnerOf(me);
    CursorScope keep(CurSeat);
    CurSeat = p;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == s0 || s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (KingDoubletonUnderAce(me, p, s)) continue;
        if ((HoldsAtLeast(me, s, 1) && HasMasterCard()) || Top(p, s) == kAce) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindSingletonWinnerSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const bool claim = TrumpsAllAccounted();
    const bool def = BidSeatIsDefender();
    const i32 p = CurPartner(), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (!claim && PlayedCountOf(s) >= 8) continue;
        if (s == t) continue;
        CurSuit = s;
        const i32 c1 = RankOf(CurSeat, s, 1), pl1 = PlayedRankOf(s, 1);
        const bool single = HoldsExactly(CurSeat, s, 1);
        const bool hit = (single && c1 == kAce) ||
                         (!def && single && c1 == Top(p, s) + 1 && c1 + 1 == pl1 && pl1 == kAce) ||
                         (!def && single && c1 == kQueen && RankOf(p, s, 2) == kKing && RankOf(p, s, 3) != 0 &&
                          RankOf(p, s, 3) < kTen) ||
                         (pl1 == kAce && !HoldsAtLeast(CurSeat, s, 2) && AreRanksEquivalentIn(kAce, c1 + 1, s));
        if (hit) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindSingletonUnderPlayedAce()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const bool def = BidSeatIsDefender();
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !RankPlayedIn(s, kAce) || HoldsAtLeast(CurSeat, s, 2)) continue;
        CurSuit = s;
        const i32 c1 = RankOf(CurSeat, s, 1), p1 = Top(p, s);
        if (AreRanksEquivalentIn(kAce, c1 + 1, s) ||
            (!def && HoldsAtLeast(p, s, 2) && AreRanksEquivalentIn(kAce, p1 + 1, s) && AreRanksEquivalentIn(p1, c1, s) &&
             !PartnerLacksMasterOutside(s, false))) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindEquivalentWinnerSuit(bool singletonOnly)
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        const i32 c1 = RankOf(CurSeat, s, 1);
        if (!HasMasterCard() && PartnerTopIsWinner(false) && c1 >= kTen && AreRanksEquivalent(Top(p, s), c1) &&
            PlayedCountOf(s) < 8 && !(SuitContract && OppOutOfCurSuit()) &&
            (!singletonOnly || HoldsExactly(CurSeat, s, 1))) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool HasNoSideWinners()
{
    CursorScope keep(CurSuit);
    const i32 t = DealState.TrumpSuit, p = CurPartner();
    CurSuit = t;
    SetCardIdxToSuitLen();
    if (CurCardIdx > 0 && RankOf(CurSeat, t, CurCardIdx) >= Top(p, t) &&
        (!HoldsAtLeast(p, t, 1) || !FindSideSuitPartnerVoid()))
        return false;
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t) continue;
        CurSuit = s;
        if (HasMasterCard()) continue;
        if (HoldsAtLeast(CurSeat, s, 1) && PartnerTopIsWinner(false) && HoldsAtLeast(p, s, 2)) continue;
        ++count;
    }
    return count == 3;
}

bool NoSuitBlocksPartner()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner(), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 c1 = Top(CurSeat, s);
        const bool ok = (c1 == 0 && (!SuitContract || !HoldsAtLeast(CurSeat, t, 1))) ||
                        (PartnerTopIsWinner(false) && c1 < kTen) || !HoldsAtLeast(p, s, 1) ||
                        (HoldsExactly(p, s, 1) && !HoldsAtLeast(CurSeat, s, 2) && c1 < Top(p, s));
        if (!ok) return false;
    }
    return true;
}

bool TrumpsCarryContract()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !HoldsAtLeast(CurSeat, t, 1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (!TrumpsAllAccounted() && (!HasMasterCard() || PlayedCount(false) + SideSuitLen() != 12)) return false;
    bool carry = false;
    if (!IsDeclarer() && MakesContractWith(DummyTrumpLen())) carry = true;
    else if (IsDeclarer() && MakesContractWith(BidSeatTrumpLen())) carry = true;
    if (carry) PlanHoldF = true;
    return carry;
}

bool PartnerLongSuitWeAreVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 me = CurSeat;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(me);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HoldsAtLeast(me, s, 1) && IsCurSuitSideLong() && HoldsAtLeast(CurSeat, s, 3) && PlayedCountOf(s) < 8 &&
            (CanEstablishSuit() || HasMasterCard()))
            return true;
    }
    return false;
}

bool DummyLastSuitMaster()
{
    if (!PickSuitByHeldPattern() && !DummyHoldsNSuits(1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    if (!HoldsAtLeast(DummySeat(), CurSuit, 1)) return false;
    if (SuitContract && !TrumpsAllAccounted()) return false;
    return HasMasterCard();
}

} // namespace kestrix
