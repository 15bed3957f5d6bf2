// The defender's third card after the dummy's card when an ace wins trick
// 1, mostly partner's ace lead: encourage or discourage (the signal card,
// or the cheapest winner that otherwise follows low), unblock an honour,
// or start a high-low for a ruff. Many rules come in pairs split by the
// side's reverse signals.
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/suit_preference_signal.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/defence_after_dummy_frame.h"
#include "play/third_hand/after_dummy_reads.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using Facts = DefAfterDummyFacts;
using namespace after_dummy;

i32 OwnTopTrump(const Facts& f) { return OwnRank(f.Trumps, 1); }
i32 DummyTopTrump(const Facts& f) { return RankOf(f.Dummy, f.Trumps, 1); }
bool DummyHoldsLed(const Facts& f) { return HoldsAtLeast(f.Dummy, f.LedSuit, 1); }
bool DummyHoldsTrumps(const Facts& f) { return HoldsAtLeast(f.Dummy, f.Trumps, 1); }
// Trick 1 of a suit contract, a side suit led.
bool SideSuitTrickOne(const Facts& f) { return f.CardsPlayed == 0 && SuitContract && f.LedSuit != f.Trumps; }
// Partner's suit can go on: notrump, or the dummy follows or cannot ruff.
bool DummyCannotRuffAtOnce(const Facts& f) { return !SuitContract || DummyHoldsLed(f) || !DummyHoldsTrumps(f); }


