// Short reads of the game state that the play rules share: the cards of the
// seat to play, its partner and the dummy, the trick in progress, the
// contract and the trumps. Each reads only; none moves a cursor unless its
// name says it decides (sets the decided flag and the card or suit).
#pragma once

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

inline void ChooseCardAt(bool& Done, i32 suit, i32 slot) { Done = true; ChosenSuit = suit; CurCardIdx = slot; }
inline void ChooseSlotAndUpdateWinner(bool& D, i32 k) { CurCardIdx = k; D = true; UpdateTrickWinner(); }
inline char ContractLevelChar() { return static_cast<char>(Auction.Contract.Level); }
// The contract is below the level given ('1' to '7').
inline bool ContractLevelBelow(char level) { return ContractLevelChar() < level; }
// The contract is at the level given ('1' to '7').
inline bool ContractLevelIs(char level) { return ContractLevelChar() == level; }
// The contract is below the six level: no slam bid.
inline bool BelowSixLevel() { return ContractLevelBelow('6'); }
inline WideChar ContractLevelLetter() { return Auction.Contract.Level; }
inline i32 CurPartner() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
inline bool DecideLowestCard(bool& Done) { if (!ChooseLowestCd()) return false; Done = true; return true; }
inline bool DecideTopOf(i32 s, bool& Done) { ChosenSuit = s; ChooseTopCd(Done); return true; }
// The top card of ChosenSuit, only when the leader holds a card there: no card is named from an empty slot.
inline bool DecideHeldTop(bool& Done) { if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit) || RankOf(CurSeat, ChosenSuit, 1) == 0) return false; ChooseTopCd(Done); return true; }
// The same with ChosenSuit := s first (set even when nothing is chosen).
inline bool DecideHeldTopOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldTop(Done);
}
// The top card of ChosenSuit when the leader holds one there, as a rule
// that has fired either way.
inline bool TopOfChosenFires(bool& Done)
{
    DecideHeldTop(Done);
    return true;
}
// The leader's k-th card of s as the decision; no card is named from a slot
// the leader no longer fills.
inline bool DecideHeldSlot(i32 s, i32 k, bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(s) || k < 1 || k > 13 || RankOf(CurSeat, s, k) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = k;
    Done = true;
    return true;
}
inline bool DummyIsToPlay() { return BidLetter == DummyLetter; }
inline i32 DummyLongSuit() { return DummyShape.LongSuit; }
inline i32 DummyRank(i32 suit, i32 k) { return RankOf(DummySeat(), suit, k); }
inline bool DummyHoldsSuit(i32 s) { return IsSuit(s) && HoldsAtLeast(DummySeat(), s, 1); }
// The dummy holds n or more, or exactly n, cards of s; false without a suit.
inline bool DummyHoldsAtLeast(i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(DummySeat(), s, n); }
inline bool DummyHoldsExactly(i32 s, i32 n) { return IsSuit(s) && HoldsExactly(DummySeat(), s, n); }
// The suit a finder names in ChosenSuit, with CurSuit and the choice so far
// kept; 0 when it finds none.
template <class Finder>
i32 SuitNamedBy(Finder finder)
{
    CursorScope keep(CurSuit, ChosenSuit);
    return finder() ? ChosenSuit : 0;
}
inline i32 HeldByRanks(i32 seat, i32 s) { i32 n = 0; while (n < 13 && RankOf(seat, s, n + 1) != 0) ++n; return n; }
inline i32 HeldCountChecked(i32 seat, i32 s) { return IsSuit(s) ? HeldCount(seat, s) : 0; }
inline bool HoldsTwoSuitsWithTrumps() { i32 a = 0, b = 0; return FindTwoSuitsHeld(a, b) && EitherIsTrump(a, b); }
inline bool IsTheTrumpSuit(i32 s) { return s == DealState.TrumpSuit; }
inline i32 LastLeadSuit() { return LeadCard.Suit; }
inline i32 LedCardRank() { return CurrentTrick[1].Rank; }
inline i32 LedSuitOfTrick() { return CurrentTrick[1].Suit; }
inline bool LowWinnerFound() { return LowWinnerFoundF; }
inline bool NothingPlayedInSuit(i32 s) { return PlayedRankOf(s, 1) == 0; }
inline bool NotrumpOrTrumpsAccounted() { return !SuitContract || TrumpsAllAccounted(); }
inline bool NotrumpPlay() { return !SuitContract; }
inline bool OneMoreTrickDefeats() { return OppsDefeatWith(1, false); }
inline i32 OwnHeld(i32 s) { return IsSeat(CurSeat) && IsSuit(s) ? HeldCount(CurSeat, s) : 0; }
inline i32 OwnHeldCount(i32 s) { return IsSuit(s) ? HeldCount(CurSeat, s) : 0; }
// CurSeat holds the master of s; false without a suit.
inline bool OwnsMasterIn(i32 s) { return IsSuit(s) && HasMasterIn(s); }
inline bool OwnHoldsAtLeast(i32 s, i32 n) { return HoldsAtLeast(CurSeat, s, n); }
// The seat on turn holds exactly n cards of s; false without a suit or a seat.
inline bool OwnHoldsExactly(i32 s, i32 n) { return IsSuit(s) && IsSeat(CurSeat) && HoldsExactly(CurSeat, s, n); }
inline i32 OwnLowestSlot(i32 s) { return LowestSlotOf(CurSeat, s); }
inline i32 OwnRank(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
inline i32 OwnRankChecked(i32 suit, i32 k) { return IsSuit(suit) ? RankOf(CurSeat, suit, k) : 0; }
inline i32 OwnRankInCurSuit(i32 k) { return RankOf(CurSeat, CurSuit, k); }
inline i32 OwnTop(i32 s, i32 k) { return IsSeat(CurSeat) && IsSuit(s) ? RankOf(CurSeat, s, k) : 0; }
// The leader holds the card ChosenSuit and ChosenCardIdx name.
inline bool NamedCardHeld() { return IsSuit(ChosenSuit) && ChosenCardIdx >= 1 && OwnRank(ChosenSuit, ChosenCardIdx) != 0; }
inline bool PartnerIsTheDummy() { return PartnerLetter() == DummyLetter; }
inline i32 PartnerRankChecked(i32 suit, i32 k) { return IsSeat(CurSeat) ? RankOf(PartnerOf(CurSeat), suit, k) : 0; }
inline i32 PartnerRankOf(i32 suit, i32 k) { return RankOf(PartnerOf(CurSeat), suit, k); }
inline i32 PartnerSeatRank(i32 suit, i32 k) { return RankOf(PartnerSeat(), suit, k); }
inline i32 PlayedCountChecked(i32 suit) { return IsSuit(suit) ? PlayedCountOf(suit) : 0; }
inline i32 PlayedPlusSideLen() { return PlayedCount(false) + SideSuitLen(); }
// Trumps played plus the side's present cards of CurSuit.
inline i32 PlayedTrumpsPlusSideLen() { return PlayedCount(true) + SideSuitLen(); }
inline i32 PlayedRankInCurSuit(i32 k) { return PlayedRankOf(CurSuit, k); }
inline bool RankStillOut(i32 rank) { return !RankAccountedFor(rank); }
inline bool RankStillOutIn(i32 s, i32 rank) { return !RankAccountedForInSuit(s, rank); }
inline bool ReverseSignalsOn() { return IsConvOn("RevSignF"); }
inline const TCardRec& SecondCardOfTrick() { return CurrentTrick[2]; }
// The rank of the third card played to the last trick: partner's card when
// the seat on turn led that trick.
inline i32 ThirdCardOfLastTrick() { return LastTrick[3].Rank; }
// The declaring side's plan suit := s, and the plan active.
inline void ActivatePlan(i32 s)
{
    PlanSuits[0] = s;
    PlanActiveF = true;
}
inline void SetDeclarerLeadPlan(i32 seat, i32 suit, bool mark) { LeadPlan.DeclSeat = seat; LeadPlan.DeclSuit = suit; LeadPlan.DeclMark = mark; }
// The defenders' plan for a later lead: `suit` from CurSeat, the mark set
// when asked (an earlier mark is kept).
inline void RecordDefenderPlan(i32 suit, bool mark)
{
    LeadPlan.DefSuit = suit;
    LeadPlan.DefSeat = CurSeat;
    if (mark) LeadPlan.DefMark = true;
}
inline i32 SuitOfStrainLetter(WideChar strain) { const i32 s = LetterToSuit(strain); return IsSuit(s) ? s : 0; }
inline bool SuitUnbid(i32 s) { return !IsAuctionSuit(s); }
inline bool TrickStarted() { return CurrentTrick[1].Rank != 0; }
inline bool TrumpSuitIs(i32 s) { return SuitContract && s == DealState.TrumpSuit; }
inline i32 TrumpSuitNow() { return DealState.TrumpSuit; }
// Any suit but the trump suit of a suit contract.
inline bool NotTheTrumpSuit(i32 s) { return !TrumpSuitIs(s); }
inline bool WinnerMemoNamesLeaderIn(i32 suit) { return WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == suit && !WinnerMemo.Flag; }
inline i32 WinningRank() { return WinningCard.Rank; }

inline i32 CurPartnerRank(i32 s, i32 k) { return RankOf(CurPartner(), s, k); }
inline i32 CurPartnerRankInCurSuit(i32 k) { return RankOf(CurPartner(), CurSuit, k); }
inline bool DecideLowestOf(i32 s, bool& Done) { ChosenSuit = s; return DecideLowestCard(Done); }
// The lowest card of s as the decision; without a suit nothing is chosen
// and ChosenSuit is kept.
inline bool DecideLowestIn(i32 s, bool& Done) { return IsSuit(s) && DecideLowestOf(s, Done); }
inline bool PartnerHoldsAtLeast(i32 s, i32 n) { return HoldsAtLeast(CurPartner(), s, n); }
// The partner's k-th card in s and his length there; 0 without a seat on
// turn or a suit.
inline i32 PartnerTop(i32 s, i32 k) { return IsSeat(CurSeat) && IsSuit(s) ? RankOf(PartnerOf(CurSeat), s, k) : 0; }
inline i32 PartnerHeldCount(i32 s) { return IsSeat(CurSeat) ? HeldCountChecked(PartnerOf(CurSeat), s) : 0; }
inline bool PartnerVoidIn(i32 s) { return !PartnerHoldsAtLeast(s, 1); }
inline bool CurSuitHeld() { return OwnHoldsAtLeast(CurSuit, 1); }
// The low or the top card of CurSuit (ChooseLowOrTopCd).
inline bool LowOrTopInCurSuit(bool& Done)
{
    if (!IsSuit(CurSuit) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}
// The low or the top card as ChooseLowOrTopCd picks it, with no suit test
// first: a defender holding a master in notrump plays it even so.
inline bool DecideLowOrTop(bool& Done)
{
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}
// The lowest card of CurSuit (ChooseLowestCard); CurSuit kept.
inline bool LowestOfCurSuit(bool& Done)
{
    if (!IsSuit(CurSuit) || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}
// The top card of CurSuit through the top-card picker, for the seat in
// SavedSeat; Done when one is picked.
inline bool DecideTopOfCurSuit(bool& Done)
{
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}
// CurSeat's top card of CurSuit: the picker starts from SavedSeat, which the
// rules run before may have moved, so it is set to the seat on lead first.
inline bool DecideOwnTopOfCurSuit(bool& Done)
{
    SavedSeat = CurSeat;
    return DecideTopOfCurSuit(Done);
}
// A suit no card of which has been played this deal.
inline bool SuitUntouched(i32 s) { return IsSuit(s) && NothingPlayedInSuit(s); }
// BidSeat's held-length counters, kept for a scope: routines that recount
// them for another hand (the dummy when the dummy leads) run inside one.
struct HeldLengthsKept {
    CursorScope<i32, i32, i32, i32> keep{HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen};
};
inline bool SlamContract() { return ContractLevelChar() == '6' || ContractLevelChar() == '7'; }

} // namespace kestrix
