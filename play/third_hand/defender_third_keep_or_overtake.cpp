// The defender's third-hand card, the first half of its closing rules:
// keeping or overtaking partner's card, unblocking, the count signal, a
// switch to a cashing ace, and winning over the dummy with the second card
// or the top. The first rule that holds ends the chain.
#include <cstddef>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/dummy_holding_services.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/defender_third_terms.h"

namespace kestrix {

namespace {

using F = TDefThirdFacts;
using def_third::Dum;
using def_third::My;

i32 DumTrump(const F& f) { return IsSuit(f.Trump) ? DumRank(f, f.Trump, 1) : 0; }
bool DummyCannotRuff(const F& f) { return NotrumpPlay() || DumTrump(f) == 0; }
// A suit other than the one led where CurSeat's top card is the master.
bool CashSuit(const F& f) { return FindSuitToCash(f.LedSuit) != 0; }
bool IOpenedThisSuit(const F& f) { return OpeningLd.Leader == BidLetter && OpeningLd.Suit == f.LedSuit; }
bool PartnerOpenedBidding(const F& f) { return PartnerLetter() == f.OwnFirstBid.By; }

void PlanTheSuit(const F& f)
{
    PlanSuits[1] = f.LedSuit;
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
}

// The second card, set as the trick's winner, with the suit noted.
void SecondCardWithPlan(bool& D, const F& f)
{
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    D = true;
    CurCardIdx = 2;
    SetWinningCard();
}

enum class Act { None, Follow, Cheapest, Lowest, Done };
using Rule = Act (*)(bool&, F&);

Act KeepTenDoubletonInPartnersSuit(bool&, F& f)
{
    if (!PartnerWinningIn(f) || LedPlayedRank(f, 6) == 0 || !NotrumpOrTrumpsCounted(f) || f.LedSuit != OpeningLd.Suit || !PartnerOpenedBidding(f))
        return Act::None;
    if (WinningRank() < kTen || !HasMasterCard() || My(f, 1) < kTen || My(f, 2) > kNine || My(f, 3) != 0) return Act::None;
    return Act::Follow;
}

Act OvertakeWhenDeclarerOut(bool&, F& f)
{
    if (!PartnerWinningIn(f) || !NotrumpOrTrumpsCounted(f) || !LowWinnerFoundF || WinningRank() >= My(f, 1) || Dum(f, 1) == 0 || Dum(f, 1) >= My(f, 2))
        return Act::None;
    CurSuit = f.LedSuit;
    if (CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false) != 13 || !RhoOutOfSuit()) return Act::None;
    return Act::Lowest;
}

Act OvertakeToLeadPartnersSuit(bool&, F& f)
{
    if (!PartnerHoldsAgainstDummy() || WinningRank() > kJack) return Act::None;
    const i32 p = PartnerSuitSlot();
    if (!IsSuit(p) || MyRank(p, 1) == 0 || PlayedRankOf(p, 1) != 0 || My(f, 1) <= WinningRank()) return Act::None;
    return Act::Lowest;
}

Act UnblockOverPlayedQueen(bool&, F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || !PartnerWinningIn(f) || !LowWinnerFoundF || WinningRank() < kQueen || LedPlayedRank(f, 2) != kQueen || LedPlayedRank(f, 7) != 0)
        return Act::None;
    if (My(f, 1) < kKing || Dum(f, 2) != 0 || Dum(f, 1) > kNine || LedDealtRank(f, 4) < kSeven || LedDealtRank(f, 5) == 0)
        return Act::None;
    if (Dum(f, 1) >= My(f, 2) || !CashSuit(f)) return Act::None;
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    return Act::Lowest;
}

Act KingNineEightOverPartnersJack(bool&, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe != 1 || !PartnerWinningIn(f) || WinningRank() != kJack || !LowWinnerFoundF || My(f, 1) != kKing) return Act::None;
    if (LedPlayedRank(f, 1) != kAce || LedPlayedRank(f, 3) < kTen || OpeningLd.Leader != BidLetter) return Act::None;
    if (LedDealtRank(f, 5) == 0 || LedDealtRank(f, 2) != kNine || LedDealtRank(f, 3) != kEight || !CashSuit(f)) return Act::None;
    if (DummyStartSuitLen() != 2) return Act::None;
    PlanTheSuit(f);
    return Act::Lowest;
}

