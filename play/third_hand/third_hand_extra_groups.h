// Dummy's extra third-hand rules: the groups of the chain's first half and
// the small tests they use, with the card commits the groups share.
#pragma once

#include "play/third_hand/third_hand_extra.h"

namespace kestrix {

// Each group returns true when one of its rules ended the chain.
// Cashing masters, declarer's tenaces and the first finesse positions.
bool ThirdHandExtraFirstRules(bool& Done, const ThirdHandExtraFacts& f);
// Gaps below dummy's master, dummy's king-jack and queen-ten holdings and
// the notrump safety plays.
bool ThirdHandExtraMiddleRules(bool& Done, const ThirdHandExtraFacts& f);
// Equal top cards with the declarer, slam plans and late finesses.
bool ThirdHandExtraSecondRules(bool& Done, const ThirdHandExtraFacts& f);

// The declarer follows to the suit led, or cannot ruff it, unless dummy's
// two top winners are better kept.
bool PartnerFollowsOrCannotRuff(const ThirdHandExtraFacts& f);
// Dummy's third card covers the winning card while the declarer holds fewer
// cards of CurSuit than dummy.
bool ThirdCardCoverPartnerShort();
// Dummy's king-jack with the ace and queen out: CurCardIdx on the card to
// play (the ten third, the lowest under the declarer's ten, else the jack).
bool KingJackChoiceAceQueenOut();
// The king and queen are out, the jack and ten accounted for, dummy's
// second card the eight or higher, and one trick does not make the contract.
bool KingQueenOutJackTenHeld();
// The finesse toward the declarer lies in trumps. CurSuit comes back.
bool FinesseTowardPartnerInTrump();

namespace third_extra {
// The cards played in CurSuit and those the side still holds there.
i32 SeenInCurSuit();
// Hand the card over to the cheapest winner, the following rules or the
// top card of the suit led; each ends the chain.
bool Cheapest(bool& Done);
bool Follow(bool& Done);
bool TopCard(bool& Done, const ThirdHandExtraFacts& f);
// Decide with dummy's card k of CurSuit (updating the trick's winner),
// as winner, or quietly; a slot dummy no longer holds is no card, and the
// rule stands aside.
bool Card(bool& Done, i32 k);
bool CardAsWinner(bool& Done, i32 k);
bool CardQuietly(bool& Done, i32 k);
} // namespace third_extra

} // namespace kestrix
