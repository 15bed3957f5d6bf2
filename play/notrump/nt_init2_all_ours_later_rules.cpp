// The all-ours block's later rules of the declaring side's first notrump
// lead cascade: with a suit whose remaining cards are all the side's
// (OursSuit), the leader first looks for a better use of the lead: partner's
// entries, long suits to plan, finesses that the cash would spoil; failing
// those, the top card of the suit. A rule that acts ends the main block,
// even when its picker finds no card; the closing rules then decide.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace init2;

bool FewerThanFivePlayed(i32 s) { return IsSuit(s) && PlayedRankOf(s, 5) == 0; }
i32 Comb(i32 s) { return IsSuit(s) ? CombinedSuitLenOf(s) : 0; }
bool TopHonoursDealt(i32 s, bool aceKingOnly) { return IsSuit(s) && SideDealtTopHonours(s, aceKingOnly); }
bool QueenOrJackOut(i32 s) { return !RankAccountedForInSuit(s, kQueen) && !RankAccountedForInSuit(s, kJack); }

// The rule acted: the main block is over and the closing rules follow.
bool EndMain(F& f)
{
    f.MainEnded = true;
    return true;
}

// The lowest card of ChosenSuit by its counted length; a slot the seat no
// longer fills gives way to its lowest card.
void LowestByCount(bool& Done)
{
    if (!OwnHolds(ChosenSuit)) return;
    ChosenCardIdx = BidSeatChosenSuitLen();
    if (ChosenCardIdx < 1 || Own(ChosenSuit, ChosenCardIdx) == 0) ChosenCardIdx = OwnLowestSlot(ChosenSuit);
    Done = true;
}

// A plan suit and the later lead rules on it.
bool PlanAndLead(bool& Done, F& f, i32 s, bool active)
{
    PlanSuits[0] = s;
    if (active) PlanActiveF = true;
    LaterLeadRules(Done);
    return EndMain(f);
}

// Below three, the leader won the last trick in another suit that
// partner tops: low back to partner's master.
bool LowToPartnersMasterAfterWin(bool& Done, F& f)
{
    const i32 w = WinnerMemo.Suit;
    if (!ContractLevelBelow('3') || !IsSuit(w) || w == f.OursSuit || !OwnHolds(w)) return false;
    if (PartnerTopIsWinner(false) || WinnerMemo.Seat != CurSeat || !WinnerMemo.Flag || !PartnerHasMasterIn(w)) return false;
    ChosenSuit = w;
    DecideLowestCard(Done);
    return EndMain(f);
}

// The opponents' weak two in this suit and the leader's A-x-T: hold the
// ace back for the closing rules.
bool HoldUpAceAfterWeakTwo(bool&, F& f)
{
    OppFirstBid(f.OppFirst);
    const i32 c = ChosenSuit;
    if (f.OppFirst.Level != '2' || OppFirstBidSuit() != c || !OppOpenedWeakTwo()) return false;
    if (Own(c, 1) != kAce || OwnHolds(c, 4) || Own(c, 3) != kTen) return false;
    return EndMain(f);
}

// The leader's honours over partner's low cards in partner's planned suit:
// low to partner's entry first, so partner leads through.
bool LowToEntryForPartnersPlan(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!FewerThanFivePlayed(c) || WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != c) return false;
    if (LeadPlan.DeclSuit != c || LeadPlan.DeclSeat != f.Partner || !HasMasterCard() || Own(c, 2) < kJack) return false;
    if (!PartHolds(f, c) || Part(f, c, 1) >= kJack || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done) && EndMain(f);
}

// The leader's five-card long suit of the side, partner's short honours
// beside it, nothing played there: plan it.
bool PlanLeadersLongSuit(bool& Done, F& f)
{
    if (!BelowSixLevel() || f.Played >= 5 || TopHonoursDealt(f.OursSuit, false)) return false;
    const i32 s = LongestSideLongSuit(false);
    if (!IsSuit(s) || PartHolds(f, s, 4) || Part(f, s, 2) < kQueen || DealtRankOf(s, 5) == 0 || !SuitUntouched(s))
        return false;
    return PlanAndLead(Done, f, s, false);
}

