// The defender's third card after the dummy's card while partner's honour
// holds the trick: follow, signal, overtake in CurSeat's own long suit or
// for a ruff, unblock, and plan the switch or the return of partner's
// long suit.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/counting.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/dummy_top_choosers.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/defence_after_dummy_frame.h"
#include "play/third_hand/after_dummy_reads.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using Facts = DefAfterDummyFacts;
using namespace after_dummy;

i32 W() { return WinningCard.Rank; }
i32 OwnLen(const Facts& f) { return OwnHeldCount(f.LedSuit); }


// ---- Partner's honour wins trick 1 of a suit contract ----

bool FollowShortLowHolding(bool& Done, Facts& f)
{
    if (OwnHoldsAtLeast(f.LedSuit, 3) || Mine(f, 1) > kJack) return false;
    return Follow(Done, f);
}

bool FollowLongKingSecondUnderJack(bool& Done, Facts& f)
{
    CurSuit = f.LedSuit;
    if (W() != kJack || Mine(f, 2) != kKing || Mine(f, 3) == kQueen || !OwnHoldsAtLeast(f.LedSuit, 5) ||
        DummyStartSuitLen() < 2)
        return false;
    return Follow(Done, f);
}

bool FollowKingSecondDummyVoid(bool& Done, Facts& f)
{
    if (Mine(f, 2) != kKing || HoldsAtLeast(f.Dummy, f.LedSuit, 1)) return false;
    return Follow(Done, f);
}

bool ReverseSignal(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn()) return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

// Partner's jack over the dummy's honour: the suit's count says the ace
// need not go yet.
bool FollowAceOverDummysHonourUnderJack(bool& Done, Facts& f)
{
    if (W() != kJack || Mine(f, 1) != kAce || Dum(f, 1) < kQueen || Dum(f, 2) >= kJack ||
        PlayedRankOf(f.LedSuit, 2) >= kJack || CountedSuitLen(false) + OwnLen(f) + 5 < 12)
        return false;
    return Follow(Done, f);
}

bool SignalAceNineUnderKing(bool& Done, Facts& f)
{
    CurSuit = f.LedSuit;
    if (W() != kKing || OwnHoldsAtLeast(f.LedSuit, 5) || Mine(f, 1) != kAce || Mine(f, 2) >= kQueen ||
        Mine(f, 3) != kNine || DummyStartSuitLen() >= 5)
        return false;
    return HandTo(Done, f, SignalOrWinCheaply);
}

bool CheapestOtherwise(bool& Done, Facts& f) { return Cheapest(Done, f); }

constexpr RuleFn<Facts> kPartnerHonourTrickOneBranches[] = {
    FollowShortLowHolding,    FollowLongKingSecondUnderJack,      FollowKingSecondDummyVoid, ReverseSignal,
    FollowAceOverDummysHonourUnderJack, SignalAceNineUnderKing,   CheapestOtherwise,
};

bool PartnersHonourWinsTrickOne(bool& Done, Facts& f)
{
    if (!SuitContract || !PartnerWinning(f) || WinningCard.Suit == f.Trumps || f.CardsPlayed != 0 || W() < kJack ||
        !OwnHoldsAtLeast(f.LedSuit, 1) || !HasSideSuitHonourSecond())
        return false;
    FirstThatFires(kPartnerHonourTrickOneBranches, Done, f);
    return true;
}

// ---- Overtake in CurSeat's long suit ----

