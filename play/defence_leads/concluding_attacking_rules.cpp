// Attacking leads near the end of the defender's lead rules: a suit where
// partner's card beat the dummy, a singleton to ruff, an honour-third
// through the dummy's weakness, a cash of the opening suit when the defence
// can take its tricks, partner's bid suit, the leader's long suit (handed to
// the longest-suit rules and then corrected), and the leads for a defender
// who does not sit on declarer's right. Rules read and leave CurSuit as each
// one says; the first that decides ends the stretch.
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/entries.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/discards/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/declarer_rho.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/defender_switch_finders.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

using Facts = const ConcludeFacts;

using namespace conclude;

// The contract scores a game by itself: 3NT, four of a major, five of a minor.
bool ContractIsGame()
{
    const char level = ContractLevelChar();
    switch (Auction.Contract.Strain) {
    case 't': return level >= '3';
    case 'h':
    case 's': return level >= '4';
    default: return level >= '5';
    }
}
// Declarer's card to trick 1: the last card of the last trick.
i32 DeclarerTrickOneRank() { return LastTrick[4].Rank; }

// A suit where partner's card beat the dummy's: lead low to it.
bool LowToPartnerOverDummy(bool& Done, Facts&)
{
    return FindSuitPartnerSecondHighOverDummy() && DecideLowestCard(Done);
}

// A side singleton the leader can follow by ruffing, the dummy's ace not on top there.
bool SingletonToRuff(bool& Done, Facts& f)
{
    if (!FindRuffableSingletonSuit() || ChosenSuit == AvoidSuit || ChosenSuit == f.Avoided ||
        DummyRank(ChosenSuit, 1) == kAce)
        return false;
    return DecideHeldTop(Done);
}

// Early, not on declarer's right: an honour-third through the dummy's small cards.
bool HonourThirdThroughDummy(bool& Done, Facts& f)
{
    if (f.Played >= 6 || SeatIsDeclRho() || !(f.TrumpsDone || NoOppOutOf(CurSuit)) || !LeadHonourThirdVsDummyWeak())
        return false;
    Done = true;
    return true;
}

// More small trumps than the dummy and a void it shares: lead a trump to
// cut its ruffs.
bool LowTrumpWithSharedVoid(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.Played >= 3 || f.TrumpsDone || OwnRank(t, 1) >= kTen || BidSeatTrumpLen() <= DummyTrumpLen() ||
        !FindVoidSideSuit() || ChosenSuit != CountedHandVoidSuit())
        return false;
    return LeadLowestOf(t, Done);
}

// No trumps left and partner's short opening lead under the dummy's master:
// give partner the ruff.
bool OpeningSuitForPartnerRuff(bool& Done, Facts& f)
{
    if (f.Played >= 5 || f.TrumpsDone || OwnHoldsAtLeast(f.Trumps, 1) || !PartnerLed(f) ||
        !OpeningLdShortSuitDummyMaster())
        return false;
    return LeadLowestOf(OpeningLd.Suit, Done);
}

// Trick 2 after partner's lead: cash a side ace that has no entry beside it.
bool AceWithoutOutsideEntry(bool& Done, Facts& f)
{
    if (!f.Trick(2) || !PartnerLed(f) || !AceSuitWithoutOutsideEntry() || TrumpSuitIs(ChosenSuit) ||
        OwnRank(ChosenSuit, 1) != kAce)
        return false;
    return DecideHeldTop(Done);
}

// Trick 3 in the leader's long opening suit, nearly all played, with four
// trumps that stop the suit: lead it on to force declarer.
bool ForceWithLongOpeningSuit(bool& Done, Facts& f)
{
    const i32 s = f.StartLong;
    if (!f.Trick(3) || !LeaderLed() || s != OpeningLd.Suit || s == f.Trumps || s == f.Avoided || !PlayedAtLeast(s, 8) ||
        DealtCountOf(f.Trumps) < 4 || !HasStopper(f.Trumps) || !BelowSixLevel())
        return false;
    return LeadLowestOf(s, Done);
}

