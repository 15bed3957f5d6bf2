// The third lead chain's block for an ace the leader can cash where partner
// is short: the bare ace of the side's long suit, or an ace opposite
// partner's singleton. Once entered, the block ends the chain: it cashes or
// runs the suit, tries its slam and six-level plays, and otherwise leaves
// the lead to the trump-drawing rules. The rules only choose.
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_c.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool LeaderIsDummy() { return DummyLetter == BidLetter; }

// Slot k of s. A slot the leader no longer fills decides nothing: the
// counted lengths can run ahead of the hand.
void DecideSlot(i32 s, i32 k, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = k;
    if (k >= 1 && OwnTop(s, k) != 0) Done = true;
}

// The suit the block is about: true with it in `s`.
bool AceSuitToCash(const TChainCValues& v, i32& s)
{
    if (FindBareAceLongSuit()) s = ChosenSuit;
    else if (AceOppPartnerSingleton() && (!IsChosenSuitSideLong() || v.TrumpsDrawn)) s = ChosenSuit;
    else return false;
    return Played(s, 4) == 0;
}

bool CashOrRunTheAceSuit(const TChainCValues& v, i32 s, bool& Done)
{
    if (!v.TrumpsDrawn && !(ContractLevelLetter() < '6' && OppRuffedSuit() != s)) return false;
    if (SideTopsAreWinners(false) && ChooseLowOrTopCd() != 0) Done = true;
    else LeadTop(s, Done);
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool SlamAcePlanningTheVoidSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.N >= 3 || !Slam() || !SolidTrumps || Dealt(t, 3) <= kEight || Top(v.P, t, 3) <= kEight ||
        !FindVoidSideSuit())
        return false;
    const i32 voidSuit = ChosenSuit;
    if (Top(v.P, voidSuit, 3) == 0 || PartnerTopIsWinner(true) || !AceOppPartnerSingleton()) return false;
    const i32 s2 = ChosenSuit;
    if (Played(s2, 1) != 0 || SideTrumpLen <= 8) return false;
    // Nothing has changed since the two suits were found, so they stand.
    PlanSuits[0] = voidSuit;
    PlanHoldF = false;
    SetLeadPlan(CurSeat, s2, true);
    DecideSlot(s2, 1, Done);
    return true;
}

bool SixLevelAceInTheMemoTrumpCase(const TChainCValues& v, i32 s, bool& Done)
{
    if (ContractLevelLetter() != '6' || OwnTop(s, 1) != kAce || v.T != SuitMemo || PlanHoldF || ChooseTopCard(true) == 0) return false;
    Done = true;
    RecordPlan(s);
    return true;
}

bool SlamSixCardAceKingSuit(const TChainCValues& v, bool& Done)
{
    if (v.N >= 3 || !Slam() || !SolidTrumps || !AceOppPartnerSingleton()) return false;
    const i32 s2 = ChosenSuit;
    if (OwnTop(s2, 6) == 0 || OwnTop(s2, 2) != kKing || RankAccountedForInChosen(kQueen) || RankAccountedForInChosen(kJack) ||
        RankAccountedForInChosen(kTen) || Played(s2, 1) != 0 || SideTrumpLen <= 7)
        return false;
    PlanHoldF = false;
    DecideSlot(s2, 1, Done);
    RecordPlan(s2);
    return true;
}

bool SixLevelAceWithATopTrumpEachSide(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.N >= 3 || !FindVoidSideSuit() || ContractLevelLetter() != '6' || SolidTrumps || OwnTop(t, 1) <= kQueen ||
        Top(v.P, t, 1) <= kQueen || RankAccountedForInSuit(t, kJack) || !AceOppPartnerSingleton())
        return false;
    const i32 s2 = ChosenSuit;
    if (OwnTop(s2, 4) == 0 || OwnTop(s2, 2) >= kKing || Played(s2, 1) != 0 || SideTrumpLen >= 10 || LongestSideLongSuit(true) <= 0)
        return false;
    PlanHoldF = false;
    DecideSlot(s2, 1, Done);
    RecordPlan(s2);
    return true;
}

