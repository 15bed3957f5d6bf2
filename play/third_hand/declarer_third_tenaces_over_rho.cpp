// The declarer's third-hand card to the dummy's lead, last stage, when the
// dummy's honour is not winning under a higher card: the declarer's tenace
// over the right-hand opponent's card, above all ace-queen with the king
// out: finesse, win with the top card and plan, or follow by the general
// rules; and every tenace under a master top card.
#include "play/following/entries.h"
#include "play/predicates/dummy_ruffs_or_opps_out.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_is_master_of_suit.h"
#include "play/third_hand/declarer_third_holding_groups.h"
#include "play/third_hand/declarer_third_terms.h"
#include "play/third_hand/find_short_akq_tripleton_suit.h"
#include "play/third_hand/singleton_to_ruff_not_master.h"
#include "play/third_hand/strong_trumps_short_led_suit.h"

namespace kestrix {

namespace {

using namespace declthird;

// No ruff to fear in suit u: notrump, the trumps drawn, or fewer than eight
// cards of it gone.
bool NoRuff(const F& f, i32 u) { return NotrumpPlay() || f.TrumpsCounted || Played(u, 8) == 0; }
bool AceQueen(const F& f) { return Own(f.LedSuit, 1) == kAce && Own(f.LedSuit, 2) == kQueen; }

bool AceOverRhoDummysSecondHigh(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!LowWinnerFoundF || !NoRuff(f, l) || DummyWins(f) || Own(l, 2) <= W() || Defeats()) return false;
    if (Dum(f, l, 2) < kJack || Own(l, 1) != kAce || RankAccountedFor(kKing)) return false;
    SlotRecorded(D, 2);
    return true;
}

bool AceQueenSevenCardSuitSolidTrumps(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (l == f.Trump || TrickMargin < 1 || !SuitContract || f.PlayedByMe > 2 || Played(l, 3) != 0) return false;
    if (!AceQueen(f) || RankAccountedFor(kKing) || Own(CurSuit, 3) != 0 || Dum(f, CurSuit, 1) > kNine) return false;
    if (f.CombinedLen != 7 || !SolidTrumps || SideTrumpLen < 9 || CanDrawTrumpsForLongSuit()) return false;
    CurCardIdx = 1;
    D = true;
    LeadPlan.DeclSuit = l;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = l;
    PlanActiveF = true;
    return true;
}

bool DoubletonAceDummyCanRuff(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!SuitContract || !LowWinnerFoundF || DummyWins(f) || Own(l, 3) != 0 || Defeats() || Own(l, 1) != kAce)
        return false;
    if (Dum(f, l, 1) != 0 || Dum(f, f.Trump, 1) == 0 || SideTrumpLen < 10 || RankAccountedFor(kKing) ||
        MakesContractWith(1))
        return false;
    FollowCardRules(D);
    return true;
}

bool DoubletonAceShortWeakSuit(bool& D, F& f)
{
    const i32 l = f.LedSuit, t = f.Trump;
    if (!LowWinnerFoundF || !SuitContract || Played(t, 1) != 0 || TrickMargin < 1 || f.TrumpsCounted) return false;
    if (ShortWeakSuit != CurSuit || CurSuit == t || Played(l, 3) != 0 || Own(l, 3) != 0 || Own(l, 2) == 0) return false;
    if (Defeats() || Own(l, 1) != kAce || RankAccountedFor(kKing) || MakesContractWith(1)) return false;
    if (!FindSideSuitPartnerVoid() || !HasMasterIn(ChosenSuit) || !HasTwoTopWinnersInChosenSuit()) return false;
    if (Dum(f, t, 1) != kAce || Dum(f, t, 2) < kJack || Own(t, 1) < kJack || Own(t, 2) == kKing) return false;
    CurCardIdx = 1;
    D = true;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool AceQueenDummyVoid(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!LowWinnerFoundF || TrickMargin < 1 || !SuitContract) return false;
    if (!(f.TrumpsCounted || (Played(l, 8) == 0 && !LhoOutOfSuit())) || DummyWins(f) || Dum(f, l, 1) != 0) return false;
    if (Dum(f, f.Trump, 1) == 0 || !(Defeats() || OppFirstBidByLHO()) || !AceQueen(f) || RankAccountedFor(kKing))
        return false;
    if (MakesContractWith(1)) return false;
    FollowCardRules(D);
    return true;
}

