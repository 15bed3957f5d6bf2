// The touching-honour group's later rules (the entry was tested by the
// group): back to partner's suit, A-K holdings and a side void, a cash
// after partner's high-low, low trumps and trump promotion, a
// suit-preference card, switches through the dummy's weak or quiet suits,
// an attack on the dummy's long suit, and continuing or switching on
// partner's attitude card. The first rule that applies ends the group.
#include "core/conventions.h"
#include "core/auction_tests.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_one_tests.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

i32 PartnersCardOf(const Facts& f, i32 s, i32 k) { return FirstPlays[f.Partner][s][k].Rank; }
bool PartnerWentHighLow(const Facts& f, i32 s) { return PartnersCardOf(f, s, 1) > PartnersCardOf(f, s, 2); }
i32 DummyHeld(const Facts& f, i32 s) { return HeldCount(f.Dummy, s); }

// Cards of CurSuit played plus the leader's and the dummy's counted cards
// of the last trick's suit (or of CurSuit itself).
i32 CurSuitPlayedAndHeld(bool countedOfCurSuit)
{
    return PlayedCountOf(CurSuit) + OwnHeld(CurSuit) + CountedSuitLen(countedOfCurSuit);
}

// The leader won partner's low opening lead and switched: back to partner's
// suit while the trumps are untouched. Ends the group whatever it picks.
bool BackToPartnersSuit(bool& Done, Facts& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit, t = f.Trump;
    if (f.Played != 2 || s == t || s == o || OpeningLd.Seat != CurSeat || !PartnerLedFirst() ||
        OpeningLd.Rank > kFour || !PlayedExactly(o, 4) || PlayedRankOf(o, 4) != OpeningLd.Rank ||
        !HoldsAtLeast(f.Dummy, o, 1) || RankOf(f.Dummy, s, 1) >= kTen || OwnRank(o, 1) < kTen || OwnHeld(t) > 2 ||
        !NothingPlayedInSuit(t) || PartnerShowedOutOfTrumps())
        return false;
    CurSuit = o;
    LowOrTopInCurSuit(Done);
    return true;
}

// A-K sixth led, partner's two and a side void: cash the ace or return the
// lead as that routine decides; the group ends.
bool AceKingSixthWithSideVoid(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || f.PartnerNotedSuit != 0 || DealtCountOf(s) < 6 || DealtRankOf(s, 2) != kKing ||
        DealtRankOf(s, 3) >= kQueen || !LedFirst() || s == f.Trump || ThirdCardOfLastTrick() != kTwo ||
        DealtCountOf(f.Trump) == 0 || !HoldsAtLeast(f.Dummy, s, 2) || RankOf(f.Dummy, s, 1) >= kQueen ||
        PlayedRankOf(s, 2) >= kQueen || !FindVoidSideSuit())
        return false;
    DefCashAceOrReturnLead(Done);
    return true;
}

// Partner's lead won with the king from A-K: the cash-or-return routine,
// then always its top card; the group ends.
bool AceKingAfterKingWon(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || f.PartnerNotedSuit != 0 || DealtCountOf(s) > 4 || DealtRankOf(s, 2) != kKing ||
        DealtRankOf(s, 3) >= kQueen || !PartnerLedFirst() || s == f.Trump || ThirdCardOfLastTrick() != kKing ||
        !HoldsAtLeast(f.Dummy, s, 3) || RankOf(f.Dummy, s, 1) > kQueen || PlayedRankOf(s, 2) >= kQueen ||
        !IsSuit(FindSuitToCash(s)))
        return false;
    DefCashAceOrReturnLead(Done);
    ChosenCardIdx = 1;
    return true;
}

// Partner's high-low with eight cards gone and two more tricks to beat the
// contract: a fresh side winner, the leader's trumps too weak to promote.
bool CashSideWinnerAfterHighLow(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!NothingPlayedInSuit(t) || f.PartnerNotedSuit != 0 || s == t || AceOverDummyHonourLongSuit() ||
        !PlayedExactly(s, 8) || !HoldsAtLeast(f.Dummy, s, 1) || !PartnerWentHighLow(f, s) ||
        PartnerShowedOutOfTrumps() || !DefeatsContractWith(2))
        return false;
    const i32 c = FindSuitToCash(s);
    if (!IsSuit(c) || !HoldsAtLeast(f.Dummy, c, 1) || !NothingPlayedInSuit(c) || DummyHeld(f, t) > 3 ||
        OwnRank(t, 1) < kJack || DealtRankOf(t, 2) > kEight || DealtCountOf(t) > 3)
        return false;
    ChosenSuit = c;
    return DecideHeldTop(Done);
}

