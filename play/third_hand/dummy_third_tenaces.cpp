// Dummy's third hand after the declarer's lead, after the slam block: a
// second trump toward a planned ruff, the run of dummy's notrump long suit,
// and the tenace group, where dummy's top two cards lie three ranks apart.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/following/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

bool SecondTrumpTowardPlannedRuff(bool& Done, const F& f)
{
    const i32 p = PlanSuits[0];
    if (!Prefs.Advanced || !LowWinnerFoundF || ContractLevel() != 6 || !HoldsAtLeast(CurSeat, f.LedSuit, 2)) return false;
    if (p <= 0 || p == f.Trump || f.Own(p, 1) != kJack || !HoldsAtLeast(CurSeat, p, 2) || f.Decl(p, 1) != 0) return false;
    if (!LedIsTrump(f) || SideTrumpLen < 10 || !f.Beats(D(f, 2)) || D(f, 2) < kNine) return false;
    if (OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !FindSideSingleton()) return false;
    const i32 ch = ChosenSuit;
    if (f.Decl(ch, 1) == 0 || f.Decl(ch, 1) >= f.Own(ch, 1) || HasMasterIn(ch) || LeadPlan.DeclSuit != p) return false;
    return DecideAndUpdate(Done, 2);
}

bool RunNotrumpLongSuit(bool& Done, const F& f)
{
    if (SuitContract || PlanSuits[0] != f.LedSuit || Pl(f, 6) == 0 || f.LedSuit != DummyShape.LongSuit) return false;
    if (!HasMasterCard() || !NoWinnersOutsideLedSuit(false)) return false;
    FollowCardRules(Done);
    return true;
}

bool TenaceGuard(const F& f)
{
    const bool margin = TrickMargin > 0 && IsGameReached();
    const bool earlyPartScore = !SuitContract && !IsGameReached() && f.TricksDone < 5;
    if (!margin && !earlyPartScore) return false;
    if (!LowWinnerFoundF || KingDoubletonAceOut() || f.DeclWinning()) return false;
    if (D(f, 2) == 0 || D(f, 1) != D(f, 2) + 3 || RankPlayedInCurSuit(D(f, 1) - 2)) return false;
    if (P(f, 1) == D(f, 1) - 2) return false;
    return !SuitContract || !LhoShowedOutOfSuit() || f.TrumpsCounted;
}

i32 ThirdJustAboveSecondHand(const F& f)
{
    if (SuitContract && !f.TrumpsCounted) return 0;
    if (D(f, 3) != SecondCardOfTrick().Rank + 1 || SecondCardOfTrick().Suit != f.LedSuit || D(f, 3) < kNine) return 0;
    WinnerMemo = TWinnerMemoRec{CurSeat, CurSuit, false};
    return 3;
}

i32 KingOverTenInLongTrumps(const F& f)
{
    const i32 w = WinningCard.Rank;
    if (SideTrumpLen < 9 || !LedIsTrump(f) || D(f, 2) != kTen || D(f, 1) < kKing) return 0;
    return w >= kJack && w <= kKing && Pl(f, 2) >= kJack ? 1 : 0;
}

i32 WinWhileContractAtRisk(const F& f)
{
    if (OppsDefeatWith(1, false)) {
        if (TrickMargin <= 1 || SuitContract || ContractLevel() < 6 || Pl(f, 8) != 0 || !f.Beats(D(f, 2)) ||
            LhoShowedOutOfSuit() || !MasterTenaceOneOut())
            return 1;
        CurSuit = f.LedSuit;
    }
    if (SuitContract && D(f, 1) >= kKing && HoldsExactly(CurSeat, f.LedSuit, 2) && P(f, 1) >= kKing &&
        HoldsAtLeast(f.Partner, f.LedSuit, 2) && f.HoldsTrump())
        return 1;
    return 0;
}

i32 SideHoldsTopTrumps(bool& Done, const F& f)
{
    return SideTrumpLen >= 9 && LedIsTrump(f) && SideHoldsAKQ(false, Done) ? 1 : 0;
}

i32 TopJustAboveWinner(const F& f) { return D(f, 1) == WinningCard.Rank + 1 ? 1 : 0; }

i32 AceWithNinesThird(const F& f) { return D(f, 1) == kAce && D(f, 3) >= kNine && P(f, 3) >= kNine ? 3 : 0; }

i32 LongNotrumpSuitNearlyRun(const F& f)
{
    if (SuitContract || Pl(f, 6) == 0 || f.LedSuit != DummyShape.LongSuit || F::Dealt(f.LedSuit, 6) == 0) return 0;
    if (!HasMasterCard() || F::SeenOf(f.LedSuit) < 11 || !f.Beats(D(f, 2))) return 0;
    return FindSuitToCash(f.LedSuit) == 0 ? 2 : 0;
}

i32 AceJackNineOverLowCards(const F& f)
{
    if (D(f, 1) != kAce || D(f, 2) != kJack || D(f, 3) != kNine || Pl(f, 3) != 0) return 0;
    return P(f, 1) <= kNine && HoldsAtLeast(f.Partner, f.LedSuit, 2) ? 3 : 0;
}

i32 OtherTopHonourFell(const F& f)
{
    if (D(f, 1) < kJack || P(f, 1) < kJack || !f.Beats(D(f, 1))) return 0;
    const i32 w = WinningCard.Rank;
    if (Pl(f, 1) == kAce && w != kAce && !RankAccountedFor(kKing)) return 1;
    return Pl(f, 1) == kKing && w != kKing && !RankAccountedFor(kAce) ? 1 : 0;
}