// The card to overtake with, and the plans that go with it.
i32 LongSuitOvertakeSlot(const Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (Mine(f, 2) > W() && HoldsExactly(f.Dummy, s, 1) && Dum(f, 1) + 1 == Mine(f, 1)) {
        if (OwnHoldsAtLeast(s, 6) && Mine(f, 4) >= kEight && OwnHoldsAtLeast(t, 4) && OwnRank(t, 1) >= kJack) {
            LeadPlan.DefSuit = s;
            LeadPlan.DefSeat = CurSeat;
            DefPlanRecFlag = true;
        }
        return 2;
    }
    if (!PlayedAtLeast(s, 4) && Dum(f, 2) == kQueen && Mine(f, 1) == kAce && OwnHoldsAtLeast(t, 1) &&
        PlanShortSideSuitVsDummy() && ChosenSuit != t && !PlayedAtLeast(ChosenSuit, 4))
        return 1;
    if (HoldsExactly(f.Dummy, s, 2) && Dum(f, 2) == kQueen && Mine(f, 1) == kAce) {
        const bool topAbove = FindSuitTopAboveDummy() && ChosenSuit != t;
        const i32 topSuit = ChosenSuit;
        if (topAbove || (PlanSuitAgainstDummyShort(3) && LeadPlan.DefSuit != t)) {
            if (topAbove) {
                LeadPlan.DefSuit = topSuit;
                LeadPlan.DefSeat = CurSeat;
            }
            return 1;
        }
    }
    if (Dum(f, 1) > W() && HoldsAtLeast(f.Dummy, s, 2) && Mine(f, 1) == kAce) return OwnLowestSlot(s);
    return 1;
}

bool OvertakeInOwnLongSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || !PartnerWinning(f) || f.CardsPlayed != 0 || W() < kJack || s != f.LongSuit || Mine(f, 1) <= W())
        return false;
    CurSuit = s;
    if (BottomOfTopSequence() == W() + 1) return false;
    const i32 slot = LongSuitOvertakeSlot(f);
    return AfterDummyCardAsWinner(Done, f, slot);
}

// Partner's weak two: the master wins when the suit's count is known and
// a four-card switch is planned.
bool MasterInPartnersWeakTwoSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced || !SideOpenedWeakTwo() || SideFirstBidSuit() != s) return false;
    CurSuit = s;
    if (!HasMasterCard() || PlayedCountOf(s) + OwnLen(f) + CountedSuitLen(false) + 6 < 12 ||
        !PlanFourCardSuitOtherThanLed())
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

bool OvertakePartnersKing(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced || f.CardsPlayed != 0 || !SuitContract || s == f.Trumps || !PartnerWinsWith(f, kKing) ||
        Mine(f, 1) != kAce)
        return false;
    if (OwnHoldsAtLeast(s, 3) && !FindAKSuit()) return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

// J-10-x under partner's queen or better: a middle card, the suit planned.
bool MiddleCardFromJackTen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || !PartnerWinning(f) || W() < kQueen || !OwnHoldsAtLeast(s, 3) || Mine(f, 1) != kJack ||
        Mine(f, 2) != kTen || Dum(f, 1) > kJack)
        return false;
    CurSuit = s;
    if (HasMasterCard()) return false;
    AfterDummyCardAsWinner(Done, f, OwnHoldsAtLeast(s, 4) && Mine(f, 3) == kNine ? 4 : 3);
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = s;
    return true;
}

// Notrump below game, partner's long suit nearly run and no outside
// master to come in with: follow on.
bool FollowInPartnersLongSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (Prefs.Basic || OpeningLd.Rank > kSeven || s != OpeningLd.Suit || !PartnerLedFirst() ||
        !ContractLevelBelow('4') || SuitContract || !OwnHoldsAtLeast(s, 1) || !PartnerWinning(f))
        return false;
    CurSuit = s;
    if (s != FindStartMarkedLongSuit() || LowWinnerFoundF || HoldsAtLeast(f.Dummy, s, 1) || DealtCountOf(s) < 4 ||
        !PlayedAtLeast(s, 9) || HasMasterInOtherSideSuit(false, false))
        return false;
    return Follow(Done, f);
}

