#include "tests/support/dummy_third_facts.h"
#include "play/third_hand/dummy_third_hand.h"


namespace kestrix::test {

DummyThirdFacts DummyThirdFactsOf(i32 tricksDone, bool trumpsCounted, bool ledSideLong)
{
    DummyThirdFacts f;
    f.LedSuit = CurrentTrick[1].Suit;
    f.TricksDone = tricksDone;
    f.Trump = DealState.TrumpSuit;
    f.Partner = PartnerOf(CurSeat);
    f.TrumpsCounted = trumpsCounted;
    f.LedSuitSideLong = ledSideLong;
    return f;
}

} // namespace kestrix::test
