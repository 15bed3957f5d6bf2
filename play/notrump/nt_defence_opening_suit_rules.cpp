// The defenders' notrump leads that continue or leave the opening suit:
// with CurSuit on the opening suit, continue it on partner's signal or the
// cards seen so far, or switch to a suit where dummy is weak or back to
// the previous suit. CurSuit ends on the previous trick's suit.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/notrump/dummy_winners_make_contract.h"
#include "play/notrump/nt_defence_reads.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/dummy_is_cur_seat_lho.h"
#include "play/predicates/dummy_top_choosers.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/partner_shown_out_of_cur_suit.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;
using namespace ntdef;

// Partner's first card asked for the suit: a seven to a jack, or a five or
// lower with reverse signals.
bool PartnerEncouraged(const F& f, i32 s)
{
    const i32 r = PartnerFirstCardOf(f, s);
    if (r == 0) return false;
    return ReverseSignalsOn() ? r < kSix : r >= kSeven && r <= kJack;
}
// The card that won the previous trick: the highest of its led suit (no
// trumps in notrump). The trick is complete when the next one is led.
i32 PrevWinnerRank()
{
    i32 best = 0;
    for (i32 k = 1; k <= 4; ++k)
        if (LastTrick[k].Suit == LastTrick[1].Suit && LastTrick[k].Rank > best) best = LastTrick[k].Rank;
    return best;
}

// ---- Before the continuation choice ----

// Dummy's master in partner's suit and enough winners on the table: lead
// low through dummy's weakness where CurSeat's top card is above it.
bool ThroughDummyWhenItsWinnersMake(bool& Done, F&)
{
    const i32 os = OpeningLd.Suit;
    if (!PartnerLedFirst() || !DummyMaster(os) || !DummyWinnersMakeContract() || !FindSuitTopAboveDummy()) return false;
    return DecideLowestOf(ChosenSuit, Done);
}

// The opening suit nearly spent with its ace still out: the top card back
// in the previous suit, where dummy is short and low.
bool BackToPrevSuitOverShortDummy(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    const i32 p = f.PrevSuit;
    if (f.CardsPlayed >= 5 || Played(os) < 8 || RankPlayedIn(os, kAce) || OwnRank(os, 1) == kAce) return false;
    if (!IsSuit(p) || p == os || PrevWinnerRank() >= kJack || Dum(f, p) >= kTen || DummyHolds(f, p, 3)) return false;
    if (OwnRank(p, 1) >= kQueen || !OwnHoldsAtLeast(p, 1)) return false;
    return DecideHeldSlot(p, 1, Done);
}

// ---- The continuation choice, the first that applies ----

// Trick 3 after CurSeat's own lead and partner's encouragement: continue,
// then the switch to a king-high doubleton, the king, or the second card.
bool ContinueOnSignalAtTrickThree(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!AtTrick(f, 3) || !LedFirst() || DummyMaster(s) || s == f.PrevSuit || !PartnerEncouraged(f, OpeningLd.Suit)) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    const i32 chosen = ChosenSuit, idx = ChosenCardIdx;
    const TCardRec& ace = PlayedCards[s][1];
    if (Dum(f, s) < kJack && Below('3') && DealtCountOf(s) >= 5 && DummyStartSuitLenOf(s) >= 3 && ace.Rank == kAce &&
        PlayedRankOf(s, 2) < kKing && ace.Seat != f.Dummy && ace.Seat != f.Partner && ace.Seat != CurSeat &&
        FindUnbidSuitHeadedBy(kKing)) {
        const i32 t = ChosenSuit;
        if (t != s && NothingPlayedInSuit(t) && DealtCountOf(t) == 2 && DecideHeldSlot(t, 1, Done)) {
            LeadPlan.DefSuit = t;
            LeadPlan.DefSeat = CurSeat;
            return true;
        }
        ChosenSuit = chosen;
        ChosenCardIdx = idx;
    }
    if (OwnRank(s, 1) == kKing && OwnHoldsAtLeast(s, 2)) {
        DecideHeldSlot(s, 1, Done);
    } else if (PlayedRankOf(s, 2) >= kTen && OwnRank(s, 2) >= kNine && !Master(s)) {
        DecideHeldSlot(s, 2, Done);
    }
    return true;
}

