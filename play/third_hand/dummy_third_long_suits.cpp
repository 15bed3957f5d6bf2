// Dummy's third hand after the declarer's lead, before the main block:
// king-jack holdings in long notrump suits, the ace-queen over the
// declarer's ten, the side's marked long suit, a ruff when dummy is void,
// and the ace-queen over a missing king.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/third_hand_positions.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

i32 CountedM()
{
    return PartnerSuitLenCounted(false) + CountedSuitLen(true);
}

// The opening-lead suit is out of both hands and nearly gone, dummy's long
// suit already runs with its masters: the rule that would develop it more
// slowly stands aside.
bool LongSuitAlreadyRuns(const F& f, i32 dealtLen, bool early)
{
    const i32 ol = OpeningLd.Suit;
    if (!IsSuit(ol) || f.Own(ol, 1) != 0 || f.Decl(ol, 1) != 0 || F::Played(ol, 11) != 0) return false;
    if (early && f.TricksDone >= 5) return false;
    return f.OppWinning() && F::Dealt(f.LedSuit, dealtLen) != 0 && CombinedSuitLen() >= 9 && HasMasterCard() &&
           HasTwoTopWinners();
}

bool KingJackHoldingOpen()
{
    return Prefs.Advanced && LowWinnerFoundF && !OppsDefeatWith(1, false) && !OppOutOfCurSuit();
}

bool NineFromKingJackNine(bool& Done, const F& f)
{
    if (!KingJackHoldingOpen() || SuitContract || LongSuitAlreadyRuns(f, 7, true)) return false;
    if (D(f, 2) != kKing || D(f, 3) != kJack || D(f, 4) != kNine || F::Dealt(f.LedSuit, 7) == 0) return false;
    if (P(f, 1) == kQueen || Pl(f, 1) == kQueen || Pl(f, 2) == 0 || CountedM() < 8) return false;
    return DecideAsWinner(Done, 4);
}

bool LowFromKingJackInLongFit(bool& Done, const F& f)
{
    if (!KingJackHoldingOpen()) return false;
    const bool nt = !SuitContract && !LongSuitAlreadyRuns(f, 6, false);
    const bool suit = SuitContract && (f.TrumpsCounted || LedIsTrump(f));
    if (!nt && !suit) return false;
    if (D(f, 2) != kKing || D(f, 3) != kJack || P(f, 1) == kQueen || Pl(f, 1) == kQueen) return false;
    if (f.TricksDone >= 5 || CountedM() < 8) return false;
    PlanSuits[0] = f.LedSuit;
    if (ChooseLowestInCurSuit() == 0) return true;
    return DecideCard(Done, CurCardIdx);
}

bool QueenOverDeclarersTen(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || TrickMargin <= 0 || OppsDefeatWith(1, false) || !f.OppWinning()) return false;
    if (SuitContract && !f.TrumpsCounted) return false;
    if (D(f, 1) != kAce || D(f, 2) != kQueen || P(f, 1) != kTen || !f.Beats(D(f, 2))) return false;
    return DecideAsWinner(Done, 2);
}

bool MarkedLongSuitLed(const F& f)
{
    return f.OppWinning() && !f.LedSuitSideLong && LongestMarkedSuit() == f.LedSuit && CurrentTrick[1].Rank < kJack;
}

bool TopUnderDeclarersKing(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || TrickMargin <= 0 || !HoldsAtLeast(f.Partner, f.LedSuit, 2)) return false;
    if (P(f, 1) != kKing || !MarkedLongSuitLed(f) || D(f, 2) != kQueen) return false;
    return DecideAndUpdate(Done, 1);
}

bool MarkedSuitWithAceGone(const F& f)
{
    return LowWinnerFoundF && RankAccountedFor(kAce) && HoldsAtLeast(CurSeat, f.LedSuit, 2) && MarkedLongSuitLed(f);
}

bool FollowInMarkedSuitNearlyRun(bool& Done, const F& f)
{
    if (!MarkedSuitWithAceGone(f) || !HasTwoTopWinners() || SeenN(f) < 12) return false;
    FollowCardRules(Done);
    return true;
}

