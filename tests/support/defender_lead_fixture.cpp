#include "tests/support/defender_lead_fixture.h"

#include "core/prefs.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/hands.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening)
{
    return DefenderLeadOf(p, dealtSHCD, opening, [] {});
}

std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening,
                           const std::function<void()>& more)
{
    SetNTDefence(p, opening);
    SetDealtHandSHCD(p.Leader, dealtSHCD);
    SeatToPlay(p.Leader);
    ClearDefenceSuitSlots();
    TransferDoneF = false;
    Prefs.Basic = 0;
    Prefs.Advanced = 1;
    more();
    bool closing = true;
    const bool decided = ChooseLeadCd(&closing);
    return ChosenLeadOf(p.Leader, decided);
}

} // namespace kestrix::test
