// The last stretch of the defender's lead rules: leads that count on
// partner's honour play, the group for a dummy that still holds trumps
// (keep the defence's tricks, attack the dummy's long suit or its masters),
// the switches to a suit the dummy is void in with no trumps left, the
// closing exits, and the last correction that keeps the defence off the
// dummy's long suit. Undecided, CurSuit is the last trick's suit again.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/defence_leads/entries.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/discards/entries.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/declarer_rho.h"
#include "play/predicates/defence_holding_tests.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/defender_switch_finders.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"

namespace kestrix {

namespace {

using Facts = const ConcludeFacts;

using namespace conclude;

// Partner's first card of `s` asked the leader to stop: with reverse
// signals six to jack, else six or lower.
bool PartnerDiscouragedIn(Facts& f, i32 s)
{
    const i32 r = PartnerCard(f, s, 1);
    if (r == 0) return false;
    return ReverseSignalsOn() ? r >= kSix && r <= kJack : r <= kSix;
}

// Partner's honour played second-high under the dummy's queen in a suit
// declarer bid: on through the queen, from the top with an honour.
bool ThroughDummyQueenAfterPartnerHonour(bool& Done, Facts& f)
{
    const i32 cs = CurSuit;
    if (TrumpsAllAccounted() || !IsSuit(cs) || cs == f.Trumps || SeatIsDeclRho() || !OwnHoldsAtLeast(cs, 1) ||
        DealtRankOf(cs, 1) < kJack || DummyRank(cs, 1) != kQueen || PlayedCards[cs][2].Seat != f.Partner ||
        PlayedRankOf(cs, 2) < kJack || !DeclarerShowedSuit(cs) || !NoOppOutOf(cs))
        return false;
    if (OwnRankInCurSuit(1) >= kJack) {
        if (!LeadTopOf(cs, Done)) return false;
        LeadPlan.DefSuit = cs;
        LeadPlan.DefSeat = CurSeat;
        return true;
    }
    return LowOrTopInCurSuit(Done);
}

// Partner's two led early with few trumps in hand: back to the opening suit.
bool BackToPartnersTwo(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!BelowSixLevel() || f.Played >= 5 || PlayedAtLeast(f.Trumps, 5) || DealtCountOf(f.Trumps) > 2 || !PartnerLed(f) ||
        OpeningLd.Rank != kTwo || !OwnHoldsAtLeast(os, 1) || !DummyHoldsSuit(os) || PlayedAtLeast(os, 5) ||
        !NoOppOutOf(os))
        return false;
    return LeadLowestOf(os, Done);
}

// Not on declarer's right: low in the last trick's suit when it is the
// dummy's long suit and only the leader and the dummy hold it, else
// through the dummy's weak suit (CurSuit stays on it).
bool ThroughDummyFromLeft(bool& Done, Facts& f)
{
    if (SeatIsDeclRho()) return false;
    const i32 lw = f.LastWin, w = f.DummyWeak;
    if (f.Played < 5 && BelowSixLevel() && !f.TrumpsDone && !PartnerShowedOutOfTrumps() && DummyHasTrumps() &&
        OwnHoldsAtLeast(lw, 1) && PlayedAtLeast(lw, 4) && PlayedRankOf(lw, 4) >= kTen && lw != f.Trumps &&
        lw == DummyLongest() && DummyRank(lw, 1) >= kTen && w != 0 && w != lw &&
        OwnHeld(lw) + PlayedCountOf(lw) + DummySuitLenOf(lw) == 13)
        return LeadLowestOf(lw, Done);
    if (w == 0) return false;
    CurSuit = w;
    if (f.Trick(2) && w != OpeningLd.Suit && PartnerLed(f) && OpeningLd.Rank <= kFour && OwnHoldsAtLeast(w, 4) &&
        OwnRank(w, 1) == kQueen && (OwnRank(w, 2) == kTen || OwnRank(w, 2) == kJack))
        return DecideHeldSlot(w, OwnRank(w, 2) == kTen ? 2 : 1, Done);
    if (DealtCountOf(w) <= 2 && OwnHoldsAtLeast(w, 1) && DummyHoldsSuit(w)) return LeadTopOf(w, Done);
    if (w != f.Trumps && HasMasterIn(w) && DummyHoldsSuit(w) && NoOppOutOf(w) && DecideOwnTopOfCurSuit(Done)) return true;
    return LowOrTopInCurSuit(Done);
}

// The dummy ruffs the last trick's suit: the discard choice names the lead.
bool DiscardChoiceWhenDummyRuffs(bool& Done, Facts& f)
{
    if (DummySuitLenOf(f.LastWin) != 0 || !DummyHasTrumps() || !ChooseDiscard()) return false;
    Done = true;
    return true;
}

// Trick 2 with a suit to keep off: an unled king with the ace out.
bool UnledKingWithAceOut(bool& Done, Facts& f)
{
    if (!f.Trick(2) || AvoidSuit == 0 || AvoidSuit == f.Trumps || SeatIsDeclRho() || !FindUnledKingSuitAceOut())
        return false;
    return DecideHeldTop(Done);
}

// Not on declarer's right: an unbid suit through the dummy's ace.
bool UnbidThroughDummyAce(bool& Done, Facts&)
{
    if (SeatIsDeclRho() || !UnbidSuitThroughDummyAce()) return false;
    return DecideHeldTop(Done);
}

// Later, an unled ace in a suit short all round: cash it.
bool CashUnledAce(bool& Done, Facts& f)
{
    if (f.Played <= 3 || f.TrumpsDone || !FindUnledAceSuit()) return false;
    const i32 s = ChosenSuit;
    if (!DummyHoldsSuit(s) || !NoOppOutOf(s) || s == AvoidSuit || s == f.Avoided || s == f.Trumps || SeatIsDeclRho() ||
        !IsSuitLedMarked() || AceOverDummyHonourLongSuit())
        return false;
    const i32 n = PlayedCountOf(s) + CurSeatSuitLenOf(s) + DummySuitLenOf(s);
    if (n != 10 && n != 11) return false;
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

// Not on declarer's right: a low card in a suit not yet marked led.
bool LowInUnmarkedSuit(bool& Done, Facts& f)
{
    if (ChooseLowestCard(false) == 0 || CurSuit == AvoidSuit || CurSuit == f.Avoided || CurSuit == f.Trumps ||
        SeatIsDeclRho() || IsSuitLedMarked() || AceOverDummyHonourLongSuit())
        return false;
    Done = true;
    return true;
}

// Trick 4 after partner's ace lead: low in the leader's five-card suit
// where the king has fallen.
bool LowInFiveCardSuitAfterKing(bool& Done, Facts& f)
{
    const i32 cs = CurSuit, os = OpeningLd.Suit;
    if (cs == f.Trumps || DealtCountOf(f.Trumps) > 2 || PlayedAtLeast(f.Trumps, 1) || !DummyHoldsSuit(cs) || !f.Trick(4) ||
        AvoidSuit == os || cs == f.Avoided || cs == os || !PartnerLed(f) || OpeningLd.Rank != kAce ||
        PlayedRankOf(cs, 2) != kKing || DealtCountOf(cs) != 5 || !NoOppOutOf(cs) || ChooseLowestCard(false) == 0)
        return false;
    Done = true;
    return true;
}

// ---- The dummy still holds trumps ----

// Every suit marked led: attack the dummy's long suit, or cash the side's
// long master the dummy is void in.
void AllSuitsMarkedLed(bool& Done, Facts& f)
{
    const i32 l = DummyLongest();
    CurSuit = l;
    if (l != 0 && ContractLevelBelow('4') && OwnRank(l, 1) > DummyRank(l, 2) && OwnHoldsAtLeast(f.Trumps, 2)) {
        const i32 m = LongestSideLongSuit(false);
        if (IsSuit(m) && !DummyHoldsSuit(m) && HasMasterIn(m) && LeadTopOf(m, Done)) {
            PlanSuits[1] = m;
            return;
        }
    }
    if (l != 0 && l != f.Trumps && LowOrTopInCurSuit(Done)) return;
    CurSuit = f.LastWin;
}

// How a sub-rule of the dummy-trump group ends: on to the next, or the
// group ends (decided or not).
enum class Step { Next, End };

Step OtherMajorAfterStayman(bool& Done, Facts& f)
{
    if ((f.Trumps != kSpades && f.Trumps != kHearts) || !OppUsedStayman()) return Step::Next;
    const i32 m = LetterToSuit(OtherMajor());
    if (!IsSuit(m) || !OwnHoldsAtLeast(m, 1) || OwnRank(m, 1) == kAce || RankPlayedIn(m, kAce) || !DummyHoldsSuit(m) ||
        DummyRank(m, 1) <= OwnRank(m, 1))
        return Step::Next;
    return LeadTopOf(m, Done) ? Step::End : Step::Next;
}

Step OnAfterPartnersReverseCount(bool& Done, Facts& f)
{
    const i32 cs = CurSuit, p1 = PartnerCard(f, cs, 1), p2 = PartnerCard(f, cs, 2);
    if (!f.Trick(3) || PlayedRankOf(cs, 2) != kKing || AllTricks.Winner[1] != CurSeat || AllTricks.Winner[2] != CurSeat ||
        !LeaderLed() || p1 == 0 || p2 == 0 || p1 >= p2 || !ReverseSignalsOn() || !NoOppOutOf(cs) || HasMasterIn(cs) ||
        !LowOrTopInCurSuit(Done))
        return Step::Next;
    return Step::End;
}

Step BesideDummyTwoAces(bool& Done, Facts& f)
{
    if (PlayedAtLeast(CurSuit, 6) || !PartnerDiscouragedIn(f, CurSuit) || !FindSuitBesideDummyTwoAces()) return Step::Next;
    const i32 s = ChosenSuit;
    if (!LeadLowestOf(s, Done)) return Step::Next;
    PlanSuits[1] = s;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    return Step::End;
}

// The queen second under partner's king at trick 2 and the suit over the
// dummy is this one: nothing is led from here.
Step HoldQueenAfterPartnersKing(bool&, Facts& f)
{
    const i32 l = DummyLongest();
    if (!f.Trick(2) || l == f.Trumps || (l != 0 && DummyStartSuitLenOf(l) != 4) || DealtRankOf(CurSuit, 2) != kQueen ||
        PlayedRankOf(CurSuit, 1) != kKing)
        return Step::Next;
    const i32 cs = CurSuit;
    return FindSuitAboveDummyTop() && ChosenSuit == cs ? Step::End : Step::Next;
}

Step OnAfterPartnersHighCard(bool& Done, Facts& f)
{
    const i32 lw = f.LastWin, cs = CurSuit;
    if (f.Played >= 3 || !HoldsExactly(f.Dummy, lw, 2) || DummyRank(lw, 2) < kJack || !LeaderLed() ||
        OpeningLd.Suit == lw || PartnerCard(f, cs, 1) < kSeven || PlayedAtLeast(f.Trumps, 1) || !NoOppOutOf(cs) ||
        !LowOrTopInCurSuit(Done))
        return Step::Next;
    return Step::End;
}

Step SuitAboveDummyTop(bool& Done, Facts& f)
{
    if (!FindSuitAboveDummyTop() || ChosenSuit == f.Avoided) return Step::Next;
    Done = true;
    return Step::End;
}

// Partner's signal in the suit in hand, the dummy's trumps all high and one
// master outside: lead the suit on and note it for the defence.
Step OnAfterSignalVsDummyMaster(bool& Done, Facts& f)
{
    const i32 cs = CurSuit, p1 = PartnerCard(f, cs, 1), p2 = PartnerCard(f, cs, 2);
    // A high-low needs both cards seen: a lone high card is no signal here.
    const bool signalled = ReverseSignalsOn() ? p1 != 0 && p1 <= kSix : p1 >= kSeven && p2 != 0 && p1 > p2;
    const i32 dLow = DummyTrumpLen();
    if (!signalled || !DummyHasTrumps() || dLow < 1 || dLow > 13 || DummyRank(f.Trumps, dLow) < kJack ||
        !OwnHoldsAtLeast(cs, 1) || !DummyHasOneOutsideMaster())
        return Step::Next;
    if (OwnRank(cs, 1) == LeadCard.Rank - 1) LeadTopOf(cs, Done);
    else LowOrTopInCurSuit(Done);
    PlanSuits[1] = cs;
    DefLdDoneF = true;
    return Step::End;
}

Step SingletonWhereDummyIsVoid(bool& Done, Facts& f)
{
    if (BelowSixLevel() || f.Played <= 4 || CurSuit != f.Trumps || f.TrumpsDone || PlayedAtLeast(f.Trumps, 5) ||
        DummyRank(f.Trumps, 1) >= kTen || !FindSuitCountedHandVoid() || !OwnHoldsExactly(CurSuit, 1) ||
        PlayedCountOf(CurSuit) != 11 || !LowOrTopInCurSuit(Done))
        return Step::Next;
    return Step::End;
}

Step InDummyOutsideMasterSuit(bool& Done, Facts& f)
{
    if (!DummyHasOneOutsideMaster()) return Step::Next;
    const i32 s = ChosenSuit;
    if (!OwnHoldsAtLeast(s, 1)) return Step::Next;
    const bool second = HoldsAtLeast(f.Dummy, s, 2) && OwnRank(s, 2) > DummyRank(s, 2);
    return (second ? DecideHeldSlot(s, 2, Done) : LeadLowestOf(s, Done)) ? Step::End : Step::Next;
}

Step KingAgainstDummyThreeInSlam(bool& Done, Facts&)
{
    if (BelowSixLevel() || !DefeatsContractWith(1) || !FindKingSuitVsDummyThree()) return Step::Next;
    const i32 s = ChosenSuit;
    const bool king = DummyRank(s, 1) == kAce && SeatIsDeclRho() && DummyRank(s, 2) != kQueen && PlayedRankOf(s, 1) != kQueen;
    if (king) LeadTopOf(s, Done);
    else LeadLowestOf(s, Done);
    return Step::End;
}

Step UnledMajorAce(bool& Done, Facts& f)
{
    if (!FindUnledAceSuit()) return Step::Next;
    const i32 s = ChosenSuit;
    if ((s != kSpades && s != kHearts) || s == f.Trumps || s == AvoidSuit || !DummyHoldsSuit(s) || DummyRank(s, 1) >= kKing ||
        f.Played > 3 || s == LetterToSuit(f.OppFirst.Strain) || !DummyHasTrumps())
        return Step::Next;
    return LeadTopOf(s, Done) ? Step::End : Step::Next;
}

Step DiscardChoiceOutsideDummyAce(bool& Done, Facts&)
{
    if (!ChooseDiscard() || ChosenSuit == AvoidSuit || DummyRank(ChosenSuit, 1) == kAce || DummyLongSuitHasQueenSecond())
        return Step::Next;
    Done = true;
    return Step::End;
}

using StepFn = Step (*)(bool&, Facts&);
constexpr StepFn kDummyTrumpSteps[] = {
    OtherMajorAfterStayman,   OnAfterPartnersReverseCount, BesideDummyTwoAces,
    HoldQueenAfterPartnersKing, OnAfterPartnersHighCard,   SuitAboveDummyTop,
    OnAfterSignalVsDummyMaster, SingletonWhereDummyIsVoid, InDummyOutsideMasterSuit,
    KingAgainstDummyThreeInSlam, UnledMajorAce,           DiscardChoiceOutsideDummyAce,
};

// The group for a dummy that still holds trumps; the stretch goes on
// undecided after it.
bool DummyStillHoldsTrumps(bool& Done, Facts& f)
{
    if (!DummyHasTrumps()) {
        CurSuit = f.LastWin;
        return false;
    }
    MarkDummyMasterSuits();
    if (AllSuitsLedMarked()) {
        AllSuitsMarkedLed(Done, f);
        return Done;
    }
    for (StepFn step : kDummyTrumpSteps)
        if (step(Done, f) == Step::End) break;
    return Done;
}

// A suit the dummy is void in with no trumps left: cash its master, or lead
// it (CurSuit stays on it).
bool DummyVoidSuitNoTrumps(bool& Done, Facts& f)
{
    const i32 s = SuitNamedBy(FindSuitDummyVoidNoTrumps);
    if (s == 0) return false;
    CurSuit = s;
    if (HasMasterIn(s) && !PlayedAtLeast(s, 9) && DummyStartSuitLenOf(s) <= 2 && DealtCountOf(s) <= 5 &&
        !PartnerShowedOutOfTrumps() && DecideOwnTopOfCurSuit(Done)) {
        if (!OwnHoldsAtLeast(f.Trumps, 1)) PlanSuits[1] = s;
        return true;
    }
    if (OwnHeld(s) <= 2 && !PlayedAtLeast(s, 8) && CurSeatSuitLenOf(s) + DummyStartSuitLenOf(s) < 6 && HasMasterIn(s) &&
        (f.TrumpsDone || NoOppOutOf(s) || (!DummyHasTrumps() && !DummyHoldsSuit(s))))
        return LeadTopOf(s, Done);
    return LowOrTopInCurSuit(Done);
}

// The dummy's long master suit: lead low in it.
bool LowInDummyLongMasterSuit(bool& Done, Facts&)
{
    return FindDummyLongMasterSuit() && DecideLowestCard(Done);
}

// On declarer's right with the dummy out of trumps: the leader's long suit.
bool LongSuitWhenDummyOutOfTrumps(bool& Done, Facts& f)
{
    if (!SeatIsDeclRho() || f.Played < 4 || f.Played > 10 || DummyHasTrumps() || !LeadLongSuitWhenDummyNoTrumps())
        return false;
    Done = true;
    return true;
}

// Late, the dummy out of trumps and long trumps in hand: cash the dealt
// long suit from the top and plan it.
bool DealtLongSuitTop(bool& Done, Facts& f)
{
    const i32 x = LongestSuit(), t = f.Trumps;
    if (f.Played <= 5 || !IsSuit(x) || DealtCountOf(x) < 5 || x == t || OwnRank(x, 1) <= DummyRank(x, 1) ||
        DummyHasTrumps() || DealtCountOf(t) < 4 || DealtRankOf(t, 1) < kJack || f.OwnLongest == 0 ||
        !OppOutOfSuitOf(f.OwnLongest) || !LeadTopOf(x, Done))
        return false;
    PlanSuits[1] = x;
    LeadPlan.DefSuit = x;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// A short suit over the dummy's top: its top card, noted for the defence.
bool ShortSuitOverDummyTop(bool& Done, Facts&)
{
    if (!FindShortSuitOverDummyTop() || !DecideHeldTop(Done)) return false;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// The dummy's weak side suit, untouched: low.
bool LowInDummyWeakSuit(bool& Done, Facts& f)
{
    const i32 w = f.DummyWeak;
    if (DummyControlsTwoSideSuits() || w == 0 || w == f.Trumps || HoldsAtLeast(f.Dummy, w, 4) || !NothingPlayedInSuit(w) ||
        DealtCountOf(w) < 1 || HasMasterIn(w))
        return false;
    return LeadLowestOf(w, Done);
}

bool DummyOutOfTrumpsSuit(bool& Done, Facts& f)
{
    if (f.Played >= 11 || DummyHasTrumps() || !DummyNoTrumpsSuitLead()) return false;
    Done = true;
    return true;
}

bool MasterTrumpVsBalancedDummy(bool& Done, Facts&)
{
    if (!LeadTrumpNoLongSuit()) return false;
    Done = true;
    return true;
}

// Q-10 over the dummy's A-J, barely touched: the ten.
bool TenOverDummyAceJack(bool& Done, Facts&)
{
    if (!FindQueenTenOverDummyAceJack() || PlayedAtLeast(ChosenSuit, 2)) return false;
    return DecideHeldSlot(ChosenSuit, 2, Done);
}

// Advanced, trick 3 after a trump came back: the ace of trumps against a
// balanced dummy with small trumps.
bool TrumpAceVsBalancedDummy(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!Prefs.Advanced || !f.Trick(3) || f.LastWin != t || !BelowSixLevel() || BidSeatTrumpLen() != DummyTrumpLen() ||
        OwnRank(t, 1) != kAce || DummyRank(t, 1) >= kJack || DummyLongest() != 0 || !LeaderLed() ||
        DummyRank(OpeningLd.Suit, 2) < kTen || AllTricks.Winner[1] != f.Partner || !LeadTopOf(t, Done))
        return false;
    if (OwnHoldsAtLeast(t, 2)) {
        PlanSuits[1] = t;
        LeadPlan.DefSuit = t;
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefMark = false;
    }
    return true;
}

// A slam, trick 2 after the leader's king won: on in the suit in hand when
// partner encouraged and the suit is short.
bool OnInSlamAfterKingWon(bool& Done, Facts& f)
{
    const i32 cs = CurSuit, l = DummyLongest();
    const i32 p = AllTricks.Tricks[1][3].Rank;
    const bool encouraged = p != 0 && (ReverseSignalsOn() ? p <= kSix : p >= kSix && p <= kJack);
    if (!f.Trick(2) || BelowSixLevel() || f.LastWin == f.Trumps || !OwnHoldsAtLeast(cs, 1) || OwnRankInCurSuit(1) >= kQueen ||
        !DummyHoldsSuit(cs) || DummyRank(cs, 1) >= kKing || LeadCard.Rank != kKing || !LeaderLed() || l == 0 || l == cs ||
        DummySuitLenOf(cs) + DealtCountOf(cs) >= 7 || !encouraged)
        return false;
    return LowOrTopInCurSuit(Done);
}

// Advanced: a switch by partner's signal or a trump. Undecided, the
// stretch goes on (every rule here runs while nothing is decided).
bool SwitchBySignalOrTrump(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || f.Played >= 11) return false;
    DefSwitchSignalOrTrumpLead(Done);
    return Done;
}

// A master the dummy cannot ruff, over its lone honour: cash it.
bool MasterOverDummyLoneHonour(bool& Done, Facts& f)
{
    if (!FindHeldSuitDummyCannotRuff()) return false;
    const i32 s = ChosenSuit;
    if (!HasMasterIn(s) || !HoldsExactly(f.Dummy, s, 1) || DummyRank(s, 1) < kJack || !DummyHasTrumps()) return false;
    return LeadTopOf(s, Done);
}

// A master the dummy cannot ruff when one more trick beats the contract.
bool MasterForTheSettingTrick(bool& Done, Facts&)
{
    if (!FindHeldSuitDummyCannotRuff()) return false;
    const i32 s = ChosenSuit;
    if (!HasMasterIn(s) || !(DummyHoldsSuit(s) || !DummyHasTrumps()) || !NoOppOutOf(s) || !DefeatsContractWith(1))
        return false;
    return LeadTopOf(s, Done);
}

// Keeps the defence off the dummy's long suit: the choice is withdrawn, the
// suit remembered for the side and kept out of later leads.
void KeepOffDummyLongSuit(i32 l, bool& Done, Facts& f)
{
    CurSuit = l;
    RememberSuitForSide();
    AvoidSuit = l;
    Done = false;
    CurSuit = f.LastWin;
}

// Advanced: low in a suit the dummy cannot ruff, then corrected for the
// dummy's honours and its long suit.
bool LowWhereDummyCannotRuff(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || !FindHeldSuitDummyCannotRuff() || !ChooseLowestCd()) return false;
    const i32 s = ChosenSuit, t = f.Trumps, l = DummyLongest();
    const i32 c = OwnRank(s, ChosenCardIdx);
    if (c == kAce) return false;
    Done = true;
    if (DummyRank(s, 2) > c && DummyRank(s, 2) < OwnRank(s, 1) && OwnRank(s, 2) == kJack && DummyTopIsMasterInSuit(s)) {
        ChosenCardIdx = 1;
    } else if (l != 0 && l != t && DummySuitLenOf(l) >= 6 && DummyRank(l, 3) == kQueen) {
        KeepOffDummyLongSuit(l, Done, f);
    } else if (f.Played > 5 && l != 0 && l != t && DummySuitLenOf(l) >= 5 && OwnHoldsAtLeast(l, 1) && NothingPlayedInSuit(l) &&
               !DummyTopIsMasterInSuit(l) && !HasMasterIn(l) &&
               PlayedCountOf(s) + CurSeatSuitLenOf(s) + DummySuitLenOf(s) >= 12) {
        ChosenSuit = l;
        ChosenCardIdx = OwnLowestSlot(l);
    } else if (l == s && l != t && HoldsAtLeast(f.Dummy, l, 4) && DummyRank(l, 3) == kJack) {
        KeepOffDummyLongSuit(l, Done, f);
    } else if (f.OppFirst.Level >= '4' && f.OppFirst.Level <= '7' && l == s && !HasMasterIn(s) && PartnerIsPassedHand() &&
               DealtCountOf(t) >= 1 && DealtRankOf(t, 1) < kTen && !PlayedAtLeast(t, 1) && HoldsExactly(f.Dummy, t, 1) &&
               DummyRank(t, 1) >= kQueen && OwnHoldsAtLeast(t, 1)) {
        const i32 a = CopyHandAceSuit();
        if (IsSuit(a) && !DummyHoldsSuit(a)) {
            ChosenSuit = t;
            ChosenCardIdx = OwnLowestSlot(t);
        }
    }
    return true;
}

constexpr RuleFn<Facts> kClosingRules[] = {
    ThroughDummyQueenAfterPartnerHonour,
    BackToPartnersTwo,
    ThroughDummyFromLeft,
    DiscardChoiceWhenDummyRuffs,
    UnledKingWithAceOut,
    UnbidThroughDummyAce,
    CashUnledAce,
    LowInUnmarkedSuit,
    LowInFiveCardSuitAfterKing,
    DummyStillHoldsTrumps,
    DummyVoidSuitNoTrumps,
    LowInDummyLongMasterSuit,
    LongSuitWhenDummyOutOfTrumps,
    DealtLongSuitTop,
    ShortSuitOverDummyTop,
    LowInDummyWeakSuit,
    DummyOutOfTrumpsSuit,
    MasterTrumpVsBalancedDummy,
    TenOverDummyAceJack,
    TrumpAceVsBalancedDummy,
    OnInSlamAfterKingWon,
    SwitchBySignalOrTrump,
    MasterOverDummyLoneHonour,
    MasterForTheSettingTrick,
    LowWhereDummyCannotRuff,
};

} // namespace

void ConcludeClosingRules(const ConcludeFacts& f, bool& Done)
{
    if (Done) return;
    for (RuleFn<Facts> rule : kClosingRules) {
        rule(Done, f);
        if (Done) return;
    }
    CurSuit = f.LastWin;
}

} // namespace kestrix
