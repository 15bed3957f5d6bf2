// The touching-honour group of the defender's lead: the leader still holds,
// in CurSuit, a top card next to the card that won the last trick and over
// the dummy's top there. The entry is tested once; the first rule that
// applies ends the group. These are the first rules: switches to a side
// singleton after partner's queen, cashing before a short hand ruffs, the
// ace-x under-lead, the opponents' Stayman suit, continuations on partner's
// encouragement, and giving up the suit on partner's discouragement. The
// later rules follow in DefenderLeadTouchingHonourLater.
#include "core/cursor_scope.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/declarer_rho.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

bool HoldsTrumps(const Facts& f) { return OwnHoldsAtLeast(f.Trump, 1); }

// The leader made the opening lead with the king or the ace.
bool LedFirstWithKingOrAce() { return LedFirst() && OpeningLd.Rank >= kKing; }

// Trick 2, CurSuit a side suit and partner's defence suit not noted.
bool FreshSideSuitAtTrickTwo(const Facts& f)
{
    return f.Played == 1 && CurSuit != f.Trump && f.PartnerNotedSuit == 0;
}

// The group's entry: CurSuit neither kept out nor trumps; the dummy void
// there (with the trumps all counted), singleton, or longer (not at the
// Basic level, and the leader's top not just over the dummy's); no
// opponent out of it unless the trumps are all counted; the leader's top
// touching the card that won the last trick and over the dummy's top.
bool EntersGroup(const Facts& f)
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || s == AvoidSuit || s == f.Avoided || s == f.Trump) return false;
    const i32 own = OwnRank(s, 1), dummy = RankOf(f.Dummy, s, 1);
    if (dummy == 0 && !f.TrumpsAccounted) return false;
    if (HoldsAtLeast(f.Dummy, s, 2) && (Prefs.Basic || own == dummy + 1)) return false;
    if (OppOutOfCurSuit() && !f.TrumpsAccounted) return false;
    if (own == 0 || (own != LeadCard.Rank + 1 && own != LeadCard.Rank - 1)) return false;
    return dummy < own;
}

// Partner's queen under the leader's ace, the leader's jack second: a side
// singleton.
bool SingletonAfterPartnersQueen(bool& Done, Facts& f)
{
    if (Prefs.Basic || f.Played != 1 || !LastTrickAceThenQueen() || OwnRank(CurSuit, 2) != kJack ||
        !HoldsTrumps(f) || !FindSideSingleton())
        return false;
    return DecideHeldTop(Done);
}

// The opponents' first bid a pre-empt or a weak two, the leader sitting
// before declarer with the master over the dummy's singleton: cash it and
// plan a trump lead.
bool CashBeforeWeakHandRuffs(bool& Done, Facts& f)
{
    const TCallRec& o = f.OppFirst;
    const bool preempt = o.Level >= '3' && o.Level <= '7';
    const bool weakTwo = o.Level == '2' && o.Strain != 'c' && IsEnemyConvOn("TwoWeakBidF");
    if (Prefs.Basic || f.Played != 1 || !(preempt || weakTwo)) return false;
    if (!LastTrickAceThenQueen() || !HoldsTrumps(f) || !SeatIsDeclRho() || !MasterVsDummySingletonTest())
        return false;
    ChosenSuit = CurSuit;
    if (!DecideHeldTop(Done)) return false;
    RecordDefenderPlan(f.Trump, true);
    return true;
}

// The ace of trumps and a side singleton under the dummy's ace with its
// jack or better third: the singleton, planned as partner's lead back.
bool SingletonUnderDummysAce(bool& Done, Facts& f)
{
    if (Prefs.Basic || LeadCard.Suit == f.Trump || f.Played != 1 || !LastTrickAceThenQueen() ||
        OwnRank(f.Trump, 1) != kAce || !FindSideSingleton())
        return false;
    const i32 c = ChosenSuit;
    if (RankOf(f.Dummy, c, 1) != kAce || RankOf(f.Dummy, c, 3) < kJack || !DecideLowestCard(Done)) return false;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = f.Partner;
    LeadPlan.DefMark = true;
    return true;
}

// A side suit to cash later: on with CurSuit.
bool ContinueWithSuitToCashLater(bool& Done, Facts& f)
{
    if (Prefs.Basic || f.Played != 1 || !LastTrickAceThenQueen() || !HoldsTrumps(f) ||
        !IsSuit(FindSuitToCash(CurSuit)))
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's two led against the dummy's singleton: the leader's bare ace
// in another suit, CurSuit planned for later.
bool BareAceAfterPartnersTwo(bool& Done, Facts& f)
{
    if (f.Played != 1 || f.PartnerNotedSuit != 0 || AceOverDummyHonourLongSuit() || OpeningLd.Rank != kTwo ||
        !PartnerLedFirst() || !ContinueVsDummySingletonTest() || !FindSingletonAce(true))
        return false;
    const i32 s = CurSuit;
    if (!DecideHeldTop(Done)) return false;
    RecordDefenderPlan(s, true);
    return true;
}

// The leader's honour lead held, partner's queen, the dummy's singleton
// and the leader's ace with a card beside it: the low card, keeping the ace
// over declarer.
bool UnderLeadAceAfterKingHeld(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!FreshSideSuitAtTrickTwo(f) || !LedFirstWithKingOrAce() || !DummyHasTrumps() ||
        !HoldsExactly(f.Dummy, s, 1) || OwnRank(s, 1) != kAce || !OwnHoldsAtLeast(s, 2) ||
        ThirdCardOfLastTrick() != kQueen)
        return false;
    return DecideHeldSlot(s, BidSeatCurSuitLen(), Done);
}

