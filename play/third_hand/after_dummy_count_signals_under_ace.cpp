// The defender's third card after the dummy's card with an ace winning the
// trick: count signals, the card from a king holding, a weak hand's
// attitude card and the last catch-all under an ace, with a few notrump
// plays that keep partner's long suit alive.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/defence_after_dummy_frame.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using Facts = DefAfterDummyFacts;
using namespace after_dummy;

bool FewerThanThreePlayed(const Facts& f) { return !PlayedAtLeast(f.LedSuit, 3); }
// CurSeat holds the suit led with nothing above the ten.
bool LowCardsOnly(const Facts& f) { return OwnHoldsAtLeast(f.LedSuit, 1) && Mine(f, 1) <= kTen; }

bool CountSignal(bool& Done, const Facts& f)
{
    CurSuit = f.LedSuit;
    GiveCountSignal(Done);
    return true;
}
void NoteLedSuitAsOwn(const Facts& f)
{
    SuitToNote = f.LedSuit;
    NoteOwnSuitSlot();
}

bool EncourageWithKingBehindAce(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!ReverseSignalsOn() || Prefs.Basic || !PartnersAceWins(f) || !OwnHoldsAtLeast(s, 1) || s == f.Trumps ||
        f.CardsPlayed >= 6 || Mine(f, OwnLowestSlot(s)) > kFive)
        return false;
    if (Mine(f, 1) != kKing && !(Mine(f, 1) == kQueen && PlayedRankOf(s, 2) == kKing)) return false;
    Cheapest(Done, f);
    NoteLedSuitAsOwn(f);
    return true;
}

bool CountSignalInNotrump(bool& Done, Facts& f)
{
    if (SuitContract || Prefs.Basic || f.LedSuit == f.Trumps || f.CardsPlayed > 5 || !PartnersAceWins(f) ||
        !LowCardsOnly(f) || !FewerThanThreePlayed(f))
        return false;
    return CountSignal(Done, f);
}

bool CountSignalInSuitContract(bool& Done, Facts& f)
{
    const i32 d1 = RankOf(f.Dummy, f.LedSuit, 1), d2 = RankOf(f.Dummy, f.LedSuit, 2);
    if (!SuitContract || Prefs.Basic || f.CardsPlayed < 1 || f.CardsPlayed > 5 || !PartnersAceWins(f) ||
        !LowCardsOnly(f) || !FewerThanThreePlayed(f) || !(d1 == kQueen || (d1 == kAce && d2 == kJack)))
        return false;
    return CountSignal(Done, f);
}

// Notrump, the dummy's bare ace wins partner's low lead: the second honour
// of three goes, to keep partner's suit flowing.
bool UnblockUnderDummysSingletonAce(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || f.CardsPlayed != 0 || WinningCard.Seat != f.Dummy || !AceWins() || Mine(f, 2) < kJack ||
        DealtCountOf(s) != 3 || HoldsAtLeast(f.Dummy, s, 1) || LedCardRank() > kSix || HCP < 9)
        return false;
    return AfterDummyCardQuietly(Done, f, 2);
}

bool KingSmallUnderAceAfterJackLead(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || f.CardsPlayed != 0 || !AceWins() || !OwnHoldsAtLeast(s, 2) || Mine(f, 1) != kKing ||
        Mine(f, 2) > kNine || LedCardRank() != kJack)
        return false;
    Follow(Done, f);
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = ChosenSuit;
    return true;
}

bool SignalWithKingUnderAce(bool& Done, Facts& f)
{
    if (ReverseSignalsOn() || !AceWins() || !FewerThanThreePlayed(f) || Mine(f, 1) != kKing) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

// Notrump, K-x-10-x after partner's ten lost to the ace and the dummy out
// of the suit: the king goes and the suit is planned.
bool UnblockKingFromKingTen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || f.CardsPlayed != 0 || !AceWins() || !OwnHoldsExactly(s, 4) || Mine(f, 1) != kKing ||
        Mine(f, 3) != kTen || HoldsAtLeast(f.Dummy, s, 1) || LedCardRank() != kTen)
        return false;
    AfterDummyCardQuietly(Done, f, 1);
    PlanSuits[1] = s;
    ChosenSuit = s;
    MarkChosenSuitForSeat();
    return true;
}

