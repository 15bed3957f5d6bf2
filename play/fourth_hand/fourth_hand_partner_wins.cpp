// The fourth hand over partner's trick, the later rules: releasing a top
// card for dummy's long suit, taking over in two-suited endings, a
// defender's Rule of Eleven and suit-preference card, the slam holdings,
// and at the end the cheapest card whenever partner is winning.
#include "core/auction_position.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/suit_lead_services.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool DealtExactly(i32 suit, i32 n) { return F::Eval(suit, n) != 0 && F::Eval(suit, n + 1) == 0; }

bool ReleaseAceForDummySuit(bool& Done, const F& f)
{
    if (SuitContract || f.TricksDone != 0 || !f.PartnerWinning()) return false;
    if (F::Eval(f.LedSuit, 1) != kAce || F::Eval(f.LedSuit, 2) != kJack || F::Eval(f.LedSuit, 3) == 0 ||
        F::Eval(f.LedSuit, 3) >= f.PartLed(1))
        return false;
    const i32 d = F::DummyLong();
    if (!HoldsAtLeast(f.Partner, f.LedSuit, 2) || d == 0 || !HoldsAtLeast(f.Partner, d, 5) || f.Part(d, 3) < kTen)
        return false;
    if (SideSuitLenOf(d) < 7 || FindPartnerEntry(false)) return false;
    return TopOfLed(Done, f);
}

bool TakeOverWithOneSuitLeft(bool& Done, const F& f)
{
    if (f.Defending || !(!SuitContract || (f.TrumpsCounted && !f.LedIsTrump())) || !f.PartnerWinning()) return false;
    if (!HasMasterCard() || f.VoidInLed() || f.PartLed(1) == 0 || HasTwoTopWinners() || !PartnerTopIsWinner(false))
        return false;
    if (!HoldsOnlyOneSuit() || !PartnerHasTwoSuitsNoTrump() || PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    return TopOfLed(Done, f);
}

bool NotrumpMasterWithPartnerOut(bool& Done, const F& f)
{
    if (f.Defending || SuitContract || !HasMasterCard() || !f.WinnerBelowOwnTop() || f.PartLed(1) != 0) return false;
    if (FindSuitToCash(f.LedSuit) != 0 || OppsOutOfLedSuit() || HasTwoTopWinners() || !PartnerHasTwoSuitsNoTrump())
        return false;
    if (!FindPartnerEntry(true) || PartnerLacksMasterOutside(ChosenSuit, false) || !OppsDefeatWith(1, false)) return false;
    return TopOfLed(Done, f);
}

bool DefenderRuleOfElevenAfterStayman(bool& Done, const F& f)
{
    const i32 o = OpeningLd.Suit;
    if (!f.Defending || f.TricksDone != 1 || ContractLevel() != 3 || f.LedSuit == o) return false;
    if ((o != kSpades && o != kHearts) || SuitContract || !f.WinnerBelowOwnTop() || OpeningLd.Rank > kEight) return false;
    if (OpeningLd.Seat != f.Partner || f.Own(o, 1) <= OpeningLd.Rank || !OppUsedStayman()) return false;
    if (CurSeatSuitLenOf(o) + DummyStartSuitLenOf(o) >= 7 || !RuleOfElevenPlacesCards()) return false;
    return TopOfLed(Done, f);
}

bool SlamTopFromFittingHonours(bool& Done, const F& f)
{
    if (f.Defending || !SuitContract || ContractLevel() != 6 || !f.PartnerWinning()) return false;
    if (CurrentTrick[1].Rank < kJack || f.Led(1) < kJack || F::Eval(f.LedSuit, 4) != 0 || f.Led(2) < kEight) return false;
    if (f.PartLed(2) < kEight || SideDealtTopHonours(f.LedSuit, false) || CombinedSuitLen() != 6 || SideTrumpLen != 9)
        return false;
    if (F::Eval(f.Trump, 4) != kJack || !FindLoneMasterSuit() || !FindSolidMidFitSuit()) return false;
    if (F::Eval(ChosenSuit, 3) != 0) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    // The top card replaces the routine's choice; the winner stays as set.
    CurCardIdx = 1;
    return true;
}

bool DeclarerKingOverPartnerQueen(bool& Done, const F& f)
{
    if (f.Defending || f.TricksDone >= 5 || !f.Declaring || SuitContract || !f.PartnerWinning()) return false;
    if (f.Led(1) != kKing || f.PartLed(1) != kQueen || f.PlayedLed(4) != 0) return false;
    if (!(DealtExactly(f.LedSuit, 2) || DealtExactly(f.LedSuit, 3)) || f.PartLed(2) != kJack) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || !HoldsAtLeast(f.Partner, d, 5) || f.Part(d, 4) != kTen) return false;
    if (RankAccountedForInSuit(d, kAce) || FindPartnerEntry(false)) return false;
    return TopOfLed(Done, f);
}

