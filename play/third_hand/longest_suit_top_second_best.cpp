#include "play/third_hand/longest_suit_top_second_best.h"

#include "core/cursor_scope.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool LongestSuitTopSecondBest()
{
    CursorScope keep(CurSuit);
    const i32 s = LongestSuitOfHand();
    if (!IsSuit(s)) return false;
    CurSuit = s;
    if (RankOf(CurSeat, s, 1) < kTen || HasMasterCard() || !TopIsSecondBest()) return false;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
