#include "tests/support/nt_init2_main_block_fixture.h"

#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/sure_winners.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

void SetNTInit2MainPos(const NTInit2MainPos& p)
{
    ClearPlayRuleMemory();
    Auction = TAuctionRec{};
    SouthLeadsAsDeclarer(p.Call, p.South, p.North, p.Played, 2);
    for (i32 seat = kNorth; seat <= kWest; ++seat) CardsPlayedBy(seat) = p.Tricks;
    PlayCounts.TricksNS = p.Won;
    LeadCard = TCardRec{};
    LeadCard.Suit = p.Led;
    LeadCard.Rank = kTwo;
    CurSuit = p.Led;
    OpeningLd = TOpeningLdRec{};
    AllTricks = TAllTricks{};
    LastRuleSuit = 0;
    if (p.Memos) p.Memos();
}

std::string NTInit2MainBlockLead(const NTInit2MainPos& p)
{
    SetNTInit2MainPos(p);
    bool done = false;
    TNTInit2Frame f;
    LoadNTInit2Frame(f);
    NTInit2OpeningRules(done, f);
    f.KeptPlan = PlanSuits[0];
    if (!done && !DummyTopCdPlayed && HasWinnersForContract(0)) NTInit2MainBlock(done, f);
    return ChosenLeadOf(kSouth, done);
}

void RunNTInit2MainRows(const NTInit2MainPos* rows, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(rows[i].Name);
        SetNTInit2MainPos(rows[i]);
        const bool winners = HasWinnersForContract(0), cash = CashWinnersForContract(false, 0);
        if (rows[i].Want[0] == '!')
            EXPECT_NE(NTInit2MainBlockLead(rows[i]), rows[i].Want + 1) << "winners " << winners << " cash " << cash << " plan " << PlanSuits[0];
        else
            EXPECT_EQ(NTInit2MainBlockLead(rows[i]), rows[i].Want) << "winners " << winners << " cash " << cash << " plan " << PlanSuits[0];
        if (rows[i].WantPlan >= 0) {
            EXPECT_EQ(PlanSuits[0], rows[i].WantPlan);
        }
    }
}

} // namespace kestrix::test
