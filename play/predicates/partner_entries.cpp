#include "play/predicates/partner_entries.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The state one cashing simulation keeps between its steps.
struct TCashSim {
    TCashStack Stack = NewCashStack();
    i32 Depth = 0;
};

// One step of the cashing: CurSeat's top card of CurSuit is cashed (it
// leaves the hand for the cards played and is noted on the stack); true
// when CurSeat's next card is then a winner. `trumpEntry` is the variant
// of the trump-entry test, which counts partner's king as the top of its
// sequence.
bool CashNextStep(TCashSim& sim, bool trumpEntry)
{
    const i32 x = CurSeat, s = CurSuit;
    if (!IsSeat(x) || !IsSuit(s) || RankOf(x, s, 1) == 0) return false;
    const i32 partner = PartnerOf(x);
    i32 partnerRunEnd = 0;
    bool runFromTop = false;
    const i32 pTop = RankOf(partner, s, 1);
    const i32 nextRank = RankOf(x, s, 2);
    ++sim.Depth;
    PushCashCard(Hands[x][s][1], x, sim.Stack, sim.Depth);
    TCardRec played = Hands[x][s][1];
    played.Seat = x;
    played.Suit = s;
    PlayedCards[s][13] = played;
    SortPlayedSuit();
    TakeTopCardOut();
    auto pl = [s](i32 j) { return PlayedRankOf(s, j); };
    i32 topPlayed = pl(1);
    if (topPlayed == kAce && nextRank > pTop) {
        runFromTop = true;
        for (i32 j = 1; j <= nextRank - 1 && pl(j) == pl(j + 1) + 1; ++j) topPlayed = pl(j) - 1;
    } else if (topPlayed == kAce && nextRank < pTop) {
        if (trumpEntry && pTop == kKing) partnerRunEnd = kKing;
        for (i32 j = 1; j <= pTop - 1 && RankOf(partner, s, j) == RankOf(partner, s, j + 1) + 1; ++j)
            partnerRunEnd = RankOf(partner, s, j) - 1;
    }
    if (topPlayed != kAce && pTop == kAce)
        for (i32 j = 1; j <= 12 && pl(j) == pl(j + 1) + 1; ++j) {
            runFromTop = true;
            topPlayed = pl(j) - 1;
        }
    bool result = (topPlayed - 1 == pTop && nextRank + 1 == partnerRunEnd) || (runFromTop && nextRank + 1 == topPlayed);
    if (CurrentTrick[1].Rank != 0 && WinningCard.Seat != partner && nextRank < WinningCard.Rank &&
        s != CurrentTrick[1].Suit && (!SuitContract || TrumpsAllAccounted()) &&
        PlayedCount(false) + BidSeatCurSuitLen() == 13)
        result = false;
    return result;
}

void PopAll(TCashSim& sim)
{
    while (sim.Depth > 0) PopCashCard(sim.Stack, sim.Depth);
}

// An entry rule under the ruff guard: in a suit contract with the trumps
// not all accounted for it does not fire when both opponents are out.
bool Guarded(bool rule, bool ta)
{
    return rule && !(SuitContract && !ta && BothOppsOutOfSuit());
}

} // namespace

// ---- The cashing stack ----

TCashStack NewCashStack() { return TCashStack{}; }

void FindCashNode(const TCashStack& head, i32 key, i32& prev, i32& cur, bool& found)
{
    prev = 0;
    cur = head.Count >= 1 ? 1 : 0;
    found = false;
    while (cur != 0 && key > head.Entries[cur].Key) {
        prev = cur;
        cur = cur < head.Count ? cur + 1 : 0;
    }
    found = cur != 0 && head.Entries[cur].Key == key;
}

void PushCashCard(const TCardRec& card, i32 seat, TCashStack& head, i32 key)
{
    i32 prev = 0, cur = 0;
    bool found = false;
    FindCashNode(head, key, prev, cur, found);
    if (found || head.Count >= 13) return;
    const i32 at = cur == 0 ? head.Count + 1 : cur;
    for (i32 k = head.Count; k >= at; --k) head.Entries[k + 1] = head.Entries[k];
    head.Entries[at] = TCashEntry{card, seat, key};
    ++head.Count;
}

