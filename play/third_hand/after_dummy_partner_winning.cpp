// The defender's third card after the dummy's card while partner's card
// wins: whether to overtake partner's honour in notrump, winning cheaply
// with a card as good as partner's, which card of a run as good as the
// dummy's top card, a discard that keeps a long suit, two plays against an
// opposing 3NT, and every remaining case of partner's low card winning
// handed to the following rules.
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;

bool OppCallIsNotrump(void (*read)(TCallRec&))
{
    TCallRec c = kEmptyCall;
    read(c);
    return c.Strain == 't';
}

// Notrump at trick 2, partner's queen winning with the dummy void: with
// A-10-8 and more of the suit and another suit to cash, the following
// rules decide whether to overtake.
bool FollowOverPartnersQueen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced || f.CardsPlayed != 1 || SuitContract || !PartnerWinning(f) || WinningCard.Rank != kQueen ||
        !LowWinnerFoundF || BeatsWinnerF || Mine(f, 1) != kAce || Mine(f, 3) < kEight || DealtCountOf(s) < 5 ||
        DealtRankOf(s, 2) != kTen || HoldsAtLeast(f.Dummy, s, 1) || FindSuitToCash(s) == 0)
        return false;
    return Follow(Done, f);
}

// Notrump, partner's honour opening suit renewed with the dummy void and
// trick 1 won by declarer: CurSeat's top card as good as partner's and the
// master, five or more of the suit gone.
bool EqualToPartnerInOpeningSuit(const Facts& f)
{
    const i32 s = f.LedSuit;
    return !SuitContract && PartnerWinning(f) && OwnHoldsAtLeast(s, 1) && !HoldsAtLeast(f.Dummy, s, 1) &&
           Equiv(Mine(f, 1), WinningCard.Rank) && s == OpeningLd.Suit && PartnerLedFirst() &&
           OpeningLd.Rank >= kJack && OpeningLd.Seat != f.Partner && OpeningLd.Seat != CurSeat &&
           PlayedAtLeast(s, 5) && HasMasterCard();
}

// ... and partner's card holds the trick: a signal or the cheapest winner.
bool SignalWhenPartnersHonourHolds(bool& Done, Facts& f)
{
    if ((f.CardsPlayed != 1 && f.CardsPlayed != 2) || !EqualToPartnerInOpeningSuit(f) || !PartnerWinsTrick())
        return false;
    CurSuit = f.LedSuit;
    SignalOrWinCheaply(Done);
    return true;
}

// ... and partner's card would not hold: the following rules.
bool FollowWhenPartnersHonourFails(bool& Done, Facts& f)
{
    if ((f.CardsPlayed != 2 && f.CardsPlayed != 3) || !EqualToPartnerInOpeningSuit(f) || PartnerWinsTrick())
        return false;
    return Follow(Done, f);
}

// Partner wins and CurSeat's top card is as good as partner's (over a void
// dummy, or through the dummy's top card): the cheapest card.
bool CheapestWhenEqualToPartner(bool& Done, Facts& f)
{
    if (!PartnerWinning(f) || !OwnHoldsAtLeast(f.LedSuit, 1)) return false;
    const i32 top = Mine(f, 1), dummyTop = Dum(f, 1);
    const bool overVoid = !HoldsAtLeast(f.Dummy, f.LedSuit, 1) && Equiv(top, WinningCard.Rank);
    const bool throughDummy = Equiv(dummyTop, WinningCard.Rank) && Equiv(top, dummyTop);
    if (!overVoid && !throughDummy) return false;
    return Cheapest(Done, f);
}

// Notrump, void in the suit led while partner is not sure to hold the
// trick: CurSeat's long suit, untouched and ready to cash, is shown by its
// lowest card (noted as CurSeat's own with reverse signals).
bool ShowLongSuitWhenVoid(bool& Done, Facts& f)
{
    if (SuitContract || (PartnerWinning(f) && PartnerWinsTrick()) || OwnHoldsAtLeast(f.LedSuit, 1)) return false;
    const i32 cash = FindSuitToCash(f.LedSuit);
    if (!IsSuit(cash) || cash != f.LongSuit || !NothingPlayedInSuit(cash)) return false;
    CurSuit = cash;
    if (!ReverseSignalsOn()) {
        SignalOrWinCheaply(Done);
        return true;
    }
    SuitToNote = cash;
    NoteOwnSuitSlot();
    PlayLowInLedSuit(Done);
    // The cheapest-card routine follows the suit led only: a void hand gets
    // the lowest card of the long suit instead (guards against no card).
    if (!Done) {
        CurSuit = cash;
        CurCardIdx = LowestSlotOf(CurSeat, cash);
        Done = true;
    }
    return true;
}

// CurSeat's slot k, once it holds a card there and the dummy's top card is
// as good as it.
void MoveDownIfEqualToDummyTop(const Facts& f, i32 k)
{
    const i32 r = Mine(f, k);
    if (r != 0 && Equiv(Dum(f, 1), r)) CurCardIdx = k;
}