// Against a notrump opener and a weak dummy: the tenace over the dummy's
// ace, second card first, partner to continue.
bool TenaceOverDummyAce(bool& Done, Facts& f)
{
    if (f.Played >= 5 || f.OppFirst.Strain != 't') return false;
    const WideChar lvl = f.OppFirst.Level;
    if (!(lvl >= '2' || (lvl == '1' && !IsEnemyConvOn("T12_14")))) return false;
    if (HCP + 15 + DummyShape.HCP < 33 || !FindTenaceOverDummyAceSecond()) return false;
    if (!DecideHeldSlot(ChosenSuit, 2, Done)) return false;
    PlanSuits[1] = ChosenSuit;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = f.Partner;
    return true;
}

// A low card through the dummy's long suit. Undecided, the stretch goes on
// with the next rule (every rule here runs while nothing is decided).
bool LowThroughDummyLongSuit(bool& Done, Facts&)
{
    LeadLowThroughDummyLongSuit(Done);
    return Done;
}

// Partner opened the bidding in a suit: lead its top card there while it is
// small and fresh; otherwise the last trick's suit is the suit in hand again.
bool PartnersBidSuit(bool& Done, Facts& f)
{
    if (f.OwnLongest == 0 || f.OwnLongest == f.Avoided || f.OwnFirst.By != SeatToLetter(f.Partner)) return false;
    const WideChar st = f.OwnFirst.Strain;
    if (st != 'c' && st != 'd' && st != 'h' && st != 's') return false;
    CurSuit = SideFirstBidSuit();
    if (IsSuit(CurSuit) && OwnRankInCurSuit(1) < kJack && !PlayedAtLeast(CurSuit, 4) && NoOppOutOf(CurSuit) &&
        !DummyTopIsMasterInSuit(CurSuit) && DecideOwnTopOfCurSuit(Done))
        return true;
    CurSuit = f.LastWin;
    return false;
}

// A six-card ace suit, a short dummy there and the ace of trumps: lead an
// untouched small doubleton for a ruff, partner to give it.
bool SmallDoubletonWithTrumpAce(bool& Done, Facts& f)
{
    const i32 x = f.OwnLongest, t = f.Trumps;
    if (!ContractLevelBelow('4') || x == 0 || x == f.Avoided || PlayedAtLeast(x, 5) || DealtCountOf(x) < 6 ||
        DealtRankOf(x, 1) != kAce || DummyStartSuitLenOf(x) < 3 || !(OwnHoldsExactly(t, 2) || OwnHoldsExactly(t, 3)) ||
        OwnRank(t, 1) != kAce || !FindUntouchedSmallDoubleton())
        return false;
    if (!DecideHeldTop(Done)) return false;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = f.Partner;
    return true;
}

// On declarer's right below game level: through the dummy's weak suit from
// an honour (CurSuit stays on it when the holding does not fit).
bool HonourThroughDummyWeak(bool& Done, Facts& f)
{
    const i32 w = f.DummyWeak;
    if (!ContractLevelBelow('4') || !SeatIsDeclRho() || w == 0) return false;
    CurSuit = w;
    if (!NothingPlayedInSuit(w) || HasMasterIn(w) || OwnRank(w, 1) < kQueen || !OwnHoldsAtLeast(w, 2) ||
        !HoldsAtLeast(f.Dummy, w, 2))
        return false;
    bool picked = ReverseSignalsOn() && LowOrTopInCurSuit(Done);
    if (!picked) picked = DecideHeldSlot(w, 2, Done);
    if (!picked) return false;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = f.Partner;
    return true;
}

// Partner's high-low in a suit eight cards gone, a strong defence against a
// game: lead on in it, and plan it when there is a suit to cash after.
bool ContinueAfterPartnerHighLow(bool& Done, Facts& f)
{
    const i32 p1 = PartnerCard(f, CurSuit, 1), p2 = PartnerCard(f, CurSuit, 2);
    if (f.Played >= 5 || PlayedAtLeast(f.Trumps, 1) || !PlayedExactly(CurSuit, 8) || p2 == 0 || p2 <= p1 ||
        p2 >= kTen || HCP + DummyShape.HCP + 9 < 38 || !NoOppOutOf(CurSuit) || !ContractIsGame() ||
        !LowOrTopInCurSuit(Done))
        return false;
    const i32 s = CurSuit;
    if (HoldsAtLeast(f.Dummy, s, 2) && FindSuitToCash(s) != 0) {
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
    }
    return true;
}