// Early with tricks to spare, a fresh suit without two top winners on
// either side: nothing to cash yet.
bool WaitWithoutTwoWinners(bool&, F& f)
{
    if (f.Played >= 5 || TrickMargin <= 0 || !SuitUntouched(CurSuit)) return false;
    if (HasTwoTopWinners() || PartnerTopIsWinner(false)) return false;
    return EndMain(f);
}

// Two top winners with the jack third and partner's nine: the jack
// first, while partner has two winners in a suit the leader lacks.
bool JackFromTwoWinnersOverPartnersNine(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!SuitUntouched(c) || !HasTwoTopWinners() || Part(f, c, 2) < kNine || Own(c, 3) != kJack || !PartHolds(f, c, 3))
        return false;
    if (RankAccountedFor(kQueen) || OppsDefeatWith(1, false) || !FindLoneMasterSuit()) return false;
    if (PartnerLacksMasterOutside(c, true) || OwnHolds(ChosenSuit) || !PartnerHasTwoTopWinnersInChosenSuit())
        return false;
    if (!DecideHeldSlot(c, 3, Done)) return false;
    return EndMain(f);
}

// The leader's long suit and the all-ours suit, partner holding just
// those two suits: plan the longer, the all-ours suit when the leader's
// short honours there would block.
bool PlanLongSuitBesideTwoSuitedPartner(bool& Done, F& f)
{
    const i32 h = f.HandLongSuit, o = f.OursSuit;
    if (!BelowSixLevel() || !IsSuit(h) || !TopHonoursDealt(h, false) || !TopHonoursDealt(o, false) || !SuitUntouched(o) ||
        h == o)
        return false;
    if (!PartnerHoldsTwoSuits(f.SuitA, f.SuitB)) return false;
    const auto mine = [&](i32 s) { return s == h || s == o; };
    if (!mine(f.SuitA) || !mine(f.SuitB)) return false;
    if (!SuitUntouched(h) || Comb(o) >= Comb(h)) return false;
    CurSuit = o;
    const bool blocks = !OwnHolds(o, 3) && Own(o, 2) >= kQueen && Own(h, CurSeatSuitLenOf(h)) < Part(f, h, 1);
    return PlanAndLead(Done, f, blocks ? o : h, true);
}

// The leader's long suit, with top honours dealt and untouched, longer
// for the side than the all-ours suit: plan it.
bool PlanLongerHandLongSuit(bool& Done, F& f)
{
    const i32 h = f.HandLongSuit, o = f.OursSuit;
    if (!IsSuit(h) || !TopHonoursDealt(h, false) || h == o || !SuitUntouched(h) || Comb(o) >= Comb(h)) return false;
    return PlanAndLead(Done, f, h, true);
}

// Dummy on lead after its honourless seven-card suit ran, three cards of
// the all-ours suit out and the left-hand opponent short: low to
// declarer's entry.
bool DummyLowToEntryAfterLongSuit(bool& Done, F& f)
{
    const i32 h = f.HandLongSuit, c = CurSuit;
    if (!BelowSixLevel() || f.Played >= 5 || LongestSuitLen() < 7 || !IsSuit(h) || TopHonoursDealt(h, false)) return false;
    if (f.LastLedSuit != h || f.IsDecl || TrickMargin <= 1 || PlayedCountChecked(c) != 3) return false;
    if (!HasTwoTopWinners() || PartnerTopIsWinner(false) || !PartHolds(f, c) || !LhoOutOfSuit()) return false;
    if (!HasMasterCard() || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done) && EndMain(f);
}

