#include "play/predicates/find_partner_ak_doubleton_suit.h"

#include "core/cursor_scope.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// Partner's sure entries: side suits headed by the ace, or by an honour
// down to the ten whose higher cards are all played or the side's. A suit
// both opponents are out of counts in a suit contract only once trumps are
// all out.
i32 PartnerSureEntrySuits()
{
    CursorScope keep(CurSuit);
    i32 n = 0;
    for (i32 t = 1; t <= 4; ++t) {
        if (TrumpSuitIs(t)) continue;
        CurSuit = t;
        if (SuitContract && !TrumpsAllAccounted() && BothOppsOutOfSuit()) continue;
        const i32 top = PartnerTop(t, 1);
        if (top < kTen) continue;
        bool sure = true;
        for (i32 r = top + 1; r <= kAce; ++r) sure = sure && RankAccountedForInSuit(t, r);
        if (sure) ++n;
    }
    return n;
}

} // namespace

bool FindPartnerAKDoubletonSuit()
{
    const bool found = FirstSuitWhere([](i32 s) {
        return NotTheTrumpSuit(s) && PartnerHoldsAtLeast(s, 2) && !PartnerHoldsAtLeast(s, 3) && PartnerTop(s, 1) == kAce &&
               PartnerTop(s, 2) == kKing && OwnRank(s, 2) == kJack && PartnerShorterInSuit() &&
               PartnerSureEntrySuits() == 1;
    });
    if (found) PlanSuits[0] = ChosenSuit;
    return found;
}

} // namespace kestrix
