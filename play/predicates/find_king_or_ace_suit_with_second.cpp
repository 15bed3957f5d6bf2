#include "play/predicates/find_king_or_ace_suit_with_second.h"

#include "play/predicates/first_suit_where.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindKingOrAceSuitWithSecond()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 c = CurSuit;
    if (IsSuit(c) && OwnRank(c, 1) >= kKing && OwnRank(c, 2) != 0 && NotTheTrumpSuit(c)) {
        ChosenSuit = c;
        return true;
    }
    return FirstSuitWhere([](i32 s) {
        return s != LongFitSuit && NotTheTrumpSuit(s) && OwnRank(s, 1) == kAce && OwnRank(s, 2) != 0;
    });
}

} // namespace kestrix