i32 KeepAceInLongNotrumpSuit(const F& f)
{
    if (ContractLevel() >= 6 || SuitContract || Pl(f, 3) != 0 || SecondCardOfTrick().Suit != f.LedSuit) return 0;
    if (CombinedSuitLen() < 8 || f.LedSuit != DummyShape.LongSuit || !HoldsAtLeast(CurSeat, f.LedSuit, 5)) return 0;
    if (D(f, 2) < kJack || D(f, 1) != kAce) return 0;
    return FindSuitToCash(f.LedSuit) == 0 ? 3 : 0;
}

i32 BothKingHighQueenOut(const F& f)
{
    if (D(f, 1) < kKing || P(f, 1) < kKing || !HoldsAtLeast(f.Partner, f.LedSuit, 2)) return 0;
    if (P(f, HeldCount(f.Partner, f.LedSuit)) > kNine) return 0;
    if (WinningCard.Rank == kQueen || RankAccountedFor(kQueen) || OppFirstBidByRHO()) return 0;
    return 1;
}

i32 AceJackOppositeLowDoubleton(const F& f)
{
    if (SuitContract || Pl(f, 6) != 0 || D(f, 1) != kAce || D(f, 2) != kJack || F::Dealt(f.LedSuit, 5) == 0) return 0;
    if (P(f, 1) > kNine || !HoldsExactly(f.Partner, f.LedSuit, 2) || WinningCard.Rank >= kJack) return 0;
    if (RankAccountedFor(kQueen) || RankAccountedFor(kKing) || OppFirstBidByLHO()) return 0;
    return 1;
}

i32 AceOfLongSideSuitToCash(const F& f)
{
    if (ContractLevel() >= 6 || f.TricksDone >= 4 || !SuitContract || !SolidTrumps || LedIsTrump(f)) return 0;
    if (Pl(f, 3) != 0 || D(f, 1) != kAce || f.LedSuit != DummyShape.LongSuit || F::Dealt(f.LedSuit, 6) == 0) return 0;
    if (!HoldsExactly(f.Partner, f.LedSuit, 1) || P(f, 1) >= kQueen) return 0;
    const i32 x = FindSuitToCash(f.LedSuit);
    return x > 0 && x != f.Trump ? 1 : 0;
}

i32 TwoSuitedAfterPreempt(const F& f)
{
    if (!OppFirstBidByRHO()) return 0;
    if (LevelOf(f.OppsFirstBid) < 4 && !(PartnerLetter() == PreemptBidder && OppMadeTakeoutDbl())) return 0;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (f.LedSuit != a && f.LedSuit != b)) return 0;
    auto high = [&](i32 s) {
        return f.Own(s, 1) >= kQueen && f.Decl(s, 1) >= kQueen && HoldsAtLeast(CurSeat, s, 2) &&
               !RankAccountedForInSuit(s, kAce);
    };
    return high(a) || high(b) ? 1 : 0;
}

i32 MasterWithDeclarerOut(const F& f)
{
    if (!SuitContract || LedIsTrump(f) || OppOutOfCurSuit() || P(f, 1) != 0 || !HasMasterCard()) return 0;
    return OppsDefeatWith(1, false) ? 0 : 1;
}

i32 LastOutstandingCard(const F& f)
{
    if (!HasMasterCard() || P(f, 1) != 0 || DummySuitLenOf(f.LedSuit) + PlayedCount(false) != 12) return 0;
    return FindSuitToCash(f.LedSuit) == 0 ? 1 : 0;
}

i32 MasterTrumpOneOut(const F& f)
{
    if (SideTrumpLen < 9 || !LedIsTrump(f) || !HasMasterCard() || F::SeenOf(f.LedSuit) != 12) return 0;
    return !OppsDefeatWith(1, false) && !LhoOutOfTrumps() ? 1 : 0;
}

i32 TenaceCard(bool& Done, const F& f)
{
    using Rule = i32 (*)(const F&);
    const Rule before[] = {ThirdJustAboveSecondHand, KingOverTenInLongTrumps, WinWhileContractAtRisk};
    const Rule after[] = {TopJustAboveWinner,         AceWithNinesThird,      LongNotrumpSuitNearlyRun,
                          AceJackNineOverLowCards,    OtherTopHonourFell,     KeepAceInLongNotrumpSuit,
                          BothKingHighQueenOut,       AceJackOppositeLowDoubleton, AceOfLongSideSuitToCash,
                          TwoSuitedAfterPreempt,      MasterWithDeclarerOut,  LastOutstandingCard,
                          MasterTrumpOneOut};
    for (Rule r : before) {
        CurSuit = f.LedSuit;
        if (const i32 s = r(f)) return s;
    }
    CurSuit = f.LedSuit;
    if (const i32 s = SideHoldsTopTrumps(Done, f)) return s;
    for (Rule r : after) {
        CurSuit = f.LedSuit;
        if (const i32 s = r(f)) return s;
    }
    return 2;
}

} // namespace

bool DummyThirdTenaceRules(bool& Done, const DummyThirdFacts& f)
{
    if (SecondTrumpTowardPlannedRuff(Done, f) || RunNotrumpLongSuit(Done, f)) return true;
    if (!TenaceGuard(f)) return false;
    const i32 slot = TenaceCard(Done, f);
    CurSuit = f.LedSuit;
    return DecideAsWinner(Done, slot);
}

} // namespace kestrix
