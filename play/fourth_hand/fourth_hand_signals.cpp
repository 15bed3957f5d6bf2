// The fourth hand's ruffs and discards once the trick is settled, the count
// signals from a low doubleton, and the declaring side's early unblocks.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/third_fourth_services.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool WinnerOffLedSuit(const F& f) { return WinningCard.Suit != f.LedSuit; }

// The seat's card in slot `k` of the suit led, made the winner when it beats it.
bool PlaySlotOfLed(bool& Done, const F& f, i32 k)
{
    CurSuit = f.LedSuit;
    CurCardIdx = k;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool DiscardUnderPartnersRuff(bool& Done, const F& f)
{
    if (!SuitContract || !f.PartnerWinning() || !f.TrumpWinning() || !WinnerOffLedSuit(f) || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool OpponentHasRuffed(bool& Done, const F& f)
{
    if (!f.TrumpWinning() || !f.VoidInLed() || !f.OppWinning() || !WinnerOffLedSuit(f)) return false;
    TrumpOrDiscardRules(Done);
    return true;
}

bool ReverseCountFromLowDoubleton(bool& Done, const F& f)
{
    if (!IsConvOn("RevSignF") || !f.Defending || f.LedIsTrump() || f.TricksDone >= 6 || f.Led(1) > kNine) return false;
    if (!HoldsExactly(CurSeat, f.LedSuit, 2)) return false;
    const bool suitCase = SuitContract && (!f.TrumpsCounted || f.TrumpWinning());
    if (!suitCase && f.Led(1) > WinningCard.Rank) return false;
    return PlaySlotOfLed(Done, f, 2);
}

bool CountFromDealtLowDoubleton(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !f.Defending || f.VoidInLed() || f.LedIsTrump() || f.TricksDone >= 6) return false;
    if (F::Eval(f.LedSuit, 1) > kNine || F::Eval(f.LedSuit, 2) == 0 || F::Eval(f.LedSuit, 3) != 0) return false;
    return PlaySlotOfLed(Done, f, 1);
}

bool RuffOpponentsWinner(bool& Done, const F& f)
{
    if (!SuitContract || !LowWinnerFoundF || !f.VoidInLed() || !f.HoldsTrump()) return false;
    if (!(f.OppWinning() || (f.PartnerWinning() && !PartnerWinsTrick())) || f.TrumpWinning()) return false;
    ChooseRuffRules(Done);
    return true;
}

bool DiscardWhenPartnerWins(bool& Done, const F& f)
{
    if (!SuitContract || !f.PartnerWinning() || !f.VoidInLed() || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool DeclarerOverruffsPartnerAtTrickOne(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || f.TricksDone != 0 || HCP < 19 || HCP > 24 || f.Defending || !SuitContract) return false;
    if (f.LedIsTrump() || !f.PartnerWinning() || !f.TrumpWinning() || !f.VoidInLed() || SideTrumpLen < 9) return false;
    if (!f.Declaring || PointsOf(PointKind::HCP, f.Dummy) >= 2 || SolidTrumps || F::Eval(t, 2) != kKing) return false;
    if (F::Eval(t, BidSeatTrumpLen()) >= WinningCard.Rank) return false;
    if (PartnerTrumpCount() >= BidSeatTrumpLen() || !OppFirstBidByLHO()) return false;
    TCallRec bid{' ', ' ', ' '};
    OppFirstBid(bid);
    if (bid.Level < '4' || !RankAccountedForInSuit(t, kJack)) return false;
    ChooseRuffRules(Done);
    return true;
}

bool LowOrDiscardWhilePartnerWins(bool& Done, const F& f)
{
    if (!SuitContract || !f.PartnerWinning() || !f.VoidInLed()) return false;
    LowCardOrDiscardRules(Done);
    return true;
}

bool DeclarerUnblocksKingOverQueenJack(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.Defending || !f.OppWinning() || LowWinnerFoundF || !f.Declaring || f.TricksDone >= 4)
        return false;
    if (f.Led(1) != kKing || f.PartLed(1) != kQueen || f.PartLed(2) != kJack || !LedFitSplitEvenly()) return false;
    return PlaySlotOfLed(Done, f, 1);
}

bool NotrumpUnblockKingUnderAce(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone != 0 || f.Defending || SuitContract || !(WinningCard.Suit == f.LedSuit)) return false;
    if (!f.OppWinning() || CurrentTrick[3].Rank != kAce || WinningCard.Rank != kAce || f.Led(1) != kKing) return false;
    if (f.PartLed(2) != kTen || f.Led(2) > kNine || !RuleOfElevenAccounts()) return false;
    return PlaySlotOfLed(Done, f, 1);
}

bool DeclarerHonourDoubletonOnOpeningLead(bool& Done, const F& f)
{
    if (Prefs.Basic || !SuitContract || f.TricksDone != 0 || !f.Declaring || !f.OppWinning() || f.TrumpWinning())
        return false;
    if (f.Led(1) > kJack || CurrentTrick[1].Rank >= f.Led(1) || !HoldsExactly(CurSeat, f.LedSuit, 2)) return false;
    return PlaySlotOfLed(Done, f, 1);
}

bool DeclarerQueenDoubletonAgainstHighCard(bool& Done, const F& f)
{
    if (!f.Declaring || !SuitContract || !f.HoldsTrump() || f.Led(1) != kQueen || f.TrumpWinning()) return false;
    if (!HoldsExactly(CurSeat, f.LedSuit, 2) || WinningCard.Suit != f.LedSuit || WinningCard.Rank < kKing) return false;
    if (f.PartLed(1) >= kQueen || f.PartLed(3) != kNine || f.PlayedLed(2) >= kQueen) return false;
    return PlaySlotOfLed(Done, f, 1);
}

} // namespace

bool FourthRuffDiscardAndSignals(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {
        DiscardUnderPartnersRuff,          OpponentHasRuffed,          ReverseCountFromLowDoubleton,
        CountFromDealtLowDoubleton,        RuffOpponentsWinner,        DiscardWhenPartnerWins,
        DeclarerOverruffsPartnerAtTrickOne, LowOrDiscardWhilePartnerWins, DeclarerUnblocksKingOverQueenJack,
        NotrumpUnblockKingUnderAce,        DeclarerHonourDoubletonOnOpeningLead, DeclarerQueenDoubletonAgainstHighCard};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
