// The first lead chain of the declaring side in a suit contract: its
// prologue, which marks the suits the opponents asked for and drops a plan
// they have beaten, and its first rules (cashing at trick 12, the trumps
// that make the contract, a trump to partner's master suit, ruffing out the
// last side suit). The chain only chooses: ChosenSuit and ChosenCardIdx
// with Done set; the dispatcher plays the card.
#include "play/lead_chains/lead_rules_a.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_rule_services.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

i32 LastLedSuit = 0;

namespace {

bool ByOpponent(const TCardRec& c, const TChainAValues& v) { return c.Seat != CurSeat && c.Seat != v.Partner; }
i32 PartnerHeld(const TChainAValues& v, i32 s) { return IsSuit(s) ? LowestSlotOf(v.Partner, s) : 0; }
bool OppsOutOf(i32 s) { return IsSuit(s) && SideSuitLenOf(s) + PlayedCountOf(s) == 13; }

// After an opponent's lead was ruffed and they led trumps, and after an
// encouraging lead of theirs, the suits they asked for are flagged; a plan
// in a suit the side led and the opponents beat is dropped.
void MarkSuitsTheOpponentsAskedFor(const TChainAValues& v)
{
    if (v.NPlayed < 2 || v.TrumpsDrawn) return;
    const bool theyLed = ByOpponent(LastTrick[1], v);
    if (theyLed && LastLedSuit == v.Trump && v.NPlayed - 1 >= 1) {
        const auto& before = AllTricks.Tricks[v.NPlayed - 1];
        bool ruffed = false;
        for (i32 k = 2; k <= 4; ++k) ruffed = ruffed || before[k].Suit == v.Trump;
        if (before[1].Suit != v.Trump && ruffed) {
            CurSuit = before[1].Suit;
            MarkSuitForLastLeader();
            CurSuit = LastLedSuit;
        }
    }
    if (theyLed && LastLeadEncourages()) {
        MarkSuitForLastLeader();
        return;
    }
    if (v.NPlayed > 4 || !SolidTrumps || SideTrumpLen >= 10 || !ByOpponent(LastTrick[2], v)) return;
    if (LastTrick[4].Rank < kQueen || !OppsDefeatWith(2, false)) return;
    MarkSuitForLastLeader();
    if (PlanActiveF && PlanSuits[0] == LastLedSuit && LeadPlan.DeclSuit == LastLedSuit) {
        PlanSuits[0] = 0;
        PlanActiveF = false;
        ClearPlanRec(1);
    }
}

// Trick 12 with trumps drawn and each hand down to trumps and one suit:
// cash the leader's side suit.
void CashAtTrickTwelve(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || v.NPlayed != 11) return;
    if (HasTrumpsAndOneSideSuit(true) && HasTrumpsAndOneSideSuit(false)) ChooseTopCd(Done);
}

// The trumps make the contract: a low card toward partner's entry or
// length, a singleton without its master, else the top trump.
void TrumpsMakeTheContract(const TChainAValues& v, bool& Done)
{
    if (Done || !TrumpsCarryContract()) return;
    const bool partnerTrumps = PartnerTrumpCount() > 0;
    const bool guard = !v.TrumpsDrawn || !HasTrumpsAndOneSideSuit(false) || PartnerHeld(v, ChosenSuit) > 0 ||
                       OwnRank(ChosenSuit, 2) != 0 || !partnerTrumps;
    if (!guard) return;
    const i32 myTrumps = BidSeatTrumpLen();
    if (v.TrumpsDrawn && MakesContractWith(myTrumps) && !OppsDefeatWith(1, false) && !partnerTrumps &&
        FindSingletonLacksMaster() && FindPartnerEntry(false) && OppsOutOf(ChosenSuit) &&
        PartnerHeld(v, ChosenSuit) > BidSeatChosenSuitLen() && DecideLowestCard(Done))
        return;
    if (v.TrumpsDrawn && (MakesContractWith(myTrumps) || MakesContractWith(PartnerTrumpCount())) &&
        !OppsDefeatWith(1, false) && FindSingletonLacksMaster() && DecideLowestCard(Done))
        return;
    if (v.TrumpsDrawn && HasTrumpsAndOneSideSuit(false)) {
        const bool runOut = OwnRank(ChosenSuit, 2) != 0 && !OppsDefeatWith(1, false) && ChosenSuitNearlyExhausted();
        const bool partnerRuffs = PartnerHeld(v, ChosenSuit) == 0 && BidSeatChosenSuitLen() <= PartnerTrumpCount();
        if ((runOut || partnerRuffs) && DecideLowestCard(Done)) return;
    }
    if (v.TrumpsDrawn && partnerTrumps && FindSideSingleton() && PartnerHeld(v, ChosenSuit) == 0 &&
        !HasMasterIn(ChosenSuit) && DecideLowestCard(Done))
        return;
    ChosenSuit = v.Trump;
    ChooseTopCd(Done);
}

