// The small steps the discard search shares between its rule files: the
// terms it reads and the marks it keeps on the suits.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/discards/discard_search_work.h"
#include "play/discards/kept_suit_tests.h"
#include "play/discards/low_card_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix::discard_search {

namespace {
TLowCardWork& W = LowCardWork;
}

i32 C(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
i32 P(i32 suit, i32 k) { return RankOf(W.Partner, suit, k); }
i32 Dm(i32 suit, i32 k) { return RankOf(W.Dummy, suit, k); }
bool Holds(i32 suit) { return C(suit, 1) != 0; }
i32 Len(i32 suit) { return LowestSlotOf(CurSeat, suit); }
i32 Played(i32 suit) { return PlayedCountOf(suit); }
bool CardLed() { return CurrentTrick[1].Rank != 0; }
i32 LedSuit() { return CardLed() ? CurrentTrick[1].Suit : 0; }
bool VoidInLed() { return CardLed() && !Holds(LedSuit()); }
bool TrumpsOut() { return !SuitContract || W.TrumpsAccounted; }
bool LiveTrumps() { return SuitContract && !W.TrumpsAccounted; }
bool Master(i32 suit) { return IsSuit(suit) && HasMasterIn(suit); }
bool HeldAtCursor() { return IsSeat(CurSeat) && IsSuit(CurSuit) && C(CurSuit, CurCardIdx) != 0; }
void LowSlot() { SetCardIdxToSuitLen(); }
// The held lengths are the declarer's while the dummy plays: the dummy's
// lowest card is read from its own counted length.
void LowByLength() { CurCardIdx = CurSeatSuitLenOf(CurSuit); }
void Commit(bool& Done) { PlayCurCardDone(Done); }
void CommitRestored(bool& Done)
{
    RestoreLedMarksAndPlay(W.SavedLedMarks[kSpades], W.SavedLedMarks[kHearts], W.SavedLedMarks[kDiamonds],
                           W.SavedLedMarks[kClubs], Done);
}

bool Excluded(i32 suit)
{
    switch (suit) {
    case kSpades: return W.ExclS != 0;
    case kHearts: return W.ExclH != 0;
    case kClubs: return W.ExclC != 0;
    case kDiamonds: return W.ExclD != 0;
    default: return false;
    }
}
void ResetExclusions() { ClearExclusionsButKeepSuit(W.ExclS, W.ExclH, W.ExclC, W.ExclD); }
void ExcludeDiscard() { ExcludeDiscardSuitFlag(W.ExclS, W.ExclH, W.ExclC, W.ExclD); }
void ClearLongMarks() { W.LongMarks = {}; }
void ClearSolidMarks()
{
    W.SolidMarks = {};
    W.LastSolidSuit = 0;
}
void ClearNTKeepFlags() { W.NTKeep = {}; }

bool OnlyLongMarkHeld()
{
    i32 marked = 0, count = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (W.LongMarks[s] != 0) {
            marked = s;
            ++count;
        }
    return count == 1 && HoldsAtLeast(CurSeat, marked, 2);
}

i32 FirstSolidMarkedSuitHeld()
{
    for (i32 s = 1; s <= 4; ++s)
        if (W.SolidMarks[s] != 0 && Holds(s)) return s;
    return 0;
}

void ClearLongMarkOfDummyVoid()
{
    const i32 s = CountedHandVoidSuit();
    if (IsSuit(s)) W.LongMarks[s] = 0;
}

namespace {
// The one suit besides the noted suit when CurSeat holds exactly two and
// one of them is the noted suit; 0 otherwise.
i32 OtherBesideNoted()
{
    const i32 n = W.NotedSuit;
    if (!IsSuit(n) || !Holds(n)) return 0;
    i32 other = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == n || !Holds(s)) continue;
        if (other != 0) return 0;
        other = s;
    }
    return other;
}
} // namespace

void ReleaseLastKeepFlag()
{
    const i32 t = OtherBesideNoted();
    if (t != 0) W.NTKeep[t] = false;
}

bool NoteRemainingSuit()
{
    const i32 t = OtherBesideNoted();
    if (t == 0) return false;
    if (!Holds(t) || W.LongMarks[t] == 0) return false;
    CurSuit = W.NotedSuit;
    return true;
}

bool TwoOtherSuits()
{
    const i32 first = W.FirstKept < 0 ? -W.FirstKept : W.FirstKept;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != first && s != W.NotedSuit) ++n;
    return n == 2;
}

bool QueenThirdUnguarded()
{
    const i32 s = W.FirstKept;
    if (!NotrumpPlay() || !IsSuit(s) || !HoldsExactly(CurSeat, s, 3) || C(s, 1) != kQueen || C(s, 2) == kJack) return false;
    if (RankPlayedIn(s, kKing)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return !RankAccountedFor(kKing) && !RankAccountedFor(kAce);
}

bool SwitchWhenAboveOpponents(i32 a, i32 b)
{
    if (Len(a) != Len(b)) return false;
    const i32 s = ChosenSuit;
    const i32 len = Len(s);
    if (!IsSuit(s) || len < 1 || len > 3) return false;
    const i32 low = C(s, len);
    if (low <= RankOf(LhoOf(CurSeat), s, 1) || low <= RankOf(RhoOf(CurSeat), s, 1)) return false;
    ChosenSuit = s == a ? b : a;
    return true;
}

bool LowSideSuitLongerThanDummy(i32 suit)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == W.Trump || s == suit || !Holds(s) || C(s, 1) > kTen) continue;
        if (Len(s) <= CountedLenRef(s)) continue;
        if (Master(s) && FindSuitToCash(s) != 0) continue;
        if (!(LiveTrumps() || W.N < 8 || HoldsAtLeast(W.Dummy, suit, 2) || Dm(s, 1) != 0 || Dm(suit, 1) <= C(suit, 1)))
            continue;
        // The suit found is the one played from.
        CurSuit = s;
        LowByLength();
        return true;
    }
    return false;
}

bool PickSuitBesideKeptPair(i32 firstKept, i32 secondKept)
{
    if (TrickPos < 2) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == firstKept) continue;
        if (s == secondKept && !(HoldsAtLeast(CurSeat, s, 3) && HoldsAtLeast(W.Partner, s, 3))) continue;
        const bool counted = SideSuitLenOf(s) + Played(s) >= 12 || ShowedOutOf(LhoOf(CurSeat), s);
        if (HoldsAtLeast(CurSeat, s, 3) || (Holds(s) && counted)) {
            CurSuit = s;
            return true;
        }
    }
    return false;
}

bool PlayFromRunningSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (!Holds(s)) continue;
        if (Played(s) + Len(s) == 13 || (!W.Defending && Played(s) + SideSuitLenOf(s) == 13)) {
            CurSuit = s;
            LowSlot();
            return true;
        }
    }
    if (!W.Defending) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!Holds(s) || Dm(s, 1) == 0 || !Master(s)) continue;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && Holds(o)) {
                CurSuit = o;
                LowSlot();
                return true;
            }
    }
    return false;
}

bool LowCardInUnhonouredSuit(i32 suit)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || s == suit || SideDealtTopHonours(s, false)) continue;
        ChosenSuit = s;
        return HoldsAtLeast(CurSeat, s, 2) && C(s, Len(s)) <= kSeven;
    }
    return false;
}

} // namespace kestrix::discard_search
