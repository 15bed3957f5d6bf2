// The defender's third-hand card, the second half of its closing rules:
// partner's card holding against the dummy, the long master suit over a
// low singleton, then the cases where CurSeat can beat both the card now
// winning and the dummy's top card, and last those where it cannot. Every
// path ends with an action, so the tree always reports that it fired.
#include <cstddef>

#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/dummy_holding_services.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_sequences.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/predicates/opp_preemptive_overcall.h"

namespace kestrix {

namespace {

using F = TDefThirdFacts;

i32 My(const F& f, i32 k) { return MyRank(f.LedSuit, k); }
i32 Dum(const F& f, i32 k) { return k >= 1 ? DumRank(f, f.LedSuit, k) : 0; }
bool IOpenedThisSuit(const F& f) { return OpeningLd.Leader == BidLetter && OpeningLd.Suit == f.LedSuit; }
// The winning card cannot be a trump that the led suit's cards do not beat.
bool TrumpSafeWinner(const F& f) { return f.Trump == f.LedSuit || WinningCard.Suit != f.Trump; }
// Declarer on the left has shown out while trumps are still out.
bool ExposedToRuff(const F& f) { return SuitContract && !f.TrumpsCounted && LhoShowedOutOfSuit(); }

// Partner's first card of the led suit, kept in the signal memory.
i32 PartnersFirstCard(const F& f) { return SignalMemo.Cards[f.Partner - 1][f.LedSuit][1].Rank; }

void Cheapest(bool& D, const F& f)
{
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
}

void Follow(bool& D, const F& f)
{
    CurSuit = f.LedSuit;
    FollowCardRules(D);
}

void SetCard(bool& D, const F& f, i32 k)
{
    CurSuit = f.LedSuit;
    CurCardIdx = k;
    D = true;
    SetWinningCard();
}

void RecordCard(bool& D, const F& f, i32 k)
{
    CurSuit = f.LedSuit;
    CurCardIdx = k;
    D = true;
    UpdateTrickWinner();
}

// ---- Before the search over partner's card and the dummy's ----

// The long master suit, five or six cards dealt, over the dummy's low
// singleton after partner's nine-or-better lead at trick 2.
bool LongMasterOverLowSingleton(const F& f)
{
    if (f.PlayedByMe != 1 || PartnerWinningIn(f) || !NotrumpPlay() || !HasMasterCard()) return false;
    if (Dum(f, 1) == 0 || Dum(f, 1) > kSeven || Dum(f, 2) != 0) return false;
    if (LedDealtRank(f, 3) < kEight || LedDealtRank(f, 5) == 0 || LedDealtRank(f, 6) != 0) return false;
    return LedCardRank() >= kNine && LedPlayedRank(f, 2) >= kQueen;
}

bool PartnerHoldsOverDummy(bool& D, F& f)
{
    if (!PartnerHoldsAgainstDummy()) return false;
    Cheapest(D, f);
    return true;
}

bool LongMasterWithNineAndTenOut(bool& D, F& f)
{
    if (My(f, 4) == 0 || !LongMasterOverLowSingleton(f)) return false;
    if (My(f, 2) != kNine || LedPlayedRank(f, 4) != kTen) return false;
    CurSuit = f.LedSuit;
    PlayLowestWinningCd(D);
    return true;
}

bool LongMasterNoSuitToCash(bool& D, F& f)
{
    if (!Prefs.Advanced || !LongMasterOverLowSingleton(f) || FindSuitToCash(f.LedSuit) != 0) return false;
    Cheapest(D, f);
    return true;
}

// ---- CurSeat can beat partner's card and the dummy's top card ----
// The decided flag is already set when these run; ChosenCardIdx is the
// lowest card that beats both.

bool AceDoubletonOverPartnersTwo(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe > 3 || f.Trump == f.LedSuit || My(f, 1) != kAce || My(f, 3) != 0) return false;
    if (MyRank(f.Trump, 1) == 0 || ChosenCardIdx < 2 || LedCardRank() != kTwo || Dum(f, 3) == 0) return false;
    SetCard(D, f, 1);
    return true;
}

bool PartnerEncouragedFiveCardSuit(bool& D, F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || LedDealtRank(f, 5) == 0 || LedDealtRank(f, 2) > kNine || LedDealtRank(f, 6) != 0) return false;
    if (!HasMasterCard() || WinningRank() >= My(f, 1) || LedPlayedRank(f, 4) == 0 || LedPlayedRank(f, 8) != 0) return false;
    const i32 first = PartnersFirstCard(f);
    // With no card of partner's kept, nothing was signalled.
    const bool encouraging =
        first != 0 && (IsConvOn("RevSignF") ? first <= kFive : first >= kSix && first <= kJack);
    if (!encouraging || Dum(f, 1) < kTen || Dum(f, 2) != 0 || WinningRank() < kTen || PartnerWinningIn(f)) return false;
    Cheapest(D, f);
    UpdateTrickWinner();
    return true;
}