// A-x of trumps against a short dummy with a long suit and no outside ace:
// a low trump; the group ends whatever it finds.
bool LowTrumpFromAceX(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump, l = DummyShape.LongSuit;
    if (!AdvancedLevel() || f.Played != 1 || f.PartnerNotedSuit != 0 || DealtCountOf(s) > 5 ||
        DealtRankOf(s, 3) != kQueen || !LedFirst() || s == t || HoldsAtLeast(f.Dummy, s, 2) ||
        PlayedRankOf(s, 2) >= kQueen || !IsSuit(l) || l == t || !HoldsAtLeast(f.Dummy, l, 5) ||
        RankOf(f.Dummy, l, 3) != kQueen || FindDummyAceSuit(l, false) || DummyHeld(f, t) > 2 ||
        DealtCountOf(t) < 2 || DealtRankOf(t, 1) != kAce || DealtRankOf(t, 2) >= kQueen)
        return false;
    ChosenSuit = t;
    DecideLowestCard(Done);
    return true;
}

// Partner's high-low in the leader's long suit, eight gone, the leader's
// trumps good enough to be promoted: on with the suit.
bool PromoteATrump(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!BelowSixLevel() || f.Played != 2 || DealtCountOf(s) < 5 || !PlayedAtLeast(s, 8) ||
        PartnersCardOf(f, s, 2) == 0 || !PartnerWentHighLow(f, s) || !HoldsAtLeast(f.Dummy, s, 1) ||
        DealtCountOf(t) > 3 || DealtRankOf(t, 1) < kQueen || DealtRankOf(t, 2) < kNine ||
        DealtRankOf(t, 2) <= RankOf(f.Dummy, t, 1) || HCP < 12)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The leader's pre-empt, partner's two: the second card as a
// suit-preference signal for a void above the suit led.
bool SuitPreferenceWithSecondCard(bool& Done, Facts& f)
{
    const i32 s = CurSuit, r = ThirdCardOfLastTrick();
    if (f.PartnerNotedSuit != 0 || !BelowSixLevel() || f.Played != 1 || s == f.Trump ||
        DealtCountOf(f.Trump) == 0 || DealtRankOf(s, 1) < kKing || OwnRank(s, 2) >= kQueen ||
        PlayedRankOf(s, 1) < kKing || PlayedRankOf(s, 2) >= kQueen || f.OwnFirst.By != BidLetter ||
        f.OwnFirst.Level != '3')
        return false;
    const bool two = r == kTwo || (OwnRank(s, OwnHeld(s)) == kTwo && AreRanksEquivalent(r, kTwo));
    if (!two || SideOvercaller() != ' ' || OwnRank(s, 2) <= RankOf(f.Dummy, s, 1) || !HasVoid()) return false;
    // A void in a suit below the one led asks for nothing.
    const WideChar voidSuit = SuitOfLength(0);
    if (voidSuit <= SuitToLetter(f.EntryCurSuit)) return false;
    ChosenSuit = s;
    ChosenCardIdx = 2;
    SuitToNote = LetterToSuit(voidSuit);
    NoteOwnSuitSlot();
    Done = true;
    return true;
}

// One card of the suit left outside, with declarer, after partner's low
// lead against a pre-empt: through the dummy's weak suit.
bool SwitchThroughDummysWeakSuit(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    TCallRec second;
    SideSecondBid(second);
    if (f.PartnerNotedSuit != 0 || IsSuit(FindSuitToCash(s)) || f.Played >= 5 || f.OwnFirst.By != BidLetter ||
        f.OwnFirst.Level != '1' || !(f.OppFirst.Level >= '3' && f.OppFirst.Level <= '7') ||
        !IsBlankCallLetter(second.By) || SideOvercaller() != ' ' || CurSuitPlayedAndHeld(true) != 12 ||
        s != OpeningLd.Suit || !PartnerLedFirst() || OpeningLd.Rank > kFive || OpeningLd.Seat != CurSeat)
        return false;
    const i32 w = FindDummyWeakSuit();
    if (!IsSuit(w)) return false;
    return DecideHeldSlot(w, HasMasterIn(w) ? 1 : OwnHeld(w), Done);
}

