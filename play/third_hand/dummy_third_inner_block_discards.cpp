// Dummy's third hand after the declarer's lead, in the inner block: dummy
// holds no card of the suit led and the declarer's card is winning. Dummy
// discards toward the follow-up suit, sheds a losing singleton or unblocks
// a master one, keeps length against the declarer's side suit, or discards
// from the suit a ruffing plan leaves over; in one position the discard is
// left to the caller.
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/long_suit_among_two_held.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/dummy_third_inner_block.h"
#include "play/discards/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/following_reads.h"
#include "play/following/entries.h"
#include "play/predicates/rule_table.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;


// Trumps led, the declarer winning with trumps left and dummy out of them.
bool DummyOutOfTrumpsUnderDeclarer(const F& f)
{
    return Prefs.Advanced && SuitContract && LedIsTrump(f) && DeclHoldsTrump(f) && !f.HoldsTrump() &&
           PartnerWinsTrick();
}

bool LowInTheFollowUpSuit(bool& Done, const F& f)
{
    if (!DummyOutOfTrumpsUnderDeclarer(f)) return false;
    const i32 s = FollowUpLead.Suit;
    if (FollowUpLead.Seat != CurSeat || !IsSuit(s) || s == f.Trump || f.Own(s, 1) == 0) return false;
    CurSuit = s;
    return DecideCard(Done, F::LowSlot(s));
}

// The caller's own fallbacks choose the discard: Done is left as it is.
bool LeaveTheDiscardToTheCaller(const F& f)
{
    return DummyOutOfTrumpsUnderDeclarer(f) && FindNonAceSingletonSuit() && HasMasterInAnySuit(false);
}

bool LosingSingletonFound()
{
    if (FindNonAceSingletonSuit() && IsChosenSuitLosingSingleton()) return true;
    return FindLowSingletonToShed() && FindSharedSuitNoMaster();
}

bool ShedALosingSingleton(bool& Done, const F& f)
{
    if (!SuitContract || !(f.TrumpsCounted || LhoShowedOutOfTrumps()) || !PartnerWinsTrick()) return false;
    if (!LosingSingletonFound() || f.Decl(ChosenSuit, 1) != 0 || !DeclHoldsTrump(f)) return false;
    CurSuit = ChosenSuit;
    return DecideAndUpdate(Done, 1);
}

bool KeepLengthAgainstDeclarersSideSuit(bool& Done, const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || !f.HoldsTrump() || !PartnerWinsTrick()) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || !FindSuitSideKingsQueenOut() || ChosenSuit != s) return false;
    const i32 k = PartnerSuitLenCounted(true);
    if (k <= 2 || !HoldsAtLeast(CurSeat, f.Trump, k - 2)) return false;
    CurSuit = ChosenSuit;
    return DecideAndUpdate(Done, F::LowSlot(ChosenSuit));
}

bool DiscardKeepingTheLongSuit(bool& Done, const F& f)
{
    if (!SuitContract || f.HoldsTrump()) return false;
    if (!PartnerWinsTrick() && !(f.TrumpsCounted && LedIsTrump(f))) return false;
    if (!LongSuitAmongTwoHeld() || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

// Dummy's singleton master in ChosenSuit can go: the declarer's top card
// there is good, or it stands two below dummy's card with the card between
// them played and dummy's card the master.
bool SingletonMasterCanGo(const F& f)
{
    if (PartnerTopIsWinner(true)) return true;
    const i32 single = f.Own(ChosenSuit, 1);
    return HasMasterIn(ChosenSuit) && single > 1 && RankPlayedIn(ChosenSuit, single - 1) &&
           f.Decl(ChosenSuit, 1) == single - 2;
}

bool UnblockAMasterSingleton(bool& Done, const F& f)
{
    const bool trumpsLedOneOut = LedIsTrump(f) && OppsHoldTrumpCount(1);
    if (SuitContract && !f.TrumpsCounted && !trumpsLedOneOut) return false;
    if (!PartnerWinsTrick() || !FindMasterSingletonSideSuit() || !SingletonMasterCanGo(f)) return false;
    if (!MakesContractWith(PartnerSuitLenCounted(true) + 1)) return false;
    CurSuit = ChosenSuit;
    return DecideAndUpdate(Done, 1);
}

// A ruffing plan in trumps is running and dummy, out of trumps, holds two
// plain suits that the declarer also holds.
bool RuffingPlanWithDummyOnTwoSuits(const F& f, i32& a, i32& b)
{
    if (!Prefs.Advanced || !SuitContract || !f.TrumpsCounted || f.HoldsTrump() || !LedIsTrump(f)) return false;
    if (RuffPlanSuit != f.Trump || !RuffPlanF || !PlanActiveF || PlanSuits[0] != f.Trump) return false;
    if (!FindTwoSuitsHeld(a, b) || !PartnerHasTwoSuitsNoTrump()) return false;
    return f.Decl(a, 1) != 0 && f.Decl(b, 1) != 0;
}

bool DiscardFromTheSuitBesideTheSingleton(bool& Done, const F& f)
{
    i32 a = 0, b = 0;
    if (!RuffingPlanWithDummyOnTwoSuits(f, a, b)) return false;
    if (!FindSideSingleton() || !HoldsAtLeast(f.Partner, ChosenSuit, 2)) return false;
    const i32 single = ChosenSuit;
    if (SideSuitLenOf(single) + PlayedCountOf(single) < 12 || OppOutOfSuitOf(single)) return false;
    CurSuit = single == a ? b : a;
    DecideCard(Done, F::LowSlot(CurSuit));
    LeadPlan.DeclSuit = single;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

} // namespace

bool DummyThirdInnerBlockDiscards(bool& Done, const DummyThirdFacts& f)
{
    if (!f.DeclWinning() || D(f, 1) != 0) return false;
    CurSuit = f.LedSuit;
    if (LowInTheFollowUpSuit(Done, f)) return true;
    CurSuit = f.LedSuit;
    if (LeaveTheDiscardToTheCaller(f)) return true;
    // Finders of the shed singleton may leave CurSuit on their suit; the
    // later rules read the suit led.
    CurSuit = f.LedSuit;
    if (ShedALosingSingleton(Done, f)) return true;
    using Rule = RuleFn<const F>;
    static constexpr Rule kRules[] = {
        KeepLengthAgainstDeclarersSideSuit,
        DiscardKeepingTheLongSuit,
        UnblockAMasterSingleton,
        DiscardFromTheSuitBesideTheSingleton,
    };
    for (Rule rule : kRules) {
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    return false;
}

} // namespace kestrix
