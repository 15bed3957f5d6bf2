// The defenders' tests that the notes on the user's card share with the
// defenders' own lead and following rules. Those rules come with a later
// change; until then each test answers no (and a finder finds no suit).
#include "play/defence_leads/defence_leads.h"

#include "core/seats.h"

namespace kestrix {

// The later defence rules bring this test.
bool FindKingUnderDummyAceJack() { return false; }
// The later defence rules bring this test.
bool LowerCardsOfLeadAccounted() { return false; }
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