// The shape both opening-suit cashes need: the leader's own opening suit, dealt
// with the king second, came back in the last trick, the dummy has one card
// there at most and nothing else can be cashed.
bool OpeningSuitCashShape(Facts& f)
{
    const i32 os = OpeningLd.Suit;
    return LeaderLed() && IsSuit(os) && !PlayedAtLeast(os, 9) && DealtRankOf(os, 2) == kKing && f.LastWin == os &&
           NoOppOutOf(os) && !HoldsAtLeast(f.Dummy, os, 2) && FindSuitToCash(os) == 0;
}
// The leader of the trick before this one, and its card.
const TCardRec& PreviousTrickLead(Facts& f)
{
    static const TCardRec none{};
    return f.Played >= 1 && f.Played <= 13 ? AllTricks.Tricks[f.Played][1] : none;
}

// Partner came back with a high card and one more trick beats the contract:
// cash the master of the opening suit.
bool CashOpeningMasterAfterPartner(bool& Done, Facts& f)
{
    const TCardRec& prev = PreviousTrickLead(f);
    if (f.Played <= 2 || !OpeningSuitCashShape(f) || prev.Seat != f.Partner || prev.Rank < kSeven ||
        !HasMasterIn(OpeningLd.Suit) || DealtCountOf(OpeningLd.Suit) > 4 || !DefeatsContractWith(1))
        return false;
    return LeadTopOf(OpeningLd.Suit, Done);
}

// A slam with the dummy's long side suit to run: a lone losing trump goes
// now, before the dummy can discard on it.
bool LoneTrumpAgainstSlam(bool& Done, Facts& f)
{
    const i32 l = DummyLongest(), t = f.Trumps;
    if (BelowSixLevel() || l == 0 || l == t || DummySuitLenOf(l) < 5 || DealtCountOf(l) < 1 || DealtCountOf(l) > 2 ||
        !OwnHoldsExactly(t, 1) || HasMasterIn(t) || !NothingPlayedInSuit(l))
        return false;
    return LeadTopOf(t, Done);
}

// Trick 3 after the leader's own high lead: two more tricks beat the
// contract, so the opening suit's top card goes now (the cash's shape
// above, at trick 3).
bool CashOpeningTopAtTrickThree(bool& Done, Facts& f)
{
    const TCardRec& prev = PreviousTrickLead(f);
    if (!f.Trick(3) || !OpeningSuitCashShape(f) || prev.Seat != CurSeat || prev.Rank < kSeven ||
        HasMasterIn(OpeningLd.Suit) || DealtCountOf(OpeningLd.Suit) > 3 || !DefeatsContractWith(2))
        return false;
    return LeadTopOf(OpeningLd.Suit, Done);
}

