// The small tests, queries and suit finders of the notrump lead rules: each
// looks at the card state of the moment (the hands, the played cards, the
// last trick, dummy's shape at the start of play, the opening lead and
// partner's first cards of each suit) and answers, or picks a suit into
// ChosenSuit. None plays a card. A finder leaves ChosenSuit as it was when
// it finds nothing; unless its comment says otherwise, each puts CurSeat
// and CurSuit back. "CurSeat's count" is its present length in the suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Seat and trick tests ----
// The partner of the seat that won the last trick.
i32 LastWinnerPartnerSeat();
// Partner's card in the last trick outranks both cards beside it in trick
// order (ranks only, whatever their suits).
bool PartnerTopInLastTrick();
// Partner, after a low opening lead whose ace is still out and which
// CurSeat cannot head with the ace, led the last trick in another suit;
// CurSuit is ChosenSuit and CurSeat has played fewer than five cards.
bool PartnerSwitchedFromLowLead();
// After a low opening lead, CurSuit is short around the table.
bool LowLeadSuitShortAround();
// Partner's first cards in `suit` encourage it (high-low, or low-high and a
// single low card with reverse signals).
bool PartnerEncouragedSuit(i32 suit);
// CurSuit is marked neither for CurSeat nor for partner.
bool CurSuitUnmarkedForSide();

// ---- Dummy's shape ----
// The first suit in which the dummy holds exactly one card, 0 for none.
i32 DummySingletonSuit();
// Dummy's singleton suit where CurSeat holds exactly two headed by the jack
// or higher, else dummy's doubleton suit where it holds exactly three so
// headed; 0 for neither.
i32 JackUpOverDummyShortSuit();
// Dummy's starting length in its long suit.
i32 DummyLongSuitStartLen();
// Dummy's top card is below the jack in two or more suits but its long suit.
bool DummyTwoWeakSideSuits();
// Two or more of dummy's counted lengths are 0.
bool DummyHasTwoVoids();
// Dummy's strictly shortest counted suit, its first void not counted as
// short; 0 when none is strictly shortest.
i32 DummyShortestSuitPastVoid();
// Two or more of dummy's top five cards of ChosenSuit are the ten or higher.
bool DummyTwoTensUpInChosen();
// Only dummy and CurSeat hold dummy's long suit, and dummy holds the master
// of no other suit.
bool DummyLongSuitHeldByUs();
// Dummy has a winner (or a card as good as one) in a suit but `exceptSuit`.
bool DummyWinnerOutside(i32 exceptSuit);

// ---- Winner and count tests on CurSeat's hand ----
// In another suit than CurSuit CurSeat's top is the master and the queen or
// higher and dummy holds two or more. Leaves CurSuit at the suit found
// (4 when none).
bool OtherSuitMasterDummyTwo();
// The opening suit's cards still held by partner and declarer, counted as
// tricks, defeat the contract.
bool OpeningSuitRestDefeats();
// CurSeat's winners in the last trick's suit defeat the contract. Leaves
// CurSuit at the last trick's suit.
bool PrevSuitWinnersDefeat();
// CurSeat's own defence suit is headed by the master: ChosenSuit.
bool OwnSuitHasMaster();
// CurSeat's longest suit is headed by the ten or higher, one below the
// master: ChosenSuit.
bool LongSuitTopSecondBest();
// CurSeat's longest dealt suit, not the opening suit and untouched, has its
// honour under dummy's higher top in a short dummy holding: ChosenSuit.
bool LongSuitUnderDummyHonour();
// Partner led CurSeat's own bid suit and CurSeat can run it from the top:
// ChosenSuit.
bool OpeningSuitReturnRuns(WideChar bidder, i32 partner, i32 dummy);

// ---- Suit finders (ChosenSuit) ----
bool FindKxSuitDummyLow();
bool FindAQxSuitVsDummyJx();
bool FindMasterPairSuitAfterFour();
bool FindKQ9xMajorVsDummyJxx();
bool FindSecondBestSuitNearlyOut();
// Dummy has a strong suit and exactly one side suit with a bare ace under
// which CurSeat holds the king, its other two suits below the queen.
bool FindDummyAceSideSuit();
bool FindSuitRestAllMine();
bool FindAxSuitVsLhoDummy();
bool FindSuitJustUnderDummyTop();
bool FindShortSuitJustUnderDummyTop();
// The last suit (not the first) that only CurSeat still holds, dummy void.
bool FindSuitRestMineDummyVoid();
bool FindShortMajorVsWeakDummy();
bool FindKQxSuitVsWeakDummy();

// A suit to switch to, clear of suits marked for the side; may mark the
// last trick's suit for a partner void there. True when ChosenSuit > 0.
bool ChooseSwitchSuit();

} // namespace kestrix