// A long all-ours suit missing the queen with no top honours dealt: keep
// it for later.
bool KeepLongSuitMissingQueen(bool&, F& f)
{
    const i32 o = f.OursSuit;
    if (!SuitUntouched(o) || TopHonoursDealt(o, true) || RankAccountedForInSuit(o, kQueen) || Comb(o) <= 5) return false;
    return EndMain(f);
}

// Declarer's long suit headed by the dealt queen third, run far enough
// for one more trick to beat the contract: plan it on.
bool PlanQueenThirdLongSuit(bool& Done, F& f)
{
    const i32 h = f.HandLongSuit, o = f.OursSuit, l = f.LastLedSuit;
    if (!BelowSixLevel() || f.Played <= 3 || !IsSuit(h) || DealtRankOf(h, 3) != kQueen || DealtRankOf(h, 5) == 0)
        return false;
    if (h != l || o == l || !OwnHolds(h, 2) || RankAccountedForInSuit(h, kJack) || PlayedRankOf(l, 7) == 0)
        return false;
    if (!HasMasterIn(o) || !HasMasterIn(l) || !PartHolds(f, o) || !OppsDefeatWith(1, false) || Comb(l) < 9)
        return false;
    return PlanAndLead(Done, f, h, true);
}

// Declarer's singleton left in dummy's long suit under partner's third
// card honour, the suit's jack gone: unblock it.
bool UnblockSingletonInDummysSuit(bool& Done, F& f)
{
    const i32 o = f.OursSuit, l = f.LastLedSuit;
    if (!BelowSixLevel() || Comb(o) >= 7 || !HasMasterIn(o) || f.Played >= 5 || !FewerThanFivePlayed(o)) return false;
    if (DealtRankOf(o, 2) >= kJack || Part(f, o, 1) >= kJack || !f.IsDecl) return false;
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || d != l || Comb(l) < 7 || !OwnHolds(l) || OwnHolds(l, 2) || Part(f, l, 3) < kTen ||
        PlayedRankOf(l, 2) < kJack)
        return false;
    ChosenSuit = l;
    DecideHeldTop(Done);
    return EndMain(f);
}

// The leader's singleton master and another suit to cash that is long for
// the side: plan that suit.
bool PlanCashSuitBesideSingletonMaster(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!HasMasterCard() || !OwnHolds(c) || OwnHolds(c, 2) || OwnHolds(f.LastLedSuit)) return false;
    const i32 s = FindSuitToCash(c);
    if (!IsSuit(s) || !TopHonoursDealt(s, false) || !SuitUntouched(s) || Comb(s) < 7) return false;
    if (!IsSuit(OtherSingletonSuit(false))) return false;
    return PlanAndLead(Done, f, s, true);
}

// Late, dummy's long suit cut off, partner's single card above the
// leader's second: low in the all-ours suit.
bool LowUnderPartnersSingleTop(bool& Done, F& f)
{
    const i32 o = f.OursSuit, d = DummyShape.LongSuit;
    if (!HasMasterIn(o) || f.Played <= 5 || !f.IsDecl || !IsSuit(d) || !OppOutOfSuitOf(d) || !FewerThanFivePlayed(d))
        return false;
    if (!OwnHolds(o, 2) || PartHolds(f, o, 2) || Part(f, o, 1) <= Own(o, 2) || OppsDefeatWith(1, false)) return false;
    if (!FindVoidSideSuit() || ChosenSuit != f.HandLongSuit || PartHolds(f, ChosenSuit) || OppOutOfSuitOf(o))
        return false;
    ChosenSuit = o;
    LowestByCount(Done);
    return EndMain(f);
}

