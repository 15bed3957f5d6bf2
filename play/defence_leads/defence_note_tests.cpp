// The defenders' tests that the notes on the user's card share with the
// defenders' own lead and following rules. Those rules come with a later
// change; until then each test answers no (and a finder finds no suit),
// unless it is built below.
#include "play/defence_leads/defence_leads.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

// The later defence rules bring this test.
bool FindKingUnderDummyAceJack() { return false; }
// Partner's opening lead is his lowest card but for at most one unseen rank
// below it (or the two itself).
bool LowerCardsOfLeadAccounted()
{
    if (!IsSeat(CurSeat) || OpeningLd.Leader != PartnerLetter() || !IsSuit(OpeningLd.Suit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = OpeningLd.Suit;
    const i32 led = OpeningLd.Rank;
    if (led == kTwo) return true;
    // Each seen rank below the card led counts one, and the first unseen
    // one counts too: so at most two unseen ranks reach the card led less two.
    i32 count = 0;
    bool unseenMet = false;
    for (i32 r = led - 1; r >= kTwo; --r) {
        const bool seen = SeatHoldsRank(CurSeat, CurSuit, r) || SeatHoldsRank(PartnerOf(CurSeat), CurSuit, r) ||
                          RankPlayedIn(CurSuit, r) || DummyHoldsRank(r);
        if (seen || !unseenMet) ++count;
        if (!seen) unseenMet = true;
    }
    return count == led - 1 || count == led - 2;
}
// The later defence rules bring this test.
bool AceJackLongVsDummyTen() { return false; }
// The later defence rules bring this test.
bool RuleOfElevenOneUnseen() { return false; }
// The later defence rules bring this test.
bool PartnerRenewedHonourLead() { return false; }
// The later defence rules bring this test.
bool SuitFullyCountedOrJTUnderQ() { return false; }

bool DummyHoldsOtherThreeSuits()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && Hands[d][s][1].Rank == 0) return false;
    return true;
}

} // namespace kestrix
