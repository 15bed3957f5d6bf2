// The asker's call after partner answered the key-card ask in the agreed
// minor: the grand or the small slam when the key cards are all there, an
// ask for the kings or the trump queen, or the sign-off.
#include "bidding/slam/entries.h"

#include "bidding/common/keycard_marks.h"
#include "bidding/common/reads.h"
#include "bidding/common/resolve_key_card_answer.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/second_slam_reads.h"
#include "bidding/slam/trump_fit.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// The working values of the decision, read once.
struct MinorAsker {
    bool& Done;
    bool& PassWanted;
    WideChar& X;
    WideChar AG = 'b';   // the agreed minor
    TCallRec LC{};       // the side's last call: partner's answer
    i32 KC = 0;          // aces and the trump king
    i32 PK = 0;          // the key cards partner's answer showed
    i32 KS = 0;          // the step of that answer
    i32 Kings = 0;
    bool TrumpKing = false;
    bool TrumpQueen = false;

    bool AllKeyCards() const { return PK + KC == 5; }
    bool QueenKnown() const { return TrumpQueen || RKCInUse; }
    void Call(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        X = strain;
    }
    // The sequence ends with this call.
    void Finish() { CloseSlamConv(Done); }
    // Partner answers again next turn.
    void Continue()
    {
        SetSideLevel1();
        Done = true;
    }
};

// Three kings one of them the trump king, or two kings neither of them
// the trump king: two kings outside the agreed suit.
bool TwoSideKings(const MinorAsker& a)
{
    return (a.Kings == 3 && a.TrumpKing) || (a.Kings == 2 && !a.TrumpKing);
}

// The step above partner's answer: hearts over the other minor, spades
// over hearts, notrump over spades; otherwise the agreed minor.
WideChar NextStepAfterReply(const MinorAsker& a)
{
    const WideChar answer = a.LC.Strain;
    if ((answer == 'c' && a.AG == 'd') || (answer == 'd' && a.AG == 'c')) return 'h';
    if (answer == 'h') return 's';
    if (answer == 's') return 't';
    return a.AG;
}

bool ShortSuitThatHelps() { return HasVoid() || HasUsefulSingleton(); }

// A singleton other than a king.
bool SingletonNotKing()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1 && HandRank(s, 1) != kKing) return true;
    return false;
}

// The kings partner showed make up all four with this hand's.
bool KingsAddUp(const MinorAsker& a)
{
    const i32 total = a.Kings + KingReplyCount();
    return a.TrumpKing ? total == 4 : total == 3;
}

bool ConsultAndContinue(MinorAsker& a)
{
    a.Continue();
    ConsultManualIfOn();
    return true;
}

// All key cards, the trump queen third, values and a useful short suit:
// the grand with three kings, else six.
bool SlamWithQueenThirdAndShortSuit(MinorAsker& a)
{
    if (!(a.AllKeyCards() && CardOfStrain(a.AG, 3) == kQueen && AdjPts >= 19 && ShortSuitThatHelps())) return false;
    a.Call(a.Kings >= 3 ? '7' : '6', a.AG);
    a.Finish();
    return true;
}

// Two side kings, a singleton that is not a king and the trump queen: the
// grand.
bool GrandWithSideKingsAndSingleton(MinorAsker& a)
{
    if (!(a.AllKeyCards() && TwoSideKings(a) && SingletonNotKing() && a.TrumpQueen)) return false;
    a.Call('7', a.AG);
    a.Continue();
    return true;
}

// Two side kings and the queen known: the step above the answer asks on
// (six when that step does not rank above the minor).
bool AskOnWithSideKings(MinorAsker& a)
{
    if (!(a.AllKeyCards() && TwoSideKings(a) && a.QueenKnown())) return false;
    const WideChar step = NextStepAfterReply(a);
    a.Call(a.AG < step ? '1' : '6', step);
    return ConsultAndContinue(a);
}

bool SixWithoutValues(MinorAsker& a)
{
    if (!(a.AllKeyCards() && AdjPts < 19)) return false;
    a.Call('6', a.AG);
    a.Finish();
    return true;
}