bool UnblockQueenJack(bool& Done, Facts& f)
{
    if (Prefs.Basic || f.CardsPlayed != 0 || !PartnersAceWins(f) || Mine(f, 1) != kQueen || Mine(f, 2) != kJack)
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

// A short holding under an ace, the dummy following, the dummy's trumps
// below CurSeat's and the dummy's A-x in a side suit.
bool ShortUnderAceDummyAx(const Facts& f)
{
    return SideSuitTrickOne(f) && OwnHoldsAtLeast(f.Trumps, 1) && AceWins() && !OwnHoldsAtLeast(f.LedSuit, 3) &&
           HoldsAtLeast(f.Dummy, f.LedSuit, 2) && DummyTopTrump(f) < OwnTopTrump(f) && FindDummyAxSuit();
}

// A short holding under an ace with the nine of trumps or better, the
// dummy following or short with lower trumps.
bool ShortUnderAceGoodTrumps(const Facts& f)
{
    if (!SideSuitTrickOne(f) || !OwnHoldsAtLeast(f.Trumps, 1) || OwnTopTrump(f) < kNine || !AceWins() ||
        OwnHoldsAtLeast(f.LedSuit, 3))
        return false;
    return HoldsAtLeast(f.Dummy, f.LedSuit, 2) ||
           (HoldsExactly(f.Dummy, f.LedSuit, 1) && DummyTopTrump(f) < OwnTopTrump(f));
}

bool ReverseSignalDummyAx(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !ShortUnderAceDummyAx(f)) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool ReverseSignalGoodTrumps(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !ShortUnderAceGoodTrumps(f)) return false;
    if (DealtCountOf(f.Trumps) == 3 && DealtRankOf(f.Trumps, 1) == kQueen) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

// Q-x or Q-x-x under partner's ace with two good side suits to play.
bool QueenShortWithTwoGoodSuits(const Facts& f)
{
    return !Prefs.Basic && SuitContract && f.CardsPlayed == 0 && PartnersAceWins(f) &&
           !OwnHoldsAtLeast(f.LedSuit, 4) && Mine(f, 1) == kQueen && Mine(f, 2) < kJack && HasTwoGoodSideSuits();
}

bool ReverseSignalQueenTwoGoodSuits(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !QueenShortWithTwoGoodSuits(f)) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool CheapestQueenTwoGoodSuits(bool& Done, Facts& f)
{
    if (ReverseSignalsOn() || !QueenShortWithTwoGoodSuits(f)) return false;
    return Cheapest(Done, f);
}

// Q-x-x under partner's ace with A-Q-J-x over the dummy's K-x-x in an
// unbid suit.
bool QueenThirdWithUnbidTenace(const Facts& f)
{
    if (Prefs.Basic || !SuitContract || f.CardsPlayed != 0 || !PartnersAceWins(f) ||
        !OwnHoldsExactly(f.LedSuit, 3) || Mine(f, 1) != kQueen || !HoldsAtLeast(f.Dummy, f.LedSuit, 2))
        return false;
    CurSuit = f.LedSuit;
    return AQJxOverDummyKxx();
}

bool ReverseSignalQueenThirdTenace(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !QueenThirdWithUnbidTenace(f)) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

// Q-x-x over the dummy's small cards under partner's ace: K, a king to
// come in with and the dummy's length, or C, a suit to cash and the dummy
// short.
enum class QueenThird { Neither, K, C };

QueenThird QueenThirdCase(const Facts& f)
{
    const i32 s = f.LedSuit;
    if (!PartnersAceWins(f) || !SideSuitTrickOne(f) || !OwnHoldsExactly(s, 3) || Mine(f, 1) != kQueen ||
        !HoldsAtLeast(f.Dummy, s, 2) || Dum(f, 1) >= kQueen || Dum(f, 2) >= kQueen)
        return QueenThird::Neither;
    const i32 counted = CountedSuitLen(false);
    const bool cash = FindSuitToCash(s) != 0;
    if (CountKings() > 0 && !cash && counted >= 3) return QueenThird::K;
    if (counted <= 2 && cash) return QueenThird::C;
    return QueenThird::Neither;
}

bool CheapestFromQueenThird(bool& Done, Facts& f)
{
    const QueenThird c = QueenThirdCase(f);
    const bool rev = ReverseSignalsOn();
    if (!((c == QueenThird::K && !rev) || (c == QueenThird::C && rev))) return false;
    return Cheapest(Done, f);
}

bool SecondFromQueenThird(bool& Done, Facts& f)
{
    const QueenThird c = QueenThirdCase(f);
    const bool rev = ReverseSignalsOn();
    if (!((c == QueenThird::K && rev) || (c == QueenThird::C && !rev))) return false;
    return AfterDummySecondCard(Done, f);
}

bool ReverseCheapestWithHonour(bool& Done, Facts& f)
{
    if (Prefs.Basic || f.CardsPlayed >= 6 || !PartnersAceWins(f) || !ReverseSignalsOn() || Mine(f, 1) < kQueen ||
        !DummyCannotRuffAtOnce(f))
        return false;
    return Cheapest(Done, f);
}

bool CheapestWithAQTenOverDummy(bool& Done, Facts& f)
{
    if (Prefs.Basic || !SuitContract || f.CardsPlayed != 0 || !PartnersAceWins(f)) return false;
    CurSuit = f.LedSuit;
    if (!HasAQTVsDummyKJx()) return false;
    return Cheapest(Done, f);
}

// CurSeat opened the suit and rebid it at the three level or higher.
bool CheapestInOwnRebidSuit(bool& Done, Facts& f)
{
    if (Prefs.Basic || f.CardsPlayed != 0 || !PartnersAceWins(f) || ReverseSignalsOn() ||
        !OwnHoldsAtLeast(f.LedSuit, 6) || !SuitContract || !DummyHoldsLed(f) || f.OwnFirstBid.By != BidLetter)
        return false;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    if (second.Strain != f.OwnFirstBid.Strain || second.Level < '3' || second.Level > '7') return false;
    return Cheapest(Done, f);
}

bool CheapestQueenAgainstNotrumpOpener(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced || f.CardsPlayed != 0 || WinningCard.Seat != f.Partner || WinningCard.Rank < kKing ||
        ReverseSignalsOn() || Mine(f, 1) != kQueen || !OwnHoldsAtLeast(s, 3) || !SuitContract ||
        !(DummyHoldsLed(f) || !DummyHoldsTrumps(f)))
        return false;
    TCallRec theirs = kEmptyCall;
    OppFirstBid(theirs);
    if (theirs.Strain != 't' || CountAces() == 0 || !FindTenFourVsDummyAKJ() || ChosenSuit == s) return false;
    return Cheapest(Done, f);
}

// Partner opened the suit at the one level: a short honour unblocks.
bool UnblockInPartnersSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (Prefs.Basic || f.OwnFirstBid.By != PartnerLetter() || f.OwnFirstBid.Level != '1' ||
        LetterToSuit(f.OwnFirstBid.Strain) != s || s == f.Trumps || f.CardsPlayed != 0 || !PartnersAceWins(f) ||
        OwnHoldsAtLeast(s, 3) || Mine(f, 1) < kJack || !DummyCannotRuffAtOnce(f))
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

// Partner's weak two: a card that points to the next suit. The routine
// ends here whether or not a card was chosen.
bool SuitPreferenceAfterWeakTwo(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SideSuitTrickOne(f) || f.OwnFirstBid.Level != '2' || f.OwnFirstBid.Strain == 'c' ||
        !IsBlankCallLetter(SideOvercaller()) || !PartnersAceWins(f) || !SideOpenedWeakTwo())
        return false;
    AvoidSuit = s;
    f.SignalFound = false;
    if (SuitPreferenceSignal(f.SignalFound, Done, f.SignalFlag2)) {
        SuitToNote = ChosenSuit;
        NoteOwnSuitSlot();
    } else {
        HandTo(Done, f, SignalOrWinCheaply);
        if (CurCardIdx < 3 && OwnHoldsAtLeast(CurSuit, 4)) CurCardIdx = 4;
    }
    AvoidSuit = 0;
    return true;
}