// Partner's low card wins and CurSeat's run reaches down past the dummy's
// top card: the second card goes in as the winner and the card played is
// the lowest of the run that is as good as the dummy's top.
bool LowestOfRunOverDummy(bool& Done, Facts& f)
{
    if (!PartnerWinning(f) || WinningCard.Rank >= kJack || HoldsTrumpAceOnTrumpLead(f)) return false;
    const i32 dummyTop = Dum(f, 1);
    if (!Equiv(Mine(f, 1), Mine(f, 2)) || !Equiv(Mine(f, 2), dummyTop) || !Equiv(dummyTop, Mine(f, 3))) return false;
    SecondCard(Done, f);
    MoveDownTo(f, 3);
    // Slots CurSeat does not fill are not compared: the card stays on the
    // last one held.
    MoveDownIfEqualToDummyTop(f, 4);
    MoveDownIfEqualToDummyTop(f, 5);
    return true;
}

// Q-10-x under partner's low winner and the dummy's jack: the ten.
bool TenFromQueenTenOverDummysJack(bool& Done, Facts& f)
{
    if (!PartnerWinning(f) || WinningCard.Rank >= kJack || Mine(f, 1) != kQueen || Mine(f, 2) != kTen ||
        !OwnHoldsAtLeast(f.LedSuit, 3) || Dum(f, 2) != kJack)
        return false;
    SecondCard(Done, f);
    return true;
}

// Trick 1 of a suit contract, partner's nine winning over a void dummy and
// CurSeat dealt three with the ten or better second: the cheapest card.
bool CheapestUnderPartnersNineOverVoid(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || Prefs.Basic != 0 || f.CardsPlayed != 0 || !PartnerWinning(f) || WinningCard.Rank != kNine ||
        s == f.Trumps || HoldsAtLeast(f.Dummy, s, 1) || DealtRankOf(s, 2) < kTen || !OwnHoldsExactly(s, 3))
        return false;
    return Cheapest(Done, f);
}

// Partner's ten wins trick 1 of 3NT reached by the right-hand opponent's
// suit opening and CurSeat holds K-Q and five: with another suit to win
// tricks in, the cash-or-return rule leads the way and the third card goes.
bool ThirdCardAgainstThreeNotrump(bool& Done, Facts& f)
{
    if (!PartnerWinning(f) || WinningCard.Rank != kTen || SuitContract || f.CardsPlayed != 0 ||
        !OwnHoldsAtLeast(f.LedSuit, 5) || Mine(f, 1) != kKing || Mine(f, 2) != kQueen)
        return false;
    TCallRec first = kEmptyCall, second = kEmptyCall;
    OppFirstBid(first);
    OppSecondBid(second);
    if (first.Strain == 't' || second.Level != '3' || second.Strain != 't' || first.By != RhoLetter() ||
        !PlanSuitWithWinners())
        return false;
    DefCashAceOrReturnLead(Done);
    // CurSeat holds five of the suit led: the third card is played in it
    // whatever suit the lead rule left (guards against a card of another
    // suit while CurSeat can follow).
    CurSuit = f.LedSuit;
    CurCardIdx = 3;
    return true;
}

// Partner's ten wins trick 1 of a major led against a suit-bidding left-hand
// opponent, CurSeat's A-Q-x-x over the dummy's J-x-x and no other suit to
// win tricks in: the cheapest card.
bool CheapestWithAceQueenFourOverDummysJack(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!PartnerWinning(f) || WinningCard.Rank != kTen || SuitContract || (s != kSpades && s != kHearts) ||
        f.CardsPlayed != 0 || !OwnHoldsExactly(s, 4) || Mine(f, 1) != kAce || Mine(f, 2) != kQueen ||
        !HoldsAtLeast(f.Dummy, s, 3) || Dum(f, 1) != kJack || OppCallIsNotrump(OppFirstBid) ||
        OppCallIsNotrump(OppSecondBid))
        return false;
    TCallRec first = kEmptyCall;
    OppFirstBid(first);
    if (first.By != LhoLetter() || PlanSuitWithWinners()) return false;
    return Cheapest(Done, f);
}

// Every other case of partner's low card winning: the following rules.
bool FollowUnderPartnersLowCard(bool& Done, Facts& f)
{
    if (!PartnerWinning(f) || WinningCard.Rank >= kJack || HoldsTrumpAceOnTrumpLead(f)) return false;
    return Follow(Done, f);
}

constexpr RuleFn<Facts> kPartnerWinningRules[] = {
    FollowOverPartnersQueen,        SignalWhenPartnersHonourHolds,   FollowWhenPartnersHonourFails,
    CheapestWhenEqualToPartner,     ShowLongSuitWhenVoid,            LowestOfRunOverDummy,
    TenFromQueenTenOverDummysJack,  CheapestUnderPartnersNineOverVoid, ThirdCardAgainstThreeNotrump,
    CheapestWithAceQueenFourOverDummysJack, FollowUnderPartnersLowCard,
};

} // namespace

bool AfterDummyPartnerWinningRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    return FirstThatFires(kPartnerWinningRules, Done, f);
}

} // namespace kestrix
