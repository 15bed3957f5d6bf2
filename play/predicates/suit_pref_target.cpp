#include "play/predicates/suit_pref_target.h"

#include "core/play_state.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool TargetCandidate(i32 s) { return IsSuit(s) && s != ChosenSuit && NotTheTrumpSuit(s); }

} // namespace

i32 FindSuitPrefTargetSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (TargetCandidate(s) && OwnRank(s, 1) == kAce && !SuitLedMark(s) && !DummyCanRuffSuit(s)) return s;
    for (i32 s = 1; s <= 4; ++s)
        if (TargetCandidate(s) && OwnRank(s, 1) == kKing && OwnRank(s, 2) != 0) return s;
    return 0;
}

bool SuitPrefAsksForSecondCd()
{
    const i32 t = DealState.TrumpSuit, c = ChosenSuit;
    if (!SuitContract || !IsSuit(t) || !IsSuit(c) || c == t) return false;
    // The two suits left; the strain letters rank them (clubs lowest).
    i32 lower = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && s != c && (lower == 0 || SuitToLetter(s) < SuitToLetter(lower))) lower = s;
    const i32 target = FindSuitPrefTargetSuit();
    return target != 0 && target == lower;
}

} // namespace kestrix
