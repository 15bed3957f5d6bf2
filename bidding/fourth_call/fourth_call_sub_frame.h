// The working values of the fourth call's sub-decider, tried first on every
// fourth call: the caller's three flags, the strain it sets, the hand and
// auction facts read once at entry, and its bid step.
#pragma once

#include <cstddef>

#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::fourth_call {

struct FourthCallSubFrame {
    bool& Decided;     // the caller's decided flag: set, the caller tries no rule of its own
    bool& PassWanted;  // the seat is to pass
    bool& StopNow;     // the call is made: the caller returns at once
    WideChar Strain = 'b';

    TCallRec Last{};
    TCallRec Second{};
    WideChar Agreed = 'b';
    i32 AgreedNum = -1;
    TCallRec First{};
    TCallRec OppFirst{};
    i32 LastLen = -1;
    i32 LastSuit = -1;
    TCallRec OppSecond{};
    i32 KeyCards = 0;
    WideChar SlamStage = ' ';
    TCallRec Fourth{};
    bool SideFlag = false;
    i32 LongSuit = 0;
    i32 LongLen = 0;
    WideChar LongLetter = 't';

    // The bid step: makes the call, stores it as the side's fourth bid and
    // ends the caller's turn.
    void BidStrainAndStop();
    // The bid step at a level the rule sets, or at the level the call under
    // construction holds.
    void BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Strain = strain;
        BidStrainAndStop();
    }
    void BidKeptLevel(WideChar strain)
    {
        Strain = strain;
        BidStrainAndStop();
    }
    // The double step: doubles or redoubles as CallFlags ask and ends the
    // turn; a double that cannot stand leaves the seat a pass, so the turn
    // still makes exactly one call.
    void DoubleAndStop();
    void PenaltyDoubleAndStop();
};

// How a rule of run 1 ends: it did not apply (the chain goes on), it ended
// the routine, or it sends the chain to run 2.
enum class SubStep { Next, End, Run2 };
using SubRule = SubStep (*)(FourthCallSubFrame&);

// Tries a table of rules in order; the first that applies says how run 1 goes on.
template <std::size_t N>
SubStep TrySubRules(const SubRule (&rules)[N], FourthCallSubFrame& f)
{
    for (SubRule rule : rules) {
        const SubStep step = rule(f);
        if (step != SubStep::Next) return step;
    }
    return SubStep::Next;
}

// A pass wanted, and where the chain goes after it.
inline SubStep PassThenRun2(FourthCallSubFrame& f)
{
    f.PassWanted = true;
    return SubStep::Run2;
}
inline SubStep PassAndEnd(FourthCallSubFrame& f)
{
    f.PassWanted = true;
    return SubStep::End;
}
// The side's second bid is 1H, 1S, 2H or 2S.
inline bool SecondIsOneOrTwoMajor(const FourthCallSubFrame& f)
{
    return f.Second.Strain >= 'h' && f.Second.Level <= '2' && f.Second.Strain != 't';
}
// The side agrees `strain`; afresh drops the old agreement first.
inline void AgreeStrain(WideChar strain) { SetSideAgreedSuit(strain); }
inline void AgreeStrainAfresh(WideChar strain)
{
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(strain);
}

// Run 1's rule groups, in the order the chain tries them: partner's ace ask,
// the takeout-double group, the defences to 1NT and three-level competition;
// support doubles and redoubles after the side's major response; the
// opener's support rules, New Minor Forcing, Drury and the forcing 1NT;
// Jacoby 2NT, limit raises, transfers and inverted minor raises.
SubStep AceAskAndCompetitionRules(FourthCallSubFrame& f);
// The Drury bidder's rebid decides (the bid step follows), asks for a pass
// (the routine ends) or leaves it to run 2.
SubStep HandOverToDruryRebid(FourthCallSubFrame& f);
SubStep SupportDoubleRules(FourthCallSubFrame& f);
SubStep OpenerSupportAndNewMinorRules(FourthCallSubFrame& f);
SubStep MajorRaiseAndInvertedMinorRules(FourthCallSubFrame& f);

// Reads the frame's hand and auction values, as the sub-decider does on entry.
void LoadSubFrame(FourthCallSubFrame& f);

// New Minor Forcing and the key-card ask in the agreed minor, shared by the
// sub-decider's later rules.
void NewMinorForcingCall(FourthCallSubFrame& f);
void MinorKeyCardAsk(FourthCallSubFrame& f);

// Tried first on every fourth call; run 1 and its rule groups.
void FourthCallSubDecider(bool& decided, bool& passWanted, bool& stopNow);
// The sub-decider's second run.
void FourthCallSubDeciderRun2(FourthCallSubFrame& f);

// The negative doubler's next call: makes the seat's call.
void NegDoublerRebid();

} // namespace kestrix::fourth_call