// The dummy's ace suit with four or more good cards: switch to an unbid
// quiet suit over a short dummy.
bool SwitchToUnbidQuietSuit(bool& Done, Facts& f)
{
    if (f.PartnerNotedSuit != 0 || f.Played != 1 || !BelowSixLevel() || AceOverDummyHonourLongSuit() ||
        !FindDummyAceSuit(f.Trump, true) || RankOf(f.Dummy, ChosenSuit, 4) < kTen ||
        !FindUnbidLowSuitVsDummyShort() || ChosenSuit == CurSuit)
        return false;
    if (LedFirst() && ThirdCardOfLastTrick() >= kQueen && OwnHeld(f.Trump) < 3) return false;
    return DecideLowestCard(Done);
}

// The ace led from A-Q-x, partner's middle card and two trumps to J-x
// under the dummy's: cash the side winner first.
bool CashSideWinnerBeforeTrumpLoser(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump, p = PartnersCardOf(f, s, 1);
    if (!AdvancedLevel() || f.Played != 2 || f.PartnerNotedSuit != 0 || AceOverDummyHonourLongSuit() ||
        !LedFirst() || OpeningLd.Rank != kAce || OpeningLd.Suit != s || DealtRankOf(s, 3) != kQueen ||
        !PlayedAtLeast(s, 8) || !BelowSixLevel() || !OwnHoldsExactly(t, 2) || OwnRank(t, 2) != kJack ||
        RankOf(f.Dummy, t, 1) <= OwnRank(t, 1) || p < kSix || p > kJack || !ReverseSignalsOn())
        return false;
    const i32 c = FindSuitToCash(OpeningLd.Suit);
    return IsSuit(c) && DecideHeldSlot(c, 1, Done);
}

// A strong hand with a trump stopper: attack the dummy's long suit, its
// only master suit, keeping out of CurSuit.
bool AttackDummysLongSuit(bool& Done, Facts& f)
{
    const i32 s = CurSuit, l = DummyShape.LongSuit;
    if (f.PartnerNotedSuit != 0 || HCP < 15 || !HasStopper(f.Trump) || !BelowSixLevel() || f.Played != 2 ||
        !HasMasterCard() || !PlayedAtLeast(s, 8) || f.OwnFirst.By != BidLetter || !IsSuit(l) || l == f.Trump ||
        !OwnHoldsAtLeast(l, 3) || OwnRank(l, 1) >= kTen || !HoldsAtLeast(f.Dummy, l, 4) ||
        RankOf(f.Dummy, l, 4) < kTen || !DummyHasTrumps() || FindDummyMasterSuit(s) != l ||
        FindDummyMasterSuit(l) != 0)
        return false;
    ChosenSuit = l;
    PlanSuits[1] = l;
    AvoidSuit = s;
    if (!DecideLowestCard(Done)) return false;
    RecordDefenderPlan(l, true);
    return true;
}

// K-Q over the dummy's ace in a short suit, partner's middle lead won:
// the king.
bool KingQueenUnderDummysAce(bool& Done, Facts& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit;
    if (f.PartnerNotedSuit != 0 || f.Played != 1 || s == f.Trump || !HasMasterCard() || OwnRank(s, 2) >= kJack ||
        RankOf(f.Dummy, s, 1) >= kJack || !PartnerLedFirst() || OpeningLd.Rank < kSeven || OpeningLd.Rank > kTen ||
        DummyTopBelowPlayed() || PlayedRankOf(o, 2) < kQueen || PlayedRankOf(o, 3) >= kJack ||
        !FindDummyAceNonTrumpSuit())
        return false;
    const i32 c = ChosenSuit;
    if (DummyStartSuitLenOf(c) > 3 || OwnRank(c, 2) != kQueen || !ReverseSignalsOn()) return false;
    return DecideHeldTop(Done);
}

// The overcaller's ace cashed and the suit all counted: under-lead into
// partner's second suit over the dummy's singleton honour.
bool UnderLeadPartnersSecondSuit(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!ReverseSignalsOn() || !ContractLevelIs('4') || !IsGameReached() || f.Played != 2 ||
        Auction.Contract.Strain == f.OppFirst.Strain || !LedFirst() || OpeningLd.Rank != kAce ||
        f.PartnerNotedSuit != 0 || !PlayedAtLeast(s, 8) || CurSuitPlayedAndHeld(true) != 13 ||
        SideOvercaller() != BidLetter)
        return false;
    TCallRec second;
    SideSecondBid(second);
    const i32 p = SuitOfStrainLetter(second.Strain);
    if (second.By != PartnerLetter() || !IsSuit(p) || !OwnHoldsAtLeast(p, 1) || !HoldsExactly(f.Dummy, p, 1) ||
        RankOf(f.Dummy, p, 1) < kQueen || DealtCountOf(f.Trump) > 1)
        return false;
    return DecideHeldSlot(p, OwnHeld(p), Done);
}

