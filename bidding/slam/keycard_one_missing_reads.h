// Reads and outcomes shared by the two files of the key-card rules that run
// when one key card is missing after partner's answer in clubs or diamonds.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/keycard_decider_frame.h"

namespace kestrix::keycard::one_missing {

// ---- The auction ----
inline bool SeatMadeFirst(const KeycardFrame& f) { return f.F.By == BidLetter; }
inline bool PartnerMadeFirst(const KeycardFrame& f) { return f.F.By == PartnerLetter(); }
inline bool SeatMadeSecond(const KeycardFrame& f) { return f.S2.By == BidLetter; }
inline bool PartnerMadeSecond(const KeycardFrame& f) { return f.S2.By == PartnerLetter(); }
// The 4NT asker made the side's first bid.
inline bool AskerMadeFirst(const KeycardFrame& f) { return BlackwoodAsker == f.F.By; }
// The step of the last key-card answer, as the routing's reading left it.
inline i32 AnswerStep() { return KeycardStep; }

// ---- The hand ----
// Card k of the longest suit (0: no such card, and no card at all when
// there is no such suit).
inline i32 Long(const KeycardFrame& f, i32 k) { return RankAt(f.M, k); }
inline i32 LongScore(const KeycardFrame& f) { return LongSuitQuality() + f.N; }
// The top card of the first doubleton (0 when there is none).
inline i32 DoubletonTop() { return TopRankOfStrain(FirstDoubletonSuit()); }

// ---- Outcomes ----
// n of the agreed strain. With no strain agreed there is nothing to bid, so
// a rule that would name it does not fire and the later rules are tried.
inline bool AgreedAt(KeycardFrame& f, WideChar level)
{
    if (!Agreed(f)) return false;
    f.Call(level, f.T);
    return true;
}
inline bool SixAgreedClose(KeycardFrame& f)
{
    if (!AgreedAt(f, '6')) return false;
    f.Close();
    return true;
}
inline bool SixAgreedContinue(KeycardFrame& f)
{
    if (!AgreedAt(f, '6')) return false;
    f.Continue();
    return true;
}
// The agreed strain at the level the last built call left (the call maker
// raises it to the cheapest legal level); the side's next turn answers.
inline bool AgreedAsBuiltContinue(KeycardFrame& f)
{
    if (!Agreed(f)) return false;
    f.Strain = f.T;
    f.Continue();
    return true;
}

// The later rules, from the uncued short minor on to the closing sign-off;
// the last of them always decides.
bool KeycardOneMissingLaterRules(KeycardFrame& f);

} // namespace kestrix::keycard::one_missing
