#include "play/predicates/find_long_suit_queen_out.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/first_suit_where.h"

namespace kestrix {

bool FindLongSuitQueenOut()
{
    return FirstSuitWhere([](i32) { return IsCurSuitSideLong() && !RankAccountedFor(kQueen); });
}

} // namespace kestrix