// Partner's low lead at trick 2, the dummy's short honour and declarer's low
// card to trick 1: cash the master of the opening suit.
bool CashMasterAfterPartnersLowLead(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (SeatIsDeclRho() || !BelowSixLevel() || CurSuit != os || !f.Trick(2) || !PartnerLed(f) || OpeningLd.Rank > kFive ||
        CurSuit == AvoidSuit || !HoldsAtLeast(f.Dummy, os, 1) || HoldsAtLeast(f.Dummy, os, 3) || DummyRank(os, 1) < kQueen ||
        DeclarerTrickOneRank() > kFive || DummyStartSuitLenOf(os) + DealtCountOf(os) + 4 < 12 || !HasMasterIn(os) ||
        DealtCountOf(f.Trumps) > 3)
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

// Trick 2: a losing singleton in the dummy's longest suit, partner's low lead
// elsewhere: lead it, partner to return the suit.
bool SingletonInDummyLongSuit(bool& Done, Facts& f)
{
    if (!f.Trick(2) || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (HasMasterIn(s) || s != DummyLongest() || DealtCountOf(f.Trumps) < 1 || !PartnerLed(f) || OpeningLd.Suit == s ||
        OpeningLd.Rank > kSix)
        return false;
    if (!DecideHeldTop(Done)) return false;
    LeadPlan.DefSeat = f.Partner;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefMark = true;
    return true;
}

// Trick 2, three cards of the last trick's suit and partner's small lead:
// back to the opening suit from the top.
bool BackToOpeningSuitTop(bool& Done, Facts& f)
{
    if (!f.Trick(2) || DealtCountOf(f.LastWin) != 3 || DealtCountOf(OpeningLd.Suit) < 1 || !PartnerLed(f) ||
        OpeningLd.Rank < kThree || OpeningLd.Rank > kFive || DummyRank(f.LastWin, 1) >= kTen)
        return false;
    return LeadTopOf(OpeningLd.Suit, Done);
}

// Advanced: late, both opponents out of the opening suit and the dummy's
// master long suit to kill: lead the opening suit for a ruff-and-discard
// the leader's trumps can stand.
bool OpeningSuitBothOppsOut(bool& Done, Facts& f)
{
    const i32 l = DummyLongest(), t = f.Trumps, os = OpeningLd.Suit;
    if (!Prefs.Advanced || !BelowSixLevel() || f.Played <= 5 || f.OwnLongest == 0 || !HoldsExactly(f.Dummy, t, 1) ||
        DummyRank(t, 1) >= OwnRank(t, 1) || l == 0 || l == t || !DummyTopIsMasterInSuit(l) || DummyRank(l, 3) < kTen ||
        OwnHoldsAtLeast(l, 1) || !HasStopper(t) || os == t || os == l || !LeaderLed() || f.OwnLongest == l ||
        BothOppsOutOfSomeSuit() != os)
        return false;
    return LeadLowestOf(os, Done);
}

// Advanced, reverse signals: partner's low-high in the opening suit after the
// leader's king second: lead it on low.
bool LowAfterPartnersReverseCount(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!Prefs.Advanced || !BelowSixLevel() || !f.Trick(3) || PartnerCard(f, os, 1) == 0 || PartnerCard(f, os, 1) > kFive ||
        PartnerCard(f, os, 2) < kSix || !LeaderLed() || !HoldsAtLeast(f.Dummy, os, 1) || !OwnHoldsAtLeast(os, 1) ||
        PlayedRankOf(os, 2) != kKing || DealtRankOf(os, 2) != kKing || !ReverseSignalsOn())
        return false;
    return LeadLowestOf(os, Done);
}

// The leader's long suit through the longest-suit rules, then corrected:
// not into the dummy's master, nor on when a switch to a low suit or the
// dummy's void suit serves better.
bool LongestSuitCorrected(bool& Done, Facts& f)
{
    if (f.OwnLongest == 0 || f.OwnLongest == f.Avoided || LhoHonourOnLastTrick()) return false;
    LongestSuitLeadRules(Done);
    const i32 s0 = ChosenSuit;
    if (!Done) return false;
    const i32 lw = f.LastWin, t = f.Trumps;
    if (NothingPlayedInSuit(ChosenSuit) && DummyTopIsMasterInSuit(ChosenSuit) && lw != t && !DummyTopIsMasterInSuit(lw) &&
        OwnHoldsAtLeast(lw, 1)) {
        LeadLowestOf(lw, Done);
        return true;
    }
    if (PlayedAtLeast(ChosenSuit, 4) && DealtCountOf(ChosenSuit) >= 6 && DummyTopIsMasterInSuit(ChosenSuit) && lw != t &&
        DummyTopIsMasterInSuit(lw) && DummyHasTrumps() && !DummyStopsEverySuit() && FindDummyLowSuit(0) &&
        !HasMasterIn(ChosenSuit) && !PlayedAtLeast(ChosenSuit, 6) && NoOppOutOf(ChosenSuit) && ChooseLowestCd()) {
        // The long suit is given up for the low card picked; later rules decide.
        Done = false;
        return false;
    }
    if (FindSuitDummyVoidNoTrumps() && !HasMasterIn(ChosenSuit) && ChosenSuit != f.Avoided &&
        (!PartnerShowedOutOfTrumps() || LhoOutOfTrumps()) && !PartnerShowedOut(ChosenSuit) && !OppsOutOfSuit(true) &&
        ChooseLowestCd())
        return true;
    ChosenSuit = s0;
    return true;
}

// The dummy is void with no trumps: lead the top card of that suit.
bool TopInDummyVoidSuit(bool& Done, Facts& f)
{
    if (!FindSuitDummyVoidNoTrumps() || ChosenSuit == f.Avoided) return false;
    return DecideHeldTop(Done);
}

// Two suits left, partner out of the last trick's suit: switch to the other
// suit, its master on top or else its lowest card.
bool OtherOfTwoSuitsLeft(bool& Done, Facts& f)
{
    const i32 cs = CurSuit;
    if (f.TrumpsDone || cs == f.Trumps || !OwnHoldsAtLeast(cs, 1) || !PartnerShowedOut(f.LastWin)) return false;
    const bool dummyRuffs = !DummyHoldsSuit(cs) && DummyHasTrumps();
    if (!dummyRuffs && PlayedCountOf(cs) + CurSeatSuitLenOf(cs) + DummySuitLenOf(cs) != 13) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || a == f.Trumps || b == f.Trumps) return false;
    const i32 other = cs == a ? b : a;
    return HasMasterIn(other) ? LeadTopOf(other, Done) : LeadLowestOf(other, Done);
}