// The leader's five-card suit headed by the queen third opposite partner's
// jack doubleton, both out of the suit just run: low in the long suit.
bool LowFromQueenThirdOppositeJackDoubleton(bool& Done, F& f)
{
    const i32 h = f.HandLongSuit, o = f.OursSuit, l = f.LastLedSuit;
    if (!BelowSixLevel() || f.Played >= 3 || !IsSuit(h) || Own(h, 3) != kQueen || !OwnHolds(h, 5)) return false;
    if (h == l || o == l || !PartHolds(f, h, 2) || PartHolds(f, h, 3) || Part(f, h, 1) != kJack) return false;
    if (PlayedRankOf(l, 7) == 0 || !PartHolds(f, o) || PartHolds(f, l) || OwnHolds(l)) return false;
    if (!HasMasterIn(o) || !PartnerLacksMasterOutside(h, false) || Comb(h) != 7) return false;
    ChosenSuit = h;
    LowestByCount(Done);
    return EndMain(f);
}

// K-J third in the all-ours suit and a long A-K suit of the side with the
// ten second: low in that suit, finesse the all-ours suit later from
// partner's hand.
bool LowInSideSuitFinesseLater(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!BelowSixLevel() || f.Played >= 3 || f.HandLongSuit != 0 || c != f.OursSuit || !SuitUntouched(c) || !PartHolds(f, c, 3))
        return false;
    if (Own(c, 2) != kKing || Own(c, 3) != kJack || PartnerLacksMasterOutside(c, false) || !FindLongSuitSideAKNoQ())
        return false;
    const i32 s = ChosenSuit;
    if (Part(f, s, 2) != kKing || Own(s, 2) != kTen || Comb(s) <= 6 || Comb(c) <= 7 || RankAccountedFor(kQueen))
        return false;
    LowestByCount(Done);
    FinesseSuit = c;
    SetDeclarerLeadPlan(f.Partner, s, false);
    PlanSuits[0] = s;
    return EndMain(f);
}