Act QueenTenEightOverPartnersJack(bool&, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe != 1 || !PartnerWinningIn(f) || !LowWinnerFoundF) return Act::None;
    if (My(f, 1) != kQueen || My(f, 2) != kTen || My(f, 3) < kEight || LedDealtRank(f, 5) == 0 || LedPlayedRank(f, 1) != kAce)
        return Act::None;
    if (OpeningLd.Leader != BidLetter || WinningRank() != kJack || Dum(f, 2) != 0 || Dum(f, 1) > kNine || !CashSuit(f))
        return Act::None;
    PlanTheSuit(f);
    return Act::Lowest;
}

Act KingOverJackAfterAce(bool&, F& f)
{
    if (!PartnerWinningIn(f) || f.PlayedByMe <= 0 || f.PlayedByMe > 13 || LedPlayedRank(f, 7) != 0 || WinningRank() != kJack || !LowWinnerFoundF)
        return Act::None;
    if (My(f, 1) != kKing || LedDealtRank(f, 5) != 0 || Dum(f, 2) == 0 || DummyStartSuitLen() >= 4) return Act::None;
    if (AllTricks.Tricks[f.PlayedByMe][1].Rank != kAce) return Act::None;
    PlanTheSuit(f);
    return Act::Lowest;
}

Act SplitTenNineAtLowNotrump(bool&, F& f)
{
    if (ContractLevelChar() >= '4' || !NotrumpPlay() || f.PlayedByMe != 1 || !PartnerWinningIn(f) || !LowWinnerFoundF) return Act::None;
    const bool split = (Dum(f, 1) == kTen && LedPlayedRank(f, 3) == kNine) || (Dum(f, 1) == kNine && LedPlayedRank(f, 3) == kTen);
    if (!split || My(f, 2) != kEight || My(f, 3) != kSeven || LedDealtRank(f, 5) == 0 || !CashSuit(f)) return Act::None;
    PlanTheSuit(f);
    return Act::Lowest;
}

Act TouchPartnersCardEarly(bool&, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe >= 3 || ContractLevelChar() >= '6' || !PartnerWinningIn(f) || !LowWinnerFoundF || My(f, 1) != WinningRank() + 1)
        return Act::None;
    if (LedPlayedRank(f, 2) < kJack || LedPlayedRank(f, 6) == 0) return Act::None;
    if (!(My(f, 2) == kEight || (My(f, 2) == kNine && My(f, 3) == kSeven && Dum(f, 1) == kEight))) return Act::None;
    if (LedDealtRank(f, 5) == 0) return Act::None;
    CurSuit = f.LedSuit;
    return DummyTopBelowWinner() && CashSuit(f) ? Act::Follow : Act::None;
}

Act AceTenNineOverPartnersKing(bool&, F& f)
{
    if (!Prefs.Advanced || f.PlayedByMe != 1 || !NotrumpPlay() || !PartnerWinningIn(f) || WinningRank() != kKing || !LowWinnerFoundF) return Act::None;
    if (My(f, 1) != kAce || LedDealtRank(f, 5) == 0 || LedDealtRank(f, 2) != kTen || Dum(f, 1) <= My(f, 2)) return Act::None;
    if (Dum(f, 3) == 0 || My(f, 3) <= Dum(f, 3)) return Act::None;
    if (!(My(f, 3) == kNine || (My(f, 3) >= kEight && IsRankAt(false, 2, kNine)))) return Act::None;
    if (!IOpenedThisSuit(f) || OpeningLd.Rank > kFive || AllTricks.Tricks[1][3].Rank < kQueen || !CashSuit(f))
        return Act::None;
    return Act::Follow;
}

Act CheapJustAbovePartner(bool&, F& f)
{
    return PartnerWinningIn(f) && LowWinnerFoundF && My(f, 1) == WinningRank() + 1 ? Act::Cheapest : Act::None;
}