// Trick 2 after CurSeat's own lead and partner's encouragement: continue,
// with the top card from a king, or from the queen over dummy's bare king
// in a strong hand.
bool ContinueOnSignalAtTrickTwo(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const TCardRec& first = AllTricks.Tricks[1][1];
    if (!AtTrick(f, 2) || !LedFirst() || (first.Rank == kAce && OppThreeNTBidder() != 'b')) return false;
    if (!PartnerEncouraged(f, OpeningLd.Suit) || OpeningLd.Suit == AvoidSuit || !LowOrTopInCurSuit(Done)) return false;
    const bool kingUp = OwnRank(s, 1) == kKing && OwnHoldsAtLeast(s, 2);
    const bool queenOverBareKing = first.Rank == kAce && OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) == kQueen &&
                                   OwnRank(s, 2) < kJack && DummyHolds(f, s, 2) && !DummyHolds(f, s, 3) && Dum(f, s) == kKing &&
                                   Dum(f, s, 2) < kJack && PlayedRankOf(s, 2) < kJack && AcesHeld() >= 2 &&
                                   (HCP >= 17 || (ReverseSignalsOn() && HCP >= 13));
    if (kingUp || queenOverBareKing) DecideHeldSlot(s, 1, Done);
    return true;
}

// Trick 2: the top of a short unbid suit through a weak dummy.
bool ShortUnbidSuitThroughWeakDummy(bool& Done, F& f)
{
    if (!Below('6') || !AtTrick(f, 2) || !UnbidThreeCardIntermediateSuit()) return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// Partner's jack lead against three notrump: low in a king-queen major
// through dummy's jack-third.
bool KingQueenMajorAfterJackLead(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!Below('4') || OpeningLd.Rank != kJack || f.OppSecond.Level != '3' || f.OppSecond.Strain != 't') return false;
    if (!PartnerLedFirst() || s == AvoidSuit || s == f.PrevSuit || !AtTrick(f, 3) || LowLeadSuitShortAround()) return false;
    if (PartnerShownOutOfCurSuit() || s == DummyLongSuit()) return false;
    const i32 chosen = ChosenSuit;
    if (!FindKQ9xMajorVsDummyJxx()) return false;
    const i32 t = ChosenSuit;
    ChosenSuit = chosen;
    if (t == s || t == f.PrevSuit) return false;
    return DecideLowestOf(t, Done);
}

// Partner's low lead after a two-level opening and a three-level contract:
// the top of a short honour suit where dummy is nine-high.
bool HonourSuitOverNineHighDummy(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (!PartnerLedFirst() || OpeningLd.Rank >= kTen || !(AtTrick(f, 2) || AtTrick(f, 3))) return false;
    if (OppFirstBidLevel() != '2' || ContractLevelChar() != '3') return false;
    const i32 chosen = ChosenSuit;
    if (!FindDummyLowSuit(0)) return false;
    const i32 t = ChosenSuit;
    ChosenSuit = chosen;
    if (t == os || t == DummyLongSuit() || !OwnHoldsAtLeast(t, 3) || DealtCountOf(t) > 3) return false;
    if ((OwnRank(t, 1) != kQueen && OwnRank(t, 1) != kKing) || OwnRank(t, 2) >= kJack) return false;
    if (!DecideHeldSlot(t, 1, Done)) return false;
    PlanSuits[1] = t;
    AvoidSuit = CurSuit;
    return true;
}