// The opponents found a fit through Stayman in a suit they did not play
// in: the low card of it, the ruff planned there.
bool StaymanThirdBidSuit(bool& Done, Facts& f)
{
    if (!FreshSideSuitAtTrickTwo(f) || !LedFirstWithKingOrAce() || !OppUsedStayman()) return false;
    TCallRec third;
    OppThirdBid(third);
    if (third.Strain == Auction.Contract.Strain) return false;
    {
        // Asked only whether the leader holds a master somewhere.
        CursorScope keep(CurSuit, ChosenSuit);
        if (!FindMasterCardSuit()) return false;
    }
    if (!PlanOppThirdBidSuitRuff()) return false;
    return DecideLowestCard(Done);
}

// Partner's card encourages: with reverse signals a six or lower, else a
// seven or higher.
bool EncouragesSixOrSeven(i32 r) { return ReverseSignalsOn() ? r != 0 && r <= kSix : r >= kSeven; }

// The king led against a notrump opening, partner encouraging: on with the
// suit, the queen now on top.
bool ContinueOnEncouragementVsNotrump(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!FreshSideSuitAtTrickTwo(f) || DealtCountOf(s) > 4 || DealtCountOf(f.Trump) > 3 || !LedFirst() ||
        OpeningLd.Rank != kKing || f.OppFirst.Strain != 't' || OwnRank(s, 1) != kQueen ||
        LastTrick[3].Suit != s || !EncouragesSixOrSeven(ThirdCardOfLastTrick()))
        return false;
    return LowOrTopInCurSuit(Done);
}

// The last tricks with the trumps counted: a master, trumps included.
bool CashMastersAtTheEnd(bool& Done, Facts& f)
{
    if (f.Played < 11 || !f.TrumpsAccounted || !FindMasterInAnySuit(false)) return false;
    return DecideHeldTop(Done);
}

// The leader's top with its second two below and the card between still
// out, the opponents vulnerable: switch to a long suit over the dummy's
// singleton master.
bool KeepTenaceSwitchToLongSuit(bool& Done, Facts& f)
{
    const i32 s = CurSuit, top = OwnRank(s, 1);
    if (!FreshSideSuitAtTrickTwo(f) || !LedFirstWithKingOrAce() || !HasMasterCard() || OwnRank(s, 2) != top - 2 ||
        IsRankPlayed(top - 1) || !HoldsAtLeast(f.Dummy, s, 1) || RankOf(f.Dummy, s, 1) >= kJack || !IsOppVul() ||
        !LongMasterSuitDummySingleton())
        return false;
    return DecideLowestCard(Done);
}

// Partner's encouragement (seven to jack, or with reverse signals six or
// lower) facing the dummy's low singleton, the card under the leader's top
// still out and an A-Q suit over a short dummy to come back to: on with
// CurSuit.
bool ContinueOnEncouragementVsShortDummy(bool& Done, Facts& f)
{
    const i32 s = CurSuit, r = ThirdCardOfLastTrick();
    const bool encourages = ReverseSignalsOn() ? r <= kSix : r >= kSeven && r <= kJack;
    if (!AdvancedLevel() || !FreshSideSuitAtTrickTwo(f) || !LedFirstWithKingOrAce() || !HasMasterCard() ||
        !HoldsExactly(f.Dummy, s, 1) || RankOf(f.Dummy, s, 1) >= kJack || !encourages ||
        IsRankPlayed(OwnRank(s, 1) - 1) || !FindAQSuitOverDummyShort(false))
        return false;
    return LowOrTopInCurSuit(Done);
}

// The ace led in the side's agreed suit, bid twice, partner's jack and the
// leader's queen second: on with the suit.
bool ContinueAgreedSuitAfterPartnersJack(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!AdvancedLevel() || !FreshSideSuitAtTrickTwo(f) || !LedFirst() || OpeningLd.Rank != kAce ||
        !HasMasterCard() || !HoldsAtLeast(f.Dummy, s, 1) || ThirdCardOfLastTrick() != kJack ||
        OwnRank(s, 2) != kQueen || f.AgreedSuit != s || SuitToLetter(s) != f.OwnFirst.Strain)
        return false;
    TCallRec second;
    SideSecondBid(second);
    if (second.Strain != f.OwnFirst.Strain) return false;
    return LowOrTopInCurSuit(Done);
}

// The ace led, partner's six or lower discouraging and nothing to cash:
// the suit is given up for the rest of the lead, and the group ends.
bool GiveUpOnDiscouragement(bool&, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || s == f.Trump || DealtCountOf(s) > 4 || !LedFirst() || OpeningLd.Rank != kAce ||
        ThirdCardOfLastTrick() > kSix || ReverseSignalsOn() || IsSuit(FindSuitToCash(s)))
        return false;
    AvoidSuit = s;
    f.Avoided = s;
    return true;
}

constexpr RuleFn<Facts> kFirstRules[] = {
    SingletonAfterPartnersQueen,
    CashBeforeWeakHandRuffs,
    SingletonUnderDummysAce,
    ContinueWithSuitToCashLater,
    BareAceAfterPartnersTwo,
    UnderLeadAceAfterKingHeld,
    StaymanThirdBidSuit,
    ContinueOnEncouragementVsNotrump,
    CashMastersAtTheEnd,
    KeepTenaceSwitchToLongSuit,
    ContinueOnEncouragementVsShortDummy,
    ContinueAgreedSuitAfterPartnersJack,
    GiveUpOnDiscouragement,
};

} // namespace

void DefenderLeadTouchingHonourGroup(DefenderLeadFacts& f, bool& Done)
{
    if (Done || !EntersGroup(f)) return;
    if (FirstThatFires(kFirstRules, Done, f)) return;
    DefenderLeadTouchingHonourLater(f, Done);
}

} // namespace kestrix
