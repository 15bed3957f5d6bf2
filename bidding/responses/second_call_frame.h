// The working values of one run of the second-call decider, and its rule
// groups in their order. The decider fills the values once when it starts;
// every group reads them, and a group that decides sets Strain (and where it
// says so the level and the marks) and Done.
#pragma once

#include "core/state.h"

namespace kestrix {

struct SecondCallFrame {
    WideChar Strain = 'b';  // the strain chosen so far; 'b' none
    bool Done = false;      // a call has been chosen

    TCallRec OppLast{}, OppFirst{}, OppSecond{}, SideFirst{}, SideLast{};
    TCallRec CallBuf{}, CallBuf2{};  // scratch copies of later bids
    WideChar OppLastSuitCh = ' ';
    i32 OppLastSuitNo = -1;
    i32 LongSuitNo = 0;      // the strictly longest suit, 0 when shared
    WideChar LongSuitCh = 't';
    i32 LongSuitLen = 0;
    i32 LenInSideLastSuit = -1;
    i32 StopperCount = 0;
    i32 OtherMinorNo = 0;

    bool CallMadeF = false;           // a rule or a decider made the call itself
    bool PassWantedF = false;         // a decider asks for a pass
    bool PenaltyDoubleMadeF = false;  // the competitive check doubled for penalty
    bool PreemptRulesNoCallF = false;
    bool PreemptAltF = false;  // passed on to the pre-emptive bid only
    bool NTOvercallAnswerF = false;
    bool OwnLevelF = false;
    bool RaiseMadeF = false;
    bool ContF9 = false;

    bool Ended = false;            // the call is made: the decider returns now
    bool SkipOwnActionOverNT = false;  // the defence hand-overs end the 1NT groups
};

// Chooses a pass; the completion enters it.
void DecidePass(SecondCallFrame& f);
// A take-out double chosen and entered at once; the decider returns.
void TakeoutDoubleAndEnd(SecondCallFrame& f);
// Quality plus length of the longest suit.
i32 LongSuitQL(const SecondCallFrame& f);

// ---- The rule groups, in the decider's order.
void FirstRuleGroup(SecondCallFrame& f);             // solid grand slam, penalty doubles, passed hands
void CompetitiveCheck(SecondCallFrame& f);
bool OppNotrumpHandOvers(SecondCallFrame& f);        // ace-ask answer, partner's double of 1NT
bool OppNotrumpOwnAction(SecondCallFrame& f);        // the seat's own action over their 1NT
bool TakeoutDoubleAuctions(SecondCallFrame& f);      // redoubles, take-out answers, major raises
bool StrongTwoSlamAndMichaels(SecondCallFrame& f);
bool SplintersAndJacoby(SecondCallFrame& f);
bool SlamDoublesAndTakeoutRebids(SecondCallFrame& f);
bool MoreTakeoutDoubleAnswers(SecondCallFrame& f);
bool PassedPartnerRebids(SecondCallFrame& f);
bool EnemyNotrumpAndHighLevels(SecondCallFrame& f);
bool LowContractBlock(SecondCallFrame& f);           // the first bidder's rebid at a low level
bool DoublingSideAndEntryAnswers(SecondCallFrame& f);
bool LastRuleGroups(SecondCallFrame& f);             // the last groups and the hand-overs

// ---- After the low-contract block: the doubling side, the two-level
// openings and the bidder's own second call.
enum class DoublingSideNext {
    TwoLevelOpenings,       // go on with the two-level opening rules
    AfterTwoLevelOpenings,  // a rule decided: skip them
    Ended,                  // a decider made the call
};
DoublingSideNext DoublingSideRules(SecondCallFrame& f);
void TwoLevelOpeningRules(SecondCallFrame& f);
enum class OwnCallNext {
    OwnSecondCall,  // the bidder's own second call after partner passed
    EntryAnswers,   // the raises of partner's overcall and the answers to its entry
    PreemptAnswers, // partner's pre-empt and 2NT entry, then the advancer's rules
    LastGroups,     // straight to the last groups
    Ended,          // the call is made
};
// The answer to their take-out double, strong long suits and two-suiters,
// and the shapely strong hand of the bidder's own second call.
OwnCallNext TakeoutAnswerAndLongSuits(SecondCallFrame& f);
// The rest of the bidder's own second call after partner passed; always
// decides (a pass when nothing fits).
OwnCallNext OwnSecondCallRules(SecondCallFrame& f);
// The raise of partner's overcall and the answers to partner's entry when
// the others are passed hands; EntryAnswers when neither applies.
OwnCallNext PartnerEntryAnswers(SecondCallFrame& f);
// Advancing partner's overcall or partner's defence to their 1NT.
OwnCallNext AdvanceOvercallOrDefence(SecondCallFrame& f);
// Partner's pre-empt and 2NT entry, and the hand-over to the advancer's rules.
void PartnerPreemptAndEntry(SecondCallFrame& f);

// ---- The first bidder's rebid at a low level, part by part.
// The entry rules; true when the block continues with the long rule list
// (false: the block ends, or the two-suiter rebid has decided).
bool LowBlockEntryRules(SecondCallFrame& f);
// The long suits, balancing doubles and the take-out double gate; true when
// the strong-hand rules follow.
bool LowBlockBalancingRules(SecondCallFrame& f);
void LowBlockStrongHandsOne(SecondCallFrame& f);
void LowBlockStrongHandsTwo(SecondCallFrame& f);
void LowBlockTwoSuiterRebid(SecondCallFrame& f);
void LowBlockBalancingSeat(SecondCallFrame& f);
// The strong long suit and the second-suit rules; true when the final
// rules follow.
bool LowBlockSecondSuits(SecondCallFrame& f);
void LowBlockFinalRules(SecondCallFrame& f);

inline bool OpenedBySelf(const SecondCallFrame& f) { return f.SideFirst.By == BidLetter; }
inline bool PartnerPassedLast(const SecondCallFrame& f) { return f.SideLast.Strain == 'b'; }

} // namespace kestrix