bool TwoSuitedEndingMasters(bool& Done, const F& f)
{
    if (!f.WinnerBelowOwnTop() || !f.PartnerWinning()) return false;
    if (SuitContract && f.TrumpWinning() && !f.LedIsTrump()) return false;
    const i32 only = PartnerOnlySuit();
    if (!IsSuit(only) || f.Own(only, 1) != 0) return false;
    if (!PartnerLacksMasterOutside(only, false)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (a != f.LedSuit && b != f.LedSuit)) return false;
    if (!HasMasterIn(a) || !HasMasterIn(b)) return false;
    return TopOfLed(Done, f);
}

bool ThreeNotrumpUnblockForDummy(bool& Done, const F& f)
{
    if (f.Defending || f.TricksDone != 0 || SuitContract || ContractLevel() != 3 || f.PartLed(2) < kTen) return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 3) || !f.WinnerBelowOwnTop()) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || d == f.LedSuit || !HoldsAtLeast(f.Partner, d, 5) || f.Part(d, 4) < kNine) return false;
    if (f.Own(d, 1) < kNine || !HoldsAtLeast(CurSeat, d, 2) || SideDealtTopHonours(d, true)) return false;
    if (!PartnerLacksMasterOutside(d, false)) return false;
    return TopOfLed(Done, f);
}

// The suit a defender signals for: one of ace-king-queen, else ace-king,
// neither the suit led nor trumps, where dummy holds two or more; else an
// unmarked side ace outside the suit led where dummy holds a card.
bool FindSuitToSignalFor(const F& f)
{
    const auto topsFit = [&f] {
        return ChosenSuit != f.LedSuit && ChosenSuit != f.Trump && HoldsAtLeast(f.Dummy, ChosenSuit, 2);
    };
    if (FindAKQSuit() && topsFit()) return true;
    if (FindAKSuit() && topsFit()) return true;
    return UnmarkedSideAceSuit() && ChosenSuit != f.LedSuit && HoldsAtLeast(f.Dummy, ChosenSuit, 1);
}

bool DefenderSuitPreferenceCard(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !f.Defending || f.TricksDone >= 5 || !SuitContract || f.LedIsTrump()) return false;
    if (!f.PartnerWinning() || f.PlayedLed(7) == 0 || f.Led(1) >= WinningCard.Rank) return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 2) || !FindSuitToSignalFor(f)) return false;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    CurSuit = f.LedSuit;
    if (SuitToLetter(ChosenSuit) > SuitToLetter(f.LedSuit)) {
        // A high card asks for the higher suit; it cannot beat partner's.
        CurCardIdx = 1;
        Done = true;
    } else {
        PlayLowInLedSuit(Done);
    }
    return true;
}

bool AceOverQueenForOvercalledSuit(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || SuitContract || !f.PartnerWinning() || f.Led(1) != kAce || f.PartLed(1) != kQueen) return false;
    if (!DealtExactly(f.LedSuit, 3)) return false;
    if (SideOvercaller() != PartnerLetter() || CombinedSuitLen() != 6) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || !HoldsAtLeast(f.Partner, d, 6) || !HoldsExactly(CurSeat, d, 1) || PlayedRankOf(d, 1) != 0) return false;
    if (!IsOneOfTopFiveOut(f.LedSuit) || !SideDealtTopHonours(d, true)) return false;
    if (PartnerLacksMasterOutside(f.LedSuit, true) || !IsChosenSuitSideLong() || !IsPassedHand() || !LhoIsPassedHand())
        return false;
    TCallRec bid{' ', ' ', ' '};
    OppSecondBid(bid);
    if (bid.By != ' ') return false;
    TopOfLed(Done, f);
    PlanSuits[0] = d;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    PlanActiveF = true;
    PlanRecFlag = true;
    return true;
}

bool TopWhenSideLacksTopTrump(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || !SuitContract || f.LedIsTrump() || !f.PartnerWinning() || f.VoidInLed()) return false;
    if (PartnerWinsTrick() || !SideDealtTopHonours(f.LedSuit, false)) return false;
    if (RankAccountedForInSuit(f.Trump, kAce) || RankAccountedForInSuit(f.Trump, kKing)) return false;
    return TopOfLed(Done, f);
}