void PopCashCard(TCashStack& head, i32& depth)
{
    CursorScope keep(CurSuit, CurSeat);
    i32 prev = 0, cur = 0;
    bool found = false;
    FindCashNode(head, depth, prev, cur, found);
    if (found) {
        const TCashEntry e = head.Entries[cur];
        const i32 suit = e.Card.Suit;
        Hands[e.Seat][suit][13] = e.Card;
        CurSuit = suit;
        CurSeat = e.Seat;
        SortHandSuit();
        RemoveFromPlayed(TCardRec{e.Card.Rank, suit});
        for (i32 k = cur; k < head.Count; ++k) head.Entries[k] = head.Entries[k + 1];
        head.Entries[head.Count] = TCashEntry{};
        --head.Count;
    }
    depth = depth > 0 ? depth - 1 : 0;
}

void TakeTopCardOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    Hands[CurSeat][CurSuit][1].Rank = 0;
    Hands[CurSeat][CurSuit][1].Suit = 0;
    SortHandSuit();
}

// ---- Entries ----

bool FindPartnerEntry(bool excludeChosen)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 excluded = excludeChosen ? ChosenSuit : 0;
    const i32 partner = CurPartner();
    const bool ta = TrumpsAllAccounted();
    const bool decl = IsDeclarer();
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HoldsAtLeast(partner, s, 1) || s == excluded) continue;
        const bool trumpsOut = SuitContract && !ta;
        if (trumpsOut && s == OpeningLd.Suit &&
            !(PlanKeepF || (ContractLevel() >= 6 && OpeningLd.Rank >= kTen)))
            continue;
        if (HasAQTenaceInCurSuit()) continue;
        if (PlayedRankOf(s, 8) != 0 && trumpsOut && !MakesContractWith(1)) continue;
        if (s == t && !(SuitContract && ta)) continue;
        const i32 c1 = RankOf(CurSeat, s, 1), c2 = RankOf(CurSeat, s, 2), c3 = RankOf(CurSeat, s, 3);
        const i32 p1 = RankOf(partner, s, 1);
        const bool holds = c1 != 0;
        auto gone = [c1](i32 r) { return IsRankPlayed(r) || c1 == r; };
        bool entry =
            Guarded(!decl && PartnerSuitLenCounted(false) + CountedSuitLen(true) + PlayedCount(false) == 13, ta);
        if (!entry && decl && PlayedCount(false) < 13) {
            const i32 held = BidSeatCurSuitLen();
            entry = Guarded(CountedSuitLen(true) + held + PlayedCount(false) == 13 && holds &&
                                RankOf(CurSeat, s, held) < p1,
                            ta);
        }
        if (!entry) entry = Guarded(p1 == kQueen && c2 == kKing && c3 != 0, ta);
        if (!entry && SuitContract && p1 == kJack && c2 == kKing && IsRankPlayed(kQueen) && c3 != 0 &&
            (ta || !BothOppsOutOfSuit()))
            entry = PartnerTrumpEntryMakesContract();
        if (!entry) entry = Guarded(p1 == kAce && holds, ta);
        if (!entry) entry = Guarded(p1 == kKing && holds && (IsRankPlayed(kAce) || (c1 == kAce && c2 != 0)), ta);
        if (!entry)
            entry = Guarded(p1 == kQueen && holds && (IsRankPlayed(kKing) || (c1 == kKing && c2 != 0)) &&
                                (IsRankPlayed(kAce) || (c1 == kAce && c2 != 0)),
                            ta);
        if (!entry) entry = Guarded(p1 == kJack && holds && gone(kKing) && gone(kAce) && gone(kQueen), ta);
        if (!entry)
            entry = Guarded(p1 == kTen && holds && gone(kKing) && gone(kAce) && gone(kQueen) && gone(kJack), ta);
        if (!entry && !trumpsOut) entry = holds && c1 < p1 && PartnerTopIsWinner(false);
        if (entry) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerSideSuitEntry()
{
    const i32 saved = ChosenSuit;
    ChosenSuit = DealState.TrumpSuit;
    if (FindPartnerEntry(true)) return true;
    ChosenSuit = saved;
    return false;
}

