// Finders by the side's honour pattern: is there a suit in which the seat
// on turn and its partner hold this pattern of honours? A finder tries the
// suits spades, hearts, clubs, diamonds and takes the first that qualifies,
// sets ChosenSuit and answers true; when none qualifies it answers false
// with ChosenSuit unchanged. CurSuit always comes back as it was. The
// opponents "hold" a rank when the side neither holds nor has seen it
// played (RankAccountedFor fails).
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindAKQSuitShortFit();
bool FindKingNineEightSuit();
// In CurSuit: a bare king doubleton in one hand with no ten or higher
// opposite. No ChosenSuit.
bool SideKingDoubletonUnsupported();
bool FindKingDoubletonOverPartnerHonour();
bool FindKQSuitAcePlayed();
bool FindSingletonAcePartnerWinner();
bool FindAceOverKingSuit();
bool FindQJSplitKingOut();
// In CurSuit: partner's short honours and ours, nothing played, and no other
// suit to cash. No ChosenSuit.
bool ShortHonourSuitNotCashable();
bool FindPartnerKJSuitAQOut();
// Some suit where partner holds A-Q-x (queen second, third below the ten)
// opposite small cards, the king out, seven to ten together. No ChosenSuit.
bool PartnerAQxSuitKingOut();
bool FindSuitOneCardOut();
// The last suit other than partner's last singleton side suit in which
// partner holds one card; 0 when partner has no singleton side suit or no
// other singleton. ChosenSuit is left at that last side singleton.
i32 PartnerOtherSingleton();
bool FindOwnAKFiveSuit(i32 minCombined);
// The first non-trump suit held as A-K doubleton with fewer than seven
// together; 0 for none. No ChosenSuit.
i32 AKDoubletonShortFitSuit();
// The suit of the opening lead when it is ace-marked for the side, partner
// is the longer there and CurSeat's top card is the queen or higher; 0
// otherwise. No ChosenSuit.
i32 OpeningLdAceMarkedSuit();
// The first suit the right-hand opponent alone has shown out of, an honour
// from the jack up still out, partner's top card a sure winner.
bool FindSuitOneOppOut();
// Beside CurSeat's void side suit (left in ChosenSuit when nothing else is
// found): the last suit neither that nor the first singleton whose honours
// are all the side's or played; ChosenSuit := it, NotedSuit := the
// singleton suit. The suit found may be trumps.
bool FindAllHonoursSuitBesideVoid();

// A suit dummy holds where CurSeat's top card, not the master, beats
// dummy's, with two or more cards, or in a suit contract over dummy's
// singleton while dummy holds trumps.
bool FindSuitTopOverDummyNotMaster();

} // namespace kestrix
