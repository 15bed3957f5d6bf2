// The defender's lead read from partner's bid and signals: partner's bid
// suit returned, or kept off when the dummy guards it; the defence's top
// tricks cashed; partner's echoes and suit-preference cards followed; and a
// trump or a cash when partner led and the suit is nearly counted.
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/entries.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/dummy_run_reads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_echo_suit.h"
#include "play/predicates/partner_led_noted_suit_once.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_preference_signal.h"

namespace kestrix {

namespace {

// The values read once on entry.
struct SignalFacts {
    TCallRec OwnFirst = kEmptyCall;
    TCallRec OppFirst = kEmptyCall;
    i32 Played = 0;       // cards the leader has played: the lead is to trick Played + 1
    i32 Dummy = 0;
    i32 LastWinSuit = 0;  // the suit of the card that won the last trick
    bool TrumpsDone = false;
    i32 PartnerSlot = 0;  // partner's noted defence suit
    i32 Partner = 0;
    i32 PartnerSuit = 0;  // partner's bid suit
    i32 Trumps = 0;
    bool Trick(i32 n) const { return Played + 1 == n; }
};

void GatherSignalFacts(SignalFacts& f)
{
    SideFirstBid(f.OwnFirst);
    f.Played = CardsPlayedByCurSeat();
    f.Dummy = DummySeat();
    f.LastWinSuit = LeadCard.Suit;
    OppFirstBid(f.OppFirst);
    f.TrumpsDone = TrumpsAllAccounted();
    f.PartnerSlot = PartnerSuitSlot();
    f.Partner = PartnerSeat();
    {
        // Partner's bid suit is read with the bidder cursors moved.
        CursorScope keep(CurSeat, BidLetter, BidSeat, EvalSeat);
        f.PartnerSuit = PartnerBidSuit();
    }
    f.Trumps = DealState.TrumpSuit;
}

bool LevelAtLeast(WideChar level, char least) { return level >= least && level <= '7'; }
bool PartnerBidFirst(const SignalFacts& f) { return f.OwnFirst.By == PartnerLetter(); }

// The suit a finder names in ChosenSuit, the choice so far kept; 0 for none.
template <class Finder>
i32 SuitFound(Finder finder)
{
    CursorScope keep(CurSuit, ChosenSuit);
    return finder() ? ChosenSuit : 0;
}

i32 PartnerCard(const SignalFacts& f, i32 s, i32 k) { return IsSuit(s) ? FirstPlays[f.Partner][s][k].Rank : 0; }
bool DummyTopIsMaster(i32 s) { return IsSuit(s) && DummyTopIsMasterInSuit(s); }

// The opponents preempted: a first bid at the three level or higher, a weak
// two not in clubs with no overcall, or a weak jump overcall by one of them.
bool OpponentsPreempted(const SignalFacts& f)
{
    const TCallRec& o = f.OppFirst;
    if (LevelAtLeast(o.Level, '3')) return true;
    if (o.Level == '2' && o.Strain != 'c' && IsEnemyConvOn("TwoWeakBidF") && OppOvercaller() == ' ') return true;
    const WideChar w = WeakJumpOvercaller;
    return w != ' ' && w != 0 && w != PartnerLetter() && w != BidLetter;
}

// ---- Partner's bid suit: each returns true when it ends the group ----

bool CashDummysAceKingSuit(bool& Done, const SignalFacts& f)
{
    if (!Prefs.Advanced || !f.Trick(2)) return false;
    const i32 s = SuitFound(FindAKSuit);
    if (!DummyHoldsSuit(s)) return false;
    ChosenSuit = s;
    DecideHeldTop(Done);
    return true;
}

bool BackToKingLeadAfterAceSwitch(bool& Done, const SignalFacts& f)
{
    const i32 o = OpeningLd.Suit;
    if (!Prefs.Advanced || !f.Trick(3) || !OwnHoldsAtLeast(o, 1) || LastTrick[1].Rank != kAce ||
        LastTrick[1].Suit == o || OpeningLd.Rank != kKing)
        return false;
    ReturnOpeningLdSuit(Done);
    return true;
}

// After a preempt, a short unled ace in a side suit the dummy holds: cash it
// and note the lead.
bool CashShortAceAfterPreempt(bool& Done, const SignalFacts& f)
{
    if (!f.Trick(2) || !OpponentsPreempted(f)) return false;
    const i32 a = SuitFound(FindUnledAceSuit);
    if (!IsSuit(a) || a == CurSuit || a == f.Trumps || !NothingPlayedInSuit(a) || !DummyHoldsSuit(a) ||
        DealtCountOf(a) > 2)
        return false;
    CurSuit = a;
    ChosenSuit = a;
    ChooseTopCd(Done);
    CurCardIdx = 1;
    if (!ReverseSignalsOn()) RecordLeadCdRank();
    return true;
}

// Partner's king lead and the leader's dealt ace of three or fewer: unblock
// by leading low back.
bool LowUnderPartnersKingLead(bool& Done, i32 avoided, const SignalFacts& f)
{
    const i32 o = OpeningLd.Suit;
    if (!f.Trick(2) || AvoidSuit == f.PartnerSuit || avoided == CurSuit || !PartnerLedFirst() ||
        OpeningLd.Rank != kKing || DealtRankOf(o, 1) != kAce || DealtCountOf(o) > 3 || !OwnHoldsAtLeast(o, 1))
        return false;
    DecideLowestOf(o, Done);
    return true;
}

// The master of the last trick's side suit, the dummy following: cash it
// and plan partner's suit next.
bool CashMasterThenPlanPartnersSuit(bool& Done, i32 avoided, const SignalFacts& f)
{
    const i32 l = f.LastWinSuit;
    if (!f.Trick(2) || l == f.Trumps || l == f.PartnerSuit || AvoidSuit == f.PartnerSuit || avoided == CurSuit ||
        !IsSuit(l) || !HasMasterIn(l) || !DummyHoldsSuit(l))
        return false;
    DecideHeldSlot(l, 1, Done);
    LeadPlan.DefSuit = f.PartnerSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    return true;
}

// Late in the play, the dummy without trumps and master of partner's suit:
// a low card of the last trick's suit when nothing there can be cashed.
bool LowInLastSuitVsDummyMaster(bool& Done, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit, l = f.LastWinSuit;
    if (f.Played < 6 || DummyHoldsSuit(f.Trumps) || !OwnHoldsAtLeast(p, 1) || !DummyTopIsMaster(p) ||
        !OwnHoldsAtLeast(l, 1) || DummyTopIsMaster(l) || HasMasterIn(l) || FindSuitToCash(l) != 0 ||
        PartnerShowedOut(l) || OppOutOfSuitOf(l))
        return false;
    DecideLowestOf(l, Done);
    return true;
}

// The dummy ruffs partner's suit, or holds its master short with trumps:
// leave it. Ends the group without a decision.
bool DummyControlsPartnersSuit(const SignalFacts& f)
{
    const i32 p = f.PartnerSuit, d = f.Dummy;
    const bool trumps = DummyHoldsSuit(f.Trumps);
    if (!(trumps && !DummyHoldsSuit(p)) && !(DummyTopIsMaster(p) && trumps && !HoldsAtLeast(d, p, 2))) return false;
    CurSuit = f.LastWinSuit;
    return true;
}

// The leader's king lead from a marked long suit, the king and a small card
// fallen under it and three more tricks enough, with something else to cash:
// leave partner's suit. Ends the group without a decision.
bool OwnKingSuitSetsTheContract(const SignalFacts& f)
{
    const i32 o = OpeningLd.Suit;
    if (!BelowSixLevel() || !IsSuit(o) || FindStartMarkedLongSuit() != o || !HoldsAtLeast(f.Dummy, o, 2) ||
        OwnRank(o, 2) >= kJack || !LedFirst() || OpeningLd.Rank != kKing || PlayedRankOf(o, 2) != kKing ||
        PlayedRankOf(o, 3) == 0 || PlayedRankOf(o, 3) >= kJack || !HasMasterIn(o) || OppOutOfSuitOf(o) ||
        FindSuitToCash(o) == 0 || !DefeatsContractWith(3))
        return false;
    CurSuit = f.LastWinSuit;
    return true;
}

// Partner's middle-card lead into the leader's master, the dummy's ace in
// a short side suit where the leader holds the queen second: its top.
bool TopUnderDummysShortAce(bool& Done, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit, o = OpeningLd.Suit, d = f.Dummy;
    if (!f.Trick(2) || p == f.Trumps || !HasMasterIn(p) || OwnRank(p, 2) >= kJack || RankOf(d, p, 1) >= kJack ||
        !PartnerLedFirst() || OpeningLd.Rank < kSeven || OpeningLd.Rank > kTen || DummyTopBelowPlayed() ||
        PlayedRankOf(o, 2) < kQueen || PlayedRankOf(o, 3) == 0 || PlayedRankOf(o, 3) >= kJack)
        return false;
    const i32 a = SuitFound(FindDummyAceNonTrumpSuit);
    if (!IsSuit(a) || DummyStartSuitLenOf(a) > 3 || OwnRank(a, 2) != kQueen || ReverseSignalsOn()) return false;
    ChosenSuit = a;
    DecideHeldTop(Done);
    return true;
}

bool CashMasterOfPartnersSuit(bool& Done, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit;
    if (!HasMasterIn(p) || !(f.TrumpsDone || OppRuffedSuit() != p) || DummyTopBelowPlayed()) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// Partner's suit all but counted after the leader's overcall, or its own
// opening with a major or notrump agreed (not Acol): keep off it. Ends the
// group without a decision.
bool KeepOffCountedPartnersSuit(i32& avoided, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit;
    const WideChar agreed = SideAgreedSuit();
    if (!f.Trick(2) || p == f.Trumps || CountedLenRef(p) + OwnHeld(p) + PlayedCountOf(p) + 2 != 13) return false;
    const bool overcalled = SideOvercaller() == BidLetter;
    const bool openedMajor = f.OwnFirst.By == BidLetter && agreed >= 'h' && !IsConvOn("ACOLF");
    if (!(overcalled || openedMajor) || agreed == 'b') return false;
    AvoidSuit = p;
    avoided = p;
    return true;
}

bool LowInUnbidFourFour(bool& Done, const SignalFacts& f)
{
    if (f.Played >= 5 || !BelowSixLevel() || f.PartnerSuit == f.Trumps) return false;
    const i32 s = SuitFound(FindUnbidWeakFourFourSuit);
    if (!IsSuit(s) || !NothingPlayedInSuit(s) || FindSuitToCash(s) != 0) return false;
    return DecideLowestOf(s, Done);
}

// Partner's encouraging card in the last trick's suit, with reverse
// signals a five or lower, else an eight to a jack.
bool PartnerEncouragedLowOrMiddle(const SignalFacts& f, i32 s)
{
    const i32 r = PartnerCard(f, s, 1);
    if (r == 0) return false;
    return ReverseSignalsOn() ? r <= kFive : r >= kEight && r <= kJack;
}

// Four cards of the last trick's suit gone with partner encouraging and
// the suit short around the table: its master.
bool CashEncouragedMaster(bool& Done, i32 avoided, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit, l = f.LastWinSuit;
    if (!ContractLevelBelow('4') || !IsSuit(l) || l == f.Trumps || !OwnHoldsAtLeast(p, 1) ||
        !(f.Played >= 6 || avoided != p) || PlayedCountOf(l) != 4 || OppOutOfSuitOf(l) ||
        !PartnerEncouragedLowOrMiddle(f, l) || !HasMasterIn(l) || OwnHeld(l) + CountedLenRef(l) + 4 > 11)
        return false;
    CurSuit = l;
    DecideOwnTopOfCurSuit(Done);
    return true;
}

bool FollowEchoAtTrickThree(bool& Done, i32 avoided, const SignalFacts& f)
{
    const i32 e = PartnerEchoSuit();
    if (!f.Trick(3) || !IsSuit(e) || !OwnHoldsAtLeast(e, 1) || !DummyFollowsOrHasNoTrumps(e) || e == avoided ||
        e == f.Trumps)
        return false;
    CurSuit = ChosenSuit = e;
    LowOrTopInCurSuit(Done);
    return true;
}

// Partner's card to the last trick lets the leader go on in partner's suit:
// six or higher, or with reverse signals six or lower or an honour.
bool PartnerCardAllowsReturn(const SignalFacts& f)
{
    const i32 r = PartnerCard(f, f.LastWinSuit, 1);
    if (r == 0) return false;
    return ReverseSignalsOn() ? r <= kSix || r >= kQueen : r >= kSix;
}

// The card of partner's suit chosen, adjusted: the top from a short
// holding, the top of J-x-x against the dummy's three, a slam lead withdrawn
// under the dummy's master, or a side ace doubleton instead.
void AdjustPartnersSuitReturn(bool& Done, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit;
    if (NothingPlayedInSuit(p) && DealtCountOf(p) <= 2) {
        ChosenCardIdx = 1;
        return;
    }
    if (p != f.Trumps && p == OpeningLd.Suit && PartnerLedFirst() && OpeningLd.Rank <= kSix &&
        PlayedCountOf(p) == 4 && DealtCountOf(p) == 3 && DealtRankOf(p, 1) >= kJack && DummyHoldsSuit(p) &&
        DummyStartSuitLenOf(p) == 3 && DecideOwnTopOfCurSuit(Done))
        return;
    if (!BelowSixLevel() && f.Trick(2) && p != f.Trumps && PartnerLedFirst() && DummyTopIsMaster(p)) {
        Done = false;
        return;
    }
    if (!ReverseSignalsOn() || !BelowSixLevel() || !PartnerLedFirst() || OpeningLd.Rank > kFive || !f.Trick(2) ||
        p == AvoidSuit || !DummyHoldsSuit(p) || DummyStartSuitLenOf(p) + DealtCountOf(p) + 4 < 12 || HasMasterIn(p))
        return;
    const i32 a = SuitFound(FindAceDoubletonSideSuit);
    if (IsSuit(a) && NothingPlayedInSuit(a)) DecideHeldSlot(a, 1, Done);
}

bool ReturnPartnersSuit(bool& Done, i32 avoided, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit;
    if (!OwnHoldsAtLeast(p, 1) || !(f.Played >= 6 || avoided != p) ||
        !(f.TrumpsDone || (OppRuffedSuit() != p && !PlayedAtLeast(p, 8))) || DummyTopBelowPlayed() ||
        !PartnerCardAllowsReturn(f) || !LowOrTopInCurSuit(Done))
        return false;
    AdjustPartnersSuitReturn(Done, f);
    return true;
}

bool SuitPreferenceAfterPartnersSuitLed(bool& Done, const SignalFacts& f)
{
    if (!f.Trick(2) || !PartnerBidFirst(f) || !PartnerLedNotedSuitOnce() || !SuitPreferenceSignal(Done, Done, Done))
        return false;
    Done = true;
    return true;
}

// Partner's preempt with the dummy holding small cards there: back to the
// opening suit instead.
bool OpeningSuitAfterPartnersPreempt(bool& Done, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit, o = OpeningLd.Suit;
    if (f.Played >= 5 || f.TrumpsDone || !PartnerBidFirst(f) || !LevelAtLeast(f.OwnFirst.Level, '3') ||
        !DummyHoldsSuit(p) || RankOf(f.Dummy, p, 1) >= kJack || p == o || !IsSuit(o) || PartnerShowedOutOfTrumps())
        return false;
    CurSuit = ChosenSuit = o;
    LowOrTopInCurSuit(Done);
    return true;
}

// Partner's ace lead of its bid suit, the leader's J-x there: the top of a
// suit where the dummy is strictly shortest and the leader holds a second
// honour.
bool TopThroughDummysShortSuit(bool& Done, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit, d = f.Dummy;
    if (f.Played >= 3 || !PartnerBidFirst(f) || !LevelAtLeast(f.OwnFirst.Level, '2') || !DummyHoldsSuit(p) ||
        RankOf(d, p, 1) >= kJack || DealtRankOf(p, 2) != kJack || p != OpeningLd.Suit || !PartnerLedFirst() ||
        OpeningLd.Rank != kAce)
        return false;
    const i32 s = DummyStartStrictShortSuit();
    if (!IsSuit(s) || s == f.Trumps || HoldsAtLeast(d, s, 3) || RankOf(d, s, 1) >= kJack || OwnRank(s, 2) < kJack ||
        OwnRank(s, 1) == kAce || s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4)
        return false;
    ChosenSuit = s;
    DecideHeldTop(Done);
    return true;
}

bool LowOrTopInPartnersSuitVsSmallCards(bool& Done, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit;
    if (f.Played >= 5 || !PartnerBidFirst(f) || !LevelAtLeast(f.OwnFirst.Level, '2') || !DummyHoldsSuit(p) ||
        RankOf(f.Dummy, p, 1) >= kJack)
        return false;
    return LowOrTopInCurSuit(Done);
}

void PartnersBidSuitGroup(i32& avoided, bool& Done, const SignalFacts& f)
{
    const i32 p = f.PartnerSuit;
    if (Done || !IsSuit(p) || MichaelsBidder == PartnerLetter()) return;
    if (CashDummysAceKingSuit(Done, f) || BackToKingLeadAfterAceSwitch(Done, f) || CashShortAceAfterPreempt(Done, f) ||
        LowUnderPartnersKingLead(Done, avoided, f) || CashMasterThenPlanPartnersSuit(Done, avoided, f))
        return;
    if (AvoidSuit == p || avoided == CurSuit) return;
    CurSuit = p;
    if (RankOf(f.Dummy, p, 2) == kKing) {
        // The dummy's K-x or longer guards partner's suit: keep off it.
        AvoidSuit = p;
        avoided = p;
        return;
    }
    if (LowInLastSuitVsDummyMaster(Done, f) || DummyControlsPartnersSuit(f) || OwnKingSuitSetsTheContract(f) ||
        TopUnderDummysShortAce(Done, f) || CashMasterOfPartnersSuit(Done, f) || KeepOffCountedPartnersSuit(avoided, f) ||
        LowInUnbidFourFour(Done, f) || CashEncouragedMaster(Done, avoided, f) ||
        FollowEchoAtTrickThree(Done, avoided, f) || ReturnPartnersSuit(Done, avoided, f) ||
        SuitPreferenceAfterPartnersSuitLed(Done, f) || OpeningSuitAfterPartnersPreempt(Done, f) ||
        TopThroughDummysShortSuit(Done, f))
        return;
    CurSuit = p;
    if (LowOrTopInPartnersSuitVsSmallCards(Done, f)) return;
    CurSuit = f.LastWinSuit;
}

// ---- The rules after partner's bid suit ----

// Partner, still with trumps, noted a suit the leader holds: the lowest card
// of a suit the side led high then low.
void LowInSuitLedHighThenLow(i32 avoided, bool& Done, const SignalFacts& f)
{
    const i32 n = f.PartnerSlot;
    if (Done || !PartnerHoldsAtLeast(f.Trumps, 1) || !IsSuit(n) || !OwnHoldsAtLeast(n, 1) || f.Played > 6) return;
    const i32 s = SuitFound(FindSuitLedHighThenLow);
    if (!IsSuit(s) || s == n || s == avoided) return;
    DecideLowestOf(s, Done);
}

// Partner's king-then-small pattern in the echo suit against the dummy's
// length, or an opponent's ruff: go on only with the trumps all counted.
bool EchoSuitWaitsForTrumps(i32 e, const SignalFacts& f)
{
    if (OppRuffedSuit() != 0) return true;
    const i32 a = PartnerCard(f, e, 1), b = PartnerCard(f, e, 2);
    return f.Trick(3) && DealtRankOf(e, 2) == kKing && PlayedRankOf(e, 2) == kKing && OwnHoldsAtLeast(e, 1) &&
           DummyStartSuitLenOf(e) >= 4 && DummyHoldsSuit(e) && a >= kSix && b != 0 && b <= kFive &&
           ReverseSignalsOn();
}

void FollowPartnersEcho(i32 avoided, bool& Done, const SignalFacts& f)
{
    const i32 e = PartnerEchoSuit();
    if (Done || !IsSuit(e) || e == avoided || e == f.Trumps || f.Played > 8) return;
    CurSuit = e;
    if (!DummyHoldsSuit(e) && DummyHoldsSuit(f.Trumps)) {
        CurSuit = f.LastWinSuit;
        return;
    }
    if (f.TrumpsDone || DummyHoldsAllTrumpsLeft()) {
        const i32 t = SuitFound(OutrankDummyTwoHandSuit);
        if (IsSuit(t)) {
            ChosenSuit = t;
            if (DecideHeldTop(Done)) return;
        }
    }
    if (EchoSuitWaitsForTrumps(e, f) && !f.TrumpsDone) {
        CurSuit = f.LastWinSuit;
        return;
    }
    CurSuit = e;
    if (!PartnerShowedOutOfTrumps() && SuitFound(FindSuitDummyVoidNoTrumps) == 0 && LowOrTopInCurSuit(Done)) return;
    CurSuit = f.LastWinSuit;
}

// A top sequence to cash where the dummy follows (or has no trumps): the
// top or the second card.
void CashAceKingQueen(bool& Done)
{
    if (Done) return;
    const i32 s = SuitFound(FindAKQSuit);
    if (!IsSuit(s) || !DummyFollowsOrHasNoTrumps(s)) return;
    ChosenSuit = s;
    LeadTopOrSecondCd(Done);
}

void CashAceKing(i32 avoided, bool& Done, const SignalFacts& f)
{
    if (Done) return;
    const i32 s = SuitFound(FindAKSuit);
    if (!IsSuit(s) || s == avoided || s == AvoidSuit || s == f.Trumps || !DummyFollowsOrHasNoTrumps(s)) return;
    ChosenSuit = s;
    LeadTopOrSecondCd(Done);
}

// Partner's opening against a preempt, the leader's long ace suit short in
// the dummy and the dummy long in partner's suit: keep the ace suit for
// later and lead a trump.
void TrumpKeepingLongAceSuit(bool& Done, const SignalFacts& f)
{
    if (Done) return;
    const i32 a = SuitFound(FindUnledAceSuit), own = SuitOfStrainLetter(f.OwnFirst.Strain);
    if (!PartnerBidFirst(f) || !LevelAtLeast(f.OppFirst.Level, '3') || !IsSuit(a) || a == f.Trumps ||
        !OwnHoldsAtLeast(a, 4) || OwnRank(a, 2) < kJack || HoldsAtLeast(f.Dummy, a, 3) || f.Played > 3 ||
        a == OppFirstBidSuit() || !IsSuit(own) || !HoldsAtLeast(f.Dummy, own, 4)) {
        CurSuit = f.LastWinSuit;
        return;
    }
    AvoidSuit = a;
    CurSuit = f.Trumps;
    LowOrTopInCurSuit(Done);
}

// Partner led the last trick in a suit nearly counted, no trump played and
// the leader short of them: cash an ace or return the lead early, later the
// low or top card of CurSuit.
void CashOrReturnNearlyCountedSuit(bool& Done, const SignalFacts& f)
{
    const i32 s = CurSuit, t = f.Trumps;
    if (Done || s == AvoidSuit || !BelowSixLevel() || DealtCountOf(t) > 3 || !NothingPlayedInSuit(t) || !IsSuit(s) ||
        s == t || LastTrick[1].Seat != f.Partner || PartnerShowedOutOfTrumps() || OppOutOfCurSuit() ||
        CountedLenRef(s) + OwnHeld(s) + PlayedCountOf(s) != 12)
        return;
    if (f.Played + 1 < 6) DefCashAceOrReturnLead(Done);
    else LowOrTopInCurSuit(Done);
}

} // namespace

void PartnerSignalLeadRules(i32& AvoidedSuit, bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    SignalFacts f;
    GatherSignalFacts(f);
    PartnersBidSuitGroup(AvoidedSuit, Done, f);
    LowInSuitLedHighThenLow(AvoidedSuit, Done, f);
    FollowPartnersEcho(AvoidedSuit, Done, f);
    CashAceKingQueen(Done);
    CashAceKing(AvoidedSuit, Done, f);
    TrumpKeepingLongAceSuit(Done, f);
    CashOrReturnNearlyCountedSuit(Done, f);
}

} // namespace kestrix