// Three notrump, partner's king running in the suit planned for partner:
// the jack left from Q-x-10-x-x unblocks.
bool UnblockJackForPartnersKing(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || !ContractLevelIs('3') || AvoidSuit != s || !PartnerWinsWith(f, kKing) || PlanSuits[1] != s ||
        LeadPlan.DefSuit != s || LeadPlan.DefSeat != f.Partner || LeadPlan.DefMark || DealtCountOf(s) < 5 ||
        DealtRankOf(s, 1) != kQueen || DealtRankOf(s, 3) != kTen || Mine(f, 1) != kJack || Dum(f, 1) > kNine ||
        RankPlayedIn(s, kAce))
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

bool PartnerWinsInMarkedLongSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (Prefs.Basic || !OwnHoldsAtLeast(s, 1) || !PartnerWinning(f)) return false;
    CurSuit = s;
    if (s != FindStartMarkedLongSuit() || LowWinnerFoundF || (SuitContract && !f.TrumpsCounted)) return false;
    return ReverseSignalsOn() ? Cheapest(Done, f) : HandTo(Done, f, SignalOrWinCheaply);
}

bool JackFromKingJackOverDummysQueen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced || Mine(f, 1) != kKing || Mine(f, 2) != kJack || Dum(f, 1) != kQueen ||
        (SuitContract && PlayedAtLeast(s, 3)) || !PartnerWinning(f) || LedCardRank() < kTen || DealtCountOf(s) > 2 ||
        DealtRankOf(s, 1) <= LedCardRank())
        return false;
    CurSuit = s;
    PlaySecondCardDone(Done);
    return true;
}

bool UnblockDealtDoubletonInNotrump(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced || !OwnHoldsAtLeast(s, 1) || SuitContract ||
        (HoldsAtLeast(f.Dummy, s, 4) && Dum(f, 1) > kNine) || !PartnerWinning(f) || LedCardRank() < kTen ||
        DealtCountOf(s) != 2 || DealtRankOf(s, 1) <= LedCardRank())
        return false;
    return AfterDummyCardAsWinner(Done, f, 1);
}

// Declarer has shown out of the suit: win while the trumps are still out,
// but for partner's low lead at trick 3 toward a queen and a void dummy.
bool WinWhenDeclarerIsShort(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!LowWinnerFoundF || !SuitContract || f.TrumpsCounted || !LhoShowedOutOfSuit() || !PartnerWinning(f)) return false;
    if (f.CardsPlayed == 2 && !PlayedAtLeast(s, 7) && s != OpeningLd.Suit && PartnerLedFirst() &&
        OpeningLd.Rank <= kFour && DealtRankOf(s, 1) == kQueen && !HoldsAtLeast(f.Dummy, s, 1))
        return false;
    if (PairedOppOutOfTrumps()) return false;
    return Cheapest(Done, f);
}

// The ace over partner's king with the ace of trumps: overtake and return
// the side singleton for a ruff.
bool OvertakeKingForRuff(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (!Prefs.Advanced || f.CardsPlayed != 0 || !PartnerWinsWith(f, kKing) || !SuitContract || Mine(f, 1) != kAce ||
        OwnRank(t, 1) != kAce || s == t || !LowWinnerFoundF || !FindSideSingleton())
        return false;
    return OvertakeForSingletonRuff(Done, f);
}

constexpr RuleFn<Facts> kPartnerHonourWinsRules[] = {
    PartnersHonourWinsTrickOne,  OvertakeInOwnLongSuit,        MasterInPartnersWeakTwoSuit,
    OvertakePartnersKing,        MiddleCardFromJackTen,        FollowInPartnersLongSuit,
    UnblockJackForPartnersKing,  PartnerWinsInMarkedLongSuit,  JackFromKingJackOverDummysQueen,
    UnblockDealtDoubletonInNotrump, WinWhenDeclarerIsShort,    OvertakeKingForRuff,
};

} // namespace

bool AfterDummyPartnerHonourWinsRules(bool& Done, DefAfterDummyFacts& f)
{
    return FirstThatFires(kPartnerHonourWinsRules, Done, f);
}

} // namespace kestrix
