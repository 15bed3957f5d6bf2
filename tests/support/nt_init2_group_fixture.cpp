#include "tests/support/nt_init2_group_fixture.h"

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_one_tests.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

void SetInit2Row(const Init2Row& r, TNTInit2Frame& f)
{
    ClearPlayRuleMemory();
    Auction = TAuctionRec{};
    SouthLeadsAsDeclarer(r.Call, r.South, r.North, r.Played, 2);
    for (i32 seat = kNorth; seat <= kWest; ++seat) CardsPlayedBy(seat) = r.Tricks;
    PlayCounts.TricksNS = r.Tricks;  // the side won every trick so far
    if (r.DummyLeads) SeatToPlay(kNorth);
    SavedSeat = CurSeat;
    LeadCard = TCardRec{};
    LeadCard.Suit = r.Led;
    LeadCard.Rank = kTwo;
    OpeningLd = TOpeningLdRec{};
    AllTricks = TAllTricks{};
    TrickMargin = r.Margin;
    TargetOpponent = 'b';
    SeatSuitMemo = TSeatSuitMemoRec{};
    BidSuits = {};
    LongSuitNT = 0;
    CurSuit = r.Led;
    ChosenSuit = r.Led;
    if (r.Memos) r.Memos();
    LoadNTInit2Frame(f);
}

std::string RunInit2Group(Init2Group group, const Init2Row& r, TNTInit2Frame& f, bool& done)
{
    SetInit2Row(r, f);
    done = false;
    group(done, f);
    return ChosenLeadOf(CurSeat, done);
}

} // namespace kestrix::test
