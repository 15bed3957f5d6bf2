// The defender's third card after the dummy's card from honours beside the
// dummy's: leave partner's high card to the general rules, finesse against
// the dummy's honour with A-K-10, A-K-J or A-J-9, win cheaply over
// partner's ten, and play from honours split around the dummy's top card.
#include "core/seats.h"
#include "play/following/entries.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/third_seat_holding_reads.h"
#include "play/predicates/top_sequences.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;
using Facts = DefAfterDummyFacts;

bool PartnerWinsJackUp(const Facts& f) { return PartnerWinning(f) && WinningCard.Rank >= kJack; }
// The dummy followed to this trick with a card below the nine.
bool DummyPlayedSmallInSuit(const Facts& f)
{
    return CurrentTrick[2].Suit == f.LedSuit && CurrentTrick[2].Rank < kNine;
}

// Partner's honour wins and CurSeat's second card lies under the third
// card played, every card placed: the general rules.
bool PartnersHonourOverPlayedThird(bool& Done, Facts& f)
{
    if (!PartnerWinsJackUp(f) || !LowWinnerFoundF || !SecondCardUnderThirdPlayed() ||
        !(!SuitContract || f.TrumpsCounted || f.LedSuit == f.Trumps))
        return false;
    return HandTo(Done, f, FollowCardRules);
}

// Partner's honour wins and one more trick defeats the contract, with a
// reason not to leave it: the declarer ruffs, CurSeat holds the master, or
// a card between is still out.
bool PartnersHonourWhenOneTrickDefeats(bool& Done, Facts& f)
{
    if (!PartnerWinsJackUp(f) || !LowWinnerFoundF || !DefeatsContractWith(1)) return false;
    const i32 topPlayed = PlayedRankOf(f.LedSuit, 1);
    const bool declarerRuffs = SuitContract && !f.TrumpsCounted && LhoShowedOutOfSuit() && !LhoOutOfTrumps();
    if (!declarerRuffs && !HasMasterCard() && AreRanksEquivalentWithDummy(Mine(f, 1), topPlayed) &&
        AreRanksEquivalentWithDummy(topPlayed, WinningCard.Rank))
        return false;
    return HandTo(Done, f, FollowCardRules);
}

// A low lead in notrump and the king-ten or king-jack over a short dummy.
bool KingTenOverShortDummyInNotrump(bool& Done, Facts& f)
{
    if (SuitContract || LedCardRank() > kSix || f.CardsPlayed != 0 || !AKTenOverDummyJack() || DumAtLeast(f, 3))
        return false;
    return HandTo(Done, f, FollowCardRules);
}

// Seven or more dealt with the king-ten or king-jack over the dummy.
bool KingTenWithLongSuit(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || DealtCountOf(f.LedSuit) < 7 || !AKTenOverDummyJack()) return false;
    return HandTo(Done, f, FollowCardRules);
}

// Finesse against the dummy's honour: the ten, the jack or the nine.
bool FinesseAgainstDummysHonour(bool& Done, Facts& f)
{
    if (!AKTenOverDummyJack() && !(WinningCard.Rank != kKing && AJ9OverDummyQ10())) return false;
    return SlotFires(Done, f, 3);
}

// Partner's ten is the top card played, CurSeat and the dummy both holding
// an honour: win cheaply, unless the dummy's ace sits over CurSeat's king.
bool CheapWinOverPartnersTen(bool& Done, Facts& f)
{
    if (!PartnerTenTopPlayed() || (Dum(f, 1) == kAce && Mine(f, 1) == kKing)) return false;
    return HandTo(Done, f, PlayLowInLedSuit);
}

// Notrump at trick 1 with the master, and the dummy's long suit held:
// plan against a dummy doubleton and follow by the general rules.
bool MasterWithPlanAgainstDummyDoubleton(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || SuitContract || Mine(f, 1) <= WinningCard.Rank || !HasMasterCard() ||
        !FindDummyLongSuitHeld() || !PlanSuitAgainstDummyDoubleton())
        return false;
    return HandTo(Done, f, FollowCardRules);
}

// CurSeat's top card just above the dummy's, its second and third just
// below it, the dummy following small: the third card.
bool ThirdCardUnderDummysTop(bool& Done, Facts& f)
{
    const i32 top = Mine(f, 1), second = Mine(f, 2), dummyTop = Dum(f, 1);
    if (!DummyPlayedSmallInSuit(f) || second < kNine || dummyTop != second + 1 || dummyTop != top - 1 ||
        Mine(f, 3) != second - 1)
        return false;
    return SlotFires(Done, f, 3);
}

// Honours split around the dummy's top card: the second card, or a lower
// card where it holds as well.
bool SplitHonoursAroundDummysTop(bool& Done, Facts& f)
{
    const i32 top = Mine(f, 1), second = Mine(f, 2), dummyTop = Dum(f, 1), led = LedCardRank();
    if (dummyTop != top - 1) return false;
    if (PartnerWinning(f) && (second == led + 1 || second == led - 1)) return false;
    if (!DummyPlayedSmallInSuit(f) || second < kNine || second != dummyTop - 1) return false;
    CurSuit = f.LedSuit;
    if (dummyTop == kQueen && Dum(f, 2) == kTen && top == kKing && second == kJack && MineAtLeast(f, 3) &&
        PartnerWinsWith(f, kNine)) {
        CurCardIdx = OwnLowestSlot(f.LedSuit);
        AvoidSuit = f.LedSuit;
        Done = true;
        return true;
    }
    PlaySecondCardDone(Done);
    if (Mine(f, 3) != 0 && Mine(f, 3) == Dum(f, 2) - 1) {
        CurCardIdx = 3;
        AvoidSuit = f.LedSuit;
    }
    return true;
}

constexpr RuleFn<Facts> kHonourRules[] = {
    PartnersHonourOverPlayedThird,  PartnersHonourWhenOneTrickDefeats, KingTenOverShortDummyInNotrump,
    KingTenWithLongSuit,            FinesseAgainstDummysHonour,        CheapWinOverPartnersTen,
    MasterWithPlanAgainstDummyDoubleton, ThirdCardUnderDummysTop,      SplitHonoursAroundDummysTop,
};

} // namespace

bool AfterDummyHonoursAroundDummyRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    return FirstThatFires(kHonourRules, Done, f);
}

} // namespace kestrix
