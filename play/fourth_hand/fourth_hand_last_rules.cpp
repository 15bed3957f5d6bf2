// The fourth hand's last rules: the defenders' wins against dummy's long
// suits and a declarer out of side cards, the discards that keep a suit
// alive or set up partner's, the declaring side's drops and unblocks, and
// the top cards over a high card; then the cheapest card closes the chain.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/finesse.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/tenaces.h"
#include "play/fourth_hand/fourth_hand_tests.h"
#include "play/predicates/trick_one_tests.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool LeaderWinning() { return WinningCard.Seat == CurrentTrick[1].Seat; }
bool SeatMadeOpeningLead() { return OpeningLd.Seat == CurSeat; }
bool TrickOneWonBy(i32 seat) { return AllTricks.Winner[1] == seat; }

bool Decide(bool& Done, i32 suit, i32 slot)
{
    CurSuit = suit;
    CurCardIdx = slot;
    Done = true;
    return true;
}

// CurSeat's lowest card of `suit`, when it holds one.
bool LowestOf(bool& Done, i32 suit)
{
    CurSuit = suit;
    if (ChooseLowestInCurSuit() != 0) Done = true;
    return true;
}

bool DefenderWinsInDummysLongMajor(bool& Done, const F& f)
{
    if (!f.Defending || !SuitContract || !f.OppWinning() || f.LedSuit != F::DummyLong() || !IsMajorSuit(f.LedSuit)) return false;
    if (f.LedIsTrump() || DummyStartSuitLen() < 6) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DefenderWinsOverDummysVoidLongSuit(bool& Done, const F& f)
{
    if (!f.Defending || !SuitContract || !f.WinnerBelowOwnTop() || f.Dum(f.LedSuit, 1) != 0 || !f.OppWinning()) return false;
    if (!f.WinnerOfLed() || f.LedIsTrump() || DummyStartSuitLen() < 5) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DefenderWinsOverLeadersHonour(bool& Done, const F& f)
{
    if (!f.Defending || f.PlayedLed(4) != 0 || !f.OppWinning() || !SuitContract || !f.WinnerBelowOwnTop()) return false;
    if (WinningCard.Rank < kJack || !LeaderWinning() || !f.WinnerOfLed() || f.LedIsTrump() || DummyStartSuitLen() < 5)
        return false;
    if (HoldsAtLeast(CurSeat, f.LedSuit, 3)) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DefenderWinsAfterThirdHandDiscard(bool& Done, const F& f)
{
    const TCardRec& third = CurrentTrick[3];
    if (!SuitContract || !f.Defending || RhoOutOfTrumps() || third.Suit == f.Trump || third.Suit == f.LedSuit) return false;
    if (!f.OppWinning() || !f.WinnerBelowOwnTop() || f.LedIsTrump()) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DefenderWinsAgainstTrumpsOnly(bool& Done, const F& f)
{
    if (!SuitContract || !f.Defending || f.Dum(f.Trump, 1) != 0 || !HasMasterCard() || !PartnerShowedOutOfTrumps())
        return false;
    // Every trump still out is declarer's, and declarer holds nothing else.
    if (13 - (PlayedCount(true) + BidSeatTrumpLen()) != 12 - f.TricksDone) return false;
    return LowestWinnerOfLed(Done, f);
}

bool QueenThirdOnOpeningLead(bool& Done, const F& f)
{
    if (!SuitContract || f.TricksDone != 0 || f.LedIsTrump() || !HoldsExactly(CurSeat, f.LedSuit, 3)) return false;
    if (f.Led(1) != kQueen || WinningCard.Rank < kKing || !LeaderWinning()) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || !HoldsExactly(CurSeat, d, 2) || f.Own(d, 1) < kQueen || FindPartnerEntry(true)) return false;
    if (!AreRanksEquivalent(f.Led(1), f.PartLed(1))) return false;
    Decide(Done, f.LedSuit, 1);
    UpdateTrickWinner();
    return true;
}

bool DiscardFromOwnOpeningLeadSuit(bool& Done, const F& f)
{
    const i32 o = OpeningLd.Suit;
    if (!f.Defending || f.TricksDone < 2 || SuitContract || !f.VoidInLed() || !SeatMadeOpeningLead()) return false;
    if (!IsSuit(o) || PlayedRankOf(o, 5) != 0 || HasMasterIn(o) || F::Eval(o, 5) == 0 || F::Eval(o, 1) >= kQueen) return false;
    if (FindSuitToCash(o) == 0) return false;
    LowestOf(Done, o);
    AvoidSuit = o;
    return true;
}

bool RuffAfterSingletonOpeningLead(bool& Done, const F& f)
{
    const i32 o = OpeningLd.Suit, t = f.Trump;
    if (!SuitContract || !f.LedIsTrump() || f.PlayedTrump(4) != 0 || !SeatMadeOpeningLead() || !IsSuit(o)) return false;
    if (f.Own(o, 1) != 0 || F::Eval(o, 2) != 0 || F::Eval(t, 3) == 0 || F::Eval(t, 4) != 0) return false;
    FourthHandRuffRules(Done);
    return true;
}

bool DiscardTowardDummysAce(bool& Done, const F& f)
{
    const i32 e = f.EvalLongSuit;
    if (!f.Defending || SuitContract || !f.PartnerWinning() || !f.VoidInLed() || LongestSuitLen() < 5) return false;
    if (!IsSuit(e) || PlayedRankOf(e, 1) != 0 || F::Eval(e, 4) < kEight || F::Eval(e, 2) != kKing) return false;
    if (F::Eval(e, 4) >= f.Dum(e, 3) || !FindDummyAceSuit(f.Trump, true)) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) != 0 || f.Own(c, 1) == 0) return false;
    return LowestOf(Done, c);
}

bool WeakDefenderUnblocksQJT(bool& Done, const F& f)
{
    if (!f.Defending || SuitContract || ContractLevel() != 3 || !f.PartnerWinning() || !f.VoidInLed()) return false;
    if (FindSuitToCash(f.LedSuit) != 0 || !FindFreshQJTSuit(false)) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) != 0 || f.Own(c, 5) < kSeven || f.Dum(c, 1) > kNine || HCP >= 5) return false;
    Decide(Done, c, 1);
    LeadPlan.DefSuit = c;
    LeadPlan.DefSeat = f.Partner;
    LeadPlan.DefMark = false;
    PlanSuits[1] = c;
    AvoidSuit = c;
    return true;
}

