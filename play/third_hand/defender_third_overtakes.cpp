// A defender third to its partner's lead, the third stretch of its chain:
// partner's card is winning and CurSeat could beat it. The rules decide
// whether to overtake (to unblock, to take control of the suit or to keep
// the lead for a plan) or to play low; one passes over to the closing tree.
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_holding_tests.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/defender_third_terms.h"

namespace kestrix {

namespace {

using F = TDefThirdFacts;

using namespace def_third;
bool WinnerNotTrump(const F& f) { return WinningCard.Suit != f.Trump; }
// Notrump, or a suit contract once the trumps are all out or before eight
// cards of the suit have gone.
bool SuitStillSafe(const F& f) { return !SuitContract || f.TrumpsCounted || Played(f.LedSuit, 8) == 0; }
// The top two cards lie two ranks apart.
bool SplitTopTwo(const F& f) { return My(f.LedSuit, 2) != 0 && My(f.LedSuit, 2) == My(f.LedSuit, 1) - 2; }

void NoteOwnPlan(const F& f)
{
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
}

bool OvertakeWithTouchingMasters(bool& D, F& f)
{
    if (Prefs.Advanced == 0 || !PartnerWins(f) || !LowWinnerFoundF) return false;
    if (My(f.LedSuit, 1) != WinningCard.Rank + 1 || !TopAndSecondAreMasters()) return false;
    if (SuitContract && DumRank(f, f.Trump, 1) != 0) return false;
    PlayLowestWinningCd(D);
    return true;
}

bool OvertakeWhenNobodyElseHoldsTheSuit(bool& D, F& f)
{
    if (!(f.TrumpsCounted || !SuitContract || !LhoShowedOutOfSuit())) return false;
    if (!PartnerWins(f) || !LowWinnerFoundF) return false;
    if (PlayedCount(false) + BidSeatCurSuitLen() != 13 || My(f.LedSuit, 2) == 0) return false;
    PlayLowestWinningCd(D);
    return true;
}

bool PartnerBetweenTopTwo(bool& D, F& f)
{
    if (!PartnerWins(f) || (SuitContract && !f.TrumpsCounted) || !LowWinnerFoundF) return false;
    const i32 w = WinningCard.Rank;
    if (My(f.LedSuit, 1) != w + 1 || My(f.LedSuit, 2) != w - 1) return false;
    PlayLowestWinningCd(D);
    return true;
}

bool UnblockDoubletonHonour(bool& D, F& f)
{
    const i32 s = f.LedSuit, my1 = My(s, 1);
    if (!PartnerWins(f) || !LowWinnerFoundF || my1 != WinningCard.Rank + 1 || my1 < kQueen) return false;
    if (My(s, 2) == 0 || My(s, 3) != 0 || Played(s, 4) != 0 || DumRank(f, s, 1) >= my1) return false;
    PlayLowestWinningCd(D);
    NoteOwnPlan(f);
    return true;
}

bool HoldSplitMasterWithFourInNotrump(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || Played(s, 7) != 0 || Played(s, 5) == 0 || !PartnerWins(f)) return false;
    if (!DummyTopBelowWinner() || !LowWinnerFoundF || !SplitTopTwo(f) || !HasMasterCard()) return false;
    if (Dealt(s, 4) == 0 || Dealt(s, 5) != 0) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool DummySingletonBetween(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitStillSafe(f) || !PartnerWins(f) || DummyTopBelowWinner() || !LowWinnerFoundF) return false;
    if (!WinnerNotTrump(f) || DumRank(f, s, 1) >= My(s, 1) || DumRank(f, s, 2) != 0 || !HasMasterCard())
        return false;
    FollowCardRules(D);
    return true;
}

bool SecondCardOverDummy(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    const bool dummyCanRuff = SuitContract && !f.TrumpsCounted && f.Trump != s && DumRank(f, s, 1) == 0 &&
                              DumRank(f, f.Trump, 1) != 0;
    if (dummyCanRuff || !PartnerWins(f) || DumRank(f, s, 1) >= My(s, 2) || !LowWinnerFoundF) return false;
    if (DummyTopBelowWinner() || !HasMasterCard()) return false;
    CurCardIdx = 2;
    UpdateTrickWinner();
    D = true;
    return true;
}

// The lead of this trick is in another suit than the card noted as the
// lead, and neither is trumps.
bool SwitchedFromTheLead(const F& f)
{
    return f.LedSuit != LeadCard.Suit && f.Trump != LeadCard.Suit && f.Trump != f.LedSuit;
}

bool AceQueenTenOverPartnersJack(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 1 || !SuitContract) return false;
    if (My(s, 1) != kAce || My(s, 2) != kQueen || My(s, 3) != kTen || Played(s, 3) != 0) return false;
    if (!SwitchedFromTheLead(f) || !PartnerWins(f) || WinningCard.Rank != kJack || !LowWinnerFoundF) return false;
    if (!WinnerNotTrump(f) || DumRank(f, s, 1) >= WinningCard.Rank || DumRank(f, s, 3) == 0) return false;
    if (SideOvercaller() != ' ' || ContractLevelChar() < '4' || CopyHandAceSuit() != 0) return false;
    CurCardIdx = 2;
    NoteOwnPlan(f);
    PlanSuits[1] = s;
    UpdateTrickWinner();
    D = true;
    return true;
}