// A trump toward partner, whose master side suit is the plan.
void TrumpToPartnersMasterSuit(const TChainAValues& v, bool& Done)
{
    if (Done || v.TrumpsDrawn || !HasTrumpsAndOneSideSuit(true)) return;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 1) != 0 || PlanSuits[0] != c || !PartnerTopIsWinner(true) || HasMasterInAnySuit(true) ||
        !PartnerTopTrumpIsWinner())
        return;
    CurSuit = v.Trump;
    const WideChar level = Auction.Contract.Level;
    const i32 planned = LeadPlan.DeclSuit;
    if (level == '6' && TrickMargin > 1 && v.Trump != OpeningLd.Suit && PlanSuits[0] >= 1 && PlanSuits[0] != v.Trump &&
        SolidTrumps && OwnRank(v.Trump, 1) >= kQueen && LeadPlan.DeclSeat == CurSeat && planned != PlanSuits[0] &&
        LeadPlan.DeclMark && IsSuit(planned) && OwnRank(planned, 1) != 0 && !HasMasterIn(planned) &&
        PartnerHeld(v, planned) == 0) {
        ChosenSuit = planned;
        ChosenCardIdx = LowestSlotOf(CurSeat, planned);
        Done = true;
        return;
    }
    if (level == '6' && SideTrumpLen == 8 && DealtRankOf(v.Trump, 1) >= kKing && OppsOutOf(c) &&
        ChooseTopCard(true) != 0) {
        Done = true;
        return;
    }
    i32 partnersSuit = 0;
    if (v.NPlayed == 11 && HasTrumpsAndOneSideSuit(false)) {
        const i32 mine = ChosenSuit;
        if (PartnerTrumpsAndOneSuit(partnersSuit) && partnersSuit != mine && HasMasterTrump() &&
            PartnerTopTrumpIsWinner() && DecideLowestCard(Done))
            return;
    }
    CurSuit = v.Trump;
    if (ChooseLowOrTopCd() != 0) Done = true;
}

// Ruff out the last side suit with the master trumps on both sides.
void RuffOutTheLastSideSuit(const TChainAValues& v, bool& Done)
{
    if (Done || v.TrumpsDrawn || !HasMasterTrump() || !PartnerTopTrumpIsWinner() || !HasTrumpsAndOneSideSuit(false))
        return;
    if (HasMasterInAnySuit(true) || !ChosenSuitAndTrumpsMakeContract() || OppsOutOf(ChosenSuit)) return;
    DecideLowestCard(Done);
}

} // namespace

void LeadRulesA(bool& Done)
{
    TChainAValues v;
    v.TrumpsDrawn = TrumpsAllAccounted();
    v.NPlayed = CardsPlayedByCurSeat();
    v.Trump = DealState.TrumpSuit;
    CurSuit = LeadCard.Suit;
    LastLedSuit = CurSuit;
    v.Partner = PartnerSeat();

    MarkSuitsTheOpponentsAskedFor(v);

    CashAtTrickTwelve(v, Done);
    TrumpsMakeTheContract(v, Done);
    TrumpToPartnersMasterSuit(v, Done);
    RuffOutTheLastSideSuit(v, Done);
    ChainASlamAndLastTricks(v, Done);
    ChainAOneTrumpOut(v, Done);
    ChainATrumpsDrawnMasters(v, Done);
    ChainACashingAndRuffs(v, Done);
    ChainAPartnersSuitAndLateCashing(v, Done);
    ChainATrumpControl(v, Done);
    ChainATrumpsDrawnBlock(v, Done);
    ChainAAfterTrumpsDrawnBlock(v, Done);
}

} // namespace kestrix