// A suit only the leader and the dummy still hold, the dummy's trumps low:
// lead low in it.
bool SuitOnlyDummyAndSelfHold(bool& Done, Facts& f)
{
    if (f.TrumpsDone || PartnerShowedOutOfTrumps() || DummyRank(f.Trumps, 1) >= kTen || !FindSuitOnlyDummyAndSelfHold())
        return false;
    return DecideLowestCard(Done);
}

// ---- The leads of a defender not on declarer's right ----

// Advanced, against notrump bidders: K-x-x-x under the dummy's Q-J-10 with a
// suit to cash after it: the king, planned for the leader.
bool KingUnderDummyQJT(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || f.OppFirst.Strain != 't' || !FindKxxxUnderDummyQJT()) return false;
    const i32 s = ChosenSuit;
    if (FindSuitToCash(s) == 0) return false;
    ChosenSuit = s;
    if (!DecideHeldTop(Done)) return false;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
    return true;
}

// The dummy's long suit is well held: low through its ace and small card,
// the second card when it beats the dummy's second.
bool ThroughDummyAceSmall(bool& Done, Facts&)
{
    const i32 l = DummyLongest();
    if (l == 0 || DummyRank(l, 2) < kJack || !FindDummyAceSmallSuit() || !ChooseLowestCd()) return false;
    if (OwnRank(ChosenSuit, 2) > DummyRank(ChosenSuit, 2)) ChosenCardIdx = 2;
    Done = true;
    return true;
}

// A tenace triple over the dummy's top: the second card.
bool TenaceTripleOverDummy(bool& Done, Facts&)
{
    return FindTenaceTripleOverDummyTop() && DecideHeldSlot(ChosenSuit, 2, Done);
}

// A bid suit of four or more under the dummy's ace and small cards: low.
bool LowInBidSuitUnderDummyAce(bool& Done, Facts& f)
{
    if (!FindDummyAceSmallSuit()) return false;
    const i32 s = ChosenSuit;
    if (DealtCountOf(s) < 4 || DealtRankOf(s, 2) >= kTen || DummyRank(s, 2) >= kNine || !NothingPlayedInSuit(s) ||
        s == f.Avoided || !IsAuctionSuit(s))
        return false;
    return LeadLowestOf(s, Done);
}