// Partner's low lead in a major, Stayman used: the top of CurSeat's short
// holding there at trick 2.
bool MajorTopAfterStayman(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!PartnerLedFirst() || OpeningLd.Rank >= kNine || s == AvoidSuit || !AtTrick(f, 2) || LowLeadSuitShortAround()) return false;
    if (PartnerShownOutOfCurSuit() || !IsMajorSuit(s) || s == DummyLongSuit() || OwnRank(s, 1) < kTen || DealtCountOf(s) > 3) return false;
    if (!OppUsedStayman() || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// CurSeat cannot win the opening suit: back to the previous suit, where
// dummy is nine-high and holds at most one card, below CurSeat's second.
bool BackToPrevSuitUnderBareDummy(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 p = f.PrevSuit;
    if (!PartnerLedFirst() || OpeningLd.Rank >= kKing || Master(s)) return false;
    const i32 chosen = ChosenSuit;
    if (!FindDummyLowSuitNotBid()) return false;
    const bool found = ChosenSuit == p;
    ChosenSuit = chosen;
    if (!found || p == s || p == AvoidSuit || Played(p) >= 5 || DummyHolds(f, p, 2) || Dum(f, p) >= OwnRank(p, 2)) return false;
    if (!DecideHeldSlot(p, 1, Done)) return false;
    AvoidSuit = s;
    PlanSuits[1] = p;
    return true;
}

// Partner's low lead at trick 2: the top of CurSeat's short honour holding
// above dummy's, the suit not yet topped by an honour.
bool HonourAboveDummyAfterLowLead(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!PartnerLedFirst() || OpeningLd.Rank >= kSeven || s == AvoidSuit || !AtTrick(f, 2) || LowLeadSuitShortAround()) return false;
    if (OwnRank(s, 1) < kJack || OwnRank(s, 1) <= Dum(f, s) || PlayedRankOf(s, 1) >= kQueen || SeatIsDummyRho()) return false;
    if (DealtCountOf(s) > 3 || PartnerShownOutOfCurSuit() || s == DummyLongSuit() || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// ---- After the continuation choice, the first that applies ----

// CurSeat's own long suit with the master, partner out of it and dummy's
// second card below CurSeat's: the top card, setting the suit up.
bool TopOfOwnLongSuitPartnerOut(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !LedFirst() || OpeningLd.Rank >= kTen || !AdvancedLevel() || OppsSecondWasThreeNT(f) || !Master(s)) return false;
    if (!DummyHolds(f, s, 2) || Dum(f, s, 2) >= OwnRank(s, 2) || Played(s) < 7 || !PartnerShownOutOf(s) || DealtCountOf(s) < 5) return false;
    if (OwnRank(s, 2) < kEight || OwnRank(s, 2) >= PlayedRankOf(s, 4) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Trick 3 after the previous trick went to declarer's king: the top of
// CurSeat's doubleton back in the previous suit, dummy's queen short there.
bool PrevSuitDoubletonAfterKing(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 p = f.PrevSuit;
    if (Done || !AtTrick(f, 3) || !IsSuit(p) || s == p || DealtRankOf(s, 1) < kJack || DealtCountOf(p) != 2) return false;
    if (!LedFirst() || OpeningLd.Rank >= kTen || !AdvancedLevel() || OppsSecondWasThreeNT(f) || PrevWinnerRank() != kKing) return false;
    if (DummyHolds(f, p, 3) || Dum(f, p) != kQueen || Dum(f, s) < kJack) return false;
    return DecideHeldSlot(p, 1, Done);
}

// Partner's five led and dummy bare below it: the suit is noted to avoid;
// nothing is decided and the later steps are passed over.
bool AvoidPartnersFiveAfterBareDummy(bool&, F& f)
{
    const i32 s = CurSuit;
    const i32 os = OpeningLd.Suit;
    if (s != f.PrevSuit || !PartnerLedFirst() || OpeningLd.Rank != kFive || !AtTrick(f, 2)) return false;
    if (DummyHolds(f, os, 2) || Dum(f, os) >= kFive || DealtCountOf(s) > 2 || OwnRank(s, 1) >= kFive) return false;
    AvoidSuit = s;
    return true;
}

// Partner's low lead and dummy bare below the ten: return partner's suit,
// the top of a low doubleton.
bool ReturnPartnersLowLead(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 os = OpeningLd.Suit;
    if (Done || s != f.PrevSuit || !PartnerLedFirst() || OpeningLd.Rank >= kSix || f.CardsPlayed >= 5) return false;
    if (DummyHolds(f, os, 2) || Dum(f, os) >= kTen || !LowOrTopInCurSuit(Done)) return false;
    if (OwnHoldsAtLeast(s, 2) && !OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) < kTen) ChosenCardIdx = 1;
    ChosenSuit = os;
    return true;
}

// Trick 2 after a low opening lead: low from CurSeat's short holding below
// the jack, dummy nine-high there.
bool LowFromShortUnderNineHighDummy(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !AtTrick(f, 2) || OpeningLd.Rank >= kSeven || DealtCountOf(s) > 2 || OwnRank(s, 1) >= kJack) return false;
    const i32 chosen = ChosenSuit;
    const bool found = FindDummyLowSuit(0) && ChosenSuit == s;
    ChosenSuit = chosen;
    return found && DecideLowestOf(s, Done);
}

// CurSeat's own five-card suit headed by the ace, dummy void and partner
// still following: the top card.
bool AceOfOwnLongSuitDummyVoid(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || DealtCountOf(s) < 5 || DealtRankOf(s, 1) != kAce || OwnRank(s, 1) != kAce) return false;
    if ((DealtRankOf(s, 2) != kTen && DealtRankOf(s, 2) != kJack) || DummyHolds(f, s, 1) || !LedFirst()) return false;
    if (Played(s) < 7 || PartnerShownOutOfCurSuit() || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// After a minor opening by the opponents: the top of CurSeat's untouched
// five-card unbid suit when something else cashes, as the defence plan.
bool OwnLongUnbidSuitWhenOthersCash(bool& Done, F& f)
{
    const i32 l = f.LongSuit;
    if (!AdvancedLevel() || !Below('6')) return false;
    TCallRec first;
    OppFirstBid(first);
    if (first.Strain >= 'h' || !IsSuit(l) || StrictlyLongestDealtSuit() != l || DealtCountOf(l) < 5 || l == AvoidSuit) return false;
    if (!IsUnbidSuit(l) || !NothingPlayedInSuit(l) || !DummyHolds(f, l, 3) || !IsSuit(FindSuitToCash(l))) return false;
    if (!DecideHeldSlot(l, 1, Done)) return false;
    PlanSuits[1] = l;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = l;
    LeadPlan.DefMark = false;
    return true;
}

// The previous suit nearly spent, dummy down to its bare master there with
// a long suit beside it and no other master: CurSeat's lowest card there.
bool LowInPrevSuitToDummysBareMaster(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (!IsSuit(p) || Played(p) < 8 || !IsSuit(DummyLongSuit()) || DummyLongSuit() == p || DummyHolds(f, p, 2)) return false;
    if (!OwnHoldsAtLeast(p, 1) || !DummyMaster(p) || FindDummyMasterSuit(p) != 0) return false;
    return DecideHeldSlot(p, OwnHeldCount(p), Done);
}

// CurSeat's master in CurSuit late in the hand with a suit to cash that
// runs to the end: keep the master, the cashing suit comes first.
bool CashOutRunsFirst(const F& f)
{
    const i32 s = CurSuit;
    if (Master(s) || f.CardsPlayed < 9) return false;
    const i32 c = FindSuitToCash(s);
    if (!IsSuit(c)) return false;
    const i32 own = OwnHeldCount(c);
    // With dummy as long there, CurSeat's cards count twice.
    return own + Played(c) >= 12 || (DummyHeld(f, c) >= own && 2 * own + Played(c) >= 12);
}

// Otherwise partner's suit is continued while it can still be set up: the
// low or top card of it. Failing that, CurSeat's plan suit goes on through
// the later-trick rules, or a late suit the counted hand is void in.
bool ContinuePartnersSuitOrPlan(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 os = OpeningLd.Suit;
    const bool rho = SeatIsDummyRho();
    const bool reason = f.CardsPlayed >= 2 || (AtTrick(f, 2) && Dum(f, s) < kKing) || OwnRank(s, 1) >= kKing ||
                        PlayedRankOf(s, 1) >= kKing || rho;
    const bool dummyLongOk = s != DummyLongSuit() || Dum(f, s) != PlayedRankOf(s, 1) - 1;
    const bool notLate = f.CardsPlayed < 2 || DefendersWonTrickOne(f) || Dum(f, s) < kKing;
    if (PartnerLedFirst() && s != AvoidSuit && !LowLeadSuitShortAround() && reason && !PartnerShownOutOfCurSuit() &&
        dummyLongOk && notLate && !CashOutRunsFirst(f) && LowOrTopInCurSuit(Done))
        return true;
    const i32 plan = PlanSuits[1];
    if (LedFirst() && IsSuit(plan) && plan != os && PlayedRankOf(plan, 2) >= kJack && OwnRank(plan, 2) >= kJack) {
        CurSuit = plan;
        LaterLeadRules(Done);
        return true;
    }
    if (f.CardsPlayed >= 8 && LedFirst() && OpeningLd.Rank <= kNine && !OppsSecondWasThreeNT(f) && !Master(s) &&
        FindSuitCountedHandVoid() && ChooseTopCard(true) != 0) {
        Done = true;
        return true;
    }
    CurSuit = os;
    return true;
}

// Partner's high lead gone, dummy and CurSeat out of it: the top of
// CurSeat's honour holding in dummy's short unbid suit under its ace, as
// CurSeat's marked defence suit.
bool HonourUnderDummysShortAce(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (Done || !PartnerLedFirst() || OpeningLd.Rank < kTen || f.CardsPlayed >= 5 || !AdvancedLevel()) return false;
    if (DummyHolds(f, os, 1) || OwnHoldsAtLeast(os, 1) || !DummyShortestSuitAceOverHonour()) return false;
    const i32 z = CountedShortestSideSuit();
    if (!DecideHeldSlot(z, 1, Done)) return false;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = z;
    LeadPlan.DefMark = true;
    return true;
}

// CurSeat's five led and its master now set up in the opening suit, noted
// to avoid: low in its own long previous suit, dummy short in both.
bool LowInOwnLongPrevSuitAfterFive(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 p = f.PrevSuit;
    if (Done || !IsSuit(p) || s == p || !Below('4') || OpeningLd.Rank != kFive || s != AvoidSuit || s != OpeningLd.Suit) return false;
    if (f.CardsPlayed >= 5 || !LedFirst() || DealtCountOf(p) < 4 || DummyStartSuitLenOf(p) > 3 || DummyStartSuitLenOf(s) != 2) return false;
    if (!Master(s) || !DecideLowestOf(p, Done)) return false;
    PlanSuits[1] = p;
    return true;
}

// The trick's third card in trick 1 asked for the suit: a seven to a jack,
// or a six or lower with reverse signals.
bool TrickOneThirdEncourages()
{
    const i32 r = AllTricks.Tricks[1][3].Rank;
    if (r == 0) return false;
    return ReverseSignalsOn() ? r <= kSix : r >= kSeven && r <= kJack;
}

// Partner's bid suit led from CurSeat's low doubleton, dummy low there
// and partner's card asking for more: continue it.
bool ContinuePartnersBidSuitFromDoubleton(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || f.CardsPlayed < 1 || !Below('6') || !IsSuit(s)) return false;
    if (f.SideFirst.By != PartnerLetter() || LetterToSuit(f.SideFirst.Strain) != s) return false;
    if (DealtCountOf(s) > 2 || DealtRankOf(s, 2) > kNine || !DummyHolds(f, s, 3) || Dum(f, s) > kTen) return false;
    if (PlayedRankOf(s, 3) > kTen || !LedFirst() || Played(s) >= 5 || PartnerShownOutOfCurSuit() || SuitLenOfCurSuit() > 2) return false;
    if (!TrickOneThirdEncourages()) return false;
    return LowOrTopInCurSuit(Done);
}

// ---- The last continuation tests, the first that applies ----

// Trick 2 after partner's low lead, dummy down to a bare honour there and
// the second card high: continue from CurSeat's low doubleton.
bool ContinueAgainstDummysBareHonour(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !AtTrick(f, 2) || !Below('6') || !PartnerLedFirst() || OpeningLd.Rank >= kSeven) return false;
    if (DealtCountOf(s) > 2 || DealtRankOf(s, 2) >= kTen || !DummyHolds(f, s, 1) || DummyHolds(f, s, 2) || Dum(f, s) < kJack) return false;
    if (PlayedRankOf(s, 2) < kJack || SuitLenOfCurSuit() > 2) return false;
    return LowOrTopInCurSuit(Done);
}