bool DuckMasterAtTrickTwo(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 1 || !SuitStillSafe(f) || !SwitchedFromTheLead(f)) return false;
    if (!PartnerWins(f) || !LowWinnerFoundF || !WinnerNotTrump(f)) return false;
    if (DumRank(f, s, 1) >= WinningCard.Rank || DumRank(f, s, 3) == 0 || My(s, 3) == 0 || !HasMasterCard())
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool OvertakeToReturnTheLeadSuit(bool& D, F& f)
{
    const i32 ls = LeadCard.Suit;
    if (!SuitContract || f.PlayedByMe != 1 || !PartnerWins(f) || !LowWinnerFoundF || !WinnerNotTrump(f))
        return false;
    if (f.LedSuit == ls || f.Trump == ls || LeadCard.Rank != kKing) return false;
    if (DumRank(f, ls, 1) == kAce || DumRank(f, ls, 2) == 0 || !HasMasterCard()) return false;
    if (Dealt(ls, 3) != 0 || My(ls, 1) == 0 || Dealt(f.Trump, 1) == 0) return false;
    PlayTopCardDone(D);
    return true;
}

bool AceQueenFourVoidInDummysLongSuit(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe <= 3 || SuitContract || Played(s, 3) != 0 || !PartnerWins(f)) return false;
    if (!DummyTopBelowWinner() || !LowWinnerFoundF || My(s, 1) != kAce || My(s, 2) != kQueen) return false;
    if (My(s, 4) == 0 || My(s, 5) != 0) return false;
    if (!FindVoidSideSuit() || DummyShape.LongSuit != ChosenSuit) return false;
    const i32 c = ChosenSuit;
    CurSuit = s;
    if (DummySuitLenOf(c) + PlayedCountOf(c) != 13 || DumRank(f, c, 1) == 0 || FindDummyMasterSuit(c) == 0)
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TopCardToPlayPartnersSuit(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe >= 6 || !SuitContract || Dealt(f.Trump, 2) != 0 || Played(s, 4) != 0) return false;
    if (!PartnerWins(f) || !LowWinnerFoundF || !WinnerNotTrump(f) || PartnerShowedOutOfTrumps()) return false;
    if (!HasMasterCard()) return false;
    const i32 p = PartnerSuitSlot();
    if (p == 0 || My(p, 1) == 0 || OppOutOfSuitOf(s)) return false;
    PlayTopCardDone(D);
    return true;
}

bool LateSplitMasterOverThreeCardDummy(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe <= 7 || Played(s, 3) != 0 || !PartnerWins(f) || !LowWinnerFoundF) return false;
    if (!WinnerNotTrump(f) || !SplitTopTwo(f) || Dealt(s, 5) != 0 || My(s, 4) == 0) return false;
    if (DumRank(f, s, 3) == 0 || DummyStartSuitLen() != 3 || OppOutOfSuitOf(s)) return false;
    if (PartnerShowedOutOfCurSuit() || !HasMasterCard()) return false;
    PlayLowInLedSuit(D);
    return true;
}

// Partner opened the suit and the side holds so many of it that the
// overtake cannot gain: the closing tree decides.
bool PartnersLongOpeningSuit(const F& f)
{
    if (PartnerLetter() != f.OwnFirstBid.By || SideFirstBidSuit() != f.LedSuit) return false;
    if (SuitContract && OppCanRuffCurSuit()) return false;
    const i32 n = CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false);
    return (n > 9 && IsMajorSuit(f.LedSuit) && !IsConvOn("ACOLF")) || n > 10;
}

bool SplitMasterInPartnersSuit(bool& D, F& f)
{
    if (!SuitStillSafe(f) || !PartnerWins(f) || !LowWinnerFoundF || !WinnerNotTrump(f)) return false;
    if (!SplitTopTwo(f) || !HasMasterCard() || PartnersLongOpeningSuit(f)) return false;
    if (DefeatsContractWith(1) && !LhoShowedOutOfSuit()) return false;
    PlayLowestWinningCd(D);
    return true;
}

} // namespace

bool DefThirdOvertakeRules(bool& Decided, TDefThirdFacts& f)
{
    using Rule = RuleFn<F>;
    static constexpr Rule kRules[] = {
        OvertakeWithTouchingMasters,    OvertakeWhenNobodyElseHoldsTheSuit, PartnerBetweenTopTwo,
        UnblockDoubletonHonour,         HoldSplitMasterWithFourInNotrump,   DummySingletonBetween,
        SecondCardOverDummy,            AceQueenTenOverPartnersJack,        DuckMasterAtTrickTwo,
        OvertakeToReturnTheLeadSuit,    AceQueenFourVoidInDummysLongSuit,   TopCardToPlayPartnersSuit,
        LateSplitMasterOverThreeCardDummy, SplitMasterInPartnersSuit,
    };
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
