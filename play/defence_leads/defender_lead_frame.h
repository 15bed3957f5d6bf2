// What the rule groups of the defender's lead at tricks 2 to 12 of a suit
// contract share: the facts fixed once on entry, in the order they are
// read, and the groups in the order the routine runs them.
#pragma once

#include "core/state.h"
#include "core/vocabulary.h"

namespace kestrix {

struct DefenderLeadFacts {
    i32 EntryCurSuit = 0;      // CurSuit on entry: the suit of the card that won the last trick
    i32 PartnerSuit = 0;       // partner's bid suit, 0 when none
    i32 Trump = 0;
    bool TrumpsAccounted = false;
    i32 PartnerRuffSuit = 0;   // the first suit the leader holds that partner has ruffed
    i32 BothOppsVoidSuit = 0;  // the first suit the leader holds that both opponents are out of
    i32 PartnerNotedSuit = 0;  // partner's noted defence suit
    i32 RuffLedSuit = 0;       // the last trick's suit when partner can ruff it
    i32 Dummy = 0;
    i32 OwnLeadSuitOneLeft = 0;
    i32 Played = 0;            // cards the leader has played: the lead is to trick Played + 1
    i32 LongSuit = 0;          // the leader's strictly longest suit now, 0 on a tie
    i32 Avoided = 0;           // the suit handed to the closing rules to keep out
    i32 AgreedSuit = -1;       // the defenders' agreed suit, -1 when none
    i32 Partner = 0;
    TCallRec OppFirst = kEmptyCall;
    TCallRec OwnFirst = kEmptyCall;
};

// The first rules, tried in order until one ends the group; true when one did.
bool DefenderLeadFirstRules(DefenderLeadFacts& f, bool& Done);
// The leader's ace lead and partner's discouraging card (the last of the first rules).
bool DefenderAceLeadBlock(DefenderLeadFacts& f, bool& Done);
// The first group's later rules, reached when none of the first rules ended it.
void DefenderLeadFirstGroupLater(DefenderLeadFacts& f, bool& Done);
// The second group: tried whether or not the first decided; a rule that fires replaces the choice.
void DefenderLeadSecondGroup(DefenderLeadFacts& f, bool& Done);
// The third group: the suit continued and the dummy void in it.
void DefenderLeadThirdGroup(DefenderLeadFacts& f, bool& Done);
// The close of the third group: the dummy void in CurSuit and holding trumps.
void DefenderLeadDummyVoidBlock(DefenderLeadFacts& f, bool& Done);
// Partner's ace cashed in AvoidSuit under the dummy's king, eleven cards of
// the opening suit gone and the dummy void in the last trick's side suit
// with no trump played: the low or the top of CurSuit (a rule of the third
// group and of its close).
bool ContinueOpeningSuitAfterPartnersAce(bool& Done, const DefenderLeadFacts& f);
// The fourth group: partner's opening lead, the master suit and the planned suit.
void DefenderLeadFourthGroup(DefenderLeadFacts& f, bool& Done);
// The fourth group's block that cashes a suit where the leader holds the master.
void DefenderLeadMasterSuitBlock(DefenderLeadFacts& f, bool& Done);
// The fourth group's close: the defenders' planned suit kept going.
void DefenderLeadPlannedSuitRules(DefenderLeadFacts& f, bool& Done);
// The planned suit led: its card, a ruff for partner or a cash, and the plan
// dropped once the leader is nearly out of it. Reached from the planned-suit
// rules and from an earlier rule of the group that jumps straight to it.
void DefenderLeadPlanSuitTail(DefenderLeadFacts& f, bool& Done);
// The second half of the cascade, ending in partner's signals: the groups
// below in order.
void DefenderLeadLaterCascade(DefenderLeadFacts& f, bool& Done);
// Trick 2 and the first tricks: trump leads, continuations and switches
// after the opening lead, leads against two-bids and jump overcalls.
void DefenderLeadEarlyTrickRules(DefenderLeadFacts& f, bool& Done);
// A top card touching the card that won the last trick and beating the dummy's top.
void DefenderLeadTouchingHonourGroup(DefenderLeadFacts& f, bool& Done);
// The touching-honour group's later rules, reached when none of its first
// rules ended it; the first that applies ends the group.
void DefenderLeadTouchingHonourLater(DefenderLeadFacts& f, bool& Done);
// Ruffs for partner, suit-preference hints, trump leads and partner's suit returned.
void DefenderLeadRuffAndTrumpRules(DefenderLeadFacts& f, bool& Done);
// The opening suit's ace and king have won the first two tricks.
void DefenderLeadAfterAceKingWon(DefenderLeadFacts& f, bool& Done);
// Partner's noted defence suit.
void DefenderLeadPartnerNotedSuit(DefenderLeadFacts& f, bool& Done);
// The later rules of partner's noted-suit block, CurSuit normally on
// partner's suit: two short chains, then single rules, the last returning
// partner's suit.
void PartnerNotedSuitLaterRules(DefenderLeadFacts& f, bool& Done);
// Partner's bid suit, the side's long suit, and the hand-over to partner's signals.
void DefenderLeadBidSuitAndSignals(DefenderLeadFacts& f, bool& Done);
// The last rules: unled aces, partner's suit, trump leads, a second ruff,
// suits both opponents are out of, the last card of the opening suit.
void DefenderLeadCascadeClose(DefenderLeadFacts& f, bool& Done);

} // namespace kestrix