bool CheapestQueenThirdTenace(bool& Done, Facts& f)
{
    if (ReverseSignalsOn() || !QueenThirdWithUnbidTenace(f)) return false;
    return Cheapest(Done, f);
}

bool SignalWithLongHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (ReverseSignalsOn() || Prefs.Basic || f.CardsPlayed >= 6 || !PartnersAceWins(f) || Mine(f, 1) < kQueen ||
        DealtCountOf(s) < 4 || PlayedAtLeast(s, 3))
        return false;
    if (!SuitContract && DealtRankOf(s, 1) != kKing && PlayedRankOf(s, 2) != kKing) return false;
    if (SuitContract && !DummyHoldsLed(f) && DummyHoldsTrumps(f)) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool ReverseSignalWeakHand(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !WeakHandUnderAceAtTrickOne(f)) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

// A doubleton or singleton under partner's ace: the top card starts a
// high-low, but for two set low-card positions.
bool HighLowForRuff(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (!SideSuitTrickOne(f) || !DummyHoldsLed(f) || !PartnersAceWins(f) || DealtCountOf(s) < 1 ||
        DealtCountOf(s) > 2 || DealtRankOf(s, 1) > kJack)
        return false;
    const bool doubleton = DealtCountOf(s) == 2 && OwnHoldsAtLeast(s, 2);
    if (doubleton && DealtCountOf(t) == 3 && DealtRankOf(t, 1) == kQueen && !ReverseSignalsOn())
        return AfterDummyCardAsWinner(Done, f, 2);
    if (doubleton && DealtRankOf(t, 1) < RankOf(f.Dummy, t, 3) && DealtCountOf(t) <= 3) {
        const i32 master = FindDummyMasterSuit(s);
        if (master != 0 && RankOf(f.Dummy, master, 3) == kQueen && !FindDummyAceSuit(master, false))
            return AfterDummyCardAsWinner(Done, f, 2);
    }
    return AfterDummyCardAsWinner(Done, f, 1);
}

bool ReverseSignalDummyLongerTrumps(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !SideSuitTrickOne(f) || HoldsAtLeast(f.Dummy, f.LedSuit, 3) ||
        OwnTopTrump(f) >= DummyTopTrump(f) || !PartnersAceWins(f) || DummyTrumpLen() <= BidSeatTrumpLen() ||
        DealtCountOf(f.LedSuit) < 4)
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool ReverseSignalLowTrumps(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !SideSuitTrickOne(f) || !OwnHoldsAtLeast(f.Trumps, 1) || OwnTopTrump(f) > kEight ||
        !AceWins() || OwnHoldsAtLeast(f.LedSuit, 3) || !HoldsExactly(f.Dummy, f.LedSuit, 1) ||
        DummyTopTrump(f) <= OwnTopTrump(f))
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool CheapestDummyAx(bool& Done, Facts& f)
{
    if (ReverseSignalsOn() || !ShortUnderAceDummyAx(f)) return false;
    return Cheapest(Done, f);
}

bool SignalGoodTrumps(bool& Done, Facts& f)
{
    if (ReverseSignalsOn() || !ShortUnderAceGoodTrumps(f)) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool SignalShortUnderAce(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || !SuitContract || !OwnHoldsAtLeast(f.Trumps, 1) || !AceWins() ||
        OwnHoldsAtLeast(f.LedSuit, 3) || Mine(f, 1) > kQueen || !HoldsAtLeast(f.Dummy, f.LedSuit, 2))
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

constexpr RuleFn<Facts> kSignalUnderPartnerAceRules[] = {
    UnblockQueenJack,          ReverseSignalDummyAx,           ReverseSignalGoodTrumps,
    ReverseSignalQueenTwoGoodSuits, CheapestQueenTwoGoodSuits, ReverseSignalQueenThirdTenace,
    CheapestFromQueenThird,    SecondFromQueenThird,           ReverseCheapestWithHonour,
    CheapestWithAQTenOverDummy, CheapestInOwnRebidSuit,        CheapestQueenAgainstNotrumpOpener,
    UnblockInPartnersSuit,     SuitPreferenceAfterWeakTwo,     CheapestQueenThirdTenace,
    SignalWithLongHonour,      ReverseSignalWeakHand,          HighLowForRuff,
    ReverseSignalDummyLongerTrumps, ReverseSignalLowTrumps,    CheapestDummyAx,
    SignalGoodTrumps,          SignalShortUnderAce,
};

} // namespace

bool AfterDummySignalUnderPartnerAceRules(bool& Done, DefAfterDummyFacts& f)
{
    return FirstThatFires(kSignalUnderPartnerAceRules, Done, f);
}

} // namespace kestrix
