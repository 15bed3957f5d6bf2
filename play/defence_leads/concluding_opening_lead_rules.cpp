// The opening-lead suit in the first tricks (go on with it, give it up, or
// switch when the dummy is short there), a leader left with two suits, and
// the continuation loop that tries each suit from the ace down to the jack,
// after which a series of checks amends or withdraws what it chose.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/attitude_bands.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = const ConcludeFacts;

// The rank of the leader's chosen card.
i32 ChosenRank() { return OwnRankChecked(ChosenSuit, ChosenCardIdx); }
// The lowest card of the chosen suit in place of the chosen one.
void LowestInstead() { ChosenCardIdx = OwnLowestSlot(ChosenSuit); }
// The strain of a bid as a suit, 0 for notrump or none.
i32 BidSuit(const TCallRec& c) { return SuitOfStrainLetter(c.Strain); }
i32 ContractSuit() { return SuitOfStrainLetter(Auction.Contract.Strain); }

// After partner's queen lead: early, the opening suit not held off, the dummy
// down to one card of it, the last trick led elsewhere, partner's queen led.
bool PartnerQueenDummyNowShort(Facts& f, i32 lastTrick)
{
    const i32 os = OpeningLd.Suit;
    return f.Played >= 1 && f.Played <= lastTrick - 1 && AvoidSuit != os && DummyHoldsExactly(os, 1) &&
           LastTrick[1].Suit != os && PartnerLedFirst() && OpeningLd.Rank == kQueen;
}

// Ace led from the other side at trick 2 after the leader's opening king:
// return the opening suit. The cascade ends with that routine's answer.
bool ReturnKingSuitAfterAce(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!Prefs.Advanced || !f.Trick(3) || AvoidSuit == os || !OwnHoldsAtLeast(os, 1) || LastTrick[1].Rank != kAce ||
        LastTrick[1].Suit == os || OpeningLd.Rank != kKing)
        return false;
    ReturnOpeningLdSuit(Done);
    f.Ended = true;
    return true;
}

// Partner's queen and the dummy down to one: lead low in the K-Q-x suit
// over the dummy's small cards.
bool LowFromKQxAfterPartnerQueen(bool& Done, Facts& f)
{
    if (!PartnerQueenDummyNowShort(f, 5)) return false;
    // The finder names the suit in ChosenSuit and notes its plan.
    if (!PlanKQxSuitVsDummyLow() || !NothingPlayedInSuit(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

// Trick 3 after partner's queen, the ace of trumps held: the top of a
// dealt doubleton over the dummy's small cards, for a ruff.
bool DoubletonTopWithTrumpAce(bool& Done, Facts& f)
{
    if (!f.Trick(3) || !PartnerQueenDummyNowShort(f, 3) || OwnRank(f.Trumps, 1) != kAce || DealtRankOf(OpeningLd.Suit, 2) == kKing)
        return false;
    const i32 d = LetterToSuit(FirstDoubletonSuit());
    if (!IsSuit(d) || d == ContractSuit() || d == OpeningLd.Suit || !DummyHoldsAtLeast(d, 3) || DummyRank(d, 1) >= kJack ||
        DealtRankOf(d, 1) >= kJack)
        return false;
    return DecideHeldSlot(d, 1, Done);
}

// Trick 3 after partner's queen with trumps held: return partner's suit.
bool ReturnPartnerQueenSuit(bool& Done, Facts& f)
{
    if (!f.Trick(3) || !PartnerQueenDummyNowShort(f, 3) || !OwnHoldsAtLeast(f.Trumps, 1)) return false;
    ReturnOpeningLdSuit(Done);
    f.Ended = true;
    return true;
}

// Trick 3: the honour led was followed by the card two below it in the
// leader's hand: go on low in the opening suit and plan it.
bool LowUnderInterior(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!f.Trick(3) || AvoidSuit == os || !DummyHoldsAtLeast(os, 2) || OpeningLd.Rank < kJack ||
        OwnRank(os, 2) != OpeningLd.Rank - 2 || PartnerShowedOutOfTrumps())
        return false;
    CurSuit = os;
    if (!DecideLowestOf(os, Done)) return false;
    PlanSuits[1] = os;
    return true;
}

// Trick 2: the ace or king led against the dummy's five-card holding: cash
// the top card now.
bool CashTopAgainstDummyLength(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!f.Trick(2) || !DummyHoldsAtLeast(os, 5) || OpeningLd.Rank < kKing || OwnRank(os, 1) < kKing || PartnerShowedOutOfTrumps())
        return false;
    ChosenSuit = CurSuit;
    return DecideHeldTop(Done);
}

// Partner led a low trump: return the leader's bare honour trump.
bool BareHonourTrumpAfterTrumpLead(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!BelowSixLevel() || !f.Trick(2) || !PartnerLedFirst() || OpeningLd.Suit != t || OpeningLd.Rank > kFive ||
        DummyRank(t, 1) >= OwnRank(t, 1) || !OwnHoldsExactly(t, 1) || OwnRank(t, 1) < kJack)
        return false;
    ChosenSuit = t;
    return DecideHeldTop(Done);
}

