// A defender third to its partner's lead, the first stretch of its chain:
// a signal at trick two, the noted seat and suit, the dummy's long suit in
// notrump, and for a defender void in the suit led whether to ruff low,
// ruff high or discard, and which discard to make.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/defender_third_terms.h"

namespace kestrix {

namespace {

using F = TDefThirdFacts;

using namespace def_third;
bool LongSuitNotTrump(const F& f) { return DummyLongSuit() != 0 && DummyLongSuit() != f.Trump; }
bool SecondCardFollowed(const F& f) { return CurrentTrick[2].Suit == f.LedSuit; }

// The discard ChooseDiscard picks, played; a failed search puts CurSuit
// back on the suit led so the later rules still read the led suit.
bool Discard(bool& D, const F& f)
{
    if (ChooseDiscard()) {
        PlayChosenCard(D);
        return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

void RuffLow(bool& D, const F& f)
{
    CurSuit = f.Trump;
    if (ChooseLowestInCurSuit() != 0) {
        UpdateTrickWinner();
        D = true;
    }
}

void RuffWithTopTrump(bool& D, const F& f)
{
    CurSuit = f.Trump;
    CurCardIdx = 1;
    SetWinningCard();
    D = true;
}

bool SignalAfterSingletonLead(bool& D, F& f)
{
    if (f.PlayedByMe != 1 || !SuitContract || f.Trump == f.LedSuit || My(f.LedSuit, 1) == 0) return false;
    if (My(OpeningLd.Suit, 1) != 0 || OpeningLd.Leader != BidLetter) return false;
    if (WinningCard.Suit == OpeningLd.Suit || WinningCard.Rank != kAce || !PartnerWins(f)) return false;
    if (IsConvOn("RevSignF")) ChooseSignalCard(D);
    else PlayLowInLedSuit(D);
    return true;
}

bool RuffWhenDummyWouldWin(bool& D, F& f)
{
    if (!SuitContract || f.Trump == f.LedSuit) return false;
    if (PartnerWins(f) && WinningCard.Rank >= DumRank(f, f.LedSuit, 1)) return false;
    if (WinningCard.Suit == f.Trump || My(f.LedSuit, 1) != 0 || DumRank(f, f.LedSuit, 1) == 0) return false;
    if (My(f.Trump, 1) == 0) return false;
    RuffLow(D, f);
    return true;
}

bool NotedSeatAndSuit(bool& D, F& f)
{
    if (Prefs.Basic != 0 || SuitSeatNote.Seat != CurSeat || SuitSeatNote.Suit != f.LedSuit) return false;
    CurSuit = f.LedSuit;
    if (ChooseLowestInCurSuit() == 0) return false;
    UpdateTrickWinner();
    D = true;
    return true;
}

bool OwnNotedDummyLongSuit(bool& D, F& f)
{
    if (OwnSuitSlot() != f.LedSuit || SuitContract || Prefs.Advanced == 0) return false;
    if (f.LedSuit != DummyLongSuit() || My(f.LedSuit, 2) == 0) return false;
    CurCardIdx = 1;
    UpdateTrickWinner();
    D = true;
    return true;
}

bool DoubletonInDummyLongSuit(bool& D, F& f)
{
    if (SuitContract || PartnerWins(f) || My(f.LedSuit, 3) != 0 || My(f.LedSuit, 2) == 0) return false;
    if (!LowWinnerFoundF || f.PlayedByMe >= 7 || f.LedSuit != DummyLongSuit() || OpeningLd.Suit == f.LedSuit) return false;
    if (DumRank(f, f.LedSuit, 1) >= My(f.LedSuit, 1)) return false;
    PlayLowestWinningCd(D);
    return true;
}

bool HoldBackInDummyLongSuit(bool& D, F& f)
{
    if (SuitContract || f.PlayedByMe >= 7 || Prefs.Advanced == 0 || f.LedSuit != DummyLongSuit()) return false;
    if (My(f.LedSuit, 2) == 0 || OpeningLd.Suit == f.LedSuit) return false;
    const i32 my1 = My(f.LedSuit, 1), my2 = My(f.LedSuit, 2), dum1 = DumRank(f, f.LedSuit, 1);
    const i32 w = WinningCard.Rank;
    if (!(my2 <= dum1 || !(OppFirstBidByLHO() && OppFirstBidSuit() == f.LedSuit))) return false;
    if (!(my1 <= w || my1 <= dum1 || PartnerWins(f))) return false;
    if (!(IsMinorSuit(f.LedSuit) || f.PlayedByMe != 2 || my1 <= w || SecondCardFollowed(f) || my1 <= dum1))
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool WinBeforeDummyRuffs(bool& D, F& f)
{
    if (DumRank(f, f.LedSuit, 1) != 0 || !SuitContract || DumRank(f, f.Trump, 1) == 0) return false;
    if (!LowWinnerFoundF || PartnerWins(f)) return false;
    PlayLowestWinningCd(D);
    return true;
}

bool DiscardWhenDummyHasNoTrumps(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !PartnerWins(f) || My(f.LedSuit, 1) != 0) return false;
    if (DumRank(f, f.Trump, 1) != 0) return false;
    return Discard(D, f);
}

bool RuffPartnersMasterAfterOpening(bool& D, F& f)
{
    if (!SuitContract || Prefs.Advanced == 0 || PartnerLetter() != f.OwnFirstBid.By) return false;
    if (SideOvercaller() != ' ' || My(f.LedSuit, 1) != 0 || !PartnerWins(f) || My(f.Trump, 2) == 0) return false;
    if (!HasMasterCardWithTrick(false) || !DefeatsContractWith(2)) return false;
    if (HasMasterInOtherSideSuit(false, false) || !DummyGuardedKingSuitAfterTenLead(f)) return false;
    CurSuit = f.LedSuit;
    ChooseRuffRules(D);
    return true;
}

bool RuffHighToBeatDummy(bool& D, F& f)
{
    if (!SuitContract || My(f.LedSuit, 1) != 0 || WinningCard.Suit == f.Trump) return false;
    if (DumRank(f, f.Trump, 1) >= My(f.Trump, 1) || DumRank(f, f.LedSuit, 1) != 0 || !DefeatsContractWith(1))
        return false;
    RuffWithTopTrump(D, f);
    return true;
}

// ---- The refinements of a discard under partner's master ----
// Each reads the discard in the cursors (CurSuit, CurCardIdx, ChosenSuit)
// and, when it holds, replaces it.

bool FromDummyLongSuit(const F& f)
{
    if (f.PlayedByMe >= 4 || Dealt(f.Trump, 3) == 0 || Dealt(f.Trump, 2) < kTen) return false;
    if (DumRank(f, f.Trump, 3) != 0 || DumRank(f, f.Trump, 1) < kKing || DumRank(f, f.LedSuit, 1) == 0) return false;
    if (!LongSuitNotTrump(f) || DumRank(f, DummyLongSuit(), 7) == 0 || My(DummyLongSuit(), 1) == 0) return false;
    if (Dealt(DummyLongSuit(), 3) != 0 || Dealt(DummyLongSuit(), 2) == 0 || ChosenSuit == DummyLongSuit()) return false;
    CurSuit = DummyLongSuit();
    CurCardIdx = My(DummyLongSuit(), 2) != 0 ? 2 : 1;
    return true;
}

bool UnblockUnderDummyAce(const F& f)
{
    if (ContractLevelChar() >= '6' || f.PlayedByMe != 1 || My(LeadCard.Suit, 1) != 0 || Dealt(f.Trump, 3) == 0) return false;
    if (!LongSuitNotTrump(f) || DumRank(f, DummyLongSuit(), 6) == 0) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (doubleton == '0' || LetterToSuit(doubleton) != DummyLongSuit()) return false;
    if (DumRank(f, DummyLongSuit(), 3) < kTen || DumRank(f, DummyLongSuit(), 1) != kAce) return false;
    CurSuit = DummyLongSuit();
    CurCardIdx = 1;
    LeadPlan.DefSuit = DummyLongSuit();
    LeadPlan.DefSeat = CurSeat;
    return true;
}

bool FromUnbidSmallSuit(const F& f)
{
    if (f.PlayedByMe >= 6) return false;
    if (DumRank(f, ChosenSuit, 3) != kQueen && DumRank(f, ChosenSuit, 4) < kTen) return false;
    if (!FindUnbidSmallSuit(f) || !ChooseLowestCd()) return false;
    CurCardIdx = IsConvOn("RevSignF") ? 1 : ChosenCardIdx;
    return true;
}

bool RuffHighDummyVoid(const F& f)
{
    if (Played(f.Trump, 4) != 0 || f.Trump == f.LedSuit || My(f.Trump, 1) > kTen) return false;
    if (DumRank(f, f.Trump, 1) == 0 || DumRank(f, f.Trump, 1) >= My(f.Trump, 1)) return false;
    if (DumRank(f, f.LedSuit, 1) != 0 || WinningCard.Suit == f.Trump) return false;
    CurCardIdx = 1;
    CurSuit = f.Trump;
    UpdateTrickWinner();
    return true;
}

bool ThrowMasterToCash(const F& f, i32 discardSuit, i32 discardIdx)
{
    if (f.PlayedByMe >= 5 || Played(f.Trump, 1) != 0 || f.Trump == f.LedSuit) return false;
    if (DumRank(f, f.Trump, 1) >= My(f.Trump, 1) || My(f.Trump, 1) < kQueen || My(f.Trump, 2) == 0) return false;
    if (!DefeatsContractWith(2) || OwnSuitSlot() == 0 || DumRank(f, f.LedSuit, 2) != 0) return false;
    if (Played(f.LedSuit, 8) == 0 || Dealt(f.LedSuit, 3) != 0 || WinningCard.Suit == f.Trump) return false;
    if (OppOutOfSuitOf(f.LedSuit)) return false;
    const i32 cash = FindSuitToCash(f.LedSuit);
    if (!IsSuit(cash) || cash == f.Trump) return false;
    CurSuit = discardSuit;
    CurCardIdx = discardIdx;
    if (HasMasterCard() && discardIdx == 2 && HoldsAtLeast(f.Dummy, discardSuit, 1) && !OppOutOfSuitOf(discardSuit))
        return false;
    CurCardIdx = 1;
    CurSuit = cash;
    AvoidSuit = CurSuit;
    return true;
}

bool SignalFromLongestAceSuit(const F& f)
{
    if (f.PlayedByMe >= 3 || Played(f.Trump, 1) != 0 || f.Trump == f.LedSuit) return false;
    if (My(f.Trump, 1) != kAce || My(f.Trump, 2) != 0 || DumRank(f, f.LedSuit, 3) != 0) return false;
    if (Played(f.LedSuit, 6) == 0 || Dealt(f.LedSuit, 2) != 0 || WinningCard.Suit == f.Trump) return false;
    if (OppOutOfSuitOf(f.LedSuit)) return false;
    const i32 longest = LongestSuit();
    if (longest == 0 || longest == f.Trump || My(longest, 1) != kAce) return false;
    CurSuit = longest;
    bool signalled = false;
    ChooseSignalCard(signalled);
    if (!signalled) return false;
    SuitToNote = CurSuit;
    NoteOwnSuitSlot();
    return true;
}

bool TopTrumpOverShortDummy(const F& f)
{
    if (Played(f.Trump, 1) != 0 || f.PlayedByMe >= 5 || Dealt(f.Trump, 2) != 0) return false;
    if (!LongSuitNotTrump(f) || DumRank(f, DummyLongSuit(), 5) == 0 || DumRank(f, DummyLongSuit(), 2) != kKing) return false;
    if (DumRank(f, f.Trump, 4) != 0 || DumRank(f, f.Trump, 2) == 0 || DummyHasMasterTrump()) return false;
    if (DumRank(f, f.Trump, 2) >= My(f.Trump, 1) || WinningCard.Suit == f.Trump || SecondCardFollowed(f))
        return false;
    CurCardIdx = 1;
    CurSuit = f.Trump;
    UpdateTrickWinner();
    return true;
}

bool TopTrumpLedSuitGone(const F& f)
{
    if (ContractLevelChar() >= '6' || Played(f.Trump, 1) != 0 || f.PlayedByMe >= 5 || Dealt(f.Trump, 3) != 0) return false;
    if (!LongSuitNotTrump(f) || DumRank(f, DummyLongSuit(), 5) == 0 || DummyHasMasterTrump()) return false;
    if (My(f.Trump, 1) < kNine || My(f.Trump, 1) >= DumRank(f, f.Trump, 2)) return false;
    if (WinningCard.Suit == f.Trump || SecondCardFollowed(f) || Played(f.LedSuit, 13) == 0) return false;
    CurCardIdx = 1;
    CurSuit = f.Trump;
    UpdateTrickWinner();
    return true;
}

bool JustHighEnoughLedSuitGone(const F& f)
{
    if (ContractLevelChar() >= '6' || Played(f.Trump, 1) != 0 || f.PlayedByMe >= 5 || Dealt(f.Trump, 4) == 0) return false;
    if (DummyLongSuit() == f.Trump || DummyHasMasterTrump() || !HasMasterIn(f.Trump)) return false;
    if (WinningCard.Suit == f.Trump || SecondCardFollowed(f) || Played(f.LedSuit, 13) == 0) return false;
    CurSuit = f.Trump;
    const i32 dum = DumRank(f, f.Trump, 1);
    CurCardIdx = dum < My(f.Trump, 3) ? 3 : dum < My(f.Trump, 2) ? 2 : 1;
    UpdateTrickWinner();
    return true;
}

bool TopOfUntouchedWeakSuit(const F& f, i32 discardSuit)
{
    if (ContractLevelChar() >= '6' || f.PlayedByMe >= 3 || !IsConvOn("RevSignF") || f.Trump == DummyLongSuit()) return false;
    if (Played(discardSuit, 1) != 0 || Played(f.Trump, 1) != 0) return false;
    if (Dealt(f.Trump, 1) < kJack || Dealt(f.Trump, 1) > kKing || Dealt(f.Trump, 3) == 0) return false;
    if (FirstPlays[CurSeat][discardSuit][1].Rank != 0 || Dealt(discardSuit, 1) > kJack) return false;
    CurSuit = discardSuit;
    CurCardIdx = 1;
    return true;
}

bool DiscardUnderPartnersMaster(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || My(f.LedSuit, 1) != 0 || !PartnerWins(f)) return false;
    if (!HasMasterCardWithTrick(false) || !Discard(D, f)) return false;
    const i32 suit = CurSuit, idx = CurCardIdx, chosen = ChosenSuit;
    // A refinement that moves the cursors and then does not hold leaves the
    // discard as it was for the next one.
    const auto restore = [&] {
        CurSuit = suit;
        CurCardIdx = idx;
        ChosenSuit = chosen;
    };
    if (FromDummyLongSuit(f)) return true;
    restore();
    if (UnblockUnderDummyAce(f)) return true;
    restore();
    if (FromUnbidSmallSuit(f)) return true;
    restore();
    if (RuffHighDummyVoid(f)) return true;
    restore();
    if (ThrowMasterToCash(f, suit, idx)) return true;
    restore();
    if (SignalFromLongestAceSuit(f)) return true;
    restore();
    if (TopTrumpOverShortDummy(f)) return true;
    restore();
    if (TopTrumpLedSuitGone(f)) return true;
    restore();
    if (JustHighEnoughLedSuitGone(f)) return true;
    restore();
    if (TopOfUntouchedWeakSuit(f, suit)) return true;
    restore();
    return true;
}

bool DiscardWhenCardAboveGone(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || My(f.LedSuit, 1) != 0 || !PartnerWins(f)) return false;
    if (DumRank(f, f.LedSuit, 1) == 0) return false;
    CurSuit = f.LedSuit;
    if (PlayedCardAboveWinner() != WinningCard.Rank + 1) return false;
    return Discard(D, f);
}

bool DiscardWhenDummyCannotBeat(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || My(f.LedSuit, 1) != 0 || !PartnerWins(f)) return false;
    const i32 dum = DumRank(f, f.LedSuit, 1);
    if (!((dum == 0 && DumRank(f, f.Trump, 1) == 0) || (dum != 0 && dum < WinningCard.Rank))) return false;
    return Discard(D, f);
}

// Partner's card wins and the seat cannot follow: the card is left to the
// closing steps.
bool VoidUnderPartnersWinner(bool& D, F& f)
{
    if (My(f.LedSuit, 1) != 0 || !PartnerWins(f)) return false;
    if (WinningCard.Rank >= kTen) PlayLowInLedSuit(D);
    return true;
}

bool RuffOverDeclarer(bool& D, F& f)
{
    if (My(f.LedSuit, 1) != 0 || !SuitContract || My(f.Trump, 1) == 0 || WinningCard.Suit == f.Trump) return false;
    if (PartnerWins(f)) return false;
    const i32 top = My(f.Trump, 1), dum1 = DumRank(f, f.Trump, 1), dum2 = DumRank(f, f.Trump, 2);
    const bool overDummy =
        dum1 < top || (dum2 < top && Played(f.Trump, 1) == 0 && My(f.Trump, 3) == 0);
    if (DumRank(f, f.LedSuit, 1) == 0 && dum1 != 0 && overDummy) RuffWithTopTrump(D, f);
    else RuffLow(D, f);
    return true;
}

} // namespace