bool DeclarerDropsJackUnderDummyQueen(bool& Done, const F& f)
{
    if (!SuitContract || f.Defending || f.LedIsTrump() || f.PlayedLed(4) != 0 || !f.Declaring) return false;
    if (f.Dum(f.LedSuit, 1) != kQueen || f.Led(1) != kJack || WinningCard.Rank < kKing || !f.OppWinning()) return false;
    if (F::Eval(f.LedSuit, 3) != 0) return false;
    return Decide(Done, f.LedSuit, 1);
}

bool DefenderReturnsPartnersLead(bool& Done, const F& f)
{
    if (f.TricksDone >= 5 || SuitContract || !f.Defending || !FindSideSuitDummyVoid()) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 8) == 0 || c != OpeningLd.Suit || OpeningLd.Seat != f.Partner) return false;
    if (TrickOneWonBy(f.Partner) || TrickOneWonBy(CurSeat) || AllTricks.Tricks[1][1].Rank > kNine) return false;
    if (f.Own(c, 1) == 0 || F::Eval(c, 4) != 0 || !f.WinnerBelowOwnTop()) return false;
    return LowestWinnerOfLed(Done, f);
}

bool DefenderMasterInLongCombinedSuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.Defending || !SuitContract || f.LedIsTrump() || !f.OppWinning() || f.TrumpWinning())
        return false;
    if (f.Dum(f.Trump, 1) != 0 || f.TrumpsCounted) return false;
    if (DummyStartSuitLen() + SuitLenOfCurSuit() < 9 || !HasMasterCard()) return false;
    return TopOfLed(Done, f);
}

bool DeclarerUnblocksForDummysSuit(bool& Done, const F& f)
{
    if (f.TricksDone != 0 || f.Defending || SuitContract || !f.OppWinning() || f.Dum(f.LedSuit, 1) >= f.Led(1)) return false;
    if (F::Eval(f.LedSuit, 3) == 0 || !HoldsAtLeast(f.Partner, f.LedSuit, 2) || f.Led(2) >= f.Dum(f.LedSuit, 1)) return false;
    const i32 d = F::DummyLong();
    if (d == 0 || d == f.LedSuit || !HoldsAtLeast(f.Partner, d, 4) || F::Eval(d, 4) != kTen || F::Eval(d, 1) != kAce)
        return false;
    if (!PartnerLacksMasterOutside(d, false)) return false;
    return Decide(Done, f.LedSuit, 1);
}

bool OpeningLeaderHonourContinued(bool& Done, const F& f)
{
    const i32 o = OpeningLd.Suit;
    if (!LowWinnerFoundF || f.TricksDone < 3 || !f.Defending || !SuitContract || !f.OppWinning()) return false;
    if (!f.WinnerBelowOwnTop() || !SeatMadeOpeningLead() || OpeningLd.Rank < kQueen || !IsSuit(o)) return false;
    if (!((f.Dum(o, 1) != 0 && f.Dum(o, 1) <= kNine) || f.Dum(f.Trump, 1) == 0)) return false;
    if (OpeningLd.Rank >= kAce || TrickOneWonBy(f.Partner)) return false;
    // Partner's first card in the suit asks for more: low, or with reverse
    // signals the six to the ten.
    const i32 first = FirstPlays[f.Partner][o][1].Rank;
    const bool asks = IsConvOn("RevSignF") ? first >= kSix && first <= kTen : first <= kFive;
    if (!asks) return false;
    return TopOfLed(Done, f);
}