// The master held but the dummy's honour and the count say the suit would
// be ruffed: keep it out of the later rules. Nothing is led here.
bool KeepMasterSuitOut(bool&, Facts& f)
{
    const TCardRec& third = LastTrick[3];
    const bool winnerAbove = third.Suit != LeadCard.Suit || LeadCard.Rank > third.Rank;
    if (f.TrumpsDone || !IsSuit(CurSuit) || !HasMasterCard() || !winnerAbove || third.Seat != LetterToSeat(LhoLetter()) ||
        third.Rank < kJack || DummyRank(CurSuit, 1) < kQueen ||
        PlayedCount(false) + BidSeatCurSuitLen() + CountedSuitLen(true) < 11)
        return false;
    f.Avoided = CurSuit;
    return false;
}

// Trick 3, the opening suit led twice and the dummy down to one: lead low
// in it again.
bool LowAgainWhenDummyShort(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (CurSuit != os || IsGameReached() || !f.Trick(3) || f.TrumpsDone || HasMasterCard() || os == f.Trumps ||
        AllTricks.Tricks[2][1].Suit != AllTricks.Tricks[1][1].Suit || !DummyHoldsExactly(os, 1) || !OwnHoldsAtLeast(os, 1) ||
        OppOutOfCurSuit())
        return false;
    return DecideLowestOf(os, Done);
}

// Advanced play, trick 2 after the leader's K-x lead and partner's jack: a
// low trump through the dummy's short trumps.
bool LowTrumpAfterPartnerJack(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit, t = f.Trumps;
    if (!Prefs.Advanced || !f.Trick(2) || CurSuit != os || !LedFirst() || IsGameReached() || f.TrumpsDone ||
        DealtRankOf(os, 2) != kKing || DealtRankOf(os, 3) == kQueen || DummyRank(os, 1) >= kQueen ||
        !DummyHoldsAtLeast(os, 3) || os == t || OppOutOfCurSuit() || AllTricks.Tricks[1][3].Rank != kJack ||
        DealtCountOf(t) < 3 || DealtRankOf(t, 1) > kNine || DummyHoldsAtLeast(t, 4) || DummyRank(t, 1) >= kAce ||
        DummyShape.LongSuit != 0)
        return false;
    return DecideLowestOf(t, Done);
}

// Advanced play, trick 2 of a game after a pre-empt in a major: lead low
// in the other major towards the dummy's A-x-10.
bool OtherMajorThroughDummyAce(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!Prefs.Advanced || !f.Trick(2) || CurSuit != os || !LedFirst() || !IsGameReached() || f.TrumpsDone ||
        os == f.Trumps || DummyShape.LongSuit != 0 || !OppsFirstBidThreePlus())
        return false;
    i32 m = 0;
    if (f.OppFirst.Strain == 's') m = kHearts;
    else if (f.OppFirst.Strain == 'h') m = kSpades;
    if (m == 0 || DealtCountOf(m) < 4 || DealtRankOf(m, 1) < kQueen || DummyRank(m, 1) != kAce || DummyRank(m, 3) != kTen)
        return false;
    return DecideLowestOf(m, Done);
}