Act KeepTenDoubletonUnderPartnersCard(bool&, F& f)
{
    if (!PartnerWinningIn(f) || f.PlayedByMe >= 5 || f.LedSuit != OpeningLd.Suit || !PartnerOpenedBidding(f) || WinningRank() < kTen)
        return Act::None;
    if (LowWinnerFoundF || !DummyTopBelowWinner()) return Act::None;
    return My(f, 1) >= kTen && My(f, 2) <= kNine && My(f, 3) == 0 ? Act::Follow : Act::None;
}

Act DoubletonJustBelowPartner(bool&, F& f)
{
    if (!PartnerWinningIn(f) || LowWinnerFoundF || !DummyTopBelowWinner() || WinningRank() < kQueen || My(f, 1) != WinningRank() - 1 || My(f, 3) != 0)
        return Act::None;
    if (!DummyCannotRuff(f)) return Act::None;
    return My(f, 1) != kQueen || LedPlayedRank(f, 2) != kKing ? Act::Follow : Act::None;
}

Act FollowUpLowOpeningLead(bool&, F& f)
{
    if (Prefs.Basic || !PartnerWinningIn(f) || LowWinnerFoundF || PartnerWinsTrick()) return Act::None;
    if (!IOpenedThisSuit(f) || OpeningLd.Rank >= kSeven || My(f, 2) == 0 || My(f, 1) >= WinningRank() || My(f, 1) < kTen)
        return Act::None;
    CurSuit = f.LedSuit;
    return DummyTopBelowWinner() ? Act::Follow : Act::None;
}

Act CountAfterHonourLead(bool& D, F& f)
{
    if (f.PlayedByMe != 1 || ContractLevelChar() >= '6' || My(f, 1) == 0 || !IOpenedThisSuit(f) || OpeningLd.Rank < kJack)
        return Act::None;
    if (!PartnerWinningIn(f) || LowWinnerFoundF || !DummyTopBelowWinner()) return Act::None;
    CurSuit = f.LedSuit;
    GiveCountSignal(D);
    return Act::Done;
}

Act ThreeSmallDealt(bool&, F& f)
{
    return LedDealtRank(f, 1) <= kNine && LedDealtRank(f, 3) != 0 && LedDealtRank(f, 4) == 0 && My(f, 1) != 0 ? Act::Follow : Act::None;
}

void CashAceOrReturn(bool& D, const F& f)
{
    DefCashAceOrReturnLead(D);
    CurSuit = f.LedSuit;
    PreferLowInLedSuit(D);
}

Act SwitchToAceWhenSuitIsDone(bool& D, F& f)
{
    if (!NotrumpPlay() || My(f, 2) == 0 || !PartnerWinningIn(f) || !DummyTopBelowWinner()) return Act::None;
    CurSuit = f.LedSuit;
    if (PlayedCount(false) + BidSeatCurSuitLen() != 13 || !FindAceSuitToCash(f.LedSuit)) return Act::None;
    CashAceOrReturn(D, f);
    return Act::Done;
}

Act SwitchAfterPartnersAceKing(bool& D, F& f)
{
    if (!SuitContract || f.Trump == f.LedSuit || My(f, 1) == 0 || !PartnerWinningIn(f) || WinningRank() != kKing) return Act::None;
    if (LeadCard.Rank != kAce || LeadCard.Suit != f.LedSuit || !DummyTopBelowWinner()) return Act::None;
    if (!FindAceSuitToCash(f.LedSuit)) return Act::None;
    CashAceOrReturn(D, f);
    return Act::Done;
}

Act CheapWhilePartnerHolds(bool&, F& f)
{
    return PartnerWinningIn(f) && !LowWinnerFoundF && DummyTopBelowWinner() ? Act::Cheapest : Act::None;
}

constexpr Rule kFirstRules[] = {
    KeepTenDoubletonInPartnersSuit, OvertakeWhenDeclarerOut,    OvertakeToLeadPartnersSuit,
    UnblockOverPlayedQueen,         KingNineEightOverPartnersJack, QueenTenEightOverPartnersJack,
    KingOverJackAfterAce,           SplitTenNineAtLowNotrump,   TouchPartnersCardEarly,
    AceTenNineOverPartnersKing,     CheapJustAbovePartner,      KeepTenDoubletonUnderPartnersCard,
    DoubletonJustBelowPartner,      FollowUpLowOpeningLead,     CountAfterHonourLead,
    ThreeSmallDealt,                SwitchToAceWhenSuitIsDone,  SwitchAfterPartnersAceKing,
    CheapWhilePartnerHolds,
};