bool ThreeNotrumpShortAce(bool& Done, const F& f)
{
    if (SuitContract || ContractLevel() != 3 || f.TricksDone != 0 || !f.PartnerWinning() || f.Led(1) != kAce) return false;
    if (f.PartLed(2) < kTen || HoldsAtLeast(f.Partner, f.LedSuit, 3) || RankAccountedFor(kKing)) return false;
    if (f.PlayedLed(1) < kTen || !DealtExactly(f.LedSuit, 3) || F::Eval(f.LedSuit, 2) >= kTen) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || !HoldsAtLeast(f.Partner, d, 6) || !IsOneOfTopFiveOut(d) || CountHonourTricks() >= 9) return false;
    if (!PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    return TopOfLed(Done, f);
}

bool ThreeNotrumpAceOverHonour(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || SuitContract || ContractLevel() != 3 || !f.PartnerWinning() || !f.LedSuitSideLong) return false;
    if (f.Led(1) != kAce || f.PartLed(1) < kJack || f.PartLed(2) >= kTen) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || f.Part(d, 4) != kNine || F::Eval(d, 1) < kJack || F::Eval(d, 3) != 0) return false;
    if (!IsOneOfTopFiveOut(d) || !PartnerLacksMasterOutside(d, false)) return false;
    return TopOfLed(Done, f);
}

bool ThreeNotrumpUnblockAceKing(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || SuitContract || ContractLevel() != 3 || !f.PartnerWinning() || !f.LedSuitSideLong) return false;
    if (f.Led(2) != kKing || f.PartLed(2) < kTen || HoldsAtLeast(f.Partner, f.LedSuit, 3)) return false;
    if (!PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || d == f.LedSuit || !SideDealtTopHonours(d, false) || !HoldsAtLeast(f.Partner, d, 4)) return false;
    if (F::Eval(d, 3) != 0 || F::Eval(d, 2) != kKing || CountHonourTricks() >= 9) return false;
    TopOfLed(Done, f);
    PlanSuits[0] = d;
    PlanActiveF = true;
    return true;
}

bool UnblockDoubletonUnderThreeHonours(bool& Done, const F& f)
{
    if (!f.PartnerWinning() || f.PlayedLed(4) != 0 || !HoldsExactly(CurSeat, f.LedSuit, 2)) return false;
    if (f.Led(1) < kQueen || f.PartLed(3) < kJack) return false;
    return TopOfLed(Done, f);
}

bool SlamAceOverKingTowardShortSuit(bool& Done, const F& f)
{
    const i32 t = f.Trump, w = ShortWeakSuit;
    if (f.Defending || !f.PartnerWinning() || WinningCard.Rank != kKing || f.Led(1) != kAce || f.TricksDone != 3)
        return false;
    if (PlanKeepF || !SuitContract || f.TrumpsCounted || PlanSuits[0] != 0 || SideTrumpLen != 9) return false;
    if (SideTrumpHonourCount() != 2 || !HoldsAtLeast(f.Partner, t, 3) || f.LedIsTrump() || !IsSuit(w)) return false;
    if (!HoldsAtLeast(CurSeat, t, 2) || F::Eval(t, 4) != 0 || f.Part(t, 1) != kQueen || !HoldsAtLeast(f.Partner, t, 4))
        return false;
    if (f.Own(t, 1) >= kJack || ContractLevel() != 6 || OpeningLd.Suit != w) return false;
    if (f.Own(w, 1) == 0 || f.Part(w, 1) != 0 || HasMasterIn(w) || DummyShape.LongSuit != t) return false;
    if (!PartnerTrumpsAndOneSuit(ChosenSuit) || CountSideNinesUp(ChosenSuit) != 6 || !RhoOutOfTrumps()) return false;
    TopOfLed(Done, f);
    PlanLeaderSeat = CurSeat;
    return true;
}

bool CheapestWhilePartnerWins(bool& Done, const F& f)
{
    if (!f.PartnerWinning() || f.VoidInLed()) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

} // namespace

bool FourthOvertakePartnerLater(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        ReleaseAceForDummySuit,        TakeOverWithOneSuitLeft,      NotrumpMasterWithPartnerOut,
        DefenderRuleOfElevenAfterStayman, SlamTopFromFittingHonours, DeclarerKingOverPartnerQueen,
        TwoSuitedEndingMasters,        ThreeNotrumpUnblockForDummy,  DefenderSuitPreferenceCard,
        AceOverQueenForOvercalledSuit, TopWhenSideLacksTopTrump,     ThreeNotrumpShortAce,
        ThreeNotrumpAceOverHonour,     ThreeNotrumpUnblockAceKing,   UnblockDoubletonUnderThreeHonours,
        SlamAceOverKingTowardShortSuit, CheapestWhilePartnerWins};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