// The third card from ace-queen-ten over declarer's low cards, when the
// side's long notrump suit is running and a suit to cash is ready.
bool ThirdFromAceQueenTenForLongSuit(const F& f)
{
    if (SuitContract || D(f, 1) != kAce || D(f, 2) != kQueen || D(f, 3) != kTen || P(f, 1) > kNine) return false;
    if (F::Dealt(f.LedSuit, 4) != 0 || Pl(f, 3) != 0 || WinningCard.Rank > kNine) return false;
    const i32 ls = LongSuitNT;
    if (ls <= 0 || F::Played(ls, 8) != 0 || !OppOutOfSuitOf(ls) || CombinedSuitLenOf(ls) < 9) return false;
    if (OppFirstBidByLHO() || !FindVoidSideSuit()) return false;
    const i32 x = FindSuitToCash(f.LedSuit);
    return x > 0 && HoldsAtLeast(CurSeat, x, 2) && f.Decl(x, 2) >= kQueen;
}

bool SecondInMarkedSuit(bool& Done, const F& f)
{
    if (!MarkedSuitWithAceGone(f) || D(f, 2) == WinningCard.Rank - 1) return false;
    if (!HoldsAtLeast(f.Partner, f.LedSuit, 2) && P(f, 1) > D(f, 1)) return false;
    if (f.Beats(P(f, 1)) && !HoldsAtLeast(f.Partner, f.LedSuit, 3) && PartnerTopIsWinner(false) &&
        AreRanksEquivalent(P(f, 1), D(f, 1)))
        return false;
    const bool ntOrOut = !SuitContract || f.TrumpsCounted;
    if (ntOrOut && CurrentTrick[2].Suit == f.LedSuit && !LhoShowedOutOfSuit() && SeenN(f) >= 12 &&
        !OppsDefeatWith(1, false))
        return false;
    if (Prefs.Advanced && !SuitContract && TopCardScore <= 7 && ContractLevel() == 3 &&
        f.LedSuit == DummyShape.LongSuit && HoldsAtLeast(CurSeat, f.LedSuit, 4) && P(f, 1) == 0 &&
        DummySuitLenOf(f.LedSuit) + PlayedCount(false) >= 11 && !OppOutOfCurSuit() && FindSuitToCash(f.LedSuit) == 0)
        return false;
    Done = true;
    CurCardIdx = ThirdFromAceQueenTenForLongSuit(f) ? 3 : 2;
    CurSuit = f.LedSuit;
    UpdateTrickWinner();
    return true;
}

bool RuffWhenDummyVoid(bool& Done, const F& f)
{
    if (!SuitContract || (f.Trump != 0 && WinningCard.Suit == f.Trump) || D(f, 1) != 0 || !f.HoldsTrump()) return false;
    if (!LowWinnerFoundF || !f.OppWinning()) return false;
    ChooseRuffRules(Done);
    return true;
}

bool SecondFromKingDoubleton(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !KingDoubletonAceOut() || SeenN(f) != 11 || !f.OppWinning() || !f.Beats(D(f, 2)))
        return false;
    return DecideAndUpdate(Done, 2);
}

bool CheapestTrumpAfterRhosDouble(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || !LedIsTrump(f) || F::Played(t, 4) != 0 || !SuitContract || !SolidTrumps) return false;
    if (SideTrumpLen > 8 || !IsTrumpSideLongSuit() || f.Own(t, 3) >= kNine || f.Decl(t, 2) >= kNine) return false;
    if (!OppMadeTakeoutDbl() || !RhoFirstCallBlankStrain() || TrumpJ109Accounted()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

} // namespace

bool AceQueenOverMissingKing(const DummyThirdFacts& f)
{
    if (!LowWinnerFoundF || RankAccountedFor(kKing) || LdToPartnerF || OppsDefeatWith(1, false)) return false;
    if (SuitContract && !f.TrumpsCounted) return false;
    if (f.Led(1) != kAce) return false;
    const i32 d2 = f.Led(2);
    if (d2 != kQueen && !(d2 == kJack && f.Decl(f.LedSuit, 1) == kQueen)) return false;
    return f.Beats(d2);
}

bool DummyThirdLongSuitRules(bool& Done, const DummyThirdFacts& f)
{
    if (NineFromKingJackNine(Done, f) || LowFromKingJackInLongFit(Done, f) || QueenOverDeclarersTen(Done, f) ||
        TopUnderDeclarersKing(Done, f) || FollowInMarkedSuitNearlyRun(Done, f) || SecondInMarkedSuit(Done, f) ||
        RuffWhenDummyVoid(Done, f) || SecondFromKingDoubleton(Done, f) || CheapestTrumpAfterRhosDouble(Done, f))
        return true;
    CurSuit = f.LedSuit;
    if (AceQueenOverMissingKing(f) && SecondRunMeetsPartnerWinner()) {
        CurSuit = f.LedSuit;
        PlayLowInLedSuit(Done);
        return true;
    }
    return false;
}

} // namespace kestrix