// A-Q-10 over the dummy's K-J-x-x while the dummy holds the master of the
// suit in hand: low in the tenace suit.
bool LowFromAQTenOverDummy(bool& Done, Facts&)
{
    if (!HeldAQTenOverDummyKJxx()) return false;
    const i32 s = ChosenSuit;
    if (!DummyHasMasterCard()) return false;
    return LeadLowestOf(s, Done);
}

// Partner's low lead at trick 2 and the dummy's small singleton: lead on
// when the suit is short between the leader and the dummy.
bool OnInOpeningSuitOverDummySingleton(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (CurSuit != os || !f.Trick(2) || !PartnerLed(f) || OpeningLd.Rank > kSix || CurSuit == AvoidSuit ||
        !HoldsExactly(f.Dummy, os, 1) || DummyRank(os, 1) >= kJack || DeclarerTrickOneRank() >= kJack ||
        DummySuitLenOf(os) + CurSeatSuitLenOf(os) + 4 > 9 || HasMasterIn(os))
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's lead into the dummy's length, the leader's lone trump: lead it.
bool LoneTrumpAfterPartnersLead(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!BelowSixLevel() || !OwnHoldsAtLeast(f.Trumps, 1) || CurSuit != os || !f.Trick(2) || !PartnerLed(f) ||
        OpeningLd.Rank >= kQueen || CurSuit == AvoidSuit || !HoldsAtLeast(f.Dummy, os, 3) || DummyRank(os, 2) < kTen ||
        DeclarerTrickOneRank() >= kJack || DummyStartSuitLenOf(os) + DealtCountOf(os) + 4 < 12 || HasMasterIn(os) ||
        OwnRank(os, 1) >= DummyRank(os, 1) || DealtCountOf(f.Trumps) != 1)
        return false;
    return LeadTopOf(f.Trumps, Done);
}

// Partner's low lead at trick 2 into the dummy's length: cash an untouched
// side ace doubleton.
bool AceDoubletonAfterPartnersLead(bool& Done, Facts& f)
{
    const i32 cs = CurSuit;
    if (!BelowSixLevel() || !PartnerLed(f) || OpeningLd.Rank > kFive || !f.Trick(2) || cs == AvoidSuit ||
        !DummyHoldsSuit(cs) || DummyStartSuitLenOf(cs) + DealtCountOf(cs) + 4 < 12 || HasMasterIn(cs) ||
        !FindAceDoubletonSideSuit() || !NothingPlayedInSuit(ChosenSuit))
        return false;
    return DecideHeldTop(Done);
}

// The dummy's masters marked led; then a suit of small cards in the dummy
// where the leader holds the ten or higher: low, or the second card over the
// dummy's top when the top two do not stand together.
bool ThroughDummyLowSuit(bool& Done, Facts& f)
{
    MarkDummyMasterSuits();
    if (!FindDummyLowSuit(f.Trumps)) return false;
    const i32 s = ChosenSuit, os = OpeningLd.Suit;
    const bool ownBidSuit = f.OwnFirst.By == BidLetter && f.OwnFirst.Level >= '2' && LetterToSuit(f.OwnFirst.Strain) == s;
    if (s == os && PartnerLed(f) && OpeningLd.Rank <= kEight && ownBidSuit) return false;
    if (OwnRank(s, 1) < kTen || !(f.TrumpsDone || NoOppOutOf(s)) || HasMasterIn(s) || !ChooseLowestCd()) return false;
    if (OwnRank(s, 2) > DummyRank(s, 1) && !AreRanksEquivalentWithDummy(OwnRank(s, 1), OwnRank(s, 2)))
        ChosenCardIdx = 2;
    Done = true;
    return true;
}

