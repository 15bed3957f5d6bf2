// Dummy's extra third-hand rules: the frame, and the card commits the rule
// groups share.
#include "play/third_hand/third_hand_extra.h"

#include "play/predicates/predicates.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "play/following/entries.h"

namespace kestrix {

namespace third_extra {

i32 SeenInCurSuit() { return DummyThirdFacts::SeenOf(CurSuit); }

bool Cheapest(bool& Done)
{
    PlayLowInLedSuit(Done);
    return true;
}

bool Follow(bool& Done)
{
    FollowCardRules(Done);
    return true;
}

bool TopCard(bool& Done, const ThirdHandExtraFacts& f)
{
    // The top card is always of the suit led: a finder earlier in the chain
    // may have left CurSuit on another suit.
    CurSuit = f.LedSuit;
    PlayTopCardDone(Done);
    return true;
}

bool Card(bool& Done, i32 k)
{
    if (D(CurSuit, k) == 0) return false;
    return DecideAndUpdate(Done, k);
}

bool CardAsWinner(bool& Done, i32 k)
{
    if (D(CurSuit, k) == 0) return false;
    return DecideAsWinner(Done, k);
}

bool CardQuietly(bool& Done, i32 k)
{
    if (D(CurSuit, k) == 0) return false;
    return DecideCard(Done, k);
}

} // namespace third_extra

void ThirdHandExtraRules(bool& Done)
{
    const ThirdHandExtraFacts f = TakeThirdHandExtraFacts();
    CurSuit = f.LedSuit;
    if (ThirdHandExtraFirstRules(Done, f) || ThirdHandExtraMiddleRules(Done, f) || ThirdHandExtraSecondRules(Done, f))
        return;
    ThirdHandExtraLaterRules(Done, f);
}

} // namespace kestrix
