#include "tests/support/defender_lead_fixture.h"

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/hands.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

namespace {

void SetLeadPosition(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening)
{
    SetNTDefence(p, opening);
    SetDealtHandSHCD(p.Leader, dealtSHCD);
    SeatToPlay(p.Leader);
    ClearDefenceSuitSlots();
    TransferDoneF = false;
    Prefs.Basic = 0;
    Prefs.Advanced = 1;
}

} // namespace

void SetDefenderLead(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening)
{
    SetLeadPosition(p, dealtSHCD, opening);
    SavedSeat = CurSeat;
    CountDummySuits();
    CountBidSeatSuits();
    CurSuit = LeadCard.Suit;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurCardIdx = 0;
}

std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening)
{
    return DefenderLeadOf(p, dealtSHCD, opening, [] {});
}

std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening,
                           const std::function<void()>& before)
{
    SetLeadPosition(p, dealtSHCD, opening);
    if (before) before();
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    return ChosenLeadOf(p.Leader, decided);
}

void ClearDefenderLeadMemos()
{
    Ruffed = {};
    LongSuitMarksNS = LongSuitMarksEW = {};
    LongSuitMarked = {};
    LongSuitMarkedN = LongSuitMarkedE = LongSuitMarkedS = LongSuitMarkedW = false;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    PlayCounts.TricksNS = 0;
    DefSuitSlots = {};
}

} // namespace kestrix::test
