// The extra third-hand rules' test of a contract trick in dummy's king suit.
#include "core/play_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_top_tricks.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/third_hand/third_hand_extra.h"

namespace kestrix {

bool ContractTrickInKingSuit()
{
    if (!MakesContractWith(1)) return false;
    if (SuitContract && !TrumpsAllAccounted()) return false;
    const i32 partner = PartnerSeat();
    if (CardsPlayedByCurSeat() < 10 || WinningCard.Suit != CurrentTrick[1].Suit) return false;
    if (!HoldsAtLeast(CurSeat, CurSuit, 2) || PartnerOnlySuit() == 0 || !SingleSuitWithoutAKQ()) return false;
    if (!HoldsAtLeast(partner, ChosenSuit, 1) || HasMasterCardWithTrick(false)) return false;
    return RankOf(CurSeat, ChosenSuit, 1) == kKing;
}

} // namespace kestrix