bool FindUnbidSmallSuit(const F& f)
{
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades}) {
        if (s == f.Trump || Played(s, 1) != 0) continue;
        if (DumRank(f, s, 3) == 0 || DumRank(f, s, 1) > kTen) continue;
        if (My(s, 3) == 0 || My(s, 1) > kNine) continue;
        if (s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        if (s == SideFirstBidSuit()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool DummyGuardedKingSuitAfterTenLead(const F& f)
{
    if (OpeningLd.Rank != kTen) return false;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == f.Trump || s == SideFirstBidSuit()) continue;
        if (My(s, 1) == 0 || My(s, 1) > kJack) continue;
        if (DumRank(f, s, 1) == kKing && DumRank(f, s, 2) != 0 && DumRank(f, s, 2) <= kJack) return true;
    }
    return false;
}

bool DefThirdFirstRules(bool& Decided, TDefThirdFacts& f)
{
    using Rule = RuleFn<F>;
    static constexpr Rule kRules[] = {
        SignalAfterSingletonLead,    RuffWhenDummyWouldWin,     NotedSeatAndSuit,
        OwnNotedDummyLongSuit,       DoubletonInDummyLongSuit,  HoldBackInDummyLongSuit,
        WinBeforeDummyRuffs,         DiscardWhenDummyHasNoTrumps, RuffPartnersMasterAfterOpening,
        RuffHighToBeatDummy,         DiscardUnderPartnersMaster, DiscardWhenCardAboveGone,
        DiscardWhenDummyCannotBeat,  VoidUnderPartnersWinner,   RuffOverDeclarer,
    };
    for (Rule r : kRules)
        if (r(Decided, f)) return true;
    return false;
}

} // namespace kestrix
