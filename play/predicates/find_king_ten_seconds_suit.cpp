#include "play/predicates/find_king_ten_seconds_suit.h"

#include "play/predicates/first_suit_where.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindKingTenSecondsSuit()
{
    return FirstSuitWhere([](i32 s) {
        return OwnRank(s, 2) == kKing && PartnerTop(s, 2) == kTen && !RankAccountedFor(kQueen) && SideSuitLen() >= 8;
    });
}

} // namespace kestrix