// The kings add up to four: the grand with the queen known, else the next
// step at the five level asks for the queen.
bool KingsAllThere(MinorAsker& a)
{
    if (!(a.AllKeyCards() && KingsAddUp(a))) return false;
    if (a.QueenKnown()) {
        a.Call('7', a.AG);
        a.Finish();
        return true;
    }
    a.Call('5', NextStepSkippingTrump());
    return ConsultAndContinue(a);
}

// Four key cards here opposite one, and a very strong hand: six.
bool SixWithFourKeyCardsAndStrength(MinorAsker& a)
{
    if (!(a.KC == 4 && a.PK == 1 && HCP >= 19 && AdjPts >= 22)) return false;
    a.Call('6', a.AG);
    a.Continue();
    return true;
}

// All key cards, values and a long trump suit: six.
bool SixWithLongTrumps(MinorAsker& a)
{
    const i32 len = LengthOfStrain(a.AG);
    const bool longTrumps = (a.AG == 'd' && len >= 5) || (a.AG == 'c' && (len >= 6 || (len >= 5 && IsConvOn("ACOLF"))));
    if (!(a.AllKeyCards() && HCP >= 16 && AdjPts >= 19 && longTrumps)) return false;
    a.Call('6', a.AG);
    a.Continue();
    return true;
}

// All key cards and extra values: the grand with three kings and the trump
// queen, else six.
bool SlamWithExtraValues(MinorAsker& a)
{
    if (!(a.AllKeyCards() && (AdjPts >= 22 || (AdjPts >= 19 && ShortSuitThatHelps())))) return false;
    a.Call(a.Kings >= 3 && a.TrumpQueen ? '7' : '6', a.AG);
    a.Finish();
    return true;
}

// The step and the key cards here add up to four.
bool StepAndKeyCardsMakeFour(MinorAsker& a)
{
    if (a.KS + a.KC != 4) return false;
    if (!HasTrumpFit(10) && AdjPts < 19) {
        a.X = a.AG;  // at the level the last built call left
        a.Continue();
        SlamConvUsedF = true;
        return true;
    }
    if (a.QueenKnown() || HasTrumpJack() || HasTrumpFit(9)) {
        a.Call('6', a.AG);
        a.Finish();
        return true;
    }
    a.Call('1', NextStepSkippingTrump());
    return ConsultAndContinue(a);
}

// Short of key cards with game already bid in the minor: pass.
bool PassAtGame(MinorAsker& a)
{
    if (!(a.KS + a.KC < 4 && ContractStrain() == a.AG && IsGameReached())) return false;
    a.PassWanted = true;
    return true;
}

bool SignOffInMinor(MinorAsker& a)
{
    a.Call('1', a.AG);
    a.Continue();
    SlamConvUsedF = true;
    return true;
}

using MinorAskerRule = bool (*)(MinorAsker&);
constexpr MinorAskerRule kMinorAskerRules[] = {
    SlamWithQueenThirdAndShortSuit, GrandWithSideKingsAndSingleton, AskOnWithSideKings,
    SixWithoutValues, KingsAllThere, SixWithFourKeyCardsAndStrength,
    SixWithLongTrumps, SlamWithExtraValues, StepAndKeyCardsMakeFour,
    PassAtGame, SignOffInMinor,
};

} // namespace

void MinorKeyCardAskerDecision(bool& done, bool& passWanted, WideChar& strain)
{
    passWanted = false;
    MinorAsker a{done, passWanted, strain};
    a.AG = SideAgreedSuit();
    SideLastCall(a.LC);
    a.TrumpKing = HasTrumpKing();
    a.TrumpQueen = HasTrumpQueen();
    a.KC = CountAces() + (a.TrumpKing ? 1 : 0);
    a.PK = PartnerKeyCards();
    a.KS = KeycardStep;
    a.Kings = CountKings();
    for (MinorAskerRule rule : kMinorAskerRules)
        if (rule(a)) return;
}

} // namespace kestrix