bool AceAndSecondOverSingleton(bool& D, F& f)
{
    const bool dummyCannotRuff = NotrumpPlay() || f.TrumpsCounted || DumRank(f, f.Trump, 1) == 0;
    if (!dummyCannotRuff || My(f, 1) != kAce || Dum(f, 2) != 0 || WinningRank() >= My(f, 2) || Dum(f, 1) >= My(f, 2))
        return false;
    SetCard(D, f, 2);
    return true;
}

bool MasterAfterLowOpeningLead(bool& D, F& f)
{
    if (!NotrumpPlay() || OpeningLd.Leader != BidLetter || OpeningLd.Rank >= kSeven) return false;
    if (My(f, 2) < kQueen || My(f, 5) != 0 || LedPlayedRank(f, 6) == 0 || Dum(f, 2) != 0) return false;
    if (!HasMasterCard() || WinningRank() >= My(f, 1) || IsAuctionSuit(f.LedSuit)) return false;
    SetCard(D, f, 1);
    return true;
}

bool HoldAceOverPartnersQueenLead(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe > 2 || OpeningLd.Leader != BidLetter || OpeningLd.Rank != kQueen) return false;
    if (OpeningLd.Suit == f.Trump || LedPlayedRank(f, 2) < kSeven || LedPlayedRank(f, 2) > kNine) return false;
    if (PlayedCards[f.LedSuit][2].Seat != f.Partner || LedPlayedRank(f, 3) != 0 || WinningCard.Suit == f.Trump) return false;
    if (My(f, 1) != kAce || CurrentTrick[2].Rank <= Dum(f, 1) || My(f, 2) < kSix || My(f, 2) > kNine) return false;
    if (DummyStartSuitLen() < 3) return false;
    RecordCard(D, f, 2);
    return true;
}

bool PlanToContinueOpeningSuit(bool& D, F& f)
{
    if (!IOpenedThisSuit(f) || LedCardRank() >= kSix || Dum(f, 2) != 0 || LedDealtRank(f, 5) == 0) return false;
    if (CurrentTrick[2].Rank < kJack && Dum(f, 1) < kJack) return false;
    if (!NotrumpOrTrumpsCounted(f) || !HasMasterCard() || !AreRanksEquivalentWithDummy(My(f, 1), My(f, 2))) return false;
    SetCard(D, f, 1);
    PlanSuits[1] = f.LedSuit;
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    return true;
}

// The low card, or with standard signals the second card.
void CheapOrSecond(bool& D, const F& f)
{
    Cheapest(D, f);
    if (!IsConvOn("RevSignF")) CurCardIdx = 2;
}

bool AceThirdUnderPartnersJack(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || WinningRank() != kJack || LedPlayedRank(f, 3) != 0 || LedDealtRank(f, 1) != kAce || f.Trump == f.LedSuit) return false;
    if (Dum(f, 2) == 0 || LedDealtRank(f, 3) == 0 || LedDealtRank(f, 4) != 0 || LedDealtRank(f, 2) > kTen) return false;
    if (Dum(f, 4) != 0 || Dum(f, 1) > kQueen || !OppFirstBidByRHO()) return false;
    CheapOrSecond(D, f);
    return true;
}

bool AceFourthUnderPartnersJack(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || WinningRank() != kJack || f.PlayedByMe != 2 || ContractLevelChar() >= '6' || AvoidSuit == 0 || LedPlayedRank(f, 3) != 0)
        return false;
    if (LedDealtRank(f, 1) != kAce || f.Trump == f.LedSuit || Dum(f, 2) == 0 || LedDealtRank(f, 4) == 0 || LedDealtRank(f, 5) != 0)
        return false;
    if (LedDealtRank(f, 2) != kTen || Dum(f, 4) != 0 || Dum(f, 1) < kQueen || Dum(f, 1) > kKing) return false;
    if (!OppFirstBidByLHO() || IsAuctionSuit(f.LedSuit)) return false;
    CheapOrSecond(D, f);
    return true;
}

