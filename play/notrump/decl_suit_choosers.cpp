#include "play/notrump/decl_suit_choosers.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

// CurSeat holds three or more of `s` with its second card below the jack,
// the two hands six or fewer together (read with CurSuit on `s`).
bool ShortFitUnderSingleton(i32 s) { return OwnHoldsAtLeast(s, 3) && OwnTop(s, 2) < kJack && CombinedSuitLen() <= 6; }

} // namespace

bool LongFitSuitWithTouchingPartnerWinner(i32 SuitA, i32 SuitB)
{
    if (!IsSeat(CurSeat) || !IsSuit(SuitA) || !IsSuit(SuitB)) return false;
    i32 c = 0;
    if (SuitA == LongFitSuit && HasMasterIn(SuitB))
        c = SuitA;
    else if (SuitB == LongFitSuit && HasMasterIn(SuitA))
        c = SuitB;
    else
        return false;
    CursorScope keep(CurSuit);
    CurSuit = c;
    if (LongestSuit() != c || LongestSuitLen() < 6 || PartnerHeldCount(c) > 1) return false;
    const i32 own = OwnTop(c, 1), partner = PartnerTop(c, 1);
    if (partner == 0 || (partner != own + 1 && partner != own - 1) || !PartnerTopIsWinner(false)) return false;
    if (PlayedPlusSideLen() < 11 && !SideDealtTopHonours(c, false)) return false;
    ChosenSuit = c;
    return true;
}

bool PartnerSingletonAceShortFit()
{
    if (!IsSeat(CurSeat)) return false;
    return AnySuitPasses([](i32 s) {
        return PartnerHeldCount(s) == 1 && PartnerTop(s, 1) == kAce && ShortFitUnderSingleton(s) &&
               !SideDealtTopHonours(s, true);
    }, ScanSuits::SideOnly);
}

bool PartnerSingletonHonourShortFit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        return PartnerHeldCount(s) == 1 && PartnerTop(s, 1) >= kKing && OwnTop(s, 1) >= kKing &&
               ShortFitUnderSingleton(s) && !SideDealtTopHonours(s, false);
    }, ScanSuits::SideOnly);
}

bool ThreeCardSuitOppsTwoWithMaster()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        // The show-out only counts while CurSeat itself still holds the suit.
        return SideSuitLen() == 3 && PlayedPlusSideLen() == 11 && SideHasMasterCard() &&
               !(OwnHoldsAtLeast(s, 1) && OppOutOfCurSuit());
    });
}

} // namespace kestrix