// Neither CurSeat nor dummy holds the next honour still out while
// declarer's partner is out of the suit: partner holds it, continue.
bool ContinueWhenRhoShowsOut(bool& Done, F&)
{
    const i32 s = CurSuit;
    if (Done || !IsSuit(s)) return false;
    const i32 dum = DummyRank(s, 1);
    const bool queenOut = OwnRank(s, 1) < kQueen && dum < kQueen && !IsRankPlayed(kQueen);
    const bool jackOut = OwnRank(s, 1) < kJack && dum < kJack && !IsRankPlayed(kJack);
    if (!(queenOut || jackOut) || !ShowedOutOf(RhoOf(CurSeat), s) || PartnerShownOutOfCurSuit()) return false;
    return LowOrTopInCurSuit(Done);
}

// A late suit partner encouraged, no master on either side of it: go on.
bool ContinueLateEncouragedSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || s == AvoidSuit || Played(s) < 8 || s == DummyLongSuit() || Master(s) || DummyMaster(s)) return false;
    if (!PartnerEncouragedSuit(s) || Dum(f, s) >= kQueen || PartnerShownOutOfCurSuit()) return false;
    return LowOrTopInCurSuit(Done);
}

// Dummy's bare master in CurSuit beside a strong long suit: knock it out
// before that suit runs.
bool KnockOutDummysBareMaster(bool& Done, F& f)
{
    const i32 s = CurSuit;
    const i32 l = DummyLongSuit();
    if (Done || s == AvoidSuit || Played(s) >= 5 || !IsSuit(l) || l == s || !DummyHolds(f, l, 5) || Dum(f, l, 2) < kJack) return false;
    if (Master(s) || !DummyMaster(s) || DummyHolds(f, s, 2) || PartnerShownOutOfCurSuit()) return false;
    return LowOrTopInCurSuit(Done);
}

