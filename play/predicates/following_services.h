// Holding tests over CurSuit that the following-suit rules ask: honours
// seen, the partner's tenace and ruff, a shared suit without a master, the
// long suit in notrump and the development suit run. Each reads CurSeat
// and CurSuit and restores what it moves.
#pragma once

#include "core/state.h"

namespace kestrix {

// The ten to the ace of CurSuit are all among the five highest cards of
// CurSeat, of partner and of the played cards.
bool AllFiveHonoursSeen();
// The jack to the ace of CurSuit are among the four highest of CurSeat,
// the played cards and partner; the winning card, an opponent's jack or
// higher, ranks below CurSeat's top card.
bool AllHonoursSeenCanTop();
// The development suit is set, CurSeat and partner are void in it, and the
// opponents' run of it defeats the contract.
bool DevSuitRunDefeats();
// CurSeat's top card is the king, the ace and queen both out, its second
// card and partner's top the nine or higher.
bool KingHeldAceQueenOut();
// The lead to partner cashes the contract: LdToPartnerF, the tricks still
// to play make it, partner holds trumps and one side suit, CurSuit.
bool LdToPartnerCashSuit();
// LongSuitNT is set and marked long for CurSeat's side, or the side holds
// its queen and jack among the four highest of each hand.
bool LongSuitNTMarkedOrQJ();
// Partner's A-Q tenace mark in CurSuit.
bool PartnerAQTenace();
// Partner is void in CurSuit, holds trumps, and BidSeat's length there is
// no more than the declaring side's trump count.
bool PartnerCanRuffSuit();
// Some suit other than CurSuit held by CurSeat and partner in which the
// side holds no master.
bool SharedSuitWithoutMaster();

} // namespace kestrix