// At a slam, the leader's long plan suit that partner is void in: its top
// card before the all-ours suit.
bool TopOfPlannedLongSuitAtSlam(bool& Done, F& f)
{
    const i32 h = f.HandLongSuit, c = CurSuit;
    if (ContractLevelChar() != '6' || f.Played >= 5 || !IsSuit(h) || h != PlanSuits[0] || PartHolds(f, h)) return false;
    if (!HasMasterIn(h) || Comb(h) < 7 || c != f.OursSuit || c == h || !SuitUntouched(c) || !PartHolds(f, f.OursSuit, 3))
        return false;
    if (Own(c, 2) != kKing || PartnerLacksMasterOutside(c, false) || !FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (Part(f, s, 2) != kKing || OwnHolds(s, 2) || Comb(s) >= 7 || Comb(c) < 7) return false;
    if (!DecideHeldSlot(h, 1, Done)) return false;
    return EndMain(f);
}

// Dummy at trick 2 with a nine-card fit headed by its king second opposite
// declarer's ten: low in the all-ours suit, partner to lead the fit.
bool DummyLowWhilePartnerLeadsTheFit(bool& Done, F& f)
{
    const i32 d = DummyShape.LongSuit, c = CurSuit;
    if (TrickMargin <= 0 || !BelowSixLevel() || f.Played != 1 || f.IsDecl || !IsSuit(d) || d == f.OursSuit) return false;
    if (!SuitUntouched(d) || LongFitSuit != d || Part(f, d, 1) != kTen || Own(d, 2) != kKing || !QueenOrJackOut(d) ||
        Comb(d) != 9)
        return false;
    if (PartnerLacksMasterOutside(c, false) || !FindLongSuitSideAKNoQ() || ChosenSuit != c) return false;
    if (!PartnerTopIsWinner(true) || Comb(c) >= 7 || RankAccountedFor(kQueen) || !OwnHolds(c)) return false;
    ChosenCardIdx = BidSeatCurSuitLen();
    if (ChosenCardIdx < 1 || Own(c, ChosenCardIdx) == 0) ChosenCardIdx = OwnLowestSlot(c);
    Done = true;
    SetDeclarerLeadPlan(f.Partner, d, false);
    return EndMain(f);
}

// With nothing to spare and no long suit marked, a long A-K suit of the
// side with the ten second: low toward partner's honour. The all-ours suit
// is the choice again afterwards, whatever the tests found.
bool LowInLongestAKSuit(bool& Done, F& f)
{
    bool acted = false;
    const i32 c = CurSuit;
    if (TrickMargin == 0 && BelowSixLevel() && f.Played < 5 && f.IsDecl && DummyShape.LongSuit == 0 && LongFitSuit == 0 &&
        FindLongSuitSideAKNoQ() && ChosenSuit == c && PartnerTopIsWinner(true) && !RankAccountedForInChosen(kJack) &&
        Comb(c) < 7 && FindLongestSuitSideAKNoQ()) {
        const i32 s = ChosenSuit;
        acted = Comb(s) > 7 && !RankAccountedForInChosen(kQueen) && !RankAccountedForInChosen(kJack) &&
                Own(s, 1) >= kKing && Part(f, s, 1) >= kKing && Own(s, 2) == kTen && DecideLowestCard(Done);
    }
    if (acted) return EndMain(f);
    ChosenSuit = f.OursSuit;
    return false;
}

// Declarer's long suit in a nine-card fit headed by its king second over
// partner's ten: low in the side's A-K suit; else the top card of the
// all-ours suit (or of the suit the tests moved to). Either way a
// queen-third long suit opposite partner's singleton becomes the plan.
bool LowInAKSuitOrCash(bool& Done, F& f)
{
    const i32 h = f.HandLongSuit, c = CurSuit;
    const bool low = TrickMargin > 0 && BelowSixLevel() && f.Played < 5 && f.IsDecl && DummyShape.LongSuit == 0 &&
                     SuitUntouched(f.OursSuit) && IsSuit(h) && LongFitSuit == h && Part(f, h, 1) == kTen &&
                     Own(h, 2) == kKing && QueenOrJackOut(h) && Comb(h) == 9 && !PartnerLacksMasterOutside(c, false) &&
                     FindLongSuitSideAKNoQ() && ChosenSuit == c && PartnerTopIsWinner(true) && Comb(c) < 7 &&
                     !RankAccountedFor(kQueen) && ChooseLowestCd();
    if (low)
        Done = true;
    else
        DecideHeldTop(Done);

    const i32 s = ChosenSuit;
    if (IsSuit(s) && s == h && Own(s, 3) == kQueen && !PartHolds(f, s, 2) && FindSuitToCash(s) == 0) {
        PlanSuits[0] = s;
        PlanActiveF = true;
    }
    return EndMain(f);
}

using Rule = RuleFn<F>;

// The later rules in their order; the first that acts ends the group.
constexpr Rule kRules[] = {
    LowToPartnersMasterAfterWin, HoldUpAceAfterWeakTwo, LowToEntryForPartnersPlan, PlanLeadersLongSuit,
    WaitWithoutTwoWinners, JackFromTwoWinnersOverPartnersNine, PlanLongSuitBesideTwoSuitedPartner,
    PlanLongerHandLongSuit, DummyLowToEntryAfterLongSuit, KeepLongSuitMissingQueen, PlanQueenThirdLongSuit,
    UnblockSingletonInDummysSuit, PlanCashSuitBesideSingletonMaster, LowUnderPartnersSingleTop,
    LowFromQueenThirdOppositeJackDoubleton, LowInSideSuitFinesseLater, TopOfPlannedLongSuitAtSlam,
    DummyLowWhilePartnerLeadsTheFit, LowInLongestAKSuit, LowInAKSuitOrCash,
};

} // namespace

void NTInit2AllOursLaterRules(bool& Done, TNTInit2Frame& f)
{
    if (!IsSeat(CurSeat)) return;
    for (const Rule rule : kRules)
        if (rule(Done, f)) return;
}

} // namespace kestrix
