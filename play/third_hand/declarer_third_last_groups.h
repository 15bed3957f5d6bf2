// The first groups of the declarer's last third-hand stage, in order. Each
// returns true when one of its rules ended the stage.
#pragma once

#include "play/predicates/follow_facts.h"


namespace kestrix {

// Trumps led: the master trump with the trumps nearly drawn.
bool DeclarerThirdLastTrumpLeads(bool& Decided, TFollowFacts& f);
// Eight-card fits missing the queen: finesse, win or hand over.
bool DeclarerThirdEightCardFits(bool& Decided, TFollowFacts& f);
// Slam ruffs, the side's long suit and its entries.
bool DeclarerThirdLongSuitsAndEntries(bool& Decided, TFollowFacts& f);
// At the Advanced level, the dummy's jack or better winning with a card of
// the declarer's above it: its own group, which always ends the stage.
bool DummysHonourWinsWithCardAbove(const TFollowFacts& f);
void DeclarerThirdDummysHonourWinning(bool& Decided, TFollowFacts& f);
// Otherwise: the declarer's tenaces over the right-hand opponent's card.
bool DeclarerThirdTenacesOverRho(bool& Decided, TFollowFacts& f);
// Suits nearly played out, the winner memory, the doubleton tenace.
bool DeclarerThirdSuitsNearlyOut(bool& Decided, TFollowFacts& f);
// Honour combinations, the winner memories and the long-suit master.
bool DeclarerThirdHonourCombinations(bool& Decided, TFollowFacts& f);

} // namespace kestrix
