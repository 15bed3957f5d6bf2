#include "tests/support/second_half_fixture.h"

#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

void SecondHalfBlockTest::SouthOnLead(const char* call, const char* south, const char* north, const char* played,
                                      const BlockPlans& p, i32 playedBy, bool creditPlayed)
{
    SouthLeadsAsDeclarer(call, south, north, played, playedBy);
    if (creditPlayed)
        for (i32 s = kSpades; s <= 4; ++s) CardsPlayedBy(playedBy) += PlayedCountOf(s);
    SavedSeat = kSouth;  // the lead dispatcher keeps the leader here
    TrumpsPlayedEW = PlayedCountOf(kSpades);
    PlanSuits = {};
    PlanKeepF = TransferDoneF = RuffPlanF = PlanRecFlag = false;
    PlanActiveF = LdToPartnerF = false;
    PlanHoldF = p.Hold;
    FinesseSuit = SuitMemo = 0;
    SolidTrumps = p.Solid;
    TrickMargin = 0;
    LeadPlan = TLeadPlanRec{};
    FollowUpLead = TFollowUpLeadRec{};
    WinnerMemo = TWinnerMemoRec{};
    OpeningLd = TOpeningLdRec{};
    LongSuitMarksNS.Any = p.TrumpsMarked;
    LongSuitMarksNS.Suits[kSpades].Marked = p.TrumpsMarked;
    Prefs.Advanced = p.Advanced;
    facts_ = TDrawTrumpFacts{};
    bool taken = true;
    DrawTrumps2OpeningRules(taken, facts_);
}

std::string SecondHalfBlockTest::LeadOf(Block block)
{
    bool decided = false;
    step_ = block(decided, facts_);
    return ChosenLeadOf(kSouth, decided);
}

} // namespace kestrix::test