// The dummy has no trumps and is void in a suit the leader holds: cash
// its top card while few are gone.
bool TopWhereTrumplessDummyVoid(bool& Done, Facts& f)
{
    const i32 s = SuitNamedBy(FindSuitDummyVoidNoTrumps);
    if (s == 0 || PlayedAtLeast(s, 5) || s == f.Remembered || s == AvoidSuit || s == f.Avoided) return false;
    return DecideHeldSlot(s, 1, Done);
}

// A suit for the two-suit rule: the side's longest marked suit with the
// leader's master, the suit live or the dummy void there on the left.
bool TwoSuitQualifies(Facts&, i32 s)
{
    if (s != LongestSideLongSuit(false) || !HasMasterIn(s)) return false;
    bool live;
    {
        CursorScope keep(CurSuit);
        CurSuit = s;
        live = !OppOutOfCurSuit();
    }
    return live || (s == SuitNamedBy(FindSuitDummyVoidNoTrumps) && DummyLetter == LhoLetter());
}
bool TopTwoEquivalent(i32 s) { return AreRanksEquivalentWithDummy(OwnRank(s, 1), OwnRank(s, 2)); }

// Two side suits left and a marked long suit: cash the master there.
bool MasterWithTwoSuitsLeft(bool& Done, Facts& f)
{
    i32 a = 0, b = 0;
    if (f.TrumpsDone || !FindTwoSuitsHeld(a, b) || a == f.Trumps || b == f.Trumps || !CurSeatLongSuitMarked()) return false;
    const bool qa = TwoSuitQualifies(f, a), qb = TwoSuitQualifies(f, b);
    if (!(qa && TopTwoEquivalent(a)) && !(qb && TopTwoEquivalent(b))) return false;
    return DecideHeldSlot(qa ? a : b, 1, Done);
}

// ---- checks on the continuation loop's choice ----

void Withdraw(bool& Done) { Done = false; }

// A trump continuation only while the opponents hold a trump above ours
// and trumps remain to be drawn.
void CheckTrumpContinuation(Facts& f, bool& Done)
{
    if (ChosenSuit != f.Trumps) return;
    if (!OppsHoldTopTrump()) {
        Withdraw(Done);
        return;
    }
    if (DummyHoldsAtLeast(f.Trumps, 1)) return;
    const i32 gone = PlayedCountOf(f.Trumps), mine = OwnHeld(f.Trumps);
    if (gone == 13 - mine || (gone == 12 - mine && HasMasterCard())) Withdraw(Done);
}

// The trump ace against the dummy's honour: keep trumps out.
void CheckTrumpAceUnderDummyHonour(Facts& f, bool& Done)
{
    if (ChosenSuit != f.Trumps || DummyRank(f.Trumps, 1) < kQueen || ChosenRank() != kAce ||
        (f.Played <= 5 && DummyStartTrumpLen() < 3))
        return;
    f.Avoided = f.Trumps;
    Withdraw(Done);
}

// A-Q-x-x-x against the dummy's doubleton after a repeated one-suit auction:
// lead the queen and plan the suit.
void CheckQueenFromAceQueenFive(Facts& f, bool&)
{
    const i32 s = ChosenSuit, dl = DummyLongSuit();
    TCallRec third, fourth;
    OppThirdBid(third);
    OppFourthBid(fourth);
    if (HCP < 11 || !NothingPlayedInSuit(s) || ChosenRank() != kAce || DummyRank(s, 1) > kTen || !DummyHoldsExactly(s, 2) ||
        DealtRankOf(s, 2) != kQueen || DealtRankOf(s, 3) == kJack || CurSeatSuitLenOf(s) != 5 || !IsSuit(dl) ||
        !DummyHoldsAtLeast(dl, 5) || DummyRank(dl, 2) < kQueen || third.Strain != f.OppFirst.Strain ||
        fourth.Strain != f.OppFirst.Strain || LevelNum(fourth.Level) == 0 || LevelNum(fourth.Level) > 4 || !BelowSixLevel())
        return;
    ChosenCardIdx = 2;
    PlanSuits[1] = s;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
}