// A long ace ducked at trick 2 in notrump after CurSeat's opening lead of
// at most `leadBelow` - 1 in the suit.
bool DuckLongAce(const F& f, i32 leadBelow)
{
    if (!NotrumpPlay() || PartnerWinningIn(f) || f.PlayedByMe != 1 || !IOpenedThisSuit(f) || OpeningLd.Rank >= leadBelow) return false;
    if (ContractLevelChar() >= '6' || AvoidSuit != 0 || WinningRank() < kJack || LedPlayedRank(f, 6) == 0 || LedPlayedRank(f, 2) < kQueen) return false;
    if (LedDealtRank(f, 1) != kAce || LedDealtRank(f, 5) == 0 || LedDealtRank(f, 2) != kTen) return false;
    if (Dum(f, 1) == 0 || Dum(f, 2) != 0 || Dum(f, 1) >= LedDealtRank(f, 2)) return false;
    return FindSuitToCash(f.LedSuit) == 0;
}

bool DuckLongAceAndPlanForPartner(bool& D, F& f)
{
    if (!DuckLongAce(f, kEight)) return false;
    Cheapest(D, f);
    ChosenSuit = f.LedSuit;
    PlanSuits[1] = f.LedSuit;
    MarkChosenSuitForSeat();
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = f.Partner;
    LeadPlan.DefMark = true;
    return true;
}

bool DuckLongAceAfterHigherLead(bool& D, F& f)
{
    if (!DuckLongAce(f, kJack)) return false;
    Cheapest(D, f);
    return true;
}

using Rule = RuleFn<F>;

constexpr Rule kOverBothRules[] = {
    AceDoubletonOverPartnersTwo, PartnerEncouragedFiveCardSuit, AceAndSecondOverSingleton,
    MasterAfterLowOpeningLead,   HoldAceOverPartnersQueenLead,  PlanToContinueOpeningSuit,
    AceThirdUnderPartnersJack,   AceFourthUnderPartnersJack,    DuckLongAceAndPlanForPartner,
    DuckLongAceAfterHigherLead,
};

// ---- CurSeat cannot beat both ----

bool PartnerJustUnderDummysMaster(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || !TrumpSafeWinner(f) || !LowWinnerFoundF || LedPlayedRank(f, 4) != 0 || !DummyMasterCoversOwnTop(f))
        return false;
    Cheapest(D, f);
    return true;
}

bool TwoCardsOverDummysSecond(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || WinningRank() >= Dum(f, 1) || !TrumpSafeWinner(f) || !LowWinnerFoundF) return false;
    if (Dum(f, 2) >= My(f, 2) || WinningRank() >= My(f, 2)) return false;
    RecordCard(D, f, My(f, 3) == 0 || WinningRank() >= Dum(f, 2) ? 2 : 3);
    return true;
}

bool QueenDoubletonUnderAceKing(bool& D, F& f)
{
    if (Dum(f, 2) != kKing || My(f, 1) != kQueen || My(f, 3) != 0) return false;
    Follow(D, f);
    return true;
}

bool JackUnderKingTenAfterPreempt(bool& D, F& f)
{
    if (!LowWinnerFoundF || ExposedToRuff(f) || CountedShortestSideSuit() != f.LedSuit) return false;
    if (Dum(f, 1) != kKing || Dum(f, 2) != kTen || My(f, 1) != kJack || LedPlayedRank(f, 1) != kAce || WinningRank() == kAce)
        return false;
    if (WinningCard.Suit == f.Trump || !OppPreemptiveOvercall()) return false;
    Follow(D, f);
    return true;
}

bool CheapUnderDummysLowCards(bool& D, F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || ExposedToRuff(f) || Dum(f, 1) == 0) return false;
    CurSuit = f.LedSuit;
    if (Dum(f, CountedSuitLen(true)) <= My(f, 2) || My(f, 2) <= WinningRank()) return false;
    if (!FindLowestCdBeatingWinner(false)) return false;
    RecordCard(D, f, ChosenCardIdx);
    ChosenSuit = f.LedSuit;
    MarkChosenSuitForSeat();
    return true;
}

constexpr Rule kBelowBothRules[] = {
    PartnerJustUnderDummysMaster, TwoCardsOverDummysSecond, QueenDoubletonUnderAceKing,
    JackUnderKingTenAfterPreempt, CheapUnderDummysLowCards,
};