bool ReverseCheapestKingUnderAce(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !AceWins() || !FewerThanThreePlayed(f) || !OwnHoldsAtLeast(f.LedSuit, 2) ||
        Mine(f, 1) != kKing)
        return false;
    Cheapest(Done, f);
    NoteLedSuitAsOwn(f);
    return true;
}

// Notrump, partner's long suit with the honours falling: the eight stays
// while the queen is still out.
bool KeepEightInPartnersSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || Prefs.Basic) return false;
    const bool highWins = AceWins() || (WinningCard.Rank == kKing && PlayedRankOf(s, 2) == kKing);
    if (!highWins || PlayedRankOf(s, 3) < kTen || OpeningLd.Suit != s || !PartnerLedFirst() || Mine(f, 1) != kEight ||
        DealtRankOf(s, 2) != kNine || HoldsAtLeast(f.Dummy, s, 1) || f.CardsPlayed < 2)
        return false;
    CurSuit = s;
    if (IsRankPlayed(kQueen)) return false;
    return Follow(Done, f);
}

bool CheapestWeakHand(bool& Done, Facts& f)
{
    if (ReverseSignalsOn() || !WeakHandUnderAceAtTrickOne(f)) return false;
    return Cheapest(Done, f);
}

bool SignalWithDealtQueenSecond(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (ReverseSignalsOn() || !AceWins() || f.CardsPlayed != 0 || !SuitContract || WinningCard.Seat != f.Partner ||
        !OwnHoldsAtLeast(s, 3) || !HoldsAtLeast(f.Dummy, s, 1) || LhoShowedOutOfSuit() || DealtRankOf(s, 2) != kQueen)
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool LowCardsUnderPartnersAce(bool& Done, Facts& f)
{
    if (!PartnersAceWins(f) || f.LedSuit == f.Trumps || f.CardsPlayed != 0 || Mine(f, 1) > kJack) return false;
    return ReverseSignalsOn() ? Cheapest(Done, f) : HandTo(Done, f, SignalOrWinCheaply);
}

// The last word under an ace, but for two positions the later rules keep:
// a short holding with trumps to ruff, and Q-x-x under partner's winner.
bool CatchAllUnderAce(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!AceWins()) return false;
    const bool trickOneSuit = f.CardsPlayed == 0 && SuitContract;
    const bool shortWithTrumps =
        trickOneSuit && !OwnHoldsAtLeast(s, 3) && Mine(f, 1) >= kSeven && OwnHoldsAtLeast(f.Trumps, 1);
    const bool queenThirdUnderPartner =
        WinningCard.Seat == f.Partner && trickOneSuit && OwnHoldsAtLeast(s, 3) && Mine(f, 1) == kQueen;
    if (shortWithTrumps || queenThirdUnderPartner) return false;
    if (!(OwnHoldsAtLeast(s, 3) || !OwnHoldsAtLeast(s, 2) || (OwnHoldsExactly(s, 2) && Mine(f, 1) >= kQueen)))
        return false;
    return Cheapest(Done, f);
}

constexpr RuleFn<Facts> kCountSignalUnderAceRules[] = {
    EncourageWithKingBehindAce,  CountSignalInNotrump,        CountSignalInSuitContract,
    UnblockUnderDummysSingletonAce, KingSmallUnderAceAfterJackLead, SignalWithKingUnderAce,
    UnblockKingFromKingTen,      ReverseCheapestKingUnderAce, KeepEightInPartnersSuit,
    CheapestWeakHand,            SignalWithDealtQueenSecond,  LowCardsUnderPartnersAce,
    CatchAllUnderAce,
};

} // namespace

bool AfterDummyCountSignalUnderAceRules(bool& Done, DefAfterDummyFacts& f)
{
    return FirstThatFires(kCountSignalUnderAceRules, Done, f);
}

} // namespace kestrix