// The equivalence of the two top cards is judged in ChosenSuit, the suit
// of the first entry.
bool PartnerHasSecondEntry()
{
    if (!FindPartnerEntry(false)) return false;
    if (PartnerHasTwoTopWinnersInChosenSuit()) {
        CursorScope keep(CurSuit);
        CurSuit = ChosenSuit;
        if (AreRanksEquivalent(RankOf(CurPartner(), ChosenSuit, 1), RankOf(CurSeat, ChosenSuit, 1)) &&
            !HasMasterIn(ChosenSuit))
            return false;
    }
    return FindPartnerEntry(true);
}

bool PartnerHasSideMaster() { return !PartnerLacksMasterOutside(DealState.TrumpSuit, true); }

i32 SideTrumpsForCash()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t)) return 0;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (PartnerMatchesLength()) return PartnerTrumpCount();
    if (CurSeat == DummySeat()) return DummyTrumpLen();
    return BidSeatTrumpLen();
}

bool CashWinnersForContract(bool usePartnerEntry, i32 n)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, BidSeat, CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    const i32 left = 13 - CardsPlayedByCurSeat();
    i32 count = 0, firstSuit = 0;
    TCashSim sim;
    if (usePartnerEntry && FindPartnerEntry(false)) CurSeat = partner;
    const i32 t = DealState.TrumpSuit;
    if (n >= 0)
        for (i32 s = 1; s <= 4; ++s) {
            if (n > 0 && s == t) continue;
            CurSuit = s;
            if (!HasMasterCard()) continue;
            if (firstSuit == 0) firstSuit = s;
            ++count;
            while (count < left && CashNextStep(sim, false)) ++count;
        }
    PopAll(sim);
    if (firstSuit > 0 && (MakesContractWith(n + count) ||
                          (SuitContract && firstSuit != t && MakesContractWith(SideTrumpsForCash() + n + count)))) {
        ChosenSuit = firstSuit;
        return true;
    }
    return false;
}

bool PartnerTrumpEntryMakesContract()
{
    const i32 trumps = PartnerTrumpCount();
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, CurSuit);
    const i32 left = 13 - CardsPlayedByCurSeat();
    i32 count = 0;
    bool found = false;
    TCashSim sim;
    const i32 t = DealState.TrumpSuit;
    if (PartnerTopTrumpIsWinner())
        for (i32 s = 1; s <= 4; ++s) {
            if (s == t) continue;
            CurSuit = s;
            if (!HasMasterCard()) continue;
            found = true;
            ++count;
            while (trumps + count < left && CashNextStep(sim, true)) ++count;
        }
    PopAll(sim);
    if (found && MakesContractWith(trumps + count + 1)) {
        ChosenSuit = t;
        return true;
    }
    return false;
}

bool FindLeadToPartnerWinner()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = CurPartner();
    const bool ta = TrumpsAllAccounted();
    const i32 tLen = BidSeatTrumpLen();
    const i32 t = DealState.TrumpSuit;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        const i32 s = CurSuit;
        const i32 c1 = RankOf(CurSeat, s, 1), c2 = RankOf(CurSeat, s, 2), p1 = RankOf(partner, s, 1);
        const bool holds = c1 != 0;
        const bool bothOut = BothOppsOutOfSuit();
        const bool guard = !(!ta && bothOut);  // notrump too: TA is never true there
        auto gone = [c1](i32 r) { return IsRankPlayed(r) || c1 == r; };
        const i32 n = HeldCount(CurSeat, s);
        const bool hit =
            (p1 == kQueen && c2 == kKing && !(SuitContract && !ta && bothOut)) || (p1 == kAce && holds && guard) ||
            (p1 == kKing && holds && gone(kAce) && guard) || (p1 == kQueen && holds && gone(kKing) && gone(kAce) && guard) ||
            (p1 == kJack && holds && gone(kKing) && gone(kAce) && gone(kQueen) && guard) ||
            (p1 == kTen && holds && gone(kKing) && gone(kAce) && gone(kQueen) && gone(kJack) && guard) ||
            (s == t && PartnerTopIsWinner(false) && SuitContract && holds && tLen > 0 && RankOf(CurSeat, t, tLen) < p1) ||
            ((!SuitContract || ta) && bothOut && holds && RankOf(CurSeat, s, n) < p1);
        if (hit) {
            ChosenSuit = s;
            return true;
        }
    }
    CurSuit = 4;
    return false;
}

} // namespace kestrix