// After the search for the lowest card over the winner and the dummy's
// second card; `found` is its result.
bool WinOverDeclarer(bool& D, F& f, bool found)
{
    if (!found || PartnerWinningIn(f) || !LowWinnerFoundF) return false;
    SetCard(D, f, ChosenCardIdx);
    return true;
}

bool DummysMasterWillNotBeatCheaply(bool& D, F& f)
{
    if (Dum(f, 2) >= WinningRank() || !PartnerWinningIn(f) || !DummyHasMasterCard()) return false;
    Cheapest(D, f);
    return true;
}

bool DummysTouchingTopsCover(bool& D, F& f)
{
    if (!LowWinnerFoundF || !PartnerWinningIn(f) || !DummyHasMasterCard()) return false;
    const bool overSecond = WinningRank() > Dum(f, 2) && Dum(f, 2) != 0;
    const bool overThird = WinningRank() > Dum(f, 3) && Dum(f, 1) - 1 == Dum(f, 2) && Dum(f, 3) != 0;
    if (!overSecond && !overThird) return false;
    Cheapest(D, f);
    return true;
}

bool QueenUnderDummysKingAceOut(bool& D, F& f)
{
    if (Dum(f, 2) >= WinningRank() || !PartnerWinningIn(f) || Dum(f, 1) != kKing || My(f, 1) != kQueen) return false;
    if (LedPlayedRank(f, 1) > kKing || LedPlayedRank(f, 7) != 0) return false;
    Cheapest(D, f);
    return true;
}

bool SecondOverDummysEqualMaster(bool& D, F& f)
{
    if (!DummyHasMasterCard() || PartnerWinningIn(f)) return false;
    if (!AreRanksEquivalentWithDummy(Dum(f, 2), My(f, 1)) || !AreRanksEquivalentWithDummy(Dum(f, 1), Dum(f, 2)))
        return false;
    if (Dum(f, 4) == 0 || LedPlayedRank(f, 1) > kKing || LedPlayedRank(f, 7) != 0) return false;
    // A single card of the suit has no second card to play.
    if (My(f, 2) == 0) return false;
    SetCard(D, f, 2);
    return true;
}

template <std::size_t N>
bool RunRules(const Rule (&rules)[N], bool& D, F& f)
{
    for (Rule r : rules) {
        CurSuit = f.LedSuit;
        if (r(D, f)) return true;
    }
    return false;
}

} // namespace

bool DummyMasterCoversOwnTop(const TDefThirdFacts& f)
{
    if (!DummyHasMasterCard()) return false;
    const i32 my1 = MyRank(CurSuit, 1);
    const i32 my2 = MyRank(CurSuit, 2);
    const i32 dum1 = DumRank(f, CurSuit, 1);
    const i32 w = WinningCard.Rank;
    if (dum1 <= w) return false;
    if (my1 + 1 == dum1 && (my2 - 1 == w || my1 - 1 == w)) return true;
    return my1 - 3 == w && (IsRankPlayed(my1 - 1) || IsRankPlayed(my1 - 2));
}

bool DefThirdClosingTreeRest(bool& Decided, TDefThirdFacts& f)
{
    CurSuit = f.LedSuit;
    if (PartnerHoldsOverDummy(Decided, f) || LongMasterWithNineAndTenOut(Decided, f) ||
        LongMasterNoSuitToCash(Decided, f))
        return true;

    CurSuit = f.LedSuit;
    const bool overBoth = FindLowestCdBeatingWinnerAndDummy();
    if (overBoth && LowWinnerFoundF && Dum(f, 1) != 0) {
        Decided = true;
        if (RunRules(kOverBothRules, Decided, f)) return true;
        SetCard(Decided, f, ChosenCardIdx);
        return true;
    }

    if (RunRules(kBelowBothRules, Decided, f)) return true;
    CurSuit = f.LedSuit;
    const bool overSecond = FindLowestCdBeatingWinner(true);
    if (WinOverDeclarer(Decided, f, overSecond)) return true;
    constexpr Rule kLast[] = {DummysMasterWillNotBeatCheaply, DummysTouchingTopsCover, QueenUnderDummysKingAceOut,
                              SecondOverDummysEqualMaster};
    if (RunRules(kLast, Decided, f)) return true;
    Follow(Decided, f);
    return true;
}

} // namespace kestrix