// The bare ace's continuation against notrump bidders: lead low instead,
// unless four cards against the dummy's four.
void CheckAceAgainstNotrumpBidders(Facts& f, bool&)
{
    const i32 s = ChosenSuit;
    if (!NothingPlayedInSuit(s) || ChosenRank() != kAce || !DummyHoldsAtLeast(s, 2) || !OwnHoldsAtLeast(s, 2) ||
        DummyRank(s, 1) >= kQueen || OwnRank(s, 2) >= kQueen || f.OppFirst.Strain != 't')
        return;
    if (DealtCountOf(s) == 4 && s != f.Trumps && DummyHoldsAtLeast(s, 4)) return;
    LowestInstead();
}

// The king after partner's queen under the leader's opening honour, the
// dummy down to one and a void led at trick 2: low instead, for partner.
void CheckKingAfterPartnerQueen(Facts& f, bool&)
{
    const i32 s = ChosenSuit;
    if (Prefs.Basic != 0 || f.Played >= 4 || PlayedRankOf(s, 2) != kQueen || PlayedRankOf(s, 3) >= kJack ||
        ChosenRank() != kKing || !DummyHoldsExactly(s, 1) || s != OpeningLd.Suit || !LedFirst() ||
        OpeningLd.Rank < kKing || AllTricks.Tricks[1][3].Rank != kQueen || !VoidSideSuitLedAtTrick2() ||
        !OwnHoldsAtLeast(f.Trumps, 1))
        return;
    LowestInstead();
}

// The dummy's untouched long suit with fewer than three aces: keep it out.
void CheckDummyLongSuit(Facts& f, bool& Done)
{
    if (f.Played >= 5 || ChosenSuit != DummyLongSuit() || !NothingPlayedInSuit(ChosenSuit) || CountAces() >= 3) return;
    f.Avoided = ChosenSuit;
    Withdraw(Done);
}

// Trick 2 against the dummy's bare high trump: a low trump instead when
// the dummy stops every suit with an honour.
void CheckTrumpThroughBareHonour(Facts& f, bool&)
{
    const i32 t = f.Trumps;
    if (ChosenSuit == t || !f.Trick(2) || !DummyHoldsExactly(t, 1) || DummyRank(t, 1) < kKing || !BelowSixLevel() ||
        !OwnHoldsAtLeast(t, 1) || OwnRank(t, 1) >= DummyRank(t, 1) || !DummyStopsEverySuit())
        return;
    if (SuitNamedBy([] { return FindDummyLowSuit(0); }) != 0) return;
    ChosenSuit = t;
    LowestInstead();
}

// The ace under the dummy's queen second with too few cashing suits to
// beat the contract: withdraw.
void CheckAceUnderDummyQueen(Facts&, bool& Done)
{
    const i32 s = ChosenSuit;
    if (DummyRank(s, 2) != kQueen || !NothingPlayedInSuit(s) || ChosenRank() != kAce || !OwnHoldsAtLeast(s, 2) ||
        DefeatsContractWith(CountCashableMasterSuits()))
        return;
    Withdraw(Done);
}

// The ace against the dummy's Q-x in their second suit: low instead, and
// plan the suit.
void CheckLowUnderAceInTheirSecondSuit(Facts& f, bool&)
{
    const i32 s = ChosenSuit, t = f.Trumps;
    TCallRec second, fourth;
    OppSecondBid(second);
    OppFourthBid(fourth);
    const i32 cs = ContractSuit();
    if (f.Played >= 4 || s == t || !BelowSixLevel() || DealtCountOf(s) > 4 || DealtRankOf(s, 2) >= kKing ||
        !DummyHoldsExactly(s, 2) || DummyRank(s, 1) != kQueen || DummyRank(t, 2) >= kTen || !NothingPlayedInSuit(s) ||
        ChosenRank() != kAce || !OwnHoldsAtLeast(s, 2) || cs == BidSuit(f.OppFirst) || cs != BidSuit(second) ||
        cs == BidSuit(fourth) || DummyStartTrumpLen() > 3 || DealtCountOf(t) > 2)
        return;
    LowestInstead();
    PlanSuits[1] = s;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = s;
    LeadPlan.DefMark = true;
}