bool AceQueenEightOfTrumpsDrawing(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!LowWinnerFoundF || TrickMargin < 2 || f.PlayedByMe > 3 || IsGameReached() || !SuitContract || l != f.Trump)
        return false;
    if (Played(l, 4) == 0 || Played(l, 7) != 0 || Played(l, 1) < kTen || Played(l, 2) > kNine) return false;
    if (DummyWins(f) || Own(l, 3) <= W() || Own(l, 4) != kEight || Defeats() || !AceQueen(f) || SolidTrumps) return false;
    if (MakesContractWith(1) || Dum(f, f.Trump, 1) > kSeven || SideTrumpLen > 8) return false;
    SlotRecorded(D, 3);
    return true;
}

bool AceQueenFinesse(bool& D, F& f)
{
    const i32 l = f.LedSuit, t = f.Trump;
    if (!LowWinnerFoundF || TrickMargin < 1 || !NoRuff(f, l) || DummyWins(f) || Own(l, 2) <= W() || Defeats())
        return false;
    if (!AceQueen(f) || RankAccountedFor(kKing) || MakesContractWith(1)) return false;
    if (!(NotrumpPlay() || Dum(f, l, 1) != 0 || Dum(f, t, 1) == 0 || SideTrumpLen <= 10 || RankAccountedForInSuit(t, kAce) ||
          RankAccountedForInSuit(t, kKing) || ContractLevelChar() >= '6'))
        return false;
    SlotRecorded(D, 2);
    return true;
}