// ---- After the lowest card over partner's and the dummy's is found ----

Act CheapJustBelowPartner(bool&, F& f)
{
    return PartnerWinningIn(f) && My(f, 1) == WinningRank() - 1 && My(f, 2) != 0 ? Act::Cheapest : Act::None;
}

Act CheapOverPartnersTenAfterQueenLead(bool&, F& f)
{
    if (f.PlayedByMe != 1 || !PartnerWinningIn(f) || WinningRank() != kTen || LedDealtRank(f, 3) != kJack || !IOpenedThisSuit(f)) return Act::None;
    if (OpeningLd.Rank != kQueen || WinningRank() >= My(f, 2) || !LowWinnerFoundF || Dum(f, 1) != 0 || !NotrumpPlay()) return Act::None;
    return Act::Cheapest;
}

Act UnblockSecondDummyVoid(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || WinningRank() >= My(f, 2) || !LowWinnerFoundF || Dum(f, 1) != 0 || !DummyCannotRuff(f)) return Act::None;
    SecondCardWithPlan(D, f);
    return Act::Done;
}

Act CheapDummyVoidNoRuff(bool&, F& f)
{
    return PartnerWinningIn(f) && Dum(f, 1) == 0 && DummyCannotRuff(f) ? Act::Cheapest : Act::None;
}

Act SecondCardAgainstMinorAndNotrump(bool& D, F& f)
{
    if (!NotrumpPlay() || !IsMajorSuit(f.LedSuit) || My(f, 2) < kTen || My(f, 2) <= WinningRank()) return Act::None;
    if (LedDealtRank(f, 4) == 0 || LedDealtRank(f, 3) > kEight || LedDealtRank(f, 5) != 0 || PartnerWinningIn(f) || CurrentTrick[1].Rank >= kSeven)
        return Act::None;
    if (Dum(f, 1) != 0 || LedPlayedRank(f, 2) < kTen || LedPlayedRank(f, 7) != 0 || LedPlayedRank(f, 6) == 0) return Act::None;
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain > 'd') return Act::None;
    TCallRec second = kEmptyCall;
    OppSecondBid(second);
    if (second.Strain != 't' || !HasMasterCard()) return Act::None;
    LeadPlan.DefMark = false;
    SecondCardWithPlan(D, f);
    return Act::Done;
}

Act LowestWinnerDummyVoid(bool&, F& f)
{
    return !PartnerWinningIn(f) && Dum(f, 1) == 0 && DummyCannotRuff(f) ? Act::Lowest : Act::None;
}

Act CheapWhenBeaten(bool&, F& f) { return My(f, 1) < WinningRank() ? Act::Cheapest : Act::None; }

Act CheapUnderDummysSingleton(bool&, F& f)
{
    return Dum(f, 2) == 0 && Dum(f, 1) != 0 && My(f, 1) < Dum(f, 1) ? Act::Cheapest : Act::None;
}

Act FollowDoubletonWithLongTrumps(bool&, F& f)
{
    if (!Prefs.Advanced || !SuitContract || !LowWinnerFoundF || MyRank(f.Trump, 4) == 0 || My(f, 3) != 0) return Act::None;
    return My(f, 1) != 0 && Dum(f, 1) > My(f, 1) ? Act::Follow : Act::None;
}

Act FollowKingDoubletonUnderQueen(bool&, F& f)
{
    if (!LowWinnerFoundF || f.Trump == f.LedSuit || My(f, 1) != kKing || My(f, 2) == 0 || My(f, 3) != 0) return Act::None;
    return LedPlayedRank(f, 4) == 0 && Dum(f, 1) == kQueen ? Act::Follow : Act::None;
}

Act WinWithLongTrumpsBehind(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || !LowWinnerFoundF || MyRank(f.Trump, 4) == 0 || My(f, 1) == 0) return Act::None;
    CurSuit = f.LedSuit;
    CurCardIdx = 1;
    if (LedPlayedRank(f, 3) == 0 && WinningRank() < My(f, 3) && My(f, 2) == kQueen && Dum(f, 3) != 0) CurCardIdx = 3;
    UpdateTrickWinner();
    D = true;
    return Act::Done;
}