// Partner's first card of CurSuit encourages the continuation.
bool PartnerEncouragedCurSuit(const Facts& f)
{
    const i32 p = PartnersCardOf(f, CurSuit, 1);
    // No card of partner's on record is no signal either way.
    if (p == 0) return false;
    return ReverseSignalsOn() ? p <= kFive || p >= kQueen : p >= kSeven;
}

// Partner's attitude (or partner void in its own noted suit): the top card.
bool ContinueOnPartnersAttitude(bool& Done, Facts& f)
{
    const i32 s = CurSuit, n = f.PartnerNotedSuit;
    bool on = IsSuit(n) && !OwnHoldsAtLeast(n, 1);
    if (!on && n == 0 && !AceOverDummyHonourLongSuit()) {
        on = LeadCard.Rank < kJack || PlayedAtLeast(s, 6) || PartnerEncouragedCurSuit(f);
        if (f.Played == 1 && LedFirst() && ThirdCardOfLastTrick() >= kQueen && OwnHeld(f.Trump) <= 2) on = false;
    }
    return on && DecideHeldTopOf(CurSuit, Done);
}

// Partner's low lead won cheaply by the leader's king second: the top.
bool ContinueAfterLowLeadWonCheaply(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.PartnerNotedSuit != 0 || AceOverDummyHonourLongSuit() || f.Played != 1 || PartnersCardOf(f, s, 1) != 0 ||
        ReverseSignalsOn() || !PartnerLedFirst() || DealtRankOf(s, 2) != kKing || !HoldsAtLeast(f.Dummy, s, 2) ||
        ThirdCardOfLastTrick() < kQueen || LeadCard.Rank > kSix)
        return false;
    return DecideHeldTopOf(CurSuit, Done);
}

// Partner's noted suit, the leader's opening one-bid, still cards out: cash.
bool CashPartnersSuit(bool& Done, Facts& f)
{
    if (CurSuit != f.PartnerNotedSuit || f.Played != 2 || !HasMasterCard() || !PlayedAtLeast(CurSuit, 8) ||
        f.OwnFirst.By != BidLetter || f.OwnFirst.Level != '1' || CurSuitPlayedAndHeld(false) >= 13)
        return false;
    return DecideHeldTopOf(CurSuit, Done);
}

// The leader's opening suit, partner's eight or higher second card: cash.
bool CashOpeningSuitAfterHighSecond(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (!HasMasterCard() || HoldsAtLeast(f.Dummy, s, 2) || !PlayedAtLeast(s, 8) || s != OpeningLd.Suit ||
        !LedFirst() || CurSuitPlayedAndHeld(false) != 11 || PartnersCardOf(f, s, 2) < kEight)
        return false;
    return DecideHeldTopOf(CurSuit, Done);
}

// The queen or king won, partner discouraging: the dummy's weak suit, else
// an unbid quiet suit.
bool SwitchOnDiscouragement(bool& Done, Facts& f)
{
    const i32 s = CurSuit, won = LeadCard.Rank, p = PartnersCardOf(f, s, 1);
    const bool discouraged = ReverseSignalsOn() ? p >= kSix && p <= kTen : p != 0 && p <= kFive;
    if (!SuitContract || f.Played != 1 || OwnRank(s, 1) < kQueen || OwnRank(s, 1) != won - 1 ||
        (won != kQueen && won != kKing) || !discouraged)
        return false;
    const i32 w = FindDummyWeakSuit();
    if (IsSuit(w) && w != s) return DecideLowestOf(w, Done);
    if (!FindUnbidLowSuitVsDummyShort() || ChosenSuit == s) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Facts> kLaterRules[] = {
    BackToPartnersSuit,
    AceKingSixthWithSideVoid,
    AceKingAfterKingWon,
    CashSideWinnerAfterHighLow,
    LowTrumpFromAceX,
    PromoteATrump,
    SuitPreferenceWithSecondCard,
    SwitchThroughDummysWeakSuit,
    SwitchToUnbidQuietSuit,
    CashSideWinnerBeforeTrumpLoser,
    AttackDummysLongSuit,
    KingQueenUnderDummysAce,
    UnderLeadPartnersSecondSuit,
    ContinueOnPartnersAttitude,
    ContinueAfterLowLeadWonCheaply,
    CashPartnersSuit,
    CashOpeningSuitAfterHighSecond,
    SwitchOnDiscouragement,
};

} // namespace

void DefenderLeadTouchingHonourLater(DefenderLeadFacts& f, bool& Done) { FirstThatFires(kLaterRules, Done, f); }

} // namespace kestrix