// CurSeat's ten in a major won by declarer, dummy's honour-headed length
// still there: the top card again through it.
bool TopAgainAfterTenLead(bool& Done, F& f)
{
    const i32 os = OpeningLd.Suit;
    if (Done || !LedFirst() || OpeningLd.Rank != kTen || DefendersWonTrickOne(f) || !IsMajorSuit(os)) return false;
    const i32 third = AllTricks.Tricks[1][3].Rank;
    if (third == 0 || third >= kSix || !DummyHolds(f, os, 3) || Dum(f, os) < kTen || Dum(f, os) > kQueen || Dum(f, os, 2) >= kNine) return false;
    if (!OwnHoldsAtLeast(os, 2) || PlayedRankOf(os, 1) < kKing || PlayedRankOf(os, 3) >= kTen || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Late in a suit with dummy's long suit waiting: CurSeat's cards there
// defeat the contract once another suit cashes.
bool CashOutLateSuit(bool& Done, F&)
{
    const i32 s = CurSuit;
    const i32 l = DummyLongSuit();
    if (Done || s == AvoidSuit || Played(s) < 8 || !IsSuit(l) || l == s || Master(s)) return false;
    if (Played(s) + OwnHeldCount(s) + (IsSuit(s) ? CountedLenRef(s) : 0) < 12 || !DefeatsContractWith(OwnHeldCount(s))) return false;
    if (!IsSuit(FindSuitToCash(s))) return false;
    return LowOrTopInCurSuit(Done);
}

// Trick 2, dummy left with its bare ace in an unbid suit and nothing to
// cash: knock the ace out.
bool KnockOutDummysBareAce(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !AtTrick(f, 2) || s == AvoidSuit || Played(s) < 4 || IsSuit(DummyLongSuit())) return false;
    if (!DummyHolds(f, s, 1) || DummyHolds(f, s, 2) || Dum(f, s) != kAce || IsSuit(FindSuitToCash(s)) || !IsUnbidSuit(s)) return false;
    return LowOrTopInCurSuit(Done);
}

// Late in the opponents' fourth-suit strain that partner encouraged: go on,
// or cash a suit first when there is one.
bool ContinueOppsFourthSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || f.CardsPlayed < 6 || s == AvoidSuit || s == DummyLongSuit() || Played(s) < 4 || DummyMaster(s)) return false;
    TCallRec fourth;
    OppFourthBid(fourth);
    if (FourthSuitBidder == 'b' || LetterToSuit(fourth.Strain) != s || !LedFirst() || !PartnerEncouragedSuit(s)) return false;
    if (PartnerShownOutOfCurSuit() || !LowOrTopInCurSuit(Done)) return false;
    const i32 c = FindSuitToCash(s);
    if (IsSuit(c) && OwnHoldsAtLeast(c, 1)) {
        ChosenSuit = c;
        ChosenCardIdx = 1;
    }
    return true;
}