bool GrandSlamTowardPartnersVoid(const TChainCValues& v, i32 s, bool& Done)
{
    const i32 t = v.T;
    if (v.N >= 6 || ContractLevelLetter() != '7' || !SolidTrumps || !AceOppPartnerSingleton() || IsChosenSuitSideLong() ||
        Top(v.P, t, 1) <= kTen)
        return false;
    const i32 q = PlanSuits[0];
    if (!IsSuit(q) || q == t || OwnTop(q, 1) != 0 || OwnTop(t, 1) <= kTen || !FindSideSuitPartnerVoid()) return false;
    const i32 x = ChosenSuit;
    if (Top(v.P, q, 1) == 0 || Top(v.P, q, 1) >= kJack) return false;
    DecideSlot(x, 1, Done);
    PlanHoldF = false;
    SetLeadPlan(v.P, s, true);
    PlanSuits[0] = 0;
    PlanActiveF = false;
    return true;
}

bool DummyDucksInTheAceKingSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!Prefs.Advanced || v.N >= 4 || ContractLevelLetter() != '6' || Dealt(t, 3) != 0 || Dealt(t, 1) <= kJack || IsDeclarer() ||
        !SolidTrumps || !RankAccountedForInSuit(t, kJack) || SideTrumpLen != 7 || !AceOppPartnerSingleton() ||
        IsChosenSuitSideLong())
        return false;
    const i32 s2 = ChosenSuit;
    if (Top(v.P, s2, 1) >= kTen || OwnTop(s2, 2) != kKing || DummyShape.LongSuit != s2 || OwnTop(OpeningLd.Suit, 1) != 0 ||
        FindSuitToCash(s2) <= 0)
        return false;
    return LeadLow(s2, Done);
}

bool FinesseTowardPartnerAfterTheirPreempt(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (SideTrumpLen <= 8 || !OppsFirstBidThreePlus() || SideOvercaller() == ' ' || v.N >= 5 || ContractLevelLetter() >= '6' ||
        Dealt(t, 7) == 0 || SideTrumpHonourCount() != 5 || !AceOppPartnerSingleton())
        return false;
    const i32 s2 = ChosenSuit;
    if (Top(v.P, s2, 1) >= kJack || OwnTop(s2, 2) >= kJack || Top(v.P, t, 1) <= kTen || PlanSuits[0] != 0 ||
        OwnTop(t, 1) <= kTen || !FindVoidSideSuit() || !FindSideSingleton())
        return false;
    const i32 g = ChosenSuit;
    if (HasMasterIn(g) || !PartnerTopIsWinner(true) || !LeadLow(g, Done)) return false;
    FinesseSuit = g;
    return true;
}