// The ace over the dummy's short small cards with two tricks to beat the
// contract and nothing else to cash: underlead it.
void CheckUnderleadAceOverShortDummy(Facts& f, bool&)
{
    const i32 s = ChosenSuit;
    if (f.Played >= 3 || s == f.Trumps || !BelowSixLevel() || !NothingPlayedInSuit(s) || DummyHoldsAtLeast(s, 3) ||
        DummyRank(s, 1) >= kKing || OwnHoldsAtLeast(s, 5) || OwnRank(s, 1) != kAce || OwnRank(s, 2) >= kKing ||
        !DefeatsContractWith(2) || FindSuitToCash(s) != 0)
        return;
    ChooseLowestCd();
}

// Trick 2 after a top card won and partner discouraged: switch low to the
// suit under the dummy's queen.
void CheckSwitchAfterDiscouragement(Facts& f, bool& Done)
{
    const i32 s = ChosenSuit;
    if (!f.Trick(2) || s == f.Trumps || IsGameReached() || PlayedRankOf(s, 1) < kKing || DummyHoldsAtLeast(s, 3) ||
        OwnHoldsAtLeast(s, 4) || OwnRank(s, 1) < kKing || OwnRank(s, 2) >= kJack || FindSuitToCash(s) != 0 ||
        !FirstCardDiscouraged(f.Partner, CurSuit))
        return;
    const i32 x = SuitNamedBy([] { return FindSuitUnderDummyTopRank(kQueen); });
    if (x == 0) return;
    ChosenSuit = x;
    if (ChooseLowestCd()) Done = true;
}

// Q-10 against the dummy's jack in its long suit, partner encouraging and
// a suit to cash after: lead the ten through.
void CheckTenFromQueenTen(Facts& f, bool&)
{
    const i32 s = ChosenSuit;
    if (f.TrumpsDone || !BelowSixLevel() || s == f.Trumps || !IsGameReached() || PlayedRankOf(s, 2) != kKing ||
        s != DummyLongSuit() || OwnHoldsAtLeast(s, 4) || OwnRank(s, 1) != kQueen || OwnRank(s, 2) != kTen ||
        DummyRank(s, 1) != kJack || DummyHoldsAtLeast(f.Trumps, 1) || FindSuitToCash(s) == 0 ||
        !FirstCardEncouraged(f.Partner, CurSuit) || OppOutOfCurSuit() ||
        PlayedCountOf(s) + CurSeatSuitLenOf(s) + DummySuitLenOf(s) < 12 || PartnerShowedOutOfTrumps())
        return;
    bool topDone = false;
    ChooseTopCd(topDone);
    ChosenCardIdx = 2;
}

// The new suit keeps the slot the continuation chose; past the leader's
// length there it is the lowest card (guards against a card named from an
// empty slot).
void SwitchKeepingSlot(i32 s)
{
    ChosenSuit = s;
    if (OwnRank(s, ChosenCardIdx) == 0) ChosenCardIdx = OwnLowestSlot(s);
}

// The dummy's doubleton at the start, small in both hands: switch there
// when three more tricks beat the contract and another suit cashes.
void CheckSwitchToShortDummySuit(Facts& f, bool&)
{
    const i32 s = ChosenSuit, sh = DummyShortestSuit();
    if (f.Played >= 3 || s == f.Trumps || !BelowSixLevel() || !NothingPlayedInSuit(s) || !DummyHoldsAtLeast(s, 3) ||
        DummyRank(s, 1) >= kKing || OwnHoldsAtLeast(s, 5) || OwnRank(s, 1) != kAce || OwnRank(s, 2) >= kKing ||
        !DefeatsContractWith(3) || FindSuitToCash(s) == 0 || !IsSuit(sh) || sh == f.Trumps || IsAuctionSuit(sh) ||
        !DummyHoldsExactly(sh, 2) || !OwnHoldsExactly(sh, 2) || DummyRank(sh, 1) >= kTen || OwnRank(sh, 1) >= kTen)
        return;
    SwitchKeepingSlot(sh);
}

