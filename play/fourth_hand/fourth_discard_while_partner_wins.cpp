// The fourth hand void in the suit led while partner wins the trick: the
// ruffing plan's discards, then the discard itself, kept, moved to the suit
// to develop, to a singleton, toward the side's long fit or the short weak
// suit.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/third_fourth_services.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

using F = FourthHandFacts;

bool NoTrumpPlayed(const F& f) { return f.Trump == 0 || PlayedRankOf(f.Trump, 1) == 0; }
bool PartnerVoidWhilePartnerWins(const F& f) { return SuitContract && f.PartnerWinning() && f.VoidInLed(); }

// CurSuit's lowest card chosen, the trick's winner updated; false when the
// seat holds none.
bool LowestOfCurSuitDecides(bool& Done)
{
    if (ChooseLowestInCurSuit() == 0) return false;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool RuffPlanDiscard(bool& Done, const F& f)
{
    if (!PartnerVoidWhilePartnerWins(f) || f.TricksDone >= 3 || !PlanLeadF) return false;
    const i32 s = SuitPlayedToLastTrick();
    if (!IsSuit(s) || f.Own(s, BidSeatChosenSuitLen()) >= kKing) return false;
    CurSuit = s;
    if (ChooseLowestInCurSuit() == 0) return true;
    PlanHoldF = true;
    RuffPlanF = true;
    Done = true;
    return true;
}

// ---- The discard while partner wins, in its steps ----

bool KeepProposedDiscard(bool& Done, const F& f, i32 ds)
{
    if (f.Defending || !HoldsExactly(CurSeat, ds, 2) || f.Part(ds, 1) == 0 || !NoTrumpPlayed(f)) return false;
    if (!HoldsAtLeast(f.Partner, f.Trump, 2) || !FindLoneMasterSuit() || ChosenSuit != ds) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    Done = true;
    return true;
}

bool ThrowFromSuitToDevelop(bool& Done, const F& f)
{
    if (f.Defending || !TrumpsLongestSuit() || !NoteShortSuitAsDevSuit()) return false;
    const bool any = !f.HoldsTrump() || f.Part(f.Trump, 1) == 0 || HasTrumpsAndOneSideSuit(false) ||
                     !FindVoidSideSuit() || !FindSideSingleton() || f.Part(ChosenSuit, 1) != 0 ||
                     !FindPartnerKingSecondSuit();
    if (!any) return false;
    CurSuit = DevSuit;
    LowestOfCurSuitDecides(Done);
    return true;
}

bool DefenderThrowsDummyVoidSuit(bool& Done, const F& f)
{
    const i32 v = DummyVoidSuitHeld();
    if (!f.Defending || !IsSuit(v) || !f.HoldsTrump()) return false;
    CurSuit = v;
    if (f.Own(v, BidSeatCurSuitLen()) < kTen && ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

void FirstDiscardStep(bool& Done, const F& f, i32 ds)
{
    if (KeepProposedDiscard(Done, f, ds)) return;
    if (ThrowFromSuitToDevelop(Done, f)) return;
    DefenderThrowsDummyVoidSuit(Done, f);
}

// A singleton of CurSuit goes when neither it nor partner's card there is
// the master; true when a card was chosen.
bool LoseableSingletonChosen(i32 s, const F& f)
{
    CurSuit = s;
    return !HasMasterCard() && s != f.Trump && !PartnerTopIsMasterInChosenSuit() && ChooseLowOrTopCd() != 0;
}

void SingletonDiscardStep(bool& Done, const F& f, i32 ds)
{
    const i32 s = FirstSingletonSuit();
    if (!IsSuit(s) || s == f.Trump) return;
    if (!f.Defending && PlayedRankOf(s, 3) == 0 && f.Part(s, 1) == kAce) return;
    // The declaring side keeps the singleton beside partner's queen and a
    // long weak suit of its own.
    if (!f.Defending && !RankAccountedForInSuit(s, kAce) && f.Part(s, 2) == kQueen &&
        !HoldsAtLeast(f.Partner, f.Trump, 3) && F::Eval(ds, 4) != 0 && F::Eval(ds, 2) < kJack && f.Part(ds, 1) < kJack &&
        HoldsAtLeast(f.Partner, ds, 3) && NoTrumpPlayed(f) && !FindPartnerEntry(false))
        return;
    if (PartnerHasMasterIn(s) && PartnerLacksMasterOutside(s, false)) return;
    if (LoseableSingletonChosen(s, f)) {
        if (!f.Defending || f.Own(s, 1) < kQueen || f.Dum(s, 1) == 0 || f.Own(s, 1) <= f.Dum(s, 1)) {
            UpdateTrickWinner();
            Done = true;
        } else {
            LowCardOrDiscardRules(Done);
        }
        return;
    }
    const i32 g = OtherSingletonSuit(false);
    if (!IsSuit(g)) {
        DiscardAndPlay(Done);
        return;
    }
    if (LoseableSingletonChosen(g, f)) {
        UpdateTrickWinner();
        Done = true;
        return;
    }
    DiscardAndPlay(Done);
}

// CurSeat's lowest card of the short weak suit.
void LowInShortWeakSuit(bool& Done)
{
    CurSuit = ShortWeakSuit;
    CurCardIdx = BidSeatCurSuitLen();
    Done = true;
}

void LastDiscardStep(bool& Done, const F& f, i32 ds, i32 dsIdx)
{
    ChosenSuit = ds;
    if (!f.Defending && IsTrumpSideLongSuit() && FindLongFitSuitWithHonours() == ds && OtherSuitWithAceOppKing()) {
        CurSuit = ChosenSuit;
        LowestOfCurSuitDecides(Done);
        return;
    }
    const i32 u = FollowUpLead.Suit;
    if (f.TricksDone < 5 && !f.Defending && NoTrumpPlayed(f) && DiscardSuit == 0 && FollowUpLead.Seat == CurSeat &&
        IsSuit(u) && f.Own(u, 1) != 0 && f.Own(u, CurSeatSuitLenOf(u)) < kJack && PlayedRankOf(u, 1) == 0 &&
        HasMasterIn(u)) {
        CurSuit = u;
        LowestOfCurSuitDecides(Done);
        return;
    }
    const i32 w = ShortWeakSuit;
    if (IsSuit(w) && SideDealtTopHonours(ds, false) && CombinedChosenSuitLen() >= 7 && f.Own(w, 1) != 0 &&
        !HasMasterIn(w)) {
        LowInShortWeakSuit(Done);
        return;
    }
    if (f.TrumpsCounted && f.Part(f.Trump, 1) != 0 && !f.HoldsTrump() && f.TricksDone < 5 && IsSuit(w) &&
        HoldsExactly(CurSeat, w, 2) && f.Part(w, 1) == 0 && !FindPartnerEntry(true)) {
        LowInShortWeakSuit(Done);
        return;
    }
    if (IsSuit(w) && !f.TrumpsCounted && f.Part(w, 1) == kAce && HoldsAtLeast(f.Partner, w, 3) && f.Own(w, 1) <= kJack &&
        f.Part(w, 2) <= kJack && f.TricksDone < 5 && HoldsExactly(CurSeat, w, 2) && HoldsAtLeast(CurSeat, f.Trump, 3)) {
        LowInShortWeakSuit(Done);
        return;
    }
    if (DiscardSuit == 0) {
        // The partner-entry test above may leave ChosenSuit on a suit this
        // hand is void in: the discard chosen is played then, rather than a
        // card from an empty slot.
        if (!IsSuit(ChosenSuit) || RankOf(CurSeat, ChosenSuit, ChosenCardIdx) == 0) {
            ChosenSuit = ds;
            ChosenCardIdx = dsIdx;
        }
        PlayChosenCard(Done);
    } else {
        DiscardAndPlay(Done);
    }
}

bool DiscardWhilePartnerWins(bool& Done, const F& f)
{
    if (!PartnerVoidWhilePartnerWins(f) || !ChooseDiscard()) return false;
    const i32 ds = ChosenSuit;
    const i32 dsIdx = ChosenCardIdx;
    FirstDiscardStep(Done, f, ds);
    if (!Done) SingletonDiscardStep(Done, f, ds);
    if (!Done) LastDiscardStep(Done, f, ds, dsIdx);
    // Never a card outside the hand: a cursor out of range leaves it undecided.
    if (!IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) Done = false;
    return true;
}

} // namespace

bool FourthDiscardWhilePartnerWins(bool& Done, const FourthHandFacts& f)
{
    static constexpr FourthRule kRules[] = {RuffPlanDiscard, DiscardWhilePartnerWins};
    return TryFourthRules(Done, f, kRules);
}

} // namespace kestrix