// The discard choice names the lead, amended for the opening suit's master
// or second card, or switched to the dummy's weak suit early.
bool DiscardChoiceAsLead(bool& Done, Facts& f)
{
    if (!OwnHoldsAtLeast(f.Trumps, 1) || !ChooseDiscard() || DummyLongSuitHasQueenSecond() || IsChosenSuitLedMarked() ||
        ChosenSuit == AvoidSuit)
        return false;
    const i32 cs = ChosenSuit, os = OpeningLd.Suit, d = f.Dummy, w = f.DummyWeak;
    if (cs == os && PartnerLed(f) && OpeningLd.Rank <= kFive && NoOppOutOf(os) && OwnRank(os, 2) > DummyRank(os, 2) &&
        HoldsAtLeast(d, os, 2) && !PlayedAtLeast(os, 5) && PlayedRankOf(os, 2) >= kJack && DummyTopIsMasterInSuit(os)) {
        ChosenCardIdx = 2;
    } else if (cs == os && CurSuit != f.Trumps && PartnerLed(f) && OpeningLd.Rank >= kSeven &&
               (HoldsAtLeast(d, os, 1) || !DummyHasTrumps()) && NoOppOutOf(os) && HasMasterIn(CurSuit) &&
               PlayedCountOf(CurSuit) + CurSeatSuitLenOf(CurSuit) + DummySuitLenOf(f.LastWin) == 11) {
        ChosenCardIdx = 1;
    } else if (f.Played < 3 && os != w && BelowSixLevel() && !f.TrumpsDone && !PartnerShowedOutOfTrumps() &&
               DummyHasTrumps() && OwnRank(cs, 1) > DummyRank(cs, 1) && DummyRank(cs, 1) >= kQueen &&
               DummyRank(cs, 2) < kTen && HoldsAtLeast(d, cs, 5) && NothingPlayedInSuit(cs) && cs != f.Trumps &&
               cs == DummyLongest() && w != 0 && w != cs && !HasTwoTopWinnersInChosenSuit() && DealtCountOf(cs) >= 4 &&
               OwnHoldsAtLeast(w, 1)) {
        // Guards against naming a card of the weak suit the leader no longer holds.
        ChosenSuit = w;
        ChosenCardIdx = OwnLowestSlot(w);
    }
    Done = true;
    return true;
}

constexpr RuleFn<Facts> kNotOnDeclRhoRules[] = {
    KingUnderDummyQJT,
    ThroughDummyAceSmall,
    TenaceTripleOverDummy,
    LowInBidSuitUnderDummyAce,
    LowFromAQTenOverDummy,
    OnInOpeningSuitOverDummySingleton,
    LoneTrumpAfterPartnersLead,
    AceDoubletonAfterPartnersLead,
    ThroughDummyLowSuit,
    DiscardChoiceAsLead,
};

bool NotOnDeclarersRight(bool& Done, Facts& f)
{
    if (SeatIsDeclRho()) return false;
    return FirstThatFires(kNotOnDeclRhoRules, Done, f);
}

constexpr RuleFn<Facts> kAttackingRules[] = {
    LowToPartnerOverDummy,
    SingletonToRuff,
    HonourThirdThroughDummy,
    LowTrumpWithSharedVoid,
    OpeningSuitForPartnerRuff,
    AceWithoutOutsideEntry,
    ForceWithLongOpeningSuit,
    TenaceOverDummyAce,
    LowThroughDummyLongSuit,
    PartnersBidSuit,
    SmallDoubletonWithTrumpAce,
    HonourThroughDummyWeak,
    ContinueAfterPartnerHighLow,
    CashOpeningMasterAfterPartner,
    LoneTrumpAgainstSlam,
    CashOpeningTopAtTrickThree,
    CashMasterAfterPartnersLowLead,
    SingletonInDummyLongSuit,
    BackToOpeningSuitTop,
    OpeningSuitBothOppsOut,
    LowAfterPartnersReverseCount,
    LongestSuitCorrected,
    TopInDummyVoidSuit,
    OtherOfTwoSuitsLeft,
    SuitOnlyDummyAndSelfHold,
    NotOnDeclarersRight,
};

} // namespace

void ConcludeAttackingRules(const ConcludeFacts& f, bool& Done)
{
    if (Done) return;
    for (RuleFn<Facts> rule : kAttackingRules)
        if (rule(Done, f) && Done) return;
}

} // namespace kestrix