// K-10 left after the opening lead and partner's queen under the ace:
// switch to the dummy's short suit.
void CheckSwitchAfterPartnerQueen(Facts& f, bool&)
{
    const i32 s = ChosenSuit, sh = DummyShortestSuit();
    if (f.Played >= 3 || s == f.Trumps || !BelowSixLevel() || !RankPlayedIn(s, kAce) || s != OpeningLd.Suit ||
        !LedFirst() || OpeningLd.Seat == CurSeat || OpeningLd.Seat == f.Partner || s != f.StartLong ||
        f.StartLong == f.Avoided || s == f.LastWin || OwnHoldsAtLeast(s, 4) || OwnRank(s, 1) != kKing || OwnRank(s, 2) != kTen ||
        AllTricks.Tricks[1][3].Rank != kQueen || !IsSuit(sh) || sh == f.Trumps || DummyHoldsAtLeast(sh, 3) ||
        !OwnHoldsAtLeast(sh, 3) || OwnRank(sh, 1) >= kTen)
        return;
    SwitchKeepingSlot(sh);
}

using CheckFn = void (*)(Facts&, bool&);
constexpr CheckFn kContinuationChecks[] = {
    CheckTrumpContinuation,         CheckTrumpAceUnderDummyHonour,    CheckQueenFromAceQueenFive,
    CheckAceAgainstNotrumpBidders,  CheckKingAfterPartnerQueen,       CheckDummyLongSuit,
    CheckTrumpThroughBareHonour,    CheckAceUnderDummyQueen,          CheckLowUnderAceInTheirSecondSuit,
    CheckUnderleadAceOverShortDummy, CheckSwitchAfterDiscouragement,  CheckTenFromQueenTen,
    CheckSwitchToShortDummySuit,    CheckSwitchAfterPartnerQueen,
};

// Continue a suit from its top ranks down: all four suits at the ace, then
// at the king, queen and jack; the checks then amend or withdraw the choice.
bool ContinuationLoop(bool& Done, Facts& f)
{
    for (i32 rank = kAce; rank >= kJack && !Done; --rank)
        for (i32 s = 1; s <= 4 && !Done; ++s) {
            if (s == f.Remembered || s == AvoidSuit || s == f.Avoided) continue;
            ContinueSuitRules(false, s, rank, Done);
        }
    // The pickers the loop ran work from SavedSeat: the leader is on lead again.
    if (IsSeat(SavedSeat)) CurSeat = SavedSeat;
    for (CheckFn check : kContinuationChecks)
        if (Done) check(f, Done);
    if (!Done) CurSuit = f.LastWin;
    return Done;
}

// The dummy's bare trump honour and a long strong suit: lead low trumps
// from four.
bool LowTrumpAgainstBareHonour(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, dl = DummyLongSuit();
    if (f.Played < 1 || f.Played > 5 || !DummyHoldsExactly(t, 1) || DummyRank(t, 1) < kQueen || !OwnHoldsAtLeast(t, 4) ||
        !IsSuit(dl) || !DummyHoldsAtLeast(dl, 6) || DummyRank(dl, 1) < kKing)
        return false;
    ChosenSuit = t;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Facts> kOpeningLeadRules[] = {
    ReturnKingSuitAfterAce,      LowFromKQxAfterPartnerQueen,   DoubletonTopWithTrumpAce,
    ReturnPartnerQueenSuit,      LowUnderInterior,              CashTopAgainstDummyLength,
    BareHonourTrumpAfterTrumpLead, KeepMasterSuitOut,           LowAgainWhenDummyShort,
    LowTrumpAfterPartnerJack,    OtherMajorThroughDummyAce,     TopWhereTrumplessDummyVoid,
    MasterWithTwoSuitsLeft,      ContinuationLoop,              LowTrumpAgainstBareHonour,
};

} // namespace

void ConcludeOpeningLeadRules(const ConcludeFacts& f, bool& Done)
{
    if (Done) return;
    FirstThatFires(kOpeningLeadRules, Done, f);
}

} // namespace kestrix