bool SixLevelAceAfterTheVoidSuitIsRun(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (PlanHoldF || SideTrumpLen <= 8 || v.N <= 2 || v.N >= 6 || ContractLevelLetter() != '6' || Dealt(t, 6) != 0 ||
        SideTrumpHonourCount() != 2 || Played(t, 3) <= kNine || !FindVoidSideSuit())
        return false;
    const i32 voidSuit = ChosenSuit;
    if (t != LeadCard.Suit || Top(v.P, voidSuit, 4) == 0 || Played(voidSuit, 3) != kQueen ||
        Played(voidSuit, 8) == 0 || Top(v.P, t, 1) <= kTen || PlanSuits[0] != voidSuit || OwnTop(t, 1) <= kTen ||
        !AceOppPartnerSingleton())
        return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

// ---- the six-level endings ----

// What the three dummy plays below share: nine trumps headed by two
// honours, the dummy on lead, the leader dealt five trumps at most.
bool DummyNineTrumpsTwoHonours()
{
    return !PlanHoldF && SideTrumpLen == 9 && !SolidTrumps && LeaderIsDummy();
}

bool DummyFourthCardAfterThreeTrumps(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (!DummyNineTrumpsTwoHonours() || v.N <= 1 || v.N >= 4 || ContractLevelLetter() != '6' || Dealt(t, 6) != 0 ||
        SideTrumpHonourCount() != 2 || Played(t, 3) == 0 || Played(t, 4) != 0 || !FindVoidSideSuit())
        return false;
    const i32 voidSuit = ChosenSuit;
    if (t != LeadCard.Suit || Top(v.P, voidSuit, 2) == 0 || PartnerTopIsWinner(true) || Played(voidSuit, 4) == 0 ||
        Top(v.P, t, 1) <= kTen || PlanSuits[0] != 0 || OwnTop(t, 1) >= kTen || OwnTop(t, 2) == 0 || !AceOppPartnerSingleton() ||
        !IsSuit(d) || OwnTop(d, 5) == 0 || OwnTop(d, 3) != kQueen || Top(v.P, d, 1) != kJack || Top(v.P, d, 2) <= OwnTop(d, 5))
        return false;
    // The void suit is sought again for the plan; when it is not found the
    // plan keeps its old suit but takes the seat and the mark.
    if (FindVoidSideSuit()) LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = v.P;
    LeadPlan.DeclMark = true;
    DecideSlot(d, 4, Done);
    PlanRecFlag = true;
    return true;
}

bool DummyFourthCardAfterFourTrumps(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (!DummyNineTrumpsTwoHonours() || LeadPlan.DeclSeat != v.P || v.N <= 2 || v.N >= 5 || ContractLevelLetter() != '6' ||
        Dealt(t, 6) != 0 || SideTrumpHonourCount() != 2 || Played(t, 5) != 0 || Played(t, 4) == 0 || !IsSuit(d) ||
        !FindVoidSideSuit())
        return false;
    const i32 voidSuit = ChosenSuit;
    if (voidSuit != LeadPlan.DeclSuit || t != LeadCard.Suit || Top(v.P, voidSuit, 1) == 0 ||
        PartnerTopIsWinner(true) || Played(voidSuit, 8) == 0 || Top(v.P, t, 1) <= kTen || PlanSuits[0] != 0 ||
        OwnTop(t, 1) >= kTen || OwnTop(t, 2) != 0 || !AceOppPartnerSingleton() || OwnTop(d, 4) == 0 || OwnTop(d, 3) != kQueen ||
        Top(v.P, d, 1) <= OwnTop(d, 4))
        return false;
    PlanSuits[0] = LeadPlan.DeclSuit;
    DecideSlot(d, 4, Done);
    return true;
}

// The leader's second card of x is the king, the suit is fresh and both
// opponents still follow: a king suit to cash.
bool KingSuitToCash(i32 x) { return OwnTop(x, 2) == kKing && Played(x, 4) == 0 && !OppOutOfSuitOf(x); }

bool DummyCashesAKingSuitOfTwo(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (!DummyNineTrumpsTwoHonours() || LeadPlan.DeclSeat != v.P || v.N <= 4 || v.N >= 8 || ContractLevelLetter() != '6' ||
        Dealt(t, 6) != 0 || SideTrumpHonourCount() != 2 || Played(t, 6) != 0 || Played(t, 5) == 0 || !IsSuit(d) ||
        !FindVoidSideSuit())
        return false;
    const i32 voidSuit = ChosenSuit;
    if (voidSuit != LeadPlan.DeclSuit || t != LeadCard.Suit || Top(v.P, voidSuit, 1) != 0 ||
        Played(voidSuit, 11) == 0 || Top(v.P, t, 1) <= kTen || PlanSuits[0] != voidSuit || OwnTop(t, 1) != 0 ||
        !AceOppPartnerSingleton() || OwnTop(d, 4) != 0 || OwnTop(d, 3) != kQueen || Top(v.P, d, 2) != 0)
        return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || EitherIsTrump(a, b) || !(KingSuitToCash(a) || KingSuitToCash(b))) return false;
    LeadTop(KingSuitToCash(a) ? a : b, Done);
    PlanSuits[0] = ChosenSuit;
    return true;
}

