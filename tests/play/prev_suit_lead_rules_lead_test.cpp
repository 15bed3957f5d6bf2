// The leads from the suit that won the previous trick. North declares four
// spades and is on lead after winning every trick so far with the ace of
// the suit given; South is the dummy.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "play/predicates/lead_chain_depth.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/prev_suit_lead_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    const char* North;
    const char* South;
    i32 LedSuit;
    i32 TrumpsGone;
    void (*Adjust)();
    const char* Want;
};

std::string Lead(void (*chain)(bool&), const Row& r)
{
    NorthToLeadAfterAce("4s", 3, r.North, r.South, "JT9.QJT.KQJ.KQJ", r.TrumpsGone, r.LedSuit, true);
    ResetLeadChainDepth();
    if (r.Adjust) r.Adjust();
    bool done = false;
    chain(done);
    return NorthChoice(done);
}

template <std::size_t N>
void RunRows(void (*chain)(bool&), const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(Lead(chain, r), r.Want);
    }
}

} // namespace

void MarkClubsLongForSouth()
{
    LongSuitMarksNS.Suits[kClubs].Marked = true;
    LongSuitMarksNS.Suits[kClubs].LongSeat = kSouth;
}

TEST(PrevSuitLeadRules, ContinuesTheSuitOrTurnsToTheLongHand)
{
    const Row rows[] = {
        {"partner's single heart just below the king: the low heart", "AK32.K54.432.32", "Q654.Q.8765.654", kHearts, 0,
         nullptr, "H4"},
        {"partner's long clubs and no sure winner there: the top club", "AK32.K54.432.32", "Q654.Q2.8765.54", kDiamonds, 0,
         MarkClubsLongForSouth, "C4"},
        {"partner's two hearts and no long suit: nothing", "AK32.K54.432.32", "Q654.Q2.8765.54", kHearts, 0, nullptr,
         "none"},
    };
    RunRows(PrevSuitLeadRules, rows);
    // Nothing applied: the suit that won the previous trick is left in CurSuit.
    EXPECT_EQ(CurSuit, kHearts);
}

// The suit partner ruffs goes back to the caller undecided, with the low
// card counted from the leader's length; in a slam the rule stands aside.
TEST(PrevSuitLeadRules, PartnersRuffingSuitIsLeftToTheCaller)
{
    const Row partScore = {"", "AK32.K54.432.32", "Q654..876543.", kHearts, 0, nullptr, "none"};
    EXPECT_EQ(Lead(PrevSuitLeadRules, partScore), "none");
    EXPECT_EQ(CurSuit, kDiamonds);
    EXPECT_EQ(CurCardIdx, 2);
    const Row slam = {"", "AK32.K54.432.32", "Q654..876543.", kHearts, 0, [] { Auction.Contract.Level = '6'; }, "none"};
    EXPECT_EQ(Lead(PrevSuitLeadRules, slam), "none");
    EXPECT_EQ(CurSuit, kHearts);
}
