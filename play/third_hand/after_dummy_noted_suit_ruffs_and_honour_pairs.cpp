// The defender's third card after the dummy's card: the suit noted for
// CurSeat comes back low; void in the suit led it discards under partner's
// winner, ruffs partner's winner in a slam or ruffs late; in the side's
// agreed suit it wins as cheaply as it may; and honour pairs over the
// dummy's honours take their fixed card.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/defence_after_dummy_frame.h"
#include "play/third_hand/after_dummy_reads.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using Facts = DefAfterDummyFacts;
using namespace after_dummy;

bool VoidInLed(const Facts& f) { return !OwnHoldsAtLeast(f.LedSuit, 1); }

bool ReturnNotedSuitLow(bool& Done, Facts& f)
{
    if (Prefs.Basic || SuitSeatNote.Seat != CurSeat || SuitSeatNote.Suit != f.LedSuit ||
        PlayedRankOf(f.LedSuit, 1) == kKing)
        return false;
    CurSuit = f.LedSuit;
    const i32 slot = ChooseLowestInCurSuit();
    if (slot == 0) return false;
    ChooseSlotAndUpdateWinner(Done, slot);
    return true;
}

// Void in the suit led under partner's winner: a discard, when one is found.
bool DiscardUnderPartner(bool& Done, const Facts& f, i32 partnersRank)
{
    if (!SuitContract || DefendersOutOfTrumps() || !VoidInLed(f) || !PartnerWinsWith(f, partnersRank)) return false;
    return DiscardAndPlay(Done);
}

bool DiscardUnderKingDummyKeepsAce(bool& Done, Facts& f)
{
    if (f.TrumpsCounted || Dum(f, 1) != kAce) return false;
    return DiscardUnderPartner(Done, f, kKing);
}

bool RuffPartnersWinnerInSlam(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || BelowSixLevel() || !VoidInLed(f) || WinningCard.Seat != f.Partner ||
        WinningCard.Rank == kAce || f.CardsPlayed != 0 || !OwnHoldsAtLeast(t, 1))
        return false;
    CurSuit = t;
    ChooseSlotAndUpdateWinner(Done, ChooseLowestInCurSuit());
    return true;
}

bool LateRuffWithLoneLowTrump(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || WinningCard.Seat == f.Partner || !VoidInLed(f) || f.TrumpsCounted || PlayedAtLeast(t, 8) ||
        PlayedRankOf(t, 1) == kAce || f.CardsPlayed < 7 || !OwnHoldsExactly(t, 1) || OwnRank(t, 1) > kJack ||
        !DeclarerKnownVoidInLedSuit())
        return false;
    ChooseRuffRules(Done);
    return true;
}

// Late in partner's opening suit the dummy ruffs and the trumps above
// CurSeat's are gone: over-ruff.
bool OverruffDummyInOpeningSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (!SuitContract || s == t || DefendersOutOfTrumps() || !VoidInLed(f) || !DeclarerKnownVoidInLedSuit() ||
        f.TrumpsCounted || s != OpeningLd.Suit || !PartnerLedFirst() || !PlayedAtLeast(s, 12))
        return false;
    if (WinningCard.Seat != f.Dummy || WinningCard.Suit != t || OwnRank(t, 1) <= WinningCard.Rank ||
        OwnRank(t, 1) < kTen || PlayedRankOf(t, 2) != kKing || PlayedRankOf(t, 3) >= kTen || !PlayedAtLeast(t, 6))
        return false;
    ChooseRuffRules(Done);
    return true;
}

// Trick 1 in the side's agreed suit with four good cards: the lowest card
// that wins, or the second when the suit's count leaves declarer short.
bool LowestWinnerInAgreedSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || s != SideAgreedSuitNum() || !HoldsAtLeast(f.Dummy, s, 2) || !OwnHoldsAtLeast(s, 4) ||
        Mine(f, 4) < kEight || LedCardRank() > kSix)
        return false;
    CurSuit = s;
    if (!FourTensPlusWithDummy() || !LowestCdAboveWinner() || !LowWinnerFoundF || BeatsWinnerF) return false;
    Done = true;
    CurCardIdx = ChosenCardIdx;
    if (Dum(f, 1) > Mine(f, 2) && OwnHeldCount(s) + 4 + DummyStartSuitLen() >= 12) {
        CurCardIdx = 2;
        AvoidSuit = s;
    } else if (Dum(f, 2) < kTen && CurCardIdx > 1) {
        // The next higher card; the top card is never the one found.
        CurCardIdx = CurCardIdx - 1;
    }
    UpdateTrickWinner();
    return true;
}

// Notrump, A-Q-x-x-x over the dummy's king after partner's ten ran to the
// dummy's jack, no other suit to cash: a middle card that keeps the suit
// for partner.
bool MiddleCardFromAceQueenFive(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    CurSuit = s;
    if (SuitContract || !AQOverDummyKing() || f.CardsPlayed != 0 || WinningCard.Seat == f.Partner ||
        OpeningLd.Rank != kTen || PlayedRankOf(s, 1) != kJack || !OwnHoldsExactly(s, 5) ||
        HoldsAtLeast(f.Dummy, s, 3) || FindSuitToCash(s) != 0)
        return false;
    const bool reverse = ReverseSignalsOn();
    if (!reverse && DealtRankOf(s, 3) < kSix) return false;
    SuitToNote = s;
    NotePartnerSuitSlot();
    CurSuit = s;
    CurCardIdx = reverse ? 5 : 3;
    Done = true;
    return true;
}

bool QueenOverDummysKing(bool& Done, Facts& f)
{
    CurSuit = f.LedSuit;
    if (!AQOverDummyKing() || PartnerWinsWith(f, kJack)) return false;
    PlaySecondCardDone(Done);
    return true;
}

bool JackOverDummysKingQueen(bool& Done, Facts& f)
{
    CurSuit = f.LedSuit;
    if (!AJOverDummyKQ()) return false;
    PlaySecondCardDone(Done);
    return true;
}

bool CheapestAceKingOverDummysQueen(bool& Done, Facts& f)
{
    CurSuit = f.LedSuit;
    if (!PartnerWinsWith(f, kJack) || !AKOverDummyQueen()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool CheapestAceOverKingQueenGone(bool& Done, Facts& f)
{
    if (!PartnerWinsWith(f, kJack) || Dum(f, 1) != kKing || PlayedRankOf(f.LedSuit, 1) != kQueen ||
        Mine(f, 1) != kAce)
        return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

bool DiscardUnderPartnersAce(bool& Done, Facts& f) { return DiscardUnderPartner(Done, f, kAce); }

constexpr RuleFn<Facts> kNotedSuitRuffDiscardRules[] = {
    ReturnNotedSuitLow,           DiscardUnderKingDummyKeepsAce, RuffPartnersWinnerInSlam,
    LateRuffWithLoneLowTrump,     OverruffDummyInOpeningSuit,    LowestWinnerInAgreedSuit,
    MiddleCardFromAceQueenFive,   QueenOverDummysKing,           JackOverDummysKingQueen,
    CheapestAceKingOverDummysQueen, CheapestAceOverKingQueenGone, DiscardUnderPartnersAce,
};

} // namespace

bool AfterDummyNotedSuitRuffDiscardRules(bool& Done, DefAfterDummyFacts& f)
{
    return FirstThatFires(kNotedSuitRuffDiscardRules, Done, f);
}

} // namespace kestrix