// Declarer dealt the ace and king of nine trumps (at most five of them,
// the fourth the nine or better) with partner's second trump the ten or
// better.
bool DeclarerAceKingOfNineTrumps(const TChainCValues& v)
{
    const i32 t = v.T;
    return SideTrumpLen == 9 && !LeaderIsDummy() && ContractLevelLetter() == '6' && Dealt(t, 6) == 0 && Dealt(t, 2) == kKing &&
           Dealt(t, 4) > kEight && Top(v.P, t, 2) > kNine;
}

bool TrickTwoTopTrumpPlanningDummysSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (!PlanHoldF || SideTrumpLen != 9 || SideTrumpHonourCount() != 5 || v.N != 1 || !DeclarerAceKingOfNineTrumps(v) ||
        Played(t, 1) != 0 || !IsSuit(d) || Played(d, 1) != 0 || Top(v.P, d, 2) != kKing || PlanSuits[0] != 0 ||
        OwnTop(d, 2) == 0 || OwnTop(d, 3) != 0 || Top(v.P, d, 3) != kJack || Top(v.P, d, 5) == 0 ||
        RankAccountedForInSuit(d, kQueen) || !FindSharedSuitLackingMaster(false))
        return false;
    LeadTop(t, Done);
    PlanHoldF = false;
    PlanSuits[0] = d;
    return true;
}

bool LowestTrumpAfterFiveTrumpsGone(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (ContractLevelLetter() != '6' || PlanHoldF || SideTrumpHonourCount() != 3 || v.N >= 6 || !DeclarerAceKingOfNineTrumps(v) ||
        Played(t, 6) != 0 || Played(t, 5) == 0 || !IsSuit(d) || Played(d, 8) == 0 || Top(v.P, d, 1) <= kTen ||
        PlanSuits[0] != d || OwnTop(d, 1) != 0 || Top(v.P, d, 2) == 0 || RankAccountedForInSuit(d, kQueen) ||
        !FindSharedSuitLackingMaster(false) || !HoldsTopTrump(false) || !HoldsTopTrump(true))
        return false;
    DecideSlot(t, BidSeatTrumpLen(), Done);
    return true;
}

} // namespace

bool ChainCAceBlock(const TChainCValues& v, bool& Done)
{
    i32 s = 0;
    if (!AceSuitToCash(v, s)) return false;
    CurSuit = s;
    if (CashOrRunTheAceSuit(v, s, Done) || SlamAcePlanningTheVoidSuit(v, Done) ||
        SixLevelAceInTheMemoTrumpCase(v, s, Done) || SlamSixCardAceKingSuit(v, Done) ||
        SixLevelAceWithATopTrumpEachSide(v, Done) || GrandSlamTowardPartnersVoid(v, s, Done) ||
        DummyDucksInTheAceKingSuit(v, Done) || FinesseTowardPartnerAfterTheirPreempt(v, Done) ||
        SixLevelAceAfterTheVoidSuitIsRun(v, Done) || DummyFourthCardAfterThreeTrumps(v, Done) ||
        DummyFourthCardAfterFourTrumps(v, Done) || DummyCashesAKingSuitOfTwo(v, Done) ||
        TrickTwoTopTrumpPlanningDummysSuit(v, Done) || LowestTrumpAfterFiveTrumpsGone(v, Done))
        return true;
    // Nothing in the block fits: the trump-drawing rules take the lead.
    DrawTrumpRules(Done);
    return true;
}

} // namespace kestrix