bool DeclarerCashOutWhenPartnersSuitIsGood(bool& Done, const F& f)
{
    if (LowWinnerFoundF || f.Defending || SuitContract || !f.OppWinning() || f.Led(1) >= WinningCard.Rank) return false;
    if (!PartnerTopIsWinner(false) || HoldsAtLeast(CurSeat, f.LedSuit, 3) || HoldsAtLeast(f.Partner, f.LedSuit, 3))
        return false;
    if (f.PartLed(1) >= f.Led(1) || !FindVoidSideSuit() || !PartnerTopIsWinner(true)) return false;
    if (SideSuitLenOf(ChosenSuit) + PlayedCountChosen() != 13) return false;
    return Decide(Done, f.LedSuit, 1);
}

bool KeepTheTenAndPlanLedSuit(bool& Done, const F& f)
{
    if (ContractLevel() != 3 || f.TricksDone != 0 || SuitContract || TrickMargin <= 0 || !f.OppWinning()) return false;
    if (WinningCard.Rank != kAce || f.PartLed(1) >= f.Led(1) || f.Led(2) != kTen || f.PartLed(1) != kJack) return false;
    if (HoldsAtLeast(f.Partner, f.LedSuit, 3) || HoldsAtLeast(CurSeat, f.LedSuit, 4) || CurrentTrick[1].Rank > kFive)
        return false;
    if (LosingTricksX2() < 12 || !FindSecondTouchSuit()) return false;
    Decide(Done, f.LedSuit, 1);
    // The defenders' half of the plan, whichever side the seat is on.
    LeadPlan.DefSuit = f.LedSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = false;
    return true;
}

bool TopOverJackOrHigher(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !SuitContract || !f.OppWinning() || WinningCard.Rank < kJack || !f.WinnerBelowOwnTop())
        return false;
    if (f.Defending && f.LedIsTrump() && HasMasterTrump() && !HoldsExactly(CurSeat, f.Trump, 1) &&
        PartnerShowedOutOfTrumps())
        return false;
    return TopOfLed(Done, f);
}

bool DiscardFromTwoSuitedHand(bool& Done, const F& f)
{
    if (!(!SuitContract || (f.TrumpsCounted && !f.HoldsTrump())) || !f.VoidInLed()) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 s = FindSuitToCash(f.LedSuit);
    if (!IsSuit(s) || SideSuitLenOf(s) + PlayedCountOf(s) < 12) return false;
    CurSuit = s == a && !OppsOutOfLedSuit() ? b : a;
    CurCardIdx = BidLetter == DummyLetter ? CountedSuitLen(true) : BidSeatCurSuitLen();
    Done = true;
    return true;
}

bool QueenOverPartnersTenForDummysSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || SuitContract || f.TricksDone != 0 || ContractLevel() != 3 || !f.OppWinning()) return false;
    if (WinningCard.Rank != kAce || f.Led(2) != kQueen || !HoldsAtLeast(CurSeat, f.LedSuit, 3) || f.Led(3) > kSix)
        return false;
    if (f.PartLed(1) < kTen || !HoldsAtLeast(f.Partner, f.LedSuit, 3) || !PartnerLacksMasterOutside(f.LedSuit, false))
        return false;
    const i32 d = F::DummyLong();
    if (d == 0 || !HoldsAtLeast(f.Partner, d, 5) || f.Part(d, 3) != kTen || !HoldsExactly(CurSeat, d, 2) ||
        f.Own(d, 2) != kKing)
        return false;
    return TopOfLed(Done, f);
}

bool NotrumpSlamDefenderTops(bool& Done, const F& f)
{
    if (SuitContract || !f.Defending || ContractLevel() != 6 || !f.OppWinning() || !f.WinnerBelowOwnTop()) return false;
    return TopOfLed(Done, f);
}

} // namespace

bool FourthLastRules(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        DefenderWinsInDummysLongMajor,    DefenderWinsOverDummysVoidLongSuit, DefenderWinsOverLeadersHonour,
        DefenderWinsAfterThirdHandDiscard, DefenderWinsAgainstTrumpsOnly,     QueenThirdOnOpeningLead,
        DiscardFromOwnOpeningLeadSuit,    RuffAfterSingletonOpeningLead,      DiscardTowardDummysAce,
        WeakDefenderUnblocksQJT,          DeclarerDropsJackUnderDummyQueen,   DefenderReturnsPartnersLead,
        DefenderMasterInLongCombinedSuit, DeclarerUnblocksForDummysSuit,      OpeningLeaderHonourContinued,
        DeclarerCashOutWhenPartnersSuitIsGood, KeepTheTenAndPlanLedSuit,      TopOverJackOrHigher,
        DiscardFromTwoSuitedHand,         QueenOverPartnersTenForDummysSuit,  NotrumpSlamDefenderTops};
    if (TryFourthRules(Done, f, kRules)) return true;
    // No rule fired: the cheapest card that does the work.
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

} // namespace kestrix