// After a reverse in the auction, a suit CurSeat can set up with the ten
// second and a singleton winner elsewhere: the top card.
bool TopAfterReverseWithWinnerAside(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || !Below('4') || f.CardsPlayed >= 5 || !ReverseMade || s == AvoidSuit || s == DummyLongSuit()) return false;
    if (Played(s) < 8 || DummyMaster(s) || FourthSuitBidder != 'b' || !LedFirst() || PartnerShownOutOfCurSuit()) return false;
    TCallRec fourth;
    OppFourthBid(fourth);
    if (LetterToSuit(fourth.Strain) == s || !CanEstablishSuit() || OwnRank(s, 2) < kTen) return false;
    const i32 c = FindSuitToCash(s);
    if (!IsSuit(c) || OwnHoldsAtLeast(c, 2) || DummyHolds(f, c, 1) || !DummyHolds(f, OpeningLd.Suit, 1)) return false;
    if (!DummyIsCurSeatLho() || Played(c) >= 9 || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Partner's queen led and the queen played second, dummy's master over a
// low card: the top of CurSeat's low doubleton to unblock.
bool UnblockLowDoubletonUnderDummysMaster(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (Done || f.CardsPlayed < 5 || !Below('6') || s == AvoidSuit || s == DummyLongSuit() || Played(s) >= 5) return false;
    if (PlayedRankOf(s, 2) != kQueen || !PartnerLedFirst() || OpeningLd.Rank != kQueen) return false;
    if (!OwnHoldsAtLeast(s, 2) || OwnHoldsAtLeast(s, 3) || OwnRank(s, 1) >= kTen) return false;
    if (!DummyMaster(s) || Dum(f, s, 2) == 0 || Dum(f, s, 2) >= kTen || PartnerShownOutOfCurSuit() || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}
} // namespace

void NTDefenceOpeningSuitRules(bool& Done, TNTLeadFrame& f)
{
    const i32 os = OpeningLd.Suit;
    if (Done || !IsSuit(os)) return;
    CurSuit = os;
    if (!ThroughDummyWhenItsWinnersMake(Done, f) && !BackToPrevSuitOverShortDummy(Done, f)) {
        using Rule = RuleFn<F>;
        static constexpr Rule kChoice[] = {
            ContinueOnSignalAtTrickThree,
            ContinueOnSignalAtTrickTwo,
            ShortUnbidSuitThroughWeakDummy,
            KingQueenMajorAfterJackLead,
            HonourSuitOverNineHighDummy,
            MajorTopAfterStayman,
            BackToPrevSuitUnderBareDummy,
            HonourAboveDummyAfterLowLead,
            OwnLongUnbidSuitWhenOthersCash,
            LowInPrevSuitToDummysBareMaster,
            ContinuePartnersSuitOrPlan,
        };
        for (Rule r : kChoice)
            if (r(Done, f)) break;
    }
    using Rule = RuleFn<F>;
    static constexpr Rule kAfter[] = {
        TopOfOwnLongSuitPartnerOut,
        PrevSuitDoubletonAfterKing,
        HonourUnderDummysShortAce,
        AvoidPartnersFiveAfterBareDummy,
        ReturnPartnersLowLead,
        LowInOwnLongPrevSuitAfterFive,
        LowFromShortUnderNineHighDummy,
        AceOfOwnLongSuitDummyVoid,
        ContinuePartnersBidSuitFromDoubleton,
        ContinueAgainstDummysBareHonour,
        ContinueWhenRhoShowsOut,
        ContinueLateEncouragedSuit,
        KnockOutDummysBareMaster,
        TopAgainAfterTenLead,
        CashOutLateSuit,
        KnockOutDummysBareAce,
        ContinueOppsFourthSuit,
        TopAfterReverseWithWinnerAside,
        UnblockLowDoubletonUnderDummysMaster,
    };
    if (!Done)
        for (Rule r : kAfter)
            if (r(Done, f)) break;
    CurSuit = f.PrevSuit;
}

} // namespace kestrix