bool TopCardStrongTrumpsShortSuit(bool& D, F& f)
{
    if (!SuitContract || CurSuit == f.Trump || !StrongTrumpsShortLedSuit()) return false;
    SlotSet(D, 1);
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

// The slot to finesse with under a master top card.
i32 TenaceFinesseSlot(const F& f)
{
    const i32 l = f.LedSuit, t = f.Trump;
    if (SuitContract && f.TrumpsCounted && CurSuit != t && Own(l, 3) != 0 && Own(l, 2) >= kTen && RhoOutOfSuit() &&
        !RankAccountedFor(Own(l, 2) - 1) && Count() == 10)
        return Lowest();
    if (TrickMargin >= 2 && Own(l, 3) == Own(l, 1) - 4 && !RankAccountedFor(Own(l, 2) - 1) && f.CombinedLen <= 8) return 3;
    return 0;
}

// The opening leader's king of the short weak suit with the dummy's jack
// second: win the trump now and plan that suit.
bool OpeningKingOfShortWeakSuit(const F& f)
{
    const i32 u = OpeningLd.Suit;
    return ContractLevelChar() < '6' && TrickMargin > 0 && SuitContract && !FindShortAKQTripletonSuit() && SideTrumpLen > 9 &&
           HasMasterCard() && CurSuit == f.Trump && FindSuitToCash(f.Trump) == 0 && ShortWeakSuit > 0 &&
           u == ShortWeakSuit && LhoLetter() == OpeningLd.Leader && OpeningLd.Rank == kKing && Dum(f, u, 2) == kJack &&
           Played(u, 2) < kQueen && Own(u, 1) != 0 && Own(u, 1) < kJack && !PartnerLacksMasterOutside(u, false);
}

void TenaceFinesseCard(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (const i32 slot = TenaceFinesseSlot(f); slot != 0) {
        CurCardIdx = slot;
    } else if (DummyWins(f) && W() == Own(f.LedSuit, 2) - 1 && Own(f.LedSuit, 3) != 0 && Dum(f, f.LedSuit, 1) != 0) {
        PlayLowInLedSuit(D);
    } else if (OpeningKingOfShortWeakSuit(f)) {
        CurCardIdx = 1;
        LeadPlan.DeclSuit = ShortWeakSuit;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclMark = true;
        PlanHoldF = false;
    } else if ((DummyWins(f) || W() < Own(CurSuit, Lowest())) && AreRanksEquivalent(Own(CurSuit, 2), W())) {
        CurCardIdx = Lowest();
    } else if (ContractLevelChar() < '6' && SuitContract && !f.TrumpsCounted && SolidTrumps && CurSuit != t &&
               SingletonToRuffNotMaster() && SideTrumpLen == 8 && Dealt(t, 4) == 0 && Played(ChosenSuit, 10) != 0 &&
               PartnerLacksMasterOutside(t, false)) {
        CurCardIdx = 1;
    } else if (SuitContract && !f.TrumpsCounted && !SolidTrumps && CurSuit == t && f.PlayedByMe == 10 &&
               HoldsOnlyOneSuit() && ChosenSuit == t && RhoOutOfTrumps() && HasMasterCard() && WinnerMemo.Suit == t &&
               !WinnerMemo.Flag && OppsHoldTrumpCount(3) && !HasTwoTopWinners()) {
        CurCardIdx = 3;
    } else if (ContractLevelChar() < '6' && SuitContract && LowWinnerFoundF && !f.TrumpsCounted && CurSuit != t && HasMasterCard() &&
               !HasTwoTopWinners() && SideTrumpHonourCount() == 5 && RankAccountedForInSuit(t, kNine) &&
               Played(f.LedSuit, 3) == 0 && !RankAccountedFor(Own(1) - 1) && RankAccountedFor(Own(1) - 2) &&
               CombinedSuitLen() > 6 && PartnerLacksMasterOutside(t, false) && FindVoidSideSuit() &&
               FindSideSingleton() && !HasMasterIn(ChosenSuit) && OppsDefeatWith(4, false)) {
        CurCardIdx = 1;
        LeadPlan.DeclSuit = CurSuit;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclMark = true;
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
    } else {
        CurCardIdx = 2;
    }
    D = true;
    UpdateTrickWinner();
}

bool TenaceUnderMasterTop(bool& D, F& f)
{
    const i32 l = f.LedSuit, t = f.Trump;
    if (!(NotrumpPlay() || f.TrumpsCounted || (Played(l, 8) == 0 && (l == t || WinningCard.Suit != t))) || Defeats()) return false;
    if (W() >= Own(l, 2) || Own(l, 2) != Own(l, 1) - 2 || RankAccountedFor(Own(l, 1) - 1)) return false;
    if (!TopIsMasterOfSuit(l) || MakesContractWith(1)) return false;
    const bool finesse = (NotrumpPlay() || IsGameReached()) && !DummyRuffsOrOppsOut() && !MakesContractWith(1) &&
                         (NotrumpPlay() || Dum(f, l, 1) != 0 || Dum(f, t, 2) == 0);
    if (finesse) {
        TenaceFinesseCard(D, f);
    } else if (f.TrumpsCounted && HoldsOnlyOneSuit() && Count() == 12 && PartnerLacksMasterOutside(l, false) &&
               !Defeats()) {
        SlotRecorded(D, 2);
    } else if (f.PlayedByMe == 2 && LowWinnerFoundF && TrickMargin > 0 && SuitContract && PlanSuits[0] == CurSuit &&
               PlanActiveF && LeadPlan.DeclSuit == CurSuit && LeadPlan.DeclSeat == f.Partner &&
               Dealt(CurSuit, 3) != 0 && Dealt(CurSuit, 2) == kJack && CombinedSuitLen() == 5 &&
               !RankAccountedForInSuit(t, kAce) && SideTrumpHonourCount() == 4 && SideTrumpLen == 10 &&
               FindFreshSuitPartnerKQJ() && FindSharedSuitLackingMaster(false) && !Defeats()) {
        SlotRecorded(D, 2);
    } else {
        FollowCardRules(D);
    }
    return true;
}

constexpr Rule kRules[] = {
    AceOverRhoDummysSecondHigh, AceQueenSevenCardSuitSolidTrumps, DoubletonAceDummyCanRuff,
    DoubletonAceShortWeakSuit,  AceQueenDummyVoid,                AceQueenEightOfTrumpsDrawing,
    AceQueenFinesse,            TopCardStrongTrumpsShortSuit,     TenaceUnderMasterTop,
};

} // namespace

bool DeclarerThirdTenacesOverRho(bool& Decided, TFollowFacts& f)
{
    return RunRules(std::begin(kRules), std::end(kRules), Decided, f);
}

} // namespace kestrix
