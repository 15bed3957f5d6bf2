// The defenders' notrump leads that read the early tricks: note dummy's long
// suit when it cannot be won, switch when partner is out of the last
// trick's suit, run the opening suit back, and set up the suit under
// dummy's singleton.
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/find_suit_dummy_nine_high.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using F = TNTLeadFrame;

i32 Dum(const F& f, i32 s, i32 k = 1) { return IsSuit(s) ? RankOf(f.Dummy, s, k) : 0; }
i32 Played(i32 s) { return PlayedCountChecked(s); }
bool PartnerLedFirst() { return OpeningLd.Leader == PartnerLetter(); }
bool LeadTop(i32 s, bool& Done) { return IsSuit(s) && DecideHeldSlot(s, 1, Done); }
bool LeadLow(i32 s, bool& Done) { return IsSuit(s) && DecideLowestOf(s, Done); }

// Dummy's long suit runs whatever the defenders do: noted as a suit to
// avoid (no decision).
bool AvoidDummysRunningSuit(bool& Done, F& f)
{
    const i32 l = DummyShape.LongSuit;
    if (Done || !IsSuit(l) || AvoidSuit == l || !HoldsAtLeast(f.Dummy, l, 3) || DummyStartSuitLenOf(l) < 6) return false;
    if (OwnHeld(l) + HeldCount(f.Dummy, l) + Played(l) != 13 || !DummyWinnerOutside(l)) return false;
    AvoidSuit = l;
    return false;
}

// Partner is out of the leader's long suit that dummy still holds: keep
// on with CurSuit with an ace for an entry.
bool ContinueWithAnAceBeside(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (Done || CurSuit == AvoidSuit || !IsSuit(p) || !PartnerVoidIn(p) || Played(p) < 7 || !HoldsAtLeast(f.Dummy, p, 1))
        return false;
    if (CountAces() < 1 || DealtCountOf(p) < 6 || !IsSuit(CurSuit) || HasMasterCard()) return false;
    return LowOrTopInCurSuit(Done);
}

// Partner out, dummy's bare honour under the leader's top in the leader's
// five-card suit with the declaring side strong: drive it out, and mark it.
bool DriveDummysBareHonour(bool& Done, F& f)
{
    const i32 p = f.PrevSuit;
    if (Done || !IsSuit(p) || !PartnerVoidIn(p) || Played(p) >= 9 || !HoldsExactly(f.Dummy, p, 1) || Dum(f, p) < kJack)
        return false;
    if (OwnRank(p, 1) <= Dum(f, p) || DealtCountOf(p) < 5 || HCP + DummyShape.HCP < 23 || !IsSuit(CurSuit)) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    MarkChosenSuitForSeat();
    return true;
}

// The ace of a suit dummy is out of, with the ten or better fourth.
bool AceOfSuitDummyIsOutOf(bool& Done, F& f)
{
    if (Done) return false;
    if (FindSuitCountedHandVoid() && OwnRank(CurSuit, 1) == kAce && OwnRank(CurSuit, 4) >= kTen && ChooseTopCard(true) != 0) {
        Done = true;
        return true;
    }
    CurSuit = f.PrevSuit;
    return false;
}

// Partner led the side's bid suit and the leader can run it from the top.
bool RunTheOpeningSuitBack(bool& Done, F& f)
{
    if (Done || !OpeningSuitReturnRuns(f.SideFirst.By, f.Partner, f.Dummy)) return false;
    return LeadTop(OpeningLd.Suit, Done);
}

// Partner out of the last trick's suit: a low card of a short major
// against dummy's weakness.
bool ShortMajorPartnerOut(bool& Done, F& f)
{
    if (Done || !IsSuit(f.PrevSuit) || !PartnerVoidIn(f.PrevSuit)) return false;
    const i32 was = ChosenSuit;
    if (FindShortMajorVsWeakDummy() && LeadLow(ChosenSuit, Done)) return true;
    ChosenSuit = was;
    CurSuit = f.PrevSuit;
    return false;
}

// CurSuit nearly all gone, dummy's last card there alone, one more round
// sets the leader's suit up.
bool SetUpUnderDummysSingleton(const F& f)
{
    const i32 cs = CurSuit;
    return f.CardsPlayed < 4 && IsSuit(cs) && Played(cs) >= 8 && HoldsExactly(f.Dummy, cs, 1) && OwnHoldsAtLeast(cs, 3) &&
           CanEstablishSuit() && Played(cs) + OwnHeld(cs) + 1 == 12;
}

// First a suit of dummy's nine-high where the leader's top is no master,
// while dummy's masters lie in its long suit.
bool SwitchWhileSuitSetsUp(bool& Done, F& f)
{
    if (Done || !SetUpUnderDummysSingleton(f)) return false;
    const i32 cs = CurSuit, was = ChosenSuit;
    if (FindMasterCardSuit()) {
        ChosenSuit = was;
        CurSuit = cs;
        return false;
    }
    if (FindSuitDummyNineHigh(cs)) {
        const i32 found = ChosenSuit;
        if (found != f.PrevSuit && !HasMasterIn(found) && IsSuit(DummyShape.LongSuit) &&
            FindDummyMasterSuit(cs) == DummyShape.LongSuit && LeadTop(found, Done))
            return true;
    }
    ChosenSuit = was;
    CurSuit = cs;
    return false;
}

// Otherwise the second card of the suit itself.
bool SecondCardToSetUp(bool& Done, F& f)
{
    if (Done || !SetUpUnderDummysSingleton(f)) return false;
    const i32 cs = CurSuit, was = ChosenSuit;
    if (FindMasterCardSuit()) {
        ChosenSuit = was;
        CurSuit = cs;
        return false;
    }
    return DecideHeldSlot(cs, 2, Done);
}

// Partner led first; the leader led its own four-card suit at trick 2 and
// its second honour has dropped the second-highest card: a low one again.
bool OwnSuitAgainLow(bool& Done, F& f)
{
    const i32 os = OwnSuitSlot();
    const i32 o = OpeningLd.Suit;
    if (Done || !PartnerLedFirst() || !IsSuit(os) || os == o || ContractLevelChar() != '3' || HCP + DummyShape.HCP < 20)
        return false;
    if (OwnRank(os, 1) <= Dum(f, os) || DealtCountOf(os) != 4 || Played(os) >= 5) return false;
    if (PlayedRankOf(os, 2) != DealtRankOf(os, 2) || DealtRankOf(os, 2) < kTen) return false;
    const TCardRec& led2 = AllTricks.Tricks[2][1];
    if (led2.Seat != CurSeat || led2.Suit != os || OppFirstBidSuit() >= 1) return false;
    return DecideHeldSlot(os, OwnHeld(os), Done);
}

using Rule = bool (*)(bool&, F&);

constexpr Rule kRules[] = {
    AvoidDummysRunningSuit,
    ContinueWithAnAceBeside,
    DriveDummysBareHonour,
    AceOfSuitDummyIsOutOf,
    RunTheOpeningSuitBack,
    ShortMajorPartnerOut,
    SwitchWhileSuitSetsUp,
    SecondCardToSetUp,
    OwnSuitAgainLow,
};

} // namespace

// Rules for partner's show-outs, the two-suited ending and the switches
// that follow are still to come after these.
void NTDefenceSwitchSignalRules(bool& Done, TNTLeadFrame& f)
{
    for (Rule r : kRules) r(Done, f);
}

} // namespace kestrix