Act CheapAceQueenOverLowDummy(bool&, F& f)
{
    if (!PartnerWinningIn(f) || My(f, 3) == kTen || !(WinningRank() == kJack || IsRankPlayed(kJack)) || Dum(f, 1) >= WinningRank()) return Act::None;
    if (My(f, 1) != kAce || My(f, 2) != kQueen) return Act::None;
    return (LedPlayedRank(f, 7) == 0 && Dum(f, 2) != 0) || (LedPlayedRank(f, 3) == 0 && Dum(f, 3) != 0) ? Act::Cheapest : Act::None;
}

Act QueenFromAceQueenEarly(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe > 2 || !PartnerWinningIn(f) || WinningRank() < kNine || WinningRank() == kKing) return Act::None;
    if (My(f, 1) != kAce || My(f, 2) != kQueen || Dum(f, 1) == kKing || Dum(f, 2) == 0) return Act::None;
    SecondCardWithPlan(D, f);
    return Act::Done;
}

Act HoldLongSuitAfterLowLead(bool& D, F& f)
{
    if (!NotrumpPlay() || OpeningLd.Leader != BidLetter || OpeningLd.Rank >= kSeven) return Act::None;
    if (LedPlayedRank(f, 6) == 0 || LedPlayedRank(f, 7) != 0 || LedDealtRank(f, 2) < kTen || LedDealtRank(f, 5) == 0 || Dum(f, 2) != 0)
        return Act::None;
    CurSuit = f.LedSuit;
    if (!PartnerHoldsAgainstDummy() || !CashSuit(f)) return Act::None;
    // CurCardIdx still holds the lowest card above partner's and the
    // dummy's (or the top) from the search made before these rules.
    const i32 fallback = CurCardIdx;
    D = true;
    LeadPlan.DefMark = true;
    CurSuit = f.LedSuit;
    if (WinningRank() < My(f, 2)) {
        CurCardIdx = 2;
    } else if (My(f, 1) == kAce && My(f, 2) <= kTen && LedDealtRank(f, 5) != 0 && Dum(f, 1) <= kTen && LedPlayedRank(f, 2) >= kJack &&
               LedPlayedRank(f, 7) == 0) {
        CurCardIdx = BidSeatCurSuitLen();
    } else if (My(f, 1) == kAce) {
        CurCardIdx = 1;
        LeadPlan.DefMark = false;
    } else {
        CurCardIdx = fallback;
    }
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    SetWinningCard();
    return Act::Done;
}

constexpr Rule kLaterRules[] = {
    CheapJustBelowPartner,          CheapOverPartnersTenAfterQueenLead, UnblockSecondDummyVoid,
    CheapDummyVoidNoRuff,           SecondCardAgainstMinorAndNotrump,  LowestWinnerDummyVoid,
    CheapWhenBeaten,                CheapUnderDummysSingleton,         FollowDoubletonWithLongTrumps,
    FollowKingDoubletonUnderQueen,  WinWithLongTrumpsBehind,           CheapAceQueenOverLowDummy,
    QueenFromAceQueenEarly,         HoldLongSuitAfterLowLead,
};

template <std::size_t N>
bool RunRules(const Rule (&rules)[N], bool& D, F& f)
{
    for (Rule r : rules) {
        CurSuit = f.LedSuit;
        const Act a = r(D, f);
        if (a == Act::None) continue;
        CurSuit = f.LedSuit;
        if (a == Act::Follow) FollowCardRules(D);
        else if (a == Act::Cheapest) PlayLowInLedSuit(D);
        else if (a == Act::Lowest) PlayLowestWinningCd(D);
        return true;
    }
    return false;
}

} // namespace

bool DefThirdClosingTree(bool& Decided, TDefThirdFacts& f)
{
    if (RunRules(kFirstRules, Decided, f)) return true;
    CurSuit = f.LedSuit;
    FindLowestCdBeatingWinnerAndDummy();
    if (RunRules(kLaterRules, Decided, f)) return true;
    CurSuit = f.LedSuit;
    return DefThirdClosingTreeRest(Decided, f);
}

} // namespace kestrix
